#include "engine/equation_balance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/written_symbols.h"

namespace redox {
namespace {

// Far beyond any real formula, and small enough that no sum or product of
// two counts leaves the range of a 64-bit integer.
constexpr std::int64_t kLargestCount = 1'000'000'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isOpening(char c) { return c == '(' || c == '['; }
bool isClosing(char c) { return c == ')' || c == ']'; }
char closingOf(char opening) { return opening == '(' ? ')' : ']'; }

std::optional<std::int64_t> checkedProduct(std::int64_t a, std::int64_t b) {
  if (b != 0 && a > kLargestCount / b) return std::nullopt;
  return a * b;
}

std::optional<std::int64_t> checkedSum(std::int64_t a, std::int64_t b) {
  if (a > kLargestCount - b) return std::nullopt;
  return a + b;
}

// The index that follows a symbol or a closing bracket at `position`, which
// moves past it; 1 when no digit follows.
std::optional<std::int64_t> readMultiplier(std::string_view text, std::size_t& position) {
  if (position >= text.size() || !isDigit(text[position])) return 1;
  if (text[position] == '0') return std::nullopt;
  std::int64_t value = 0;
  for (; position < text.size() && isDigit(text[position]); ++position) {
    const auto shifted = checkedProduct(value, 10);
    if (!shifted) return std::nullopt;
    const auto next = checkedSum(*shifted, text[position] - '0');
    if (!next) return std::nullopt;
    value = *next;
  }
  return value;
}

bool addAtoms(AtomCounts& into, std::string_view symbol, std::int64_t count) {
  auto found = into.find(symbol);
  if (found == into.end()) {
    into.emplace(symbol, count);
    return true;
  }
  const auto sum = checkedSum(found->second, count);
  if (!sum) return false;
  found->second = *sum;
  return true;
}

bool addGroup(AtomCounts& into, const AtomCounts& group, std::int64_t times) {
  for (const auto& [symbol, count] : group) {
    const auto atoms = checkedProduct(count, times);
    if (!atoms || !addAtoms(into, symbol, *atoms)) return false;
  }
  return true;
}

// The symbols of a formula text in the order they are written, each once.
void appendSymbolsAsWritten(std::string_view formula, std::vector<std::string>& symbols) {
  allWrittenSymbols(formula, [&symbols](std::string_view symbol) {
    if (std::find(symbols.begin(), symbols.end(), symbol) == symbols.end()) {
      symbols.emplace_back(symbol);
    }
    return true;
  });
}

std::optional<std::int64_t> wholeCount(double count) {
  if (!(count >= 0.0) || count > static_cast<double>(kLargestCount)) return std::nullopt;
  if (std::trunc(count) != count) return std::nullopt;
  return static_cast<std::int64_t>(count);
}

// The atoms and the charge of one side of the equation, summed term by term
// in the order the equation is written. The symbols in that order and the
// terms that cannot be counted are gathered for both sides together.
class EquationSideTally {
 public:
  EquationSideTally(std::vector<std::string>& symbolsAsWritten, std::vector<std::string>& uncounted)
      : symbolsAsWritten_(symbolsAsWritten), uncounted_(uncounted) {}

  // Adds `times` the formula with its charge. Where the count cannot be
  // used, the term is named by it and `shownAs` ("1.5 e-": the electrons
  // have no formula).
  void add(std::string_view formula, int charge, double times, std::string_view shownAs) {
    const auto atoms = countAtoms(formula);
    if (!atoms) {
      uncounted_.emplace_back(formula);
      return;
    }
    const auto whole = wholeCount(times);
    if (!whole || !addGroup(atoms_, *atoms, *whole)) {
      uncounted_.push_back(countText(times).substr(1) + " " + std::string(shownAs));
      return;
    }
    appendSymbolsAsWritten(formula, symbolsAsWritten_);
    charge_ += charge * *whole;  // a charge is a single digit: no overflow
  }

  void addFormula(const FormulaAnalysis& analysis, double times) {
    add(analysis.formula, analysis.charge, times, analysis.formula);
  }

  // The electrons, hydronium ions and water the equation writes on this side.
  void addAddedTerms(const HalfEquation& equation, EquationSide side, double water) {
    if (equation.electronSide == side) add("", -1, equation.electrons, "e-");
    if (equation.hydroniumSide == side) add("H3O", 1, equation.hydronium, "H3O+");
    if (water > 0.0) add("H2O", 0, water, "H2O");
  }

  std::int64_t atomsOf(const std::string& symbol) const {
    const auto found = atoms_.find(symbol);
    return found == atoms_.end() ? 0 : found->second;
  }

  std::int64_t charge() const { return charge_; }

 private:
  std::vector<std::string>& symbolsAsWritten_;
  std::vector<std::string>& uncounted_;
  AtomCounts atoms_;
  std::int64_t charge_ = 0;
};

}  // namespace

std::optional<AtomCounts> countAtoms(std::string_view formula) {
  // The groups opened and not yet closed, each with its opening bracket.
  std::vector<AtomCounts> groups(1);
  std::vector<char> openings;
  std::size_t position = 0;
  while (position < formula.size()) {
    const char c = formula[position];
    if (isBlank(c)) {
      ++position;
    } else if (isCapitalLetter(c)) {
      const std::size_t start = position++;
      while (position < formula.size() && isSmallLetter(formula[position])) ++position;
      const std::string_view symbol = formula.substr(start, position - start);
      const auto count = readMultiplier(formula, position);
      if (!count || !addAtoms(groups.back(), symbol, *count)) return std::nullopt;
    } else if (isOpening(c)) {
      groups.emplace_back();
      openings.push_back(c);
      ++position;
    } else if (isClosing(c)) {
      if (openings.empty() || closingOf(openings.back()) != c) return std::nullopt;
      ++position;
      const auto times = readMultiplier(formula, position);
      const AtomCounts group = std::move(groups.back());
      groups.pop_back();
      openings.pop_back();
      if (!times || !addGroup(groups.back(), group, *times)) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!openings.empty()) return std::nullopt;
  return std::move(groups.front());
}

EquationImbalance halfEquationImbalance(const FormulaAnalysis& educt,
                                        const FormulaAnalysis& product,
                                        const HalfEquation& equation) {
  EquationImbalance imbalance;
  std::vector<std::string> symbolsAsWritten;
  EquationSideTally eductSide(symbolsAsWritten, imbalance.uncounted);
  eductSide.addFormula(educt, 1.0);
  eductSide.addAddedTerms(equation, EquationSide::Educt, equation.waterEduct);
  EquationSideTally productSide(symbolsAsWritten, imbalance.uncounted);
  productSide.addFormula(product, equation.coefficient);
  productSide.addAddedTerms(equation, EquationSide::Product, equation.waterProduct);
  if (!imbalance.uncounted.empty()) return imbalance;

  for (const std::string& symbol : symbolsAsWritten) {
    const std::int64_t left = eductSide.atomsOf(symbol);
    const std::int64_t right = productSide.atomsOf(symbol);
    if (left != right) imbalance.elements.push_back({symbol, left, right});
  }
  if (eductSide.charge() != productSide.charge()) {
    imbalance.charge = ChargeImbalance{eductSide.charge(), productSide.charge()};
  }
  return imbalance;
}

bool halfEquationBalances(const FormulaAnalysis& educt, const FormulaAnalysis& product,
                          const HalfEquation& equation) {
  return halfEquationImbalance(educt, product, equation).balances();
}

}  // namespace redox
