/*
 * Builds the start window, reads the catalogue once at construction and hands that catalogue and
 * the seams to each working window, which is built on its first button click and reused
 * afterwards. Loading remembers the file's content for later change checks, gathers load messages
 * that are only shown after the first show event, and fills the hidden edit list in catalogue
 * order. The Datei menu reveals the edit list, then enables inserting rows in sorted place and
 * saving them back after checking the file was not changed meanwhile. Ending closes the working
 * windows through closeWithProgram so they really close instead of handing back.
 */
#include "ui/windows/start_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "catalogue/catalogue_file.h"
#include "ui/parts/control_setup.h"
#include "ui/parts/picture.h"
#include "ui/parts/typed_rows.h"
#include "ui/parts/ui_fonts.h"
#include "ui/platform/catalogue_messages.h"
#include "ui/platform/clock_seeded_random.h"
#include "ui/platform/qt_editor_launcher.h"
#include "ui/platform/qt_modal_boxes.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/half_equation_window.h"
#include "ui/windows/oxidation_number_window.h"
#include "ui/windows/working_window.h"

namespace redox {
namespace {

// Title shared by both questions insertEntry asks.
const QString kEntryPrompt = QStringLiteral("Chemikalien-Erweiterung");

// Goes through QFile::encodeName so the path reaches std::filesystem in the encoding Qt uses for
// file names rather than raw from the QString.
std::filesystem::path filePath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

// Owns all three platform objects; seams_ holds references into them, so the owning members must
// be declared, and so initialised, before seams_, as the header has them.
RedoxT::RedoxT(QWidget* parent)
    : QMainWindow(parent),
      ownBoxes_(std::make_unique<QtModalBoxes>()),
      ownEditor_(std::make_unique<QtEditorLauncher>()),
      ownRandom_(std::make_unique<ClockSeededRandom>()),
      seams_{*ownBoxes_, *ownEditor_, ownRandom_.get()},
      cataloguePath_(QString::fromUtf8(kCatalogueFileName)) {
  load();
}

// Boxes and editor belong to the caller and must outlive this window; only a missing random source
// is filled from ownRandom_.
RedoxT::RedoxT(PlatformSeams seams, const QString& cataloguePath, QWidget* parent)
    : QMainWindow(parent),
      ownRandom_(std::make_unique<ClockSeededRandom>()),
      seams_(seams),
      cataloguePath_(cataloguePath) {
  if (seams_.random == nullptr) seams_.random = ownRandom_.get();
  load();
}

RedoxT::~RedoxT() = default;

void RedoxT::load() {
  setObjectName(QStringLiteral("RedoxT"));
  setWindowTitle(QStringLiteral("Redox"));
  // The rectangle only sets the placement when not maximised; the next line maximises at once.
  setGeometry(pixelRect({3000, 2850, 8040, 6465}));
  setWindowState(Qt::WindowMaximized);
  // setCentralWidget gives the window ownership of the client; its font is inherited by every
  // control that sets none.
  auto* client = new QWidget;
  client->setFont(sansSerifFont(8.25));
  setCentralWidget(client);
  addPictures(*client);
  addControls(*client);
  addMenus();

  // Controls must exist before this step, because fillEditList writes into editList_, which
  // addControls creates.
  CatalogueLoad read = loadCatalogue(filePath(cataloguePath_));
  // Remembered so saveEditList refuses to replace a file that could not be read.
  catalogueUnreadable_ = read.state == CatalogueFileState::Unreadable;
  knownFileContent_ = std::move(read.fileContent);
  // Messages are only gathered here; they are shown from showEvent once the window is on screen.
  startMessages_ = catalogueLoadMessages(read, catalogueFileName());
  fillEditList(read.lines);
  catalogue_ = std::move(read.catalogue);
}

void RedoxT::addPictures(QWidget& client) {
  addPicture(client, QStringLiteral("Picture3"), QStringLiteral("picture3"),
             {2160, 480, 7095, 2055}, QStringLiteral("Schriftzug Redox"));
  addPicture(client, QStringLiteral("Picture1"), QStringLiteral("picture1"),
             {480, 4080, 3135, 2295},
             QStringLiteral("Foto: Wasserzersetzung, deren Gase eine Brennstoffzelle speisen, die "
                            "einen kleinen Motor antreibt"));
  addPicture(client, QStringLiteral("Picture2"), QStringLiteral("picture2"),
             {8280, 4200, 3015, 2175},
             QStringLiteral("Foto: konzentrierte Schwefelsäure neben einem Becherglas mit "
                            "schwarzer, aufgeschäumter Kohle aus Zucker"));
}

void RedoxT::addControls(QWidget& client) {
  addLabel(client, QStringLiteral("lblTW"), QStringLiteral("Bitte wählen Sie ein Programm aus !"),
           {4080, 3000, 4095, 375}, sansSerifFont(12));

  QPushButton* exercise =
      addButton(client, QStringLiteral("cmdRZUe"), QStringLiteral(" Oxidationszahl  "),
                {4440, 4200, 2895, 615}, sansSerifFont(13.5));
  exercise->setAccessibleName(QStringLiteral("Oxidationszahl üben"));
  // The factory runs only on the first click; later clicks show the same window with the state it
  // kept.
  connect(exercise, &QPushButton::clicked, this, [this] {
    showWorkingWindow(exerciseWindow_, [this] {
      return std::make_unique<Uebung>(catalogue_, seams_.boxes, *seams_.random);
    });
  });

  QPushButton* halfEquation =
      addButton(client, QStringLiteral("cmdUebungG"), QStringLiteral(" Redox-Gleichung"),
                {4440, 5520, 2895, 615}, sansSerifFont(13.5));
  halfEquation->setAccessibleName(QStringLiteral("Redox-Gleichung aufstellen"));
  connect(halfEquation, &QPushButton::clicked, this, [this] {
    showWorkingWindow(halfEquationWindow_, [this] {
      return std::make_unique<frmGleichung>(catalogue_, seams_.boxes, *seams_.random);
    });
  });

  QPushButton* oxidationNumber =
      addButton(client, QStringLiteral("cmdRZ"), QStringLiteral("Oxidationszahl 2"),
                {4680, 6840, 2175, 495}, sansSerifFont(8.25));
  oxidationNumber->setAccessibleName(
      QStringLiteral("Oxidationszahl 2: Oxidationszahl und mögliche Produkte anzeigen"));
  connect(oxidationNumber, &QPushButton::clicked, this, [this] {
    showWorkingWindow(oxidationNumberWindow_, [this] {
      // Redox keeps the catalogue by reference, so catalogue_ must outlive it; the window pointers
      // are declared after catalogue_ and so are destroyed before it.
      return std::make_unique<Redox>(catalogue_, seams_, cataloguePath_);
    });
  });

  editList_ =
      addList(client, QStringLiteral("List1"), {9120, 3240, 2175, 4545}, client.font(), QColor());
  editList_->setAccessibleName(QStringLiteral("Liste der Edukte zum Bearbeiten"));
  // Stays hidden until "Edukte laden" opens it.
  editList_->hide();
}

void RedoxT::addMenus() {
  QMenu* datei = addMenu(*menuBar(), QStringLiteral("menDateiT"), QStringLiteral("Datei"));
  connect(addMenuCommand(*datei, QStringLiteral("menEl"), QStringLiteral("Edukte laden")),
          &QAction::triggered, this, &RedoxT::openEditList);

  insertAction_ = addMenuCommand(*datei, QStringLiteral("menEe"), QStringLiteral("Edukt einfügen"));
  // Insert and save stay disabled until openEditList, and a successful save disables them again.
  insertAction_->setEnabled(false);
  connect(insertAction_, &QAction::triggered, this, &RedoxT::insertEntry);

  saveAction_ = addMenuCommand(*datei, QStringLiteral("menEs"), QStringLiteral("Edukte speichern"));
  saveAction_->setEnabled(false);
  connect(saveAction_, &QAction::triggered, this, &RedoxT::saveEditList);

  connect(addMenuCommand(*menuBar(), QStringLiteral("menEndeT"), QStringLiteral("Ende")),
          &QAction::triggered, this, &RedoxT::endProgram);
}

void RedoxT::fillEditList(const std::vector<std::string>& lines) {
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) rows << QString::fromStdString(line);
  // The same order_ later gives insertEntry its insertion row, so inserted rows keep this sorting.
  order_.sort(rows);
  editList_->addItems(rows);
}

void RedoxT::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // returnFrom shows this window again each time, so the guard lets the messages come only after
  // the first showing.
  if (shownBefore_) return;
  shownBefore_ = true;
  // A zero timeout posts the report to the event loop, so the boxes open after the show event has
  // finished rather than inside it.
  QTimer::singleShot(0, this, &RedoxT::reportCatalogueProblems);
}

void RedoxT::reportCatalogueProblems() {
  for (const MessageBoxRequest& message : startMessages_) tell(message);
  // Cleared so a later call shows nothing twice.
  startMessages_.clear();
}

void RedoxT::tell(const MessageBoxRequest& message) { seams_.boxes.showMessage(message); }

QString RedoxT::catalogueFileName() const { return QFileInfo(cataloguePath_).fileName(); }

void RedoxT::showWorkingWindow(std::unique_ptr<WorkingWindow>& window,
                               const WindowFactory& create) {
  // Signals are connected only when the window is created, so later showings add no duplicate
  // connections.
  if (!window) {
    window = create();
    WorkingWindow* created = window.get();
    connect(created, &WorkingWindow::startWindowRequested, this,
            [this, created] { returnFrom(*created); });
    connect(created, &WorkingWindow::programEndRequested, this, &RedoxT::endProgram);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void RedoxT::returnFrom(WorkingWindow& window) {
  show();
  raise();
  activateWindow();
  window.hide();
}

void RedoxT::endProgram() {
  // close() below sends a closeEvent that calls endProgram again, and working windows may ask too;
  // the flag makes every second call return at once.
  if (programEnding_) return;
  programEnding_ = true;
  for (WorkingWindow* window :
       {exerciseWindow_.get(), halfEquationWindow_.get(), oxidationNumberWindow_.get()}) {
    // Sets the working window's own flag so its closeEvent accepts instead of asking for the start
    // window.
    if (window != nullptr) window->closeWithProgram();
  }
  close();
  QCoreApplication::quit();
}

void RedoxT::closeEvent(QCloseEvent* event) {
  // Closing the start window by its frame ends the whole program; when the event comes from
  // endProgram's own close(), that call returns at once.
  endProgram();
  event->accept();
}

void RedoxT::openEditList() {
  editList_->show();
  insertAction_->setEnabled(true);
  saveAction_->setEnabled(true);
}

void RedoxT::insertEntry() {
  // Both questions are asked even when the first answer is empty; nothing is inserted unless both
  // answers hold text.
  const QString name = seams_.boxes.askText({kEntryPrompt, QStringLiteral("Namen eingegeben"), {}});
  const QString formula =
      seams_.boxes.askText({kEntryPrompt, QStringLiteral("Formel eingegeben"), {}});
  if (name.isEmpty() || formula.isEmpty()) return;
  // For name "Wasser" and formula "H2O" the row is "Wasser#H2O".
  const QString row = name + QLatin1Char('#') + formula;
  // The name's faults come first in the row; the formula may hold "#".
  std::optional<std::string> character = firstCharacterANameCannotHold(name.toStdString());
  if (!character) character = firstCharacterALineCannotHold(row.toStdString());
  if (character) {
    tell(entryNotEncodableMessage(catalogueFileName(), QString::fromStdString(*character)));
    return;
  }
  // insertTypedRow keeps name and formula with the row; saveEditList later passes typedNames of
  // the list to saveCatalogue.
  insertTypedRow(*editList_, static_cast<int>(order_.insertionRow(editRows(), row)), name, formula);
}

// Every row goes back to the file, those without "#" included: they came
// from the file, and saving must lose none of its text.
void RedoxT::saveEditList() {
  // Saving is refused while the file was unreadable at load, so its content is never replaced by
  // the list.
  if (catalogueUnreadable_) {
    tell(unreadableCatalogueKeptMessage(catalogueFileName()));
    return;
  }
  if (!overwriteAllowed()) return;
  std::vector<std::string> rows;
  for (const QString& row : editRows()) rows.push_back(row.toStdString());
  CatalogueSaveResult result =
      saveCatalogue(rows, filePath(cataloguePath_), typedNames(*editList_));
  switch (result.status) {
    case CatalogueSaveStatus::Saved:
      // The next overwriteAllowed then compares against this save, not against the content first
      // read.
      knownFileContent_ = std::move(result.written);
      break;
    case CatalogueSaveStatus::Unencodable:
      // result.row counts from zero; index 4 is reported as row 5.
      tell(rowNotEncodableMessage(catalogueFileName(), static_cast<int>(result.row) + 1,
                                  QString::fromStdString(result.character)));
      // On failure the list stays open with both commands enabled, so the row can be corrected and
      // saved again.
      return;
    case CatalogueSaveStatus::WriteFailed:
      tell(catalogueNotWrittenMessage(catalogueFileName(), result.error));
      return;
  }
  // Reached only after a successful save.
  editList_->hide();
  insertAction_->setEnabled(false);
  saveAction_->setEnabled(false);
}

// The teacher may have saved the file in the editor "Formel-Liste" opens
// while the program runs; the edit list knows nothing of that.
bool RedoxT::overwriteAllowed() {
  // An unchanged file is saved without asking; a changed one is overwritten only on a Yes answer.
  if (!catalogueChangedOnDisk(filePath(cataloguePath_), knownFileContent_)) return true;
  return seams_.boxes.showMessage(catalogueChangedOutsideQuestion(catalogueFileName())) ==
         BoxAnswer::Yes;
}

QStringList RedoxT::editRows() const {
  QStringList rows;
  rows.reserve(editList_->count());
  // Rows are read in displayed order, which is the order they are saved in.
  for (int row = 0; row < editList_->count(); ++row) rows << editList_->item(row)->text();
  return rows;
}

}  // namespace redox
