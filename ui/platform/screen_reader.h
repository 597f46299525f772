#pragma once

#include <QString>
#include <span>

class QWidget;

namespace redox {

// Hands a sentence to a screen reader through the controls that carry it.
// It becomes their accessible description, read when the focus comes to one
// of them; and where the pupil already is, it is read out at once: when the
// focus of their shown window stands on one of them, on its menu bar or a
// menu, or on no control at all. Several sentences told in one step are read
// as the last of them, once the step is done.
void tellScreenReader(const QString& sentence, std::span<QWidget* const> controls);

}  // namespace redox
