#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/half_equation_balance.h"

namespace redox {

// The number boxes of the half-equation exercise, in the order of the
// equation: the coefficient in front of the educt and the electrons, the
// medium's ions (H3O+ or OH-) and the water on the educt's side, then the
// same on the product's side.
enum class AnswerBox {
  EductCoefficient,
  EductElectrons,
  EductIons,
  EductWater,
  ProductCoefficient,
  ProductElectrons,
  ProductIons,
  ProductWater,
};
inline constexpr std::size_t kAnswerBoxes = 8;

// What the pupil gives: the boxes as typed and the kind chosen. An empty
// box is the equation's empty place: no coefficient written (1), no such
// term (0).
struct HalfEquationAnswer {
  std::array<std::string, kAnswerBoxes> boxes;
  RedoxKind kind = RedoxKind::None;  // None: neither "Oxidation" nor "Reduktion" chosen
};

// The boxes and the kind: what the sentence counts.
inline constexpr int kAnswerItems = static_cast<int>(kAnswerBoxes) + 1;

enum class AnswerVerdict {
  Right,
  // The kind right and every box the same whole multiple (2 or more) of its
  // number: the equation is not in its smallest whole numbers. A wrong try.
  NotReduced,
  Wrong,
};

struct AnswerJudgement {
  AnswerVerdict verdict = AnswerVerdict::Wrong;
  // Each box against the balance's number, as typed; a box of an equation
  // that is only not reduced differs and is still not wrong.
  std::array<bool, kAnswerBoxes> rightBoxes{};
  bool rightKind = false;
  int rightItems = 0;  // of kAnswerItems
  // "Richtig!", "richtig, aber nicht gekürzt", "3 von 9 Angaben stimmen".
  std::string sentence;
};

// Judges an answer against the task's balance. A box holds a whole number
// with blanks around it at most; anything else in it is wrong.
AnswerJudgement judgeAnswer(const HalfEquationAnswer& answer, const BalancedHalfEquation& solution);

// The balance as the boxes show it: empty for a coefficient of 1 and for a
// term that is not there.
std::array<std::string, kAnswerBoxes> solutionBoxes(const BalancedHalfEquation& solution);

// The box's German name for a screen reader: "Elektronen, Eduktseite",
// "Hydroxid-Ionen, Produktseite".
std::string answerBoxName(AnswerBox box, Medium medium);

}  // namespace redox
