#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_file.h"

// The cases of the catalogue file tests that each system sets up its own way,
// or cannot set up at all: a function that returns a text has set up
// nothing, and the text says why, for the test to skip with.
namespace redox::platform_setup {

using Unsupported = std::optional<std::string>;

// A named pipe, which a reader would wait on for ever.
Unsupported makePipe(const std::filesystem::path& path);

// A folder in which no user without special rights can create a file.
Unsupported closeFolder(const std::filesystem::path& folder);

// Leaves the existing file to a user other than the one who saves, writable
// only by its owner, in a folder in which everyone may create files.
Unsupported giveFileToAnotherUser(const std::filesystem::path& path);

// Holds the file open, as a program does that shares it with no one, until
// `hold` is reset.
Unsupported holdOpenWithoutSharing(const std::filesystem::path& path, std::shared_ptr<void>& hold);

// Saves as a user without special rights would.
CatalogueSaveResult saveAsOrdinaryUser(const std::vector<std::string>& rows,
                                       const std::filesystem::path& path);

}  // namespace redox::platform_setup
