/*
 * Tests enterWorkingFolder in a temporary tree. SetUp writes a shipped catalogue under "Programm",
 * and each test enters a folder whose path holds a blank and an umlaut. An empty optional means
 * success: the folder then holds exactly one catalogue file and becomes the working directory. The
 * parameterised obstacle tests spoil the tree first and expect a critical message naming the
 * folder, no catalogue left behind and the working directory unchanged. TearDown sets the starting
 * directory back, since a successful call changes it.
 */
#include "app/working_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace redox {
namespace {

// Windows-1252 with CR LF, as the catalogue is kept: the copy must be the
// same bytes.
const QByteArray kShipped =
    "Eisen(III)-oxid#Fe2O3\r\nKaliumpermanganat#KMnO4\r\nS\xE4ure#H2SO4\r\n";

// An unreadable file yields a marker text instead of empty bytes, so it cannot pass for the empty
// catalogue in the tests below.
QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(nicht lesbar)");
}

// On failure, ASSERT_* ends only this helper, not the calling test.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class WorkingFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    // The "Programm" directory must exist before the shipped file can be written.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(shipped()).path()));
    writeBytes(shipped(), kShipped);
  }
  // The working directory goes back, so that the temporary folder can go.
  void TearDown() override { QDir::setCurrent(startedIn_); }

  QString shipped() const { return root_.filePath(QStringLiteral("Programm/Redox-F.txt")); }
  // Blanks and an umlaut, as in a user's name.
  QString folder() const { return root_.filePath(QStringLiteral("Lehrkraft Müller/redox")); }
  // Same file name as the shipped catalogue.
  QString catalogue() const { return folder() + QStringLiteral("/Redox-F.txt"); }
  QStringList folderEntries() const {
    // Hidden entries are listed too, so a leftover temporary file would show.
    return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private:
  // Initialised before root_ and before any test body runs, so it holds the directory the test
  // started in.
  QString startedIn_ = QDir::currentPath();
  QTemporaryDir root_;
};

TEST_F(WorkingFolderTest, FirstStartMakesTheFolderWithACopyOfTheShippedCatalogue) {
  EXPECT_FALSE(enterWorkingFolder(folder(), shipped()).has_value());

  EXPECT_EQ(readBytes(catalogue()), kShipped);
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Redox-F.txt")}) << "nothing left over";
  // Paths are compared in canonical form, since the same folder can be written in different ways.
  EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
            QFileInfo(folder()).canonicalFilePath());
}

TEST_F(WorkingFolderTest, ACatalogueInTheFolderIsNeverReplaced) {
  // An empty catalogue must also be kept, not taken for a missing one; the second round finds the
  // folder already there.
  for (const QByteArray& teachers : {QByteArray("Eigenes#H2O2\r\n"), QByteArray()}) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeBytes(catalogue(), teachers);

    EXPECT_FALSE(enterWorkingFolder(folder(), shipped()).has_value());
    EXPECT_EQ(readBytes(catalogue()), teachers);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Redox-F.txt")});
  }
}

// Installed from a write-protected medium, the shipped file may be
// read-only; the teacher's copy must take a save all the same.
TEST_F(WorkingFolderTest, TheCopyOfAWriteProtectedCatalogueCanBeSaved) {
  // Makes the shipped file read-only for the copy step.
  ASSERT_TRUE(QFile::setPermissions(shipped(), QFile::ReadOwner | QFile::ReadUser));

  EXPECT_FALSE(enterWorkingFolder(folder(), shipped()).has_value());
  EXPECT_TRUE(QFileInfo(catalogue()).permission(QFile::WriteOwner));
  // Gives the write permission back, so the read-only file does not stand in the way of removing
  // the temporary folder.
  EXPECT_TRUE(QFile::setPermissions(shipped(), QFile::ReadOwner | QFile::WriteOwner));
}

// `setUp` spoils the tree before the call, and `sentence` must appear in the problem's title.
struct Obstacle {
  const char* name;
  std::function<void(const QString& folder, const QString& shipped)> setUp;
  const char* sentence;
};

class WorkingFolderObstacleTest : public WorkingFolderTest,
                                  public testing::WithParamInterface<Obstacle> {};

TEST_P(WorkingFolderObstacleTest, IsNamedAndLeavesNoCatalogueBehind) {
  GetParam().setUp(folder(), shipped());
  // Recorded after setUp, so any change of directory caused by the call itself would show.
  const QString before = QDir::currentPath();

  const auto problem = enterWorkingFolder(folder(), shipped());

  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->text, QStringLiteral("Kein Arbeitsordner !"));
  EXPECT_TRUE(problem->title.contains(QString::fromUtf8(GetParam().sentence)))
      << problem->title.toStdString();
  EXPECT_TRUE(problem->title.contains(QDir::toNativeSeparators(folder())))
      << problem->title.toStdString();
  // The informative text repeats the title word for word.
  EXPECT_EQ(problem->informativeText, problem->title);
  EXPECT_EQ(problem->icon, BoxIcon::Critical);
  // A failed call must not leave a catalogue in the folder.
  EXPECT_FALSE(QFileInfo(catalogue()).isFile());
  EXPECT_EQ(QDir::currentPath(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, WorkingFolderObstacleTest,
    testing::Values(Obstacle{"ShippedCatalogueMissing",
                             [](const QString&, const QString& shipped) { QFile::remove(shipped); },
                             "kann nicht nach"},
                    Obstacle{"FileInPlaceOfTheFolder",
                             [](const QString& folder, const QString&) {
                               QDir().mkpath(QFileInfo(folder).path());
                               // A file standing at the folder's path blocks the folder from being
                               // made.
                               writeBytes(folder, "kein Ordner");
                             },
                             "kann nicht angelegt werden"}),
    [](const testing::TestParamInfo<Obstacle>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace redox
