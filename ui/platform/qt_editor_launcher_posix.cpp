/*
 * Opens the file's absolute path as a file URL with the desktop's default handler, returning
 * whether that succeeded.
 */
#include "ui/platform/qt_editor_launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace redox {

bool QtEditorLauncher::openCatalogue(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

}  // namespace redox
