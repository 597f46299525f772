#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "box_watch.h"
#include "ui/platform/qt_modal_boxes.h"

using redox::BoxAnswer;
using redox::BoxButtons;
using redox::BoxIcon;

class ModalBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBox_data();
  void messageBox();
  void enterAnswersNoWhereNoIsTheDefault();
  void inputBoxReturnsTheTypedText();
  void cancelledInputBoxReturnsNothing();
  void inputBoxStandsWhereItIsAsked();
  void inputBoxIsPutBackOnceItsFrameStandsElsewhere();
};

void ModalBoxesTest::messageBox_data() {
  QTest::addColumn<BoxIcon>("icon");
  QTest::addColumn<BoxButtons>("buttons");
  QTest::addColumn<int>("press");
  QTest::addColumn<BoxAnswer>("answer");

  QTest::newRow("OK, no icon") << BoxIcon::None << BoxButtons::Ok << int(QMessageBox::Ok)
                               << BoxAnswer::Ok;
  QTest::newRow("OK, critical") << BoxIcon::Critical << BoxButtons::Ok << int(QMessageBox::Ok)
                                << BoxAnswer::Ok;
  QTest::newRow("Yes") << BoxIcon::None << BoxButtons::YesNo << int(QMessageBox::Yes)
                       << BoxAnswer::Yes;
  QTest::newRow("No") << BoxIcon::None << BoxButtons::YesNo << int(QMessageBox::No)
                      << BoxAnswer::No;
}

void ModalBoxesTest::messageBox() {
  QFETCH(BoxIcon, icon);
  QFETCH(BoxButtons, buttons);
  QFETCH(int, press);
  QFETCH(BoxAnswer, answer);

  QString text;
  QString title;
  QString informativeText;
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> shownButtons;
  BoxWatch watch([&](QWidget& widget) {
    auto& box = dynamic_cast<QMessageBox&>(widget);
    text = box.text();
    title = box.windowTitle();
    informativeText = box.informativeText();
    shownIcon = box.icon();
    for (QAbstractButton* button : box.buttons()) shownButtons << box.standardButton(button);
    box.button(static_cast<QMessageBox::StandardButton>(press))->click();
  });

  redox::QtModalBoxes boxes;
  const BoxAnswer given =
      boxes.showMessage({QStringLiteral(" Falsch "), QStringLiteral("noch ein Versuch"), icon,
                         buttons, QStringLiteral("Der ganze Satz.")});
  QVERIFY(watch.seen());
  QCOMPARE(given, answer);
  QCOMPARE(text, QStringLiteral(" Falsch "));
  QCOMPARE(title, QStringLiteral("noch ein Versuch"));
  QCOMPARE(informativeText, QStringLiteral("Der ganze Satz."));
  QCOMPARE(shownIcon, icon == BoxIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon);
  std::sort(shownButtons.begin(), shownButtons.end());
  QList<QMessageBox::StandardButton> expectedButtons = {QMessageBox::Ok};
  if (buttons == BoxButtons::YesNo) expectedButtons = {QMessageBox::Yes, QMessageBox::No};
  QCOMPARE(shownButtons, expectedButtons);
}

// A question whose Yes would overwrite something must not be answered Yes
// by a hurried Enter.
void ModalBoxesTest::enterAnswersNoWhereNoIsTheDefault() {
  BoxWatch watch([](QWidget& widget) { QTest::keyClick(&widget, Qt::Key_Return); });
  redox::QtModalBoxes boxes;
  const BoxAnswer given = boxes.showMessage({.text = QStringLiteral("Datei geändert !"),
                                             .title = QStringLiteral("Überschreiben?"),
                                             .buttons = BoxButtons::YesNo,
                                             .defaultAnswer = BoxAnswer::No});
  QVERIFY(watch.seen());
  QCOMPARE(given, BoxAnswer::No);
}

void ModalBoxesTest::inputBoxReturnsTheTypedText() {
  QString prompt;
  QString title;
  QString shownText = QStringLiteral("not read");
  BoxWatch watch([&](QWidget& widget) {
    auto& dialog = dynamic_cast<QInputDialog&>(widget);
    prompt = dialog.labelText();
    title = dialog.windowTitle();
    shownText = dialog.textValue();
    auto* edit = dialog.findChild<QLineEdit*>();
    QTest::keyClicks(edit, QStringLiteral(" Kupfer "));
    QTest::keyClick(edit, Qt::Key_Return);
  });

  redox::QtModalBoxes boxes;
  const QString typed = boxes.askText(
      {QStringLiteral("Chemikalien-Erweiterung"), QStringLiteral("Namen eingegeben"), {}});
  QVERIFY(watch.seen());
  QCOMPARE(typed, QStringLiteral(" Kupfer "));
  QCOMPARE(prompt, QStringLiteral("Chemikalien-Erweiterung"));
  QCOMPARE(title, QStringLiteral("Namen eingegeben"));
  QCOMPARE(shownText, QString());
}

void ModalBoxesTest::cancelledInputBoxReturnsNothing() {
  BoxWatch watch([](QWidget& widget) {
    auto& dialog = dynamic_cast<QInputDialog&>(widget);
    QTest::keyClicks(dialog.findChild<QLineEdit*>(), QStringLiteral("Cu"));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  redox::QtModalBoxes boxes;
  QCOMPARE(
      boxes.askText(
          {QStringLiteral("Chemikalien-Erweiterung"), QStringLiteral("Formel eingegeben"), {}}),
      QString());
  QVERIFY(watch.seen());
}

void ModalBoxesTest::inputBoxStandsWhereItIsAsked() {
  QPoint frameCorner;
  BoxWatch watch([&](QWidget& widget) {
    frameCorner = widget.frameGeometry().topLeft();
    dynamic_cast<QInputDialog&>(widget).reject();
  });
  redox::QtModalBoxes boxes;
  boxes.askText({QStringLiteral("Frage"), QStringLiteral("Titel"), QPoint(333, 333)});
  QVERIFY(watch.seen());
  QCOMPARE(frameCorner, QPoint(333, 333));
}

// As when the window manager frames the box around its client area.
void ModalBoxesTest::inputBoxIsPutBackOnceItsFrameStandsElsewhere() {
  QPoint afterFraming;
  QPoint afterTheUser;
  BoxWatch watch([&](QWidget& widget) {
    widget.move(328, 309);
    afterFraming = widget.frameGeometry().topLeft();
    widget.move(200, 200);
    afterTheUser = widget.frameGeometry().topLeft();
    dynamic_cast<QInputDialog&>(widget).reject();
  });
  redox::QtModalBoxes boxes;
  boxes.askText({QStringLiteral("Frage"), QStringLiteral("Titel"), QPoint(333, 333)});
  QVERIFY(watch.seen());
  QCOMPARE(afterFraming, QPoint(333, 333));
  QCOMPARE(afterTheUser, QPoint(200, 200));
}

QTEST_MAIN(ModalBoxesTest)
#include "modal_boxes_test.moc"
