#pragma once

#include "ui/platform/modal_boxes.h"

namespace redox {

// How an exercise praises a right answer, offering a further task, and how
// it asks again after a wrong one.
MessageBoxRequest rightAnswerBox();
MessageBoxRequest wrongAnswerBox();

}  // namespace redox
