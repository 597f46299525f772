/*
 * Keeps eight labels of a half-equation row and either writes a HalfEquation's texts into them or
 * empties chosen groups of them. The labels are the kind, the product coefficient, and electrons,
 * hydronium and water on each side. The constructor creates every label from its layout, and
 * showTerms fills them. The clear methods empty the right groups before a new educt, product or
 * equation. Only clearForNewEquation hides the coefficient label, and showCoefficient shows it
 * again only for a non-empty text.
 */
#include "ui/equation_terms.h"

#include <QLabel>

namespace redox {
namespace {

// Writes only into the label of the side named, and any other side value writes nothing. The other
// side's label keeps its earlier text until a clear method empties it.
void showOnSide(EquationSide side, const std::string& text, QLabel& educt, QLabel& product) {
  if (side == EquationSide::Educt) showText(educt, QString::fromStdString(text));
  if (side == EquationSide::Product) showText(product, QString::fromStdString(text));
}

}  // namespace

EquationTerms::EquationTerms(QWidget& parent, const EquationTermsLayout& layout)
    : kind_(addLabel(parent, layout.kind)),
      coefficient_(addLabel(parent, layout.coefficient)),
      eductElectrons_(addLabel(parent, layout.eductElectrons)),
      productElectrons_(addLabel(parent, layout.productElectrons)),
      eductHydronium_(addLabel(parent, layout.eductHydronium)),
      productHydronium_(addLabel(parent, layout.productHydronium)),
      eductWater_(addLabel(parent, layout.eductWater)),
      productWater_(addLabel(parent, layout.productWater)) {}

void EquationTerms::clearHydroniumAndWater() {
  eductWater_->clear();
  productWater_->clear();
  productHydronium_->clear();
  eductHydronium_->clear();
}

void EquationTerms::clearElectronsAndKind() {
  clearElectrons();
  clearKind();
}

void EquationTerms::clearForNewProduct() {
  clearHydroniumAndWater();
  clearElectrons();
  coefficient_->clear();
}

void EquationTerms::showCoefficient(const std::string& text) {
  showText(*coefficient_, QString::fromStdString(text));
  if (!text.empty()) coefficient_->show();
}

// Electrons and hydronium each go to one side, chosen by the equation. Water is written on both
// sides, and an empty text empties its label.
void EquationTerms::showTerms(const HalfEquation& equation) {
  showText(*kind_, QString::fromStdString(equation.kindText));
  showOnSide(equation.electronSide, equation.electronText, *eductElectrons_, *productElectrons_);
  showOnSide(equation.hydroniumSide, equation.hydroniumText, *eductHydronium_, *productHydronium_);
  showText(*eductWater_, QString::fromStdString(equation.waterEductText));
  showText(*productWater_, QString::fromStdString(equation.waterProductText));
}

void EquationTerms::clearKind() { kind_->clear(); }

// Unlike clearForNewProduct, this hides the coefficient label instead of emptying it. The label
// stays hidden until showCoefficient receives a non-empty text.
void EquationTerms::clearForNewEquation() {
  clearElectrons();
  clearHydroniumAndWater();
  coefficient_->hide();
}

void EquationTerms::clearElectrons() {
  productElectrons_->clear();
  eductElectrons_->clear();
}

}  // namespace redox
