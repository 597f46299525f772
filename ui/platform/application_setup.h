#pragma once

class QTranslator;

namespace redox {

// What the program sets on the application before its first window: Qt's
// own texts in German, loaded into `qtTexts`, which must live as long as the
// application, and the program's style.
void setUpApplication(QTranslator& qtTexts);

}  // namespace redox
