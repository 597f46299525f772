#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "engine/formula_analysis.h"
#include "engine/spoken_text.h"
#include "ui/parts/control_setup.h"
#include "ui/parts/twips.h"

class QLabel;
class QWidget;

namespace redox {

// What one label of a panel shows, and where.
struct ShownLabel {
  QString text;
  QRect geometry;
  bool hidden = false;
};

// What a panel shows at one moment, to be shown again after its window has
// used the panel for something else.
using PanelSnapshot = std::vector<ShownLabel>;

// Each window gives its panels their own places, fonts and colours. A window
// without caption or element label leaves those empty.
struct FormulaPanelLayout {
  std::array<LabelLayout, 3> symbols;
  std::array<LabelLayout, 3> indices;
  LabelLayout charge;
  LabelLayout chargeSign;
  std::optional<LabelLayout> caption;
  std::optional<LabelLayout> element;
  LabelLayout oxidationSign;
  LabelLayout oxidationNumber;
  int chargeSignLeft = 0;  // twips, while a charge is shown
  QString spokenName;      // what a screen reader calls the panel
};

// The labels that draw one analysed formula: up to three symbols with their
// index digits, the charge, and the line "Oxidationszahl von ... =" with the
// reported element and its signed oxidation number.
class FormulaPanel {
 public:
  FormulaPanel(QWidget& parent, const FormulaPanelLayout& layout);

  // Called at the start of every analysis, also when there is nothing to analyse.
  void clearCharge();

  // Empties every text; the places the panel has set stay.
  void clearAll();

  // A formula without a reported element is drawn with its charge, and its
  // result line is emptied so that no earlier result stands beside it.
  void showAnalysis(const FormulaAnalysis& analysis);

  // The oxidation number and its sign; during an exercise they wait for the
  // pupil's answer, and the spoken sentence keeps them back as well.
  void setResultVisible(bool visible);

  // What the labels show at this moment.
  PanelReading reading() const;

  PanelSnapshot snapshot() const;
  void restore(const PanelSnapshot& snapshot);

  // Controls that tell a screen reader the panel's sentence as their
  // description, besides the panel's own first symbol label: those from which
  // the pupil fills the panel, so that the sentence is heard where the focus is.
  void tellAlsoThrough(QWidget& control);

  // While its window shows no control that could take the focus, the panel
  // holds it, on its first symbol label: keys then reach the window and its
  // menu bar, and a screen reader reads the panel's sentence where the focus is.
  void holdFocus(bool hold);

 private:
  void showGroups(const FormulaAnalysis& analysis);
  void showCharge(int charge);
  void showResult(const FormulaAnalysis& analysis);
  void clearResult();
  void tellScreenReader();
  std::vector<QLabel*> labels() const;

  std::array<QLabel*, 3> symbols_{};
  std::array<QLabel*, 3> indices_{};
  QLabel* charge_ = nullptr;
  QLabel* chargeSign_ = nullptr;
  QLabel* caption_ = nullptr;
  QLabel* element_ = nullptr;
  QLabel* oxidationSign_ = nullptr;
  QLabel* oxidationNumber_ = nullptr;
  int chargeSignLeft_ = 0;
  // The first symbol label and the controls given by tellAlsoThrough().
  std::vector<QWidget*> sentenceCarriers_;
};

}  // namespace redox
