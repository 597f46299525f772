/*
 * Drives the start window and its working windows (Redox, frmGleichung, Uebung) over a nine-entry
 * catalogue and checks what Qt's accessibility interfaces report. That covers names of reachable
 * controls, descriptions carrying a formula panel's or half-equation's sentence, names of
 * equation-term labels, notifications read out at once, and the invisible state of list rows. init
 * makes a fresh fixture and shows its start window before each test; cleanup clears start_ before
 * resetting the fixture that owns it. open reaches windows through the start window's buttons, and
 * control finds controls by object name. The exercise tests script the fixture's boxes and random
 * numbers before starting a task.
 */
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "list_rows.h"
#include "start_window_fixture.h"
#include "ui/windows/start_window.h"
#include "window_lookup.h"

namespace {

// Entries are name#formula, and tests click rows by index, so the order matters: row 0 is KMnO4,
// row 1 Mn2+ and row 2 the dichromate ion.
const QStringList kCatalogue = {"Kaliumpermanganat#KMnO4", "Mangan(II)-Ion#Mn2+",
                                "Dichromat-Ion#Cr2O7 2-",  "Chrom(III)-Ion#Cr3+",
                                "Sauerstoffdifluorid#F2O", "Sulfat-Ion#SO4 2-",
                                "Hydrogenchlorid#HCl",     "Chlor#Cl2",
                                "Permanganat-Ion#MnO4 -"};

// An object with no accessible interface gives an empty string, which the name test counts as
// unnamed.
QString spoken(QObject* object, QAccessible::Text what) {
  QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(object);
  return reading == nullptr ? QString() : reading->text(what);
}

// What a window last read out at once: the name of its notification.
QString readOut(const QWidget& window) {
  // Only direct children are searched, and the first one with the Notification role wins; an empty
  // result means nothing has been read out yet.
  for (QObject* child : window.children()) {
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(child);
    if (reading != nullptr && reading->role() == QAccessible::Notification) {
      return reading->text(QAccessible::Name);
    }
  }
  return {};
}

bool rowShows(QListWidget& list, int row) {
  // A row counts as shown when the list's accessible child at that index lacks the invisible flag.
  return !QAccessible::queryAccessibleInterface(&list)->child(row)->state().invisible;
}

// Each key goes to whatever has the focus now, so a Tab moves where the next key lands.
void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

}  // namespace

// What a screen reader hears: the name of every control the pupil reaches,
// the sentence of each formula panel and of the half-equation.
class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void everyControlThePupilReachesHasAName_data();
  void everyControlThePupilReachesHasAName();
  void panelSentenceFollowsWhatThePanelShows();
  void productPanelSpeaksThroughTheProductList();
  void exerciseKeepsTheAnswerFromTheSentenceUntilItIsRight();
  void halfEquationIsOneSentenceOnBothLists();
  void equationTermsAreNamedWithWhatTheyHold();
  void oxidationNumbersAreReadOutWhereTheFocusIs();
  void halfEquationIsReadOutWhenItsProductIsChosen();
  void exerciseReadsOutEachTaskBeforeItsQuestion();
  void onlyRowsOfAShownListReportThemselvesShown();

 private:
  QWidget& open(const char* button, const char* window);
  template <typename Control>
  Control& control(QWidget& window, const char* name) const;

  std::unique_ptr<StartWindowFixture> fixture_;
  // Not owning: the start window belongs to fixture_, which is why cleanup clears this first.
  redox::RedoxT* start_ = nullptr;
};

void ScreenReaderTest::init() {
  fixture_ = std::make_unique<StartWindowFixture>(kCatalogue);
  start_ = &fixture_->makeStartWindow();
  start_->show();
}

void ScreenReaderTest::cleanup() {
  start_ = nullptr;
  fixture_.reset();
}

QWidget& ScreenReaderTest::open(const char* button, const char* window) {
  QWidget* shown = openedBy(*start_, button, window);
  // qFatal ends the whole run instead of recording a failure for this test only.
  if (shown == nullptr) qFatal("window %s not shown", window);
  return *shown;
}

template <typename Control>
Control& ScreenReaderTest::control(QWidget& window, const char* name) const {
  auto* found = window.findChild<Control*>(QLatin1String(name));
  if (found == nullptr) qFatal("no control %s", name);
  return *found;
}

void ScreenReaderTest::everyControlThePupilReachesHasAName_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("window");
  // The start window is already shown, so its row has an empty button and no click is made.
  QTest::newRow("RedoxT") << QString() << "RedoxT";
  QTest::newRow("Redox") << "cmdRZ"
                         << "Redox";
  QTest::newRow("frmGleichung") << "cmdUebungG"
                                << "frmGleichung";
  QTest::newRow("Uebung") << "cmdRZUe"
                          << "Uebung";
}

// Lists and text boxes have no text of their own that a screen reader could
// fall back on; pictures neither.
void ScreenReaderTest::everyControlThePupilReachesHasAName() {
  QFETCH(QString, button);
  QFETCH(QString, window);
  if (!button.isEmpty()) start_->findChild<QPushButton*>(button)->click();
  QWidget* shown = topLevelWindow(window);
  QVERIFY(shown != nullptr);
  QStringList unnamed;
  for (QWidget* child : shown->findChildren<QWidget*>()) {
    // A control counts as reached when it can take focus and is not a direct child of a scroll
    // area, as a list's viewport is.
    const bool reached = child->focusPolicy() != Qt::NoFocus &&
                         qobject_cast<QAbstractScrollArea*>(child->parentWidget()) == nullptr;
    const auto* label = qobject_cast<QLabel*>(child);
    // A label showing a pixmap must be named even though it never takes focus.
    const bool picture = label != nullptr && !label->pixmap().isNull();
    if (!reached && !picture) continue;
    if (child->objectName() == QLatin1String("cmdFormel")) continue;  // pressed by the program only
    // A name of only spaces counts as missing; object names are collected so the failure message
    // lists every unnamed control at once.
    if (spoken(child, QAccessible::Name).trimmed().isEmpty()) unnamed << child->objectName();
  }
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void ScreenReaderTest::panelSentenceFollowsWhatThePanelShows() {
  QWidget& redox = open("cmdRZ", "Redox");
  auto& formelEin = control<QLineEdit>(redox, "FormelEin");
  QLabel& panel = control<QLabel>(redox, "lblE(0)");
  // Before any formula is entered, the panel is named Edukt and its description says there is no
  // formula.
  QCOMPARE(spoken(&panel, QAccessible::Name), QStringLiteral("Edukt"));
  QCOMPARE(spoken(&panel, QAccessible::Description), QStringLiteral("keine Formel"));

  struct Case {
    QString typed;
    QString sentence;
  };
  // The cases run in order and build on each other. The last pair enters SO4 2-, then an empty
  // box, which clears only the charge and leaves SO4 uncharged with the same oxidation number.
  const Case cases[] = {
      {"KMnO4", "KMnO4, ungeladen; Mangan (Mn) hat die Oxidationszahl +7"},
      {"SO4 2-", "SO4 mit der Ladung 2-; Schwefel (S) hat die Oxidationszahl +6"},
      // drawn as O, F2: the sentence reads it as it stands
      {"F2O", "OF2, ungeladen; Sauerstoff (O) hat die Oxidationszahl +2"},
      {"Cl2", "Cl2, ungeladen; Chlor (Cl) hat die Oxidationszahl 0"},
      {"H2", "H2, ungeladen"},
      // an empty box clears only the charge, and so does the sentence
      {"SO4 2-", "SO4 mit der Ladung 2-; Schwefel (S) hat die Oxidationszahl +6"},
      {"", "SO4, ungeladen; Schwefel (S) hat die Oxidationszahl +6"},
  };
  for (const Case& c : cases) {
    formelEin.setText(c.typed);
    QTest::keyClick(&formelEin, Qt::Key_Return);
    // The same sentence must be on the panel, on the formula box and on the compound list, so it
    // is heard from whichever has the focus.
    QCOMPARE(spoken(&panel, QAccessible::Description), c.sentence);
    QCOMPARE(spoken(&formelEin, QAccessible::Description), c.sentence);
    QCOMPARE(spoken(&control<QListWidget>(redox, "List1"), QAccessible::Description), c.sentence);
  }
}

void ScreenReaderTest::productPanelSpeaksThroughTheProductList() {
  QWidget& redox = open("cmdRZ", "Redox");
  auto& compounds = control<QListWidget>(redox, "List1");
  auto& products = control<QListWidget>(redox, "List2");
  // Row 0 is KMnO4. The product is found by its text, so it does not matter where it stands in
  // List2.
  clickRow(compounds, 0);
  clickRow(products, rowsOf(products).indexOf(QStringLiteral("Mangan(II)-Ion#Mn2+")));
  const QString sentence =
      QStringLiteral("Mn mit der Ladung 2+; Mangan (Mn) hat die Oxidationszahl +2");
  // lblE(3) is the product panel; its sentence is also the product list's description, while the
  // compound list keeps the educt's sentence.
  QCOMPARE(spoken(&control<QLabel>(redox, "lblE(3)"), QAccessible::Name),
           QStringLiteral("Produkt"));
  QCOMPARE(spoken(&control<QLabel>(redox, "lblE(3)"), QAccessible::Description), sentence);
  QCOMPARE(spoken(&products, QAccessible::Description), sentence);
  QCOMPARE(spoken(&compounds, QAccessible::Description),
           QStringLiteral("KMnO4, ungeladen; Mangan (Mn) hat die Oxidationszahl +7"));
}

// A pupil who listens must not hear the number before answering.
void ScreenReaderTest::exerciseKeepsTheAnswerFromTheSentenceUntilItIsRight() {
  QWidget& uebung = open("cmdRZUe", "Uebung");
  // menRZB is triggered before the exercise starts; menRZUe below starts the task.
  uebung.findChild<QAction*>(QStringLiteral("menRZB"))->trigger();
  QLabel& panel = control<QLabel>(uebung, "lblE(0)");
  QStringList heard;
  // Runs whenever the fixture's box asks, recording the panel's description at that moment.
  fixture_->boxes.whenAsked = [&](const QString&) {
    heard << spoken(&panel, QAccessible::Description);
  };
  // With 0.0 the task falls on KMnO4, the first entry, as the expected sentences show.
  fixture_->random.numbers = {0.0};
  // First the wrong answer +5, then the right answer +7.
  fixture_->boxes.typedTexts = {"+5", "+7"};
  uebung.findChild<QAction*>(QStringLiteral("menRZUe"))->trigger();
  const QString asked =
      QStringLiteral("KMnO4, ungeladen; gesucht ist die Oxidationszahl von Mangan (Mn)");
  // The number stays out of the sentence through every box until +7 is typed. Only the last box
  // heard gives the full sentence with +7.
  QCOMPARE(heard, (QStringList{asked, asked, asked,
                               "KMnO4, ungeladen; Mangan (Mn) hat die Oxidationszahl +7"}));
}

void ScreenReaderTest::halfEquationIsOneSentenceOnBothLists() {
  QWidget& window = open("cmdUebungG", "frmGleichung");
  auto& educts = control<QListWidget>(window, "List1");
  auto& products = control<QListWidget>(window, "List2");
  QCOMPARE(spoken(&products, QAccessible::Description), QStringLiteral("keine Gleichung"));
  // Row 2 is the dichromate ion; with no product chosen yet, the sentence says there is none.
  clickRow(educts, 2);
  QCOMPARE(spoken(&products, QAccessible::Description),
           QStringLiteral("Cr2O7 2- ergibt kein Produkt"));
  clickRow(products, rowsOf(products).indexOf(QStringLiteral("Chrom(III)-Ion#Cr3+")));
  const QString reduction =
      QStringLiteral("Reduktion: Cr2O7 2- + 6 e- + 14 H3O+ ergibt 2 Cr 3+ + 21 H2O");
  QCOMPARE(spoken(&products, QAccessible::Description), reduction);
  QCOMPARE(spoken(&educts, QAccessible::Description), reduction);

  // a new educt keeps the last product and drops the terms
  clickRow(educts, 0);
  // Choosing KMnO4 keeps the product with its coefficient, 2 Cr 3+, and drops the electron,
  // oxonium and water terms.
  QCOMPARE(spoken(&products, QAccessible::Description), QStringLiteral("KMnO4 ergibt 2 Cr 3+"));

  // the potassium stands by; the sentence ends with the equation as ions
  clickRow(products, rowsOf(products).indexOf(QStringLiteral("Mangan(II)-Ion#Mn2+")));
  // The spectator appears as 1 K+, and the ionic equation follows after a semicolon with the educt
  // written as MnO4 -.
  QCOMPARE(spoken(&products, QAccessible::Description),
           QStringLiteral("Reduktion: KMnO4 + 5 e- + 8 H3O+ ergibt Mn 2+ + 12 H2O + 1 K+; "
                          "als Ionen: MnO4 - + 8 H3O+ + 5 e- ergibt Mn2+ + 12 H2O"));

  // the medium is told on its buttons, and named in the sentence
  auto& alkaline = control<QPushButton>(window, "cmdAlkalisch1");
  alkaline.click();
  // In alkaline solution, H3O+ gives way to H2O on the educt side and OH- on the product side, and
  // the sentence names the medium.
  QCOMPARE(spoken(&alkaline, QAccessible::Description),
           QStringLiteral("Gewählt: alkalische Lösung"));
  QCOMPARE(spoken(&products, QAccessible::Description),
           QStringLiteral("Reduktion in alkalischer Lösung: KMnO4 + 5 e- + 4 H2O ergibt Mn 2+ + "
                          "8 OH- + 1 K+; als Ionen: MnO4 - + 4 H2O + 5 e- ergibt Mn2+ + 8 OH-"));

  // cmdNeu empties the equation, so the sentence goes back to saying there is none.
  control<QPushButton>(window, "cmdNeu").click();
  QCOMPARE(spoken(&products, QAccessible::Description), QStringLiteral("keine Gleichung"));
}

void ScreenReaderTest::equationTermsAreNamedWithWhatTheyHold() {
  QWidget& window = open("cmdUebungG", "frmGleichung");
  auto& products = control<QListWidget>(window, "List2");
  clickRow(control<QListWidget>(window, "List1"), 2);
  clickRow(products, rowsOf(products).indexOf(QStringLiteral("Chrom(III)-Ion#Cr3+")));
  // Labels without a term are named only for what they stand for; those holding a term add it
  // after a colon, for example lblEe with + 6 e-.
  const std::pair<const char*, QString> terms[] = {
      {"lblRO", "Art der Reaktion: Reduktion"},
      {"lblKoeffE", "Koeffizient des Produkts: 2"},
      {"lblEe", "Elektronen, Eduktseite: + 6 e-"},
      {"lblPe", "Elektronen, Produktseite"},
      {"lblH3OE", "Oxonium-Ionen, Eduktseite: + 14 H3O+"},
      {"lblH3OP", "Oxonium-Ionen, Produktseite"},
      {"lblH2OE", "Wasser, Eduktseite"},
      {"lblH2OP", "Wasser, Produktseite: + 21 H2O"},
      {"lblKoeffEdukt", "Koeffizient des Edukts"},
      {"lblOHE", "Hydroxid-Ionen, Eduktseite"},
      {"lblOHP", "Hydroxid-Ionen, Produktseite"},
      {"lblZuschauerE", "Zuschauer-Ionen, Eduktseite"},
      {"lblZuschauerP", "Zuschauer-Ionen, Produktseite"},
      {"lblIonen", "Gleichung als Ionen"},
  };
  for (const auto& [name, heard] : terms) {
    QCOMPARE(spoken(&control<QLabel>(window, name), QAccessible::Name), heard);
  }
}

// A blind pupil hears the result without a further key: the window reads it
// out at once where the focus stands, and only there.
void ScreenReaderTest::oxidationNumbersAreReadOutWhereTheFocusIs() {
  QWidget& redox = open("cmdRZ", "Redox");
  // The keys go to the focus, so the window must be active before any are pressed.
  QVERIFY(QTest::qWaitForWindowActive(&redox));
  // Opening the window reads nothing out.
  QCOMPARE(readOut(redox), QString());

  // Typed into whatever has the focus when the window opens; the read-out below shows that this is
  // the formula box.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("K2Cr2O7"));
  press(Qt::Key_Return);
  // QTRY waits, because the notification may arrive later through the event loop.
  QTRY_COMPARE(readOut(redox),
               QStringLiteral("K2Cr2O7, ungeladen; Chrom (Cr) hat die Oxidationszahl +6"));

  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  press(Qt::Key_Space);  // the first product, Cr2O7 2-
  QTRY_COMPARE(readOut(redox),
               QStringLiteral("Cr2O7 mit der Ladung 2-; Chrom (Cr) hat die Oxidationszahl +6"));

  // Shift+Tab goes back to the compound list; Down moves from KMnO4 to the second compound.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  press(Qt::Key_Down);  // the second compound, Mn2+
  QTRY_COMPARE(readOut(redox),
               QStringLiteral("Mn mit der Ladung 2+; Mangan (Mn) hat die Oxidationszahl +2"));
}

void ScreenReaderTest::halfEquationIsReadOutWhenItsProductIsChosen() {
  QWidget& window = open("cmdUebungG", "frmGleichung");
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // The focus starts in the educt list; two Downs land on row 2.
  press(Qt::Key_Down);
  press(Qt::Key_Down);  // Cr2O7 2-
  QTRY_COMPARE(readOut(window), QStringLiteral("Cr2O7 2- ergibt kein Produkt"));

  press(Qt::Key_Tab);
  press(Qt::Key_Return);  // Cr3+
  const QString reduction =
      QStringLiteral("Reduktion: Cr2O7 2- + 6 e- + 14 H3O+ ergibt 2 Cr 3+ + 21 H2O");
  QTRY_COMPARE(readOut(window), reduction);

  // Kept, the step is read out where the focus is, on the button.
  press(Qt::Key_Tab);
  press(Qt::Key_Space);  // Teilgleichung merken
  const QString kept =
      QStringLiteral("Reduktion: Cr2O7 2- + 14 H3O+ + 6 e- ergibt 2 Cr3+ + 21 H2O");
  QTRY_COMPARE(readOut(window), kept);

  // The focus on the button: the button is read, not the emptied equation.
  press(Qt::Key_Tab);
  press(Qt::Key_Space);  // neue Gleichung
  // Lets any pending notification arrive, so the check below shows that emptying the equation read
  // nothing new out.
  QCoreApplication::processEvents();
  QCOMPARE(spoken(&control<QListWidget>(window, "List2"), QAccessible::Description),
           QStringLiteral("keine Gleichung"));
  QCOMPARE(readOut(window), kept);
}

// The task, started from the menu bar, is read out before its question box
// opens, and the number once it is right.
void ScreenReaderTest::exerciseReadsOutEachTaskBeforeItsQuestion() {
  QWidget& uebung = open("cmdRZUe", "Uebung");
  QVERIFY(QTest::qWaitForWindowActive(&uebung));
  QStringList heard;
  fixture_->boxes.whenAsked = [&](const QString&) {
    // Events are processed first, so the task's notification is posted before its box is recorded.
    QCoreApplication::processEvents();
    heard << readOut(uebung);
  };
  // Two numbers for two tasks: KMnO4, then Mn2+, as the heard sentences show. The single Yes lets
  // a second task follow the first.
  fixture_->random.numbers = {0.0, 0.0};
  fixture_->boxes.typedTexts = {"+7", "+2"};
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::Yes};
  // Alt takes the menu bar with its first entry chosen; Return opens that entry.
  press(Qt::Key_Alt);
  press(Qt::Key_Return);  // Aufgaben
  QCOMPARE(heard,
           (QStringList{"KMnO4, ungeladen; gesucht ist die Oxidationszahl von Mangan (Mn)",
                        "KMnO4, ungeladen; Mangan (Mn) hat die Oxidationszahl +7",
                        "Mn mit der Ladung 2+; gesucht ist die Oxidationszahl von Mangan (Mn)",
                        "Mn mit der Ladung 2+; Mangan (Mn) hat die Oxidationszahl +2"}));
}

// A screen reader's review walks only rows that can be seen: none of the
// start window's hidden edit list, none of a working window gone behind it.
void ScreenReaderTest::onlyRowsOfAShownListReportThemselvesShown() {
  auto& editList = control<QListWidget>(*start_, "List1");
  // The start window's edit list is hidden at first, so its rows report themselves invisible until
  // menEl shows it.
  QVERIFY(!rowShows(editList, 0));
  start_->findChild<QAction*>(QStringLiteral("menEl"))->trigger();
  QVERIFY(rowShows(editList, 0));

  QWidget& redox = open("cmdRZ", "Redox");
  auto& compounds = control<QListWidget>(redox, "List1");
  QVERIFY(rowShows(compounds, 0));
  // Once Redox is closed, its rows report themselves invisible too.
  redox.close();
  QVERIFY(!rowShows(compounds, 0));
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
