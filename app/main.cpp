#include <QApplication>
#include <QTranslator>

#include "ui/qt_texts.h"
#include "ui/start_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QTranslator qtTexts;
  redox::installGermanQtTexts(qtTexts);

  redox::RedoxT startWindow;
  startWindow.show();
  return QApplication::exec();
}
