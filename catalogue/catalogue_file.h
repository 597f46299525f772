#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "catalogue/formula_catalogue.h"

namespace redox {

inline constexpr const char* kCatalogueFileName = "Redox-F.txt";

enum class CatalogueFileState { Read, Missing, Unreadable };

// Everything one reading of the catalogue file yields: the catalogue, every
// line for the edit list, and what the start window has to tell the user.
struct CatalogueLoad {
  FormulaCatalogue catalogue;
  // Every non-empty line in file order, those without "#" and those past the
  // catalogue's capacity included, so that a save loses none of them.
  std::vector<std::string> lines;
  CatalogueFileState state = CatalogueFileState::Read;
  std::vector<int> linesWithoutHash;  // 1-based line numbers in the file
  int linesPastCapacity = 0;          // entries that did not fit into the catalogue
  // The file's bytes as read; none when it was missing or unreadable.
  std::optional<std::string> fileContent;
};

// Reads a Windows-1252 file into UTF-8; CR LF, LF and CR alone all end lines.
CatalogueLoad loadCatalogue(const std::filesystem::path& path = kCatalogueFileName);

// The first character of a UTF-8 text that one line of the file cannot hold,
// as UTF-8: a line end, which would split the line in two at the next
// reading, or a character Windows-1252 cannot hold. None when it can hold all.
std::optional<std::string> firstCharacterALineCannotHold(std::string_view utf8);

// The first character of a typed name that a line cannot hold as a name, as
// UTF-8: a "#", after which the next reading would go on with the formula, or
// a character no line can hold. None when the name is whole.
std::optional<std::string> firstCharacterANameCannotHold(std::string_view utf8);

// The name each row was made from, by the row's position, where the program
// made the row from a typed name and formula. A row read from the file has
// none: its name ends at its first "#", at the next reading as at this one.
using TypedNames = std::vector<std::optional<std::string>>;

enum class CatalogueSaveStatus { Saved, Unencodable, WriteFailed };

struct CatalogueSaveResult {
  CatalogueSaveStatus status = CatalogueSaveStatus::Saved;
  std::size_t row = 0;    // Unencodable: the row that holds the character
  std::string character;  // Unencodable: the character, in UTF-8
  std::error_code error;  // WriteFailed: why
  std::string written;    // Saved: the bytes the file now holds
};

// Writes the rows in their order as Windows-1252, each followed by CR LF.
// The file is replaced as a whole or not at all (see replaceFileContent); a
// write-protected file is refused with permission_denied. Nothing is written
// when a row holds a character one line cannot hold, or its typed name one a
// name cannot hold, so that no row comes back from the file changed or split.
CatalogueSaveResult saveCatalogue(const std::vector<std::string>& rows,
                                  const std::filesystem::path& path, const TypedNames& typedNames);
CatalogueSaveResult saveCatalogue(const std::vector<std::string>& rows,
                                  const std::filesystem::path& path = kCatalogueFileName);

// Whether somebody else has written the file since the program last read or
// saved `lastKnown` (none: there was no file then), so that a save would
// undo their work. Decided by content: a file written again with the same
// bytes loses nothing. Only a file that can be read counts: one that is
// gone loses nothing to a save, and one that cannot be read (a folder in its
// place, no permission) makes the save itself fail and say why.
bool catalogueChangedOnDisk(const std::filesystem::path& path,
                            const std::optional<std::string>& lastKnown);

}  // namespace redox
