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
// before the save, each row in Windows-1252 with CR LF. A write-protected
// file is never replaced, and a file changed outside the program since it
// was read or saved is replaced only after a Yes/No question.
class CatalogueGuard {
 public:
  // From the start of the program on, the file at `path` is to be kept.
  void programStarts(const QString& path);

  // The file as it is now is to be kept: it was changed outside the program.
  void keepWhatIsThere() { kept_ = readDiskContent(path_); }

  // The start window's edit list before an event.
  void beforeEvent(const QStringList& editRows);

  // What is wrong with the file after an event; empty when nothing is.
  QString afterEvent(bool eventWasSave, bool yesNoAsked);

  // Saves that changed the file.
  long saves() const { return saves_; }

 private:
  QString path_;
  DiskContent kept_;
  DiskContent programKnows_;  // read at start or written by the last save
  QStringList editRows_;
  bool writeProtected_ = false;  // before the event: no save may replace the file
  long saves_ = 0;
};
