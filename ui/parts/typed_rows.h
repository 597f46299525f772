#pragma once

#include <QString>

#include "catalogue/catalogue_file.h"

class QListWidget;

namespace redox {

// Rows name + "#" + formula that the program makes from a typed name and
// formula keep the name, since the row alone cannot tell where it ended. Rows
// read from the file keep none: their name ends at their first "#".
void insertTypedRow(QListWidget& list, int position, const QString& name, const QString& formula);

// The typed name of every row of `list`, by row, for saveCatalogue.
TypedNames typedNames(const QListWidget& list);

}  // namespace redox
