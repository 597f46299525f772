/*
 * Drives redox::QtModalBoxes through real Qt dialogs and checks what they show and return. Each
 * test hands BoxWatch a callback that gets the open box as a QWidget. The callback copies the
 * box's text, title, buttons, pictures or geometry into locals captured by reference. It then
 * closes the box by a click, a key or reject, so that the blocking showMessage or askText call can
 * return. Only after that call returns are watch.seen() and the recorded values checked. The width
 * test is data-driven over OpenBox functors, so message boxes, input boxes and every catalogue
 * message go through one check.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "box_watch.h"
#include "every_catalogue_message.h"
#include "ui/platform/qt_modal_boxes.h"
#include "ui/platform/title_width.h"

using redox::BoxAnswer;
using redox::BoxButtons;
using redox::BoxIcon;
using OpenBox = std::function<void(redox::ModalBoxes&)>;

namespace {

// Wraps a message request in an OpenBox so that a data row can hold it. The strings are captured
// by value, so the functor still works after the arguments are gone.
OpenBox message(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons,
                const QString& informativeText = {}) {
  return [=](redox::ModalBoxes& boxes) {
    boxes.showMessage({text, title, icon, buttons, informativeText});
  };
}

// The same for an input box. In the width test, rows that give no corner expect the box centred,
// and a given corner is where the frame's top-left must stand.
OpenBox input(const QString& prompt, const QString& title, std::optional<QPoint> corner = {}) {
  return [=](redox::ModalBoxes& boxes) { boxes.askText({prompt, title, corner}); };
}

// The width a title bar needs for the whole title, worked out here from the
// box's font: bold, 1.2 times as large, and 120 pixels for icon and buttons.
int titleBarNeeds(const QString& title, QFont font) {
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.2);
  // Example: a title 200.3 pixels wide in the enlarged font gives ceil 201, plus 120, so 321.
  return int(std::ceil(QFontMetricsF(font).horizontalAdvance(title))) + 120;
}

}  // namespace

// QTEST_MAIN runs these slots as tests, and each _data slot supplies the rows for the slot of the
// same name.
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
  void everyBoxIsAsWideAsItsTitleNeeds_data();
  void everyBoxIsAsWideAsItsTitleNeeds();
};

// The press column holds a QMessageBox::StandardButton as an int, and messageBox casts it back
// before it clicks.
void ModalBoxesTest::messageBox_data() {
  QTest::addColumn<BoxIcon>("icon");
  QTest::addColumn<BoxButtons>("buttons");
  QTest::addColumn<int>("press");
  QTest::addColumn<BoxAnswer>("answer");
  QTest::addColumn<QStringList>("pictureNames");  // as a screen reader finds them

  QTest::newRow("OK, no icon") << BoxIcon::None << BoxButtons::Ok << int(QMessageBox::Ok)
                               << BoxAnswer::Ok << QStringList{};
  // Only the critical row expects a picture, found by its accessible name.
  QTest::newRow("OK, critical") << BoxIcon::Critical << BoxButtons::Ok << int(QMessageBox::Ok)
                                << BoxAnswer::Ok << QStringList{"Fehler"};
  QTest::newRow("Yes") << BoxIcon::None << BoxButtons::YesNo << int(QMessageBox::Yes)
                       << BoxAnswer::Yes << QStringList{};
  QTest::newRow("No") << BoxIcon::None << BoxButtons::YesNo << int(QMessageBox::No) << BoxAnswer::No
                      << QStringList{};
}

// The callback must read everything before it clicks, because the click ends the box's modal run.
void ModalBoxesTest::messageBox() {
  QFETCH(BoxIcon, icon);
  QFETCH(BoxButtons, buttons);
  QFETCH(int, press);
  QFETCH(BoxAnswer, answer);
  QFETCH(QStringList, pictureNames);

  QString text;
  QString title;
  QString informativeText;
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> shownButtons;
  QStringList shownPictures;
  BoxWatch watch([&](QWidget& widget) {
    // A reference dynamic_cast throws std::bad_cast if the widget is not a QMessageBox, so a wrong
    // kind of box fails loudly.
    auto& box = dynamic_cast<QMessageBox&>(widget);
    text = box.text();
    title = box.windowTitle();
    informativeText = box.informativeText();
    shownIcon = box.icon();
    // The order from buttons() is not relied on; the list is sorted before it is compared.
    for (QAbstractButton* button : box.buttons()) shownButtons << box.standardButton(button);
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      // Only visible labels that hold a pixmap count, so text labels and hidden labels add no
      // names.
      if (label->isVisible() && !label->pixmap().isNull()) shownPictures << label->accessibleName();
    }
    box.button(static_cast<QMessageBox::StandardButton>(press))->click();
  });

  redox::QtModalBoxes boxes;
  // The spaces around " Falsch " must reach the box and come back unchanged.
  const BoxAnswer given =
      boxes.showMessage({QStringLiteral(" Falsch "), QStringLiteral("noch ein Versuch"), icon,
                         buttons, QStringLiteral("Der ganze Satz.")});
  QVERIFY(watch.seen());
  QCOMPARE(given, answer);
  QCOMPARE(text, QStringLiteral(" Falsch "));
  QCOMPARE(title, QStringLiteral("noch ein Versuch"));
  QCOMPARE(informativeText, QStringLiteral("Der ganze Satz."));
  // The rows use only None and Critical, so these two mappings cover every case.
  QCOMPARE(shownIcon, icon == BoxIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon);
  QCOMPARE(shownPictures, pictureNames);
  // The StandardButton values sort Yes before No, which is the order expectedButtons is written
  // in.
  std::sort(shownButtons.begin(), shownButtons.end());
  QList<QMessageBox::StandardButton> expectedButtons = {QMessageBox::Ok};
  if (buttons == BoxButtons::YesNo) expectedButtons = {QMessageBox::Yes, QMessageBox::No};
  QCOMPARE(shownButtons, expectedButtons);
}

// A question whose Yes would overwrite something must not be answered Yes
// by a hurried Enter.
void ModalBoxesTest::enterAnswersNoWhereNoIsTheDefault() {
  // Enter is sent to the box itself, which activates its default button, so the answer shows which
  // default showMessage set.
  BoxWatch watch([](QWidget& widget) { QTest::keyClick(&widget, Qt::Key_Return); });
  redox::QtModalBoxes boxes;
  // Fields that are not named, the icon among them, keep their defaults.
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
  // It starts non-empty, so the final comparison proves the field was shown empty rather than
  // never read.
  QString shownText = QStringLiteral("not read");
  BoxWatch watch([&](QWidget& widget) {
    auto& dialog = dynamic_cast<QInputDialog&>(widget);
    prompt = dialog.labelText();
    title = dialog.windowTitle();
    shownText = dialog.textValue();
    auto* edit = dialog.findChild<QLineEdit*>();
    // The spaces around the word must survive into the returned text.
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
    // Text is typed before Cancel, so the empty result shows that cancelling throws away the
    // input.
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
    // frameGeometry includes the window frame, so the requested corner is checked against the
    // frame's top-left, not the client area.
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
    // This first move stands for the framing shift. The box is expected to move itself back, so
    // the frame corner reads 333,333 again.
    widget.move(328, 309);
    afterFraming = widget.frameGeometry().topLeft();
    // This second move stands for the user dragging the box. It must stay where it is put, so the
    // correction happens only once.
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

void ModalBoxesTest::everyBoxIsAsWideAsItsTitleNeeds_data() {
  QTest::addColumn<OpenBox>("open");
  QTest::addColumn<QPoint>("corner");  // of the box's frame; none where the box is centred

  const QPoint questionCorner(333, 333);  // 5000 twips
  QTest::newRow("question") << input(QStringLiteral("Bitte die Oxidationszahl eingeben!"),
                                     QStringLiteral("Oxidationszahl"), questionCorner)
                            << questionCorner;
  QTest::newRow("right") << message(QStringLiteral(" eine weitere Aufgabe ? "),
                                    QStringLiteral(" Prima ! Richtig !"), BoxIcon::None,
                                    BoxButtons::YesNo)
                         << QPoint();
  QTest::newRow("wrong") << message(QStringLiteral(" Falsch "), QStringLiteral("noch ein Versuch"),
                                    BoxIcon::Critical, BoxButtons::Ok)
                         << QPoint();
  QTest::newRow("end") << message(QStringLiteral("Ende"),
                                  QStringLiteral("keine Formeln mehr vorhanden"), BoxIcon::None,
                                  BoxButtons::Ok)
                       << QPoint();
  QTest::newRow("warning") << message(
                                  QStringLiteral(" => fehlerhafte Gleichung !"),
                                  QStringLiteral("Die Gleichung kann das Programm in dieser Form "
                                                 "nicht richtig aufstellen!"),
                                  BoxIcon::Critical, BoxButtons::Ok,
                                  QStringLiteral("Nicht ausgeglichen:\nK: links 1, rechts 0\n"
                                                 "H: links 21, rechts 22"))
                           << QPoint();
  QTest::newRow("name of a new entry")
      << input(QStringLiteral("Chemikalien-Erweiterung"), QStringLiteral("Namen eingegeben"))
      << QPoint();
  QTest::newRow("formula of a new entry")
      << input(QStringLiteral("Chemikalien-Erweiterung"), QStringLiteral("Formel eingegeben"))
      << QPoint();
  // Each catalogue message gets its own row, and its request is copied into the functor.
  for (const auto& [name, request] : everyCatalogueMessage()) {
    QTest::newRow(name) << OpenBox([request](redox::ModalBoxes& boxes) {
      boxes.showMessage(request);
    }) << QPoint();
  }
}

// Read from the real boxes as they stand, and once more after a layout
// request, at which Qt's message box sizes itself anew. Where the screen is
// too narrow for the title, the box takes the whole width and the title
// stays cut.
void ModalBoxesTest::everyBoxIsAsWideAsItsTitleNeeds() {
  QFETCH(OpenBox, open);
  QFETCH(QPoint, corner);

  QString title;
  QFont font;
  int width = 0;
  int widthAfterLayoutRequest = 0;
  QRect frame;
  QRect available;
  BoxWatch watch([&](QWidget& box) {
    title = box.windowTitle();
    font = box.font();
    width = box.width();
    frame = box.frameGeometry();
    available = box.screen()->availableGeometry();
    // sendEvent delivers the event at once, so the width read next already includes any resize the
    // layout request caused.
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&box, &layoutRequest);
    widthAfterLayoutRequest = box.width();
    // Message boxes and input boxes are both QDialogs, so reject closes either kind and lets
    // open() return.
    dynamic_cast<QDialog&>(box).reject();
  });
  redox::QtModalBoxes boxes;
  open(boxes);
  QVERIFY(watch.seen());

  // The difference is the frame's own width. For example, an available width of 1920 with a
  // 1010-pixel frame around a 1000-pixel box gives frameWidth 10 and room 1910.
  const int frameWidth = frame.width() - width;
  const int room = available.width() - frameWidth;
  // The width for a title is what the title bar needs, capped at the room the screen leaves.
  QCOMPARE(redox::boxWidthForTitle(title, font, room), std::min(titleBarNeeds(title, font), room));
  // Written as width equals max(width, needed), so the box may be wider than its title needs but
  // never narrower.
  QCOMPARE(width, std::max(width, redox::boxWidthForTitle(title, font, room)));
  QCOMPARE(widthAfterLayoutRequest, width);
  // On failure, the message names the title of the box that overflowed the screen.
  QVERIFY2(available.left() <= frame.left() && frame.right() <= available.right(),
           qPrintable(title));
  if (corner.isNull()) {
    // QRect::center rounds to whole pixels, so one pixel of difference is allowed.
    QVERIFY(std::abs(frame.center().x() - available.center().x()) <= 1);
  } else {
    QCOMPARE(frame.topLeft(), corner);
  }
}

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(ModalBoxesTest)
#include "modal_boxes_test.moc"
