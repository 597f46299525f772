/*
 * Runs the half-equation exercise inside the half-equation window. The constructor adds the answer
 * boxes, three commands and two labels, all hidden until start. start seeds the random source,
 * takes the medium's cached task pool and shows the first task. check, giveSolution and nextTask
 * then move the exercise from an open task to solved or not solved, and on to the next task. Each
 * of these updates the boxes, the labels and the screen reader. Return on any control in the
 * keyboard order checks an open task or draws the next one.
 */
#include "ui/windows/half_equation_practice.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/platform/screen_reader.h"
#include "ui/windows/exercise_boxes.h"

namespace redox {
namespace {

const QString kSolutionShown = QStringLiteral("die Lösung steht in den Feldern");

MessageBoxRequest noTasksMessage() {
  const QString sentence = QStringLiteral(
      "Der Katalog enthält keine Teilgleichung, die als Aufgabe gestellt werden kann.");
  return {QStringLiteral("Keine Aufgaben"), sentence, BoxIcon::None, BoxButtons::Ok, sentence};
}

QPushButton* addCommand(QWidget& client, const CommandLayout& layout, const QFont& font) {
  return addButton(client, layout.name, layout.text, layout.place, font);
}

// "Aufgabe: die Teilgleichung von Fe2+ zu Fe3+ in saurer Lösung aufstellen"
std::string taskSentence(const HalfEquationTask& task) {
  // Any medium other than acidic is read as alkaline.
  const char* medium =
      task.solution.medium == Medium::Acidic ? "in saurer Lösung" : "in alkalischer Lösung";
  return "Aufgabe: die Teilgleichung von " + task.educt + " zu " + task.product + " " + medium +
         " aufstellen";
}

}  // namespace

HalfEquationPractice::HalfEquationPractice(QWidget& client, const PracticeLayout& layout,
                                           FormulaPanel& educt, FormulaPanel& product,
                                           ModalBoxes& boxes, RandomSource& random)
    : QObject(&client),
      educt_(educt),
      product_(product),
      boxes_(boxes),
      random_(random),
      answers_(client, layout.answers),
      check_(addCommand(client, layout.check, layout.commandFont)),
      solution_(addCommand(client, layout.solution, layout.commandFont)),
      next_(addCommand(client, layout.next, layout.commandFont)),
      judgement_(addLabel(client, layout.judgement)),
      score_(addLabel(client, layout.score)) {
  connect(check_, &QPushButton::clicked, this, &HalfEquationPractice::check);
  connect(solution_, &QPushButton::clicked, this, &HalfEquationPractice::giveSolution);
  connect(next_, &QPushButton::clicked, this, &HalfEquationPractice::nextTask);
  // Every control in the keyboard order gets this filter, so Return reaches takeReturn wherever
  // the focus stands.
  for (QWidget* control : keyboardOrder()) control->installEventFilter(this);
  setVisible(false);
}

bool HalfEquationPractice::start(const FormulaCatalogue& catalogue, Medium medium) {
  random_.seed();
  auto pool = pools_.find(medium);
  // A medium's tasks are looked up only the first time it is practised; after that the cached pool
  // is reused.
  if (pool == pools_.end())
    pool = pools_.emplace(medium, halfEquationTasks(catalogue, medium)).first;
  exercise_ = HalfEquationExercise::start(pool->second, random_.next());
  // With no task to offer, the controls stay hidden and the window restores its own controls.
  if (!exercise_) {
    boxes_.showMessage(noTasksMessage());
    return false;
  }
  answers_.setMedium(medium);
  setVisible(true);
  showScore();
  showTask();
  return true;
}

void HalfEquationPractice::stop() {
  exercise_.reset();
  setVisible(false);
}

// When no exercise runs, Return does nothing, but eventFilter still consumes it.
void HalfEquationPractice::takeReturn() {
  if (!exercise_) return;
  if (exercise_->state() == TaskState::Open) {
    check();
  } else {
    nextTask();
  }
}

bool HalfEquationPractice::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Enter is the keypad's Return key. Every other key, and every other event, passes on unchanged.
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QObject::eventFilter(watched, event);
  takeReturn();
  return true;
}

std::vector<QWidget*> HalfEquationPractice::keyboardOrder() const {
  std::vector<QWidget*> order = answers_.keyboardOrder();
  order.insert(order.end(), {check_, solution_, next_});
  return order;
}

// A wrong try is marked box by box and, while tries are left, asked again;
// the last one shows the solution. A right answer is praised, with the
// offer of the next task.
void HalfEquationPractice::check() {
  // This guard makes a second Return or a late click after the task has closed do nothing.
  if (!exercise_ || exercise_->state() != TaskState::Open) return;
  const AnswerJudgement judgement = exercise_->check(answers_.answer());
  answers_.mark(judgement);
  QString sentence = QString::fromStdString(judgement.sentence);
  // A task that is no longer solvable has used up its tries. The solution is filled into the
  // boxes, and the sentence becomes, for example, "... – die Lösung steht in den Feldern".
  if (exercise_->state() == TaskState::NotSolved) {
    answers_.showSolution(exercise_->task().solution);
    sentence += QStringLiteral(" – ") + kSolutionShown;
  }
  // While tries are left, the boxes stay editable. Only a verdict of Wrong brings the retry box.
  if (exercise_->state() == TaskState::Open) {
    showJudgement(sentence);
    if (judgement.verdict == AnswerVerdict::Wrong) boxes_.showMessage(wrongAnswerBox());
    return;
  }
  finishTask(sentence);
  // Only a solved task offers the next one. After a failed task, the focus waits on the next-task
  // button.
  if (exercise_->state() == TaskState::Solved &&
      boxes_.showMessage(rightAnswerBox()) == BoxAnswer::Yes) {
    nextTask();
  }
}

void HalfEquationPractice::giveSolution() {
  if (!exercise_ || exercise_->state() != TaskState::Open) return;
  exercise_->showSolution();
  answers_.showSolution(exercise_->task().solution);
  QString sentence = kSolutionShown;
  // The shared phrase starts in lower case, so its first letter is raised here: "Die Lösung steht
  // in den Feldern".
  sentence[0] = sentence[0].toUpper();
  finishTask(sentence);
}

void HalfEquationPractice::nextTask() {
  if (!exercise_) return;
  exercise_->nextTask(random_.next());
  showScore();
  showTask();
}

void HalfEquationPractice::showTask() {
  const HalfEquationTask& task = exercise_->task();
  educt_.showAnalysis(analyseFormula(task.educt));
  product_.showAnalysis(analyseFormula(task.product));
  answers_.clear();
  judgement_->clear();
  check_->setEnabled(true);
  solution_->setEnabled(true);
  // The focus is set before the sentence is told, so it already stands on one of the controls that
  // carry the sentence, and the sentence is read out at once. The answer boxes must offer at least
  // one control.
  answers_.keyboardOrder().front()->setFocus(Qt::OtherFocusReason);
  tell(taskSentence(task));
}

// Nothing can be changed any more; the next task is one key away.
void HalfEquationPractice::finishTask(const QString& sentence) {
  answers_.setReadOnly(true);
  check_->setEnabled(false);
  solution_->setEnabled(false);
  showScore();
  // The focus moves to the next-task button before the judgement is told, for the same reason.
  next_->setFocus(Qt::OtherFocusReason);
  showJudgement(sentence);
}

void HalfEquationPractice::showScore() {
  // This needs a running exercise; every caller holds one.
  showText(*score_, QString::fromStdString(scoreText(exercise_->score())));
}

void HalfEquationPractice::showJudgement(const QString& sentence) {
  showText(*judgement_, sentence);
  tell(sentence.toStdString());
}

void HalfEquationPractice::setVisible(bool visible) {
  answers_.setVisible(visible);
  for (QWidget* control :
       std::initializer_list<QWidget*>{check_, solution_, next_, judgement_, score_}) {
    control->setVisible(visible);
  }
}

void HalfEquationPractice::tell(const std::string& sentence) {
  // The sentence becomes the description of every control in the keyboard order, so it is also
  // read when the focus later comes to any of them.
  tellScreenReader(QString::fromStdString(sentence), keyboardOrder());
}

}  // namespace redox
