/*
 * Shows a pupil the oxidation numbers of an educt formula and of a product picked for it. The
 * pupil types the educt formula and presses Return, or picks it from the educt list. Return clicks
 * a hidden button whose click runs `analyseEduct`, which fills the educt panel and lists product
 * candidates from the catalogue. Choosing a candidate row runs `analyseProduct`, which fills the
 * product panel. The file menu opens the catalogue file in an editor through the platform seams,
 * and two menu commands only emit requests to return to the main window or end the program.
 */
#include "ui/windows/oxidation_number_window.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "engine/formula_analysis.h"
#include "ui/parts/catalogue_rows.h"
#include "ui/parts/compound_choice.h"
#include "ui/parts/control_setup.h"
#include "ui/parts/panel_places.h"
#include "ui/parts/row_choice.h"
#include "ui/parts/ui_fonts.h"
#include "ui/platform/catalogue_messages.h"

namespace redox {
namespace {

// Groups kept when reading a formula; only the first three count.
constexpr std::size_t kKeptGroups = 5;

const QColor kEductListColour(255, 224, 192);
const QColor kProductListColour(255, 128, 0);

QFont windowFont() { return sansSerifFont(13.5); }
QFont smallFont() { return sansSerifFont(8.25); }

// Positions are in twips. The educt panel's controls start at number 0 under the index name
// lblIndex, and the product panel's start at 3 under lblI, each with three symbol and index
// places.
FormulaPanelLayout eductPanelLayout() {
  return panelLayout({.firstSymbol = 0,
                      .indexName = "lblIndex",
                      .firstIndex = 0,
                      .panel = 0,
                      .elementNumber = 0,
                      .symbolLefts = {360, 1320, 2280},
                      .symbolTop = 1080,
                      .indexLefts = {1080, 2040, 3000},
                      .indexWidths = {135, 255, 255},
                      .indexTop = 1440,
                      .charge = {3240, 840, 495, 375},
                      .chargeSign = {3840, 840, 375, 375},
                      .caption = TwipsRect{360, 2040, 4095, 375},
                      .element = TwipsRect{3120, 1965, 735, 495},
                      .oxidationSign = {4560, 2040, 375, 375},
                      .oxidationNumber = {5040, 1980, 735, 495},
                      .chargeSignLeft = 2400,
                      .chargePointSize = 13.5,
                      .oxidationNumberPointSize = 18,
                      .spokenName = "Edukt"});
}

FormulaPanelLayout productPanelLayout() {
  return panelLayout({.firstSymbol = 3,
                      .indexName = "lblI",
                      .firstIndex = 3,
                      .panel = 1,
                      .elementNumber = 1,
                      .symbolLefts = {360, 1200, 2160},
                      .symbolTop = 3600,
                      .indexLefts = {960, 1920, 2880},
                      .indexWidths = {255, 255, 135},
                      .indexTop = 3960,
                      .charge = {3120, 3360, 495, 375},
                      .chargeSign = {3960, 3360, 375, 375},
                      .caption = TwipsRect{240, 4560, 4095, 375},
                      .element = TwipsRect{3000, 4485, 735, 495},
                      .oxidationSign = {4440, 4560, 375, 375},
                      .oxidationNumber = {4920, 4500, 735, 495},
                      .chargeSignLeft = 2600,
                      .chargePointSize = 13.5,
                      .oxidationNumberPointSize = 18,
                      .spokenName = "Produkt"});
}

}  // namespace

// Both panels are built in the initialiser list, before the controls exist. So `tellAlsoThrough`
// can only run after `addControls` has set `formelEin_`, `list1_` and `list2_`; calling it earlier
// would dereference null pointers.
Redox::Redox(const FormulaCatalogue& catalogue, PlatformSeams seams, const QString& cataloguePath)
    : WorkingWindow(QStringLiteral("Redox"), QStringLiteral("Redoxzahl"), {165, 735, 11010, 7995},
                    windowFont()),
      catalogue_(catalogue),
      seams_(seams),
      cataloguePath_(cataloguePath),
      educt_(clientArea(), eductPanelLayout()),
      product_(clientArea(), productPanelLayout()) {
  addControls(clientArea());
  addMenus();
  connectEvents();
  educt_.tellAlsoThrough(*formelEin_);
  educt_.tellAlsoThrough(*list1_);
  product_.tellAlsoThrough(*list2_);
}

void Redox::addControls(QWidget& client) {
  formelEin_ = addTextBox(client, QStringLiteral("FormelEin"), {120, 120, 1695, 375}, smallFont());
  formelEin_->setAccessibleName(QStringLiteral("Formel eingeben, dann Eingabetaste"));

  addLabel(client, QStringLiteral("Label1"),
           QStringLiteral("Bitte eine Formel eingegeben (+ Eingabetaste) oder Verbindung aus der "
                          "Liste auswählen !"),
           {2160, 240, 6495, 255}, smallFont());

  cmdFormel_ = addButton(client, QStringLiteral("cmdFormel"),
                         QStringLiteral("Formel und Oxidationszahl anzeigen"),
                         {7080, 720, 1455, 255}, smallFont());
  // The button stays hidden but still works: Return in the text box calls its click, and the click
  // runs the educt analysis.
  cmdFormel_->hide();

  addLabel(client, QStringLiteral("lblEdukt"), QStringLiteral("  Edukt"), {9480, 360, 1095, 375},
           windowFont());
  list1_ = addList(client, QStringLiteral("List1"), {9120, 840, 2415, 3765}, smallFont(),
                   kEductListColour);
  list1_->setAccessibleName(QStringLiteral("Edukt"));
  addLabel(client, QStringLiteral("lblProdukt"), QStringLiteral("  Produkt"),
           {9480, 4920, 1575, 495}, sansSerifFont(18));
  list2_ = addList(client, QStringLiteral("List2"), {9120, 5520, 2415, 2010}, smallFont(),
                   kProductListColour);
  list2_->setAccessibleName(QStringLiteral("Produkt"));
}

void Redox::addMenus() {
  QMenu* datei = addMenu(*menuBar(), QStringLiteral("menDatei"), QStringLiteral("Datei"));
  connect(addMenuCommand(*datei, QStringLiteral("menFormnelL"), QStringLiteral("Formel-Liste")),
          &QAction::triggered, this, &Redox::openCatalogueInEditor);
  connect(addMenuCommand(*menuBar(), QStringLiteral("menHF"), QStringLiteral("Hauptfenster")),
          &QAction::triggered, this, &Redox::startWindowRequested);
  connect(addMenuCommand(*menuBar(), QStringLiteral("menEnde"), QStringLiteral("Ende")),
          &QAction::triggered, this, &Redox::programEndRequested);
}

void Redox::connectEvents() {
  // Return goes through the button rather than straight to the slot, so analysis starts from one
  // place whichever way it is triggered.
  connect(formelEin_, &QLineEdit::returnPressed, cmdFormel_, &QPushButton::click);
  connect(cmdFormel_, &QPushButton::clicked, this, &Redox::analyseEduct);
  new CompoundChoice(catalogue_, *list1_, *formelEin_, *cmdFormel_);
  // The row number the chooser emits is used as an index into `list2_` by `analyseProduct`.
  connect(new RowChoice(*list2_), &RowChoice::chosen, this, &Redox::analyseProduct);
}

// The product panel keeps the last chosen product; only the candidates go.
void Redox::analyseEduct() {
  // The old charge and candidates go before the empty-text check, so clearing the text and
  // pressing Return leaves no stale candidates from the previous educt.
  educt_.clearCharge();
  list2_->clear();
  const std::string text = formelEin_->text().toStdString();
  if (text.empty()) return;
  // Five groups are kept, although only the first three count.
  const FormulaAnalysis analysis = analyseFormula(text, kKeptGroups);
  educt_.showAnalysis(analysis);
  // The candidates depend on both the analysed educt and the catalogue, so the list is rebuilt on
  // every analysis.
  list2_->addItems(productCandidateRows(analysis, catalogue_));
}

void Redox::analyseProduct(int row) {
  product_.clearCharge();
  // `QListWidget::item` gives null for a row outside the list, for example -1 when nothing is
  // selected; the product panel then keeps only its cleared charge.
  const QListWidgetItem* item = list2_->item(row);
  if (item == nullptr) return;
  const std::string line = item->text().toStdString();
  // Only the formula part of the chosen row is analysed. A row that yields no formula stops here,
  // with the charge already cleared.
  const std::string_view formula = formulaOfLine(line);
  if (formula.empty()) return;
  product_.showAnalysis(analyseFormula(formula, kKeptGroups));
}

void Redox::openCatalogueInEditor() {
  // The bare file name is used only in the messages; the full path is what is checked and opened.
  const QString fileName = QFileInfo(cataloguePath_).fileName();
  // A missing file and an editor that does not start give different messages, and the existence
  // check comes first, so the editor is only asked to open a file that exists.
  if (!QFileInfo::exists(cataloguePath_)) {
    seams_.boxes.showMessage(catalogueMissingForEditorMessage(fileName));
    return;
  }
  if (!seams_.editor.openCatalogue(cataloguePath_)) {
    seams_.boxes.showMessage(editorNotStartedMessage(fileName));
  }
}

}  // namespace redox
