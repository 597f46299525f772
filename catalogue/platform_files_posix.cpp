#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "catalogue/platform_files.h"

namespace redox::platform {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

// Asked of the effective user, as opening the file would be: root may write
// any file, a pupil not a file that belongs to the teacher.
std::error_code writeAccessError(const std::filesystem::path& path) {
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return lastError();
  return {};
}

std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0) return lastError();
  std::error_code error = writeAll(file, bytes);
  if (!error && ::fsync(file) != 0) error = lastError();
  if (::close(file) != 0 && !error) error = lastError();
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return error;
}

// rename(2) replaces the file in one step.
std::error_code moveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return error;
}

}  // namespace redox::platform
