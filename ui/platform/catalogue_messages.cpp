/*
 * Turns outcomes of reading, writing and editing the catalogue file into German message-box
 * requests. Each request puts a short exclamation in the text and the explaining sentence in the
 * title, mostly through problem, which adds the critical icon and repeats the sentence as
 * informative text. A load gives one box, or for a read file none, one or two. Write and encode
 * failures name the file and the cause, with system errors turned into words and offending
 * characters shown with their code points.
 */
#include "ui/platform/catalogue_messages.h"

#include <QStringList>

#include "catalogue/formula_catalogue.h"

namespace redox {
namespace {

// The first argument is the exclamation and the second the sentence, which also becomes the
// informative text.
MessageBoxRequest problem(const QString& text, const QString& title) {
  return {.text = text, .title = title, .icon = BoxIcon::Critical, .informativeText = title};
}

// Line numbers named in one title, so that a file of garbage still gives a
// box that fits on the screen.
constexpr std::size_t kNamedLineNumbers = 10;

// "3", "3 und 7", "3, 7 und 9", "1, 2, ..., 10 und 5 weitere"
QString enumeration(const std::vector<int>& numbers) {
  // At most ten numbers are listed. Twelve numbers 1 to 12 give "1, 2, ..., 10 und 2 weitere",
  // with no "und" between listed numbers.
  QStringList texts;
  for (std::size_t i = 0; i < numbers.size() && i < kNamedLineNumbers; ++i) {
    texts << QString::number(numbers[i]);
  }
  if (numbers.size() > kNamedLineNumbers) {
    return texts.join(QStringLiteral(", ")) +
           QStringLiteral(" und %1 weitere").arg(numbers.size() - kNamedLineNumbers);
  }
  // With ten or fewer numbers the last one is joined by "und": {3, 7, 9} gives "3, 7 und 9".
  // numbers must not be empty, since takeLast needs an element; the only caller checks this.
  const QString last = texts.takeLast();
  return texts.isEmpty() ? last : texts.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

// Comparing against std::errc matches through the error's portable condition, whatever category
// reported it. Any other code is shown by its raw value.
QString writeFailureReason(std::error_code error) {
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    return QStringLiteral("keine Schreibberechtigung");
  }
  if (error == std::errc::read_only_file_system) {
    return QStringLiteral("der Datenträger ist schreibgeschützt");
  }
  if (error == std::errc::no_space_on_device) return QStringLiteral("der Datenträger ist voll");
  if (error == std::errc::is_a_directory) {
    return QStringLiteral("an ihrer Stelle steht ein Ordner");
  }
  if (error == std::errc::device_or_resource_busy) {
    return QStringLiteral("sie wird gerade von einem anderen Programm benutzt");
  }
  return QStringLiteral("Systemfehler %1").arg(error.value());
}

MessageBoxRequest linesWithoutHashMessage(const std::vector<int>& lineNumbers,
                                          const QString& fileName) {
  // The singular wording is used for exactly one line, which enumeration gives as just that
  // number.
  if (lineNumbers.size() == 1) {
    return problem(QStringLiteral("Zeile ohne # !"),
                   QStringLiteral("Die Zeile %1 der Datei %2 enthält kein #; sie fehlt in den "
                                  "Listen, bleibt beim Speichern aber erhalten.")
                       .arg(enumeration(lineNumbers), fileName));
  }
  return problem(QStringLiteral("Zeilen ohne # !"),
                 QStringLiteral("Die Zeilen %1 der Datei %2 enthalten kein #; sie fehlen in den "
                                "Listen, bleiben beim Speichern aber erhalten.")
                     .arg(enumeration(lineNumbers), fileName));
}

// count 3 makes the sentence end "...; 3 Einträge fehlen in den Listen, bleiben beim Speichern
// aber erhalten." The limit comes from FormulaCatalogue::capacity.
MessageBoxRequest linesPastCapacityMessage(int count, const QString& fileName) {
  const QString leftOut =
      count == 1 ? QStringLiteral("1 Eintrag fehlt in den Listen, bleibt")
                 : QStringLiteral("%1 Einträge fehlen in den Listen, bleiben").arg(count);
  return problem(QStringLiteral("Formel-Liste zu lang !"),
                 QStringLiteral("Die Datei %1 hat mehr als %2 Einträge; %3 beim Speichern aber "
                                "erhalten.")
                     .arg(fileName, QString::number(FormulaCatalogue::capacity), leftOut));
}

// The character in quotes with its code point, so that invisible ones can
// be found too.
QString characterText(const QString& character) {
  // Only the first code point is shown, so a surrogate pair counts as one character, and an empty
  // string gives U+0000. "é" shows as „é“ (U+00E9); four hex digits are a minimum, so larger code
  // points keep all their digits.
  const QList<uint> codePoints = character.toUcs4();
  const uint codePoint = codePoints.isEmpty() ? 0 : codePoints.first();
  return QStringLiteral("„%1“ (U+%2)")
      .arg(character, QStringLiteral("%1").arg(codePoint, 4, 16, QLatin1Char('0')).toUpper());
}

// A "#" can stand in the file, only not in a name: the next reading would
// end the name there.
bool separatesNameFromFormula(const QString& character) { return character == QLatin1String("#"); }

}  // namespace

std::vector<MessageBoxRequest> catalogueLoadMessages(const CatalogueLoad& load,
                                                     const QString& fileName) {
  // A missing or unreadable file gives one box at once; line problems are reported only for a file
  // that was read.
  switch (load.state) {
    case CatalogueFileState::Missing:
      return {problem(QStringLiteral("Formel-Liste fehlt !"),
                      QStringLiteral("Die Datei %1 wurde nicht gefunden; das Programm beginnt mit "
                                     "einer leeren Formel-Liste.")
                          .arg(fileName))};
    case CatalogueFileState::Unreadable:
      return {problem(QStringLiteral("Formel-Liste nicht lesbar !"),
                      QStringLiteral("Die Datei %1 kann nicht gelesen werden; das Programm beginnt "
                                     "mit einer leeren Formel-Liste und überschreibt die Datei "
                                     "nicht.")
                          .arg(fileName))};
    case CatalogueFileState::Read:
      break;
  }
  // Lines without "#" come before entries past capacity, and the vector stays empty when the file
  // was read whole.
  std::vector<MessageBoxRequest> messages;
  if (!load.linesWithoutHash.empty()) {
    messages.push_back(linesWithoutHashMessage(load.linesWithoutHash, fileName));
  }
  if (load.linesPastCapacity > 0) {
    messages.push_back(linesPastCapacityMessage(load.linesPastCapacity, fileName));
  }
  return messages;
}

MessageBoxRequest unreadableCatalogueKeptMessage(const QString& fileName) {
  return problem(QStringLiteral("Nicht gespeichert !"),
                 QStringLiteral("Die Datei %1 konnte beim Start nicht gelesen werden und wird "
                                "deshalb nicht überschrieben.")
                     .arg(fileName));
}

MessageBoxRequest catalogueNotWrittenMessage(const QString& fileName, std::error_code error) {
  return problem(QStringLiteral("Nicht gespeichert !"),
                 QStringLiteral("Die Datei %1 konnte nicht geschrieben werden (%2) und bleibt, wie "
                                "sie war.")
                     .arg(fileName, writeFailureReason(error)));
}

MessageBoxRequest rowNotEncodableMessage(const QString& fileName, int rowNumber,
                                         const QString& character) {
  // A "#" gets its own wording because the file can hold it but a name cannot; any other character
  // is one the file cannot take at all.
  if (separatesNameFromFormula(character)) {
    return problem(QStringLiteral("Nicht gespeichert !"),
                   QStringLiteral("Zeile %1 der Liste enthält im Namen das Zeichen %2, das in der "
                                  "Datei %3 den Namen von der Formel trennt; die Datei bleibt, wie "
                                  "sie war.")
                       .arg(QString::number(rowNumber), characterText(character), fileName));
  }
  return problem(QStringLiteral("Nicht gespeichert !"),
                 QStringLiteral("Zeile %1 der Liste enthält das Zeichen %2, das die Datei %3 nicht "
                                "aufnehmen kann; die Datei bleibt, wie sie war.")
                     .arg(QString::number(rowNumber), characterText(character), fileName));
}

// Splits the same way as rowNotEncodableMessage, but tells that a new entry was refused rather
// than a save.
MessageBoxRequest entryNotEncodableMessage(const QString& fileName, const QString& character) {
  if (separatesNameFromFormula(character)) {
    return problem(QStringLiteral("Nicht eingefügt !"),
                   QStringLiteral("Das Zeichen %1 trennt in der Datei %2 den Namen von der Formel "
                                  "und kann in einem Namen nicht stehen; der Eintrag wurde nicht "
                                  "eingefügt.")
                       .arg(characterText(character), fileName));
  }
  return problem(QStringLiteral("Nicht eingefügt !"),
                 QStringLiteral("Das Zeichen %1 kann in der Datei %2 nicht gespeichert werden; "
                                "der Eintrag wurde nicht eingefügt.")
                     .arg(characterText(character), fileName));
}

MessageBoxRequest catalogueMissingForEditorMessage(const QString& fileName) {
  return problem(QStringLiteral("Formel-Liste fehlt !"),
                 QStringLiteral("Die Datei %1 gibt es nicht; „Edukte speichern“ im Hauptfenster "
                                "legt sie an.")
                     .arg(fileName));
}

// Built without problem: it has no icon, Yes/No buttons, and No as the default, so confirming
// without choosing keeps the file.
MessageBoxRequest catalogueChangedOutsideQuestion(const QString& fileName) {
  const QString sentence =
      QStringLiteral(
          "Die Datei %1 wurde außerhalb des Programms geändert, seit das Programm sie "
          "gelesen oder gespeichert hat. Mit der Liste überschreiben?")
          .arg(fileName);
  return {.text = QStringLiteral("Datei geändert !"),
          .title = sentence,
          .buttons = BoxButtons::YesNo,
          .informativeText = sentence,
          .defaultAnswer = BoxAnswer::No};
}

MessageBoxRequest editorNotStartedMessage(const QString& fileName) {
  return problem(
      QStringLiteral("Kein Editor !"),
      QStringLiteral("Für die Datei %1 konnte kein Editor gestartet werden.").arg(fileName));
}

}  // namespace redox
