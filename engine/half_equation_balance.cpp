/*
 * Balances a half equation as a linear system solved in smallest whole numbers. The educt, the
 * product, the electrons, hydronium or hydroxide by medium, water and any spectator ions are
 * columns; each element and the charge is a row. The solution's signs give the sides: the educt
 * must come out positive and the product negative, or there is no equation. The other columns
 * become counts on the side their sign names, and the electrons' side gives the kind.
 */
#include "engine/half_equation_balance.h"

#include <algorithm>
#include <string_view>

#include "engine/equation_balance.h"
#include "engine/species.h"
#include "engine/whole_number_solution.h"
#include "engine/written_symbols.h"

namespace redox {
namespace {

struct SimpleIon {
  std::string_view symbol;
  std::string_view written;
  int charge;
};

// The ions that stand by in the solutions of school chemistry.
constexpr SimpleIon kSpectatorIons[] = {
    {"Li", "Li+", 1},  {"Na", "Na+", 1},  {"K", "K+", 1},    {"Rb", "Rb+", 1},
    {"Cs", "Cs+", 1},  {"Ag", "Ag+", 1},  {"Mg", "Mg2+", 2}, {"Ca", "Ca2+", 2},
    {"Sr", "Sr2+", 2}, {"Ba", "Ba2+", 2}, {"Zn", "Zn2+", 2}, {"Al", "Al3+", 3},
    {"F", "F-", -1},   {"Cl", "Cl-", -1}, {"Br", "Br-", -1}, {"I", "I-", -1}};

const SimpleIon* spectatorIonOf(std::string_view symbol) {
  const auto found = std::find_if(std::begin(kSpectatorIons), std::end(kSpectatorIons),
                                  [symbol](const SimpleIon& ion) { return ion.symbol == symbol; });
  return found == std::end(kSpectatorIons) ? nullptr : found;
}

enum class Role { Educt, Product, Electrons, Hydronium, Hydroxide, Water, Spectator };

// One unknown of the balance: a species and what it is in the equation.
struct Column {
  Role role;
  Species species;
  // This is set only for spectator columns.
  const SimpleIon* ion = nullptr;  // a spectator's
};

class Unknowns {
 public:
  Unknowns(Species educt, Species product)
      : columns_{{Role::Educt, std::move(educt)}, {Role::Product, std::move(product)}} {}

  // A term that is the educt or the product itself is counted by their
  // coefficients: 4 H2O -> H2O2 + ..., not H2O + 3 H2O.
  void addTerm(Role role, Species species, const SimpleIon* ion = nullptr) {
    // Columns 0 and 1 are always the educt and the product; a term equal to either is dropped, so
    // that species stays one column.
    if (species == columns_[0].species || species == columns_[1].species) return;
    columns_.push_back({role, std::move(species), ion});
  }

  // One row an element, then the charge: each the species' count a column.
  std::vector<SystemRow> system() const {
    std::vector<std::string> elements;
    for (const Column& column : columns_) {
      for (const auto& [symbol, count] : column.species.atoms) {
        if (std::find(elements.begin(), elements.end(), symbol) == elements.end()) {
          elements.push_back(symbol);
        }
      }
    }
    std::vector<SystemRow> rows;
    for (const std::string& symbol : elements) {
      SystemRow& row = rows.emplace_back();
      for (const Column& column : columns_) {
        const auto found = column.species.atoms.find(symbol);
        row.push_back(found == column.species.atoms.end() ? 0 : found->second);
      }
    }
    SystemRow& charges = rows.emplace_back();
    for (const Column& column : columns_) charges.push_back(column.species.charge);
    return rows;
  }

  const std::vector<Column>& columns() const { return columns_; }

 private:
  std::vector<Column> columns_;
};

void addSpectators(Unknowns& unknowns, const FormulaAnalysis& educt,
                   const FormulaAnalysis& product) {
  std::vector<std::string_view> seen;
  auto consider = [&](std::string_view symbol) {
    // The educt's element, H and O are never spectators, and each other symbol is looked at once
    // across both formulas.
    if (symbol == educt.element || symbol == "H" || symbol == "O") return true;
    if (std::find(seen.begin(), seen.end(), symbol) != seen.end()) return true;
    seen.push_back(symbol);
    const SimpleIon* ion = spectatorIonOf(symbol);
    // A symbol missing from the table stays out of the balance.
    if (ion == nullptr) return true;
    // The chloride of water to chlorate changes its number: it takes part.
    if (symbol == product.element && product.oxidationNumber != ion->charge) return true;
    // The column is a lone atom of the symbol with the table's charge, such as K with +1 for
    // KMnO4.
    unknowns.addTerm(Role::Spectator, {{{std::string(symbol), 1}}, ion->charge}, ion);
    return true;
  };
  allWrittenSymbols(educt.formula, consider);
  allWrittenSymbols(product.formula, consider);
}

// Positive numbers stand on the educt's side, negative ones on the product's.
SidedCount sided(std::int64_t signedCount) {
  // A count of -5 becomes 5 on the product side; 0 gives the default, with no side.
  if (signedCount > 0) return {signedCount, EquationSide::Educt};
  if (signedCount < 0) return {-signedCount, EquationSide::Product};
  return {};
}

RedoxKind kindOf(const SidedCount& electrons) {
  if (electrons.side == EquationSide::Product) return RedoxKind::Oxidation;
  if (electrons.side == EquationSide::Educt) return RedoxKind::Reduction;
  return RedoxKind::None;
}

}  // namespace

std::optional<BalancedHalfEquation> balanceHalfEquation(const FormulaAnalysis& educt,
                                                        const FormulaAnalysis& product,
                                                        Medium medium) {
  auto eductSpecies = speciesOf(educt);
  auto productSpecies = speciesOf(product);
  if (!eductSpecies || !productSpecies) return std::nullopt;

  Unknowns unknowns(std::move(*eductSpecies), std::move(*productSpecies));
  unknowns.addTerm(Role::Electrons, {{}, -1});
  if (medium == Medium::Acidic) {
    unknowns.addTerm(Role::Hydronium, hydroniumIon());
  } else {
    unknowns.addTerm(Role::Hydroxide, hydroxideIon());
  }
  unknowns.addTerm(Role::Water, water());
  addSpectators(unknowns, educt, product);

  const auto solution = smallestWholeSolution(unknowns.system(), unknowns.columns().size());
  // Besides a failed solve, an educt number that is not positive or a product number that is not
  // negative gives no equation; the product's number is negated so it is stored positive.
  if (!solution || (*solution)[0] <= 0 || (*solution)[1] >= 0) return std::nullopt;

  BalancedHalfEquation equation;
  equation.medium = medium;
  equation.educt = (*solution)[0];
  equation.product = -(*solution)[1];
  // From column 2 on, the role says which field takes the signed count.
  for (std::size_t at = 2; at < solution->size(); ++at) {
    const Column& column = unknowns.columns()[at];
    const SidedCount amount = sided((*solution)[at]);
    switch (column.role) {
      case Role::Electrons:
        equation.electrons = amount;
        break;
      case Role::Hydronium:
        equation.hydronium = amount;
        break;
      case Role::Hydroxide:
        equation.hydroxide = amount;
        break;
      case Role::Water:
        equation.water = amount;
        break;
      case Role::Spectator:
        // A spectator with a count of 0 is left out.
        if (amount.side != EquationSide::None) {
          equation.spectators.push_back({std::string(column.ion->written),
                                         std::string(column.ion->symbol), column.ion->charge,
                                         amount});
        }
        break;
      case Role::Educt:
      case Role::Product:
        break;
    }
  }
  equation.kind = kindOf(equation.electrons);
  return equation;
}

}  // namespace redox
