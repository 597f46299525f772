#include "ui/platform/qt_editor_launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace redox {
namespace {

// "wordpad" typed into Windows' Run box is found through a registration that
// starting a program directly never reads: WordPad lives in a folder of its
// own, on no search path. Windows 11 has none.
QString findWordPad() {
  const QString accessories = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles")) +
                              QStringLiteral("/Windows NT/Accessories");
  const QString beside = QStandardPaths::findExecutable(QStringLiteral("wordpad"), {accessories});
  return beside.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("wordpad")) : beside;
}

// A normal window that leaves the focus with the program.
void showWithoutFocus(QProcess::CreateProcessArguments* arguments) {
  arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
  arguments->startupInfo->wShowWindow = SW_SHOWNOACTIVATE;
}

// "wordpad Redox-F.txt" in the catalogue's folder, as an argument list that
// no shell reads.
bool startWordPad(const QString& wordPad, const QFileInfo& catalogue) {
  QProcess process;
  process.setProgram(wordPad);
  process.setArguments({catalogue.fileName()});
  process.setWorkingDirectory(catalogue.absolutePath());
  process.setCreateProcessArgumentsModifier(showWithoutFocus);
  return process.startDetached();
}

}  // namespace

// Without WordPad, the program Windows opens text files with.
bool QtEditorLauncher::openCatalogue(const QString& path) {
  const QFileInfo catalogue(path);
  const QString wordPad = findWordPad();
  if (!wordPad.isEmpty() && startWordPad(wordPad, catalogue)) return true;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(catalogue.absoluteFilePath()));
}

}  // namespace redox
