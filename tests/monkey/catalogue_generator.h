#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "dice.h"

// Writes a catalogue as teachers leave them behind: shipped entries mixed
// with odd formulas, lines without "#", umlauts and stray bytes, empty
// formulas and empty lines, any line ends, from empty to past the capacity;
// now and then no file at all, or a folder where the file should be.
class CatalogueGenerator {
 public:
  // `shippedLines`: the lines of the catalogue shipped with the program.
  explicit CatalogueGenerator(QList<QByteArray> shippedLines);

  void write(const QString& path, Dice& dice) const;

 private:
  QByteArray fileBytes(Dice& dice) const;
  QByteArray line(Dice& dice) const;
  QByteArray shippedLine(Dice& dice) const;

  QList<QByteArray> shippedLines_;
};

// The lines of a file, split at CR LF.
QList<QByteArray> readLines(const QString& path);
