#pragma once

#include <QObject>
#include <map>
#include <optional>
#include <string>

#include "catalogue/formula_catalogue.h"
#include "engine/half_equation_exercise.h"
#include "engine/half_equation_tasks.h"
#include "ui/parts/answer_boxes.h"
#include "ui/parts/formula_panel.h"
#include "ui/platform/modal_boxes.h"
#include "ui/platform/random_source.h"

class QLabel;
class QPushButton;
class QWidget;

namespace redox {

struct CommandLayout {
  QString name;
  QString text;
  TwipsRect place;
};

struct PracticeLayout {
  AnswerBoxesLayout answers;
  CommandLayout check;
  CommandLayout solution;
  CommandLayout next;
  QFont commandFont;
  LabelLayout judgement;
  LabelLayout score;
};

// The half-equation exercise in the half-equation window: a random pair of
// the catalogue stands in the window's two formula rows, and the pupil sets
// up its half-equation in number boxes, three tries a task, with the score
// of the exercise that runs. The window lends it its two rows and gets them
// back when the exercise ends.
class HalfEquationPractice : public QObject {
  Q_OBJECT

 public:
  HalfEquationPractice(QWidget& client, const PracticeLayout& layout, FormulaPanel& educt,
                       FormulaPanel& product, ModalBoxes& boxes, RandomSource& random);

  // The first task of the catalogue's tasks in the medium; false, after a
  // message, where it offers none.
  bool start(const FormulaCatalogue& catalogue, Medium medium);
  void stop();
  bool running() const { return exercise_.has_value(); }

  // The way Tab goes: the boxes, the kind, the three commands.
  std::vector<QWidget*> keyboardOrder() const;

 protected:
  // Return, wherever the focus stands in the exercise, checks a task that is
  // open and draws the next after one that is over; the menu bar keeps its
  // own Return.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void takeReturn();
  void check();
  void giveSolution();
  void nextTask();
  void showTask();
  void finishTask(const QString& sentence);
  void showScore();
  void showJudgement(const QString& sentence);
  void setVisible(bool visible);
  void tell(const std::string& sentence);

  FormulaPanel& educt_;
  FormulaPanel& product_;
  ModalBoxes& boxes_;
  RandomSource& random_;
  AnswerBoxes answers_;
  QPushButton* check_;
  QPushButton* solution_;
  QPushButton* next_;
  QLabel* judgement_;
  QLabel* score_;
  std::optional<HalfEquationExercise> exercise_;
  // The catalogue does not change while the program runs: each medium's
  // tasks are found once, at the first exercise in it.
  std::map<Medium, std::vector<HalfEquationTask>> pools_;
};

}  // namespace redox
