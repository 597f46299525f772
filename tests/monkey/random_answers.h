#pragma once

#include <QString>

#include "dice.h"
#include "scripted_boxes.h"

// How the person at the keyboard answers during one start of the program.
struct Mood {
  double right = 0.5;  // chance to type the exercise's expected answer
  double yes = 0.5;    // chance to answer a Yes/No box with Yes
  double empty = 0.2;  // chance to cancel an input box or leave it empty
};

Mood drawMood(Dice& dice);

// Answers every box at random, whatever box it is: each box is offered one
// typed text and one Yes/No answer and takes what it needs, so a box the
// program gains later is answered too.
class RandomAnswers {
 public:
  RandomAnswers(ScriptedBoxes& boxes, Dice& dice);

  void setMood(const Mood& mood) { mood_ = mood; }

 private:
  void offerAnswers();
  QString typedText();
  QString expectedAnswer() const;

  ScriptedBoxes& boxes_;
  Dice& dice_;
  Mood mood_;
};
