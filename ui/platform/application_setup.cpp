/*
 * Installs Qt's German texts and replaces the application style with the program's own style.
 */
#include "ui/platform/application_setup.h"

#include <QApplication>

#include "ui/platform/program_style.h"
#include "ui/platform/qt_texts.h"

namespace redox {

void setUpApplication(QTranslator& qtTexts) {
  installGermanQtTexts(qtTexts);
  QApplication::setStyle(new ProgramStyle);
}

}  // namespace redox
