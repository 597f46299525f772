#pragma once

#include <QFont>
#include <QString>

namespace redox {

// How wide a box must be for its title bar to show the whole title: the
// title in the box's font made bold and 1.2 times as large, as window
// managers draw titles, plus 120 pixels for the bar's icon and buttons; but
// never wider than `availableWidth`, where a longer title stays cut.
int boxWidthForTitle(const QString& title, const QFont& boxFont, int availableWidth);

}  // namespace redox
