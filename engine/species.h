#pragma once

#include <cstdint>
#include <optional>

#include "engine/equation_balance.h"
#include "engine/formula_analysis.h"

namespace redox {

// What tells one species from another however its formula is written
// (Fe3+ and "Fe 3+", F2O and OF2): its atoms and its charge.
struct Species {
  AtomCounts atoms;
  std::int64_t charge = 0;
  bool operator==(const Species&) const = default;
};

// The species of an analysed formula; nothing when its atoms cannot be
// counted or it holds none.
std::optional<Species> speciesOf(const FormulaAnalysis& formula);

// The species of the medium: H3O+, OH- and H2O.
Species hydroniumIon();
Species hydroxideIon();
Species water();

}  // namespace redox
