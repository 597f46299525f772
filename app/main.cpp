/*
 * Serves as the entry point. Help and version are printed to stdout before any QApplication
 * exists; every other call starts Qt, sets up the application, enters the user's working folder on
 * Windows, and runs the start window's event loop.
 */
#include <QApplication>
#include <QTranslator>
#include <cstdio>
#include <span>

#include "app/command_line.h"
#include "ui/platform/application_setup.h"
#include "ui/windows/start_window.h"
#ifdef Q_OS_WIN
#include "app/working_folder.h"
#include "ui/platform/qt_modal_boxes.h"
#endif

namespace {

int openStartWindow(int argc, char* argv[]) {
  // The full argc and argv go to Qt, so Qt reads its own options such as -platform; the
  // application outlives the start window.
  QApplication application(argc, argv);
  QTranslator qtTexts;
  redox::setUpApplication(qtTexts);
#ifdef Q_OS_WIN
  // If the folder cannot be entered, its message is shown and the program ends with 1 before any
  // window opens.
  if (const auto problem = redox::enterUsersWorkingFolder()) {
    redox::QtModalBoxes().showMessage(*problem);
    return 1;
  }
#endif

  redox::RedoxT startWindow;
  startWindow.show();
  return QApplication::exec();
}

// argv[0] is the program's name; a caller may leave even that out.
std::span<const char* const> optionsOf(int argc, char* argv[]) {
  // Both argc 0 and argc 1 give an empty span, which asks for the start window.
  if (argc < 2) return {};
  return {argv + 1, static_cast<std::size_t>(argc - 1)};
}

// fputs returns a negative value when it fails, which becomes exit code 1.
int print(const std::string& text) { return std::fputs(text.c_str(), stdout) < 0 ? 1 : 0; }

}  // namespace

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that they need no display.
  switch (redox::readCommandLine(optionsOf(argc, argv))) {
    case redox::CommandLineRequest::ShowHelp:
      return print(redox::helpText());
    case redox::CommandLineRequest::ShowVersion:
      return print(redox::versionText());
    case redox::CommandLineRequest::OpenStartWindow:
      break;
  }
  return openStartWindow(argc, argv);
}
