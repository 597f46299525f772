#include "ui/platform/qt_editor_launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <string>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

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

// The program Windows opens text files with, as Explorer starts it: the
// file is named to Windows, no command line is put together here. Where that
// fails, the program says so itself instead of a box of Windows'.
bool openWithTextFileProgram(const QFileInfo& catalogue) {
  const std::wstring file = QDir::toNativeSeparators(catalogue.absoluteFilePath()).toStdWString();
  const std::wstring folder = QDir::toNativeSeparators(catalogue.absolutePath()).toStdWString();
  SHELLEXECUTEINFOW open{};
  open.cbSize = sizeof open;
  open.fMask = SEE_MASK_FLAG_NO_UI;
  open.lpVerb = L"open";
  open.lpFile = file.c_str();
  open.lpDirectory = folder.c_str();
  open.nShow = SW_SHOWNOACTIVATE;
  return ShellExecuteExW(&open) != FALSE;
}

}  // namespace

bool QtEditorLauncher::openCatalogue(const QString& path) {
  const QFileInfo catalogue(path);
  const QString wordPad = findWordPad();
  if (!wordPad.isEmpty() && startWordPad(wordPad, catalogue)) return true;
  return openWithTextFileProgram(catalogue);
}

}  // namespace redox
