#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What stands at the catalogue's path: no file, a folder, or a file's bytes.
struct DiskContent {
  enum class Kind { Missing, Folder, File };
  Kind kind = Kind::Missing;
  QByteArray bytes;

  bool operator==(const DiskContent&) const = default;
};

DiskContent readDiskContent(const QString& path);

// Holds the catalogue file to what it was at the program's start or what
// the last successful "Edukte speichern" wrote: the edit list as it stood
// before the save, each row in Windows-1252 with CR LF.
class CatalogueGuard {
 public:
  // From the start of the program on, the file at `path` is to be kept.
  void programStarts(const QString& path);

  // The start window's edit list before an event.
  void beforeEvent(const QStringList& editRows) { editRows_ = editRows; }

  // What is wrong with the file after an event; empty when nothing is.
  QString afterEvent(bool eventWasSave);

  // Saves that changed the file.
  long saves() const { return saves_; }

 private:
  QString path_;
  DiskContent kept_;
  QStringList editRows_;
  long saves_ = 0;
};
