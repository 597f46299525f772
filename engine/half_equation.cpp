/*
 * Builds a half equation from educt and product analyses by counting from their texts.
 * summariseEduct reads the educt element's index digit, its oxidation total, its charge and its
 * oxygen count. buildHalfEquation sets the product coefficient, then counts electrons from the
 * change of oxidation total. Next it counts hydronium from the charge left unequal and water from
 * the oxygen left unequal, each step using what the previous one wrote into the equation.
 */
#include "engine/half_equation.h"

#include <cmath>

#include "engine/term_texts.h"

namespace redox {
namespace {

// Only 1 to 9 count; any other character, 0 included, gives 0.
double digitValue(char c) { return c >= '1' && c <= '9' ? c - '0' : 0.0; }

void countElectrons(const EductSummary& educt, HalfEquation& equation, double& eductCharge,
                    double& productCharge) {
  // A rising total is an oxidation with electrons among the products, and a falling one a
  // reduction with them among the educts. Each electron lowers its side's charge by one, and equal
  // totals leave no side.
  equation.electrons = std::abs(equation.productOxidationTotal - educt.oxidationTotal);
  if (equation.productOxidationTotal > educt.oxidationTotal) {
    equation.kind = RedoxKind::Oxidation;
    equation.electronSide = EquationSide::Product;
    productCharge -= equation.electrons;
  } else if (equation.productOxidationTotal < educt.oxidationTotal) {
    equation.kind = RedoxKind::Reduction;
    equation.electronSide = EquationSide::Educt;
    eductCharge -= equation.electrons;
  }
  equation.kindText = kindText(equation.kind);
  if (equation.electronSide != EquationSide::None) {
    equation.electronText = electronsTermText(equation.electrons);
  }
}

void countHydronium(HalfEquation& equation, double eductCharge, double productCharge) {
  // Hydronium goes to the side of lower charge: an educt charge of -6 after the electrons against
  // +2 on the product side puts 8 on the educt side.
  equation.hydronium = std::abs(eductCharge - productCharge);
  if (productCharge < eductCharge) {
    equation.hydroniumSide = EquationSide::Product;
  } else if (productCharge > eductCharge) {
    equation.hydroniumSide = EquationSide::Educt;
  }
  if (equation.hydroniumSide != EquationSide::None) {
    equation.hydroniumText = hydroniumTermText(equation.hydronium);
  }
}

// Each hydronium ion brings one oxygen; water makes up the rest.
void countWater(const EductSummary& educt, HalfEquation& equation) {
  double eductOxygen = educt.oxygenCount;
  double productOxygen = equation.productOxygenCount;
  // For MnO4- with 8 hydronium among the educts, 4 + 8 = 12 oxygen stand against none, so 12 water
  // go to the product side.
  if (equation.hydroniumSide == EquationSide::Educt) eductOxygen += equation.hydronium;
  if (equation.hydroniumSide == EquationSide::Product) productOxygen += equation.hydronium;
  if (productOxygen > eductOxygen) {
    equation.waterEduct = productOxygen - eductOxygen;
    equation.waterEductText = waterTermText(equation.waterEduct);
  } else if (eductOxygen > productOxygen) {
    equation.waterProduct = eductOxygen - productOxygen;
    equation.waterProductText = waterTermText(equation.waterProduct);
  }
}

}  // namespace

double readElementIndex(std::string_view formula, std::string_view element) {
  if (element.empty()) return 0.0;
  // Only the first place the symbol's text appears is used, with a single digit right after it as
  // the index.
  const std::size_t position = formula.find(element);
  if (position == std::string_view::npos) return 0.0;
  const std::size_t after = position + element.size();
  return after < formula.size() ? digitValue(formula[after]) : 0.0;
}

double readOxygenCount(std::string_view formula) {
  const std::size_t position = formula.find('O');
  if (position == std::string_view::npos) return 0.0;
  const double digit = position + 1 < formula.size() ? digitValue(formula[position + 1]) : 0.0;
  return digit > 0.0 ? digit : 1.0;
}

EductSummary summariseEduct(const FormulaAnalysis& educt) {
  EductSummary summary;
  summary.elementIndex = readElementIndex(educt.formula, educt.element);
  // No index counts as one atom: Cr2O7 2- with Cr at +6 gives a total of 12.
  const double atoms = summary.elementIndex > 0.0 ? summary.elementIndex : 1.0;
  summary.oxidationTotal = educt.oxidationNumber * atoms;
  summary.charge = educt.charge;
  summary.oxygenCount = readOxygenCount(educt.formula);
  return summary;
}

HalfEquation buildHalfEquation(const EductSummary& educt, const FormulaAnalysis& product) {
  HalfEquation equation;
  equation.productIndex = readElementIndex(product.formula, product.element);
  // Cr2O7 2- to Cr3+ sets coefficient 2, since the product shows no Cr index.
  const bool coefficientRuleApplies = equation.productIndex == 0.0 && educt.elementIndex > 0.0;
  if (coefficientRuleApplies) {
    equation.coefficient = educt.elementIndex;
    equation.coefficientText = plainNumberText(equation.coefficient);
  }
  // A product written with the educt's own index (Cr2O7 2- to Cr2O3) holds
  // as many atoms of the element as the educt: its total counts them all.
  const bool sharesEductIndex =
      equation.productIndex > 0.0 && equation.productIndex == educt.elementIndex;
  const double productAtoms = sharesEductIndex ? equation.productIndex : equation.coefficient;
  equation.productOxidationTotal = productAtoms * product.oxidationNumber;
  equation.warning = equation.productIndex > 0.0 && equation.productIndex != educt.elementIndex;
  equation.productCharge = equation.coefficient * product.charge;
  equation.productOxygenCount = equation.coefficient * readOxygenCount(product.formula);

  double eductCharge = educt.charge;
  double productCharge = equation.productCharge;
  // Order matters: the electrons shift the charges that hydronium then evens out, and the
  // hydronium side decides where its oxygen counts for water.
  countElectrons(educt, equation, eductCharge, productCharge);
  countHydronium(equation, eductCharge, productCharge);
  countWater(educt, equation);
  return equation;
}

std::string countText(double count) {
  std::string text(1, ' ');
  text += plainNumberText(count);
  return text;
}

}  // namespace redox
