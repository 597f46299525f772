/*
 * Turns one window's PanelPlaces table into a FormulaPanelLayout: it names each label, takes its
 * place from the table, and gives it a font. The oxidation sign and number also get kResultRed.
 * The caption and element layouts stay empty when the table has no place for them.
 */
#include "ui/parts/panel_places.h"

#include <QColor>
#include <QString>

#include "ui/parts/ui_fonts.h"

namespace redox {
namespace {

const QColor kResultRed(255, 0, 0);
constexpr qreal kCaptionPointSize = 13.5;
constexpr qreal kOxidationSignPointSize = 13.5;
constexpr qreal kElementPointSize = 18;

// indexed("lblE", 4) gives "lblE(4)".
QString indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

std::optional<LabelLayout> optionalLabel(const char* name, int index,
                                         const std::optional<TwipsRect>& place, const QFont& font) {
  // No place means no label: the panel then holds null for it.
  if (!place) return std::nullopt;
  return LabelLayout{indexed(name, index), *place, font, {}};
}

}  // namespace

FormulaPanelLayout panelLayout(const PanelPlaces& places) {
  FormulaPanelLayout layout;
  // The slot number is added to the first numbers: firstSymbol 4 names lblE(4), lblE(5) and
  // lblE(6).
  for (std::size_t slot = 0; slot < 3; ++slot) {
    const int number = static_cast<int>(slot);
    // Only the left edge and the top come from the table; every symbol label has the same
    // remaining two values.
    layout.symbols[slot] = {indexed("lblE", places.firstSymbol + number),
                            {places.symbolLefts[slot], places.symbolTop, 615, 495},
                            monospaceFont(24, true),
                            {}};
    layout.indices[slot] = {
        indexed(places.indexName, places.firstIndex + number),
        {places.indexLefts[slot], places.indexTop, places.indexWidths[slot], 255},
        monospaceFont(12, true),
        {}};
  }
  // The charge and its sign share one font.
  const QFont chargeFont = sansSerifFont(places.chargePointSize);
  layout.charge = {indexed(places.chargeName, places.panel), places.charge, chargeFont, {}};
  // The sign is named by panel, not by chargeName.
  layout.chargeSign = {indexed("lblVzL", places.panel), places.chargeSign, chargeFont, {}};
  layout.caption =
      optionalLabel("Label2", places.panel, places.caption, sansSerifFont(kCaptionPointSize));
  // The element is numbered by elementNumber, not by panel.
  layout.element = optionalLabel("lblGesE", places.elementNumber, places.element,
                                 sansSerifFont(kElementPointSize, true));
  layout.oxidationSign = {indexed("lblVzOxZ", places.panel), places.oxidationSign,
                          sansSerifFont(kOxidationSignPointSize), kResultRed};
  layout.oxidationNumber = {indexed("lblOxZ", places.panel), places.oxidationNumber,
                            sansSerifFont(places.oxidationNumberPointSize), kResultRed};
  layout.chargeSignLeft = places.chargeSignLeft;
  layout.spokenName = QString::fromUtf8(places.spokenName);
  return layout;
}

}  // namespace redox
