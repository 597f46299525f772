#include "catalogue/file_replacement.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/platform_files.h"

namespace redox {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kAnyWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// A catalogue reached through a link is saved where the link points, so that
// the link stays and the file it names gets the new rows.
fs::path fileBehindLinks(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  fs::path target = fs::canonical(path, error);
  return error ? path : target;
}

// A file that nobody may write has been protected on purpose (no write
// permission, or on Windows the read-only attribute); renaming over it needs
// only the folder's permission and would undo that, even for root.
std::error_code refusalToReplace(const fs::path& path, const fs::file_status& status) {
  if (status.type() == fs::file_type::not_found) return {};
  if (fs::is_directory(status)) return std::make_error_code(std::errc::is_a_directory);
  if ((status.permissions() & kAnyWrite) == fs::perms::none) {
    return std::make_error_code(std::errc::permission_denied);
  }
  return platform::writeAccessError(path);
}

// The new file of a save is named after the target with this and a number;
// a save cut short between writing and renaming leaves it behind.
constexpr std::string_view kSiblingMark = ".neu";

fs::path siblingName(const fs::path& target, std::uintmax_t number) {
  fs::path sibling = target;
  sibling += std::string(kSiblingMark) + std::to_string(number);
  return sibling;
}

bool nameInUse(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// A file next to `target` that did not exist before, holding `bytes`. Names
// in use, whatever stands there, are passed over: there are only so many of
// them, so a free one always comes.
std::error_code writeSibling(const fs::path& target, std::string_view bytes, fs::path& written) {
  for (std::uintmax_t number = 0;; ++number) {
    written = siblingName(target, number);
    if (nameInUse(written)) continue;
    const std::error_code error = platform::writeNewFile(written, bytes);
    if (error != std::errc::file_exists) return error;
  }
}

// Compared in the system's own characters, so that no name in the folder
// needs to be converted.
bool isSiblingOf(const fs::path& candidate, const fs::path& target) {
  fs::path prefix = target.filename();
  prefix += kSiblingMark;
  const fs::path::string_type name = candidate.filename().native();
  const fs::path::string_type& start = prefix.native();
  if (name.size() <= start.size() || name.compare(0, start.size(), start) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(start.size()), name.end(),
                     [](auto c) { return c >= '0' && c <= '9'; });
}

// What earlier saves cut short left beside `target`: plain files only, since
// the program never made anything else under those names. Whatever cannot be
// removed stays; the save has succeeded all the same.
void removeLeftovers(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::vector<fs::path> leftovers;
  std::error_code error;
  for (fs::directory_iterator item(folder, error), end; !error && item != end;
       item.increment(error)) {
    std::error_code ignored;
    if (isSiblingOf(item->path(), target) &&
        fs::is_regular_file(fs::symlink_status(item->path(), ignored))) {
      leftovers.push_back(item->path());
    }
  }
  for (const fs::path& leftover : leftovers) {
    std::error_code ignored;
    fs::remove(leftover, ignored);
  }
}

// The new file gets the old one's permissions, so that a save does not take
// away what the folder's other users may do with it. Where the file system
// keeps no permissions (a FAT stick) the save goes on without.
void keepPermissions(const fs::path& file, const fs::file_status& old) {
  if (!fs::exists(old)) return;
  std::error_code ignored;
  fs::permissions(file, old.permissions() & fs::perms::all, ignored);
}

}  // namespace

std::error_code replaceFileContent(const fs::path& path, std::string_view bytes) {
  const fs::path target = fileBehindLinks(path);
  std::error_code statusError;
  const fs::file_status status = fs::status(target, statusError);
  if (statusError && status.type() != fs::file_type::not_found) return statusError;
  if (const std::error_code refusal = refusalToReplace(target, status)) return refusal;

  fs::path sibling;
  if (const std::error_code writeError = writeSibling(target, bytes, sibling)) return writeError;
  keepPermissions(sibling, status);
  if (const std::error_code moveError = platform::moveOver(sibling, target)) {
    std::error_code ignored;
    fs::remove(sibling, ignored);
    return moveError;
  }
  removeLeftovers(target);
  return {};
}

}  // namespace redox
