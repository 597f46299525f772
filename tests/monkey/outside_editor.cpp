/*
 * Changes the catalogue outside the program. A quarter of the draws make it read-only, a quarter
 * make it owner-writable, and half remove it and write a new one with the same dice. The
 * description returned becomes the event's outcome.
 */
#include "outside_editor.h"

#include <QFile>

namespace {

constexpr QFile::Permissions kWritable =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

}  // namespace

QString changeOutside(const CatalogueFolder& folder, const CatalogueGenerator& generator,
                      Dice& dice) {
  const QString path = folder.cataloguePath();
  switch (dice.below(4)) {
    case 0:
      // Protecting a file that is already protected changes nothing on disk, yet it still counts
      // as an event.
      QFile::setPermissions(path, kReadOnly);
      return QStringLiteral("write-protected outside");
    case 1:
      QFile::setPermissions(path, kWritable);
      return QStringLiteral("write protection lifted outside");
    default:
      folder.removeCatalogue();
      // Writing draws from the run's dice, so the new catalogue is fixed by the seed.
      generator.write(path, dice);
      return QStringLiteral("catalogue written anew outside");
  }
}
