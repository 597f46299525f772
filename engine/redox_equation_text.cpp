#include "engine/redox_equation_text.h"

namespace redox {
namespace {

constexpr const char* kSpokenArrow = " ergibt ";

std::string mediumPhrase(Medium medium) {
  return medium == Medium::Alkaline ? " in alkalischer Lösung" : "";
}

std::string divisorPhrase(const RedoxEquation& equation) {
  return equation.divisor == 1 ? "" : ", durch " + std::to_string(equation.divisor) + " gekürzt";
}

std::string noRedoxEquationLabel(NoRedoxEquation reason) {
  return "Keine Redoxgleichung: " + noRedoxEquationText(reason);
}

}  // namespace

std::string stepKindName(const KeptHalfEquation& step) {
  return step.kind() == RedoxKind::Oxidation ? "Oxidation" : "Reduktion";
}

std::string keptHalfEquationLabel(const KeptHalfEquation& step) {
  return stepKindName(step) + ": " + halfEquationLine(step);
}

std::string keptHalfEquationSentence(const KeptHalfEquation& step) {
  return stepKindName(step) + mediumPhrase(step.medium()) + ": " +
         halfEquationLine(step, kSpokenArrow);
}

std::string redoxEquationLine(const RedoxEquation& equation) {
  return equationLineText(equation.educts, equation.products);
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
    case NoRedoxEquation::NumbersTooLarge:
      break;
  }
  return "Die Zahlen der Redoxgleichung werden zu groß.";
}

std::string redoxEquationLabel(const RedoxCombination& combination) {
  if (const auto* reason = std::get_if<NoRedoxEquation>(&combination)) {
    return noRedoxEquationLabel(*reason);
  }
  const auto& equation = std::get<RedoxEquation>(combination);
  return "Redoxgleichung (" + std::to_string(equation.oxidationFactor) + " x Oxidation, " +
         std::to_string(equation.reductionFactor) + " x Reduktion" + divisorPhrase(equation) +
         "): " + redoxEquationLine(equation);
}

std::string redoxEquationSentence(const RedoxCombination& combination) {
  if (const auto* reason = std::get_if<NoRedoxEquation>(&combination)) {
    return noRedoxEquationLabel(*reason);
  }
  const auto& equation = std::get<RedoxEquation>(combination);
  return "Redoxgleichung aus " + std::to_string(equation.oxidationFactor) + " mal Oxidation und " +
         std::to_string(equation.reductionFactor) + " mal Reduktion" + divisorPhrase(equation) +
         mediumPhrase(equation.medium) + ": " +
         equationLineText(equation.educts, equation.products, kSpokenArrow);
}

}  // namespace redox
