/*
 * Drives the exercise window from its start window, with a fixture that scripts boxes, random
 * numbers and the catalogue folder. Each test writes a catalogue, scripts typed answers and Yes/No
 * replies, then opens the window through the start window's cmdRZUe. Menu actions are triggered by
 * object name, and watchBoxes records what the window shows at each box. Layout tests compare
 * controls with tables in twips, analysis tests type formulas in the free mode from menRZB, and
 * exercise tests start tasks with menRZUe. The last tests replace the scripted boxes with the real
 * modal ones and answer them step by step with BoxSteps.
 */
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>

#include "box_watch.h"
#include "control_look.h"
#include "control_place.h"
#include "list_rows.h"
#include "start_window_fixture.h"
#include "ui/platform/qt_modal_boxes.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/start_window.h"
#include "window_lookup.h"

namespace {

// The titles tell the boxes apart.
const QString kQuestion = QStringLiteral("Oxidationszahl");
// Titles are compared exactly, leading blank and spacing included, since they tell the box kinds
// apart in the recorded title list.
const QString kRight = QStringLiteral(" Prima ! Richtig !");
const QString kWrong = QStringLiteral("noch ein Versuch");
const QString kEnd = QStringLiteral("keine Formeln mehr vorhanden");

// Oxidation numbers -3, +6, 0, +2, 8/3, 2.5 and +7.
const QStringList kCatalogue = {
    "Ammoniak#NH3",           "Schwefelsäure#H2SO4", "Chlor#Cl2",
    "Mangan(II)-Ion#Mn2+",    "Magnetit#Fe3O4",      "Tetrathionat-Ion#S4O6 2-",
    "Kaliumpermanganat#KMnO4"};

// Takes one '#'-separated field of each line. Field 0 gives the names the compound list shows; a
// line without '#' gives itself for field 0 and an empty string for field 1.
QStringList fields(const QStringList& lines, int field) {
  QStringList parts;
  for (const QString& line : lines) parts << line.section(QLatin1Char('#'), field, field);
  return parts;
}

// What the window shows behind a box while it is asked.
struct BoxView {
  QString title;
  QString formula;
  bool signShown;
  bool numberShown;
  // Rows in List2 when the box came; in these tests it drops by one for each formula drawn.
  int poolRows;
};

}  // namespace

class ExerciseWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void windowOpensMaximisedWithItsCaption();
  void controls_data();
  void controls();
  void panelLabels_data();
  void panelLabels();
  void menus();
  void compoundListHasOneRowPerEntry_data();
  void compoundListHasOneRowPerEntry();

  void enterAnalysesTheFormula_data();
  void enterAnalysesTheFormula();
  void enterOnAnEmptyBoxClearsOnlyTheCharge();
  void compoundRowRunsTheAnalysisOnce();
  void berechungAgainChangesNothing();
  void hauptmenueKeepsEverything();
  void analysisAfterAnExerciseFillsTheHiddenResult();

  void rightAnswersSetEveryFormulaOnce_data();
  void rightAnswersSetEveryFormulaOnce();
  void answers_data();
  void answers();
  void wrongAnswerIsAskedAgainUntilRight();
  void emptyAnswerEndsAtOnce_data();
  void emptyAnswerEndsAtOnce();
  void noEndsAndAufgabenStartsWithTheFullPool();
  void resultIsHiddenAtEveryTaskAfterBerechung();
  void boxesCarryTheirTexts();
  void withoutARandomSourceTheClockDraws();

  void realBoxesOfOneTask();
  void realBoxesClosedByTheirFrame_data();
  void realBoxesClosedByTheirFrame();
  void otherWindowsCannotBeUsedDuringAnExercise();
  void compoundListIsSoundAfterTheExerciseBoxes();

 private:
  void openWindow();
  void openWindowFrom(redox::RedoxT& start);
  void trigger(const char* command);
  void enter(const QString& formula);
  void watchBoxes(bool answerRight);
  QString rightAnswer() const;
  QStringList askedFormulas() const;
  // Both look a control up by object name on the exercise window, so they need openWindow or
  // openWindowFrom to have run first; uebung_ starts null.
  QLabel& label(const char* name) const { return namedControl<QLabel>(*uebung_, name); }
  QListWidget& list(const char* name) const { return namedControl<QListWidget>(*uebung_, name); }
  bool resultShown() const;

  // Recreated in init with kCatalogue and reset in cleanup, so no scripted answer, recorded box or
  // catalogue carries into the next test function.
  std::unique_ptr<StartWindowFixture> fixture_;
  // Stays null in tests that build their own start window and call openWindowFrom directly.
  redox::RedoxT* start_ = nullptr;
  redox::Uebung* uebung_ = nullptr;
  QLineEdit* formelEin_ = nullptr;
  // Filled only after watchBoxes installs its hook.
  std::vector<BoxView> views_;
};

// German is the default locale, so shown numbers carry a decimal comma, as in "2,66666666666667",
// which the rows expect.
void ExerciseWindowTest::initTestCase() { QLocale::setDefault(QLocale(QLocale::German)); }

void ExerciseWindowTest::init() { fixture_ = std::make_unique<StartWindowFixture>(kCatalogue); }

// The pointers are cleared along with the fixture, so none from one test is left for the next.
void ExerciseWindowTest::cleanup() {
  views_.clear();
  start_ = nullptr;
  uebung_ = nullptr;
  fixture_.reset();
}

void ExerciseWindowTest::openWindow() {
  start_ = &fixture_->makeStartWindow();
  openWindowFrom(*start_);
}

void ExerciseWindowTest::openWindowFrom(redox::RedoxT& start) {
  start.show();
  // openedBy with cmdRZUe and "Uebung" yields the exercise window; a null result, from a missing
  // window or a failed cast, stops the test here.
  uebung_ = qobject_cast<redox::Uebung*>(openedBy(start, "cmdRZUe", "Uebung"));
  QVERIFY(uebung_ != nullptr);
  // Waits until the window is active before any key click goes to its controls.
  QVERIFY(QTest::qWaitForWindowActive(uebung_));
  formelEin_ = uebung_->findChild<QLineEdit*>(QStringLiteral("FormelEin"));
}

void ExerciseWindowTest::trigger(const char* command) {
  // The name must be one of the window's action object names, such as menRZB, menRZUe or menRZH;
  // the lookup result is used unchecked.
  uebung_->findChild<QAction*>(QLatin1String(command))->trigger();
}

void ExerciseWindowTest::enter(const QString& formula) {
  formelEin_->setText(formula);
  // The window analyses on Return, so each call is one analysis of the text just set.
  QTest::keyClick(formelEin_, Qt::Key_Return);
}

// Keeps what the window shows at every box; with answerRight, a question the
// script does not answer is answered with the number the window expects.
void ExerciseWindowTest::watchBoxes(bool answerRight) {
  // Replaces any earlier hook. The snapshot is taken before any reply is queued, so it shows the
  // window as the box found it.
  fixture_->boxes.whenAsked = [this, answerRight](const QString& title) {
    views_.push_back({title, formelEin_->text(), label("lblVzOxZ(0)").isVisible(),
                      label("lblOxZ(0)").isVisible(), list("List2").count()});
    std::deque<QString>& typed = fixture_->boxes.typedTexts;
    // Only a question with no scripted text left gets the right answer, so scripted wrong answers
    // are still used first.
    if (answerRight && title == kQuestion && typed.empty()) typed.push_back(rightAnswer());
  };
}

QString ExerciseWindowTest::rightAnswer() const {
  // Seventeen significant digits let the double round-trip, so 8/3 is typed as 2.6666666666666665
  // and compares equal.
  return QString::number(uebung_->lastOxidationNumber(), 'g', 17);
}

// The formula on screen at each question.
QStringList ExerciseWindowTest::askedFormulas() const {
  QStringList asked;
  for (const BoxView& view : views_) {
    // Only questions count, so a task asked again after a wrong answer appears once per question.
    if (view.title == kQuestion) asked << view.formula;
  }
  return asked;
}

bool ExerciseWindowTest::resultShown() const {
  const bool sign = label("lblVzOxZ(0)").isVisible();
  const bool number = label("lblOxZ(0)").isVisible();
  // The two result labels are expected to show and hide together. A mismatch only warns, and the
  // result counts as shown only when both are visible.
  if (sign != number) qWarning("only one of the two result labels is shown");
  return sign && number;
}

void ExerciseWindowTest::windowOpensMaximisedWithItsCaption() {
  openWindow();
  QCOMPARE(uebung_->windowTitle(), QStringLiteral("Übung"));
  QVERIFY(uebung_->isMaximized());
  // The layout's twips 165, 735, 8955 and 6465 become 11, 49, 597 and 431 pixels at 15 twips a
  // pixel.
  QCOMPARE(uebung_->normalGeometry(), pxRect(165, 735, 8955, 6465));
}

// Each control as the window loads it, and whether "Berechung" shows it.
void ExerciseWindowTest::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<ControlLook>("look");
  QTest::addColumn<bool>("shownInFreeMode");

  // An invalid colour, so the rows using it have no colour compared.
  const QColor none;
  struct Row {
    const char* name;
    ControlLook look;
    bool shownInFreeMode;
  };
  // All five start hidden, with point size 8.25; only the two lists have a colour checked, their
  // background.
  const Row rows[] = {
      {"FormelEin", {pxRect(240, 600, 1695, 375), "", 8.25, false, none}, true},
      {"Label1",
       {pxRect(2280, 720, 6495, 255),
        "Bitte eine Formel eingegeben (+ Eingabetaste) oder Verbindung aus der Liste auswählen !",
        8.25, false, none},
       true},
      {"cmdFormel",
       {pxRect(8880, 600, 3015, 375), "Formel und Oxidationszahl anzeigen", 8.25, false, none},
       false},
      {"List1", {pxRect(9120, 720, 2415, 5715), "", 8.25, false, QColor(255, 224, 192)}, true},
      {"List2", {pxRect(120, 4680, 1695, 1620), "", 8.25, false, QColor(128, 255, 128)}, false},
  };
  for (const Row& row : rows) {
    QTest::newRow(row.name) << row.name << row.look << row.shownInFreeMode;
  }
}

void ExerciseWindowTest::controls() {
  QFETCH(QString, name);
  QFETCH(ControlLook, look);
  QFETCH(bool, shownInFreeMode);

  openWindow();
  // Checks presence, parent (the central widget) and look before any menu is used.
  const QStringList differences = clientControlDifferences<QWidget>(*uebung_, name, look);
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
  // menRZB switches to the free mode, after which shownInFreeMode is the visibility expected.
  trigger("menRZB");
  QCOMPARE(namedControl<QWidget>(*uebung_, qPrintable(name)).isVisible(), shownInFreeMode);
}

void ExerciseWindowTest::panelLabels_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<LabelLook>("look");
  QTest::addColumn<bool>("shownAfterLoad");
  QTest::addColumn<bool>("shownInFreeMode");

  const QString mono = QStringLiteral("Courier New");
  const QString sans = QStringLiteral("MS Sans Serif");
  const QColor black(0, 0, 0);
  const QColor red(255, 0, 0);
  struct Row {
    const char* name;
    LabelLook look;
    bool shownAfterLoad;
    bool shownInFreeMode;
  };
  // Label2(0) stays hidden even in the free mode, and the two red result labels show only there.
  const Row rows[] = {
      {"lblE(0)", {pxRect(240, 1560, 615, 495), mono, 24, true, black}, true, true},
      {"lblE(1)", {pxRect(1200, 1560, 615, 495), mono, 24, true, black}, true, true},
      {"lblE(2)", {pxRect(2160, 1560, 615, 495), mono, 24, true, black}, true, true},
      {"lblIndex(0)", {pxRect(960, 1920, 135, 255), mono, 12, true, black}, true, true},
      {"lblIndex(1)", {pxRect(1920, 1920, 255, 255), mono, 12, true, black}, true, true},
      {"lblIndex(2)", {pxRect(2880, 1920, 255, 255), mono, 12, true, black}, true, true},
      {"lblLadung(0)", {pxRect(3120, 1320, 495, 375), sans, 13.5, false, black}, true, true},
      {"lblVzL(0)", {pxRect(3960, 1320, 375, 375), sans, 13.5, false, black}, true, true},
      {"Label2(0)", {pxRect(480, 2520, 4095, 375), sans, 13.5, false, black}, false, false},
      {"lblGesE(1)", {pxRect(3120, 2500, 735, 495), sans, 18, true, black}, true, true},
      {"lblVzOxZ(0)", {pxRect(4560, 2520, 375, 375), sans, 13.5, false, red}, false, true},
      {"lblOxZ(0)", {pxRect(5040, 2450, 975, 495), sans, 18, false, red}, false, true},
  };
  for (const Row& row : rows) {
    QTest::newRow(row.name) << row.name << row.look << row.shownAfterLoad << row.shownInFreeMode;
  }
}

void ExerciseWindowTest::panelLabels() {
  QFETCH(QString, name);
  QFETCH(LabelLook, look);
  QFETCH(bool, shownAfterLoad);
  QFETCH(bool, shownInFreeMode);

  openWindow();
  const QStringList differences = clientControlDifferences<QLabel>(*uebung_, name, look);
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
  const QLabel* panelLabel = &label(qPrintable(name));
  // Every panel label but Label2(0) loads empty. Label2(0) loads its fixed text, with the gap of
  // blanks before "=".
  QCOMPARE(panelLabel->text(), name.startsWith(QStringLiteral("Label2"))
                                   ? QStringLiteral("Oxidationszahl von                  =")
                                   : QString());
  QCOMPARE(panelLabel->isVisible(), shownAfterLoad);
  trigger("menRZB");
  QCOMPARE(panelLabel->isVisible(), shownInFreeMode);
}

void ExerciseWindowTest::menus() {
  openWindow();
  const QList<QAction*> bar = uebung_->menuBar()->actions();
  const QStringList names = {"menRZUe", "menRZB", "menRZH"};
  const QStringList texts = {"Aufgaben", "Berechung", "Hauptmenü"};
  // Exactly three top-level commands in this order, each a plain action with no submenu.
  QCOMPARE(bar.size(), 3);
  for (int command = 0; command < 3; ++command) {
    QCOMPARE(bar[command]->objectName(), names[command]);
    QCOMPARE(bar[command]->text(), texts[command]);
    QVERIFY(bar[command]->menu() == nullptr);
  }
}

void ExerciseWindowTest::compoundListHasOneRowPerEntry_data() {
  QTest::addColumn<QStringList>("catalogue");
  QTest::newRow("seven entries") << kCatalogue;
  // A repeated name stays as two rows, and an empty catalogue gives an empty list.
  QTest::newRow("the same name twice") << QStringList{"Chlor#Cl2", "Chlor#Cl2"};
  QTest::newRow("empty catalogue") << QStringList{};
}

void ExerciseWindowTest::compoundListHasOneRowPerEntry() {
  QFETCH(QStringList, catalogue);
  fixture_->folder.writeLines(catalogue);
  openWindow();
  QCOMPARE(rowsOf(list("List1")), fields(catalogue, 0));
  // List2 stays empty until an exercise starts.
  QCOMPARE(list("List2").count(), 0);
}

void ExerciseWindowTest::enterAnalysesTheFormula_data() {
  QTest::addColumn<QString>("formula");
  QTest::addColumn<QStringList>("symbols");
  QTest::addColumn<QString>("charge");
  QTest::addColumn<QString>("element");
  QTest::addColumn<QString>("sign");
  QTest::addColumn<QString>("number");
  QTest::addColumn<double>("lastOxidationNumber");

  struct Row {
    const char* tag;
    const char* formula;
    QStringList symbols;
    const char* charge;
    const char* element;
    const char* sign;
    const char* number;
    double lastOxidationNumber;
  };
  // Each row gives the formula, the first three element labels, and the charge as number plus
  // sign. It then gives the element rated, the sign, the number as shown in German, and the exact
  // double. A lone sign becomes charge 1, as "NH4 +" gives "1+". Past three element groups only
  // the first three show and the result is unchanged. H2 leaves element, sign and number empty
  // with value 0.
  const Row rows[] = {
      {"KMnO4", "KMnO4", {"K", "Mn", "O"}, "", "Mn", "+", "7", 7.0},
      {"charge", "SO4 2-", {"S", "O", ""}, "2-", "S", "+", "6", 6.0},
      {"negative", "NH4 +", {"N", "H", ""}, "1+", "N", "-", "3", -3.0},
      {"fraction", "Fe3O4", {"Fe", "O", ""}, "", "Fe", "+", "2,66666666666667", 8.0 / 3.0},
      {"ten groups", "KMnO4HCNaSPLiBe", {"K", "Mn", "O"}, "", "Mn", "+", "7", 7.0},
      {"twelve groups", "KMnO4HCNaSPLiBeBF", {"K", "Mn", "O"}, "", "Mn", "+", "7", 7.0},
      {"no element", "H2", {"H", "", ""}, "", "", "", "", 0.0},
  };
  for (const Row& row : rows) {
    QTest::newRow(row.tag) << QString(row.formula) << row.symbols << QString(row.charge)
                           << QString(row.element) << QString(row.sign) << QString(row.number)
                           << row.lastOxidationNumber;
  }
}

void ExerciseWindowTest::enterAnalysesTheFormula() {
  QFETCH(QString, formula);
  QFETCH(QStringList, symbols);
  QFETCH(QString, charge);
  QFETCH(QString, element);
  QFETCH(QString, sign);
  QFETCH(QString, number);
  QFETCH(double, lastOxidationNumber);

  openWindow();
  trigger("menRZB");
  // Cl2O7 is analysed first, so each row must overwrite a filled result. Otherwise the empty
  // fields of the H2 row would pass on an untouched window.
  enter(QStringLiteral("Cl2O7"));
  enter(formula);
  QCOMPARE((QStringList{label("lblE(0)").text(), label("lblE(1)").text(), label("lblE(2)").text()}),
           symbols);
  QCOMPARE(label("lblLadung(0)").text() + label("lblVzL(0)").text(), charge);
  if (!charge.isEmpty()) {
    // With a charge the two labels move to px(2000) = 133 and px(2500) = 167, from 133.3 and 166.7
    // rounded, left of their loaded places.
    QCOMPARE(label("lblLadung(0)").x(), px(2000));
    QCOMPARE(label("lblVzL(0)").x(), px(2500));
  }
  QCOMPARE(label("lblGesE(1)").text(), element);
  QCOMPARE(label("lblVzOxZ(0)").text(), sign);
  QCOMPARE(label("lblOxZ(0)").text(), number);
  QCOMPARE(uebung_->lastOxidationNumber(), lastOxidationNumber);
  // Label2(0), hidden after load and in the free mode, appears with the first analysis.
  QVERIFY(label("Label2(0)").isVisible());
  QVERIFY(resultShown());
  QCOMPARE(list("List2").count(), 0);
}

void ExerciseWindowTest::enterOnAnEmptyBoxClearsOnlyTheCharge() {
  openWindow();
  trigger("menRZB");
  enter(QStringLiteral("SO4 2-"));
  // An empty entry clears only the charge labels. Symbols, index 4, element S and the value +6
  // stay from "SO4 2-".
  enter(QString());
  QCOMPARE(label("lblLadung(0)").text(), QString());
  QCOMPARE(label("lblVzL(0)").text(), QString());
  QCOMPARE(label("lblE(0)").text(), QStringLiteral("S"));
  QCOMPARE(label("lblIndex(1)").text(), QStringLiteral("4"));
  QCOMPARE(label("lblGesE(1)").text(), QStringLiteral("S"));
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("6"));
  QCOMPARE(uebung_->lastOxidationNumber(), 6.0);
}

void ExerciseWindowTest::compoundRowRunsTheAnalysisOnce() {
  openWindow();
  trigger("menRZB");
  // A list choice analyses by clicking the hidden cmdFormel, so its clicked signal counts
  // analyses.
  QSignalSpy runs(uebung_->findChild<QPushButton*>(QStringLiteral("cmdFormel")),
                  &QPushButton::clicked);
  QListWidget& compounds = list("List1");
  clickRow(compounds, 0);
  // One click on a row must start exactly one analysis.
  QCOMPARE(runs.count(), 1);
  QCOMPARE(formelEin_->text(), QStringLiteral("NH3"));
  QCOMPARE(uebung_->lastOxidationNumber(), -3.0);

  compounds.setFocus();
  // Moving the current row with the keyboard analyses the next entry, H2SO4, once more.
  QTest::keyClick(&compounds, Qt::Key_Down);
  QCOMPARE(runs.count(), 2);
  QCOMPARE(formelEin_->text(), QStringLiteral("H2SO4"));
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("6"));
}

void ExerciseWindowTest::berechungAgainChangesNothing() {
  openWindow();
  trigger("menRZB");
  enter(QStringLiteral("KMnO4"));
  trigger("menRZB");
  QCOMPARE(formelEin_->text(), QStringLiteral("KMnO4"));
  QCOMPARE(label("lblE(1)").text(), QStringLiteral("Mn"));
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("7"));
  QVERIFY(formelEin_->isVisible());
  QVERIFY(list("List1").isVisible());
  QVERIFY(resultShown());
  QCOMPARE(rowsOf(list("List1")), fields(kCatalogue, 0));
  // Repeating menRZB opens no box.
  QVERIFY(fixture_->boxes.titles.isEmpty());
}

void ExerciseWindowTest::hauptmenueKeepsEverything() {
  openWindow();
  trigger("menRZB");
  // Row 6 is Kaliumpermanganat, so the formula box gets KMnO4.
  clickRow(list("List1"), 6);
  trigger("menRZH");
  QVERIFY(!uebung_->isVisible());
  QVERIFY(start_->isVisible());

  // Reopening yields the same object, which still holds the formula, the result, the list and the
  // current row.
  QCOMPARE(openedBy(*start_, "cmdRZUe", "Uebung"), uebung_);
  QVERIFY(uebung_->isVisible());
  QCOMPARE(formelEin_->text(), QStringLiteral("KMnO4"));
  QVERIFY(formelEin_->isVisible());
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("7"));
  QVERIFY(resultShown());
  QCOMPARE(uebung_->lastOxidationNumber(), 7.0);
  QCOMPARE(rowsOf(list("List1")), fields(kCatalogue, 0));
  QCOMPARE(list("List1").currentRow(), 6);
}

void ExerciseWindowTest::analysisAfterAnExerciseFillsTheHiddenResult() {
  openWindow();
  trigger("menRZB");
  trigger("menRZUe");
  // No typed text is scripted, so the exercise stops after its first question.
  QCOMPARE(fixture_->boxes.titles, QStringList{kQuestion});
  QVERIFY(!resultShown());

  // Choosing a row fills the result labels but leaves them hidden; only menRZB shows them again.
  clickRow(list("List1"), 6);
  QCOMPARE(label("lblVzOxZ(0)").text(), QStringLiteral("+"));
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("7"));
  QVERIFY(!resultShown());
  trigger("menRZB");
  QVERIFY(resultShown());
}

void ExerciseWindowTest::rightAnswersSetEveryFormulaOnce_data() {
  QTest::addColumn<QStringList>("catalogue");
  // numbers feeds the fixture's random source; tasks lists the formulas in the order they are
  // asked.
  QTest::addColumn<std::vector<double>>("numbers");
  QTest::addColumn<QStringList>("tasks");

  const QStringList three = {"Ammoniak#NH3", "Schwefelsäure#H2SO4", "Chlor#Cl2"};
  QTest::newRow("drawn from the front")
      << three << std::vector<double>{0.0} << QStringList{"NH3", "H2SO4", "Cl2"};
  QTest::newRow("drawn from the back")
      << three << std::vector<double>{0.99, 0.5, 0.0} << QStringList{"Cl2", "H2SO4", "NH3"};
  // Each order fits drawing index floor(number × formulas left) from the remaining ones in
  // catalogue order, with the numbers used in turn and then again. For the seven: 0.3 × 7 gives 2
  // (Cl2), 0.8 × 6 gives 4 (S4O6 2-), 0.3 × 5 gives 1 (H2SO4).
  QTest::newRow("seven") << kCatalogue << std::vector<double>{0.3, 0.8}
                         << QStringList{"Cl2", "S4O6 2-", "H2SO4", "KMnO4", "NH3", "Fe3O4", "Mn2+"};
  QTest::newRow("the same formula twice")
      << QStringList{"Chlor#Cl2", "Chlor#Cl2", "Eisen#Fe"} << std::vector<double>{0.5}
      << QStringList{"Cl2", "Fe", "Cl2"};
  // The empty formula, H2, Na+ and "+" never become tasks; only Cl2 is asked.
  QTest::newRow("formulas that cannot be set are skipped")
      << QStringList{"leer#", "Wasserstoff#H2", "Chlor#Cl2", "Natrium-Ion#Na+", "Plus#+"}
      << std::vector<double>{0.0} << QStringList{"Cl2"};
  QTest::newRow("only formulas that cannot be set")
      << QStringList{"leer#", "Wasserstoff#H2", "Natrium-Ion#Na+"} << std::vector<double>{0.5}
      << QStringList{};
  // With nothing to ask, the end box comes at once.
  QTest::newRow("empty catalogue") << QStringList{} << std::vector<double>{0.5} << QStringList{};
}

void ExerciseWindowTest::rightAnswersSetEveryFormulaOnce() {
  QFETCH(QStringList, catalogue);
  QFETCH(std::vector<double>, numbers);
  QFETCH(QStringList, tasks);

  fixture_->folder.writeLines(catalogue);
  fixture_->random.numbers = numbers;
  // One Yes per entry, enough to go on after every right answer.
  fixture_->boxes.yesNoAnswers.assign(catalogue.size(), redox::BoxAnswer::Yes);
  openWindow();
  watchBoxes(true);
  trigger("menRZUe");

  QStringList titles;
  // Each task is one question and one praise, followed by a single end box.
  for (qsizetype task = 0; task < tasks.size(); ++task) titles << kQuestion << kRight;
  titles << kEnd;
  QCOMPARE(fixture_->boxes.titles, titles);
  QCOMPARE(askedFormulas(), tasks);
  // The source is seeded once for the exercise, not once per draw.
  QCOMPARE(fixture_->random.seedings, 1);
  // When every formula has been asked List2 is empty, and the end leaves the result hidden.
  QCOMPARE(list("List2").count(), 0);
  QVERIFY(!resultShown());
}

void ExerciseWindowTest::answers_data() {
  QTest::addColumn<QString>("formula");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("right");

  struct Row {
    const char* formula;
    const char* answer;
    bool right;
  };
  // As the rows show: surrounding blanks and trailing letters are ignored, a comma or a dot marks
  // decimals, and "a/b" counts as its quotient. A text with no leading number counts as 0, and
  // "1e999" and a Unicode minus are wrong. For 8/3, "2,67" counts as right while "2,66" and "2,7"
  // do not.
  const Row rows[] = {
      {"NH3", "-3", true},
      {"NH3", " - 3 ", true},
      {"NH3", "-3.0", true},
      {"NH3", "-3abc", true},
      {"NH3", "-3,9", false},
      {"NH3", "3", false},
      {"NH3", "\u22123", false},
      {"H2SO4", "+6", true},
      {"H2SO4", "6", true},
      {"H2SO4", " 6 ", true},
      {"H2SO4", "\t6\n", true},
      {"H2SO4", "-6", false},
      {"Cl2", " ", true},
      {"Cl2", "null", true},
      {"Cl2", "0", true},
      {"Cl2", "-0", true},
      {"Cl2", "1", false},
      {"Fe3O4", "2.6666666666666665", true},
      {"Fe3O4", "2,66666666666667", true},
      {"Fe3O4", "2,67", true},
      {"Fe3O4", "2.67", true},
      {"Fe3O4", "2.666666666666667", true},
      {"Fe3O4", "8/3", true},
      {"Fe3O4", "+16/6", true},
      {"Fe3O4", "2,7", false},
      {"Fe3O4", "2,66", false},
      {"Fe3O4", "3", false},
      {"S4O6 2-", "2,5", true},
      {"S4O6 2-", "2.5", true},
      {"S4O6 2-", "25E-1", true},
      {"S4O6 2-", "5/2", true},
      {"Mn2+", "2,5", false},
      {"Mn2+", "2,0", true},
      {"KMnO4", "1e999", false},
      {"KMnO4", "7\u00e4\u00f6\u00fc", true},
      {"KMnO4", "\u00e47", false},
  };
  for (const Row& row : rows) {
    QTest::addRow("%s: \"%s\"", row.formula, row.answer)
        << QString::fromUtf8(row.formula) << QString::fromUtf8(row.answer) << row.right;
  }
}

// A right answer is praised, and No leaves its result on screen; a wrong one
// is rejected and the same task asked again.
void ExerciseWindowTest::answers() {
  QFETCH(QString, formula);
  QFETCH(QString, answer);
  QFETCH(bool, right);

  fixture_->folder.writeLines({QStringLiteral("Aufgabe#") + formula});
  // Only one typed answer is scripted. After a wrong one, the second question finds nothing left
  // to type, which ends the exercise.
  fixture_->boxes.typedTexts = {answer};
  // No after the praise ends the exercise with its result still shown.
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::No};
  openWindow();
  trigger("menRZUe");

  const QStringList titles =
      right ? QStringList{kQuestion, kRight} : QStringList{kQuestion, kWrong, kQuestion};
  QCOMPARE(fixture_->boxes.titles, titles);
  QCOMPARE(resultShown(), right);
  QCOMPARE(formelEin_->text(), formula);
}

void ExerciseWindowTest::wrongAnswerIsAskedAgainUntilRight() {
  fixture_->folder.writeLines({"Ammoniak#NH3", "Chlor#Cl2"});
  // For NH3: three wrong answers, then the right -3, then Yes for the next task. For Cl2: 5 is
  // wrong, and the next question has nothing left to type, so it ends.
  fixture_->boxes.typedTexts = {"3", "1", "-1", "-3", "5"};
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::Yes};
  openWindow();
  watchBoxes(false);
  trigger("menRZUe");

  // Boxes 0 to 7 belong to NH3, boxes 8 to 10 to Cl2.
  const QStringList titles = {kQuestion, kWrong, kQuestion, kWrong, kQuestion, kWrong,
                              kQuestion, kRight, kQuestion, kWrong, kQuestion};
  QCOMPARE(fixture_->boxes.titles, titles);
  for (std::size_t box = 0; box < views_.size(); ++box) {
    QCOMPARE(views_[box].formula, box < 8 ? QStringLiteral("NH3") : QStringLiteral("Cl2"));
    // The number shows only behind the praise box, never behind a question or a rejection.
    QCOMPARE(views_[box].numberShown, views_[box].title == kRight);
  }
  QCOMPARE(formelEin_->text(), QStringLiteral("Cl2"));
}

void ExerciseWindowTest::emptyAnswerEndsAtOnce_data() {
  QTest::addColumn<std::deque<QString>>("typed");
  QTest::addColumn<QStringList>("titles");
  QTest::addColumn<QString>("task");

  // An empty answer ends the exercise wherever it comes, with neither a wrong box nor an end box.
  QTest::newRow("at the first question")
      << std::deque<QString>{""} << QStringList{kQuestion} << "NH3";
  QTest::newRow("after a wrong answer")
      << std::deque<QString>{"1", ""} << QStringList{kQuestion, kWrong, kQuestion} << "NH3";
  QTest::newRow("at the second task")
      << std::deque<QString>{"-3", ""} << QStringList{kQuestion, kRight, kQuestion} << "H2SO4";
}

void ExerciseWindowTest::emptyAnswerEndsAtOnce() {
  QFETCH(std::deque<QString>, typed);
  QFETCH(QStringList, titles);
  QFETCH(QString, task);

  fixture_->boxes.typedTexts = typed;
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::Yes};
  openWindow();
  trigger("menRZUe");
  QCOMPARE(fixture_->boxes.titles, titles);
  QVERIFY(!resultShown());
  QCOMPARE(formelEin_->text(), task);
  // The kept value is that of the task on screen: -3 for NH3, +6 for H2SO4.
  QCOMPARE(uebung_->lastOxidationNumber(), task == QStringLiteral("NH3") ? -3.0 : 6.0);
}

void ExerciseWindowTest::noEndsAndAufgabenStartsWithTheFullPool() {
  // Drawn as in the earlier trace: 0.6 × 7 gives index 4, Fe3O4, then 0.6 × 6 gives index 3, Mn2+,
  // whose +2 stays on screen after No.
  fixture_->random.numbers = {0.6};
  openWindow();
  watchBoxes(true);
  // Yes after the first praise, No after the second.
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::Yes, redox::BoxAnswer::No};
  trigger("menRZUe");
  QCOMPARE(fixture_->boxes.titles, (QStringList{kQuestion, kRight, kQuestion, kRight}));
  QVERIFY(resultShown());
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("2"));
  // List2 holds the five formulas not yet drawn.
  QCOMPARE(list("List2").count(), static_cast<int>(kCatalogue.size()) - 2);

  const std::vector<BoxView> first = views_;
  views_.clear();
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::Yes, redox::BoxAnswer::No};
  trigger("menRZUe");
  // Starting again reseeds, and the draws repeat with the same formulas and the same pool sizes.
  QCOMPARE(fixture_->random.seedings, 2);
  QCOMPARE(views_.size(), first.size());
  for (std::size_t box = 0; box < views_.size(); ++box) {
    QCOMPARE(views_[box].formula, first[box].formula);
    QCOMPARE(views_[box].poolRows, first[box].poolRows);
  }
  // The restart's first question sees six rows: the pool is refilled to all seven and the drawn
  // formula taken out.
  QCOMPARE(views_[0].poolRows, static_cast<int>(kCatalogue.size()) - 1);
}

void ExerciseWindowTest::resultIsHiddenAtEveryTaskAfterBerechung() {
  fixture_->folder.writeLines({"Ammoniak#NH3", "Chlor#Cl2"});
  // One wrong answer for the first task; watchBoxes then answers every later question right.
  fixture_->boxes.typedTexts = {"1"};
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::Yes, redox::BoxAnswer::Yes};
  openWindow();
  trigger("menRZB");
  // The free mode shows KMnO4's result before the exercise starts.
  enter(QStringLiteral("KMnO4"));
  QVERIFY(resultShown());
  watchBoxes(true);
  trigger("menRZUe");

  const QStringList titles = {kQuestion, kWrong, kQuestion, kRight, kQuestion, kRight, kEnd};
  QCOMPARE(fixture_->boxes.titles, titles);
  for (const BoxView& view : views_) {
    QCOMPARE(view.signShown, view.title == kRight);
    QCOMPARE(view.numberShown, view.title == kRight);
  }
  QVERIFY(!resultShown());
  QVERIFY(formelEin_->isVisible());
  QVERIFY(list("List1").isVisible());
}

void ExerciseWindowTest::boxesCarryTheirTexts() {
  fixture_->folder.writeLines({"Ammoniak#NH3"});
  fixture_->boxes.typedTexts = {"3", "-3"};
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::Yes};
  openWindow();
  trigger("menRZUe");

  // Two questions: 3 is wrong, -3 is right.
  QCOMPARE(fixture_->boxes.inputs.size(), std::size_t{2});
  const QPoint screenCorner = uebung_->screen()->geometry().topLeft();
  for (const redox::InputBoxRequest& question : fixture_->boxes.inputs) {
    QCOMPARE(question.prompt, QStringLiteral("Bitte die Oxidationszahl eingeben!"));
    QCOMPARE(question.title, QStringLiteral("Oxidationszahl"));
    // Each question's frame is placed 333 pixels right of and below the screen's top-left corner.
    QCOMPARE(question.framePosition, std::optional<QPoint>(screenCorner + QPoint(333, 333)));
  }
  const std::vector<redox::MessageBoxRequest>& messages = fixture_->boxes.messages;
  // Wrong, praise, then end: Yes finds the one-entry catalogue used up.
  QCOMPARE(messages.size(), std::size_t{3});
  QCOMPARE(messages[0].text, QStringLiteral(" Falsch "));
  QCOMPARE(messages[0].title, QStringLiteral("noch ein Versuch"));
  QCOMPARE(messages[0].icon, redox::BoxIcon::Critical);
  QCOMPARE(messages[0].buttons, redox::BoxButtons::Ok);
  QCOMPARE(messages[1].text, QStringLiteral(" eine weitere Aufgabe ? "));
  QCOMPARE(messages[1].title, QStringLiteral(" Prima ! Richtig !"));
  QCOMPARE(messages[1].icon, redox::BoxIcon::None);
  QCOMPARE(messages[1].buttons, redox::BoxButtons::YesNo);
  QCOMPARE(messages[2].text, QStringLiteral("Ende"));
  QCOMPARE(messages[2].title, QStringLiteral("keine Formeln mehr vorhanden"));
  QCOMPARE(messages[2].icon, redox::BoxIcon::None);
  QCOMPARE(messages[2].buttons, redox::BoxButtons::Ok);
  for (const redox::MessageBoxRequest& box : messages) {
    // None has informative text or a default answer.
    QCOMPARE(box.informativeText, QString());
    QCOMPARE(box.defaultAnswer, std::nullopt);
  }
}

void ExerciseWindowTest::withoutARandomSourceTheClockDraws() {
  const QStringList catalogue = {"Ammoniak#NH3", "Schwefelsäure#H2SO4", "Chlor#Cl2"};
  fixture_->folder.writeLines(catalogue);
  fixture_->boxes.yesNoAnswers.assign(3, redox::BoxAnswer::Yes);
  // Built without the fixture's random source, so its seedings stay 0. Because the draw order is
  // not fixed, the asked formulas are compared sorted.
  redox::RedoxT start({fixture_->boxes, fixture_->editor}, fixture_->folder.cataloguePath());
  openWindowFrom(start);
  watchBoxes(true);
  trigger("menRZUe");

  QStringList asked = askedFormulas();
  asked.sort();
  QCOMPARE(asked, (QStringList{"Cl2", "H2SO4", "NH3"}));
  QCOMPARE(fixture_->boxes.titles.last(), kEnd);
  QCOMPARE(fixture_->random.seedings, 0);
}

namespace {

BoxSteps::Step typeAnswer(const QString& answer) {
  // Types into the dialog's line edit and accepts with Return.
  return [answer](QWidget& box) {
    auto* edit = box.findChild<QLineEdit*>();
    QTest::keyClicks(edit, answer);
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

struct ShownMessage {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  Qt::WindowModality modality = Qt::NonModal;
};

// The box is read before then runs, since then closes it. shown is captured by reference and must
// outlive the step.
BoxSteps::Step readMessage(ShownMessage& shown, BoxSteps::Step then) {
  return [&shown, then](QWidget& widget) {
    auto& box = dynamic_cast<QMessageBox&>(widget);
    shown = {box.text(), box.windowTitle(), box.icon(), {}, box.windowModality()};
    for (QAbstractButton* button : box.buttons()) shown.buttons << box.standardButton(button);
    // Sorted, so the comparison does not depend on the order in which the box lays out its
    // buttons.
    std::sort(shown.buttons.begin(), shown.buttons.end());
    then(widget);
  };
}

}  // namespace

void ExerciseWindowTest::realBoxesOfOneTask() {
  fixture_->folder.writeLines({"Ammoniak#NH3"});
  redox::QtModalBoxes realBoxes;
  // Real modal boxes with the fixture's random source; the steps below answer the boxes in the
  // order they open.
  redox::RedoxT start({realBoxes, fixture_->editor, &fixture_->random},
                      fixture_->folder.cataloguePath());
  openWindowFrom(start);

  QString prompt;
  QString title;
  // Starts as a text no fresh dialog shows, so a question step that never ran fails the comparison
  // with an empty text.
  QString defaultText = QStringLiteral("not read");
  QDialogButtonBox::StandardButtons questionButtons;
  QPoint frameCorner;
  Qt::WindowModality questionModality = Qt::NonModal;
  ShownMessage wrong;
  ShownMessage right;
  ShownMessage end;
  bool resultShownAtRight = false;
  BoxSteps steps({
      [&](QWidget& widget) {
        auto& dialog = dynamic_cast<QInputDialog&>(widget);
        prompt = dialog.labelText();
        title = dialog.windowTitle();
        defaultText = dialog.textValue();
        questionButtons = dialog.findChild<QDialogButtonBox*>()->standardButtons();
        frameCorner = dialog.frameGeometry().topLeft();
        questionModality = dialog.windowModality();
        // After reading, it answers 3, which is wrong for NH3, so the wrong box follows.
        typeAnswer(QStringLiteral("3"))(widget);
      },
      readMessage(wrong, press(QMessageBox::Ok)),
      typeAnswer(QStringLiteral(" -3 ")),
      readMessage(right,
                  [&](QWidget& box) {
                    // Read while the praise box stands; the result must already show behind it.
                    resultShownAtRight = uebung_->findChild<QLabel*>("lblOxZ(0)")->isVisible();
                    press(QMessageBox::Yes)(box);
                  }),
      readMessage(end, press(QMessageBox::Ok)),
  });
  trigger("menRZUe");

  // Question, wrong box, question, praise, end.
  QCOMPARE(steps.boxesSeen, 5);
  QCOMPARE(steps.unexpectedBoxes, 0);
  QCOMPARE(prompt, QStringLiteral("Bitte die Oxidationszahl eingeben!"));
  QCOMPARE(title, QStringLiteral("Oxidationszahl"));
  QCOMPARE(defaultText, QString());
  QCOMPARE(questionButtons, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QCOMPARE(frameCorner, uebung_->screen()->geometry().topLeft() + QPoint(333, 333));
  // Each box is application modal, as are the three messages below.
  QCOMPARE(questionModality, Qt::ApplicationModal);

  QCOMPARE(wrong.text, QStringLiteral(" Falsch "));
  QCOMPARE(wrong.title, QStringLiteral("noch ein Versuch"));
  QCOMPARE(wrong.icon, QMessageBox::Critical);
  QCOMPARE(wrong.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  QCOMPARE(wrong.modality, Qt::ApplicationModal);

  QCOMPARE(right.text, QStringLiteral(" eine weitere Aufgabe ? "));
  QCOMPARE(right.title, QStringLiteral(" Prima ! Richtig !"));
  QCOMPARE(right.icon, QMessageBox::NoIcon);
  QCOMPARE(right.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
  QCOMPARE(right.modality, Qt::ApplicationModal);
  QVERIFY(resultShownAtRight);

  QCOMPARE(end.text, QStringLiteral("Ende"));
  QCOMPARE(end.title, QStringLiteral("keine Formeln mehr vorhanden"));
  QCOMPARE(end.icon, QMessageBox::NoIcon);
  QCOMPARE(end.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  QCOMPARE(end.modality, Qt::ApplicationModal);
}

void ExerciseWindowTest::realBoxesClosedByTheirFrame_data() {
  QTest::addColumn<int>("closed");  // the step at which the box is closed by its frame
  QTest::addColumn<int>("boxes");
  QTest::addColumn<bool>("resultShownAtTheEnd");

  // The steps: question (wrong), wrong box, question (right), right box (Yes), end box.
  QTest::newRow("question, as Cancel") << 0 << 1 << false;
  // Closing the wrong box by its frame counts as OK, so the second question and the rest follow.
  QTest::newRow("wrong box, as OK") << 1 << 5 << false;
  // Closing the praise box counts as No: there is no end box, and the result stays shown.
  QTest::newRow("right box, as No") << 3 << 4 << true;
  QTest::newRow("end box, as OK") << 4 << 5 << false;
}

void ExerciseWindowTest::realBoxesClosedByTheirFrame() {
  QFETCH(int, closed);
  QFETCH(int, boxes);
  QFETCH(bool, resultShownAtTheEnd);

  fixture_->folder.writeLines({"Ammoniak#NH3"});
  redox::QtModalBoxes realBoxes;
  redox::RedoxT start({realBoxes, fixture_->editor, &fixture_->random},
                      fixture_->folder.cataloguePath());
  openWindowFrom(start);

  std::deque<BoxSteps::Step> answers = {typeAnswer(QStringLiteral("1")), press(QMessageBox::Ok),
                                        typeAnswer(QStringLiteral("-3")), press(QMessageBox::Yes),
                                        press(QMessageBox::Ok)};
  // The step at closed becomes a frame close, and steps past the expected count are cut, so any
  // further box is counted as unexpected.
  answers[static_cast<std::size_t>(closed)] = closeByFrame();
  answers.resize(static_cast<std::size_t>(boxes));
  BoxSteps steps(answers);
  trigger("menRZUe");

  QCOMPARE(steps.boxesSeen, boxes);
  QCOMPARE(steps.unexpectedBoxes, 0);
  QCOMPARE(uebung_->findChild<QLabel*>("lblOxZ(0)")->isVisible(), resultShownAtTheEnd);
}

// The window system's clicks reach no other window while a box is open:
// neither the start window's buttons nor the exercise window's menu bar.
void ExerciseWindowTest::otherWindowsCannotBeUsedDuringAnExercise() {
  fixture_->folder.writeLines({"Ammoniak#NH3"});
  redox::QtModalBoxes realBoxes;
  redox::RedoxT start({realBoxes, fixture_->editor, &fixture_->random},
                      fixture_->folder.cataloguePath());
  openWindowFrom(start);

  auto* cmdRZ = start.findChild<QPushButton*>(QStringLiteral("cmdRZ"));
  // Positions are in window coordinates because the clicks go to the window handles, as the window
  // system's would.
  const QPoint cmdRZCentre = cmdRZ->mapTo(&start, cmdRZ->rect().center());
  QMenuBar* bar = uebung_->menuBar();
  auto* hauptmenue = uebung_->findChild<QAction*>(QStringLiteral("menRZH"));
  const QPoint hauptmenueCentre = bar->mapTo(uebung_, bar->actionGeometry(hauptmenue).center());
  QSignalSpy cmdRZClicks(cmdRZ, &QPushButton::clicked);
  QSignalSpy hauptmenueTriggers(hauptmenue, &QAction::triggered);
  BoxSteps steps({[&](QWidget& box) {
    // Both clicks are made while the question stands; closing it afterwards counts as Cancel and
    // ends the exercise.
    QTest::mouseClick(start.windowHandle(), Qt::LeftButton, {}, cmdRZCentre);
    QTest::mouseClick(uebung_->windowHandle(), Qt::LeftButton, {}, hauptmenueCentre);
    closeByFrame()(box);
  }});
  trigger("menRZUe");

  QCOMPARE(steps.boxesSeen, 1);
  QCOMPARE(cmdRZClicks.count(), 0);
  QCOMPARE(hauptmenueTriggers.count(), 0);
  QVERIFY(uebung_->isVisible());

  // The same click after the box is gone reaches cmdRZ, which shows the position was right.
  QTest::mouseClick(start.windowHandle(), Qt::LeftButton, {}, cmdRZCentre);
  QCOMPARE(cmdRZClicks.count(), 1);
}

// The exercise's boxes open from the click on "Aufgaben", on its release;
// the compound list of the free mode gets none of the presses, moves and
// releases made on it while a box stands, and afterwards chooses as usual.
void ExerciseWindowTest::compoundListIsSoundAfterTheExerciseBoxes() {
  fixture_->folder.writeLines({"Ammoniak#NH3", "Chlor#Cl2", "Eisen#Fe"});
  redox::QtModalBoxes realBoxes;
  redox::RedoxT start({realBoxes, fixture_->editor, &fixture_->random},
                      fixture_->folder.cataloguePath());
  openWindowFrom(start);
  trigger("menRZB");
  QListWidget& compounds = list("List1");
  QWindow& frame = *uebung_->windowHandle();
  QSignalSpy runs(uebung_->findChild<QPushButton*>(QStringLiteral("cmdFormel")),
                  &QPushButton::clicked);
  QMenuBar* bar = uebung_->menuBar();
  const QPoint aufgaben = bar->mapTo(
      uebung_,
      bar->actionGeometry(uebung_->findChild<QAction*>(QStringLiteral("menRZUe"))).center());

  auto handleTheList = [&](BoxSteps::Step then) {
    return [&, then](QWidget& box) {
      // Press on row 0, drag to row 1 and release, all sent through the window while the box
      // stands.
      QTest::mousePress(&frame, Qt::LeftButton, {}, rowInWindow(compounds, 0));
      QTest::mouseMove(&frame, rowInWindow(compounds, 1));
      QTest::mouseRelease(&frame, Qt::LeftButton, {}, rowInWindow(compounds, 1));
      then(box);
    };
  };
  // The question is answered 99, the wrong box confirmed, and the second question closed by its
  // frame.
  BoxSteps steps({handleTheList(typeAnswer(QStringLiteral("99"))),
                  handleTheList(press(QMessageBox::Ok)), handleTheList(closeByFrame())});
  // A real click on the menu bar's Aufgaben entry, so the boxes open from within the click itself.
  QTest::mouseClick(&frame, Qt::LeftButton, {}, aufgaben);
  QCOMPARE(steps.boxesSeen, 3);
  QCOMPARE(runs.count(), 1);  // the task's analysis
  // The presses, drags and releases made while the boxes stood leave no selection.
  QCOMPARE(compounds.selectedItems(), QList<QListWidgetItem*>{});

  // The pointer rests over row 2 before the click on row 1, so the choice must follow the click.
  QTest::mouseMove(&frame, rowInWindow(compounds, 2));
  QTest::mouseClick(&frame, Qt::LeftButton, {}, rowInWindow(compounds, 1));
  QCOMPARE(runs.count(), 2);
  QCOMPARE(formelEin_->text(), QStringLiteral("Cl2"));
  QCOMPARE(compounds.selectedItems(), QList<QListWidgetItem*>{compounds.item(1)});
  QCOMPARE(steps.unexpectedBoxes, 0);
}

QTEST_MAIN(ExerciseWindowTest)
#include "exercise_window_test.moc"
