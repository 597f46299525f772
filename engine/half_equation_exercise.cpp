/*
 * Runs one exercise over a fixed pool: start() draws the first task, check() judges answers and
 * counts wrong tries, and showSolution() or nextTask() close the task that is open. Every close
 * passes through finish(), the only place the score grows. Only an open task is ever closed, so
 * each drawn task counts at most once in the score.
 */
#include "engine/half_equation_exercise.h"

namespace redox {

std::string scoreText(const ExerciseScore& score) {
  return "Gelöst: " + std::to_string(score.solved) + " von " + std::to_string(score.finished) +
         (score.finished == 1 ? " Aufgabe" : " Aufgaben");
}

std::optional<HalfEquationExercise> HalfEquationExercise::start(std::vector<HalfEquationTask> pool,
                                                                double uniform) {
  if (pool.empty()) return std::nullopt;
  HalfEquationExercise exercise(std::move(pool));
  exercise.current_ = drawnTask(exercise.pool_, uniform, std::nullopt);
  return exercise;
}

AnswerJudgement HalfEquationExercise::check(const HalfEquationAnswer& answer) {
  AnswerJudgement judgement = judgeAnswer(answer, task().solution);
  // A closed task is still judged, but its tries and the score stay as they are.
  if (state_ != TaskState::Open) return judgement;
  if (judgement.verdict == AnswerVerdict::Right) {
    finish(TaskState::Solved);
  } else if (++wrongTries_ == kTries) {
    finish(TaskState::NotSolved);
  }
  return judgement;
}

void HalfEquationExercise::showSolution() {
  if (state_ == TaskState::Open) finish(TaskState::NotSolved);
}

void HalfEquationExercise::nextTask(double uniform) {
  showSolution();
  current_ = drawnTask(pool_, uniform, current_);
  state_ = TaskState::Open;
  wrongTries_ = 0;
}

void HalfEquationExercise::finish(TaskState state) {
  state_ = state;
  ++score_.finished;
  if (state == TaskState::Solved) ++score_.solved;
}

}  // namespace redox
