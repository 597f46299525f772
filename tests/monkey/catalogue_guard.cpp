/*
 * Watches the catalogue file around each event of a monkey run and returns a message for any
 * change on disk that a save does not explain. programStarts records the file as it is;
 * beforeEvent records the edit list and whether the file is write-protected; afterEvent compares
 * the disk with what was kept. A change passes only when a save wrote the edit list exactly as
 * Windows-1252 rows ending in CR LF, and the saved file must then load back as the same rows. An
 * empty returned string means nothing was wrong.
 */
#include "catalogue_guard.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <optional>
#include <string>

#include "catalogue/catalogue_file.h"
#include "catalogue/windows1252.h"

namespace {

// None when a row holds a character the file cannot: such a list is never
// written.
std::optional<QByteArray> savedBytes(const QStringList& rows) {
  // Every row, the last one included, is followed by CR LF, so an empty list gives no bytes.
  QByteArray bytes;
  for (const QString& row : rows) {
    const std::optional<std::string> encoded = redox::utf8ToWindows1252(row.toStdString());
    if (!encoded) return std::nullopt;
    bytes += QByteArray::fromStdString(*encoded) + "\r\n";
  }
  return bytes;
}

// The next start reads the saved file back: it must give the list as it was
// saved, row for row.
QString readBackProblem(const QString& path, const QStringList& rows) {
  const redox::CatalogueLoad read =
      redox::loadCatalogue(std::filesystem::path(QFile::encodeName(path).toStdString()));
  QStringList lines;
  for (const std::string& line : read.lines) lines << QString::fromStdString(line);
  // The loaded lines must equal the saved rows in number and order.
  if (lines == rows) return {};
  return QStringLiteral("the saved file reads back as %1 lines, not as the %2 rows saved")
      .arg(lines.size())
      .arg(rows.size());
}

QString describe(const DiskContent& content) {
  switch (content.kind) {
    case DiskContent::Kind::Missing:
      return QStringLiteral("no file");
    case DiskContent::Kind::Folder:
      return QStringLiteral("a folder");
    case DiskContent::Kind::File:
      break;
  }
  return QStringLiteral("%1 bytes").arg(content.bytes.size());
}

}  // namespace

DiskContent readDiskContent(const QString& path) {
  const QFileInfo info(path);
  // Checked before opening, so a folder is told apart from a missing file.
  if (info.isDir()) return {DiskContent::Kind::Folder, {}};
  QFile file(path);
  // A file that exists but cannot be opened for reading also counts as missing.
  if (!file.open(QIODevice::ReadOnly)) return {DiskContent::Kind::Missing, {}};
  return {DiskContent::Kind::File, file.readAll()};
}

void CatalogueGuard::programStarts(const QString& path) {
  path_ = path;
  kept_ = readDiskContent(path_);
  // Both start as the same content, so nothing counts as changed outside until they differ.
  programKnows_ = kept_;
}

void CatalogueGuard::beforeEvent(const QStringList& editRows) {
  editRows_ = editRows;
  const QFileInfo info(path_);
  // Only an existing file can count as write-protected; a missing path or a folder never does.
  writeProtected_ = info.isFile() && !info.permission(QFile::WriteOwner);
}

QString CatalogueGuard::afterEvent(bool eventWasSave, bool yesNoAsked) {
  const DiskContent now = readDiskContent(path_);
  // An unchanged disk passes, whatever the event.
  if (now == kept_) return {};
  // Reported are any change outside a save, a change to a write-protected file, a change to no
  // file or to a folder, and bytes other than the encoded edit list. savedBytes gives none for a
  // row Windows-1252 cannot hold, and none never equals the bytes. kept_ is left as it was, so
  // later events report the change again.
  if (!eventWasSave || writeProtected_ || now.kind != DiskContent::Kind::File ||
      now.bytes != savedBytes(editRows_)) {
    return QStringLiteral("the catalogue file changed from %1 to %2%3%4")
        .arg(describe(kept_), describe(now),
             eventWasSave ? QStringLiteral(", not to the saved edit list") : QString(),
             writeProtected_ ? QStringLiteral(", though write-protected") : QString());
  }
  // Judged against the content from before the save, before kept_ and programKnows_ both move on
  // to the new bytes.
  const bool changedOutside = kept_.kind == DiskContent::Kind::File && kept_ != programKnows_;
  kept_ = now;
  programKnows_ = now;
  ++saves_;
  // A save over an outside change passes only if the yes-or-no question was asked.
  if (changedOutside && !yesNoAsked) {
    return QStringLiteral("the save replaced a change made outside the program without asking");
  }
  // Otherwise the save must still load back as the same rows.
  return readBackProblem(path_, editRows_);
}
