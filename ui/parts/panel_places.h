#pragma once

#include <QtGlobal>
#include <array>
#include <optional>

#include "ui/parts/formula_panel.h"
#include "ui/parts/twips.h"

namespace redox {

// One formula panel as a window's layout table gives it, in twips. The labels
// are named as the windows number them: the symbols lblE(firstSymbol) to
// lblE(firstSymbol + 2), the indices by `indexName` from `firstIndex`, the
// charge chargeName(panel), the element lblGesE(elementNumber), the other
// result labels by `panel`.
struct PanelPlaces {
  int firstSymbol;
  const char* indexName;
  int firstIndex;
  int panel;
  const char* chargeName = "lblL";
  int elementNumber = 0;
  std::array<int, 3> symbolLefts;
  int symbolTop;
  std::array<int, 3> indexLefts;
  std::array<int, 3> indexWidths;
  int indexTop;
  TwipsRect charge, chargeSign;
  std::optional<TwipsRect> caption, element;  // none: the window shows only the number
  TwipsRect oxidationSign, oxidationNumber;
  int chargeSignLeft;
  qreal chargePointSize;  // of the charge and its sign
  qreal oxidationNumberPointSize;
  const char* spokenName;  // German, for a screen reader
};

// Symbols and indices in bold Courier New, the oxidation number and its sign
// in red.
FormulaPanelLayout panelLayout(const PanelPlaces& places);

}  // namespace redox
