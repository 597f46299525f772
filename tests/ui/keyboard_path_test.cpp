/*
 * Drives the redox program's windows with keyboard input alone and checks focus order, label texts
 * and switches between windows. Before each test, init builds a fresh StartWindowFixture over a
 * five-entry catalogue, shows its start window and requires the focus on cmdRZUe. Each test
 * presses keys through helpers, then finds windows and labels by object name to compare results.
 * Fixture fields such as boxes and random are filled before the command that uses them; what they
 * record is compared afterwards.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "list_rows.h"
#include "pupil_keys.h"
#include "start_window_fixture.h"
#include "ui/windows/start_window.h"
#include "window_lookup.h"

namespace {

// Each entry is a name and a formula joined by '#', the same form the start window stores after an
// insert ("Kupfer#Cu"). Tests select entries by position, so the order matters: KMnO4 first, Mn2+
// second, Cr2O7 2- third.
const QStringList kCatalogue = {"Kaliumpermanganat#KMnO4", "Mangan(II)-Ion#Mn2+",
                                "Dichromat-Ion#Cr2O7 2-", "Chrom(III)-Ion#Cr3+",
                                "Sulfat-Ion#SO4 2-"};

}  // namespace

// Every window driven by keys alone, from the start window there and back.
class KeyboardPathTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startWindowEditsTheCatalogueAndEnds();
  void oxidationNumberWindow();
  void halfEquationWindow();
  void exerciseWindow();

 private:
  QWidget& activeWindowNamed(const char* name) const;
  QString text(QWidget& window, const char* label) const;

  // Owns the windows under test; a new one is made for every test, so no state carries over.
  std::unique_ptr<StartWindowFixture> fixture_;
  // Non-owning pointer into fixture_, valid only between init and cleanup.
  redox::RedoxT* start_ = nullptr;
};

void KeyboardPathTest::init() {
  fixture_ = std::make_unique<StartWindowFixture>(kCatalogue);
  start_ = &fixture_->makeStartWindow();
  start_->show();
  QVERIFY(QTest::qWaitForWindowActive(start_));
  QCOMPARE(focusName(), QStringLiteral("cmdRZUe"));
}

void KeyboardPathTest::cleanup() {
  // Cleared first because it points into the fixture that the next line destroys.
  start_ = nullptr;
  fixture_.reset();
}

// Returns the top-level window with this object name once it is active. qFatal ends the whole run
// instead of failing one check, so no caller ever receives a null window.
QWidget& KeyboardPathTest::activeWindowNamed(const char* name) const {
  QWidget* window = topLevelWindow(QLatin1String(name));
  if (window == nullptr || !QTest::qWaitForWindowActive(window)) qFatal("%s is not active", name);
  return *window;
}

// The label must exist, because the findChild result is dereferenced directly.
QString KeyboardPathTest::text(QWidget& window, const char* label) const {
  return window.findChild<QLabel*>(QLatin1String(label))->text();
}

void KeyboardPathTest::startWindowEditsTheCatalogueAndEnds() {
  auto* editList = start_->findChild<QListWidget*>(QStringLiteral("List1"));
  pressMenuKeys({Qt::Key_Down, Qt::Key_Return});  // Datei, Edukte laden
  QVERIFY(editList->isVisible());

  // Two preloaded box answers, name then formula; the list row checked below joins them as
  // "Kupfer#Cu".
  fixture_->boxes.typedTexts = {"Kupfer", "Cu"};
  pressMenuKeys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});  // Edukt einfügen
  QVERIFY(rowsOf(*editList).contains(QStringLiteral("Kupfer#Cu")));

  pressMenuKeys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});  // Edukte speichern
  QVERIFY(!editList->isVisible());
  // Saving writes each entry on its own line with CRLF line ends.
  QVERIFY(fixture_->folder.readBytes().contains("Kupfer#Cu\r\n"));

  pressMenuKeys({Qt::Key_Right, Qt::Key_Return});  // Ende
  // QTRY_VERIFY polls until the window hides or a timeout passes, because closing need not finish
  // within the key press.
  QTRY_VERIFY(!start_->isVisible());
}

void KeyboardPathTest::oxidationNumberWindow() {
  // From cmdRZUe, two tabs reach cmdRZ.
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("cmdRZ"));
  press(Qt::Key_Space);
  QWidget& redox = activeWindowNamed("Redox");
  QCOMPARE(focusName(), QStringLiteral("FormelEin"));

  type(QStringLiteral("KMnO4"));
  press(Qt::Key_Return);
  // Manganese in KMnO4: K is +1 and four O are -8, so 1 + x - 8 = 0 gives x = 7, shown without a
  // sign.
  QCOMPARE(text(redox, "lblOxZ(0)"), QStringLiteral("7"));

  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("List1"));
  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("List2"));
  press(Qt::Key_Space);  // the first product, Mn2+
  QCOMPARE(text(redox, "lblE(3)"), QStringLiteral("Mn"));
  QCOMPARE(text(redox, "lblOxZ(1)"), QStringLiteral("2"));

  // Shift+Tab goes back from List2 to List1, where Down moves to the second row and copies its
  // formula into FormelEin.
  press(Qt::Key_Tab, Qt::ShiftModifier);
  press(Qt::Key_Down);  // the second compound
  QCOMPARE(redox.findChild<QLineEdit*>(QStringLiteral("FormelEin"))->text(),
           QStringLiteral("Mn2+"));

  pressMenuKeys({Qt::Key_Down, Qt::Key_Return});  // Datei, Formel-Liste
  QCOMPARE(fixture_->editor.openedPaths, QStringList{fixture_->folder.cataloguePath()});

  pressMenuKeys({Qt::Key_Right, Qt::Key_Return});  // Hauptfenster
  activeWindowNamed("RedoxT");
  QVERIFY(!redox.isVisible());
  QCOMPARE(focusName(), QStringLiteral("cmdRZ"));

  press(Qt::Key_Space);
  activeWindowNamed("Redox");
  pressMenuKeys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});  // Ende
  QTRY_VERIFY(!start_->isVisible());
  QVERIFY(!redox.isVisible());
}

void KeyboardPathTest::halfEquationWindow() {
  press(Qt::Key_Tab);
  press(Qt::Key_Space);
  QWidget& window = activeWindowNamed("frmGleichung");
  QCOMPARE(focusName(), QStringLiteral("List1"));

  press(Qt::Key_Down);
  press(Qt::Key_Down);  // Cr2O7 2-
  // Chromium in Cr2O7 2-: 2x - 14 = -2 gives x = 6.
  QCOMPARE(text(window, "lblOxZ(0)"), QStringLiteral("6"));
  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("List2"));
  press(Qt::Key_Return);  // Cr3+
  QCOMPARE(text(window, "lblRO"), QStringLiteral(" Reduktion "));
  // Chromium falls from 6 to 3, so the step is a reduction. Two Cr atoms on the left need the
  // coefficient 2 for Cr3+, taking 2 × 3 = 6 electrons.
  QCOMPARE(text(window, "lblKoeffE"), QStringLiteral("2"));

  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("cmdMerken"));
  press(Qt::Key_Space);
  QCOMPARE(text(window, "lblReduktionGemerkt"),
           QStringLiteral("Reduktion: Cr2O7 2- + 14 H3O+ + 6 e- -> 2 Cr3+ + 21 H2O"));
  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("cmdNeu"));
  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("cmdSauer"));
  press(Qt::Key_Space);
  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("cmdAlkalisch1"));
  press(Qt::Key_Space);
  // Switching to alkaline turns the 14 H3O+ into 14 OH-. Backtab returns to cmdSauer, which
  // restores the acidic form.
  QCOMPARE(text(window, "lblOHP"), QStringLiteral(" +  14  OH- "));
  press(Qt::Key_Backtab);
  press(Qt::Key_Space);
  QCOMPARE(text(window, "lblH3OE"), QStringLiteral(" +  14  H3O+ "));
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  // Two tabs from cmdAlkalisch1 wrap around to List1 because the hidden Text1 takes no focus.
  QCOMPARE(focusName(), QStringLiteral("List1"));  // the hidden help is left out
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("cmdNeu"));
  press(Qt::Key_Space);  // neue Gleichung
  // A new equation clears the element labels on both sides.
  QCOMPARE(text(window, "lblE(0)"), QString());
  QCOMPARE(text(window, "lblE(3)"), QString());

  auto* help = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
  pressMenuKeys({Qt::Key_Right, Qt::Key_Return});  // Hilfe
  QVERIFY(help->isVisible());
  QCOMPARE(focusName(), QStringLiteral("Text1"));
  press(Qt::Key_Escape);
  QVERIFY(!help->isVisible());

  // In this window Hauptfenster is the first menu, so Return alone opens it.
  pressMenuKeys({Qt::Key_Return});  // Hauptfenster
  activeWindowNamed("RedoxT");
  QVERIFY(!window.isVisible());
  press(Qt::Key_Space);
  activeWindowNamed("frmGleichung");
  pressMenuKeys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});  // Ende
  QTRY_VERIFY(!start_->isVisible());
}

void KeyboardPathTest::exerciseWindow() {
  press(Qt::Key_Space);
  QWidget& uebung = activeWindowNamed("Uebung");
  // Its controls are hidden: the formula panel holds the focus, so that the
  // keys reach the menu bar also while a screen reader watches them.
  QCOMPARE(focusName(), QStringLiteral("lblE(0)"));

  pressMenuKeys({Qt::Key_Right, Qt::Key_Return});  // Berechung
  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("FormelEin"));
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);  // past List1, and past the panel, which has let go
  QCOMPARE(focusName(), QStringLiteral("FormelEin"));
  type(QStringLiteral("SO4 2-"));
  press(Qt::Key_Return);
  // Sulfur in SO4 2-: x - 8 = -2 gives x = 6.
  QCOMPARE(text(uebung, "lblOxZ(0)"), QStringLiteral("6"));
  press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("List1"));
  press(Qt::Key_Space);  // the first compound, KMnO4
  QCOMPARE(text(uebung, "lblOxZ(0)"), QStringLiteral("7"));

  // Preloaded before Aufgaben: one random number, the typed answer "+7" and a No for the yes/no
  // box. The recorded titles show the question box followed by the praise box, so "+7" is
  // accepted.
  fixture_->random.numbers = {0.0};
  fixture_->boxes.typedTexts = {"+7"};
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::No};
  pressMenuKeys({Qt::Key_Return});  // Aufgaben
  QCOMPARE(fixture_->boxes.titles,
           (QStringList{QStringLiteral("Oxidationszahl"), QStringLiteral(" Prima ! Richtig !")}));

  // Hauptmenü only hides this window; the start window stays open, so this test does not end the
  // program.
  pressMenuKeys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});  // Hauptmenü
  activeWindowNamed("RedoxT");
  QVERIFY(!uebung.isVisible());
}

// QTEST_MAIN creates the application and runs each private slot with init before it and cleanup
// after it.
QTEST_MAIN(KeyboardPathTest)
#include "keyboard_path_test.moc"
