#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "catalogue/formula_catalogue.h"
#include "engine/formula_analysis.h"
#include "engine/half_equation_balance.h"
#include "engine/kept_half_equation.h"
#include "ui/parts/equation_terms.h"
#include "ui/parts/formula_panel.h"
#include "ui/parts/kept_steps.h"
#include "ui/platform/modal_boxes.h"
#include "ui/platform/random_source.h"
#include "ui/windows/half_equation_practice.h"
#include "ui/windows/working_window.h"

class QLineEdit;
class QListWidget;
class QAction;
class QPushButton;

namespace redox {

class HelpTextBox;

// The half-equation window: the pupil picks an educt by name and one of the
// compounds with the same element as its product, and sees the half-equation
// between them in acidic or alkaline solution, with the coefficients, the
// electrons, the hydronium or hydroxide ions, the water, the spectator ions
// and the kind of step. The pupil keeps an oxidation and a reduction to see
// the redox equation made of them, and practises setting half-equations up.
class frmGleichung : public WorkingWindow {
  Q_OBJECT

 public:
  frmGleichung(const FormulaCatalogue& catalogue, ModalBoxes& boxes, RandomSource& random);

 private:
  void addControls(QWidget& client);
  void addArrow(QWidget& client);
  void addMenus();
  void connectEvents();
  void setKeyboardOrder();

  void takeNewEduct();
  void analyseEduct();
  QStringList offeredProductRows(const FormulaAnalysis& educt) const;
  void chooseProduct(int row);
  void showHalfEquation(const FormulaAnalysis& educt, const QString& line);
  void chooseMedium(Medium medium);
  void tellMedium(Medium medium);
  void startNewEquation();
  void forgetStandingEquation();
  void keepStandingStep();
  void togglePractice();
  void startPractice();
  void endPractice();
  void setEquationControlsShown(bool shown);
  void showHelp();
  void tellEquation();

  const FormulaCatalogue& catalogue_;
  ModalBoxes& boxes_;
  FormulaPanel educt_;
  FormulaPanel product_;
  EquationTerms terms_;
  KeptSteps kept_;
  HalfEquationPractice practice_;
  // What every equation until the next educt starts from; none while no
  // educt is analysed.
  std::optional<FormulaAnalysis> eductAnalysis_;
  Medium medium_ = Medium::Acidic;
  // The product line whose equation stands, set up anew when the medium
  // changes; none after a new educt or "neue Gleichung".
  std::optional<QString> standingProduct_;
  // The standing equation as a step that can be kept; none without electrons.
  std::optional<KeptHalfEquation> standingStep_;
  std::pair<PanelSnapshot, PanelSnapshot> rowsBeforePractice_;
  QAction* menUebung_ = nullptr;
  QPushButton* cmdSauer_ = nullptr;
  QPushButton* cmdAlkalisch1_ = nullptr;
  QLineEdit* formelEin_ = nullptr;
  QPushButton* cmdFormel_ = nullptr;
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  HelpTextBox* text1_ = nullptr;
  QPushButton* cmdNeu_ = nullptr;
  QPushButton* cmdMerken_ = nullptr;
};

}  // namespace redox
