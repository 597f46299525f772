/*
 * Turns kept half-equations and their combination into German text, in a form for the window and a
 * form for a screen reader. Both forms of the combination go through worded, which takes a Wording
 * of the pieces that differ between them. A combination that failed becomes the same reason
 * sentence in both forms.
 */
#include "engine/redox_equation_text.h"

namespace redox {
namespace {

// Shared by the spoken combination and the spoken half-equation, so both read the arrow the same
// way.
constexpr std::string_view kSpokenArrow = " ergibt ";

std::string mediumPhrase(Medium medium) {
  // Acidic solution goes unnamed; only an alkaline one adds a phrase.
  return medium == Medium::Alkaline ? " in alkalischer Lösung" : "";
}

std::string divisorPhrase(const RedoxEquation& equation) {
  // A divisor of 1 means nothing was cancelled and adds nothing; 2 gives ", durch 2 gekürzt".
  return equation.divisor == 1 ? "" : ", durch " + std::to_string(equation.divisor) + " gekürzt";
}

std::string noRedoxEquationLabel(NoRedoxEquation reason) {
  return "Keine Redoxgleichung: " + noRedoxEquationText(reason);
}

// How the equation is introduced on the window and for a screen reader.
struct Wording {
  std::string_view opening;
  std::string_view times;
  std::string_view between;
  std::string_view closing;
  std::string_view arrow;
  bool namesMedium;
};

// The window form closes a parenthesis and names no medium; the spoken form says "aus ... mal ...
// und" and names an alkaline medium.
constexpr Wording kShown{"Redoxgleichung (", " x ", ", ", ")", " -> ", false};
constexpr Wording kSpoken{"Redoxgleichung aus ", " mal ", " und ", "", kSpokenArrow, true};

std::string worded(const RedoxCombination& combination, const Wording& wording) {
  // A failed combination ignores the wording: window and screen reader get the same reason text.
  if (const auto* reason = std::get_if<NoRedoxEquation>(&combination)) {
    return noRedoxEquationLabel(*reason);
  }
  const auto& equation = std::get<RedoxEquation>(combination);
  std::string text(wording.opening);
  text += std::to_string(equation.oxidationFactor);
  text += wording.times;
  text += "Oxidation";
  text += wording.between;
  text += std::to_string(equation.reductionFactor);
  text += wording.times;
  text += "Reduktion";
  // Divisor and medium come before closing, so on the window they stand inside the parentheses:
  // "(5 x Oxidation, 1 x Reduktion, durch 2 gekürzt)".
  text += divisorPhrase(equation);
  if (wording.namesMedium) text += mediumPhrase(equation.medium);
  text += wording.closing;
  text += ": ";
  return text + equationLineText(equation.educts, equation.products, wording.arrow);
}

// The kind of a kept step as a word: "Oxidation", "Reduktion".
std::string stepKindName(const KeptHalfEquation& step) {
  return step.kind() == RedoxKind::Oxidation ? "Oxidation" : "Reduktion";
}

}  // namespace

std::string keptHalfEquationLabel(const KeptHalfEquation& step) {
  return stepKindName(step) + ": " + halfEquationLine(step);
}

std::string keptHalfEquationSentence(const KeptHalfEquation& step) {
  // Unlike keptHalfEquationLabel, this names an alkaline medium right after the kind.
  return stepKindName(step) + mediumPhrase(step.medium()) + ": " +
         halfEquationLine(step, kSpokenArrow);
}

std::string noRedoxEquationText(NoRedoxEquation reason) {
  switch (reason) {
    case NoRedoxEquation::TwoOxidations:
      return "Zwei Oxidationen ergeben keine Redoxgleichung.";
    case NoRedoxEquation::TwoReductions:
      return "Zwei Reduktionen ergeben keine Redoxgleichung.";
    case NoRedoxEquation::DifferentMedia:
      return "Die Teilgleichungen sind für verschiedene Medien aufgestellt.";
    case NoRedoxEquation::NothingLeft:
      return "Die Teilgleichungen heben sich vollständig auf.";
    case NoRedoxEquation::NoRedoxLeft:
      return "Übrig bleibt keine Redoxreaktion: keine Oxidationszahl ändert sich.";
    // NumbersTooLarge falls through to the return after the switch, which also catches any value
    // not listed, so every reason yields a sentence.
    case NoRedoxEquation::NumbersTooLarge:
      break;
  }
  return "Die Zahlen der Redoxgleichung werden zu groß.";
}

std::string redoxEquationLabel(const RedoxCombination& combination) {
  return worded(combination, kShown);
}

std::string redoxEquationSentence(const RedoxCombination& combination) {
  return worded(combination, kSpoken);
}

}  // namespace redox
