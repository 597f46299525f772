/*
 * Reads the catalogue file into a CatalogueLoad and writes edited rows back to it. loadCatalogue
 * checks that the file exists and reads its bytes whole through readWholeFile. takeLines then
 * splits those bytes, converts each non-empty line from Windows-1252 to UTF-8 and builds the
 * FormulaCatalogue. saveCatalogue checks every row, and any typed name, before it encodes
 * anything, then hands all the bytes to replaceFileContent in one call. catalogueChangedOnDisk
 * compares a fresh read with bytes the caller kept from fileContent or from written.
 */
#include "catalogue/catalogue_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "catalogue/file_replacement.h"
#include "catalogue/windows1252.h"

namespace redox {
namespace {

// Far beyond any catalogue of 301 lines: a file this large is something else
// that has taken the catalogue's name, and reading it would only exhaust memory.
constexpr std::uintmax_t kLargestReadableFile = 64 * 1024 * 1024;

// Only a plain file is read: a device or a pipe in the catalogue's place
// could block the start or never end.
std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A size that cannot be read fails the same way as one over the limit.
  if (error || size > kLargestReadableFile) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Only badbit marks a read error, since reaching the end of the file is expected here.
  if (file.bad()) return std::nullopt;
  return bytes;
}

// Splits at CR LF, LF and CR; a line end after the last line starts no line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    // A CR directly followed by LF is one line end: for "a\r\nb" the CR at 1 ends "a", start moves
    // to 3, and no empty line appears between the two.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

void takeLines(std::string_view bytes, CatalogueLoad& load) {
  int lineNumber = 0;
  int entryLines = 0;
  for (std::string_view raw : splitLines(bytes)) {
    ++lineNumber;
    // Empty lines are dropped but still counted, so linesWithoutHash holds the file's own line
    // numbers: in "A#x\n\nB" the line B is number 3.
    if (raw.empty()) continue;
    std::string line = windows1252ToUtf8(raw);
    if (line.find('#') == std::string::npos) {
      load.linesWithoutHash.push_back(lineNumber);
    } else {
      ++entryLines;
    }
    load.lines.push_back(std::move(line));
  }
  load.catalogue = FormulaCatalogue::fromLines(load.lines);
  // With 305 lines holding "#", fromLines stops at 301 entries, and this gives 4.
  load.linesPastCapacity = entryLines - load.catalogue.count();
}

}  // namespace

CatalogueLoad loadCatalogue(const std::filesystem::path& path) {
  CatalogueLoad load;
  std::error_code error;
  // Only a clear answer that the file does not exist counts as Missing; an error while checking
  // falls through to the read, which then reports Unreadable.
  if (!std::filesystem::exists(path, error) && !error) {
    load.state = CatalogueFileState::Missing;
    return load;
  }
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) {
    load.state = CatalogueFileState::Unreadable;
    return load;
  }
  takeLines(*bytes, load);
  // Kept so that catalogueChangedOnDisk can compare a later read against exactly these bytes.
  load.fileContent = std::move(bytes);
  return load;
}

std::optional<std::string> firstCharacterALineCannotHold(std::string_view utf8) {
  const std::size_t lineEnd = utf8.find_first_of("\r\n");
  if (auto character = firstUnencodableCharacter(utf8.substr(0, lineEnd))) return character;
  if (lineEnd == std::string_view::npos) return std::nullopt;
  // The line end itself, CR or LF as it stands, is the reported character.
  return std::string(utf8.substr(lineEnd, 1));
}

std::optional<std::string> firstCharacterANameCannotHold(std::string_view utf8) {
  const std::size_t hash = utf8.find('#');
  if (auto character = firstCharacterALineCannotHold(utf8.substr(0, hash))) return character;
  if (hash == std::string_view::npos) return std::nullopt;
  // Faults in the text before the "#" are reported ahead of the "#" itself.
  return "#";
}

CatalogueSaveResult saveCatalogue(const std::vector<std::string>& rows,
                                  const std::filesystem::path& path, const TypedNames& typedNames) {
  // A typed name comes first in its row, and so do its faults.
  auto firstFault = [&](std::size_t row) {
    // typedNames may be shorter than rows, or empty as in the two-argument overload; rows past its
    // end are checked as lines only.
    if (row < typedNames.size() && typedNames[row]) {
      if (auto character = firstCharacterANameCannotHold(*typedNames[row])) return character;
    }
    return firstCharacterALineCannotHold(rows[row]);
  };
  std::string bytes;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (std::optional<std::string> character = firstFault(row)) {
      CatalogueSaveResult result;
      result.status = CatalogueSaveStatus::Unencodable;
      result.row = row;
      result.character = std::move(*character);
      return result;
    }
    // The row has already passed firstFault; value() throws if the conversion still yields
    // nothing.
    bytes += utf8ToWindows1252(rows[row]).value();
    // Every row, the last included, ends in CR LF; splitLines starts no line after a final line
    // end, so a reload adds no empty line.
    bytes += "\r\n";
  }
  // The file is touched only after every row has been checked and encoded.
  if (const std::error_code error = replaceFileContent(path, bytes)) {
    CatalogueSaveResult result;
    result.status = CatalogueSaveStatus::WriteFailed;
    result.error = error;
    return result;
  }
  CatalogueSaveResult saved;
  saved.written = std::move(bytes);
  return saved;
}

CatalogueSaveResult saveCatalogue(const std::vector<std::string>& rows,
                                  const std::filesystem::path& path) {
  return saveCatalogue(rows, path, {});
}

bool catalogueChangedOnDisk(const std::filesystem::path& path,
                            const std::optional<std::string>& lastKnown) {
  const std::optional<std::string> now = readWholeFile(path);
  return now && (!lastKnown || *now != *lastKnown);
}

}  // namespace redox
