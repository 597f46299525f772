#pragma once

#include "ui/platform/editor_launcher.h"

namespace redox {

// On Windows the word processor "wordpad", or where it is missing the
// program Windows opens text files with; elsewhere whatever the desktop
// opens text files with.
class QtEditorLauncher final : public EditorLauncher {
 public:
  bool openCatalogue(const QString& path) override;
};

}  // namespace redox
