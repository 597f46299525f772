#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace redox {

// Gives the file at `path` the content `bytes`, as a whole or not at all: the
// bytes go to a new file in the same folder, which then takes the old one's
// place, so the old file stays whole whatever fails. A file the user may not
// write, or has write-protected for everyone, is left alone (permission
// denied). A path that is a link saves into the file it names. The new file
// takes a name nothing beside the old one uses; once it has taken the old
// one's place, what saves cut short before left there is removed.
std::error_code replaceFileContent(const std::filesystem::path& path, std::string_view bytes);

}  // namespace redox
