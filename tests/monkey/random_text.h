#pragma once

#include <QByteArray>
#include <QString>

#include "dice.h"

// Text as a pupil or a cat on the keyboard might type it: formula letters
// and digits, brackets and signs, umlauts, characters Windows-1252 cannot
// hold, characters outside the basic plane and control characters.
QString randomText(Dice& dice, int maxLength);

// A formula made to trouble the reader and the windows: long numbers and
// charges, many groups, brackets alone, signs alone, element symbols that
// hide in others.
QString hostileFormula(Dice& dice);

// Any bytes but the line ends, as a catalogue line might hold them.
QByteArray randomLineBytes(Dice& dice, int maxLength);
