#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>

#include "catalogue/platform_files.h"

namespace redox::platform {
namespace {

// The system category knows Windows' error numbers and compares them with
// the portable std::errc values (ERROR_ACCESS_DENIED equals
// permission_denied, ERROR_SHARING_VIOLATION device_or_resource_busy).
std::error_code lastError() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

std::error_code writeAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return lastError();
    bytes.remove_prefix(written);
  }
  return {};
}

}  // namespace

// Opening the file for writing, while letting everyone else go on sharing it,
// asks everything Windows would ask of the save: the read-only attribute, the
// file's access rights, and whether another program holds it open without
// sharing. Nothing is written.
std::error_code writeAccessError(const std::filesystem::path& path) {
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError();
  ::CloseHandle(file);
  return {};
}

std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes) {
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError();
  std::error_code error = writeAll(file, bytes);
  if (!error && !::FlushFileBuffers(file)) error = lastError();
  if (!::CloseHandle(file) && !error) error = lastError();
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return error;
}

// std::filesystem::rename may fall back to copying here and keeps only
// "access denied" of the reasons a move can fail; the save wants the one-step
// replacement on the disk before it reports success, and the real reason.
std::error_code moveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!::MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return lastError();
  }
  return {};
}

}  // namespace redox::platform
