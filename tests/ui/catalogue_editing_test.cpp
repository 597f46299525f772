/*
 * Qt tests for the start window's catalogue editing: the sorted edit list, entries typed into two
 * input boxes, entries the file cannot hold being refused, and saving back to the catalogue file.
 * Each test gets a fresh fixture from init with a five-line catalogue, one of its lines without
 * "#", opens the window through makeWindow and drives it by triggering menu actions by object
 * name. Scripted boxes stand in for dialogs: typedTexts and yesNoAnswers are queued before a
 * trigger, and inputs and messages record what the program asked, so assertions check both the
 * list and the bytes on disk.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "list_rows.h"
#include "start_window_fixture.h"
#include "ui/parts/typed_rows.h"
#include "ui/windows/start_window.h"
#include "window_lookup.h"

using redox::RedoxT;

namespace {

// Each line passes through windows1252 and gets CR LF, so {"Eisen#Fe"} gives "Eisen#Fe\r\n", the
// bytes a save should write.
QByteArray fileOf(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += windows1252(line) + "\r\n";
  return bytes;
}

}  // namespace

class CatalogueEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void editListIsFilledSortedButHidden();
  void menuStatesFollowTheEditList();
  void insertionAsksNameThenFormula();
  void insertionPlacesTheRowInOrder_data();
  void insertionPlacesTheRowInOrder();
  void emptyAnswerAddsNothing_data();
  void emptyAnswerAddsNothing();
  void entryWindows1252CannotHoldIsRefused();
  void entryThatWouldComeBackSplitIsRefused_data();
  void entryThatWouldComeBackSplitIsRefused();
  void hashInAFormulaIsKept();
  void saveRefusesARowWhoseTypedNameHoldsAHash();
  void saveWritesEveryRowSortedWithCrLf();
  void saveCreatesAMissingFile();
  void unreadableFileIsNeverOverwritten();
  void failedSaveKeepsTheListOpen();
  void saveAsksBeforeUndoingAnOutsideChange_data();
  void saveAsksBeforeUndoingAnOutsideChange();
  void ownSavesAreNoOutsideChange();
  void endeLosesUnsavedEntriesAndLeavesTheFile();
  void newEntryReachesWorkingWindowsOnlyAfterRestart();
  void shippedCatalogueKeepsItsOrderInTheEditList();

 private:
  RedoxT& makeWindow();
  QListWidget& editList() const;
  void trigger(const char* command) const;

  // Owns one test's catalogue folder, scripted boxes and editor; cleanup resets it so no file or
  // box state passes to the next test.
  std::unique_ptr<StartWindowFixture> fixture_;
  // Points at a window the fixture made; cleanup clears it before the fixture goes.
  redox::RedoxT* window_ = nullptr;
};

void CatalogueEditingTest::init() {
  // Five lines out of order, with mixed case, an umlaut and a line without "#", so the tests see
  // sorting and the start warning for that line.
  fixture_ = std::make_unique<StartWindowFixture>(QStringList{
      QStringLiteral("Zink#Zn"), QStringLiteral("ammoniak#NH3"), QStringLiteral("Öl ohne Formel"),
      QStringLiteral("Eisen#Fe"), QStringLiteral("Ozon#O3")});
}

void CatalogueEditingTest::cleanup() {
  window_ = nullptr;
  fixture_.reset();
}

RedoxT& CatalogueEditingTest::makeWindow() {
  window_ = &fixture_->makeStartWindow();
  window_->show();
  // Handles pending events so the window is shown before the test acts.
  QCoreApplication::processEvents();
  return *window_;
}

QListWidget& CatalogueEditingTest::editList() const {
  // Dereferenced without a check: the window must hold a QListWidget named List1.
  return *window_->findChild<QListWidget*>(QStringLiteral("List1"));
}

void CatalogueEditingTest::trigger(const char* command) const {
  // Fires the action as a menu click would; an action of that name must exist.
  window_->findChild<QAction*>(QLatin1String(command))->trigger();
}

// German readers find umlauts beside their plain letters and ignore case.
void CatalogueEditingTest::editListIsFilledSortedButHidden() {
  makeWindow();
  QCOMPARE(rowsOf(editList()),
           (QStringList{"ammoniak#NH3", "Eisen#Fe", "Öl ohne Formel", "Ozon#O3", "Zink#Zn"}));
  QVERIFY(editList().isHidden());
  // The hidden list already has its fixed place and size.
  QCOMPARE(editList().geometry(), QRect(608, 216, 145, 303));
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});  // the line without "#"
}

void CatalogueEditingTest::menuStatesFollowTheEditList() {
  makeWindow();
  auto enabled = [this](const char* name) {
    return window_->findChild<QAction*>(QLatin1String(name))->isEnabled();
  };
  struct Step {
    const char* command;
    bool listShown;
  };
  // In order: menEl shows the list and leaves it shown when pressed again, menEe keeps it shown,
  // menEs hides it; after each step menEl stays enabled while menEe and menEs follow the list.
  const Step steps[] = {{"menEl", true},  {"menEl", true}, {"menEe", true},
                        {"menEs", false}, {"menEl", true}, {"menEs", false}};
  for (const Step& step : steps) {
    trigger(step.command);
    QVERIFY2(editList().isVisible() == step.listShown, step.command);
    QVERIFY(enabled("menEl"));
    QCOMPARE(enabled("menEe"), step.listShown);
    QCOMPARE(enabled("menEs"), step.listShown);
  }
}

void CatalogueEditingTest::insertionAsksNameThenFormula() {
  makeWindow();
  trigger("menEl");
  // The first box takes the name, the second the formula, in queue order.
  fixture_->boxes.typedTexts = {QStringLiteral("Kupfer"), QStringLiteral("Cu")};
  trigger("menEe");
  QCOMPARE(fixture_->boxes.inputs.size(), std::size_t{2});
  QCOMPARE(fixture_->boxes.inputs[0].prompt, QStringLiteral("Chemikalien-Erweiterung"));
  QCOMPARE(fixture_->boxes.inputs[0].title, QStringLiteral("Namen eingegeben"));
  QCOMPARE(fixture_->boxes.inputs[1].prompt, QStringLiteral("Chemikalien-Erweiterung"));
  QCOMPARE(fixture_->boxes.inputs[1].title, QStringLiteral("Formel eingegeben"));
  QVERIFY(!fixture_->boxes.inputs[0].framePosition && !fixture_->boxes.inputs[1].framePosition);
  QVERIFY(rowsOf(editList()).contains(QStringLiteral("Kupfer#Cu")));
}

// The system's collation decides between signs: ICU's puts "(" before "#",
// Windows' puts "#" first, as a sorted list on Windows always did.
#ifdef Q_OS_WIN
constexpr int kParenthesisBeforeHashRow = 2;
#else
// The row of "Eisen(III)-Ion#Fe3+": when "(" sorts before "#" it comes before "Eisen#Fe" at 1,
// otherwise after it at 2.
constexpr int kParenthesisBeforeHashRow = 1;
#endif

void CatalogueEditingTest::insertionPlacesTheRowInOrder_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("formula");
  QTest::addColumn<int>("row");

  // Rows count in the sorted five ammoniak, Eisen, Öl, Ozon, Zink: ZINN lands after Zink at 5
  // since case is ignored, Oktan before Öl at 2, an equal AMMONIAK or Zink after its twin, " Zinn
  // " first for its blank, and Z#1#Zn before Zink at 4.
  QTest::newRow("first") << "Aluminium"
                         << "Al" << 0;
  QTest::newRow("case ignored") << "ZINN"
                                << "Sn" << 5;
  QTest::newRow("signs before letters") << "Eisen(III)-Ion"
                                        << "Fe3+" << kParenthesisBeforeHashRow;
  QTest::newRow("umlaut beside its letter") << "Ölsäure"
                                            << "C18H34O2" << 3;
  QTest::newRow("o before umlaut o") << "Oktan"
                                     << "C8H18" << 2;
  QTest::newRow("after an equal row") << "AMMONIAK"
                                      << "NH3" << 1;
  QTest::newRow("twice the same") << "Zink"
                                  << "Zn" << 5;
  QTest::newRow("blanks kept") << " Zinn "
                               << " Sn" << 0;
  QTest::newRow("# inside the formula") << "Z"
                                        << "1#Zn" << 4;
}

void CatalogueEditingTest::insertionPlacesTheRowInOrder() {
  QFETCH(QString, name);
  QFETCH(QString, formula);
  QFETCH(int, row);

  makeWindow();
  trigger("menEl");
  fixture_->boxes.typedTexts = {name, formula};
  trigger("menEe");
  QCOMPARE(editList().count(), 6);
  // The row is name and formula joined by "#" exactly as typed, blanks included.
  QCOMPARE(editList().item(row)->text(), name + QLatin1Char('#') + formula);
}

void CatalogueEditingTest::emptyAnswerAddsNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("formula");

  QTest::newRow("name cancelled") << ""
                                  << "Cu";
  QTest::newRow("formula cancelled") << "Kupfer"
                                     << "";
  QTest::newRow("both cancelled") << ""
                                  << "";
}

void CatalogueEditingTest::emptyAnswerAddsNothing() {
  QFETCH(QString, name);
  QFETCH(QString, formula);

  makeWindow();
  trigger("menEl");
  const QStringList before = rowsOf(editList());
  const std::size_t messagesBefore = fixture_->boxes.messages.size();
  fixture_->boxes.typedTexts = {name, formula};
  trigger("menEe");
  // Both boxes are asked even when the first answer is empty; an empty name or formula adds no row
  // and shows no message.
  QCOMPARE(fixture_->boxes.inputs.size(), std::size_t{2});
  QCOMPARE(rowsOf(editList()), before);
  QCOMPARE(fixture_->boxes.messages.size(), messagesBefore);
}

void CatalogueEditingTest::entryWindows1252CannotHoldIsRefused() {
  makeWindow();
  trigger("menEl");
  const QStringList before = rowsOf(editList());
  // Clears the start warning so the count holds only the refusal.
  fixture_->boxes.messages.clear();
  fixture_->boxes.typedTexts = {QStringLiteral("α-Eisen"), QStringLiteral("Fe")};
  trigger("menEe");
  QCOMPARE(rowsOf(editList()), before);
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  QCOMPARE(fixture_->boxes.messages[0].text, QStringLiteral("Nicht eingefügt !"));
  QCOMPARE(fixture_->boxes.messages[0].title,
           QStringLiteral("Das Zeichen „α“ (U+03B1) kann in der Datei Redox-F.txt nicht "
                          "gespeichert werden; der Eintrag wurde nicht eingefügt."));

  // € is in Windows-1252, so the same insertion is accepted: the refusal depends on the character,
  // not on leaving ASCII.
  fixture_->boxes.typedTexts = {QStringLiteral("Euro-Münze"), QStringLiteral("Cu€")};
  trigger("menEe");
  QVERIFY(rowsOf(editList()).contains(QStringLiteral("Euro-Münze#Cu€")));
}

void CatalogueEditingTest::entryThatWouldComeBackSplitIsRefused_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("formula");
  QTest::addColumn<QString>("named");
  // named is what the message must contain: the refused character the program reports first, so a
  // name is checked before its formula and CR before LF in "\r\n".
  QTest::newRow("LF in the name") << "Zwei\nZeilen"
                                  << "H2O"
                                  << "U+000A";
  QTest::newRow("CR in the formula") << "Eisen"
                                     << "Fe\r3+"
                                     << "U+000D";
  QTest::newRow("CR LF alone") << "\r\n"
                               << "O2"
                               << "U+000D";
  QTest::newRow("# in the name") << "Eisen#III"
                                 << "Fe2O3"
                                 << "„#“ (U+0023) trennt";
  QTest::newRow("# alone as the name") << "#"
                                       << "Fe"
                                       << "U+0023";
  QTest::newRow("# in the name before a line end") << "A#B"
                                                   << "Fe\r3+"
                                                   << "U+0023";
}

// A line end inside a row would split it in two at the next start, and a
// "#" in the name would end the name there.
void CatalogueEditingTest::entryThatWouldComeBackSplitIsRefused() {
  QFETCH(QString, name);
  QFETCH(QString, formula);
  QFETCH(QString, named);
  makeWindow();
  trigger("menEl");
  const QStringList before = rowsOf(editList());
  fixture_->boxes.messages.clear();
  fixture_->boxes.typedTexts = {name, formula};
  trigger("menEe");
  QCOMPARE(rowsOf(editList()), before);
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  QCOMPARE(fixture_->boxes.messages[0].text, QStringLiteral("Nicht eingefügt !"));
  QVERIFY2(fixture_->boxes.messages[0].title.contains(named),
           qPrintable(fixture_->boxes.messages[0].title));
}

// Everything after the name's end is the formula, "#" included.
void CatalogueEditingTest::hashInAFormulaIsKept() {
  makeWindow();
  trigger("menEl");
  fixture_->boxes.messages.clear();
  fixture_->boxes.typedTexts = {QStringLiteral("Eisen(III)-oxid"), QStringLiteral("Fe2O3#rot")};
  trigger("menEe");
  trigger("menEs");
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{0});
  // With no message shown, the saved file holds everything after the first "#" as the formula,
  // between CR LF line ends.
  QVERIFY(fixture_->folder.readBytes().contains("\r\nEisen(III)-oxid#Fe2O3#rot\r\n"));
}

// However a row with a typed name got into the list, a save refuses it as
// it refuses a line end; rows read from the file keep their "#" where they
// stand.
void CatalogueEditingTest::saveRefusesARowWhoseTypedNameHoldsAHash() {
  // A file row with "#" after its name; it must come through the refused save unchanged.
  fixture_->folder.writeLines({QStringLiteral("Eisen#III#Fe2O3")});
  makeWindow();
  const QByteArray before = fixture_->folder.readBytes();
  trigger("menEl");
  // insertTypedRow adds a row whose typed name holds "#", which the input boxes would refuse, so
  // the check at save time is reached.
  redox::insertTypedRow(editList(), 0, QStringLiteral("Blei#II"), QStringLiteral("Pb2+"));
  trigger("menEs");

  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  QCOMPARE(fixture_->boxes.messages[0].text, QStringLiteral("Nicht gespeichert !"));
  QCOMPARE(fixture_->boxes.messages[0].title,
           QStringLiteral("Zeile 1 der Liste enthält im Namen das Zeichen „#“ (U+0023), das in "
                          "der Datei Redox-F.txt den Namen von der Formel trennt; die Datei "
                          "bleibt, wie sie war."));
  // A refused save leaves the file byte for byte and the list open.
  QCOMPARE(fixture_->folder.readBytes(), before);
  QVERIFY(editList().isVisible());

  // With the bad row gone the save succeeds without a new message and writes only the file's own
  // line.
  delete editList().takeItem(0);
  trigger("menEs");
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  QCOMPARE(fixture_->folder.readBytes(), QByteArray("Eisen#III#Fe2O3\r\n"));
}

// The line without "#" came from the file; saving must not lose it.
void CatalogueEditingTest::saveWritesEveryRowSortedWithCrLf() {
  makeWindow();
  trigger("menEl");
  fixture_->boxes.typedTexts = {QStringLiteral("Blei"), QStringLiteral("Pb")};
  trigger("menEe");
  trigger("menEs");
  // A successful save hides the list again.
  QVERIFY(editList().isHidden());
  QCOMPARE(fixture_->folder.readBytes(),
           fileOf({"ammoniak#NH3", "Blei#Pb", "Eisen#Fe", "Öl ohne Formel", "Ozon#O3", "Zink#Zn"}));

  trigger("menEl");
  QCOMPARE(editList().count(), 6);
  // The expected line is patched so "Euro#" ends in byte 0x80, the Windows-1252 code of €.
  QByteArray euro = fileOf(
      {"ammoniak#NH3", "Blei#Pb", "Eisen#Fe", "Euro#€", "Öl ohne Formel", "Ozon#O3", "Zink#Zn"});
  euro.replace("Euro#?", "Euro#\x80");
  fixture_->boxes.typedTexts = {QStringLiteral("Euro"), QStringLiteral("€")};
  trigger("menEe");
  trigger("menEs");
  QCOMPARE(fixture_->folder.readBytes(), euro);
}

void CatalogueEditingTest::saveCreatesAMissingFile() {
  // With no file at start the list is empty, and the save creates the file with one CR LF line.
  fixture_->folder.removeCatalogue();
  makeWindow();
  QCOMPARE(editList().count(), 0);
  trigger("menEl");
  fixture_->boxes.typedTexts = {QStringLiteral("Eisen"), QStringLiteral("Fe")};
  trigger("menEe");
  trigger("menEs");
  QCOMPARE(fixture_->folder.readBytes(), QByteArray("Eisen#Fe\r\n"));
  QVERIFY(editList().isHidden());
}

void CatalogueEditingTest::unreadableFileIsNeverOverwritten() {
  fixture_->folder.removeCatalogue();
  // A folder with the catalogue's name makes the read at start fail; QTRY waits for the message
  // that reports it.
  QVERIFY(QDir().mkdir(fixture_->folder.cataloguePath()));
  makeWindow();
  QTRY_COMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  trigger("menEl");
  fixture_->boxes.typedTexts = {QStringLiteral("Eisen"), QStringLiteral("Fe")};
  trigger("menEe");
  trigger("menEs");

  // The refusal comes second, after the start message, with a critical icon; nothing is written
  // over the folder.
  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{2});
  QCOMPARE(fixture_->boxes.messages[1].text, QStringLiteral("Nicht gespeichert !"));
  QCOMPARE(fixture_->boxes.messages[1].title,
           QStringLiteral("Die Datei Redox-F.txt konnte beim Start nicht gelesen werden und wird "
                          "deshalb nicht überschrieben."));
  QCOMPARE(fixture_->boxes.messages[1].icon, redox::BoxIcon::Critical);
  QVERIFY(editList().isVisible());
  QVERIFY(window_->findChild<QAction*>(QStringLiteral("menEs"))->isEnabled());
  QVERIFY(QFileInfo(fixture_->folder.cataloguePath()).isDir());
}

// A folder that has taken the file's place cannot be replaced by a file.
void CatalogueEditingTest::failedSaveKeepsTheListOpen() {
  makeWindow();
  fixture_->boxes.messages.clear();
  fixture_->folder.removeCatalogue();
  // The file is swapped for a non-empty folder after start, so reading succeeded but writing must
  // fail.
  QVERIFY(QDir().mkpath(fixture_->folder.cataloguePath() + QStringLiteral("/inhalt")));
  trigger("menEl");
  trigger("menEs");

  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  QCOMPARE(fixture_->boxes.messages[0].text, QStringLiteral("Nicht gespeichert !"));
  QCOMPARE(fixture_->boxes.messages[0].title,
           QStringLiteral("Die Datei Redox-F.txt konnte nicht geschrieben werden (an ihrer Stelle "
                          "steht ein Ordner) und bleibt, wie sie war."));
  QCOMPARE(fixture_->boxes.messages[0].informativeText, fixture_->boxes.messages[0].title);
  QVERIFY(editList().isVisible());
  QVERIFY(window_->findChild<QAction*>(QStringLiteral("menEe"))->isEnabled());
  QVERIFY(window_->findChild<QAction*>(QStringLiteral("menEs"))->isEnabled());
  QVERIFY(QFileInfo(fixture_->folder.cataloguePath() + QStringLiteral("/inhalt")).isDir());
  // No file of any kind may be left beside the folder after the failed write.
  const QStringList leftOvers = QDir(QFileInfo(fixture_->folder.cataloguePath()).path())
                                    .entryList(QDir::Files | QDir::NoDotAndDotDot);
  QVERIFY2(leftOvers.isEmpty(), qPrintable(leftOvers.join(QLatin1Char(' '))));
}

void CatalogueEditingTest::saveAsksBeforeUndoingAnOutsideChange_data() {
  QTest::addColumn<redox::BoxAnswer>("answer");
  QTest::newRow("No keeps the file and the open list") << redox::BoxAnswer::No;
  QTest::newRow("Yes writes the list") << redox::BoxAnswer::Yes;
}

// As when the teacher saves in the editor "Formel-Liste" opened and then
// uses "Edukte speichern" with the list read at start.
void CatalogueEditingTest::saveAsksBeforeUndoingAnOutsideChange() {
  QFETCH(redox::BoxAnswer, answer);
  makeWindow();
  fixture_->boxes.messages.clear();
  trigger("menEl");
  // Writes the file after start behind the program's back, so it no longer matches what the
  // program read.
  const QByteArray fromTheEditor = fileOf({"Zink#Zn", "Kupfer#Cu"});
  fixture_->folder.writeBytes(fromTheEditor);
  fixture_->boxes.yesNoAnswers = {answer};
  trigger("menEs");

  QCOMPARE(fixture_->boxes.messages.size(), std::size_t{1});
  const redox::MessageBoxRequest& box = fixture_->boxes.messages.front();
  QCOMPARE(box.text, QStringLiteral("Datei geändert !"));
  QCOMPARE(
      box.title,
      QStringLiteral("Die Datei Redox-F.txt wurde außerhalb des Programms geändert, seit das "
                     "Programm sie gelesen oder gespeichert hat. Mit der Liste überschreiben?"));
  QCOMPARE(box.informativeText, box.title);
  QCOMPARE(box.buttons, redox::BoxButtons::YesNo);
  QCOMPARE(box.defaultAnswer, std::optional(redox::BoxAnswer::No));
  // No keeps the outside bytes and the list open for another try; Yes writes the list read at
  // start, so Kupfer is lost.
  if (answer == redox::BoxAnswer::No) {
    QCOMPARE(fixture_->folder.readBytes(), fromTheEditor);
    QVERIFY(editList().isVisible());
    QVERIFY(window_->findChild<QAction*>(QStringLiteral("menEs"))->isEnabled());
  } else {
    QCOMPARE(fixture_->folder.readBytes(),
             fileOf({"ammoniak#NH3", "Eisen#Fe", "Öl ohne Formel", "Ozon#O3", "Zink#Zn"}));
    QVERIFY(editList().isHidden());
  }
}

// What the program wrote itself, and a file missing at start, ask nothing.
void CatalogueEditingTest::ownSavesAreNoOutsideChange() {
  fixture_->folder.removeCatalogue();
  makeWindow();
  // Only the four input headings may appear afterwards, so neither save asked about an outside
  // change.
  fixture_->boxes.titles.clear();
  for (const char* formula : {"Fe", "Cu"}) {
    trigger("menEl");
    fixture_->boxes.typedTexts = {QStringLiteral("Stoff"), QString::fromLatin1(formula)};
    trigger("menEe");
    trigger("menEs");
  }
  QCOMPARE(fixture_->boxes.titles, QStringList({"Namen eingegeben", "Formel eingegeben",
                                                "Namen eingegeben", "Formel eingegeben"}));
  // Both entries share the name, so the formula decides: Cu before Fe.
  QCOMPARE(fixture_->folder.readBytes(), fileOf({"Stoff#Cu", "Stoff#Fe"}));
}

void CatalogueEditingTest::endeLosesUnsavedEntriesAndLeavesTheFile() {
  const QByteArray before = fixture_->folder.readBytes();
  makeWindow();
  trigger("menEl");
  fixture_->boxes.typedTexts = {QStringLiteral("Blei"), QStringLiteral("Pb")};
  trigger("menEe");
  trigger("menEndeT");
  QVERIFY(!window_->isVisible());
  QCOMPARE(fixture_->folder.readBytes(), before);
}

void CatalogueEditingTest::newEntryReachesWorkingWindowsOnlyAfterRestart() {
  makeWindow();
  trigger("menEl");
  fixture_->boxes.typedTexts = {QStringLiteral("Blei"), QStringLiteral("Pb")};
  trigger("menEe");
  trigger("menEs");
  // The Redox window shows names only, in the file's order from start, without the line lacking
  // "#" and without the new Blei, since working windows use the catalogue read at start.
  window_->findChild<QPushButton*>(QStringLiteral("cmdRZ"))->click();
  auto* compounds = topLevelWindow(QStringLiteral("Redox"))->findChild<QListWidget*>("List1");
  QCOMPARE(rowsOf(*compounds), (QStringList{"Zink", "ammoniak", "Eisen", "Ozon"}));

  // A new start window reads the saved, sorted file, so Blei now appears.
  makeWindow();
  window_->findChild<QPushButton*>(QStringLiteral("cmdRZ"))->click();
  compounds = topLevelWindow(QStringLiteral("Redox"))->findChild<QListWidget*>("List1");
  QCOMPARE(rowsOf(*compounds), (QStringList{"ammoniak", "Blei", "Eisen", "Ozon", "Zink"}));
}

// The shipped file is written in the order the program saves in.
void CatalogueEditingTest::shippedCatalogueKeepsItsOrderInTheEditList() {
#ifdef Q_OS_WIN
  QSKIP("the shipped file is in ICU's order; Windows' collation passes over hyphens");
#endif
  QFile shipped(QStringLiteral(REDOX_SHIPPED_CATALOGUE));
  QVERIFY(shipped.open(QIODevice::ReadOnly));
  QStringList lines;
  // Lines are split on LF with CR and blank lines removed, so the expectation is the file's own
  // line order.
  for (const QByteArray& line : shipped.readAll().split('\n')) {
    if (!line.trimmed().isEmpty()) lines << QString::fromLatin1(line).remove(QLatin1Char('\r'));
  }
  // At least 100 lines, so a near-empty file cannot make the compare pass trivially.
  QVERIFY(lines.size() >= 100);

  // Built straight on the shipped path with the fixture's boxes and editor, away from the
  // fixture's folder.
  RedoxT window({fixture_->boxes, fixture_->editor}, shipped.fileName());
  QCOMPARE(rowsOf(*window.findChild<QListWidget*>(QStringLiteral("List1"))), lines);
}

QTEST_MAIN(CatalogueEditingTest)
#include "catalogue_editing_test.moc"
