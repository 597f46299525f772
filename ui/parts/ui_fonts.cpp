#include "ui/parts/ui_fonts.h"

#include <qpa/qplatformfontdatabase.h>
#include <QFontDatabase>
#include <QStringList>

namespace redox {
namespace {

// The designed family first, then those that stand in for it.
QStringList sansSerifFamilies() {
  return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
          QStringLiteral("DejaVu Sans")};
}

QStringList monospaceFamilies() {
  return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
          QStringLiteral("DejaVu Sans Mono")};
}

QFont fontOf(const QStringList& families, QFont::StyleHint hint, qreal pointSize, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

void nameStandIn(const QStringList& families, const QStringList& installed) {
  if (installed.contains(families.first(), Qt::CaseInsensitive)) return;
  for (qsizetype standIn = 1; standIn < families.size(); ++standIn) {
    if (installed.contains(families.at(standIn), Qt::CaseInsensitive)) {
      QPlatformFontDatabase::registerAliasToFontFamily(families.at(standIn), families.first());
      return;
    }
  }
}

}  // namespace

QFont sansSerifFont(qreal pointSize, bool bold) {
  return fontOf(sansSerifFamilies(), QFont::SansSerif, pointSize, bold);
}

QFont monospaceFont(qreal pointSize, bool bold) {
  return fontOf(monospaceFamilies(), QFont::TypeWriter, pointSize, bold);
}

void nameStandInFonts() {
  const QStringList installed = QFontDatabase::families();
  nameStandIn(sansSerifFamilies(), installed);
  nameStandIn(monospaceFamilies(), installed);
}

}  // namespace redox
