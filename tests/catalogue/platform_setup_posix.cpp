/*
 * Sets up the catalogue tests' system cases on POSIX. It makes a named pipe with mkfifo and closes
 * a folder by removing its write bits. A file is left to another user only when running as root.
 * Saving as an ordinary user forks a child that drops to kNobody when root runs the tests.
 * holdOpenWithoutSharing sets nothing up and returns a reason text instead.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform_setup.h"

namespace redox::platform_setup {
namespace {

namespace fs = std::filesystem;

// The group and user id the unprivileged child switches to.
constexpr uid_t kNobody = 65534;

}  // namespace

Unsupported makePipe(const fs::path& path) {
  // A pipe that cannot be made fails the test instead of skipping it.
  EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
  return {};
}

Unsupported closeFolder(const fs::path& folder) {
  // Every write bit goes, the owner's too, while read and search stay so the old file can still be
  // read; TearDown restores the owner's rights.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  return {};
}

Unsupported giveFileToAnotherUser(const fs::path& path) {
  // The file stays the one root created, writable by its owner alone, while the folder becomes
  // open to all, so the unprivileged save could create a file beside it.
  if (::geteuid() != 0) return "only root can leave a file to another user";
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  fs::permissions(path.parent_path(), fs::perms::all);
  return {};
}

Unsupported holdOpenWithoutSharing(const fs::path&, std::shared_ptr<void>&) {
  return "POSIX systems have no open mode that keeps others from replacing a file";
}

// Root writes every file, so as root the save runs in a child process that
// has given up its privileges, and reports its result through a pipe.
CatalogueSaveResult saveAsOrdinaryUser(const std::vector<std::string>& rows, const fs::path& path) {
  // A user who is not root already lacks special rights, so the save runs in this process.
  if (::geteuid() != 0) return saveCatalogue(rows, path);
  // channel[0] is the read end, kept by the parent; channel[1] is the write end, kept by the
  // child.
  int channel[2];
  if (::pipe(channel) != 0) {
    ADD_FAILURE() << "no pipe to the unprivileged child";
    // A default result, which the test's expectations then reject.
    return {};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    // The group goes before the user, since once the user id is no longer root, setgid would be
    // refused. _exit skips the exit handlers of the parent's copy, and exiting without writing
    // leaves the parent reading nothing.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
    const CatalogueSaveResult result = saveCatalogue(rows, path);
    // Only the status and the error value cross the pipe, so the rest of the parent's result stays
    // default.
    const int report[2] = {static_cast<int>(result.status), result.error.value()};
    ::_exit(::write(channel[1], report, sizeof report) == sizeof report ? 0 : 1);
  }
  ::close(channel[1]);
  int report[2] = {0, 0};
  // read gives 0 when the child exits without writing, which counts as nothing received.
  const bool received = ::read(channel[0], report, sizeof report) == sizeof report;
  ::close(channel[0]);
  ::waitpid(child, nullptr, 0);
  if (!received) ADD_FAILURE() << "the unprivileged child reported no result";
  CatalogueSaveResult result;
  result.status = static_cast<CatalogueSaveStatus>(report[0]);
  // Rebuilt in the generic category, so that it compares equal to the std::errc values the tests
  // expect.
  result.error = std::error_code(report[1], std::generic_category());
  return result;
}

}  // namespace redox::platform_setup
