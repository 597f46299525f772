/*
 * Writes random catalogue files for monkey tests, drawing on the lines shipped with the program.
 * write first chooses to leave the path alone, make a folder there or write a file. fileBytes then
 * picks a size class, a line count and a line-end style, and asks line for each line, which
 * returns either a shipped line or one of several malformed kinds. readLines splits a file into
 * non-empty lines without line ends.
 */
#include "catalogue_generator.h"

#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "random_text.h"

namespace {

// A weight for pickWeighted and the bounds passed to dice.between for the line count.
struct SizeClass {
  int weight;
  int fewest;
  int most;
};

// Around the capacity of 301 entries is where lists get cut.
const std::vector<SizeClass> kSizes = {{2, 0, 0},     {10, 1, 8},    {8, 9, 60},
                                       {4, 295, 310}, {2, 311, 420}, {1, 1000, 3000}};

// CR LF, LF and a lone CR; a file uses one of them throughout or mixes them line by line.
const std::vector<QByteArray> kLineEnds = {"\r\n", "\n", "\r"};

QByteArray oddFormula(Dice& dice) {
  // The random text is cut to 40 bytes and its CR and LF become spaces, so the formula stays on
  // its own line.
  return randomText(dice, 14).toUtf8().left(40).replace('\r', ' ').replace('\n', ' ');
}

QByteArray formulaOf(const QByteArray& line) {
  // The formula is everything after the first '#', so a line without one gives an empty formula.
  const qsizetype hash = line.indexOf('#');
  return hash < 0 ? QByteArray() : line.mid(hash + 1);
}

}  // namespace

CatalogueGenerator::CatalogueGenerator(QList<QByteArray> shippedLines)
    : shippedLines_(std::move(shippedLines)) {}

void CatalogueGenerator::write(const QString& path, Dice& dice) const {
  const int kind = dice.below(40);
  // Kind 0 leaves whatever is at the path, including a file from an earlier run. Kind 1 makes a
  // folder where the file should be.
  if (kind == 0) return;
  if (kind == 1) {
    QDir().mkpath(path);
    return;
  }
  QFile file(path);
  // If the path cannot be opened for writing, nothing is written.
  if (file.open(QIODevice::WriteOnly)) file.write(fileBytes(dice));
}

QByteArray CatalogueGenerator::fileBytes(Dice& dice) const {
  const SizeClass& size = dice.pickWeighted(kSizes);
  const int lines = dice.between(size.fewest, size.most);
  // A value that indexes kLineEnds fixes one line end for the whole file; any other value picks a
  // line end anew for each line.
  const int lineEndStyle = dice.below(5);
  QByteArray bytes;
  for (int i = 0; i < lines; ++i) {
    bytes += line(dice);
    const bool last = i + 1 == lines;
    // The last line sometimes goes without a line end; with zero lines the bytes stay empty.
    if (last && dice.chance(0.2)) break;
    bytes += lineEndStyle < static_cast<int>(kLineEnds.size())
                 ? kLineEnds[static_cast<std::size_t>(lineEndStyle)]
                 : dice.pick(kLineEnds);
  }
  return bytes;
}

QByteArray CatalogueGenerator::line(Dice& dice) const {
  // A value without its own case gives an unchanged shipped line.
  switch (dice.below(17)) {
    case 7:
      return "Feind " + QByteArray::number(dice.below(1000)) + "#" + hostileFormula(dice).toUtf8();
    case 0:
      return "Odd " + QByteArray::number(dice.below(1000)) + "#" + oddFormula(dice);
    case 1:
      return "ohne Raute " + QByteArray::number(dice.below(1000));
    case 2:
      // A name with bytes outside ASCII, followed by a shipped formula.
      return "S\xe4ure \xd6l \xdf\x80#" + formulaOf(shippedLine(dice));
    case 3:
      return "Leer " + QByteArray::number(dice.below(1000)) + "#";
    case 4:
      return {};
    case 5:
      return randomLineBytes(dice, 30);
    case 6:
      return dice.pick(std::vector<QByteArray>{"#", "##", "#H2O", "Doppel#Fe#Cl", " # ", "+#+"});
    default:
      return shippedLine(dice);
  }
}

QByteArray CatalogueGenerator::shippedLine(Dice& dice) const {
  // The fallback line keeps the draw from running over an empty list.
  if (shippedLines_.isEmpty()) return "Wasser#H2O";
  return shippedLines_[dice.below(static_cast<int>(shippedLines_.size()))];
}

QList<QByteArray> readLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Splitting at LF and then dropping one trailing CR reads both CR LF and LF files. A file ended
  // only by lone CRs stays one line. Empty lines are removed.
  QList<QByteArray> lines = file.readAll().split('\n');
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  lines.removeAll(QByteArray());
  return lines;
}
