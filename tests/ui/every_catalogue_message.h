#pragma once

#include <QString>
#include <system_error>
#include <utility>
#include <vector>

#include "ui/platform/catalogue_messages.h"

// Every message the program has of its own about the catalogue file, each
// with a name for a test row, as they come for a file "Redox-F.txt".
inline std::vector<std::pair<const char*, redox::MessageBoxRequest>> everyCatalogueMessage() {
  const QString file = QStringLiteral("Redox-F.txt");
  redox::CatalogueLoad everyProblem;
  // Both problems are set on one load, so its messages hold the lines-without-hash message at
  // index 0 and the too-many-entries message at index 1, as the list below reads them.
  everyProblem.linesWithoutHash = {3, 7};
  everyProblem.linesPastCapacity = 99699;
  const auto loadMessages = redox::catalogueLoadMessages(everyProblem, file);
  // Each call makes a fresh load with only its state set, and takes its first message as the one
  // for that state.
  auto loadIn = [&file](redox::CatalogueFileState state) {
    redox::CatalogueLoad load;
    load.state = state;
    return redox::catalogueLoadMessages(load, file).at(0);
  };
  return {
      {"lines without #", loadMessages.at(0)},
      {"too many entries", loadMessages.at(1)},
      {"missing file", loadIn(redox::CatalogueFileState::Missing)},
      {"unreadable file", loadIn(redox::CatalogueFileState::Unreadable)},
      {"unreadable file kept", redox::unreadableCatalogueKeptMessage(file)},
      {"failed save", redox::catalogueNotWrittenMessage(
                          file, std::make_error_code(std::errc::no_space_on_device))},
      {"row Windows-1252 cannot hold", redox::rowNotEncodableMessage(file, 4, QStringLiteral("→"))},
      {"row with a hash in its name", redox::rowNotEncodableMessage(file, 4, QStringLiteral("#"))},
      {"refused character", redox::entryNotEncodableMessage(file, QStringLiteral("→"))},
      {"hash in a new name", redox::entryNotEncodableMessage(file, QStringLiteral("#"))},
      {"no file for the editor", redox::catalogueMissingForEditorMessage(file)},
      {"no editor", redox::editorNotStartedMessage(file)},
      {"changed outside", redox::catalogueChangedOutsideQuestion(file)},
  };
}
