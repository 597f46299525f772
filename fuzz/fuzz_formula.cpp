#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/formula_catalogue.h"
#include "engine/equation_balance.h"
#include "engine/formula_analysis.h"
#include "engine/half_equation.h"
#include "engine/product_candidates.h"
#include "engine/spoken_text.h"

namespace {

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  lines.emplace_back(text);
  return lines;
}

// Every candidate is a whole catalogue line, in slot order, each at most once.
void searchProducts(const redox::FormulaAnalysis& educt, std::string_view catalogueText) {
  const auto catalogue = redox::FormulaCatalogue::fromLines(linesOf(catalogueText));
  const std::vector<std::string> candidates = redox::findProductCandidates(educt, catalogue);
  int slot = 0;
  for (const std::string& line : candidates) {
    while (slot < catalogue.count() && catalogue.entry(slot).line != line) ++slot;
    if (slot == catalogue.count()) std::abort();
    ++slot;
  }
}

}  // namespace

// The first half of the input is the educt, the rest the product, as the
// half-equation window would take them; the rest is also a catalogue, line
// by line, searched for the educt's products.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view eductText = input.substr(0, size / 2);
  const std::string_view productText = input.substr(size / 2);

  const redox::FormulaAnalysis educt = redox::analyseFormula(eductText);
  const redox::FormulaAnalysis product = redox::analyseFormula(productText, 5);
  for (const redox::ElementGroup& group : product.groups) {
    if (group.symbol.empty() || group.index.size() > 1) std::abort();
  }
  if (educt.charge < -9 || educt.charge > 9) std::abort();

  const redox::HalfEquation equation =
      redox::buildHalfEquation(redox::summariseEduct(educt), product);
  if (equation.waterEduct > 0 && equation.waterProduct > 0) std::abort();
  if (!std::isfinite(equation.electrons) || equation.hydronium < 0) std::abort();

  const redox::EquationImbalance imbalance = redox::halfEquationImbalance(educt, product, equation);
  if (imbalance.balances() != redox::imbalanceLines(imbalance).empty()) std::abort();
  searchProducts(educt, productText);
  if (const auto atoms = redox::countAtoms(input)) {
    for (const auto& [symbol, count] : *atoms) {
      if (symbol.empty() || count < 1) std::abort();
    }
  }
  return 0;
}
