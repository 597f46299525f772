/*
 * Sets up the catalogue tests' system cases on Windows. Only holdOpenWithoutSharing sets anything
 * up. Every other setup returns a reason text to skip with, and saveAsOrdinaryUser is a plain
 * save.
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include "platform_setup.h"

namespace redox::platform_setup {

namespace fs = std::filesystem;

Unsupported makePipe(const fs::path&) { return "Windows keeps no named pipes in folders"; }

Unsupported closeFolder(const fs::path&) {
  return "Windows ignores a folder's read-only attribute when a file is created in it";
}

Unsupported giveFileToAnotherUser(const fs::path&) {
  return "a file of another user needs access rules, which Wine does not enforce";
}

Unsupported holdOpenWithoutSharing(const fs::path& path, std::shared_ptr<void>& hold) {
  // Share mode 0 keeps every other open of the file, the save's among them, from succeeding while
  // the handle is open; the W form takes the path's wide name.
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ADD_FAILURE() << "the file could not be held open, error " << ::GetLastError();
    return {};
  }
  // CloseHandle is the deleter, so resetting hold closes the file.
  hold = std::shared_ptr<void>(file, ::CloseHandle);
  return {};
}

// Windows' read-only attribute and a file held open stop administrators too.
CatalogueSaveResult saveAsOrdinaryUser(const std::vector<std::string>& rows, const fs::path& path) {
  return saveCatalogue(rows, path);
}

}  // namespace redox::platform_setup
