/*
 * Builds random and hostile text for the monkey run. randomText either takes a whole formula from
 * a fixed hostile list, with chance 0.2, or strings together single characters drawn by weighted
 * kind. randomLineBytes makes raw bytes for one catalogue line and keeps line ends out, so each
 * call stays one line.
 */
#include "random_text.h"

#include <QChar>
#include <vector>

namespace {

// Letters, digits and signs of formulas, so most typed text looks like a formula.
const QString kFormulaCharacters = QStringLiteral("HOCNSPKMnCrFeClBrIZuAgPbaglio0123456789()[]+- ");

QString oneCharacter(Dice& dice) {
  // Eight equal cases: 0 to 2 give a formula character (three in eight), 3 printable ASCII, 4 the
  // upper half of Latin-1, 5 chosen hard characters, 6 an emoji, 7 a control character.
  switch (dice.below(8)) {
    case 0:
    case 1:
    case 2:
      return QString(kFormulaCharacters[dice.below(static_cast<int>(kFormulaCharacters.size()))]);
    case 3:
      return QString(QChar(dice.between(0x20, 0x7e)));
    case 4:
      return QString(QChar(dice.between(0xa0, 0xff)));
    case 5:
      // Characters that sit in Windows-1252's own range or that it cannot hold, plus a C1 control,
      // a zero-width space and a byte order mark.
      return QString(QChar(dice.pick(std::vector<char16_t>{u'€', u'‚', u'Œ', u'™', u'Ж', u'☃',
                                                           u'\u0081', u'\u200b', u'\ufeff'})));
    case 6:
      // Outside the basic plane, so it takes two UTF-16 units and length counts or cuts can split
      // it.
      return QString::fromUcs4(U"\U0001F600");
    default:
      return QString(QChar(dice.between(0x01, 0x1f)));
  }
}

// Overflowing counts and charges, brackets and signs alone, and symbols whose letters also spell
// others, such as Ho.
const std::vector<QString> kHostileFormulas = {"Fe99999999999999999999+",
                                               "O2 2147483648-",
                                               "Cr2O7 99-",
                                               "H9O9C9N9S9P9K9Mn9Cr9Fe9",
                                               "HOCNSPKMnCrFeClBrIZnAgPb",
                                               "((((((((((",
                                               "+",
                                               "-",
                                               "++",
                                               "--",
                                               "+-",
                                               " 2-",
                                               "2+",
                                               "O",
                                               "O2",
                                               "O3 2-",
                                               "H2O2",
                                               "Ho",
                                               "Cl",
                                               "C",
                                               "MnO4-",
                                               "Mn2O7",
                                               "S4O6 2-",
                                               "Fe3O4",
                                               "0",
                                               "9",
                                               "O 0-",
                                               "OH-",
                                               "H-",
                                               "H+",
                                               "e-",
                                               "Xx7",
                                               "KMnO4KMnO4KMnO4KMnO4",
                                               "Cr2O7 2- 3-"};

}  // namespace

QString hostileFormula(Dice& dice) { return dice.pick(kHostileFormulas); }

QString randomText(Dice& dice, int maxLength) {
  if (dice.chance(0.2)) return hostileFormula(dice);
  const int length = dice.between(0, maxLength);
  QString text;
  for (int i = 0; i < length; ++i) text += oneCharacter(dice);
  return text;
}

QByteArray randomLineBytes(Dice& dice, int maxLength) {
  const int length = dice.between(0, maxLength);
  QByteArray bytes;
  for (int i = 0; i < length; ++i) {
    char byte = static_cast<char>(dice.between(0, 255));
    // A line end would turn one line into two when read back, so it becomes '#', the name
    // separator.
    if (byte == '\r' || byte == '\n') byte = '#';
    bytes += byte;
  }
  return bytes;
}
