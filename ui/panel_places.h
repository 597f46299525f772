#pragma once

#include <array>

#include "ui/formula_panel.h"
#include "ui/twips.h"

namespace redox {

// Where the labels of one formula panel stand and how they are numbered.
// Every window draws its panels in the same fonts and colours.
struct PanelPlaces {
  int firstSymbol;  // number of the first symbol label, lblE(firstSymbol)
  const char* indexName;
  int firstIndex;
  int panel;               // number of the charge and result labels
  const char* chargeName;  // the charge label, chargeName(panel)
  int elementNumber;       // the element label, lblGesE(elementNumber)
  std::array<int, 3> symbolLefts;
  int symbolTop;
  std::array<int, 3> indexLefts;
  std::array<int, 3> indexWidths;
  int indexTop;
  TwipsRect charge, chargeSign, caption, element, oxidationSign, oxidationNumber;
  int chargeSignLeft;
};

FormulaPanelLayout panelLayout(const PanelPlaces& places);

}  // namespace redox
