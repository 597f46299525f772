/*
 * Drives the half-equation window under Qt Test, opening it from its start window. Each test gets
 * a fresh fixture built over a small catalogue of "name#formula" lines, opens the window by its
 * button, and then picks educts from List1, products from List2 and a medium. It then compares the
 * texts, looks and visibility of the named labels. Message boxes go to the fixture's recorder,
 * except in the two tests that pass real modal boxes and answer them as they appear. ReadSide and
 * shownEquationBalances recount a shown equation from its label texts, so the shipped-catalogue
 * tests can check every offered pair in both media.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <QFile>
#include <cmath>
#include <functional>
#include <utility>

#include "box_watch.h"
#include "control_look.h"
#include "control_place.h"
#include "engine/equation_balance.h"
#include "engine/formula_analysis.h"
#include "list_rows.h"
#include "start_window_fixture.h"
#include "ui/parts/straight_line.h"
#include "ui/platform/qt_modal_boxes.h"
#include "ui/windows/start_window.h"
#include "window_lookup.h"

namespace {

// Each entry is a display name, then '#', then a formula. List1 shows the names in this order, and
// chooseEduct turns a name into a row by its index here, so reordering entries moves the rows
// every test clicks. For example, row 3 is "Dichromat-Ion", which newEquationThenAProduct expects
// as List1's current row. The entry with nothing after '#' feeds emptyFormulaStopsTheAnalysis.
const QStringList kCatalogue = {
    "Permanganat-Ion#MnO4 -", "Mangan(II)-Ion#Mn2+", "Kaliumpermanganat#KMnO4",
    "Dichromat-Ion#Cr2O7 2-", "Chrom(III)-Ion#Cr3+", "Chromat-Ion#CrO4 2-", "Chrom(III)-oxid#Cr2O3",
    "Kaliumdichromat#K2Cr2O7", "Sulfit-Ion#SO3 2-", "Sulfat-Ion#SO4 2-", "Schwefel#S",
    "Wasserstoffperoxid#H2O2", "Wasser#H2O", "Sauerstoff#O2", "Chlorwasserstoff#HCl", "Chlor#Cl2",
    "Chlorid-Ion#Cl-", "Eisen#Fe", "Eisen(II)-Ion#Fe2+", "Eisen(III)-Ion#Fe3+", "Natrium-Ion#Na+",
    "Natriumchlorid#NaCl", "Silber#Ag", "Silber-Ion#Ag+", "leer#", "Braunstein#MnO2", "Phosphor#P4",
    "Phosphor(V)-oxid#P2O5", "Vanadium(III)-Ion#V3+", "Vanadium(II)-Ion#V2+",
    // Formulas the count cannot read: the builder's
    // equation stands for them, with its warning.
    "Vanadat, falsch geschrieben#V2O5)", "Sauerstoff, falsch geschrieben#O2)"};

// The exact text and title of the warning box. They are compared against recorded requests in
// workedBuilds and against a real QMessageBox in realBoxesShowTheirTexts.
const QString kWarningText = QStringLiteral(" => fehlerhafte Gleichung !");
const QString kWarningTitle =
    QStringLiteral("Die Gleichung kann das Programm in dieser Form nicht richtig aufstellen!");

// The help text, line by line. helpTextComesAndGoes checks that each line fits the box's width,
// and that the box holds these lines joined by newlines with one trailing newline.
const QStringList kHelpLines = {
    "Wählen Sie ein Edukt aus, dann ein Produkt im unteren Fenster. ",
    "Das Programm stellt dann die dazugehörige Redox-Teilgleichung auf.",
    "Weitere Edukte (Formeln) können Sie im Hauptfenster unter Datei ",
    "eingeben und speichern.",
    "Es setzt Koeffizienten, Zuschauer-Ionen und H3O+ oder OH- ein (sauer ",
    "oder alkalisch). Eine gemerkte Oxidation und Reduktion ergeben die ",
    "Redoxgleichung; unter Übung stellen Sie Teilgleichungen selbst auf.",
    "Klicken Sie auf das Textfeld, um diesen Text wieder zu entfernen!"};

// The labels an equation writes, in the order the table columns give them.
const char* const kEquationLabels[] = {"lblKoeffE", "lblRO",   "lblEe",   "lblPe",
                                       "lblH3OE",   "lblH3OP", "lblH2OE", "lblH2OP"};
// And those of the coefficient before the educt, the medium's hydroxide
// ions, the spectators and the equation as ions.
const char* const kAddedLabels[] = {"lblKoeffEdukt", "lblOHE",        "lblOHP",
                                    "lblZuschauerE", "lblZuschauerP", "lblIonen"};
// One empty text per entry of kAddedLabels, for builds that write no coefficient before the educt,
// no hydroxide, no spectators and no ionic line.
const QStringList kNothingAdded = {"", "", "", "", "", ""};
// The product row as read back: three element labels, three index labels, then four labels for
// charge and its sign and for a further sign and number. For example, SO4 2- reads S, O, "", "",
// 4, "", 2, -, +, 6.
const char* const kProductRowLabels[] = {"lblE(3)",     "lblE(4)",  "lblE(5)", "lblI(3)",
                                         "lblI(4)",     "lblI(5)",  "lblL(1)", "lblVzL(1)",
                                         "lblVzOxZ(1)", "lblOxZ(1)"};
// The educt row in the same order as kProductRowLabels. Here the index labels are named lblIndex
// rather than lblI.
const char* const kEductRowLabels[] = {"lblE(0)",     "lblE(1)",     "lblE(2)", "lblIndex(0)",
                                       "lblIndex(1)", "lblIndex(2)", "lblL(0)", "lblVzL(0)",
                                       "lblVzOxZ(0)", "lblOxZ(0)"};

// Takes the text before the first '#' of each line; a line without '#' is returned whole.
QStringList namesOf(const QStringList& lines) {
  QStringList names;
  for (const QString& line : lines) names << line.section(QLatin1Char('#'), 0, 0);
  return names;
}

// One side of an equation read back from the window, term by term.
class ReadSide {
 public:
  // A zero coefficient adds nothing and leaves the side countable. Otherwise the formula is read
  // for its charge and its atom counts. If the atoms cannot be counted, or the coefficient has a
  // fractional part, the side is marked uncountable for good, so balances then fails. Counts are
  // multiplied by the coefficient as a 64-bit integer. For example, if "H3O+" reads as H3O with
  // charge +1, times 8 adds H 24, O 8 and charge +8.
  void add(const QString& formulaText, double times) {
    if (times == 0.0) return;
    const redox::FormulaAnalysis read = redox::readFormula(formulaText.toStdString());
    const auto atoms = redox::countAtoms(read.formula);
    if (!atoms || std::trunc(times) != times) {
      countable_ = false;
      return;
    }
    for (const auto& [symbol, count] : *atoms) atoms_[symbol] += count * std::int64_t(times);
    charge_ += read.charge * times;
  }
  // Each electron lowers the side's charge by one. A fractional count marks the side uncountable
  // but is still subtracted.
  void addElectrons(double count) {
    if (std::trunc(count) != count) countable_ = false;
    charge_ -= count;
  }
  // Every "+ count species" a label writes: " +  5 e- ", " +  2  K+  +  1  Na+ ".
  void addTerms(const QString& label) {
    const QStringList words = label.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype at = 0; at + 2 < words.size(); at += 3) {
      const double count = words[at + 1].toDouble();
      if (words[at + 2] == QStringLiteral("e-")) {
        addElectrons(count);
      } else {
        add(words[at + 2], count);
      }
    }
  }
  // Both sides must be countable and must match in every element count and in charge. Exact double
  // comparison works here only because add and addElectrons accept whole numbers for the side to
  // stay countable.
  bool balances(const ReadSide& other) const {
    return countable_ && other.countable_ && atoms_ == other.atoms_ && charge_ == other.charge_;
  }

 private:
  // Atom totals per element symbol, summed over every term on this side.
  redox::AtomCounts atoms_;
  // Net charge of the side, with each electron counted as minus one.
  double charge_ = 0;
  // Once false, it stays false for the life of this object.
  bool countable_ = true;
};

}  // namespace

// Qt Test runs each private slot as a test, calling init before it and cleanup after it. A slot
// with a "_data" twin runs once per row that the twin adds.
class HalfEquationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void windowOpensMaximisedWithItsCaption();
  void controls_data();
  void controls();
  void labels_data();
  void labels();
  void arrowLines();
  void menus();
  void startsWithTheCompoundsAndNoEquation();

  void workedBuilds_data();
  void workedBuilds();
  void newLabels_data();
  void newLabels();
  void warningStandsOverTheProductAndNotTheNewTerms();
  void markStandsBesideAnEquationThatDoesNotBalance();
  void buildsReplaceEachOther();
  void newEductKeepsTheProductRowAndCoefficient();
  void newEquationThenAProduct();
  void emptyFormulaStopsTheAnalysis();
  void eductWithoutElementGetsNoProducts();
  void productWithoutElementEmptiesTheEquation();
  void onlyProductsThatCanBeSetUpAreOffered();

  void helpTextComesAndGoes();
  void mediumButtons();
  void keptStepsMakeTheRedoxEquation();
  void mediumSetsUpTheStandingEquationAnew();
  void hauptfensterKeepsEverything();
  void keyboardChoiceRunsEachRowOnce();
  void realBoxesShowTheirTexts();
  void listIsSoundAfterTheWarningBox_data();
  void listIsSoundAfterTheWarningBox();
  void everyShippedPairBalances();
  void longestRedoxEquationFitsItsLabel();

 private:
  void openWindow();
  void openWindowFrom(redox::RedoxT& start);
  void chooseEduct(const QString& name);
  void chooseProduct(const QString& formula);
  void chooseMedium(const char* button);
  QStringList texts(const auto& names) const;
  QLabel& label(const char* name) const { return namedControl<QLabel>(*window_, name); }
  QListWidget& list(const char* name) const { return namedControl<QListWidget>(*window_, name); }
  bool shownEquationBalances(const QString& eductFormula, const QString& productFormula) const;
  QStringList labelsInTheWay() const;

  // Holds the start window, the catalogue folder, the editor and the box recorder. It is rebuilt
  // for every test.
  std::unique_ptr<StartWindowFixture> fixture_;
  // Set by openWindow only. Tests that build their own start window with real boxes leave it null.
  redox::RedoxT* start_ = nullptr;
  // The half-equation window found through the start window's button. The tests only point into it
  // and never delete it.
  QMainWindow* window_ = nullptr;
};

// Every test starts from kCatalogue. The shipped-catalogue tests overwrite the folder's file
// before opening the window.
void HalfEquationWindowTest::init() { fixture_ = std::make_unique<StartWindowFixture>(kCatalogue); }

// Both pointers point into windows reached through the fixture, so they are cleared before the
// fixture that holds those windows is destroyed.
void HalfEquationWindowTest::cleanup() {
  start_ = nullptr;
  window_ = nullptr;
  fixture_.reset();
}

// Makes a start window through the fixture and keeps it in start_ for tests that go back to it,
// such as hauptfensterKeepsEverything.
void HalfEquationWindowTest::openWindow() {
  start_ = &fixture_->makeStartWindow();
  openWindowFrom(*start_);
}

// The start window is shown first so its button can open the window. openedBy is given the button
// name and the expected window name. Waiting for exposure lets later geometry, focus and mouse
// events reach a mapped window. A failing QVERIFY in this helper returns only from the helper,
// although Qt Test still records the failure.
void HalfEquationWindowTest::openWindowFrom(redox::RedoxT& start) {
  start.show();
  window_ = qobject_cast<QMainWindow*>(openedBy(start, "cmdUebungG", "frmGleichung"));
  QVERIFY(window_ != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window_));
}

// Relies on List1 listing kCatalogue's names in order, which startsWithTheCompoundsAndNoEquation
// checks. For a duplicated name, indexOf picks the first row.
void HalfEquationWindowTest::chooseEduct(const QString& name) {
  const int row = namesOf(kCatalogue).indexOf(name);
  QVERIFY2(row >= 0, qPrintable(name));
  clickRow(list("List1"), row);
}

// Matches everything after the first '#' of each List2 row against the formula. If several rows
// match, the last one wins, because the loop keeps overwriting row.
void HalfEquationWindowTest::chooseProduct(const QString& formula) {
  const QStringList products = rowsOf(list("List2"));
  int row = -1;
  for (int i = 0; i < products.size(); ++i) {
    if (products[i].section(QLatin1Char('#'), 1) == formula) row = i;
  }
  QVERIFY2(row >= 0, qPrintable(formula));
  clickRow(list("List2"), row);
}

// Looks the button up by object name and clicks it programmatically, so the medium changes with no
// mouse event.
void HalfEquationWindowTest::chooseMedium(const char* button) {
  auto* medium = window_->findChild<QPushButton*>(QLatin1String(button));
  QVERIFY2(medium != nullptr, button);
  medium->click();
}

// Takes any range of C-string names, such as the label arrays above. It returns the texts in that
// order, so the result can be compared with one row of expected strings.
QStringList HalfEquationWindowTest::texts(const auto& names) const {
  QStringList shown;
  for (const char* name : names) shown << label(name).text();
  return shown;
}

// The window must come up maximised, while its normal geometry still matches the designed
// rectangle, so restoring it gives that size.
void HalfEquationWindowTest::windowOpensMaximisedWithItsCaption() {
  openWindow();
  QCOMPARE(window_->windowTitle(), QStringLiteral("Redox - Teilgleichung"));
  QVERIFY(window_->isMaximized());
  QCOMPARE(window_->normalGeometry(), pxRect(165, 735, 8205, 6750));
}

// Each row names a control and its expected look. `none` is a default-constructed QColor, used in
// the rows that give no colour of their own.
void HalfEquationWindowTest::controls_data() {
  const QColor none;
  addLookRows<ControlLook>({
      {"cmdSauer", {pxRect(4680, 0, 1095, 255), "sauer", 8.25, true, QColor(255, 0, 0)}},
      {"cmdAlkalisch1",
       {pxRect(5760, 0, 1095, 255), "alkalisch", 8.25, true, QColor(224, 224, 224)}},
      {"lblRO", {pxRect(720, 360, 3015, 375), "", 13.5, true, QColor(255, 0, 0)}},
      {"FormelEin", {pxRect(120, 480, 1695, 375), "", 8.25, false, none}},
      {"Label1",
       {pxRect(2040, 600, 6495, 255),
        "Bitte eine Formel eingegeben (+ Eingabetaste) oder Verbindung aus der Liste auswählen !",
        8.25, false, none}},
      {"cmdFormel",
       {pxRect(6960, 960, 1455, 255), "Formel und Oxidationszahl anzeigen", 8.25, false, none}},
      {"lblEdukt", {pxRect(9360, 240, 1455, 375), "  Edukt", 18, true, none}},
      {"List1", {pxRect(9000, 720, 2415, 3765), "", 8.25, true, QColor(255, 224, 192)}},
      {"lblProdukt", {pxRect(9240, 4800, 1575, 495), "  Produkt", 18, true, none}},
      {"List2", {pxRect(9000, 5280, 2415, 2010), "", 8.25, true, QColor(255, 192, 128)}},
      {"cmdNeu", {pxRect(6720, 6840, 1695, 495), "neue Gleichung", 8.25, true, none}},
      {"cmdMerken", {pxRect(4440, 6840, 2175, 495), "Teilgleichung merken", 8.25, true, none}},
  });
}

// Opens a fresh window per row. Any mismatches that clientControlDifferences lists are joined into
// the failure message.
void HalfEquationWindowTest::controls() {
  QFETCH(QString, name);
  QFETCH(ControlLook, look);

  openWindow();
  const QStringList differences = clientControlDifferences<QWidget>(*window_, name, look);
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
}

// The two formula rows and the terms of the equation, all empty at start.
void HalfEquationWindowTest::labels_data() {
  const QString mono = QStringLiteral("Courier New");
  const QString sans = QStringLiteral("MS Sans Serif");
  const QColor black(0, 0, 0);
  const QColor red(255, 0, 0);
  const QColor orange(255, 128, 0);
  const QColor purple(192, 0, 192);
  const QColor blue(0, 0, 255);
  // Rows are keyed by object name. The "(n)" suffixes are part of the names that texts() and
  // label() look up.
  addLookRows<LabelLook>({
      {"lblE(0)", {pxRect(240, 1800, 615, 495), mono, 24, true, black}},
      {"lblE(1)", {pxRect(1200, 1800, 615, 495), mono, 24, true, black}},
      {"lblE(2)", {pxRect(2160, 1800, 615, 495), mono, 24, true, black}},
      {"lblIndex(0)", {pxRect(960, 2160, 135, 255), mono, 12, true, black}},
      {"lblIndex(1)", {pxRect(1920, 2160, 255, 255), mono, 12, true, black}},
      {"lblIndex(2)", {pxRect(2880, 2160, 255, 255), mono, 12, true, black}},
      {"lblL(0)", {pxRect(3120, 1560, 495, 375), sans, 12, false, black}},
      {"lblVzL(0)", {pxRect(3960, 1560, 375, 375), sans, 12, false, black}},
      {"lblVzOxZ(0)", {pxRect(720, 1320, 255, 375), sans, 13.5, false, red}},
      {"lblOxZ(0)", {pxRect(1080, 1320, 375, 375), sans, 13.5, false, red}},
      {"lblE(3)", {pxRect(240, 4200, 615, 495), mono, 24, true, black}},
      {"lblE(4)", {pxRect(1080, 4200, 615, 495), mono, 24, true, black}},
      {"lblE(5)", {pxRect(2040, 4200, 615, 495), mono, 24, true, black}},
      {"lblI(3)", {pxRect(840, 4560, 255, 255), mono, 12, true, black}},
      {"lblI(4)", {pxRect(1800, 4560, 255, 255), mono, 12, true, black}},
      {"lblI(5)", {pxRect(2760, 4560, 135, 255), mono, 12, true, black}},
      {"lblL(1)", {pxRect(2880, 3960, 495, 375), sans, 12, false, black}},
      {"lblVzL(1)", {pxRect(3720, 3960, 375, 375), sans, 12, false, black}},
      {"lblVzOxZ(1)", {pxRect(720, 3720, 255, 375), sans, 13.5, false, red}},
      {"lblOxZ(1)", {pxRect(1200, 3720, 375, 375), sans, 13.5, false, red}},
      {"lblKoeffE", {pxRect(120, 4320, 375, 375), sans, 13.5, false, QColor(0, 192, 0)}},
      {"lblEe", {pxRect(2760, 1920, 1095, 495), sans, 13.5, false, orange}},
      {"lblPe", {pxRect(2760, 4320, 1095, 495), sans, 13.5, false, orange}},
      {"lblH3OE", {pxRect(4080, 1920, 1815, 495), sans, 13.5, false, purple}},
      {"lblH3OP", {pxRect(4200, 4320, 1575, 375), sans, 13.5, false, purple}},
      {"lblH2OE", {pxRect(5880, 1920, 1575, 375), sans, 13.5, false, blue}},
      {"lblH2OP", {pxRect(5880, 4200, 1455, 495), sans, 13.5, false, blue}},
  });
}

// Besides the look, each label must start with no text. newLabels calls this slot again with
// newLabels_data's rows.
void HalfEquationWindowTest::labels() {
  QFETCH(QString, name);
  QFETCH(LabelLook, look);

  openWindow();
  const QStringList differences = clientControlDifferences<QLabel>(*window_, name, look);
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
  // The pointer from qPrintable lives only until the end of this statement, which is long enough
  // because label() looks the name up at once.
  QCOMPARE(label(qPrintable(name)).text(), QString());
}

// One horizontal shaft at y 3120, running from x 600 to x 7680, and two heads leaving its right
// end. One head goes up-left to (7200, 2880) and the other down-left to (7320, 3360). Each
// widget's geometry must contain both end points, so no line is clipped by its own widget.
void HalfEquationWindowTest::arrowLines() {
  openWindow();
  struct Expected {
    const char* name;
    QLine line;
  };
  const Expected lines[] = {{"Line1", QLine(px(600), px(3120), px(7680), px(3120))},
                            {"Line2", QLine(px(7680), px(3120), px(7200), px(2880))},
                            {"Line3", QLine(px(7680), px(3120), px(7320), px(3360))}};
  for (const Expected& expected : lines) {
    auto* line = window_->findChild<redox::StraightLine*>(QLatin1String(expected.name));
    QVERIFY2(line != nullptr, expected.name);
    QCOMPARE(line->line(), expected.line);
    QVERIFY(line->isVisible());
    QVERIFY(line->geometry().contains(expected.line.p1()));
    QVERIFY(line->geometry().contains(expected.line.p2()));
  }
}

// Exactly four top-level entries, in this order, and none has a submenu, so each acts when
// triggered straight from the bar.
void HalfEquationWindowTest::menus() {
  openWindow();
  const QList<QAction*> bar = window_->menuBar()->actions();
  QCOMPARE(bar.size(), 4);
  const QStringList names = {"menHFG", "menHelp", "menUebung", "menEndeG"};
  const QStringList captions = {"Hauptfenster", "Hilfe", "Übung", "Ende"};
  for (int i = 0; i < bar.size(); ++i) {
    QCOMPARE(bar[i]->objectName(), names[i]);
    QCOMPARE(bar[i]->text(), captions[i]);
    QVERIFY(bar[i]->menu() == nullptr);
  }
}

// List1 shows names only, without formulas, while List2 rows carry the full "name#formula" line
// (see chooseProduct). The coefficient label is visible even though every equation label is empty.
void HalfEquationWindowTest::startsWithTheCompoundsAndNoEquation() {
  openWindow();
  QCOMPARE(rowsOf(list("List1")), namesOf(kCatalogue));
  QCOMPARE(list("List2").count(), 0);
  QVERIFY(label("lblKoeffE").isVisible());
  for (const QString& text : texts(kEquationLabels)) QCOMPARE(text, QString());
}

// One row per build: the educt is a List1 name, the product is a formula after '#' in List2, and
// alkaline picks the medium before the educt.
void HalfEquationWindowTest::workedBuilds_data() {
  QTest::addColumn<QString>("educt");
  QTest::addColumn<QString>("product");
  QTest::addColumn<bool>("alkaline");
  QTest::addColumn<QStringList>("equation");    // kEquationLabels
  QTest::addColumn<QStringList>("added");       // kAddedLabels
  QTest::addColumn<QStringList>("productRow");  // kProductRowLabels
  QTest::addColumn<QStringList>("warning");     // the warning's lines; none: no warning

  // An empty warning list means no box and no mark. For "MnO4 - to Mn2+" the shown terms read MnO4
  // - + 8 H3O+ + 5 e- -> Mn2+ + 12 H2O. That gives O 4+8=12 on both sides, H 24 on both sides, and
  // charge -1+8-5 = +2.
  const QStringList none;
  // The builder's equations, where they balance, stand as the builder writes them.
  QTest::newRow("MnO4 - to Mn2+") << "Permanganat-Ion"
                                  << "Mn2+" << false << QStringList{"", " Reduktion ",  " +  5 e- ",
                                                                    "", " +  8  H3O+ ", "",
                                                                    "", "+  12  H2O"}
                                  << kNothingAdded
                                  << QStringList{"Mn", "", "", "", "", "", "2", "+", "+", "2"}
                                  << none;
  // The "2" in lblKoeffE stands before the product. Cr2O7 2- + 14 H3O+ + 6 e- -> 2 Cr3+ + 21 H2O
  // balances with O 21, H 42, and charge -2+14-6 = 6 = 2×3.
  QTest::newRow("Cr2O7 2- to Cr3+")
      << "Dichromat-Ion"
      << "Cr3+" << false
      << QStringList{"2", " Reduktion ", " +  6 e- ", "", " +  14  H3O+ ", "", "", "+  21  H2O"}
      << kNothingAdded << QStringList{"Cr", "", "", "", "", "", "3", "+", "+", "3"} << none;
  // In an oxidation the electrons and H3O+ stand on the product side and the water on the educt
  // side. SO3 2- + 3 H2O -> SO4 2- + 2 H3O+ + 2 e- gives O 6, H 6, and charge -2 on both sides.
  QTest::newRow("SO3 2- to SO4 2-")
      << "Sulfit-Ion"
      << "SO4 2-" << false
      << QStringList{"", " Oxidation", "", " +  2 e- ", "", " +  2  H3O+ ", "+  3  H2O", ""}
      << kNothingAdded << QStringList{"S", "O", "", "", "4", "", "2", "-", "+", "6"} << none;
  // H2O2 + 2 H3O+ + 2 e- -> 2 H2O + 2 H2O. The coefficient and the water term both write H2O,
  // giving H 8 and O 4 on each side.
  QTest::newRow("H2O2 to H2O") << "Wasserstoffperoxid"
                               << "H2O" << false << QStringList{"2", " Reduktion ",  " +  2 e- ",
                                                                "",  " +  2  H3O+ ", "",
                                                                "",  "+  2  H2O"}
                               << kNothingAdded
                               << QStringList{"H", "O", "", "2", "", "", "", "", "-", "2"} << none;
  // There are no electrons, so the kind reads " keine Redoxreaktion ". Cr2O7 2- + 3 H2O -> 2 CrO4
  // 2- + 2 H3O+ gives O 10, H 6, and charge -2 on each side.
  QTest::newRow("Cr2O7 2- to CrO4 2-")
      << "Dichromat-Ion"
      << "CrO4 2-" << false
      << QStringList{"2", " keine Redoxreaktion ", "", "", "", " +  2  H3O+ ", "+  3  H2O", ""}
      << kNothingAdded << QStringList{"Cr", "O", "", "", "4", "", "2", "-", "+", "6"} << none;
  // The product carries the educt's own index: it counts all its atoms.
  QTest::newRow("Cr2O7 2- to Cr2O3")
      << "Dichromat-Ion"
      << "Cr2O3" << false
      << QStringList{"", " Reduktion ", " +  6 e- ", "", " +  8  H3O+ ", "", "", "+  12  H2O"}
      << kNothingAdded << QStringList{"Cr", "O", "", "2", "3", "", "", "", "+", "3"} << none;
  // Elsewhere the balance: a coefficient before the educt,
  QTest::newRow("HCl to Cl2") << "Chlorwasserstoff"
                              << "Cl2" << false
                              << QStringList{"", " Oxidation",   "",          " +  2 e- ",
                                             "", " +  2  H3O+ ", "+  2  H2O", ""}
                              << QStringList{"2", "", "", "", "", ""}
                              << QStringList{"Cl", "", "", "2", "", "", "", "", "", "0"} << none;
  // P4 + 30 H2O -> 2 P2O5 + 20 H3O+ + 20 e-. That gives P 4, O 30, H 60, and charge 0 = 20-20.
  QTest::newRow("P4 to P2O5") << "Phosphor"
                              << "P2O5" << false
                              << QStringList{"2", " Oxidation",    "",           " +  20 e- ",
                                             "",  " +  20  H3O+ ", "+  30  H2O", ""}
                              << kNothingAdded
                              << QStringList{"P", "O", "", "2", "5", "", "", "", "+", "5"} << none;
  // spectator ions, and the equation as ions below,
  QTest::newRow("KMnO4 to Mn2+")
      << "Kaliumpermanganat"
      << "Mn2+" << false
      << QStringList{"", " Reduktion ", " +  5 e- ", "", " +  8  H3O+ ", "", "", "+  12  H2O"}
      << QStringList{"", "",           "",
                     "", " +  1  K+ ", "als Ionen: MnO4 - + 8 H3O+ + 5 e- -> Mn2+ + 12 H2O"}
      << QStringList{"Mn", "", "", "", "", "", "2", "+", "+", "2"} << none;
  // Potassium stands as a spectator on the product side, and lblIonen repeats the equation without
  // it. K2Cr2O7 + 14 H3O+ + 6 e- -> 2 Cr3+ + 21 H2O + 2 K+ has charge 8 on each side.
  QTest::newRow("K2Cr2O7 to Cr3+")
      << "Kaliumdichromat"
      << "Cr3+" << false
      << QStringList{"2", " Reduktion ", " +  6 e- ", "", " +  14  H3O+ ", "", "", "+  21  H2O"}
      << QStringList{"", "",           "",
                     "", " +  2  K+ ", "als Ionen: Cr2O7 2- + 14 H3O+ + 6 e- -> 2 Cr3+ + 21 H2O"}
      << QStringList{"Cr", "", "", "", "", "", "3", "+", "+", "3"} << none;
  // hydroxide ions in alkaline solution,
  QTest::newRow("MnO4 - to MnO2, alkaline")
      << "Permanganat-Ion"
      << "MnO2" << true << QStringList{"", " Reduktion ", " +  3 e- ", "", "", "", "+  2  H2O", ""}
      << QStringList{"", "", " +  4  OH- ", "", "", ""}
      << QStringList{"Mn", "O", "", "", "2", "", "", "", "+", "4"} << none;
  // In alkaline solution the hydroxide sits in lblOHP and no H3O+ appears. KMnO4 + 2 H2O + 3 e- ->
  // MnO2 + 4 OH- + K+ has O 6, H 4, and charge -3 on each side.
  QTest::newRow("KMnO4 to MnO2, alkaline")
      << "Kaliumpermanganat"
      << "MnO2" << true << QStringList{"", " Reduktion ", " +  3 e- ", "", "", "", "+  2  H2O", ""}
      << QStringList{"", "",           " +  4  OH- ",
                     "", " +  1  K+ ", "als Ionen: MnO4 - + 2 H2O + 3 e- -> MnO2 + 4 OH-"}
      << QStringList{"Mn", "O", "", "", "2", "", "", "", "+", "4"} << none;
  // and the builder's equation with its warning where a formula cannot be counted.
  QTest::newRow("V2O5) to V3+")
      << "Vanadat, falsch geschrieben"
      << "V3+" << false
      << QStringList{"2", " Reduktion ", " +  4 e- ", "", " +  10  H3O+ ", "", "", "+  15  H2O"}
      << kNothingAdded << QStringList{"V", "", "", "", "", "", "3", "+", "+", "3"}
      << QStringList{"Nicht ausgeglichen:", "„V2O5)“ kann nicht gezählt werden"};
}

// The medium is chosen before the educt; mediumButtons checks that the medium holds through later
// choices. The box's contents are checked only for rows that expect a warning, and that box is
// always the first one recorded.
void HalfEquationWindowTest::workedBuilds() {
  QFETCH(QString, educt);
  QFETCH(QString, product);
  QFETCH(bool, alkaline);
  QFETCH(QStringList, equation);
  QFETCH(QStringList, added);
  QFETCH(QStringList, productRow);
  QFETCH(QStringList, warning);

  openWindow();
  if (alkaline) chooseMedium("cmdAlkalisch1");
  chooseEduct(educt);
  chooseProduct(product);
  QCOMPARE(texts(kEquationLabels), equation);
  QCOMPARE(texts(kAddedLabels), added);
  // The coefficient label must be visible after any build, even a warned one.
  QCOMPARE(label("lblKoeffE").isVisible(), true);
  QCOMPARE(texts(kProductRowLabels), productRow);
  // The mark and the recorded box go together: one box exactly when the row lists warning lines.
  QCOMPARE(label("lblNichtAusgeglichen").isVisible(), !warning.isEmpty());
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{warning.isEmpty() ? 0u : 1u});
  if (warning.isEmpty()) return;
  const redox::MessageBoxRequest& box = fixture_->boxes.messages.front();
  QCOMPARE(box.text, kWarningText);
  QCOMPARE(box.title, kWarningTitle);
  QCOMPARE(box.icon, redox::BoxIcon::Critical);
  QCOMPARE(box.buttons, redox::BoxButtons::Ok);
  // The warning's lines become the box's informative text, joined by single newlines.
  QCOMPARE(box.informativeText, warning.join(QLatin1Char('\n')));
}

// Rows for the coefficient before the educt, the hydroxide, spectator and ionic labels, and the
// labels of kept steps and the redox equation.
void HalfEquationWindowTest::newLabels_data() {
  const QString sans = QStringLiteral("MS Sans Serif");
  const QColor teal(0, 128, 128);
  const QColor grey(96, 96, 96);
  addLookRows<LabelLook>({
      {"lblKoeffEdukt", {pxRect(120, 1920, 375, 375), sans, 13.5, false, QColor(0, 192, 0)}},
      {"lblOHE", {pxRect(4080, 1920, 1815, 495), sans, 13.5, false, teal}},
      {"lblOHP", {pxRect(4200, 4320, 1575, 375), sans, 13.5, false, teal}},
      {"lblZuschauerE", {pxRect(7560, 1920, 1335, 375), sans, 13.5, false, grey}},
      {"lblZuschauerP", {pxRect(7440, 4320, 1455, 375), sans, 13.5, false, grey}},
      {"lblIonen", {pxRect(240, 4920, 8655, 255), sans, 10, false, QColor(0, 0, 0)}},
      {"lblOxidationGemerkt", {pxRect(240, 5280, 8655, 255), sans, 10, false, QColor(0, 0, 0)}},
      {"lblReduktionGemerkt", {pxRect(240, 5520, 8655, 255), sans, 10, false, QColor(0, 0, 0)}},
      {"lblRedoxgleichung", {pxRect(240, 5820, 8655, 735), sans, 10, true, QColor(0, 0, 0)}},
  });
}

// Empty at start, as every term is.
void HalfEquationWindowTest::newLabels() { labels(); }

// Behind the warning the new product and its coefficient stand already; the
// kind is still the last one and the terms of the new equation are missing.
void HalfEquationWindowTest::warningStandsOverTheProductAndNotTheNewTerms() {
  // whenAsked runs while the box is being requested, so it records the labels as they stand behind
  // the box, not after it closes.
  openWindow();
  QStringList behindTheBox;
  QStringList productBehindTheBox;
  bool coefficientVisible = false;
  fixture_->boxes.whenAsked = [&](const QString&) {
    behindTheBox = texts(kEquationLabels);
    productBehindTheBox = texts(kProductRowLabels);
    coefficientVisible = label("lblKoeffE").isVisible();
  };

  // First a balanced reduction of one electron, so the later snapshot shows which texts the warned
  // build has already replaced.
  chooseEduct(QStringLiteral("Vanadium(III)-Ion"));
  chooseProduct(QStringLiteral("V2+"));
  QCOMPARE(label("lblRO").text(), QStringLiteral(" Reduktion "));
  QCOMPARE(label("lblEe").text(), QStringLiteral(" +  1 e- "));
  chooseProduct(QStringLiteral("V2O5)"));
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  // At box time the kind is still the reduction from before and every term is already empty, while
  // the product row already shows V2O5). Only after the box does the kind turn to " Oxidation".
  QCOMPARE(behindTheBox, (QStringList{"", " Reduktion ", "", "", "", "", "", ""}));
  QCOMPARE(productBehindTheBox, (QStringList{"V", "O", "", "2", "5", "", "", "", "+", "5"}));
  QCOMPARE(label("lblRO").text(), QStringLiteral(" Oxidation"));

  // Hidden by hand, so that its being visible inside whenAsked proves the window shows the
  // coefficient before it asks.
  label("lblKoeffE").hide();
  chooseEduct(QStringLiteral("Vanadat, falsch geschrieben"));
  chooseProduct(QStringLiteral("V3+"));
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{2});
  QCOMPARE(behindTheBox, (QStringList{"2", "", "", "", "", "", "", ""}));
  QVERIFY(coefficientVisible);
  QCOMPARE(productBehindTheBox.first(), QStringLiteral("V"));
}

// The mark stands free of every other control, also beside the widest kind of
// step, and goes with whatever replaces or clears the equation.
void HalfEquationWindowTest::markStandsBesideAnEquationThatDoesNotBalance() {
  // spokenEquation reads List2's accessible description, which carries the equation in words.
  openWindow();
  QLabel& mark = label("lblNichtAusgeglichen");
  auto spokenEquation = [this] { return list("List2").accessibleDescription(); };
  QVERIFY(!mark.isVisible());

  // V2O5) cannot be counted: the builder's equation stands unchecked
  chooseEduct(QStringLiteral("Vanadium(III)-Ion"));
  chooseProduct(QStringLiteral("V2O5)"));
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  QVERIFY(mark.isVisible());
  QCOMPARE(mark.text(), QStringLiteral("nicht ausgeglichen"));
  QCOMPARE(label("lblRO").text(), QStringLiteral(" Oxidation"));
  // The mark must sit at its designed place and be wide enough for its text, as the sizeHint check
  // below requires.
  const QStringList differences = clientControlDifferences<QLabel>(
      *window_, QStringLiteral("lblNichtAusgeglichen"),
      LabelLook{pxRect(3840, 360, 2775, 375), QStringLiteral("MS Sans Serif"), 13.5, false,
                QColor(255, 0, 0)});
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
  QVERIFY(mark.sizeHint().width() <= mark.width());
  // Only visible direct children of the central widget count; the hidden help box and the mark
  // itself are skipped.
  for (QWidget* control :
       window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control == &mark || !control->isVisible()) continue;
    QVERIFY2(!control->geometry().intersects(mark.geometry()), qPrintable(control->objectName()));
  }
  QVERIFY(spokenEquation().endsWith(QStringLiteral("; nicht ausgeglichen")));

  // Three ways to remove the mark. Each is tried from a freshly marked state, since the loop
  // chooses V2O5) again first.
  const std::pair<const char*, std::function<void()>> takenAwayBy[] = {
      {"a product that balances", [this] { chooseProduct(QStringLiteral("V2+")); }},
      {"neue Gleichung",
       [this] { window_->findChild<QPushButton*>(QStringLiteral("cmdNeu"))->click(); }},
      {"a new educt", [this] { chooseEduct(QStringLiteral("Vanadium(III)-Ion")); }},
  };
  // The educt stays Vanadium(III)-Ion throughout, and "neue Gleichung" keeps List2's rows, so
  // V2O5) can be chosen again after each remover.
  for (const auto& [what, takeAway] : takenAwayBy) {
    chooseProduct(QStringLiteral("V2O5)"));
    QVERIFY2(mark.isVisible(), what);
    takeAway();
    QVERIFY2(!mark.isVisible(), what);
    QVERIFY2(!spokenEquation().contains(QStringLiteral("nicht ausgeglichen")), what);
  }
}

// A new product replaces every term, and choosing the same product twice gives the same texts
// again. SO3 2- + 6 H3O+ + 4 e- -> S + 9 H2O balances with O 9, H 18, and charge 0.
void HalfEquationWindowTest::buildsReplaceEachOther() {
  openWindow();
  chooseEduct(QStringLiteral("Sulfit-Ion"));
  chooseProduct(QStringLiteral("SO4 2-"));
  const QStringList oxidation = texts(kEquationLabels);
  chooseProduct(QStringLiteral("S"));
  QCOMPARE(texts(kEquationLabels),
           (QStringList{"", " Reduktion ", " +  4 e- ", "", " +  6  H3O+ ", "", "", "+  9  H2O"}));
  QCOMPARE(texts(kProductRowLabels), (QStringList{"S", "", "", "", "", "", "", "", "", "0"}));
  chooseProduct(QStringLiteral("SO4 2-"));
  QCOMPARE(texts(kEquationLabels), oxidation);
  chooseProduct(QStringLiteral("SO4 2-"));
  QCOMPARE(texts(kEquationLabels), oxidation);

  chooseEduct(QStringLiteral("Dichromat-Ion"));
  chooseProduct(QStringLiteral("Cr3+"));
  // Cr3+ needs the coefficient 2 and Cr2O3 needs none, so the second build must clear the "2"
  // rather than keep it.
  QCOMPARE(label("lblKoeffE").text(), QStringLiteral("2"));
  chooseProduct(QStringLiteral("Cr2O3"));
  QCOMPARE(label("lblKoeffE").text(), QString());
  QVERIFY(fixture_->boxes.messages.empty());
}

// A new educt leaves the product row and the coefficient "2" standing and clears every other term.
// It fills its own educt row, refills List2 and writes the educt's formula into FormelEin.
void HalfEquationWindowTest::newEductKeepsTheProductRowAndCoefficient() {
  openWindow();
  chooseEduct(QStringLiteral("Dichromat-Ion"));
  chooseProduct(QStringLiteral("Cr3+"));
  const QStringList productRow = texts(kProductRowLabels);
  chooseEduct(QStringLiteral("Permanganat-Ion"));
  QCOMPARE(texts(kProductRowLabels), productRow);
  QCOMPARE(texts(kEquationLabels), (QStringList{"2", "", "", "", "", "", "", ""}));
  QCOMPARE(texts(kEductRowLabels), (QStringList{"Mn", "O", "", "", "4", "", "1", "-", "+", "7"}));
  QCOMPARE(rowsOf(list("List2")),
           (QStringList{"Mangan(II)-Ion#Mn2+", "Kaliumpermanganat#KMnO4", "Braunstein#MnO2"}));
  QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("FormelEin"))->text(),
           QStringLiteral("MnO4 -"));
}

// "neue Gleichung" empties both formula rows and hides the coefficient label. It keeps that
// label's text "2", the kind, List2's rows, List1's current row and FormelEin.
void HalfEquationWindowTest::newEquationThenAProduct() {
  openWindow();
  chooseEduct(QStringLiteral("Dichromat-Ion"));
  chooseProduct(QStringLiteral("Cr3+"));
  const QStringList products = rowsOf(list("List2"));
  window_->findChild<QPushButton*>(QStringLiteral("cmdNeu"))->click();

  for (const QString& text : texts(kEductRowLabels)) QCOMPARE(text, QString());
  for (const QString& text : texts(kProductRowLabels)) QCOMPARE(text, QString());
  QCOMPARE(texts(kEquationLabels), (QStringList{"2", " Reduktion ", "", "", "", "", "", ""}));
  QVERIFY(!label("lblKoeffE").isVisible());
  QCOMPARE(rowsOf(list("List2")), products);
  QCOMPARE(list("List1").currentRow(), 3);
  QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("FormelEin"))->text(),
           QStringLiteral("Cr2O7 2-"));

  // A product chosen after "neue Gleichung" builds from the educt the window still holds, although
  // the educt row stays blank. The standing "2" then reads as 2 CrO4 2-.
  chooseProduct(QStringLiteral("CrO4 2-"));
  for (const QString& text : texts(kEductRowLabels)) QCOMPARE(text, QString());
  QCOMPARE(texts(kEquationLabels), (QStringList{"2", " keine Redoxreaktion ", "", "", "",
                                                " +  2  H3O+ ", "+  3  H2O", ""}));
  QVERIFY(label("lblKoeffE").isVisible());
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("Cr"));
}

// The entry with nothing after '#' empties List2 but leaves the previous educt row and product
// row. Of the terms, it leaves only the coefficient.
void HalfEquationWindowTest::emptyFormulaStopsTheAnalysis() {
  openWindow();
  chooseEduct(QStringLiteral("Dichromat-Ion"));
  chooseProduct(QStringLiteral("Cr3+"));
  chooseEduct(QStringLiteral("leer"));
  QCOMPARE(list("List2").count(), 0);
  QCOMPARE(texts(kEductRowLabels), (QStringList{"Cr", "O", "", "2", "7", "", "", "", "+", "6"}));
  QCOMPARE(texts(kEquationLabels), (QStringList{"2", "", "", "", "", "", "", ""}));
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("Cr"));
}

// O2 fills only its element and index labels; charge and the last two labels stay empty, and List2
// gets no rows.
void HalfEquationWindowTest::eductWithoutElementGetsNoProducts() {
  openWindow();
  chooseEduct(QStringLiteral("Dichromat-Ion"));
  chooseEduct(QStringLiteral("Sauerstoff"));
  QCOMPARE(list("List2").count(), 0);
  QCOMPARE(texts(kEductRowLabels), (QStringList{"O", "", "", "2", "", "", "", "", "", ""}));
}

// Choosing O2) after a balanced build empties every term and added label, including the "2". The
// product row shows only O with index 2, and no box is raised, unlike V2O5) with a vanadium educt.
void HalfEquationWindowTest::productWithoutElementEmptiesTheEquation() {
  openWindow();
  chooseEduct(QStringLiteral("Wasserstoffperoxid"));
  chooseProduct(QStringLiteral("H2O"));
  QCOMPARE(label("lblKoeffE").text(), QStringLiteral("2"));
  chooseProduct(QStringLiteral("O2)"));
  for (const QString& text : texts(kEquationLabels)) QCOMPARE(text, QString());
  QCOMPARE(texts(kAddedLabels), kNothingAdded);
  QCOMPARE(texts(kProductRowLabels), (QStringList{"O", "", "", "2", "", "", "", "", "", ""}));
  QVERIFY(fixture_->boxes.messages.empty());
}

// A product is offered only where the half-equation can be set up in the
// chosen medium, or where its formula cannot be counted and the builder's
// equation stands with the warning.
void HalfEquationWindowTest::onlyProductsThatCanBeSetUpAreOffered() {
  // The two entries with a stray ')' are offered in both media, since their formulas cannot be
  // counted.
  openWindow();
  chooseEduct(QStringLiteral("Wasserstoffperoxid"));
  // Not O2: the oxygen of the water changes as well, and more than one
  // equation balances. Not KMnO4 and the like: their other elements have
  // nowhere to come from.
  const QStringList uncounted = {"Vanadat, falsch geschrieben#V2O5)",
                                 "Sauerstoff, falsch geschrieben#O2)"};
  const QStringList acidic = QStringList{"Wasser#H2O"} + uncounted;
  QCOMPARE(rowsOf(list("List2")), acidic);
  chooseMedium("cmdAlkalisch1");
  // H2O2 + 2 e- -> 2 OH- leaves no water to be the product
  QCOMPARE(rowsOf(list("List2")), uncounted);
  chooseMedium("cmdSauer");
  QCOMPARE(rowsOf(list("List2")), acidic);

  chooseEduct(QStringLiteral("Kaliumpermanganat"));
  QCOMPARE(rowsOf(list("List2")),
           (QStringList{"Permanganat-Ion#MnO4 -", "Mangan(II)-Ion#Mn2+", "Braunstein#MnO2"}));
}

// The help box starts hidden at one rectangle and, once shown, stands at another, higher one.
void HalfEquationWindowTest::helpTextComesAndGoes() {
  openWindow();
  auto* help = window_->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
  QVERIFY(help != nullptr);
  QVERIFY(!help->isVisible());
  QVERIFY(help->isReadOnly());
  QVERIFY(standsAt(*help, pxRect(1920, 4560, 5295, 1695)));
  for (const QString& line : kHelpLines) {
    QVERIFY2(help->width() > help->fontMetrics().horizontalAdvance(line), qPrintable(line));
  }
  // Eight is the number of help lines, so every line has room without scrolling.
  QVERIFY(help->height() > 8 * help->fontMetrics().height());
  QCOMPARE(help->font().pointSizeF(), 8.25);
  QCOMPARE(help->palette().color(QPalette::Base), QColor(255, 255, 128));
  QCOMPARE(help->palette().color(QPalette::Text), QColor(0, 0, 0));
  // The text box keeps each CR LF as one line break.
  QCOMPARE(help->toPlainText(), kHelpLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));

  // Triggering the menu twice must leave the box shown with the text once, not toggle it off or
  // add the text again.
  QAction* hilfe = window_->findChild<QAction*>(QStringLiteral("menHelp"));
  for (int time = 0; time < 2; ++time) {
    hilfe->trigger();
    QVERIFY(help->isVisible());
    QVERIFY(standsAt(*help, pxRect(1920, 3000, 5295, 1695)));
    QCOMPARE(help->toPlainText(), kHelpLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
  }
  // In front of the labels and the arrow it covers.
  QCOMPARE(window_->centralWidget()->children().constLast(), help);
  QVERIFY(help->geometry().intersects(
      window_->findChild<redox::StraightLine*>(QStringLiteral("Line1"))->geometry()));

  // A click inside the text hides the box, and the menu can show it again afterwards.
  QTest::mouseClick(help->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  QVERIFY(!help->isVisible());
  hilfe->trigger();
  QVERIFY(help->isVisible());
}

// The chosen medium's button is red, the other grey; the medium holds until
// the other button is pressed, through new educts and "neue Gleichung".
void HalfEquationWindowTest::mediumButtons() {
  openWindow();
  auto* sauer = window_->findChild<QPushButton*>(QStringLiteral("cmdSauer"));
  auto* alkalisch = window_->findChild<QPushButton*>(QStringLiteral("cmdAlkalisch1"));
  const QColor red(255, 0, 0);
  const QColor grey(224, 224, 224);
  // The spoken form writes a charge with its number, as "MnO4 1-" and "Mn 2+".
  auto spoken = [this] { return list("List2").accessibleDescription(); };

  chooseMedium("cmdAlkalisch1");
  QCOMPARE(alkalisch->palette().color(QPalette::Button), red);
  QCOMPARE(sauer->palette().color(QPalette::Button), grey);
  QCOMPARE(alkalisch->accessibleDescription(), QStringLiteral("Gewählt: alkalische Lösung"));
  chooseEduct(QStringLiteral("Permanganat-Ion"));
  chooseProduct(QStringLiteral("Mn2+"));
  // Alkaline: MnO4 - + 5 e- + 4 H2O -> Mn2+ + 8 OH-. That gives O 8, H 8, and charge -6 on each
  // side.
  const QStringList alkaline = {"", " Reduktion ", " +  5 e- ", "", "", "", "+  4  H2O", ""};
  QCOMPARE(texts(kEquationLabels), alkaline);
  QCOMPARE(label("lblOHP").text(), QStringLiteral(" +  8  OH- "));
  QCOMPARE(spoken(), QStringLiteral("Reduktion in alkalischer Lösung: MnO4 1- + 5 e- + 4 H2O "
                                    "ergibt Mn 2+ + 8 OH-"));

  // The medium survives "neue Gleichung" and a new educt, so the same build gives the alkaline
  // terms again.
  window_->findChild<QPushButton*>(QStringLiteral("cmdNeu"))->click();
  chooseEduct(QStringLiteral("Permanganat-Ion"));
  chooseProduct(QStringLiteral("Mn2+"));
  QCOMPARE(texts(kEquationLabels), alkaline);

  // Switching back rebuilds the standing equation in acid and clears the hydroxide label.
  chooseMedium("cmdSauer");
  QCOMPARE(alkalisch->palette().color(QPalette::Button), grey);
  QCOMPARE(sauer->palette().color(QPalette::Button), red);
  QCOMPARE(sauer->accessibleDescription(), QStringLiteral("Gewählt: saure Lösung"));
  QCOMPARE(texts(kEquationLabels),
           (QStringList{"", " Reduktion ", " +  5 e- ", "", " +  8  H3O+ ", "", "", "+  12  H2O"}));
  QCOMPARE(label("lblOHP").text(), QString());
  QVERIFY(fixture_->boxes.messages.empty());

  // Where a button needs a style of its own to show its colour (Windows),
  // it gets one, not one more for every press.
  for (int press = 0; press < 5; ++press) {
    chooseMedium("cmdAlkalisch1");
    chooseMedium("cmdSauer");
  }
  for (const QPushButton* button : {sauer, alkalisch}) {
    QVERIFY(button->findChildren<QStyle*>().size() <= 1);
  }
}

// A change of medium offers the products anew and sets up the equation that
// stands in the new medium, where its product is still offered.
void HalfEquationWindowTest::mediumSetsUpTheStandingEquationAnew() {
  // Switching medium keeps MnO2 selected, because it is still offered, and rebuilds the alkaline
  // equation with its hydroxide, spectator and ionic line.
  openWindow();
  chooseEduct(QStringLiteral("Kaliumpermanganat"));
  chooseProduct(QStringLiteral("MnO2"));
  QCOMPARE(label("lblH3OE").text(), QStringLiteral(" +  4  H3O+ "));
  chooseMedium("cmdAlkalisch1");
  QCOMPARE(list("List2").currentItem()->text(), QStringLiteral("Braunstein#MnO2"));
  QCOMPARE(texts(kEquationLabels),
           (QStringList{"", " Reduktion ", " +  3 e- ", "", "", "", "+  2  H2O", ""}));
  QCOMPARE(texts(kAddedLabels), (QStringList{"", "", " +  4  OH- ", "", " +  1  K+ ",
                                             "als Ionen: MnO4 - + 2 H2O + 3 e- -> MnO2 + 4 OH-"}));
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("Mn"));

  // H2O is no product of H2O2 in alkaline solution: its row and terms go
  chooseMedium("cmdSauer");
  chooseEduct(QStringLiteral("Wasserstoffperoxid"));
  chooseProduct(QStringLiteral("H2O"));
  // H2O is not offered for H2O2 in alkaline solution, so the switch drops the selection, the terms
  // and the product row, and keeps the educt row.
  chooseMedium("cmdAlkalisch1");
  QCOMPARE(list("List2").currentItem(), nullptr);
  for (const QString& text : texts(kEquationLabels)) QCOMPARE(text, QString());
  for (const QString& text : texts(kProductRowLabels)) QCOMPARE(text, QString());
  QCOMPARE(texts(kEductRowLabels).first(), QStringLiteral("H"));

  // after "neue Gleichung" no equation stands: nothing is set up
  chooseMedium("cmdSauer");
  chooseProduct(QStringLiteral("H2O"));
  // After "neue Gleichung" the switch sets nothing up. The kind and the "2" remain as they were
  // and the coefficient label stays hidden.
  window_->findChild<QPushButton*>(QStringLiteral("cmdNeu"))->click();
  chooseMedium("cmdAlkalisch1");
  QCOMPARE(texts(kEquationLabels), (QStringList{"2", " Reduktion ", "", "", "", "", "", ""}));
  QVERIFY(!label("lblKoeffE").isVisible());
  QVERIFY(fixture_->boxes.messages.empty());
}

// An oxidation and a reduction kept give the redox equation; a step of the
// same kind replaces the kept one; kept steps stay through new educts,
// "neue Gleichung" and a change of medium, and steps of two media say so.
void HalfEquationWindowTest::keptStepsMakeTheRedoxEquation() {
  // The keep button stays disabled until a build has electrons and can be counted.
  openWindow();
  auto& keep = *window_->findChild<QPushButton*>(QStringLiteral("cmdMerken"));
  QCOMPARE(keep.text(), QStringLiteral("Teilgleichung merken"));
  QVERIFY(!keep.isEnabled());
  chooseEduct(QStringLiteral("Dichromat-Ion"));
  chooseProduct(QStringLiteral("CrO4 2-"));  // no electrons
  QVERIFY(!keep.isEnabled());
  chooseEduct(QStringLiteral("Vanadium(III)-Ion"));
  chooseProduct(QStringLiteral("V2O5)"));  // cannot be counted
  QVERIFY(!keep.isEnabled());

  chooseEduct(QStringLiteral("Eisen(II)-Ion"));
  chooseProduct(QStringLiteral("Fe3+"));
  // A single kept oxidation writes its line but gives no redox equation yet.
  keep.click();
  QCOMPARE(label("lblOxidationGemerkt").text(), QStringLiteral("Oxidation: Fe2+ -> Fe3+ + e-"));
  QCOMPARE(label("lblRedoxgleichung").text(), QString());
  chooseEduct(QStringLiteral("Permanganat-Ion"));
  chooseProduct(QStringLiteral("Mn2+"));
  keep.click();
  QCOMPARE(label("lblReduktionGemerkt").text(),
           QStringLiteral("Reduktion: MnO4 - + 8 H3O+ + 5 e- -> Mn2+ + 12 H2O"));
  // Five electrons against one give five oxidations per reduction. Charge: 5×2 - 1 + 8 = 17 = 5×3
  // + 2.
  QCOMPARE(label("lblRedoxgleichung").text(),
           QStringLiteral("Redoxgleichung (5 x Oxidation, 1 x Reduktion): 5 Fe2+ + MnO4 - + "
                          "8 H3O+ -> 5 Fe3+ + Mn2+ + 12 H2O"));
  QVERIFY(keep.accessibleDescription().endsWith(
      QStringLiteral("; Redoxgleichung aus 5 mal Oxidation und 1 mal Reduktion: 5 Fe2+ + "
                     "MnO4 - + 8 H3O+ ergibt 5 Fe3+ + Mn2+ + 12 H2O")));

  chooseEduct(QStringLiteral("Dichromat-Ion"));
  chooseProduct(QStringLiteral("Cr3+"));
  // A second reduction replaces the kept one, and six electrons make it six oxidations per
  // reduction.
  keep.click();
  const QStringList kept = {"Oxidation: Fe2+ -> Fe3+ + e-",
                            "Reduktion: Cr2O7 2- + 14 H3O+ + 6 e- -> 2 Cr3+ + 21 H2O",
                            "Redoxgleichung (6 x Oxidation, 1 x Reduktion): 6 Fe2+ + Cr2O7 2- + "
                            "14 H3O+ -> 6 Fe3+ + 2 Cr3+ + 21 H2O"};
  const auto keptTexts = [this] {
    return QStringList{label("lblOxidationGemerkt").text(), label("lblReduktionGemerkt").text(),
                       label("lblRedoxgleichung").text()};
  };
  QCOMPARE(keptTexts(), kept);

  // "neue Gleichung" disables keeping. The kept lines survive it, a change of medium and a new
  // educt.
  window_->findChild<QPushButton*>(QStringLiteral("cmdNeu"))->click();
  QVERIFY(!keep.isEnabled());
  chooseMedium("cmdAlkalisch1");
  chooseEduct(QStringLiteral("Eisen(II)-Ion"));
  QCOMPARE(keptTexts(), kept);

  chooseEduct(QStringLiteral("Permanganat-Ion"));
  chooseProduct(QStringLiteral("MnO2"));
  // An alkaline reduction paired with the acidic oxidation yields the message instead of an
  // equation.
  keep.click();
  QCOMPARE(label("lblRedoxgleichung").text(),
           QStringLiteral("Keine Redoxgleichung: Die Teilgleichungen sind für verschiedene "
                          "Medien aufgestellt."));
}

void HalfEquationWindowTest::hauptfensterKeepsEverything() {
  openWindow();
  chooseEduct(QStringLiteral("Dichromat-Ion"));
  chooseProduct(QStringLiteral("Cr3+"));
  const QStringList equation = texts(kEquationLabels);
  const QStringList products = rowsOf(list("List2"));

  // The menu entry hides this window and shows the start window again.
  window_->findChild<QAction*>(QStringLiteral("menHFG"))->trigger();
  QVERIFY(!window_->isVisible());
  QVERIFY(start_->isVisible());

  // The catalogue file gains a line before the window is reopened, yet List1 keeps the old rows,
  // and the button gives back the same window object with its state intact.
  fixture_->folder.writeLines(kCatalogue + QStringList{"Kupfer#Cu"});
  QCOMPARE(openedBy(*start_, "cmdUebungG", "frmGleichung"), window_);
  QVERIFY(window_->isVisible());
  QCOMPARE(rowsOf(list("List1")), namesOf(kCatalogue));
  QCOMPARE(rowsOf(list("List2")), products);
  QCOMPARE(texts(kEquationLabels), equation);
  QCOMPARE(label("lblE(0)").text(), QStringLiteral("Cr"));

  // The reopened window still builds, which shows its educt is still in place.
  chooseProduct(QStringLiteral("CrO4 2-"));
  QCOMPARE(label("lblRO").text(), QStringLiteral(" keine Redoxreaktion "));
}

void HalfEquationWindowTest::keyboardChoiceRunsEachRowOnce() {
  openWindow();
  // Each analysis clicks cmdFormel, so the spy counts analyses: one for the click and one for the
  // Down key, with none repeated.
  QSignalSpy analyses(window_->findChild<QPushButton*>(QStringLiteral("cmdFormel")),
                      &QPushButton::clicked);
  QListWidget& compounds = list("List1");
  compounds.setFocus();
  chooseEduct(QStringLiteral("Vanadium(II)-Ion"));
  QTest::keyClick(&compounds, Qt::Key_Down);
  QCOMPARE(analyses.count(), 2);
  // Down moves from Vanadium(II)-Ion to the misspelled vanadate entry just below it, whose two
  // products are listed here.
  QCOMPARE(rowsOf(list("List2")), (QStringList{"Vanadium(III)-Ion#V3+", "Vanadium(II)-Ion#V2+"}));

  // The educt cannot be counted: each choice warns once.
  QListWidget& products = list("List2");
  products.setFocus();
  // V2O5) to V3+ needs four electrons and to V2+ six. Each product choice, by click or key, warns
  // exactly once and starts no further analysis.
  clickRow(products, 0);
  QCOMPARE(label("lblEe").text(), QStringLiteral(" +  4 e- "));
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  QTest::keyClick(&products, Qt::Key_Down);
  QCOMPARE(label("lblEe").text(), QStringLiteral(" +  6 e- "));
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{2});
  QCOMPARE(analyses.count(), 2);
}

void HalfEquationWindowTest::realBoxesShowTheirTexts() {
  // Real modal boxes: the window blocks in each box until the BoxWatch callback closes it.
  redox::QtModalBoxes realBoxes;
  redox::RedoxT start(redox::PlatformSeams{realBoxes, fixture_->editor},
                      fixture_->folder.cataloguePath());
  openWindowFrom(start);

  struct Seen {
    QString text;
    QString title;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
  };
  // Copies what the box shows and clicks Ok, so the blocked call returns and the test goes on.
  // warning is declared before warningWatch, so it outlives the callback that writes it.
  auto read = [](Seen& seen) {
    return [&seen](QWidget& widget) {
      auto& box = dynamic_cast<QMessageBox&>(widget);
      seen = {box.text(), box.windowTitle(), box.informativeText(), box.icon(), {}};
      for (QAbstractButton* button : box.buttons()) seen.buttons << box.standardButton(button);
      box.button(QMessageBox::Ok)->click();
    };
  };

  Seen warning;
  BoxWatch warningWatch(read(warning));
  chooseEduct(QStringLiteral("Vanadium(III)-Ion"));
  chooseProduct(QStringLiteral("V2O5)"));
  QVERIFY(warningWatch.seen());
  QCOMPARE(warning.text, kWarningText);
  QCOMPARE(warning.title, kWarningTitle);
  QCOMPARE(warning.informativeText,
           QStringLiteral("Nicht ausgeglichen:\n„V2O5)“ kann nicht gezählt werden"));
  QCOMPARE(warning.icon, QMessageBox::Critical);
  QCOMPARE(warning.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  // The window finishes the build once the box closes, turning the kind into " Oxidation".
  QCOMPARE(label("lblRO").text(), QStringLiteral(" Oxidation"));
}

// Two orders for the mouse button: released over the second row while the box stands, or held
// until the box is closed by key and released afterwards.
void HalfEquationWindowTest::listIsSoundAfterTheWarningBox_data() {
  QTest::addColumn<bool>("heldThroughTheBox");
  QTest::newRow("button released while the box stands") << false;
  QTest::newRow("button held until the box is closed by key") << true;
}

// The press that chooses a product whose equation does not balance opens the
// warning box before the press has been handled to its end. Whatever the
// button does during and after the box, no second row is chosen or dragged
// to, and the next click chooses its row once.
void HalfEquationWindowTest::listIsSoundAfterTheWarningBox() {
  // The vanadate educt warns for both of its products, so both presses open a box. Events go to
  // the native window at row positions, so they pass through Qt's normal input path.
  QFETCH(bool, heldThroughTheBox);
  redox::QtModalBoxes realBoxes;
  redox::RedoxT start(redox::PlatformSeams{realBoxes, fixture_->editor},
                      fixture_->folder.cataloguePath());
  openWindowFrom(start);
  chooseEduct(QStringLiteral("Vanadat, falsch geschrieben"));  // warns with both of its products
  QListWidget& products = list("List2");
  QCOMPARE(products.count(), 2);
  QWindow& frame = *window_->windowHandle();
  const QPoint first = rowInWindow(products, 0);
  const QPoint second = rowInWindow(products, 1);

  // The first box either closes at once by Return, leaving the button down, or sees the release
  // over the second row before closing with Ok. The second box is closed with Ok.
  BoxSteps steps({[&](QWidget& box) {
                    if (heldThroughTheBox) {
                      QTest::keyClick(&box, Qt::Key_Return);
                      return;
                    }
                    QTest::mouseMove(&frame, second);
                    QTest::mouseRelease(&frame, Qt::LeftButton, {}, second);
                    press(QMessageBox::Ok)(box);
                  },
                  press(QMessageBox::Ok)});
  QTest::mousePress(&frame, Qt::LeftButton, {}, first);
  if (heldThroughTheBox) {
    QTest::mouseMove(&frame, second);
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, second);
  }
  // Moves over both rows after the box must not drag the selection. Only row 0 stays selected,
  // with its four electrons.
  QTest::mouseMove(&frame, first);
  QTest::mouseMove(&frame, second);
  QCOMPARE(steps.boxesSeen, 1);
  QCOMPARE(products.selectedItems(), QList<QListWidgetItem*>{products.item(0)});
  QCOMPARE(label("lblEe").text(), QStringLiteral(" +  4 e- "));

  // A plain click on the second row then opens just the second box and selects that row alone.
  QTest::mouseClick(&frame, Qt::LeftButton, {}, second);
  QCOMPARE(steps.boxesSeen, 2);
  QCOMPARE(steps.unexpectedBoxes, 0);
  QCOMPARE(products.selectedItems(), QList<QListWidgetItem*>{products.item(1)});
  QCOMPARE(label("lblEe").text(), QStringLiteral(" +  6 e- "));
}

// An empty coefficient label means 1. Text that is not a number gives 0, which ReadSide::add
// skips.
double coefficientOf(const QLabel& label) {
  return label.text().isEmpty() ? 1.0 : label.text().toDouble();
}

// The equation as the pupil reads it off the window, counted atom by atom.
bool HalfEquationWindowTest::shownEquationBalances(const QString& eductFormula,
                                                   const QString& productFormula) const {
  // The educt side is the educt formula times lblKoeffEdukt plus the educt-side term labels. The
  // product side uses lblKoeffE and its own labels. For H2O2 to H2O that is H2O2 + 2 e- + 2 H3O+
  // against 2 H2O + 2 H2O, as worked in the data above.
  ReadSide educt;
  educt.add(eductFormula, coefficientOf(label("lblKoeffEdukt")));
  for (const char* term : {"lblEe", "lblH3OE", "lblOHE", "lblH2OE", "lblZuschauerE"}) {
    educt.addTerms(label(term).text());
  }
  ReadSide product;
  product.add(productFormula, coefficientOf(label("lblKoeffE")));
  for (const char* term : {"lblPe", "lblH3OP", "lblOHP", "lblH2OP", "lblZuschauerP"}) {
    product.addTerms(label(term).text());
  }
  return educt.balances(product);
}

// The new labels that show something and the controls they would cover:
// each label by the width of its text, since labels stand wider than what
// they show and overlap one another by design.
QStringList HalfEquationWindowTest::labelsInTheWay() const {
  // Labels are measured by the advance of their text from their left edge, at full height. Any
  // other control counts with its whole geometry.
  auto shownArea = [](const QWidget& control) {
    const auto* shown = qobject_cast<const QLabel*>(&control);
    if (shown == nullptr) return control.geometry();
    const int width = shown->fontMetrics().horizontalAdvance(shown->text());
    return QRect(shown->pos(), QSize(width, shown->height()));
  };
  QStringList inTheWay;
  const QList<QWidget*> controls =
      window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  // Only added labels that show text are checked. They are compared with every visible direct
  // child of the central widget except themselves and empty labels, and each hit is recorded as
  // "text / name".
  for (const char* name : kAddedLabels) {
    const QLabel& added = label(name);
    if (added.text().isEmpty()) continue;
    for (const QWidget* control : controls) {
      const auto* other = qobject_cast<const QLabel*>(control);
      if (control == &added || !control->isVisible() || (other && other->text().isEmpty())) {
        continue;
      }
      if (shownArea(added).intersects(shownArea(*control))) {
        inTheWay << added.text() + " / " + control->objectName();
      }
    }
  }
  return inTheWay;
}

// Every pair the shipped catalogue offers, in both media: each equation
// balances in every element and in charge as the pupil reads it off the
// window, none warns, and no label is cut off or stands in another's way.
void HalfEquationWindowTest::everyShippedPairBalances() {
  // REDOX_SHIPPED_CATALOGUE is a path given to the compiler. Its bytes go into the fixture folder
  // before the window opens, so List1 lists that catalogue.
  QFile shipped(QStringLiteral(REDOX_SHIPPED_CATALOGUE));
  QVERIFY(shipped.open(QIODevice::ReadOnly));
  fixture_->folder.writeBytes(shipped.readAll());
  openWindow();
  QListWidget& compounds = list("List1");
  QListWidget& products = list("List2");
  auto* formelEin = window_->findChild<QLineEdit*>(QStringLiteral("FormelEin"));

  QStringList unbalanced;
  QStringList withoutElement;  // products whose counted atoms lack the educt's element
  QStringList cutOff;          // terms the substitute font would not fit into their labels
  QStringList inTheWay;
  // The counts logged per medium are only reported, never asserted. Only the lists gathered across
  // both media fail the test.
  for (const char* medium : {"cmdSauer", "cmdAlkalisch1"}) {
    chooseMedium(medium);
    int pairs = 0;
    int withSpectators = 0;
    int withIonicLine = 0;
    int emptyLists = 0;  // educts with an element and no product
    for (int educt = 0; educt < compounds.count(); ++educt) {
      // Setting the current row, with no click, must be enough to fill FormelEin and List2, since
      // the next lines read both.
      compounds.setCurrentRow(educt);
      const std::string element = redox::analyseFormula(formelEin->text().toStdString()).element;
      // Educts whose analysis finds an element but which get no products are only counted here.
      if (!element.empty() && products.count() == 0) ++emptyLists;
      for (int product = 0; product < products.count(); ++product) {
        products.setCurrentRow(product);
        const QString productFormula = products.item(product)->text().section(QLatin1Char('#'), 1);
        ++pairs;
        const QString pair = formelEin->text() + " -> " + productFormula;
        const auto atoms =
            redox::countAtoms(redox::readFormula(productFormula.toStdString()).formula);
        // Products whose atoms cannot be counted are skipped here. They would also show in the box
        // count checked below.
        if (atoms && !atoms->contains(element)) withoutElement << pair;
        if (!shownEquationBalances(formelEin->text(), productFormula)) unbalanced << pair;
        const bool spectators =
            !label("lblZuschauerE").text().isEmpty() || !label("lblZuschauerP").text().isEmpty();
        withSpectators += spectators ? 1 : 0;
        withIonicLine += label("lblIonen").text().isEmpty() ? 0 : 1;
        for (const char* name : kEquationLabels) {
          // A label counts as cut off when its preferred width is larger than its width.
          if (label(name).sizeHint().width() > label(name).width()) cutOff << label(name).text();
        }
        for (const char* name : kAddedLabels) {
          if (label(name).sizeHint().width() > label(name).width()) cutOff << label(name).text();
        }
        inTheWay << labelsInTheWay();
      }
    }
    qInfo(
        "%s: %d pairs offered, %d with spectator ions, %d with an ionic line; %d educts with "
        "an element and no product",
        medium, pairs, withSpectators, withIonicLine, emptyLists);
  }
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{0});
  QCOMPARE(withoutElement, QStringList());
  QCOMPARE(unbalanced, QStringList());
  QCOMPARE(cutOff, QStringList());
  // One overlap repeats over many pairs, so duplicates are removed before the comparison.
  inTheWay.removeDuplicates();
  QCOMPARE(inTheWay, QStringList());
}

// The longest redox equation the shipped catalogue gives, of all the pairs
// of its kept steps in either medium, wraps within its label.
void HalfEquationWindowTest::longestRedoxEquationFitsItsLabel() {
  QFile shipped(QStringLiteral(REDOX_SHIPPED_CATALOGUE));
  QVERIFY(shipped.open(QIODevice::ReadOnly));
  fixture_->folder.writeBytes(shipped.readAll());
  openWindow();
  auto* formelEin = window_->findChild<QLineEdit*>(QStringLiteral("FormelEin"));
  // Steps through List1 from the top until FormelEin shows the wanted educt formula, so it starts
  // nowhere if that formula already stands. It then chooses the product and keeps the step.
  const auto keep = [&](const QString& educt, const QString& product) {
    QListWidget& compounds = list("List1");
    for (int row = 0; row < compounds.count() && formelEin->text() != educt; ++row) {
      compounds.setCurrentRow(row);
    }
    chooseProduct(product);
    window_->findChild<QPushButton*>(QStringLiteral("cmdMerken"))->click();
  };
  // Cr3+ to K2Cr2O7 gives off six electrons. Na2SO4 to S2O3 2- takes eight, two sulphur atoms from
  // +6 to +2. The least common multiple, 24, gives 4 oxidations and 3 reductions.
  keep(QStringLiteral("Cr3+"), QStringLiteral("K2Cr2O7"));
  keep(QStringLiteral("Na2SO4"), QStringLiteral("S2O3 2-"));
  const QLabel& equation = label("lblRedoxgleichung");
  // Charge check: 8×3 + 8 = 32 on the left, and -6 + 12 + 26 = 32 on the right.
  QCOMPARE(equation.text(),
           QStringLiteral("Redoxgleichung (4 x Oxidation, 3 x Reduktion): 8 Cr3+ + 6 Na2SO4 + "
                          "8 K+ + 39 H2O -> 4 K2Cr2O7 + 3 S2O3 2- + 12 Na+ + 26 H3O+"));
  // heightForWidth gives the height the wrapped text needs at the label's width, which must not
  // exceed the label's height.
  QVERIFY(equation.heightForWidth(equation.width()) <= equation.height());
  for (const char* kept : {"lblOxidationGemerkt", "lblReduktionGemerkt"}) {
    // Both kept-step lines must end left of the product list.
    QVERIFY2(label(kept).geometry().right() < list("List2").geometry().left(), kept);
  }
}

// QTEST_MAIN creates the application and runs every test slot. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(HalfEquationWindowTest)
#include "half_equation_window_test.moc"
