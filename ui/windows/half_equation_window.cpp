#include "ui/windows/half_equation_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <utility>

#include "engine/equation_balance.h"
#include "engine/half_equation_setup.h"
#include "engine/product_candidates.h"
#include "engine/spoken_text.h"
#include "ui/parts/compound_choice.h"
#include "ui/parts/control_setup.h"
#include "ui/parts/help_text_box.h"
#include "ui/parts/kept_steps.h"
#include "ui/parts/panel_places.h"
#include "ui/parts/row_choice.h"
#include "ui/parts/straight_line.h"
#include "ui/parts/ui_fonts.h"
#include "ui/platform/screen_reader.h"

namespace redox {
namespace {

// Groups kept when reading a formula; only the first three count.
constexpr std::size_t kKeptGroups = 10;

const QColor kChosenMediumColour(255, 0, 0);
const QColor kOtherMediumColour(224, 224, 224);
const QColor kEductListColour(255, 224, 192);
const QColor kProductListColour(255, 192, 128);
const QColor kHelpColour(255, 255, 128);
const QColor kKindColour(255, 0, 0);
const QColor kCoefficientColour(0, 192, 0);
const QColor kElectronColour(255, 128, 0);
const QColor kHydroniumColour(192, 0, 192);
const QColor kWaterColour(0, 0, 255);
const QColor kHydroxideColour(0, 128, 128);
const QColor kSpectatorColour(96, 96, 96);
const QColor kIonicLineColour(0, 0, 0);
const QColor kImbalanceColour(255, 0, 0);

constexpr int kHelpTopWhenShown = 3000;

const QString kHelpText = QStringLiteral(
    "Wählen Sie ein Edukt aus, dann ein Produkt im unteren Fenster. \r\n"
    "Das Programm stellt dann die dazugehörige Redox-Teilgleichung auf.\r\n"
    "Weitere Edukte (Formeln) können Sie im Hauptfenster unter Datei \r\n"
    "eingeben und speichern.\r\n"
    "Es setzt Koeffizienten, Zuschauer-Ionen und H3O+ oder OH- ein (sauer \r\n"
    "oder alkalisch). Eine gemerkte Oxidation und Reduktion ergeben die \r\n"
    "Redoxgleichung; unter Übung stellen Sie Teilgleichungen selbst auf.\r\n"
    "Klicken Sie auf das Textfeld, um diesen Text wieder zu entfernen!\r\n");

// The fixed warning, and below it what does not balance, one line each.
MessageBoxRequest wrongEquationWarning(const EquationImbalance& imbalance) {
  QStringList lines;
  for (const std::string& line : imbalanceLines(imbalance)) lines << QString::fromStdString(line);
  return {
      QStringLiteral(" => fehlerhafte Gleichung !"),
      QStringLiteral("Die Gleichung kann das Programm in dieser Form nicht richtig aufstellen!"),
      BoxIcon::Critical, BoxButtons::Ok, lines.join(QLatin1Char('\n'))};
}

QFont smallFont() { return sansSerifFont(8.25); }
QFont termFont() { return sansSerifFont(13.5); }

// The window never names the element: its rows show only the oxidation
// number above the start of each formula.
FormulaPanelLayout eductRowLayout() {
  return panelLayout({.firstSymbol = 0,
                      .indexName = "lblIndex",
                      .firstIndex = 0,
                      .panel = 0,
                      .symbolLefts = {240, 1200, 2160},
                      .symbolTop = 1800,
                      .indexLefts = {960, 1920, 2880},
                      .indexWidths = {135, 255, 255},
                      .indexTop = 2160,
                      .charge = {3120, 1560, 495, 375},
                      .chargeSign = {3960, 1560, 375, 375},
                      .caption = std::nullopt,
                      .element = std::nullopt,
                      .oxidationSign = {720, 1320, 255, 375},
                      .oxidationNumber = {1080, 1320, 375, 375},
                      .chargeSignLeft = 2500,
                      .chargePointSize = 12,
                      .oxidationNumberPointSize = 13.5,
                      .spokenName = "Edukt"});
}

FormulaPanelLayout productRowLayout() {
  return panelLayout({.firstSymbol = 3,
                      .indexName = "lblI",
                      .firstIndex = 3,
                      .panel = 1,
                      .symbolLefts = {240, 1080, 2040},
                      .symbolTop = 4200,
                      .indexLefts = {840, 1800, 2760},
                      .indexWidths = {255, 255, 135},
                      .indexTop = 4560,
                      .charge = {2880, 3960, 495, 375},
                      .chargeSign = {3720, 3960, 375, 375},
                      .caption = std::nullopt,
                      .element = std::nullopt,
                      .oxidationSign = {720, 3720, 255, 375},
                      .oxidationNumber = {1200, 3720, 375, 375},
                      .chargeSignLeft = 2600,
                      .chargePointSize = 12,
                      .oxidationNumberPointSize = 13.5,
                      .spokenName = "Produkt"});
}

EquationTermsLayout termsLayout() {
  auto term = [](const char* name, TwipsRect place, const QColor& colour) {
    return LabelLayout{QLatin1String(name), place, termFont(), colour};
  };
  // The hydroxide ions stand where the hydronium ions would; the spectators
  // after the water, the last term of each row; the equation as ions below
  // the product row.
  return {.kind = term("lblRO", {720, 360, 3015, 375}, kKindColour),
          .eductCoefficient = term("lblKoeffEdukt", {120, 1920, 375, 375}, kCoefficientColour),
          .coefficient = term("lblKoeffE", {120, 4320, 375, 375}, kCoefficientColour),
          .eductElectrons = term("lblEe", {2760, 1920, 1095, 495}, kElectronColour),
          .productElectrons = term("lblPe", {2760, 4320, 1095, 495}, kElectronColour),
          .eductHydronium = term("lblH3OE", {4080, 1920, 1815, 495}, kHydroniumColour),
          .productHydronium = term("lblH3OP", {4200, 4320, 1575, 375}, kHydroniumColour),
          .eductHydroxide = term("lblOHE", {4080, 1920, 1815, 495}, kHydroxideColour),
          .productHydroxide = term("lblOHP", {4200, 4320, 1575, 375}, kHydroxideColour),
          .eductWater = term("lblH2OE", {5880, 1920, 1575, 375}, kWaterColour),
          .productWater = term("lblH2OP", {5880, 4200, 1455, 495}, kWaterColour),
          .eductSpectators = term("lblZuschauerE", {7560, 1920, 1335, 375}, kSpectatorColour),
          .productSpectators = term("lblZuschauerP", {7440, 4320, 1455, 375}, kSpectatorColour),
          .ionicLine = LabelLayout{QStringLiteral("lblIonen"),
                                   {240, 4920, 8655, 255},
                                   sansSerifFont(10),
                                   kIonicLineColour},
          // right of lblRO and below the medium buttons, where nothing else stands
          .imbalanceMark = term("lblNichtAusgeglichen", {3840, 360, 2775, 375}, kImbalanceColour)};
}

KeptStepsLayout keptStepsLayout() {
  const QColor black(0, 0, 0);
  return {.oxidation = {QStringLiteral("lblOxidationGemerkt"),
                        {240, 5280, 8655, 255},
                        sansSerifFont(10),
                        black},
          .reduction = {QStringLiteral("lblReduktionGemerkt"),
                        {240, 5520, 8655, 255},
                        sansSerifFont(10),
                        black},
          .redoxEquation = {QStringLiteral("lblRedoxgleichung"),
                            {240, 5820, 8655, 735},
                            sansSerifFont(10, true),
                            black}};
}

// In place of each term a number box, with the plus sign and the species
// where the term writes them; the kind of step where it is written, above
// the educt; the commands where "neue Gleichung" and "Teilgleichung merken"
// stand, and the judgement where the kept steps are.
PracticeLayout practiceLayout() {
  auto term = [](const char* box, TwipsRect place, const char* plus, const char* species,
                 int speciesWidth) {
    return AnswerBoxLayout{QLatin1String(box),
                           place,
                           QLatin1String(plus),
                           QLatin1String(species),
                           {place.left - 240, place.top, 240, 375},
                           {place.left + place.width + 45, place.top, speciesWidth, 375}};
  };
  auto coefficient = [](const char* box, TwipsRect place) {
    return AnswerBoxLayout{QLatin1String(box), place};
  };
  return {
      .answers =
          {.boxes = {coefficient("txtKoeffEdukt", {120, 1920, 495, 375}),
                     term("txtElektronenE", {3240, 1920, 435, 375}, "lblPlusElektronenE",
                          "lblElektronenE", 375),
                     term("txtIonenE", {4440, 1920, 435, 375}, "lblPlusIonenE", "lblIonenE", 735),
                     term("txtWasserE", {6000, 1920, 435, 375}, "lblPlusWasserE", "lblWasserE",
                          735),
                     coefficient("txtKoeffProdukt", {120, 4320, 495, 375}),
                     term("txtElektronenP", {3240, 4320, 435, 375}, "lblPlusElektronenP",
                          "lblElektronenP", 375),
                     term("txtIonenP", {4440, 4320, 435, 375}, "lblPlusIonenP", "lblIonenP", 735),
                     term("txtWasserP", {6000, 4320, 435, 375}, "lblPlusWasserP", "lblWasserP",
                          735)},
           .boxFont = sansSerifFont(12),
           .termFont = termFont(),
           .oxidationName = QStringLiteral("optOxidation"),
           .oxidation = {720, 360, 1455, 375},
           .reductionName = QStringLiteral("optReduktion"),
           .reduction = {2280, 360, 1455, 375},
           .kindFont = sansSerifFont(12)},
      .check = {QStringLiteral("cmdPruefen"), QStringLiteral("prüfen"), {1920, 6840, 1095, 495}},
      .solution = {QStringLiteral("cmdLoesung"), QStringLiteral("Lösung"), {3120, 6840, 1095, 495}},
      .next = {QStringLiteral("cmdNaechste"),
               QStringLiteral("nächste Aufgabe"),
               {4440, 6840, 2175, 495}},
      .commandFont = smallFont(),
      .judgement = {QStringLiteral("lblUrteil"),
                    {240, 5280, 8655, 375},
                    sansSerifFont(12),
                    QColor(0, 0, 0)},
      .score = {
          QStringLiteral("lblPunkte"), {240, 6480, 4095, 255}, sansSerifFont(10), QColor(0, 0, 0)}};
}

const QString kPracticeCaption = QStringLiteral("Übung");
const QString kEndPracticeCaption = QStringLiteral("Übung beenden");

struct LinePlace {
  const char* name;
  QPoint from;
  QPoint to;
};

// The arrow from the educt row down to the product row's side: a shaft and
// two barbs at its right end.
constexpr LinePlace kArrow[] = {{"Line1", {600, 3120}, {7680, 3120}},
                                {"Line2", {7680, 3120}, {7200, 2880}},
                                {"Line3", {7680, 3120}, {7320, 3360}}};

}  // namespace

frmGleichung::frmGleichung(const FormulaCatalogue& catalogue, ModalBoxes& boxes,
                           RandomSource& random)
    : WorkingWindow(QStringLiteral("frmGleichung"), QStringLiteral("Redox - Teilgleichung"),
                    {165, 735, 8205, 6750}, smallFont()),
      catalogue_(catalogue),
      boxes_(boxes),
      educt_(clientArea(), eductRowLayout()),
      product_(clientArea(), productRowLayout()),
      terms_(clientArea(), termsLayout()),
      kept_(clientArea(), keptStepsLayout()),
      practice_(clientArea(), practiceLayout(), educt_, product_, boxes, random) {
  addControls(clientArea());
  addArrow(clientArea());
  addMenus();
  connectEvents();
  setKeyboardOrder();
  text1_->raise();
  tellMedium(medium_);
  tellEquation();
}

void frmGleichung::addControls(QWidget& client) {
  cmdSauer_ = addButton(client, QStringLiteral("cmdSauer"), QStringLiteral("sauer"),
                        {4680, 0, 1095, 255}, smallFont());
  setButtonColour(*cmdSauer_, kChosenMediumColour);
  cmdSauer_->setAccessibleName(QStringLiteral("Medium sauer"));
  cmdAlkalisch1_ = addButton(client, QStringLiteral("cmdAlkalisch1"), QStringLiteral("alkalisch"),
                             {5760, 0, 1095, 255}, smallFont());
  setButtonColour(*cmdAlkalisch1_, kOtherMediumColour);
  cmdAlkalisch1_->setAccessibleName(QStringLiteral("Medium alkalisch"));

  // Formulas are not typed here: the educt always comes from the list.
  formelEin_ = addTextBox(client, QStringLiteral("FormelEin"), {120, 480, 1695, 375}, smallFont());
  formelEin_->setAccessibleName(QStringLiteral("Formel des Edukts"));
  formelEin_->hide();
  addLabel(client, QStringLiteral("Label1"),
           QStringLiteral("Bitte eine Formel eingegeben (+ Eingabetaste) oder Verbindung aus der "
                          "Liste auswählen !"),
           {2040, 600, 6495, 255}, smallFont())
      ->hide();
  cmdFormel_ = addButton(client, QStringLiteral("cmdFormel"),
                         QStringLiteral("Formel und Oxidationszahl anzeigen"),
                         {6960, 960, 1455, 255}, smallFont());
  cmdFormel_->hide();

  addLabel(client, QStringLiteral("lblEdukt"), QStringLiteral("  Edukt"), {9360, 240, 1455, 375},
           sansSerifFont(18));
  list1_ = addList(client, QStringLiteral("List1"), {9000, 720, 2415, 3765}, smallFont(),
                   kEductListColour);
  list1_->setAccessibleName(QStringLiteral("Edukt"));
  addLabel(client, QStringLiteral("lblProdukt"), QStringLiteral("  Produkt"),
           {9240, 4800, 1575, 495}, sansSerifFont(18));
  list2_ = addList(client, QStringLiteral("List2"), {9000, 5280, 2415, 2010}, smallFont(),
                   kProductListColour);
  list2_->setAccessibleName(QStringLiteral("Produkt"));

  text1_ = new HelpTextBox(client, kHelpText);
  placeControl(*text1_, QStringLiteral("Text1"), {1920, 4560, 5295, 1695});
  text1_->setFont(smallFont());
  setBackgroundColour(*text1_, kHelpColour);
  text1_->setAccessibleName(QStringLiteral("Hilfe"));
  // As the labels do: the substitute font needs more room than the layout
  // gives, and a pupil must not have to scroll the help.
  text1_->resize(text1_->size().expandedTo(text1_->sizeHint()));
  text1_->hide();

  cmdNeu_ = addButton(client, QStringLiteral("cmdNeu"), QStringLiteral("neue Gleichung"),
                      {6720, 6840, 1695, 495}, smallFont());
  cmdMerken_ =
      addButton(client, QStringLiteral("cmdMerken"), QStringLiteral("Teilgleichung merken"),
                {4440, 6840, 2175, 495}, smallFont());
  cmdMerken_->setEnabled(false);
}

void frmGleichung::addArrow(QWidget& client) {
  for (const LinePlace& line : kArrow) {
    new StraightLine(client, QLatin1String(line.name), line.from, line.to);
  }
}

// The pupil chooses educt and product first; the help text, when it is shown,
// comes last. During the exercise only its controls are there to be reached.
void frmGleichung::setKeyboardOrder() {
  std::vector<QWidget*> order{list1_, list2_, cmdMerken_, cmdNeu_, cmdSauer_, cmdAlkalisch1_};
  const std::vector<QWidget*> practice = practice_.keyboardOrder();
  order.insert(order.end(), practice.begin(), practice.end());
  order.push_back(text1_);
  setTabChain(order);
}

void frmGleichung::addMenus() {
  connect(addMenuCommand(*menuBar(), QStringLiteral("menHFG"), QStringLiteral("Hauptfenster")),
          &QAction::triggered, this, &frmGleichung::startWindowRequested);
  connect(addMenuCommand(*menuBar(), QStringLiteral("menHelp"), QStringLiteral("Hilfe")),
          &QAction::triggered, this, &frmGleichung::showHelp);
  menUebung_ = addMenuCommand(*menuBar(), QStringLiteral("menUebung"), kPracticeCaption);
  connect(menUebung_, &QAction::triggered, this, &frmGleichung::togglePractice);
  connect(addMenuCommand(*menuBar(), QStringLiteral("menEndeG"), QStringLiteral("Ende")),
          &QAction::triggered, this, &frmGleichung::programEndRequested);
}

void frmGleichung::connectEvents() {
  connect(cmdFormel_, &QPushButton::clicked, this, &frmGleichung::analyseEduct);
  connect(new CompoundChoice(catalogue_, *list1_, *formelEin_, *cmdFormel_),
          &CompoundChoice::analysed, this, &frmGleichung::takeNewEduct);
  connect(new RowChoice(*list2_), &RowChoice::chosen, this, &frmGleichung::chooseProduct);
  connect(cmdSauer_, &QPushButton::clicked, this, [this] { chooseMedium(Medium::Acidic); });
  connect(cmdAlkalisch1_, &QPushButton::clicked, this, [this] { chooseMedium(Medium::Alkaline); });
  connect(cmdNeu_, &QPushButton::clicked, this, &frmGleichung::startNewEquation);
  connect(cmdMerken_, &QPushButton::clicked, this, &frmGleichung::keepStandingStep);
  connect(text1_, &HelpTextBox::clicked, text1_, &QWidget::hide);
}

// The electrons and the kind of the last equation go only once the new
// educt has been analysed.
void frmGleichung::takeNewEduct() {
  terms_.clearElectronsAndKind();
  forgetStandingEquation();
  tellEquation();
}

void frmGleichung::forgetStandingEquation() {
  standingProduct_.reset();
  standingStep_.reset();
  cmdMerken_->setEnabled(false);
}

// The product row and its coefficient keep the last product until the next
// one is chosen; only the candidates go at once.
void frmGleichung::analyseEduct() {
  terms_.clearAddedTermsOfNewEduct();
  educt_.clearCharge();
  list2_->clear();
  eductAnalysis_.reset();
  const std::string text = formelEin_->text().toStdString();
  if (text.empty()) return;
  eductAnalysis_ = analyseFormula(text, kKeptGroups);
  educt_.showAnalysis(*eductAnalysis_);
  list2_->addItems(offeredProductRows(*eductAnalysis_));
}

// Only the products to which a half-equation can be set up in the medium.
QStringList frmGleichung::offeredProductRows(const FormulaAnalysis& educt) const {
  QStringList rows;
  for (const int slot : findProductCandidateSlots(educt, catalogue_)) {
    const CatalogueEntry& entry = catalogue_.entry(slot);
    if (canSetUpHalfEquation(educt, analyseFormula(entry.formula, kKeptGroups), medium_)) {
      rows << QString::fromStdString(entry.line);
    }
  }
  return rows;
}

// Products are listed only for an analysed educt.
void frmGleichung::chooseProduct(int row) {
  const QListWidgetItem* item = list2_->item(row);
  if (item != nullptr && eductAnalysis_) showHalfEquation(*eductAnalysis_, item->text());
}

// The warning box is modal and comes while the product and its coefficients
// already stand and the terms of the new equation do not yet. It comes only
// where a formula cannot be counted: every other pair the list offers is set
// up balanced.
void frmGleichung::showHalfEquation(const FormulaAnalysis& educt, const QString& line) {
  terms_.clearForNewProduct();
  product_.clearCharge();
  const std::string productFormula(formulaOfLine(line.toStdString()));
  const FormulaAnalysis product = analyseFormula(productFormula, kKeptGroups);
  product_.showAnalysis(product);
  const auto setUp = setUpHalfEquation(educt, product, medium_, catalogue_);
  const ShownHalfEquation equation = setUp ? setUp->equation : ShownHalfEquation{};
  terms_.showCoefficients(equation);
  if (setUp && setUp->warning) boxes_.showMessage(wrongEquationWarning(*setUp->warning));
  terms_.showTerms(equation);
  if (setUp && setUp->warning && !setUp->warning->balances()) terms_.markUnbalanced();
  standingProduct_ = line;
  standingStep_ =
      KeptHalfEquation::keep(formelEin_->text().trimmed().toStdString(), productFormula, medium_);
  cmdMerken_->setEnabled(standingStep_.has_value());
  tellEquation();
}

// The chosen medium's button is red. The products are offered anew for the
// educt that stands, and the equation that stands is set up in the new
// medium where its product is still offered; otherwise it goes.
void frmGleichung::chooseMedium(Medium medium) {
  setButtonColour(*cmdSauer_, medium == Medium::Acidic ? kChosenMediumColour : kOtherMediumColour);
  setButtonColour(*cmdAlkalisch1_,
                  medium == Medium::Alkaline ? kChosenMediumColour : kOtherMediumColour);
  tellMedium(medium);
  if (medium == medium_) return;
  medium_ = medium;
  if (!eductAnalysis_) return;
  const std::optional<QString> standing = standingProduct_;
  forgetStandingEquation();
  list2_->clear();
  list2_->addItems(offeredProductRows(*eductAnalysis_));
  const QList<QListWidgetItem*> found =
      standing ? list2_->findItems(*standing, Qt::MatchExactly) : QList<QListWidgetItem*>{};
  if (!found.isEmpty()) {
    list2_->setCurrentItem(found.first());
  } else if (standing) {
    product_.clearAll();
    terms_.clearForNewProduct();
    terms_.clearKind();
  }
  tellEquation();
}

void frmGleichung::tellMedium(Medium medium) {
  const std::array<QWidget*, 2> buttons{cmdSauer_, cmdAlkalisch1_};
  tellScreenReader(QString::fromStdString(mediumSentence(medium)), buttons);
}

// The rows, the kept educt, the medium and the kind of the last step stay,
// so that a product can still be chosen for the last educt.
void frmGleichung::startNewEquation() {
  educt_.clearAll();
  product_.clearAll();
  terms_.clearForNewEquation();
  forgetStandingEquation();
  tellEquation();
}

// A step without electrons, or one that cannot be counted, is never kept:
// the button is disabled then.
void frmGleichung::keepStandingStep() {
  if (!standingStep_) return;
  const std::array<QWidget*, 1> button{cmdMerken_};
  tellScreenReader(QString::fromStdString(kept_.keep(*standingStep_)), button);
}

void frmGleichung::togglePractice() {
  if (practice_.running()) {
    endPractice();
  } else {
    startPractice();
  }
}

// The exercise borrows the two formula rows; everything else that could
// change the equation stands aside until it ends.
void frmGleichung::startPractice() {
  const PanelSnapshot educt = educt_.snapshot();
  const PanelSnapshot product = product_.snapshot();
  text1_->hide();
  setEquationControlsShown(false);
  if (!practice_.start(catalogue_, medium_)) {
    setEquationControlsShown(true);
    return;
  }
  rowsBeforePractice_ = {educt, product};
  menUebung_->setText(kEndPracticeCaption);
}

// The window as it was before the exercise.
void frmGleichung::endPractice() {
  practice_.stop();
  menUebung_->setText(kPracticeCaption);
  educt_.restore(rowsBeforePractice_.first);
  product_.restore(rowsBeforePractice_.second);
  setEquationControlsShown(true);
  list1_->setFocus(Qt::OtherFocusReason);
  tellEquation();
}

void frmGleichung::setEquationControlsShown(bool shown) {
  terms_.setVisible(shown);
  kept_.setVisible(shown);
  for (QWidget* control : std::initializer_list<QWidget*>{cmdMerken_, cmdNeu_}) {
    control->setVisible(shown);
  }
  for (QWidget* control :
       std::initializer_list<QWidget*>{list1_, list2_, cmdSauer_, cmdAlkalisch1_}) {
    control->setEnabled(shown);
  }
}

// The equation as one sentence, where the pupil's focus is: on the two lists
// from which it is chosen.
void frmGleichung::tellEquation() {
  EquationReading equation;
  terms_.readInto(equation);
  equation.educt = educt_.reading();
  equation.product = product_.reading();
  const std::array<QWidget*, 2> lists{list1_, list2_};
  tellScreenReader(QString::fromStdString(equationSentence(equation)), lists);
}

// The help takes the focus, so that a screen reader reads it and a key takes
// it away again.
void frmGleichung::showHelp() {
  text1_->move(text1_->x(), twipsToPixels(kHelpTopWhenShown));
  text1_->show();
  text1_->raise();
  text1_->setFocus(Qt::OtherFocusReason);
}

}  // namespace redox
