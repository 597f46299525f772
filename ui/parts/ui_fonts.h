#pragma once

#include <QFont>

namespace redox {

// The windows are designed for "MS Sans Serif" and "Courier New"; where those
// are missing, metric-compatible free families stand in at the same size.
QFont sansSerifFont(qreal pointSize, bool bold = false);
QFont monospaceFont(qreal pointSize, bool bold = false);

// Before the first font is asked for: where a designed family is missing,
// the first free family installed that stands in for it answers to its name.
// Qt would otherwise have fontconfig sort every installed font to find a
// substitute, the first time each is asked for, and come to the same one.
void nameStandInFonts();

}  // namespace redox
