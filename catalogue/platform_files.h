#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// The few file operations the standard library does not offer, or does not
// offer with the care a whole-or-nothing save needs, one implementation for
// each system.
namespace redox::platform {

// Empty when this user may change the existing file at `path`; on Windows also
// when no other program holds it open without sharing it.
std::error_code writeAccessError(const std::filesystem::path& path);

// Creates the file `path`, which must not exist yet (file_exists otherwise),
// writes `bytes` into it and has them on the disk before it returns. A file
// it created and could not fill is removed again.
std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes);

// Puts `from` in the place of the file `to` in one step: anyone who opens
// `to` finds the old content or the new, never a part or nothing.
std::error_code moveOver(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace redox::platform
