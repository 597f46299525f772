#pragma once

#include "ui/platform/editor_launcher.h"
#include "ui/platform/modal_boxes.h"
#include "ui/platform/random_source.h"

namespace redox {

// Everything through which the windows reach the platform beyond drawing
// themselves.
struct PlatformSeams {
  ModalBoxes& boxes;
  EditorLauncher& editor;
  RandomSource* random = nullptr;  // none: the start window draws from the clock
};

}  // namespace redox
