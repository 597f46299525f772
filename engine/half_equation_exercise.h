#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/half_equation_answer.h"
#include "engine/half_equation_tasks.h"

namespace redox {

// How a task of the exercise stands.
enum class TaskState {
  Open,
  Solved,
  // After the last wrong try or "Lösung": the solution is shown.
  NotSolved,
};

// The tasks finished in the exercise that runs, and how many of them solved.
struct ExerciseScore {
  int solved = 0;
  int finished = 0;
  bool operator==(const ExerciseScore&) const = default;
};

// "Gelöst: 3 von 5 Aufgaben", "Gelöst: 0 von 1 Aufgabe"
std::string scoreText(const ExerciseScore& score);

// One run of the half-equation exercise: a task at a time, drawn from the
// pool, three tries each.
class HalfEquationExercise {
 public:
  static constexpr int kTries = 3;

  // The exercise with its first task drawn by a uniform number in [0, 1);
  // nothing for an empty pool.
  static std::optional<HalfEquationExercise> start(std::vector<HalfEquationTask> pool,
                                                   double uniform);

  const HalfEquationTask& task() const { return pool_[current_]; }
  TaskState state() const { return state_; }
  int wrongTries() const { return wrongTries_; }
  ExerciseScore score() const { return score_; }

  // Judges an answer to the task. While the task is open, a right answer
  // solves it, and a wrong one, or one that is not reduced, is a wrong try:
  // the last one leaves the task not solved.
  AnswerJudgement check(const HalfEquationAnswer& answer);

  // "Lösung": an open task is not solved.
  void showSolution();

  // The next task, never the same pair as this one while the pool holds
  // another; an open task is left not solved.
  void nextTask(double uniform);

 private:
  explicit HalfEquationExercise(std::vector<HalfEquationTask> pool) : pool_(std::move(pool)) {}

  void finish(TaskState state);

  std::vector<HalfEquationTask> pool_;
  std::size_t current_ = 0;
  TaskState state_ = TaskState::Open;
  int wrongTries_ = 0;
  ExerciseScore score_;
};

}  // namespace redox
