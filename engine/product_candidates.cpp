#include "engine/product_candidates.h"

#include <optional>
#include <string_view>

#include "engine/equation_balance.h"
#include "engine/written_symbols.h"

namespace redox {
namespace {

// A symbol followed by a small letter is the start of a longer one: the C of
// Cl, the N of Na.
bool holdsSymbol(std::string_view formula, std::string_view symbol) {
  for (std::size_t at = formula.find(symbol); at != std::string_view::npos;
       at = formula.find(symbol, at + 1)) {
    const std::size_t end = at + symbol.size();
    if (end == formula.size() || !isSmallLetter(formula[end])) return true;
  }
  return false;
}

// Whether every symbol written in `formula` is one of `atoms`: true of any
// writing of the same compound, and quick to find false for most others.
bool writesOnlySymbolsOf(std::string_view formula, const AtomCounts& atoms) {
  return allWrittenSymbols(formula,
                           [&atoms](std::string_view symbol) { return atoms.contains(symbol); });
}

// What tells the educt's own entries from its products. Its atoms are
// counted once for the whole search; where they cannot be counted, the
// formula text as the reader leaves it stands in for them.
class EductIdentity {
 public:
  explicit EductIdentity(const FormulaAnalysis& educt)
      : formula_(educt.formula), charge_(educt.charge), atoms_(countAtoms(educt.formula)) {}

  bool isWrittenAs(std::string_view entryFormula) const {
    // Reading leaves the symbols as they are written, so the quick test
    // comes first.
    if (atoms_ && !writesOnlySymbolsOf(entryFormula, *atoms_)) return false;
    // The reader is asked for the charge and the normalised text only.
    const FormulaAnalysis entry = readFormula(entryFormula, 0);
    if (entry.charge != charge_) return false;
    const std::optional<AtomCounts> atoms = countAtoms(entry.formula);
    if (atoms && atoms_) return *atoms == *atoms_;
    return entry.formula == formula_;
  }

 private:
  std::string_view formula_;
  int charge_;
  std::optional<AtomCounts> atoms_;
};

}  // namespace

std::vector<int> findProductCandidateSlots(const FormulaAnalysis& educt,
                                           const FormulaCatalogue& catalogue) {
  std::vector<int> slots;
  if (educt.element.empty()) return slots;
  const EductIdentity eductItself(educt);
  for (int slot = 0; slot < catalogue.count(); ++slot) {
    const std::string& formula = catalogue.entry(slot).formula;
    if (holdsSymbol(formula, educt.element) && !eductItself.isWrittenAs(formula)) {
      slots.push_back(slot);
    }
  }
  return slots;
}

std::vector<std::string> findProductCandidates(const FormulaAnalysis& educt,
                                               const FormulaCatalogue& catalogue) {
  std::vector<std::string> candidates;
  for (const int slot : findProductCandidateSlots(educt, catalogue)) {
    candidates.push_back(catalogue.entry(slot).line);
  }
  return candidates;
}

}  // namespace redox
