/*
 * Turns one panel's PanelPlaces into a FormulaPanelLayout: three symbol labels, three index
 * labels, and the charge, caption, element and oxidation-number labels. Each is named by a base
 * name plus a number in brackets. Fonts and the red result colour are fixed here, so every panel
 * built this way looks alike.
 */
#include "ui/panel_places.h"

#include <QString>

#include "ui/ui_fonts.h"

namespace redox {
namespace {

const QColor kResultRed(255, 0, 0);

QFont labelFont() { return sansSerifFont(13.5); }
QFont symbolFont() { return monospaceFont(24, true); }
QFont indexFont() { return monospaceFont(12, true); }

// Builds an object name from a base name and a number: indexed("lblE", 4) gives "lblE(4)".
QString indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

FormulaPanelLayout panelLayout(const PanelPlaces& places) {
  FormulaPanelLayout layout;
  // Slot s gets symbol number firstSymbol + s and index number firstIndex + s. With firstSymbol 4,
  // the symbols are lblE(4), lblE(5) and lblE(6). The symbol places differ only by their value
  // from symbolLefts.
  for (std::size_t slot = 0; slot < 3; ++slot) {
    const int number = static_cast<int>(slot);
    layout.symbols[slot] = {indexed("lblE", places.firstSymbol + number),
                            {places.symbolLefts[slot], places.symbolTop, 615, 495},
                            symbolFont(),
                            {}};
    layout.indices[slot] = {
        indexed(places.indexName, places.firstIndex + number),
        {places.indexLefts[slot], places.indexTop, places.indexWidths[slot], 255},
        indexFont(),
        {}};
  }
  // The charge, charge-sign, caption and result labels are numbered by panel; the element label
  // uses its own elementNumber.
  layout.charge = {indexed(places.chargeName, places.panel), places.charge, labelFont(), {}};
  layout.chargeSign = {indexed("lblVzL", places.panel), places.chargeSign, labelFont(), {}};
  layout.caption =
      PanelLabelLayout{indexed("Label2", places.panel), places.caption, labelFont(), {}};
  layout.element = PanelLabelLayout{
      indexed("lblGesE", places.elementNumber), places.element, sansSerifFont(18, true), {}};
  // Only the oxidation sign and number get kResultRed; the other labels get a default colour.
  layout.oxidationSign = {indexed("lblVzOxZ", places.panel), places.oxidationSign, labelFont(),
                          kResultRed};
  layout.oxidationNumber = {indexed("lblOxZ", places.panel), places.oxidationNumber,
                            sansSerifFont(18), kResultRed};
  layout.chargeSignLeft = places.chargeSignLeft;
  return layout;
}

}  // namespace redox
