#include "ui/parts/equation_terms.h"

#include <QLabel>

namespace redox {
namespace {

// What each term stands for, in the order of EquationTerms::labels().
constexpr std::array<const char*, 8> kSpokenNames = {
    "Art der Reaktion",         "Koeffizient des Produkts",  "Elektronen, Eduktseite",
    "Elektronen, Produktseite", "Oxonium-Ionen, Eduktseite", "Oxonium-Ionen, Produktseite",
    "Wasser, Eduktseite",       "Wasser, Produktseite"};

std::string shownText(const QLabel& label) {
  return label.isHidden() ? std::string() : label.text().toStdString();
}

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
      productWater_(addLabel(parent, layout.productWater)),
      imbalanceMark_(addLabel(parent, layout.imbalanceMark)) {
  showText(*imbalanceMark_, QStringLiteral("nicht ausgeglichen"));
  imbalanceMark_->hide();
  tellScreenReader();
}

void EquationTerms::clearHydroniumAndWater() {
  emptyHydroniumAndWater();
  tellScreenReader();
}

void EquationTerms::clearElectronsAndKind() {
  emptyElectrons();
  kind_->clear();
  imbalanceMark_->hide();
  tellScreenReader();
}

void EquationTerms::clearForNewProduct() {
  emptyHydroniumAndWater();
  emptyElectrons();
  coefficient_->clear();
  imbalanceMark_->hide();
  tellScreenReader();
}

void EquationTerms::showCoefficient(const std::string& text) {
  showText(*coefficient_, QString::fromStdString(text));
  if (!text.empty()) coefficient_->show();
  tellScreenReader();
}

void EquationTerms::showTerms(const HalfEquation& equation) {
  showText(*kind_, QString::fromStdString(equation.kindText));
  showOnSide(equation.electronSide, equation.electronText, *eductElectrons_, *productElectrons_);
  showOnSide(equation.hydroniumSide, equation.hydroniumText, *eductHydronium_, *productHydronium_);
  showText(*eductWater_, QString::fromStdString(equation.waterEductText));
  showText(*productWater_, QString::fromStdString(equation.waterProductText));
  tellScreenReader();
}

void EquationTerms::markUnbalanced() { imbalanceMark_->show(); }

void EquationTerms::clearKind() {
  kind_->clear();
  tellScreenReader();
}

void EquationTerms::clearForNewEquation() {
  emptyElectrons();
  emptyHydroniumAndWater();
  coefficient_->hide();
  imbalanceMark_->hide();
  tellScreenReader();
}

void EquationTerms::readInto(EquationReading& equation) const {
  equation.kind = shownText(*kind_);
  equation.coefficient = shownText(*coefficient_);
  equation.eductElectrons = shownText(*eductElectrons_);
  equation.productElectrons = shownText(*productElectrons_);
  equation.eductHydronium = shownText(*eductHydronium_);
  equation.productHydronium = shownText(*productHydronium_);
  equation.eductWater = shownText(*eductWater_);
  equation.productWater = shownText(*productWater_);
  equation.mark = shownText(*imbalanceMark_);
}

void EquationTerms::emptyElectrons() {
  productElectrons_->clear();
  eductElectrons_->clear();
}

void EquationTerms::emptyHydroniumAndWater() {
  eductWater_->clear();
  productWater_->clear();
  productHydronium_->clear();
  eductHydronium_->clear();
}

void EquationTerms::tellScreenReader() {
  const std::array<QLabel*, 8> terms = labels();
  for (std::size_t term = 0; term < terms.size(); ++term) {
    const QString shown = terms[term]->text().simplified();
    const QString name = QString::fromUtf8(kSpokenNames[term]);
    terms[term]->setAccessibleName(shown.isEmpty() ? name : name + QStringLiteral(": ") + shown);
  }
}

std::array<QLabel*, 8> EquationTerms::labels() const {
  return {kind_,           coefficient_,      eductElectrons_, productElectrons_,
          eductHydronium_, productHydronium_, eductWater_,     productWater_};
}

}  // namespace redox
