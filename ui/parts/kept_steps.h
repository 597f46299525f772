#pragma once

#include <optional>
#include <string>

#include "engine/kept_half_equation.h"
#include "ui/parts/control_setup.h"

class QLabel;
class QWidget;

namespace redox {

struct KeptStepsLayout {
  LabelLayout oxidation;
  LabelLayout reduction;
  LabelLayout redoxEquation;
};

// The oxidation and the reduction the pupil has kept, each on its label
// ("Oxidation: Fe2+ -> Fe3+ + e-"), and, as soon as both are kept, the redox
// equation made of them, or why there is none. A newly kept step replaces
// the one of its kind.
class KeptSteps {
 public:
  KeptSteps(QWidget& parent, const KeptStepsLayout& layout);

  // What a screen reader says of it: the kept step and, where both are
  // kept, the redox equation.
  std::string keep(const KeptHalfEquation& step);

  void setVisible(bool visible);

 private:
  std::optional<KeptHalfEquation> oxidation_;
  std::optional<KeptHalfEquation> reduction_;
  QLabel* oxidationLabel_;
  QLabel* reductionLabel_;
  QLabel* redoxEquationLabel_;
};

}  // namespace redox
