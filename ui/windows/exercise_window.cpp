/*
 * Builds the exercise window and joins its two modes through one analysis path. In free mode, a
 * formula typed in or picked from the compound list reaches the hidden button, whose click runs
 * the analysis: the panel shows the formula, and its oxidation number is stored. For an exercise,
 * the window lends itself to runExercise as the board. The hidden second list holds the pool.
 * Setting a task types the formula into the text box and clicks the same hidden button, so the
 * stored oxidation number becomes the expected answer.
 */
#include "ui/windows/exercise_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <initializer_list>
#include <memory>

#include "engine/exercise_task.h"
#include "engine/formula_analysis.h"
#include "ui/parts/catalogue_rows.h"
#include "ui/parts/compound_choice.h"
#include "ui/parts/control_setup.h"
#include "ui/parts/panel_places.h"
#include "ui/parts/ui_fonts.h"

namespace redox {
namespace {

// Groups kept when reading a formula; only the first three count.
constexpr std::size_t kKeptGroups = 10;

// The question box stands at the same place on every screen.
constexpr int kQuestionCorner = 5000;

const QColor kCompoundListColour(255, 224, 192);
const QColor kPoolColour(128, 255, 128);

FormulaPanelLayout exercisePanelLayout() {
  return panelLayout({.firstSymbol = 0,
                      .indexName = "lblIndex",
                      .firstIndex = 0,
                      .panel = 0,
                      .chargeName = "lblLadung",
                      .elementNumber = 1,
                      .symbolLefts = {240, 1200, 2160},
                      .symbolTop = 1560,
                      .indexLefts = {960, 1920, 2880},
                      .indexWidths = {135, 255, 255},
                      .indexTop = 1920,
                      .charge = {3120, 1320, 495, 375},
                      .chargeSign = {3960, 1320, 375, 375},
                      .caption = TwipsRect{480, 2520, 4095, 375},
                      .element = TwipsRect{3120, 2500, 735, 495},
                      .oxidationSign = {4560, 2520, 375, 375},
                      .oxidationNumber = {5040, 2450, 975, 495},
                      .chargeSignLeft = 2500,
                      .chargePointSize = 13.5,
                      .oxidationNumberPointSize = 18,
                      .spokenName = "Formel"});
}

// The window has no font of its own: its controls use the default one.
QFont defaultFont() { return sansSerifFont(8.25); }

}  // namespace

// The panel is built in the initializer list, on the client area, before the body adds the other
// controls.
Uebung::Uebung(const FormulaCatalogue& catalogue, ModalBoxes& boxes, RandomSource& random)
    : WorkingWindow(QStringLiteral("Uebung"), QStringLiteral("Übung"), {165, 735, 8955, 6465},
                    defaultFont()),
      catalogue_(catalogue),
      boxes_(boxes),
      random_(random),
      panel_(clientArea(), exercisePanelLayout()) {
  addControls(clientArea());
  addMenus();
  connectEvents();
  // This step needs the text box and the compound list, so it must come after addControls; the
  // panel's sentences then also reach these two controls.
  panel_.tellAlsoThrough(*formelEin_);
  panel_.tellAlsoThrough(*list1_);
  // The window opens with the free-mode controls and the result hidden, until "Berechung" shows
  // them.
  setFreeModeVisible(false);
}

void Uebung::addControls(QWidget& client) {
  formelEin_ =
      addTextBox(client, QStringLiteral("FormelEin"), {240, 600, 1695, 375}, client.font());
  formelEin_->setAccessibleName(QStringLiteral("Formel eingeben, dann Eingabetaste"));

  label1_ = addLabel(client, QStringLiteral("Label1"),
                     QStringLiteral("Bitte eine Formel eingegeben (+ Eingabetaste) oder "
                                    "Verbindung aus der Liste auswählen !"),
                     {2280, 720, 6495, 255}, client.font());

  cmdFormel_ = addButton(client, QStringLiteral("cmdFormel"),
                         QStringLiteral("Formel und Oxidationszahl anzeigen"),
                         {8880, 600, 3015, 375}, client.font());
  // The button is never shown. It is reached only through Return in the text box, through the
  // compound choice and through setTask, and each of these runs analyse.
  cmdFormel_->hide();

  list1_ = addList(client, QStringLiteral("List1"), {9120, 720, 2415, 5715}, client.font(),
                   kCompoundListColour);
  list1_->setAccessibleName(QStringLiteral("Verbindungen"));
  list2_ =
      addList(client, QStringLiteral("List2"), {120, 4680, 1695, 1620}, client.font(), kPoolColour);
  list2_->setAccessibleName(QStringLiteral("Aufgaben, die noch kommen"));
  // The pool list is never shown. It exists only for fillPool, poolSize and setTask.
  list2_->hide();
}

void Uebung::addMenus() {
  connect(addMenuCommand(*menuBar(), QStringLiteral("menRZUe"), QStringLiteral("Aufgaben")),
          &QAction::triggered, this, &Uebung::startExercise);
  connect(addMenuCommand(*menuBar(), QStringLiteral("menRZB"), QStringLiteral("Berechung")),
          &QAction::triggered, this, [this] { setFreeModeVisible(true); });
  connect(addMenuCommand(*menuBar(), QStringLiteral("menRZH"), QStringLiteral("Hauptmenü")),
          &QAction::triggered, this, &Uebung::startWindowRequested);
}

void Uebung::connectEvents() {
  // Return clicks the hidden button, so typing a formula, picking one and setting a task all end
  // in analyse.
  connect(formelEin_, &QLineEdit::returnPressed, cmdFormel_, &QPushButton::click);
  connect(cmdFormel_, &QPushButton::clicked, this, &Uebung::analyse);
  new CompoundChoice(catalogue_, *list1_, *formelEin_, *cmdFormel_);
}

// The free mode's controls and the result, which an exercise hides again.
void Uebung::setFreeModeVisible(bool visible) {
  // The command button and the pool list are not among these controls, so they stay hidden in both
  // modes.
  for (QWidget* control : std::initializer_list<QWidget*>{formelEin_, label1_, list1_}) {
    control->setVisible(visible);
  }
  setResultVisible(visible);
}

void Uebung::analyse() {
  // The charge is cleared before the empty-text check. An empty text therefore clears the charge
  // but keeps the panel's other content and the last oxidation number.
  panel_.clearCharge();
  const std::string text = formelEin_->text().toStdString();
  if (text.empty()) return;
  const FormulaAnalysis analysis = analyseFormula(text, kKeptGroups);
  panel_.showAnalysis(analysis);
  // This value is what setTask returns, and the exercise compares answers against it.
  lastOxidationNumber_ = analysis.oxidationNumber;
}

// This call returns only when the exercise ends, because every step waits on a modal box.
void Uebung::startExercise() { runExercise(*this, boxes_, random_); }

void Uebung::fillPool() {
  // The pool is refilled from the catalogue at every exercise, so rows taken out in an earlier run
  // come back.
  list2_->clear();
  list2_->addItems(catalogueRows(catalogue_, &CatalogueEntry::formula));
}

int Uebung::poolSize() const { return list2_->count(); }

std::optional<double> Uebung::setTask(int row) {
  // takeItem hands the item to the caller, and the unique_ptr deletes it. The row leaves the pool
  // even when its formula cannot be set, so the drawing loop always shrinks the pool and ends.
  const std::unique_ptr<QListWidgetItem> taken(list2_->takeItem(row));
  const QString formula = taken->text();
  if (!canBeSetAsTask(formula.toStdString())) return std::nullopt;
  formelEin_->setText(formula);
  // The clicked signal runs analyse before click returns, so the oxidation number returned next
  // belongs to this formula.
  cmdFormel_->click();
  return lastOxidationNumber_;
}

void Uebung::setResultVisible(bool visible) { panel_.setResultVisible(visible); }

QPoint Uebung::questionPlace() const {
  const int corner = twipsToPixels(kQuestionCorner);
  // The place is measured from the top-left corner of the screen the window is on, not from the
  // window itself.
  return screen()->geometry().topLeft() + QPoint(corner, corner);
}

}  // namespace redox
