#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>

#include "ui/platform/qt_texts.h"

// The buttons of Qt's own boxes speak German as the program does, on
// Windows too, where no Qt is installed to bring the texts.
class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void buttonsOfQtsBoxesAreGerman_data();
  void buttonsOfQtsBoxesAreGerman();

 private:
  QTranslator texts_;
};

void QtTextsTest::initTestCase() { redox::installGermanQtTexts(texts_); }

void QtTextsTest::buttonsOfQtsBoxesAreGerman_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("text");
  QTest::newRow("Ja") << int(QMessageBox::Yes) << QStringLiteral("&Ja");
  QTest::newRow("Nein") << int(QMessageBox::No) << QStringLiteral("&Nein");
  QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << QStringLiteral("Abbrechen");
}

void QtTextsTest::buttonsOfQtsBoxesAreGerman() {
  QFETCH(int, button);
  QFETCH(QString, text);
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Titel"), QStringLiteral("Text"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QCOMPARE(box.button(QMessageBox::StandardButton(button))->text(), text);
}

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
