/*
 * Tests reading and saving the catalogue file through loadCatalogue, saveCatalogue,
 * catalogueChangedOnDisk and the two character checks. Each CatalogueFile test gets its own new
 * folder under the temp directory. It writes raw bytes to path_, calls the functions, and compares
 * the state, lines and entries it gets back, and the bytes left on disk. Save tests also check two
 * things: a refused or failed save leaves the old bytes and no extra file, and leftovers named
 * after the catalogue plus ".neu" and a number are removed only beside the file written. Cases
 * that each system sets up its own way come from platform_setup, which returns a reason text when
 * it cannot, and the test then skips.
 */
#include "catalogue/catalogue_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform_setup.h"

namespace redox {
namespace {

namespace fs = std::filesystem;
using platform_setup::Unsupported;
using testing::ElementsAre;
using testing::IsEmpty;

// All three write bits; removing them, as removeWritePermission does, write-protects the file for
// its owner too.
constexpr fs::perms kAnyWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Apart from every other run's folder, those of parallel builds included.
fs::path freshFolderName() {
  // The test's name keeps the tests of one run apart, and the random_device number keeps apart
  // runs of the same test.
  std::string name = std::string("redox-catalogue-") +
                     testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                     std::to_string(std::random_device()());
  // A parameterised test's name holds a '/', for example the parameter's name after the test's,
  // which would otherwise turn the folder name into a nested path.
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

class CatalogueFile : public testing::Test {
 protected:
  void SetUp() override {
    // Only the folder is created: path_ does not exist yet, so each test starts with a missing
    // catalogue.
    folder_ = fs::temp_directory_path() / freshFolderName();
    fs::create_directories(folder_);
    path_ = folder_ / kCatalogueFileName;
  }
  // Windows deletes no file with the read-only attribute.
  void TearDown() override {
    // The owner's rights on the folder come back first, since closeFolder may have taken its write
    // bit, without which remove_all could delete nothing inside it.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& item : fs::directory_iterator(folder_)) {
      std::error_code ignored;
      // The error_code form keeps an entry whose permissions cannot be changed, such as a link to
      // nowhere, from throwing and stopping the cleanup.
      fs::permissions(item.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
    }
    fs::remove_all(folder_);
  }

  void writeBytes(const std::string& bytes) const {
    // Binary mode keeps the given line ends unchanged on Windows; the stream creates the file or
    // truncates an existing one.
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  std::string readBytes() const {
    std::ifstream file(path_, std::ios::binary);
    // Reads the whole file unchanged; a missing or unopenable file gives an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::vector<fs::path> folderContents() const {
    std::vector<fs::path> contents;
    // Bare file names, so expectations can name kCatalogueFileName alone; directory order is
    // unspecified, hence ElementsAre only with a single expected entry.
    for (const auto& item : fs::directory_iterator(folder_))
      contents.push_back(item.path().filename());
    return contents;
  }

  fs::path folder_;
  fs::path path_;
};

// Lines "Stoff 1#Fe" to "Stoff <count>#Fe", numbered from 1, so line n lands in slot n - 1.
std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("Stoff " + std::to_string(i) + "#Fe");
  return lines;
}

// The end follows every line, the last included: {"a", "b"} with "\r\n" gives "a\r\nb\r\n".
std::string joined(const std::vector<std::string>& lines, const std::string& end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Four line-end conventions, each of which must give exactly the same two lines, with no empty
// line after the last.
TEST_F(CatalogueFile, ReadsEveryKindOfLineEnd) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"CR LF after every line", "Eisen#Fe\r\nChlor#Cl2\r\n"},
      {"no line end after the last line", "Eisen#Fe\r\nChlor#Cl2"},
      {"LF only", "Eisen#Fe\nChlor#Cl2\n"},
      {"CR only", "Eisen#Fe\rChlor#Cl2\r"},
  };
  // The same path_ serves every case; writeBytes truncates it, so no case sees the previous one's
  // bytes.
  for (const auto& [description, bytes] : files) {
    writeBytes(bytes);
    const CatalogueLoad load = loadCatalogue(path_);
    EXPECT_EQ(load.state, CatalogueFileState::Read) << description;
    EXPECT_THAT(load.lines, ElementsAre("Eisen#Fe", "Chlor#Cl2")) << description;
    // Asserted so that entry(1) is never read from a shorter catalogue.
    ASSERT_EQ(load.catalogue.count(), 2) << description;
    EXPECT_EQ(load.catalogue.entry(1).formula, "Cl2") << description;
  }
}

TEST_F(CatalogueFile, KeepsHashesAndBlanksWhereTheyStand) {
  // Only the first '#' splits a line: "#" gives an empty name and formula, "A#B" stays whole in
  // the formula, and blanks around name and formula are kept.
  writeBytes("#\r\nName#A#B\r\n Blei # Pb2+ \r\n");
  const CatalogueLoad load = loadCatalogue(path_);
  ASSERT_EQ(load.catalogue.count(), 3);
  EXPECT_EQ(load.catalogue.entry(0).name, "");
  EXPECT_EQ(load.catalogue.entry(0).formula, "");
  EXPECT_EQ(load.catalogue.entry(1).name, "Name");
  EXPECT_EQ(load.catalogue.entry(1).formula, "A#B");
  EXPECT_EQ(load.catalogue.entry(2).name, " Blei ");
  EXPECT_EQ(load.catalogue.entry(2).formula, " Pb2+ ");
}

TEST_F(CatalogueFile, EmptyFileGivesEmptyCatalogue) {
  writeBytes("");
  const CatalogueLoad load = loadCatalogue(path_);
  // An empty file counts as read, not as missing.
  EXPECT_EQ(load.state, CatalogueFileState::Read);
  EXPECT_EQ(load.catalogue.count(), 0);
  EXPECT_THAT(load.lines, IsEmpty());
}

TEST_F(CatalogueFile, HoldsExactlyItsCapacity) {
  // 301 lines, as many as the catalogue holds, so none count as past its capacity.
  writeBytes(joined(numberedLines(301), "\r\n"));
  const CatalogueLoad load = loadCatalogue(path_);
  EXPECT_EQ(load.catalogue.count(), 301);
  EXPECT_EQ(load.linesPastCapacity, 0);
}

TEST_F(CatalogueFile, KeepsLinesPastTheCapacityForTheEditList) {
  // Of 303 lines the catalogue takes the first 301; the other 2 are counted, and load.lines keeps
  // all 303 so that the edit list can show and save them.
  writeBytes(joined(numberedLines(303), "\r\n"));
  const CatalogueLoad load = loadCatalogue(path_);
  EXPECT_EQ(load.catalogue.count(), 301);
  EXPECT_EQ(load.catalogue.entry(300).name, "Stoff 301");
  EXPECT_EQ(load.linesPastCapacity, 2);
  EXPECT_EQ(load.lines.size(), 303U);
}

TEST_F(CatalogueFile, NamesLinesWithoutHashAndSkipsEmptyOnes) {
  writeBytes("Eisen#Fe\r\n\r\nKupfer Cu\r\nChlor#Cl2\r\n\r\nZink\r\n");
  const CatalogueLoad load = loadCatalogue(path_);
  EXPECT_THAT(load.linesWithoutHash, ElementsAre(3, 6));
  EXPECT_THAT(load.lines, ElementsAre("Eisen#Fe", "Kupfer Cu", "Chlor#Cl2", "Zink"));
  ASSERT_EQ(load.catalogue.count(), 2);
  EXPECT_EQ(load.catalogue.entry(1).name, "Chlor");
}

TEST_F(CatalogueFile, TellsAMissingFromAnUnreadableFile) {
  // A path with nothing at it is Missing; a folder at the same path is Unreadable and gives an
  // empty catalogue.
  EXPECT_EQ(loadCatalogue(path_).state, CatalogueFileState::Missing);
  fs::create_directory(path_);
  const CatalogueLoad load = loadCatalogue(path_);
  EXPECT_EQ(load.state, CatalogueFileState::Unreadable);
  EXPECT_EQ(load.catalogue.count(), 0);
}

TEST_F(CatalogueFile, ReadsNothingButAPlainFile) {
  // A pipe would block the start; a device such as /dev/zero would never end.
  if (const Unsupported why = platform_setup::makePipe(path_)) GTEST_SKIP() << *why;
  // Reached only where makePipe made a pipe; the load must return Unreadable at once instead of
  // waiting for a writer.
  EXPECT_EQ(loadCatalogue(path_).state, CatalogueFileState::Unreadable);
  fs::remove(path_);
  // The load follows the link and finds a device, not a plain file.
  fs::create_symlink("/dev/zero", path_);
  EXPECT_EQ(loadCatalogue(path_).state, CatalogueFileState::Unreadable);
  fs::remove(path_);
  // A link to nowhere counts as a missing file, not an unreadable one.
  fs::create_symlink("nirgends", path_);
  EXPECT_EQ(loadCatalogue(path_).state, CatalogueFileState::Missing);
}

TEST_F(CatalogueFile, WindowsBytesReadAndWriteBackByteIdentical) {
  // load.lines holds this text in another encoding than the file's bytes, as the check of the
  // first line shows; saving those lines must turn them back into exactly the bytes written here.
  const std::string bytes = "Schwefels\xE4ure#H2SO4\r\nEuro \x80 und \x81#X\r\n\xDF#\xFF\r\n";
  writeBytes(bytes);
  const CatalogueLoad load = loadCatalogue(path_);
  EXPECT_EQ(load.lines[0], "Schwefels\xC3\xA4ure#H2SO4");
  ASSERT_EQ(saveCatalogue(load.lines, path_).status, CatalogueSaveStatus::Saved);
  EXPECT_EQ(readBytes(), bytes);
}

TEST_F(CatalogueFile, WritesRowsInOrderWithCrLf) {
  // The old content has no line end; the save replaces it whole, writes a row without '#' as it
  // stands, and ends every row with CR LF.
  writeBytes("alt#Fe");
  const CatalogueSaveResult result = saveCatalogue({"Zink#Zn", "ohne Raute", "Blei#Pb"}, path_);
  EXPECT_EQ(result.status, CatalogueSaveStatus::Saved);
  EXPECT_EQ(readBytes(), "Zink#Zn\r\nohne Raute\r\nBlei#Pb\r\n");
  // No temporary file stays beside the catalogue after a successful save.
  EXPECT_THAT(folderContents(), ElementsAre(kCatalogueFileName));
}

TEST_F(CatalogueFile, RefusesARowWindowsCannotHoldBeforeWritingAnything) {
  writeBytes("alt#Fe\r\n");
  // Row 1, counted from 0, holds a character the save cannot write; the result names the row and
  // the character's bytes. The file keeps its old bytes because every row is checked before any
  // writing starts.
  const CatalogueSaveResult result = saveCatalogue({"Eisen#Fe", "Pfeil \xE2\x86\x92#X"}, path_);
  EXPECT_EQ(result.status, CatalogueSaveStatus::Unencodable);
  EXPECT_EQ(result.row, 1U);
  EXPECT_EQ(result.character, "\xE2\x86\x92");
  EXPECT_EQ(readBytes(), "alt#Fe\r\n");
}

// A line end in a row would make two lines of it at the next reading; of
// several faults the first in the text is named.
TEST(CatalogueLine, NamesTheFirstCharacterALineCannotHold) {
  // nullopt marks a text the line can hold whole; otherwise named is the first character, in text
  // order, that it cannot. "\r\n" names "\r" because it comes first.
  const struct {
    const char* text;
    std::optional<std::string> named;
  } cases[] = {
      {"Eisen#Fe3+", std::nullopt},
      {"Euro#\xE2\x82\xAC", std::nullopt},
      {"Zwei\nZeilen#H2O", "\n"},
      {"Eisen#Fe\r3+", "\r"},
      {"\r\n", "\r"},
      {"Pfeil \xE2\x86\x92\n#X", "\xE2\x86\x92"},
      {"Neu\nPfeil \xE2\x86\x92#X", "\n"},
  };
  // The text is streamed with each failure so that the failing case can be told apart.
  for (const auto& [text, named] : cases) {
    EXPECT_EQ(firstCharacterALineCannotHold(text), named) << text;
  }
}

// A name that holds "#" would come back cut there, the rest read as formula.
TEST(CatalogueLine, NamesTheFirstCharacterANameCannotHold) {
  // An empty name is allowed; where a name holds both '#' and a line end, the earlier of the two
  // is named.
  const struct {
    const char* name;
    std::optional<std::string> named;
  } cases[] = {
      {"Eisen(III)-oxid", std::nullopt},
      {"", std::nullopt},
      {"Eisen#III", "#"},
      {"#", "#"},
      {"Eisen#III\n", "#"},
      {"Zwei\nZeilen#", "\n"},
      {"Pfeil \xE2\x86\x92#", "\xE2\x86\x92"},
  };
  for (const auto& [name, named] : cases) {
    EXPECT_EQ(firstCharacterANameCannotHold(name), named) << name;
  }
}

// Only a row the program made from a typed name knows where its name ends;
// a row read from the file is written back as it was read.
TEST_F(CatalogueFile, RefusesARowWhoseTypedNameHoldsAHash) {
  // names gives, row by row, the name typed for that row or nullopt for a row read from the file.
  // row and character are checked only when the save is refused. The cases cover these: a typed
  // name with '#', refused at row 1; a '#' in the name found before the row's line end; a '#' in
  // the formula of a row with a typed name, which is allowed; rows with no names at all; and rows
  // past the last name, which count as read from the file.
  const struct {
    const char* description;
    std::vector<std::string> rows;
    TypedNames names;
    CatalogueSaveStatus status;
    std::size_t row;
    std::string character;
  } cases[] = {
      {"typed name with #",
       {"Blei#Pb", "Eisen#III#Fe2O3"},
       {std::nullopt, "Eisen#III"},
       CatalogueSaveStatus::Unencodable,
       1,
       "#"},
      {"the name's fault before the formula's",
       {"A#B\nC"},
       {"A#B"},
       CatalogueSaveStatus::Unencodable,
       0,
       "#"},
      {"typed formula with #", {"Eisen#Fe#2"}, {"Eisen"}, CatalogueSaveStatus::Saved, 0, ""},
      {"read from the file", {"Eisen#III#Fe2O3"}, {}, CatalogueSaveStatus::Saved, 0, ""},
      {"fewer names than rows", {"Blei#Pb", "A#B#C"}, {"Blei"}, CatalogueSaveStatus::Saved, 0, ""},
  };
  for (const auto& c : cases) {
    // Each case starts from the same old file, so that a refused save can be seen to leave it
    // untouched.
    writeBytes("alt#Fe\r\n");
    const CatalogueSaveResult result = saveCatalogue(c.rows, path_, c.names);
    EXPECT_EQ(result.status, c.status) << c.description;
    if (c.status == CatalogueSaveStatus::Saved) {
      // A saved case must give its rows back with CR LF after each one.
      EXPECT_EQ(readBytes(), joined(c.rows, "\r\n")) << c.description;
    } else {
      EXPECT_EQ(result.row, c.row) << c.description;
      EXPECT_EQ(result.character, c.character) << c.description;
      EXPECT_EQ(readBytes(), "alt#Fe\r\n") << c.description;
    }
  }
}

// However the row got into the list, it must not come back as two lines.
TEST_F(CatalogueFile, RefusesARowThatWouldBecomeTwoLines) {
  writeBytes("alt#Fe\r\n");
  // No typed names here, yet the line end in row 1 is refused all the same.
  const CatalogueSaveResult result = saveCatalogue({"Eisen#Fe", "Zwei\nZeilen#H2O"}, path_);
  EXPECT_EQ(result.status, CatalogueSaveStatus::Unencodable);
  EXPECT_EQ(result.row, 1U);
  EXPECT_EQ(result.character, "\n");
  EXPECT_EQ(readBytes(), "alt#Fe\r\n");
}

TEST_F(CatalogueFile, FailedWriteLeavesTheOldFileWhole) {
  writeBytes("alt#Fe\r\n");
  // Without the folder's write bit no temporary file can be created beside the catalogue; saving
  // as an ordinary user keeps root from writing in it anyway.
  if (const Unsupported why = platform_setup::closeFolder(folder_)) GTEST_SKIP() << *why;
  const CatalogueSaveResult result = platform_setup::saveAsOrdinaryUser({"neu#Cu"}, path_);
  EXPECT_EQ(result.status, CatalogueSaveStatus::WriteFailed);
  EXPECT_EQ(result.error, std::errc::permission_denied);
  EXPECT_EQ(readBytes(), "alt#Fe\r\n");
  EXPECT_THAT(folderContents(), ElementsAre(kCatalogueFileName));
}

TEST_F(CatalogueFile, FailedReplaceLeavesNoTemporaryFile) {
  // A folder in the file's place cannot be replaced by a file.
  fs::create_directory(path_);
  // Writing succeeds but replacing fails, so the save must remove its temporary file, leaving only
  // the catalogue's name in the folder.
  const CatalogueSaveResult result = saveCatalogue({"neu#Cu"}, path_);
  EXPECT_EQ(result.status, CatalogueSaveStatus::WriteFailed);
  EXPECT_EQ(result.error, std::errc::is_a_directory);
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_THAT(folderContents(), ElementsAre(kCatalogueFileName));
}

// A catalogue reached through a link is saved into the file the link names, and the link stays a
// link.
TEST_F(CatalogueFile, SavesThroughALinkIntoTheFileItNames) {
  fs::create_directory(folder_ / "Schule");
  const fs::path shared = folder_ / "Schule" / "Katalog.txt";
  std::ofstream(shared, std::ios::binary) << "alt#Fe\r\n";
  std::error_code linkError;
  fs::create_symlink(shared, path_, linkError);
  // Some systems refuse links to a user without special rights; the test then has nothing to
  // check.
  if (linkError) GTEST_SKIP() << "this system lets this user make no link: " << linkError.message();
  ASSERT_EQ(saveCatalogue({"neu#Cu"}, path_).status, CatalogueSaveStatus::Saved);
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(readBytes(), "neu#Cu\r\n");
}

// Names for leftovers numbered first to first + count - 1: (3, 2) gives the ".neu3" and ".neu4"
// names.
std::vector<std::string> leftoverNames(int first, int count) {
  std::vector<std::string> names;
  for (int number = first; number < first + count; ++number) {
    names.push_back(std::string(kCatalogueFileName) + ".neu" + std::to_string(number));
  }
  return names;
}

// The names of both lists, those of names first.
std::vector<std::string> withNames(std::vector<std::string> names,
                                   const std::vector<std::string>& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// A save cut short between writing and renaming leaves its new file behind.
// However many stand there, the next save succeeds and removes them; what
// only looks like one, or is no file, stays.
TEST_F(CatalogueFile, SavesPastLeftoversOfInterruptedSavesAndRemovesThem) {
  // Four folder layouts. The first has 120 leftovers. The second has gaps in the numbering and a
  // 23-digit number, beyond any 64-bit integer. The third has a folder under the first leftover
  // name, which must stay and must not stop the save. The fourth has names close to the pattern
  // that are not leftovers: no digits, something after the digits, upper case, another file's
  // name, a prefix. Every one of these must stay.
  const std::string catalogue = kCatalogueFileName;
  const struct {
    const char* description;
    std::vector<std::string> files;
    std::vector<std::string> folders;
    std::vector<std::string> staying;
  } cases[] = {
      {"120 leftovers", leftoverNames(0, 120), {}, {}},
      {"leftovers with gaps and large numbers",
       withNames(leftoverNames(3, 2), {catalogue + ".neu99999999999999999999999"}),
       {},
       {}},
      {"a folder under the first name",
       leftoverNames(1, 1),
       {catalogue + ".neu0"},
       {catalogue + ".neu0"}},
      {"names that only look like leftovers",
       {catalogue + ".neu", catalogue + ".neu5.bak", catalogue + ".neux", catalogue + ".NEU3",
        "Andere.txt.neu0", "x" + catalogue + ".neu0"},
       {},
       {catalogue + ".neu", catalogue + ".neu5.bak", catalogue + ".neux", catalogue + ".NEU3",
        "Andere.txt.neu0", "x" + catalogue + ".neu0"}},
  };
  for (const auto& c : cases) {
    // Everything from the last case goes, folders included, since a case's folder would otherwise
    // remain for the next case.
    for (const auto& item : fs::directory_iterator(folder_)) fs::remove_all(item.path());
    writeBytes("alt#Fe\r\n");
    for (const std::string& name : c.files) std::ofstream(folder_ / name) << "halb";
    for (const std::string& name : c.folders) fs::create_directory(folder_ / name);

    const CatalogueSaveResult result = saveCatalogue({"neu#Cu"}, path_);
    // The error message is streamed so that a failed save says why.
    EXPECT_EQ(result.status, CatalogueSaveStatus::Saved)
        << c.description << ": " << result.error.message();
    EXPECT_EQ(readBytes(), "neu#Cu\r\n") << c.description;
    std::vector<std::string> left;
    for (const fs::path& name : folderContents()) left.push_back(name.string());
    // Unordered, since directory order is unspecified: only the names that must stay, plus the
    // catalogue itself, may remain.
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(withNames(c.staying, {catalogue})))
        << c.description;
  }
}

// Beside a catalogue reached through a link nothing is removed: the save
// wrote beside the file the link names.
TEST_F(CatalogueFile, RemovesLeftoversOnlyBesideTheFileItWrote) {
  // The link in folder_ names the file in "Schule", so the save writes there. The leftover beside
  // the link must remain and the one beside the target must go. A link named like a leftover,
  // ".neu01", must remain.
  fs::create_directory(folder_ / "Schule");
  const fs::path shared = folder_ / "Schule" / kCatalogueFileName;
  std::ofstream(shared, std::ios::binary) << "alt#Fe\r\n";
  std::error_code linkError;
  fs::create_symlink(shared, path_, linkError);
  if (linkError) GTEST_SKIP() << "this system lets this user make no link: " << linkError.message();
  const std::string leftover = std::string(kCatalogueFileName) + ".neu0";
  std::ofstream(folder_ / leftover) << "halb";
  std::ofstream(folder_ / "Schule" / leftover) << "halb";
  fs::create_symlink("nirgends", folder_ / "Schule" / (leftover + "1"));

  ASSERT_EQ(saveCatalogue({"neu#Cu"}, path_).status, CatalogueSaveStatus::Saved);
  EXPECT_TRUE(fs::exists(folder_ / leftover));
  EXPECT_FALSE(fs::exists(folder_ / "Schule" / leftover));
  EXPECT_TRUE(fs::is_symlink(folder_ / "Schule" / (leftover + "1"))) << "no file of the program";
}

TEST_F(CatalogueFile, SaveCreatesAMissingFile) {
  // Saving where no file exists creates it; nothing else is needed first.
  EXPECT_EQ(saveCatalogue({"Eisen#Fe"}, path_).status, CatalogueSaveStatus::Saved);
  EXPECT_EQ(readBytes(), "Eisen#Fe\r\n");
}

// What the program knows of the file follows every read and save, so that
// only somebody else's writing counts as a change.
TEST_F(CatalogueFile, TellsAnOutsideChangeFromItsOwnReadsAndSaves) {
  // fileContent holds the bytes exactly as read, and catalogueChangedOnDisk compares the file's
  // current bytes with it.
  writeBytes("Zink#Zn\r\n");
  const CatalogueLoad load = loadCatalogue(path_);
  ASSERT_EQ(load.fileContent, "Zink#Zn\r\n");
  EXPECT_FALSE(catalogueChangedOnDisk(path_, load.fileContent));

  writeBytes("Zinn#Sn\r\n");  // the same size: only the content tells
  EXPECT_TRUE(catalogueChangedOnDisk(path_, load.fileContent));

  // saved.written is exactly what the save put on disk and becomes the content to compare with
  // from then on.
  const CatalogueSaveResult saved = saveCatalogue({"Blei#Pb"}, path_);
  ASSERT_EQ(saved.status, CatalogueSaveStatus::Saved);
  EXPECT_EQ(saved.written, readBytes());
  EXPECT_FALSE(catalogueChangedOnDisk(path_, saved.written));

  writeBytes(saved.written);  // written again unchanged: nothing to lose
  EXPECT_FALSE(catalogueChangedOnDisk(path_, saved.written));
}

TEST_F(CatalogueFile, OnlyAReadableFileCountsAsChanged) {
  // A missing file gives no known content, and no file where none was known is no change.
  EXPECT_EQ(loadCatalogue(path_).fileContent, std::nullopt);
  EXPECT_FALSE(catalogueChangedOnDisk(path_, std::nullopt));
  writeBytes("Eisen#Fe\r\n");
  // A file that appears where none was known counts as a change.
  EXPECT_TRUE(catalogueChangedOnDisk(path_, std::nullopt)) << "a file where there was none";
  fs::remove(path_);
  // A file that has gone counts as unchanged.
  EXPECT_FALSE(catalogueChangedOnDisk(path_, "Eisen#Fe\r\n")) << "gone: a save loses nothing";
  fs::create_directory(path_);
  // A folder counts as unchanged.
  EXPECT_FALSE(catalogueChangedOnDisk(path_, "Eisen#Fe\r\n")) << "a folder: the save says why";
}

// Windows opens such a path only by its wide name.
TEST_F(CatalogueFile, ReadsAndSavesInAFolderWhoseNameIsNotAscii) {
  // The u8 literal makes the folder name UTF-8, which fs::path converts to the system's form. The
  // first save creates the file and the second replaces it, so both the new-file path and the
  // replace path open a non-ASCII folder.
  const fs::path folder = folder_ / fs::path(u8"Schüler – Übungen");
  fs::create_directory(folder);
  const fs::path path = folder / kCatalogueFileName;
  ASSERT_EQ(saveCatalogue({"Eisen#Fe"}, path).status, CatalogueSaveStatus::Saved);
  ASSERT_EQ(saveCatalogue({"Eisen#Fe", "Zink#Zn"}, path).status, CatalogueSaveStatus::Saved);
  const CatalogueLoad load = loadCatalogue(path);
  EXPECT_EQ(load.state, CatalogueFileState::Read);
  EXPECT_THAT(load.lines, ElementsAre("Eisen#Fe", "Zink#Zn"));
}

TEST_F(CatalogueFile, SavedFileKeepsWhoMayReadAndWriteIt) {
  // Two modes that no single umask gives a new file.
  for (const fs::perms mode :
       {fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
            fs::perms::group_write | fs::perms::others_read}) {
    // Each mode starts from a fresh old file given exactly that mode.
    writeBytes("alt#Fe\r\n");
    fs::permissions(path_, mode);
    // If the mode does not read back as set, the system keeps no such bits and the check below
    // would mean nothing.
    if (fs::status(path_).permissions() != mode) {
      GTEST_SKIP() << "this system keeps no permissions beyond write protection";
    }
    ASSERT_EQ(saveCatalogue({"neu#Cu"}, path_).status, CatalogueSaveStatus::Saved);
    // The replacement must carry the old file's mode, not the one a new file would get by default.
    EXPECT_EQ(fs::status(path_).permissions(), mode);
  }
}

// A catalogue the save must leave alone, each the way one system protects it,
// and whether the save runs as a user without special rights or as whoever
// runs the tests (root in CI: the file's own protection binds root as well).
struct Protection {
  // protect sets the protection up and may put into hold whatever keeps it in force; it returns a
  // text when the system cannot set it up. save is the save to run, and reason is the error the
  // refused save must give.
  const char* name;
  Unsupported (*protect)(const fs::path& file, std::shared_ptr<void>& hold);
  CatalogueSaveResult (*save)(const std::vector<std::string>& rows, const fs::path& path);
  std::errc reason;
};

// Lets gtest print a parameter by its name instead of as raw bytes.
void PrintTo(const Protection& protection, std::ostream* out) { *out << protection.name; }

// The protection lives in the file's mode, so hold stays empty.
Unsupported removeWritePermission(const fs::path& file, std::shared_ptr<void>&) {
  fs::permissions(file, kAnyWrite, fs::perm_options::remove);
  return {};
}

// Forwards to platform_setup and leaves hold empty.
Unsupported giveToAnotherUser(const fs::path& file, std::shared_ptr<void>&) {
  return platform_setup::giveFileToAnotherUser(file);
}

class ProtectedCatalogue : public CatalogueFile, public testing::WithParamInterface<Protection> {};

TEST_P(ProtectedCatalogue, IsNeverReplaced) {
  writeBytes("alt#Fe\r\n");
  // hold stays set through the save and is reset before the file is read back, since an open
  // handle that shares with no one would stop readBytes and the cleanup as well.
  std::shared_ptr<void> hold;
  if (const Unsupported why = GetParam().protect(path_, hold)) GTEST_SKIP() << *why;
  const CatalogueSaveResult result = GetParam().save({"neu#Cu"}, path_);
  hold.reset();
  // A refused save must give WriteFailed and the expected error, keep the old bytes, and leave no
  // temporary file.
  EXPECT_EQ(result.status, CatalogueSaveStatus::WriteFailed);
  EXPECT_EQ(result.error, GetParam().reason) << result.error.message();
  EXPECT_EQ(readBytes(), "alt#Fe\r\n");
  EXPECT_THAT(folderContents(), ElementsAre(kCatalogueFileName));
}

// Four protections: write protection against an ordinary user's save and against the test runner's
// own, a file of another user, and a file held open without sharing, which gives
// device_or_resource_busy instead of permission_denied. The test names come from each Protection's
// name.
INSTANTIATE_TEST_SUITE_P(
    Protections, ProtectedCatalogue,
    testing::Values(Protection{"WriteProtected", removeWritePermission,
                               platform_setup::saveAsOrdinaryUser, std::errc::permission_denied},
                    Protection{"WriteProtectedSavedByWhoeverRunsTheTests", removeWritePermission,
                               saveCatalogue, std::errc::permission_denied},
                    Protection{"FileOfAnotherUser", giveToAnotherUser,
                               platform_setup::saveAsOrdinaryUser, std::errc::permission_denied},
                    Protection{"OpenInAProgramThatSharesItWithNoOne",
                               platform_setup::holdOpenWithoutSharing, saveCatalogue,
                               std::errc::device_or_resource_busy}),
    [](const testing::TestParamInfo<Protection>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace redox
