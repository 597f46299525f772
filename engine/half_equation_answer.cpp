/*
 * Judges a pupil's half equation against the balance and shows the balance in the boxes. Both are
 * turned into eight numbers in AnswerBox order: the balance through solutionNumbers and the typed
 * boxes through boxNumber, where an empty box means 1 for a coefficient and 0 otherwise.
 * judgeAnswer compares them box by box along with the chosen kind. It tells a fully right answer,
 * an unreduced whole multiple and a count of right items apart.
 */
#include "engine/half_equation_answer.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/checked_arithmetic.h"
#include "engine/outer_blanks.h"

namespace redox {
namespace {

using BoxNumbers = std::array<std::int64_t, kAnswerBoxes>;

bool isCoefficient(std::size_t box) {
  return box == static_cast<std::size_t>(AnswerBox::EductCoefficient) ||
         box == static_cast<std::size_t>(AnswerBox::ProductCoefficient);
}

std::int64_t countOn(const SidedCount& amount, EquationSide side) {
  return amount.side == side ? amount.count : 0;
}

BoxNumbers solutionNumbers(const BalancedHalfEquation& solution) {
  // Only the medium's own ions fill the ion boxes.
  const SidedCount& ions =
      solution.medium == Medium::Acidic ? solution.hydronium : solution.hydroxide;
  BoxNumbers numbers{};
  std::size_t box = 0;
  // Educt first, then product, with four boxes each, in the same order as the AnswerBox
  // enumerators.
  for (const EquationSide side : {EquationSide::Educt, EquationSide::Product}) {
    numbers[box++] = side == EquationSide::Educt ? solution.educt : solution.product;
    numbers[box++] = countOn(solution.electrons, side);
    numbers[box++] = countOn(ions, side);
    numbers[box++] = countOn(solution.water, side);
  }
  return numbers;
}

// The number a box holds: what its empty place means when it is empty;
// nothing when it holds anything but digits, a sign included.
std::optional<std::int64_t> boxNumber(std::string_view typed, std::int64_t empty) {
  const std::string_view text = withoutOuterBlanks(typed);
  if (text.empty()) return empty;
  // Only digits are read: "-3", "+2" and "2,5" give nothing rather than a number.
  if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::int64_t number = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
  // A digit run too large for int64 fails here too.
  if (read.ec != std::errc()) return std::nullopt;
  return number;
}

std::array<std::optional<std::int64_t>, kAnswerBoxes> answerNumbers(
    const HalfEquationAnswer& answer) {
  std::array<std::optional<std::int64_t>, kAnswerBoxes> numbers;
  for (std::size_t box = 0; box < kAnswerBoxes; ++box) {
    numbers[box] = boxNumber(answer.boxes[box], isCoefficient(box) ? 1 : 0);
  }
  return numbers;
}

// Whether every box holds the same multiple, 2 or more, of its number.
bool isWholeMultiple(const std::array<std::optional<std::int64_t>, kAnswerBoxes>& answer,
                     const BoxNumbers& solution) {
  const auto at = static_cast<std::size_t>(AnswerBox::EductCoefficient);
  if (!answer[at] || solution[at] < 1) return false;
  // This is integer division on the educt coefficient. 4 against 2 gives factor 2; 5 against 2
  // also gives 2, and then that box fails below, since 2 * 2 is not 5.
  const std::int64_t factor = *answer[at] / solution[at];
  if (factor < 2) return false;
  for (std::size_t box = 0; box < kAnswerBoxes; ++box) {
    // Every box, the coefficient included, must hold exactly factor times its number, and one
    // unreadable box ends the check.
    if (!answer[box] || times(factor, solution[box]) != answer[box]) return false;
  }
  return true;
}

std::string rightItemsSentence(int right) {
  // Only a count of 1 takes the singular: "1 von 9 Angaben stimmt".
  return std::to_string(right) + " von " + std::to_string(kAnswerItems) + " Angaben " +
         (right == 1 ? "stimmt" : "stimmen");
}

std::string numberInBox(std::int64_t number, std::size_t box) {
  // A number equal to the empty place is shown as an empty box, the same rule boxNumber reads
  // back.
  const bool emptyPlace = number == (isCoefficient(box) ? 1 : 0);
  return emptyPlace ? std::string() : std::to_string(number);
}

}  // namespace

AnswerJudgement judgeAnswer(const HalfEquationAnswer& answer,
                            const BalancedHalfEquation& solution) {
  const BoxNumbers expected = solutionNumbers(solution);
  const auto given = answerNumbers(answer);
  AnswerJudgement judgement;
  judgement.rightKind = answer.kind == solution.kind;
  judgement.rightItems = judgement.rightKind ? 1 : 0;
  for (std::size_t box = 0; box < kAnswerBoxes; ++box) {
    // An unreadable box is an empty optional and never equals the expected number.
    judgement.rightBoxes[box] = given[box] == expected[box];
    judgement.rightItems += judgement.rightBoxes[box] ? 1 : 0;
  }
  if (judgement.rightItems == kAnswerItems) {
    judgement.verdict = AnswerVerdict::Right;
    judgement.sentence = "Richtig!";
  } else if (judgement.rightKind && isWholeMultiple(given, expected)) {
    judgement.verdict = AnswerVerdict::NotReduced;
    judgement.sentence = "richtig, aber nicht gekürzt";
  } else {
    judgement.sentence = rightItemsSentence(judgement.rightItems);
  }
  return judgement;
}

std::array<std::string, kAnswerBoxes> solutionBoxes(const BalancedHalfEquation& solution) {
  const BoxNumbers numbers = solutionNumbers(solution);
  std::array<std::string, kAnswerBoxes> boxes;
  for (std::size_t box = 0; box < kAnswerBoxes; ++box) boxes[box] = numberInBox(numbers[box], box);
  return boxes;
}

std::string answerBoxName(AnswerBox box, Medium medium) {
  std::string term;
  switch (box) {
    case AnswerBox::EductCoefficient:
    case AnswerBox::ProductCoefficient:
      term = "Koeffizient";
      break;
    case AnswerBox::EductElectrons:
    case AnswerBox::ProductElectrons:
      term = "Elektronen";
      break;
    case AnswerBox::EductIons:
    case AnswerBox::ProductIons:
      term = medium == Medium::Acidic ? "Hydronium-Ionen" : "Hydroxid-Ionen";
      break;
    case AnswerBox::EductWater:
    case AnswerBox::ProductWater:
      term = "Wasser";
      break;
  }
  // This relies on enumerator order: every box up to EductWater is on the educt side.
  return term + (box <= AnswerBox::EductWater ? ", Eduktseite" : ", Produktseite");
}

}  // namespace redox
