#pragma once

#include <QString>
#include <array>
#include <vector>

#include "engine/half_equation_answer.h"
#include "ui/parts/control_setup.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace redox {

// One number box of the exercise, in place of a term: a plus sign before it
// and the species after it, except for a coefficient, which stands alone.
struct AnswerBoxLayout {
  QString name;
  TwipsRect box;
  QString plusName{};     // empty: no plus sign
  QString speciesName{};  // empty: no species
  TwipsRect plus{};
  TwipsRect species{};
};

// In the order of AnswerBox; the kind of step as two choices.
struct AnswerBoxesLayout {
  std::array<AnswerBoxLayout, kAnswerBoxes> boxes;
  QFont boxFont;
  QFont termFont;
  QString oxidationName;
  TwipsRect oxidation;
  QString reductionName;
  TwipsRect reduction;
  QFont kindFont;
};

// The pupil's half-equation: a small number box for each coefficient and
// term (empty means none) and the choice of oxidation or reduction. Wrong
// answers are marked red, box by box.
class AnswerBoxes {
 public:
  AnswerBoxes(QWidget& parent, const AnswerBoxesLayout& layout);

  HalfEquationAnswer answer() const;

  // The medium's ion after its boxes: "H3O+" or "OH-"; each box is named for
  // a screen reader by what it holds.
  void setMedium(Medium medium);

  // Empty boxes, no kind chosen, no marks; the pupil may type.
  void clear();

  // Red where the judgement found the box or the kind wrong; the others as
  // they were typed.
  void mark(const AnswerJudgement& judgement);

  // The solution in the boxes, its kind chosen, nothing marked; nothing can
  // be changed any more.
  void showSolution(const BalancedHalfEquation& solution);

  // Once the task is over, the boxes stand as they are.
  void setReadOnly(bool readOnly);

  void setVisible(bool visible);

  // In the order of the equation, then the two choices: the way Tab goes.
  std::vector<QWidget*> keyboardOrder() const;

 private:
  void unmark();

  std::array<QLineEdit*, kAnswerBoxes> boxes_{};
  std::vector<QLabel*> termLabels_;
  std::array<QLabel*, 2> mediumIons_{};
  QRadioButton* oxidation_;
  QRadioButton* reduction_;
};

}  // namespace redox
