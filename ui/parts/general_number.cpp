/*
 * Formats with the default QLocale, using 'g' and precision 15.
 */
#include "ui/parts/general_number.h"

#include <QLocale>

namespace redox {

QString generalNumberText(double value) { return QLocale().toString(value, 'g', 15); }

}  // namespace redox
