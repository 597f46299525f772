#include "ui/platform/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace redox {

// The program for Windows carries Qt's German texts in itself, since no Qt
// is installed there; elsewhere they come with the system's Qt.
void installGermanQtTexts(QTranslator& texts) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const QString name = QStringLiteral("qtbase");
  const QString separator = QStringLiteral("_");
  if (texts.load(german, name, separator, QStringLiteral(":/qt-translations")) ||
      texts.load(german, name, separator, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&texts);
  }
}

}  // namespace redox
