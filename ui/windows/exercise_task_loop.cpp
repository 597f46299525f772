#include "ui/windows/exercise_task_loop.h"

#include "engine/exercise_task.h"
#include "ui/windows/exercise_boxes.h"

namespace redox {
namespace {

InputBoxRequest questionBox(QPoint place) {
  return {QStringLiteral("Bitte die Oxidationszahl eingeben!"), QStringLiteral("Oxidationszahl"),
          place};
}

MessageBoxRequest endBox() {
  return {QStringLiteral("Ende"), QStringLiteral("keine Formeln mehr vorhanden"), BoxIcon::None,
          BoxButtons::Ok};
}

// Formulas that cannot be set leave the pool on the way; none is left when
// the pool runs dry.
std::optional<double> setNextTask(ExerciseBoard& board, RandomSource& random) {
  while (board.poolSize() > 0) {
    const std::size_t row = drawnRow(random.next(), static_cast<std::size_t>(board.poolSize()));
    if (const std::optional<double> expected = board.setTask(static_cast<int>(row))) {
      return expected;
    }
  }
  return std::nullopt;
}

// True once the answer is right; false on an empty answer.
bool askUntilRight(double expected, const ExerciseBoard& board, ModalBoxes& boxes) {
  for (;;) {
    const QString answer = boxes.askText(questionBox(board.questionPlace()));
    if (answer.isEmpty()) return false;
    if (isRightAnswer(answer.toStdString(), expected)) return true;
    boxes.showMessage(wrongAnswerBox());
  }
}

}  // namespace

void runExercise(ExerciseBoard& board, ModalBoxes& boxes, RandomSource& random) {
  random.seed();
  board.fillPool();
  for (;;) {
    board.setResultVisible(false);
    const std::optional<double> expected = setNextTask(board, random);
    if (!expected) {
      boxes.showMessage(endBox());
      return;
    }
    if (!askUntilRight(*expected, board, boxes)) return;
    board.setResultVisible(true);
    if (boxes.showMessage(rightAnswerBox()) != BoxAnswer::Yes) return;
  }
}

}  // namespace redox
