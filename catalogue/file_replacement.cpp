#include "catalogue/file_replacement.h"

#include <string>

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

// A file next to `target` that did not exist before, holding `bytes`.
std::error_code writeSibling(const fs::path& target, std::string_view bytes, fs::path& written) {
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    written = target;
    written += ".neu" + std::to_string(attempt);
    error = platform::writeNewFile(written, bytes);
    if (error != std::errc::file_exists) return error;
  }
  return error;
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
  const std::error_code moveError = platform::moveOver(sibling, target);
  if (moveError) {
    std::error_code ignored;
    fs::remove(sibling, ignored);
  }
  return moveError;
}

}  // namespace redox
