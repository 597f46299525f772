/*
 * Holds the latest oxidation and the latest reduction the pupil has kept. keep() stores the step,
 * redraws both labels and, once both kinds are present, combines them into the redox-equation
 * label and lengthens the returned sentence with that equation.
 */
#include "ui/parts/kept_steps.h"

#include <QLabel>

#include "engine/redox_equation.h"
#include "engine/redox_equation_text.h"

namespace redox {
namespace {

// An absent step leaves its label empty.
QString textOf(const std::optional<KeptHalfEquation>& step) {
  return step ? QString::fromStdString(keptHalfEquationLabel(*step)) : QString();
}

}  // namespace

KeptSteps::KeptSteps(QWidget& parent, const KeptStepsLayout& layout)
    : oxidationLabel_(addLabel(parent, layout.oxidation)),
      reductionLabel_(addLabel(parent, layout.reduction)),
      redoxEquationLabel_(addLabel(parent, layout.redoxEquation)) {
  // An equation of many terms takes a second line rather than run into the
  // lists beside it.
  redoxEquationLabel_->setWordWrap(true);
}

std::string KeptSteps::keep(const KeptHalfEquation& step) {
  (step.kind() == RedoxKind::Oxidation ? oxidation_ : reduction_) = step;
  showText(*oxidationLabel_, textOf(oxidation_));
  showText(*reductionLabel_, textOf(reduction_));
  std::string sentence = keptHalfEquationSentence(step);
  // Until both are kept, the equation label is left as it is and only the step is spoken.
  if (!oxidation_ || !reduction_) return sentence;
  const RedoxCombination combination = combineHalfEquations(*oxidation_, *reduction_);
  redoxEquationLabel_->setText(QString::fromStdString(redoxEquationLabel(combination)));
  // The two sentences are joined by "; ".
  return sentence + "; " + redoxEquationSentence(combination);
}

void KeptSteps::setVisible(bool visible) {
  for (QLabel* label : {oxidationLabel_, reductionLabel_, redoxEquationLabel_}) {
    label->setVisible(visible);
  }
}

}  // namespace redox
