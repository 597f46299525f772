#pragma once

#include <QPoint>
#include <optional>

#include "catalogue/formula_catalogue.h"
#include "ui/parts/formula_panel.h"
#include "ui/platform/modal_boxes.h"
#include "ui/platform/random_source.h"
#include "ui/windows/exercise_task_loop.h"
#include "ui/windows/working_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace redox {

// The exercise window: "Aufgaben" asks the pupil for the oxidation numbers of
// the catalogue's formulas in random order; "Berechung" opens the free mode,
// in which a formula typed in or picked by name is shown with its oxidation
// number.
class Uebung : public WorkingWindow, private ExerciseBoard {
  Q_OBJECT

 public:
  Uebung(const FormulaCatalogue& catalogue, ModalBoxes& boxes, RandomSource& random);

  // The signed oxidation number found by the last analysis, which the
  // exercise expects as the answer; 0 before the first.
  double lastOxidationNumber() const { return lastOxidationNumber_; }

 private:
  void addControls(QWidget& client);
  void addMenus();
  void connectEvents();
  void setFreeModeVisible(bool visible);

  void analyse();
  void startExercise();

  void fillPool() override;
  int poolSize() const override;
  std::optional<double> setTask(int row) override;
  void setResultVisible(bool visible) override;
  QPoint questionPlace() const override;

  const FormulaCatalogue& catalogue_;
  ModalBoxes& boxes_;
  RandomSource& random_;
  FormulaPanel panel_;
  QLineEdit* formelEin_ = nullptr;
  QLabel* label1_ = nullptr;
  QPushButton* cmdFormel_ = nullptr;
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  double lastOxidationNumber_ = 0.0;
};

}  // namespace redox
