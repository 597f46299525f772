/*
 * Shows a half-equation in fourteen named labels plus a "nicht ausgeglichen" mark, keeping the
 * equation in shown_ and redrawing every label from it after each change. The clear methods drop
 * kinds of terms, coefficients or the ionic line from shown_. showShownEquation then writes the
 * kind, coefficients, each side's terms grouped by kind, and the ionic line, sets which labels are
 * visible, and renames them for a screen reader. readInto hands the same state back as an
 * EquationReading. productCoefficientHidden_ and marked_ sit outside shown_, so showTerms leaves
 * them as they were.
 */
#include "ui/parts/equation_terms.h"

#include <QLabel>
#include <algorithm>
#include <initializer_list>

namespace redox {
namespace {

// What each term stands for, in the order of EquationTerms::namedLabels().
constexpr std::array<const char*, 14> kSpokenNames = {"Art der Reaktion",
                                                      "Koeffizient des Edukts",
                                                      "Koeffizient des Produkts",
                                                      "Elektronen, Eduktseite",
                                                      "Elektronen, Produktseite",
                                                      "Oxonium-Ionen, Eduktseite",
                                                      "Oxonium-Ionen, Produktseite",
                                                      "Hydroxid-Ionen, Eduktseite",
                                                      "Hydroxid-Ionen, Produktseite",
                                                      "Wasser, Eduktseite",
                                                      "Wasser, Produktseite",
                                                      "Zuschauer-Ionen, Eduktseite",
                                                      "Zuschauer-Ionen, Produktseite",
                                                      "Gleichung als Ionen"};

// Removes from both sides every term whose kind is in kinds; the remaining terms keep their order.
void dropTerms(ShownHalfEquation& equation, std::initializer_list<TermKind> kinds) {
  for (ShownEquationSide* side : {&equation.educt, &equation.product}) {
    std::erase_if(side->terms, [kinds](const EquationTerm& term) {
      return std::find(kinds.begin(), kinds.end(), term.kind) != kinds.end();
    });
  }
}

// Every kind of added term. Coefficients and the kind text are not terms, so each caller clears
// those itself.
constexpr std::initializer_list<TermKind> kEveryTerm = {TermKind::Electrons, TermKind::Hydronium,
                                                        TermKind::Hydroxide, TermKind::Water,
                                                        TermKind::Spectator};

// The terms of one kind as the row writes them, one after the other.
QString termsText(const ShownEquationSide& side, TermKind kind) {
  // Several terms of one kind are joined exactly as they are, with nothing put between them.
  std::string text;
  for (const EquationTerm& term : side.terms) {
    if (term.kind == kind) text += term.text;
  }
  return QString::fromStdString(text);
}

// All terms of one side in the order shown, whatever their kind, as readInto reports them.
std::vector<std::string> termTexts(const ShownEquationSide& side) {
  std::vector<std::string> texts;
  for (const EquationTerm& term : side.terms) texts.push_back(term.text);
  return texts;
}

}  // namespace

EquationTerms::EquationTerms(QWidget& parent, const EquationTermsLayout& layout)
    : kind_(addLabel(parent, layout.kind)),
      eductCoefficient_(addLabel(parent, layout.eductCoefficient)),
      coefficient_(addLabel(parent, layout.coefficient)),
      eductElectrons_(addLabel(parent, layout.eductElectrons)),
      productElectrons_(addLabel(parent, layout.productElectrons)),
      eductHydronium_(addLabel(parent, layout.eductHydronium)),
      productHydronium_(addLabel(parent, layout.productHydronium)),
      eductHydroxide_(addLabel(parent, layout.eductHydroxide)),
      productHydroxide_(addLabel(parent, layout.productHydroxide)),
      eductWater_(addLabel(parent, layout.eductWater)),
      productWater_(addLabel(parent, layout.productWater)),
      eductSpectators_(addLabel(parent, layout.eductSpectators)),
      productSpectators_(addLabel(parent, layout.productSpectators)),
      ionicLine_(addLabel(parent, layout.ionicLine)),
      imbalanceMark_(addLabel(parent, layout.imbalanceMark)) {
  // The mark's text is set once here, and afterwards only its visibility changes. The
  // screen-reader names are then set before anything is shown.
  showText(*imbalanceMark_, QStringLiteral("nicht ausgeglichen"));
  imbalanceMark_->hide();
  tellScreenReader();
}

// Keeps the electrons, the kind and the product coefficient, and drops the other terms, the educt
// coefficient and the ionic line. marked_ stays as it was.
void EquationTerms::clearAddedTermsOfNewEduct() {
  dropTerms(shown_,
            {TermKind::Hydronium, TermKind::Hydroxide, TermKind::Water, TermKind::Spectator});
  shown_.educt.coefficientText.clear();
  shown_.ionic.reset();
  showShownEquation();
}

void EquationTerms::clearElectronsAndKind() {
  dropTerms(shown_, {TermKind::Electrons});
  shown_.kindText.clear();
  marked_ = false;
  showShownEquation();
}

// Empties every term and both coefficients, but keeps the kind text and whether the product
// coefficient is hidden.
void EquationTerms::clearForNewProduct() {
  dropTerms(shown_, kEveryTerm);
  shown_.educt.coefficientText.clear();
  shown_.product.coefficientText.clear();
  shown_.ionic.reset();
  marked_ = false;
  showShownEquation();
}

void EquationTerms::showCoefficients(const ShownHalfEquation& equation) {
  shown_.educt.coefficientText = equation.educt.coefficientText;
  shown_.product.coefficientText = equation.product.coefficientText;
  // A non-empty product coefficient makes its label visible and keeps it visible until
  // clearForNewEquation hides it again. An empty one leaves the flag as it was.
  if (!equation.product.coefficientText.empty()) productCoefficientHidden_ = false;
  showShownEquation();
}

void EquationTerms::showTerms(const ShownHalfEquation& equation) {
  // Replaces the whole shown equation, coefficients and medium included, while the mark and the
  // hidden product coefficient keep their state.
  shown_ = equation;
  showShownEquation();
}

void EquationTerms::markUnbalanced() {
  marked_ = true;
  showShownEquation();
}

void EquationTerms::clearKind() {
  shown_.kindText.clear();
  showShownEquation();
}

void EquationTerms::clearForNewEquation() {
  // Like clearForNewProduct, but it keeps the product coefficient's text and hides its label
  // instead; readInto then reports that coefficient as empty.
  dropTerms(shown_, kEveryTerm);
  shown_.educt.coefficientText.clear();
  shown_.ionic.reset();
  productCoefficientHidden_ = true;
  marked_ = false;
  showShownEquation();
}

void EquationTerms::setVisible(bool visible) {
  for (QLabel* label : namedLabels()) label->setVisible(visible);
  // Showing first makes all fourteen labels visible. The redraw then hides the product coefficient
  // again if its flag says so, and shows the mark only when marked_ is set.
  if (visible) {
    showShownEquation();
  } else {
    imbalanceMark_->hide();
  }
}

void EquationTerms::readInto(EquationReading& equation) const {
  equation.kind = shown_.kindText;
  equation.eductCoefficient = shown_.educt.coefficientText;
  equation.eductTerms = termTexts(shown_.educt);
  // A hidden product coefficient reads as empty even though its text is kept.
  equation.coefficient = productCoefficientHidden_ ? std::string() : shown_.product.coefficientText;
  equation.productTerms = termTexts(shown_.product);
  // The mark is read from the label's own text, and only while marked_ is set.
  equation.mark = marked_ ? imbalanceMark_->text().toStdString() : std::string();
  // The medium counts as alkaline only once a kind is shown, so with no kind text this reads false
  // even in an alkaline medium.
  equation.alkaline = shown_.medium == Medium::Alkaline && !shown_.kindText.empty();
  equation.ionic = shown_.ionic;
}

void EquationTerms::showShownEquation() {
  showText(*kind_, QString::fromStdString(shown_.kindText));
  showText(*eductCoefficient_, QString::fromStdString(shown_.educt.coefficientText));
  showText(*coefficient_, QString::fromStdString(shown_.product.coefficientText));
  coefficient_->setVisible(!productCoefficientHidden_);
  // Each side is paired with its labels in the order electrons, hydronium, hydroxide, water,
  // spectators, and the indices 0 to 4 below follow that order.
  const std::pair<const ShownEquationSide&, std::array<QLabel*, 5>> rows[] = {
      {shown_.educt,
       {eductElectrons_, eductHydronium_, eductHydroxide_, eductWater_, eductSpectators_}},
      {shown_.product,
       {productElectrons_, productHydronium_, productHydroxide_, productWater_,
        productSpectators_}}};
  for (const auto& [side, labels] : rows) {
    showText(*labels[0], termsText(side, TermKind::Electrons));
    showText(*labels[1], termsText(side, TermKind::Hydronium));
    showText(*labels[2], termsText(side, TermKind::Hydroxide));
    showText(*labels[3], termsText(side, TermKind::Water));
    showText(*labels[4], termsText(side, TermKind::Spectator));
  }
  // Without an ionic equation the line is emptied.
  showText(*ionicLine_,
           shown_.ionic ? QString::fromStdString(ionicLineText(*shown_.ionic)) : QString());
  imbalanceMark_->setVisible(marked_);
  // This runs last because it reads each label's final text and whether the label is hidden.
  tellScreenReader();
}

void EquationTerms::tellScreenReader() {
  const std::array<QLabel*, 14> terms = namedLabels();
  for (std::size_t term = 0; term < terms.size(); ++term) {
    // A hidden label is announced by its name alone. A shown product coefficient "2" becomes
    // "Koeffizient des Produkts: 2", with runs of whitespace folded to single spaces.
    const QString shown = terms[term]->isHidden() ? QString() : terms[term]->text().simplified();
    const QString name = QString::fromUtf8(kSpokenNames[term]);
    terms[term]->setAccessibleName(shown.isEmpty() ? name : name + QStringLiteral(": ") + shown);
  }
}

// kSpokenNames follows this order entry by entry, so both must list the same fourteen labels in
// the same order. imbalanceMark_ is not among them and gets no spoken name.
std::array<QLabel*, 14> EquationTerms::namedLabels() const {
  return {
      kind_,           eductCoefficient_, coefficient_,       eductElectrons_,   productElectrons_,
      eductHydronium_, productHydronium_, eductHydroxide_,    productHydroxide_, eductWater_,
      productWater_,   eductSpectators_,  productSpectators_, ionicLine_};
}

}  // namespace redox
