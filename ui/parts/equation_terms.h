#pragma once

#include <array>
#include <string>

#include "engine/half_equation.h"
#include "engine/spoken_text.h"
#include "ui/parts/control_setup.h"

class QLabel;
class QWidget;

namespace redox {

// Where a window puts the terms of a half-equation around its two formulas.
struct EquationTermsLayout {
  LabelLayout kind;
  LabelLayout coefficient;
  LabelLayout eductElectrons;
  LabelLayout productElectrons;
  LabelLayout eductHydronium;
  LabelLayout productHydronium;
  LabelLayout eductWater;
  LabelLayout productWater;
  LabelLayout imbalanceMark;
};

// The labels of a half-equation besides its two formulas: the kind of step
// above the educt, the coefficient in front of the product, electrons,
// hydronium ions and water on either side, and the mark "nicht ausgeglichen"
// beside an equation that does not balance.
class EquationTerms {
 public:
  EquationTerms(QWidget& parent, const EquationTermsLayout& layout);

  // A new educt: the hydronium ions and the water go before it is analysed,
  // the electrons, the kind and the mark after; the product and its
  // coefficient stay until the next product.
  void clearHydroniumAndWater();
  void clearElectronsAndKind();

  // A new product: every added term, the coefficient and the mark go before
  // it is drawn; the kind stays until the new equation is written.
  void clearForNewProduct();

  // Shown whenever it has a text, also after clearForNewEquation().
  void showCoefficient(const std::string& text);

  // The kind and the added terms, each on its side.
  void showTerms(const HalfEquation& equation);

  // Stands until the next product, a new educt or a new equation.
  void markUnbalanced();

  void clearKind();

  // Every added term and the mark go and the coefficient is hidden; the kind
  // of the last step stays.
  void clearForNewEquation();

  // The kind, the coefficient, the added terms and the mark as they stand;
  // the formula rows are the panels' business.
  void readInto(EquationReading& equation) const;

 private:
  // The parts the public steps are made of; each step tells a screen reader
  // once, when it is done.
  void emptyElectrons();
  void emptyHydroniumAndWater();
  // Each term is read with what it stands for: "Elektronen, Eduktseite: + 6 e-".
  void tellScreenReader();
  std::array<QLabel*, 8> labels() const;

  QLabel* kind_;
  QLabel* coefficient_;
  QLabel* eductElectrons_;
  QLabel* productElectrons_;
  QLabel* eductHydronium_;
  QLabel* productHydronium_;
  QLabel* eductWater_;
  QLabel* productWater_;
  QLabel* imbalanceMark_;
};

}  // namespace redox
