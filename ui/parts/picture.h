#pragma once

#include <QString>

#include "ui/parts/twips.h"

class QLabel;
class QWidget;

namespace redox {

// A decorative picture of the program's resources (":/pictures/<image>.pixels",
// with a sharper "@2x" version for high-resolution screens) at its fixed place.
// `spokenName` says what it shows to a screen reader.
QLabel* addPicture(QWidget& parent, const QString& name, const QString& image,
                   const TwipsRect& place, const QString& spokenName);

}  // namespace redox
