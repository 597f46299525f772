/*
 * Tests the oxidation-number window opened from the start window: its layout, its menus, and how
 * entering or choosing a formula fills the panel labels and the product list. init builds a fresh
 * StartWindowFixture over kCatalogue before each test, and cleanup drops it afterwards. Each test
 * must call openWindow first, because that call sets redox_ and formelEin_, which label, list and
 * enter dereference. Layout tests are data-driven through addLookRows and compare each named
 * control against its expected look. Behaviour tests use keys and mouse clicks and then read the
 * labels and lists back, and the menu tests check what the fixture's editor and boxes recorded.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "control_look.h"
#include "control_place.h"
#include "list_rows.h"
#include "start_window_fixture.h"
#include "ui/windows/start_window.h"
#include "window_lookup.h"

namespace {

// Each line is name#formula, and the last line has an empty formula. Tests pick rows by index: 0
// KMnO4, 2 MnO2, 3 SO4 2-, 5 Fe, 6 Fe3+, 10 F2O, 11 the empty one. Reordering these lines breaks
// them.
const QStringList kCatalogue = {"Kaliumpermanganat#KMnO4",
                                "Mangan(II)-Ion#Mn2+",
                                "Braunstein#MnO2",
                                "Sulfat-Ion#SO4 2-",
                                "Schwefel#S",
                                "Eisen#Fe",
                                "Eisen(III)-Ion#Fe3+",
                                "Chlorid-Ion#Cl-",
                                "Chlor#Cl2",
                                "Dichlorheptoxid#Cl2O7",
                                "Sauerstoffdifluorid#F2O",
                                "leer#"};

}  // namespace

class OxidationNumberWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void windowOpensMaximisedWithItsCaption();
  void controls_data();
  void controls();
  void panelLabels_data();
  void panelLabels();
  void menus();
  void compoundListShowsTheCatalogueInFileOrder();
  void emptyCatalogueGivesAnEmptyList();

  void enterAnalysesTheFormula();
  void otherKeysAreTyping();
  void enterTwiceGivesTheSameProducts();
  void enterOnAnEmptyBoxClearsProductsAndCharge();
  void compoundRowPutsItsFormulaIntoTheBox_data();
  void compoundRowPutsItsFormulaIntoTheBox();
  void formulaWithoutElementListsNoProducts();
  void productRowShowsTheProductBelow();
  void newEductKeepsTheChosenProduct();
  void moreGroupsThanTheWindowKeeps();

  void clickRunsTheRowOnce();
  void clickOnTheChosenRowRunsItAgain();
  void doubleClickRunsTheRowOnce();
  void keyboardChoiceRunsTheRowOnce();
  void productClickRunsOnce();

  void formelListeOpensTheCatalogueInTheEditor();
  void formelListeTellsWhenNoEditorStarts();
  void formelListeTellsWhenTheFileIsMissing();

 private:
  void openWindow();
  void enter(const QString& formula);
  // These look controls up by name under redox_, so openWindow must have run first.
  QLabel& label(const char* name) const { return namedControl<QLabel>(*redox_, name); }
  QListWidget& list(const char* name) const { return namedControl<QListWidget>(*redox_, name); }

  // Recreated by init for each test; the start window is obtained from it by reference.
  std::unique_ptr<StartWindowFixture> fixture_;
  redox::RedoxT* start_ = nullptr;
  QMainWindow* redox_ = nullptr;
  QLineEdit* formelEin_ = nullptr;
};

void OxidationNumberWindowTest::init() {
  // A new fixture for each test keeps one test's catalogue changes, editor setting and recorded
  // messages out of the next.
  fixture_ = std::make_unique<StartWindowFixture>(kCatalogue);
}

void OxidationNumberWindowTest::cleanup() {
  // start_ is cleared before the fixture it came from is destroyed.
  start_ = nullptr;
  fixture_.reset();
}

void OxidationNumberWindowTest::openWindow() {
  start_ = &fixture_->makeStartWindow();
  start_->show();
  // qobject_cast gives null when the opened window is not a QMainWindow, and the next check
  // catches that.
  redox_ = qobject_cast<QMainWindow*>(openedBy(*start_, "cmdRZ", "Redox"));
  QVERIFY(redox_ != nullptr);
  // Waiting until the window is exposed means geometry and visibility are read from the window as
  // it is shown.
  QVERIFY(QTest::qWaitForWindowExposed(redox_));
  formelEin_ = redox_->findChild<QLineEdit*>(QStringLiteral("FormelEin"));
}

void OxidationNumberWindowTest::enter(const QString& formula) {
  // Only the Return key starts the analysis; setting the text alone does not, as
  // otherKeysAreTyping shows.
  formelEin_->setText(formula);
  QTest::keyClick(formelEin_, Qt::Key_Return);
}

void OxidationNumberWindowTest::windowOpensMaximisedWithItsCaption() {
  openWindow();
  QCOMPARE(redox_->windowTitle(), QStringLiteral("Redoxzahl"));
  QVERIFY(redox_->isMaximized());
  // normalGeometry is the restored rectangle, so the layout's size is checked even though the
  // window is maximised.
  QCOMPARE(redox_->normalGeometry(), pxRect(165, 735, 11010, 7995));
}

void OxidationNumberWindowTest::controls_data() {
  // A default QColor is invalid; it marks rows that give no colour.
  const QColor none;
  addLookRows<ControlLook>({
      {"FormelEin", {pxRect(120, 120, 1695, 375), "", 8.25, true, none}},
      {"Label1",
       {pxRect(2160, 240, 6495, 255),
        "Bitte eine Formel eingegeben (+ Eingabetaste) oder Verbindung aus der Liste auswählen !",
        8.25, true, none}},
      {"cmdFormel",
       {pxRect(7080, 720, 1455, 255), "Formel und Oxidationszahl anzeigen", 8.25, false, none}},
      {"lblEdukt", {pxRect(9480, 360, 1095, 375), "  Edukt", 13.5, true, none}},
      {"List1", {pxRect(9120, 840, 2415, 3765), "", 8.25, true, QColor(255, 224, 192)}},
      {"lblProdukt", {pxRect(9480, 4920, 1575, 495), "  Produkt", 18, true, none}},
      {"List2", {pxRect(9120, 5520, 2415, 2010), "", 8.25, true, QColor(255, 128, 0)}},
  });
}

void OxidationNumberWindowTest::controls() {
  QFETCH(QString, name);
  QFETCH(ControlLook, look);

  openWindow();
  const QStringList differences = clientControlDifferences<QWidget>(*redox_, name, look);
  // All mismatches for one control are joined into a single failure message.
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
}

void OxidationNumberWindowTest::panelLabels_data() {
  const QString mono = QStringLiteral("Courier New");
  const QString sans = QStringLiteral("MS Sans Serif");
  const QColor black(0, 0, 0);
  const QColor red(255, 0, 0);
  addLookRows<LabelLook>({
      {"lblE(0)", {pxRect(360, 1080, 615, 495), mono, 24, true, black}},
      {"lblE(1)", {pxRect(1320, 1080, 615, 495), mono, 24, true, black}},
      {"lblE(2)", {pxRect(2280, 1080, 615, 495), mono, 24, true, black}},
      {"lblIndex(0)", {pxRect(1080, 1440, 135, 255), mono, 12, true, black}},
      {"lblIndex(1)", {pxRect(2040, 1440, 255, 255), mono, 12, true, black}},
      {"lblIndex(2)", {pxRect(3000, 1440, 255, 255), mono, 12, true, black}},
      {"lblL(0)", {pxRect(3240, 840, 495, 375), sans, 13.5, false, black}},
      {"lblVzL(0)", {pxRect(3840, 840, 375, 375), sans, 13.5, false, black}},
      {"Label2(0)", {pxRect(360, 2040, 4095, 375), sans, 13.5, false, black}},
      {"lblGesE(0)", {pxRect(3120, 1965, 735, 495), sans, 18, true, black}},
      {"lblVzOxZ(0)", {pxRect(4560, 2040, 375, 375), sans, 13.5, false, red}},
      {"lblOxZ(0)", {pxRect(5040, 1980, 735, 495), sans, 18, false, red}},
      {"lblE(3)", {pxRect(360, 3600, 615, 495), mono, 24, true, black}},
      {"lblE(4)", {pxRect(1200, 3600, 615, 495), mono, 24, true, black}},
      {"lblE(5)", {pxRect(2160, 3600, 615, 495), mono, 24, true, black}},
      {"lblI(3)", {pxRect(960, 3960, 255, 255), mono, 12, true, black}},
      {"lblI(4)", {pxRect(1920, 3960, 255, 255), mono, 12, true, black}},
      {"lblI(5)", {pxRect(2880, 3960, 135, 255), mono, 12, true, black}},
      {"lblL(1)", {pxRect(3120, 3360, 495, 375), sans, 13.5, false, black}},
      {"lblVzL(1)", {pxRect(3960, 3360, 375, 375), sans, 13.5, false, black}},
      {"Label2(1)", {pxRect(240, 4560, 4095, 375), sans, 13.5, false, black}},
      {"lblGesE(1)", {pxRect(3000, 4485, 735, 495), sans, 18, true, black}},
      {"lblVzOxZ(1)", {pxRect(4440, 4560, 375, 375), sans, 13.5, false, red}},
      {"lblOxZ(1)", {pxRect(4920, 4500, 735, 495), sans, 18, false, red}},
  });
}

void OxidationNumberWindowTest::panelLabels() {
  QFETCH(QString, name);
  QFETCH(LabelLook, look);

  openWindow();
  const QStringList differences = clientControlDifferences<QLabel>(*redox_, name, look);
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
  // Label2 rows are expected hidden when the window opens, and every other panel label visible.
  QCOMPARE(label(qPrintable(name)).isVisible(), !name.startsWith(QStringLiteral("Label2")));
}

void OxidationNumberWindowTest::menus() {
  openWindow();
  // The top-level menu bar entries, in order: Datei with exactly one item, then Hauptfenster and
  // Ende, checked by their own action names.
  const QList<QAction*> bar = static_cast<QMainWindow*>(redox_)->menuBar()->actions();
  QCOMPARE(bar.size(), 3);
  QCOMPARE(bar[0]->text(), QStringLiteral("Datei"));
  QCOMPARE(bar[0]->menu()->objectName(), QStringLiteral("menDatei"));
  QCOMPARE(bar[0]->menu()->actions().size(), 1);
  // The Formel-Liste tests below look the action up by this same name.
  QCOMPARE(bar[0]->menu()->actions()[0]->objectName(), QStringLiteral("menFormnelL"));
  QCOMPARE(bar[0]->menu()->actions()[0]->text(), QStringLiteral("Formel-Liste"));
  QCOMPARE(bar[1]->objectName(), QStringLiteral("menHF"));
  QCOMPARE(bar[1]->text(), QStringLiteral("Hauptfenster"));
  QCOMPARE(bar[2]->objectName(), QStringLiteral("menEnde"));
  QCOMPARE(bar[2]->text(), QStringLiteral("Ende"));
}

void OxidationNumberWindowTest::compoundListShowsTheCatalogueInFileOrder() {
  openWindow();
  QStringList names;
  // The name is the part before '#', so "leer#" gives "leer".
  for (const QString& line : kCatalogue) names << line.section(QLatin1Char('#'), 0, 0);
  QCOMPARE(rowsOf(list("List1")), names);
  // The product list stays empty until a formula is analysed.
  QCOMPARE(list("List2").count(), 0);
}

void OxidationNumberWindowTest::emptyCatalogueGivesAnEmptyList() {
  // The file is emptied before openWindow, so the window opens over an empty catalogue.
  fixture_->folder.writeBytes(QByteArray());
  openWindow();
  QCOMPARE(list("List1").count(), 0);
}

void OxidationNumberWindowTest::enterAnalysesTheFormula() {
  openWindow();
  enter(QStringLiteral("KMnO4"));
  // For KMnO4, lblE(1) holds the second element, Mn, and lblOxZ(0) holds its oxidation number.
  QCOMPARE(label("lblE(1)").text(), QStringLiteral("Mn"));
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("7"));
  // The products are other catalogue lines that hold Mn, shown as whole name#formula lines in
  // catalogue order; KMnO4 itself is not listed.
  QCOMPARE(rowsOf(list("List2")), (QStringList{"Mangan(II)-Ion#Mn2+", "Braunstein#MnO2"}));
  // The analysis leaves the typed formula in the box.
  QCOMPARE(formelEin_->text(), QStringLiteral("KMnO4"));
}

void OxidationNumberWindowTest::otherKeysAreTyping() {
  openWindow();
  formelEin_->setFocus();
  QTest::keyClicks(formelEin_, QStringLiteral("Cl2"));
  QCOMPARE(formelEin_->text(), QStringLiteral("Cl2"));
  // Typing alone leaves the panel empty.
  QCOMPARE(label("lblE(0)").text(), QString());
  // The keypad Enter key starts the analysis just as Return does.
  QTest::keyClick(formelEin_, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(label("lblE(0)").text(), QStringLiteral("Cl"));
}

void OxidationNumberWindowTest::enterTwiceGivesTheSameProducts() {
  openWindow();
  enter(QStringLiteral("MnO2"));
  const QStringList first = rowsOf(list("List2"));
  QCOMPARE(first, (QStringList{"Kaliumpermanganat#KMnO4", "Mangan(II)-Ion#Mn2+"}));
  // A second Return on the same text must give the same list, not a doubled one.
  QTest::keyClick(formelEin_, Qt::Key_Return);
  QCOMPARE(rowsOf(list("List2")), first);
}

void OxidationNumberWindowTest::enterOnAnEmptyBoxClearsProductsAndCharge() {
  openWindow();
  // SO4 2- fills the upper panel with S at 6, and product row 0 (Schwefel#S) fills the lower
  // panel.
  enter(QStringLiteral("SO4 2-"));
  clickRow(list("List2"), 0);
  // An empty box clears the product list and the charge labels but leaves both panels' elements
  // and the oxidation number in place.
  enter(QString());
  QCOMPARE(list("List2").count(), 0);
  QCOMPARE(label("lblL(0)").text(), QString());
  QCOMPARE(label("lblVzL(0)").text(), QString());
  QCOMPARE(label("lblE(0)").text(), QStringLiteral("S"));
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("6"));
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("S"));
}

void OxidationNumberWindowTest::compoundRowPutsItsFormulaIntoTheBox_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("formula");
  QTest::addColumn<QString>("firstSymbol");
  QTest::addColumn<QStringList>("products");

  // Row indices are into kCatalogue. The formula in the box keeps its space and charge, and
  // firstSymbol is what lblE(0) shows after the click.
  QTest::newRow("charge kept in the box") << 3 << "SO4 2-"
                                          << "S" << QStringList{"Schwefel#S"};
  // For F2O the first element label shows O, and the products are the catalogue lines that hold O,
  // F2O itself excluded.
  QTest::newRow("F2O stays F2O") << 10 << "F2O"
                                 << "O"
                                 << QStringList{"Kaliumpermanganat#KMnO4", "Braunstein#MnO2",
                                                "Sulfat-Ion#SO4 2-", "Dichlorheptoxid#Cl2O7"};
  QTest::newRow("bare ion lists its element") << 6 << "Fe3+"
                                              << "Fe" << QStringList{"Eisen#Fe"};
}

void OxidationNumberWindowTest::compoundRowPutsItsFormulaIntoTheBox() {
  QFETCH(int, row);
  QFETCH(QString, formula);
  QFETCH(QString, firstSymbol);
  QFETCH(QStringList, products);

  openWindow();
  // Clicking the row both fills the box and runs the analysis, with no Return.
  clickRow(list("List1"), row);
  QCOMPARE(formelEin_->text(), formula);
  QCOMPARE(label("lblE(0)").text(), firstSymbol);
  QCOMPARE(rowsOf(list("List2")), products);
}

void OxidationNumberWindowTest::formulaWithoutElementListsNoProducts() {
  openWindow();
  enter(QStringLiteral("KMnO4"));
  // H2 comes after KMnO4, so the empty list shows that the earlier products were cleared, not just
  // never filled.
  enter(QStringLiteral("H2"));
  QCOMPARE(list("List2").count(), 0);
  QCOMPARE(label("lblE(0)").text(), QStringLiteral("H"));
  QCOMPARE(label("lblOxZ(0)").text(), QString());
}

void OxidationNumberWindowTest::productRowShowsTheProductBelow() {
  openWindow();
  enter(QStringLiteral("KMnO4"));
  const QStringList products = rowsOf(list("List2"));
  // Row 0 is Mangan(II)-Ion#Mn2+, so the lower panel shows Mn and the charge 2 +.
  clickRow(list("List2"), 0);
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("Mn"));
  QCOMPARE(label("lblL(1)").text(), QStringLiteral("2"));
  // The charge labels are moved off their layout places (3120 and 3960 in panelLabels_data) to
  // these positions.
  QCOMPARE(label("lblL(1)").pos(), QPoint(px(2000), px(3360)));
  QCOMPARE(label("lblVzL(1)").text(), QStringLiteral("+"));
  QCOMPARE(label("lblVzL(1)").pos(), QPoint(px(2600), px(3360)));
  QCOMPARE(label("lblGesE(1)").text(), QStringLiteral("Mn"));
  QCOMPARE(label("lblOxZ(1)").text(), QStringLiteral("2"));
  QVERIFY(label("Label2(1)").isVisible());

  // Choosing a product changes neither the box, the product list nor the upper panel.
  QCOMPARE(formelEin_->text(), QStringLiteral("KMnO4"));
  QCOMPARE(rowsOf(list("List2")), products);
  QCOMPARE(label("lblE(0)").text(), QStringLiteral("K"));
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("7"));
}

void OxidationNumberWindowTest::newEductKeepsTheChosenProduct() {
  openWindow();
  enter(QStringLiteral("Cl2"));
  // Row 0 must be the chloride ion, so that its charge 1 - can be checked after the next formula.
  QCOMPARE(list("List2").item(0)->text(), QStringLiteral("Chlorid-Ion#Cl-"));
  clickRow(list("List2"), 0);
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("Cl"));
  QCOMPARE(label("lblL(1)").text(), QStringLiteral("1"));
  // A new educt leaves the chosen product's panel and its charge unchanged.
  enter(QStringLiteral("Fe2O3"));
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("Cl"));
  QCOMPARE(label("lblL(1)").text(), QStringLiteral("1"));
  QCOMPARE(label("lblVzL(1)").text(), QStringLiteral("-"));
}

void OxidationNumberWindowTest::moreGroupsThanTheWindowKeeps() {
  openWindow();
  // The upper panel has three element labels, lblE(0) to lblE(2). With more elements only the
  // first three are shown, and the analysis still reports Mn at 7.
  enter(QStringLiteral("KMnO4HCNaS"));
  QCOMPARE(label("lblE(0)").text(), QStringLiteral("K"));
  QCOMPARE(label("lblE(2)").text(), QStringLiteral("O"));
  QCOMPARE(label("lblGesE(0)").text(), QStringLiteral("Mn"));
  QCOMPARE(label("lblOxZ(0)").text(), QStringLiteral("7"));
}

void OxidationNumberWindowTest::clickRunsTheRowOnce() {
  openWindow();
  // Each run of a chosen row clicks cmdFormel once, so this count shows whether a row ran more
  // than once.
  QSignalSpy runs(redox_->findChild<QPushButton*>(QStringLiteral("cmdFormel")),
                  &QPushButton::clicked);
  clickRow(list("List1"), 0);
  QCOMPARE(runs.count(), 1);
  clickRow(list("List1"), 5);
  QCOMPARE(runs.count(), 2);
  // Row 5 is Eisen#Fe.
  QCOMPARE(formelEin_->text(), QStringLiteral("Fe"));
}

void OxidationNumberWindowTest::clickOnTheChosenRowRunsItAgain() {
  openWindow();
  QSignalSpy runs(redox_->findChild<QPushButton*>(QStringLiteral("cmdFormel")),
                  &QPushButton::clicked);
  clickRow(list("List1"), 0);
  // The box is changed by hand; clicking the row that is already chosen must run it again and put
  // KMnO4 back.
  formelEin_->setText(QStringLiteral("getippt"));
  clickRow(list("List1"), 0);
  QCOMPARE(runs.count(), 2);
  QCOMPARE(formelEin_->text(), QStringLiteral("KMnO4"));
}

void OxidationNumberWindowTest::doubleClickRunsTheRowOnce() {
  openWindow();
  QSignalSpy runs(redox_->findChild<QPushButton*>(QStringLiteral("cmdFormel")),
                  &QPushButton::clicked);
  QListWidget& compounds = list("List1");
  // Row 2 is Braunstein#MnO2.
  const QPoint centre = compounds.visualItemRect(compounds.item(2)).center();
  // As the window system delivers it: press, release, double-click, release.
  auto doubleClick = [&] {
    QTest::mouseClick(compounds.viewport(), Qt::LeftButton, {}, centre);
    // QTest::mouseDClick sends no press of its own, so the click before it supplies the first
    // press and release.
    QTest::mouseDClick(compounds.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(compounds.viewport(), Qt::LeftButton, {}, centre);
  };
  doubleClick();
  QCOMPARE(runs.count(), 1);
  doubleClick();
  QCOMPARE(runs.count(), 2);
}

void OxidationNumberWindowTest::keyboardChoiceRunsTheRowOnce() {
  openWindow();
  QSignalSpy runs(redox_->findChild<QPushButton*>(QStringLiteral("cmdFormel")),
                  &QPushButton::clicked);
  QListWidget& compounds = list("List1");
  compounds.setFocus();
  QCOMPARE(runs.count(), 0);
  // The click runs row 2 once, and Down moves to row 3 (SO4 2-) and runs it again, making 2.
  clickRow(compounds, 2);
  QTest::keyClick(&compounds, Qt::Key_Down);
  QCOMPARE(runs.count(), 2);
  QCOMPARE(formelEin_->text(), QStringLiteral("SO4 2-"));
  // End goes to the last row, "leer#", whose empty formula empties the box and clears the
  // products.
  QTest::keyClick(&compounds, Qt::Key_End);
  QCOMPARE(runs.count(), 3);
  QCOMPARE(formelEin_->text(), QString());
  QCOMPARE(list("List2").count(), 0);
}

// Between press and release the product panel is marked: a second run on
// release would overwrite the mark.
void OxidationNumberWindowTest::productClickRunsOnce() {
  openWindow();
  enter(QStringLiteral("Cl2"));
  QListWidget& products = list("List2");
  const QPoint centre = products.visualItemRect(products.item(0)).center();
  // The press alone already runs the product row and fills the lower panel.
  QTest::mousePress(products.viewport(), Qt::LeftButton, {}, centre);
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("Cl"));
  label("lblE(3)").setText(QStringLiteral("mark"));
  QTest::mouseRelease(products.viewport(), Qt::LeftButton, {}, centre);
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("mark"));

  // A full click runs the row again and writes Cl back. This shows the mark survived only because
  // the release did not run the row.
  QTest::mouseClick(products.viewport(), Qt::LeftButton, {}, centre);
  QCOMPARE(label("lblE(3)").text(), QStringLiteral("Cl"));
}

void OxidationNumberWindowTest::formelListeOpensTheCatalogueInTheEditor() {
  openWindow();
  redox_->findChild<QAction*>(QStringLiteral("menFormnelL"))->trigger();
  // The catalogue path is handed to the editor exactly once, and no message box is shown.
  QCOMPARE(fixture_->editor.openedPaths, QStringList{fixture_->folder.cataloguePath()});
  QVERIFY(fixture_->boxes.messages.empty());
}

void OxidationNumberWindowTest::formelListeTellsWhenNoEditorStarts() {
  openWindow();
  // With the editor set not to start, the window must report it in one critical message.
  fixture_->editor.starts = false;
  redox_->findChild<QAction*>(QStringLiteral("menFormnelL"))->trigger();
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  QCOMPARE(fixture_->boxes.messages[0].text, QStringLiteral("Kein Editor !"));
  // The short cry is the text and the explaining sentence is the title.
  QCOMPARE(fixture_->boxes.messages[0].title,
           QStringLiteral("Für die Datei Redox-F.txt konnte kein Editor gestartet werden."));
  QCOMPARE(fixture_->boxes.messages[0].icon, redox::BoxIcon::Critical);
}

void OxidationNumberWindowTest::formelListeTellsWhenTheFileIsMissing() {
  openWindow();
  // The file is removed after the window has opened, so the list is still filled but the menu
  // finds no file and never asks the editor.
  fixture_->folder.removeCatalogue();
  redox_->findChild<QAction*>(QStringLiteral("menFormnelL"))->trigger();
  QVERIFY(fixture_->editor.openedPaths.isEmpty());
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  QCOMPARE(fixture_->boxes.messages[0].text, QStringLiteral("Formel-Liste fehlt !"));
  QCOMPARE(fixture_->boxes.messages[0].title,
           QStringLiteral("Die Datei Redox-F.txt gibt es nicht; „Edukte speichern“ im "
                          "Hauptfenster legt sie an."));
}

QTEST_MAIN(OxidationNumberWindowTest)
#include "oxidation_number_window_test.moc"
