#include "app/working_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "program_version.h"

namespace redox {
namespace {

MessageBoxRequest noWorkingFolder(const QString& sentence) {
  return {.text = QStringLiteral("Kein Arbeitsordner !"),
          .title = sentence,
          .icon = BoxIcon::Critical,
          .informativeText = sentence};
}

// Copied under another name and renamed into place without replacing
// anything, so that an interrupted copy never stands as the catalogue and
// two first starts at once cannot overwrite each other's file. The copy is
// the teacher's to save over, even when the shipped file is write-protected.
bool copyCatalogue(const QString& shippedCatalogue, const QString& catalogue) {
  const QFileInfo target(catalogue);
  const QString partial = target.dir().filePath(
      QStringLiteral(".%1.%2").arg(target.fileName()).arg(QCoreApplication::applicationPid()));
  const bool copied =
      QFile::copy(shippedCatalogue, partial) &&
      QFile::setPermissions(partial, QFile::permissions(partial) | QFile::WriteOwner) &&
      (QFile::rename(partial, catalogue) || QFileInfo::exists(catalogue));
  QFile::remove(partial);
  return copied;
}

}  // namespace

std::optional<MessageBoxRequest> enterWorkingFolder(const QString& folder,
                                                    const QString& shippedCatalogue) {
  const QString shownFolder = QDir::toNativeSeparators(folder);
  if (!QDir().mkpath(folder)) {
    return noWorkingFolder(
        QStringLiteral("Der Arbeitsordner %1 kann nicht angelegt werden.").arg(shownFolder));
  }
  const QString catalogue = QDir(folder).filePath(QStringLiteral("Redox-F.txt"));
  if (!QFileInfo::exists(catalogue) && !copyCatalogue(shippedCatalogue, catalogue)) {
    return noWorkingFolder(
        QStringLiteral("Der Katalog %1 kann nicht nach %2 kopiert werden.")
            .arg(QDir::toNativeSeparators(shippedCatalogue), QDir::toNativeSeparators(catalogue)));
  }
  if (!QDir::setCurrent(folder)) {
    return noWorkingFolder(
        QStringLiteral("Der Arbeitsordner %1 kann nicht geöffnet werden.").arg(shownFolder));
  }
  return std::nullopt;
}

std::optional<MessageBoxRequest> enterUsersWorkingFolder() {
  const QString userData = qEnvironmentVariable("APPDATA");
  if (userData.isEmpty()) {
    return noWorkingFolder(
        QStringLiteral("APPDATA ist nicht gesetzt; der Arbeitsordner hat keinen Platz."));
  }
  const QString name = QString::fromUtf8(commandName.data(), qsizetype(commandName.size()));
  return enterWorkingFolder(
      QDir(QDir::fromNativeSeparators(userData)).filePath(name),
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Redox-F.txt")));
}

}  // namespace redox
