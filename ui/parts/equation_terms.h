#pragma once

#include <array>
#include <string>

#include "engine/shown_half_equation.h"
#include "engine/spoken_text.h"
#include "ui/parts/control_setup.h"

class QLabel;
class QWidget;

namespace redox {

// Where a window puts the terms of a half-equation around its two formulas.
struct EquationTermsLayout {
  LabelLayout kind;
  LabelLayout eductCoefficient;
  LabelLayout coefficient;  // the product's
  LabelLayout eductElectrons;
  LabelLayout productElectrons;
  LabelLayout eductHydronium;
  LabelLayout productHydronium;
  LabelLayout eductHydroxide;
  LabelLayout productHydroxide;
  LabelLayout eductWater;
  LabelLayout productWater;
  LabelLayout eductSpectators;
  LabelLayout productSpectators;
  LabelLayout ionicLine;
  LabelLayout imbalanceMark;
};

// The labels of a half-equation besides its two formulas: the kind of step
// above the educt, the coefficients in front of educt and product, the
// electrons, hydronium or hydroxide ions, water and spectator ions on either
// side, the equation as ions below, and the mark "nicht ausgeglichen" beside
// an equation that does not balance. The labels show one equation value and
// what the window has taken of it; a screen reader reads that value, not
// the labels.
class EquationTerms {
 public:
  EquationTerms(QWidget& parent, const EquationTermsLayout& layout);

  // A new educt: the medium's ions, the water, the spectators, the educt's
  // coefficient and the ionic line go before it is analysed, the electrons,
  // the kind and the mark after; the product and its coefficient stay until
  // the next product.
  void clearAddedTermsOfNewEduct();
  void clearElectronsAndKind();

  // A new product: every term, both coefficients, the ionic line and the
  // mark go before it is drawn; the kind stays until the new equation is
  // written.
  void clearForNewProduct();

  // The coefficients in front of educt and product; the product's is shown
  // whenever it has a text, also after clearForNewEquation().
  void showCoefficients(const ShownHalfEquation& equation);

  // The kind, the terms on each side and the ionic line.
  void showTerms(const ShownHalfEquation& equation);

  // Stands until the next product, a new educt or a new equation.
  void markUnbalanced();

  void clearKind();

  // Every term, the educt's coefficient, the ionic line and the mark go and
  // the product's coefficient is hidden; the kind of the last step stays.
  void clearForNewEquation();

  // Hidden, every label keeps what it shows, until it is shown again.
  void setVisible(bool visible);

  // The kind, the coefficients, the terms, the mark and the ionic line as
  // they stand; the formula rows are the panels' business.
  void readInto(EquationReading& equation) const;

 private:
  // Each change of the shown value is written to every label at once.
  void showShownEquation();
  // Each term is read with what it stands for: "Elektronen, Eduktseite: + 6 e-".
  void tellScreenReader();
  std::array<QLabel*, 14> namedLabels() const;

  ShownHalfEquation shown_;
  bool productCoefficientHidden_ = false;
  bool marked_ = false;

  QLabel* kind_;
  QLabel* eductCoefficient_;
  QLabel* coefficient_;
  QLabel* eductElectrons_;
  QLabel* productElectrons_;
  QLabel* eductHydronium_;
  QLabel* productHydronium_;
  QLabel* eductHydroxide_;
  QLabel* productHydroxide_;
  QLabel* eductWater_;
  QLabel* productWater_;
  QLabel* eductSpectators_;
  QLabel* productSpectators_;
  QLabel* ionicLine_;
  QLabel* imbalanceMark_;
};

}  // namespace redox
