#include "engine/equation_balance.h"

#include <cmath>
#include <vector>

namespace redox {
namespace {

// Far beyond any real formula, and small enough that no sum or product of
// two counts leaves the range of a 64-bit integer.
constexpr std::int64_t kLargestCount = 1'000'000'000'000;

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(char c) { return c >= 'a' && c <= 'z'; }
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

// One side of the equation: its atoms and its charge, summed term by term.
class EquationSideTally {
 public:
  void add(const AtomCounts& atoms, int charge, double times) {
    const auto whole = wholeCount(times);
    if (!whole) {
      countable_ = false;
      return;
    }
    if (!addGroup(atoms_, atoms, *whole)) {
      countable_ = false;
      return;
    }
    charge_ += charge * *whole;  // a charge is a single digit: no overflow
  }

  void addFormula(const FormulaAnalysis& analysis, double times) {
    const auto atoms = countAtoms(analysis.formula);
    if (!atoms) {
      countable_ = false;
      return;
    }
    add(*atoms, analysis.charge, times);
  }

  bool balances(const EquationSideTally& other) const {
    return countable_ && other.countable_ && charge_ == other.charge_ && atoms_ == other.atoms_;
  }

 private:
  static std::optional<std::int64_t> wholeCount(double count) {
    if (!(count >= 0.0) || count > static_cast<double>(kLargestCount)) return std::nullopt;
    if (std::trunc(count) != count) return std::nullopt;
    return static_cast<std::int64_t>(count);
  }

  AtomCounts atoms_;
  std::int64_t charge_ = 0;
  bool countable_ = true;
};

void addAddedTerms(EquationSideTally& side, const HalfEquation& equation, EquationSide which,
                   double water) {
  static const AtomCounts noAtoms;
  static const AtomCounts hydronium{{"H", 3}, {"O", 1}};
  static const AtomCounts waterMolecule{{"H", 2}, {"O", 1}};
  if (equation.electronSide == which) side.add(noAtoms, -1, equation.electrons);
  if (equation.hydroniumSide == which) side.add(hydronium, 1, equation.hydronium);
  if (water > 0.0) side.add(waterMolecule, 0, water);
}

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
    } else if (isCapital(c)) {
      const std::size_t start = position++;
      while (position < formula.size() && isSmall(formula[position])) ++position;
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

bool halfEquationBalances(const FormulaAnalysis& educt, const FormulaAnalysis& product,
                          const HalfEquation& equation) {
  EquationSideTally eductSide;
  eductSide.addFormula(educt, 1.0);
  addAddedTerms(eductSide, equation, EquationSide::Educt, equation.waterEduct);
  EquationSideTally productSide;
  productSide.addFormula(product, equation.coefficient);
  addAddedTerms(productSide, equation, EquationSide::Product, equation.waterProduct);
  return eductSide.balances(productSide);
}

}  // namespace redox
