#include "ui/platform/qt_editor_launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace redox {
namespace {

// WordPad is on no search path: Windows finds "wordpad" typed into its Run
// box through a registration that starting a program directly never reads.
// Its own folder is searched first, the bare name last.
QString wordPad() {
  const QString accessories = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles")) +
                              QStringLiteral("/Windows NT/Accessories");
  const QString found = QStandardPaths::findExecutable(QStringLiteral("wordpad"), {accessories});
  return found.isEmpty() ? QStringLiteral("wordpad") : found;
}

}  // namespace

bool QtEditorLauncher::openCatalogue(const QString& path) {
  const QFileInfo file(path);
  if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
    return QProcess::startDetached(wordPad(), {file.fileName()}, file.absolutePath());
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace redox
