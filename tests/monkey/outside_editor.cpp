#include "outside_editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void removeWhatIsThere(const QString& path) {
  if (QFileInfo(path).isDir()) {
    QDir(path).removeRecursively();
  } else {
    QFile::remove(path);
  }
}

constexpr QFile::Permissions kWritable =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

}  // namespace

QString changeOutside(const QString& path, const CatalogueGenerator& generator, Dice& dice) {
  switch (dice.below(4)) {
    case 0:
      QFile::setPermissions(path, kReadOnly);
      return QStringLiteral("write-protected outside");
    case 1:
      QFile::setPermissions(path, kWritable);
      return QStringLiteral("write protection lifted outside");
    default:
      removeWhatIsThere(path);
      generator.write(path, dice);
      return QStringLiteral("catalogue written anew outside");
  }
}
