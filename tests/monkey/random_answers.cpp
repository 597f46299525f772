/*
 * Answers the program's boxes at random during a monkey run. The constructor hooks offerAnswers
 * into the scripted boxes, so each time a box asks, one typed text and one Yes/No answer are
 * queued fresh and the box takes what it needs. The Mood, set per start, weighs every draw. A
 * right answer is read from the open exercise window.
 */
#include "random_answers.h"

#include <vector>

#include "random_text.h"
#include "ui/windows/exercise_window.h"
#include "window_lookup.h"

namespace {

// Numbers at the parser's edges: signs, blanks, decimal commas, overflowing exponents, words for
// infinity, hex, full-width digits and stray signs.
const std::vector<QString> kNumbers = {"0",
                                       "-3",
                                       "+6",
                                       "2.5",
                                       "2,5",
                                       " 7",
                                       "7 ",
                                       "1e309",
                                       "-1e-320",
                                       "nan",
                                       "inf",
                                       "0x10",
                                       "--2",
                                       ".",
                                       "+",
                                       "-",
                                       "2.666666666666667",
                                       "VII",
                                       "3-",
                                       "１２",
                                       "1 2",
                                       "\t-2",
                                       "+-0",
                                       "99999999999999999999999"};

// Names and formulas that mix umlauts, characters outside Windows-1252, the "#" separator, line
// ends and formula-like text.
const std::vector<QString> kNames = {"Wasser",
                                     "Ammoniak",
                                     "Kaliumpermanganat",
                                     "Säure",
                                     "Ölsäure€",
                                     "Eisen(III)-Ion",
                                     "a#b",
                                     "#",
                                     "Жидкость",
                                     "☃",
                                     "😀",
                                     "\u0081",
                                     " ",
                                     "H2O",
                                     "Cr2O7 2-",
                                     "MnO4-",
                                     "Fe3+",
                                     "(((((",
                                     "SO4 2-",
                                     "O",
                                     "H",
                                     "Ho",
                                     "Cl2",
                                     "KMnO4",
                                     "Zwei\nZeilen",
                                     "Fe\r3+",
                                     "Tab\tName",
                                     "\r\n"};

}  // namespace

Mood drawMood(Dice& dice) { return {dice.uniform(), dice.uniform(), 0.02 + 0.4 * dice.uniform()}; }

RandomAnswers::RandomAnswers(ScriptedBoxes& boxes, Dice& dice) : boxes_(boxes), dice_(dice) {
  boxes_.whenAsked = [this](const QString&) { offerAnswers(); };
}

void RandomAnswers::offerAnswers() {
  // assign(1, ...) replaces whatever an earlier box left unused, so leftovers never reach the next
  // box.
  boxes_.typedTexts.assign(1, typedText());
  boxes_.yesNoAnswers.assign(
      1, dice_.chance(mood_.yes) ? redox::BoxAnswer::Yes : redox::BoxAnswer::No);
}

QString RandomAnswers::typedText() {
  // Draws go in order: empty first, then right, then one of five equal kinds, two of which give
  // random text; with empty 0.2 and right 0.5, the odd kinds answer 0.4 of the boxes.
  if (dice_.chance(mood_.empty)) return {};
  if (dice_.chance(mood_.right)) return expectedAnswer();
  switch (dice_.below(5)) {
    case 0:
      return dice_.pick(kNumbers);
    case 1:
      return dice_.pick(kNames);
    case 2:
      // One letter repeated 200 to 3000 times tests long fields and formulas.
      return QString(dice_.between(200, 3000), QLatin1Char('H'));
    default:
      return randomText(dice_, 20);
  }
}

// The number the exercise waits for, written as the pupil would type it.
QString RandomAnswers::expectedAnswer() const {
  const auto* exercise =
      qobject_cast<const redox::Uebung*>(topLevelWindow(QStringLiteral("Uebung")));
  if (exercise == nullptr) return QStringLiteral("0");
  // Seventeen significant digits let the double come back exactly when read, e.g. 8/3 as
  // 2.6666666666666665.
  return QString::number(exercise->lastOxidationNumber(), 'g', 17);
}
