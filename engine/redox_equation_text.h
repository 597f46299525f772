#pragma once

#include <string>

#include "engine/kept_half_equation.h"
#include "engine/redox_equation.h"

namespace redox {

// "Oxidation: Fe2+ -> Fe3+ + e-"
std::string keptHalfEquationLabel(const KeptHalfEquation& step);

// The same for a screen reader: "Oxidation: Fe2+ ergibt Fe3+ + e-", with
// "Reduktion in alkalischer Lösung: ..." where the step is set up for that.
std::string keptHalfEquationSentence(const KeptHalfEquation& step);

// Why there is no redox equation, as a German sentence:
// "Zwei Oxidationen ergeben keine Redoxgleichung."
std::string noRedoxEquationText(NoRedoxEquation reason);

// What the window shows of the combination: "Redoxgleichung (5 x Oxidation,
// 1 x Reduktion): 5 Fe2+ + MnO4 - + 8 H3O+ -> 5 Fe3+ + Mn2+ + 12 H2O", with
// ", durch 2 gekürzt" after the factors where the numbers were divided, or
// "Keine Redoxgleichung: " and the reason.
std::string redoxEquationLabel(const RedoxCombination& combination);

// The same for a screen reader: "Redoxgleichung aus 5 mal Oxidation und
// 1 mal Reduktion: 5 Fe2+ + MnO4 - + 8 H3O+ ergibt 5 Fe3+ + Mn2+ + 12 H2O",
// naming the medium where it is alkaline.
std::string redoxEquationSentence(const RedoxCombination& combination);

}  // namespace redox
