#pragma once

#include <QPoint>
#include <optional>

#include "ui/platform/modal_boxes.h"
#include "ui/platform/random_source.h"

namespace redox {

// What an exercise needs from the window it runs in.
class ExerciseBoard {
 public:
  virtual ~ExerciseBoard() = default;

  // Fills the pool afresh with the formula of every catalogue entry.
  virtual void fillPool() = 0;
  virtual int poolSize() const = 0;

  // Takes the row out of the pool and sets its formula as the task: the
  // window shows it and gives the oxidation number to be answered. A formula
  // that cannot be set gives none and leaves the window as it was.
  virtual std::optional<double> setTask(int row) = 0;

  // Shows or hides the oxidation number of the task with its sign.
  virtual void setResultVisible(bool visible) = 0;

  // Where the top-left corner of the question box's frame stands on the screen.
  virtual QPoint questionPlace() const = 0;
};

// Sets the pool's formulas in random order, each until it is answered right,
// as a chain of modal boxes. Ends on an empty answer, when the pupil wants no
// further task, or, after the end box, when no formula is left.
void runExercise(ExerciseBoard& board, ModalBoxes& boxes, RandomSource& random);

}  // namespace redox
