#include "ui/platform/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace redox {

void installGermanQtTexts(QTranslator& texts) {
  if (texts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&texts);
  }
}

}  // namespace redox
