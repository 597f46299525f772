#pragma once

class QTranslator;

namespace redox {

// The program speaks German, so do the buttons of Qt's own boxes: loads Qt's
// German texts into `texts` and installs it, when the system has them. The
// translator must live as long as the application.
void installGermanQtTexts(QTranslator& texts);

}  // namespace redox
