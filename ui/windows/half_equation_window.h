#pragma once

#include <QString>

#include "catalogue/formula_catalogue.h"
#include "engine/formula_analysis.h"
#include "engine/half_equation.h"
#include "ui/parts/equation_terms.h"
#include "ui/parts/formula_panel.h"
#include "ui/platform/modal_boxes.h"
#include "ui/windows/working_window.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace redox {

class HelpTextBox;

// The half-equation window: the pupil picks an educt by name and one of the
// compounds with the same element as its product, and sees the half-equation
// for acidic solution between them, with the coefficient, the electrons, the
// hydronium ions, the water and the kind of step.
class frmGleichung : public WorkingWindow {
  Q_OBJECT

 public:
  frmGleichung(const FormulaCatalogue& catalogue, ModalBoxes& boxes);

 private:
  void addControls(QWidget& client);
  void addArrow(QWidget& client);
  void addMenus();
  void connectEvents();
  void setKeyboardOrder();

  void takeNewEduct();
  void analyseEduct();
  void chooseProduct(int row);
  void showHalfEquation(const QString& line);
  void chooseAcidicMedium();
  void refuseAlkalineMedium();
  void startNewEquation();
  void showHelp();
  void tellEquation();

  const FormulaCatalogue& catalogue_;
  ModalBoxes& boxes_;
  FormulaPanel educt_;
  FormulaPanel product_;
  EquationTerms terms_;
  // What every build until the next educt starts from; the analysis itself
  // is kept for the check that the written equation balances.
  FormulaAnalysis eductAnalysis_;
  EductSummary eductSummary_;
  QPushButton* cmdSauer_ = nullptr;
  QPushButton* cmdAlkalisch1_ = nullptr;
  QLineEdit* formelEin_ = nullptr;
  QPushButton* cmdFormel_ = nullptr;
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  HelpTextBox* text1_ = nullptr;
  QPushButton* cmdNeu_ = nullptr;
};

}  // namespace redox
