#pragma once

#include <QString>
#include <optional>

#include "ui/platform/modal_boxes.h"

namespace redox {

// Makes `folder` the working directory, so that the program reads and saves
// the catalogue there: the folder is made when it is missing, and gets a copy
// of `shippedCatalogue` as its Redox-F.txt when it has none. A catalogue in
// the folder is never replaced, so what a teacher saved stays through every
// start and update. What keeps the program from working there, as a message.
std::optional<MessageBoxRequest> enterWorkingFolder(const QString& folder,
                                                    const QString& shippedCatalogue);

// Windows has no launcher that does it: each user's folder
// %APPDATA%\redox-lehrprogramm, with the catalogue shipped beside the program.
std::optional<MessageBoxRequest> enterUsersWorkingFolder();

}  // namespace redox
