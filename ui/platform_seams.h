#pragma once

#include "ui/editor_launcher.h"
#include "ui/modal_boxes.h"
#include "ui/random_source.h"

namespace redox {

// Everything through which the windows reach the platform beyond drawing
// themselves.
struct PlatformSeams {
  ModalBoxes& boxes;
  EditorLauncher& editor;
  RandomSource* random = nullptr;  // none: the start window draws from the clock
};

}  // namespace redox
