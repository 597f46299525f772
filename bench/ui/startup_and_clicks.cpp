// Times the start of the program, the list clicks of the oxidation-number
// and half-equation windows, and the start, a free-mode analysis and the
// start of an exercise in the exercise window. Usage: redox_ui_bench [runs]
//
// Start-up is timed twice: inside one process (building and showing the
// windows only) and as a whole process, from its launch until its windows
// have been painted, which is what the pupil waits for, together with the
// process's peak resident memory. For the latter the bench runs itself as a
// child: redox_ui_bench --child program|bare|text <catalogue>. "program" starts
// as the program does, its application set up as the program's; "text", the
// labelled baseline, is a bare program with two windows and one label each.
// redox_ui_bench --catalogue <file> writes the 301-line catalogue the bench
// starts the program on, so that a child can be started by hand, under
// callgrind for one (scripts/count-start-instructions.sh).
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/platform/application_setup.h"
#include "ui/windows/start_window.h"

namespace {

class SilentBoxes final : public redox::ModalBoxes {
 public:
  redox::BoxAnswer showMessage(const redox::MessageBoxRequest&) override {
    return redox::BoxAnswer::Ok;
  }
  QString askText(const redox::InputBoxRequest&) override { return {}; }
};

class NoEditor final : public redox::EditorLauncher {
 public:
  bool openCatalogue(const QString&) override { return true; }
};

// 301 lines with the mix of a school catalogue: many oxygen compounds, so
// that an oxygen educt gets a long product list.
QByteArray fullCatalogue() {
  const char* formulas[] = {"KMnO4", "MnO2", "Mn2+",   "Cr2O7 2-", "Cr3+", "Fe2O3",
                            "Fe3+",  "Fe",   "SO4 2-", "H2S",      "SO2",  "NO3 -",
                            "NH4 +", "NO2",  "Cl2",    "ClO3 -",   "Cl-",  "H2O2",
                            "Cu2+",  "CuO",  "Zn",     "PbO2",     "I2",   "IO3 -"};
  QByteArray bytes;
  for (int line = 0; line < redox::FormulaCatalogue::capacity; ++line) {
    bytes += "Verbindung " + QByteArray::number(line) + "#" + formulas[line % std::size(formulas)] +
             "\r\n";
  }
  return bytes;
}

bool writeCatalogue(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(fullCatalogue()) >= 0) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double millisecondsOf(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QWidget* topLevelWindow(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name && widget->isVisible()) return widget;
  }
  return nullptr;
}

struct Seams {
  SilentBoxes boxes;
  NoEditor editor;
};

// The start window and the oxidation-number window, built and shown; `window`
// keeps them.
double startProgram(Seams& seams, const QString& path, std::unique_ptr<redox::RedoxT>& window) {
  return millisecondsOf([&] {
    window = std::make_unique<redox::RedoxT>(redox::PlatformSeams{seams.boxes, seams.editor}, path);
    window->show();
    QCoreApplication::processEvents();
    window->findChild<QPushButton*>(QStringLiteral("cmdRZ"))->click();
    QCoreApplication::processEvents();
  });
}

// A bare window's client area; with text, one label, so that the window pays
// for starting the font system as every window with text does.
QWidget* bareClient(bool withText) {
  auto* client = new QWidget;
  if (withText) new QLabel(QStringLiteral("Redox"), client);
  return client;
}

// The baseline's two windows, kept open by whoever starts them.
struct BareWindows {
  std::unique_ptr<QMainWindow> start;
  std::unique_ptr<QMainWindow> working;
};

double startBareWindows(bool withText, BareWindows& windows) {
  return millisecondsOf([&] {
    windows.start = std::make_unique<QMainWindow>();
    windows.start->setCentralWidget(bareClient(withText));
    windows.start->setWindowState(Qt::WindowMaximized);
    windows.start->show();
    QCoreApplication::processEvents();
    windows.working = std::make_unique<QMainWindow>();
    windows.working->setCentralWidget(bareClient(withText));
    windows.working->setWindowState(Qt::WindowMaximized);
    windows.working->show();
    QCoreApplication::processEvents();
  });
}

// Alternates between two rows, so that every selection is a new choice.
double clickTime(QListWidget& list, int firstRow, int secondRow, int runs) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const int row = run % 2 == 0 ? firstRow : secondRow;
    times.push_back(millisecondsOf([&] { list.setCurrentRow(row); }));
  }
  return median(times);
}

// From the click on the start window's button until the exercise window is
// shown, on a start window of its own, since the window is created only once.
double exerciseWindowStart(Seams& seams, const QString& path) {
  redox::RedoxT start({seams.boxes, seams.editor}, path);
  start.show();
  QCoreApplication::processEvents();
  auto* button = start.findChild<QPushButton*>(QStringLiteral("cmdRZUe"));
  return millisecondsOf([&] {
    button->click();
    QCoreApplication::processEvents();
  });
}

// The child's windows are painted: the end of its start. Kept a function of
// its own, so that callgrind can end the instruction count where it is
// called (--dump-before=*sayShown*).
[[gnu::noinline]] void sayShown() {
  std::fputs("shown\n", stdout);
  std::fflush(stdout);
}

// Shows the windows, says so on stdout while they are still open, and ends.
int runChild(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QByteArray kind = argv[2];
  Seams seams;
  QTranslator qtTexts;
  std::unique_ptr<redox::RedoxT> program;
  BareWindows bare;
  if (kind == "program") {
    redox::setUpApplication(qtTexts);
    startProgram(seams, QString::fromLocal8Bit(argv[3]), program);
  } else {
    startBareWindows(kind == "text", bare);
  }
  sayShown();
  return 0;
}

struct ProcessStart {
  double milliseconds = 0;  // from launch until the child says its windows are shown
  // The child's processor time, user and system, over its whole run: on a
  // machine that other work keeps busy, steadier than the time on the clock.
  double processorMilliseconds = 0;
  double peakKiB = 0;  // the child's peak resident memory over its whole run
};

double millisecondsOf(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// The child is started with fork and exec, not QProcess, so that nothing but
// the exec lies between the clock's start and the child's own start, and so
// that wait4 reports the child's peak resident memory.
ProcessStart processStart(const char* kind, const QString& path) {
  const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
  const QByteArray catalogue = path.toLocal8Bit();
  int shownPipe[2];
  if (pipe(shownPipe) != 0) return {};
  QElapsedTimer timer;
  timer.start();
  const pid_t child = fork();
  if (child == 0) {
    dup2(shownPipe[1], STDOUT_FILENO);
    close(shownPipe[0]);
    close(shownPipe[1]);
    execl(program.constData(), program.constData(), "--child", kind, catalogue.constData(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(shownPipe[1]);
  char shown[16];
  const ssize_t read = ::read(shownPipe[0], shown, sizeof shown);
  ProcessStart start{static_cast<double>(timer.nsecsElapsed()) / 1e6, 0, 0};
  close(shownPipe[0]);
  rusage usage{};
  int status = 0;
  if (child < 0 || read <= 0 || wait4(child, &status, 0, &usage) != child) return {};
  start.processorMilliseconds = millisecondsOf(usage.ru_utime) + millisecondsOf(usage.ru_stime);
  start.peakKiB = static_cast<double>(usage.ru_maxrss);
  return start;
}

void reportStart(const char* what, double program, double bare, double bareWithText) {
  std::printf("%s\n", what);
  std::printf("  RedoxT (301 lines) and Redox shown: %8.3f ms\n", program);
  std::printf("  two bare QMainWindows shown:        %8.3f ms\n", bare);
  std::printf("  the same with one label each:       %8.3f ms\n", bareWithText);
  std::printf("  ratio to the bare windows:          %8.2f\n", program / bare);
  std::printf("  ratio to the labelled windows:      %8.2f\n", program / bareWithText);
}

void reportProcessStarts(const std::vector<ProcessStart>& program,
                         const std::vector<ProcessStart>& labelled) {
  auto medianOf = [](const std::vector<ProcessStart>& starts, double ProcessStart::*figure) {
    std::vector<double> values;
    for (const ProcessStart& start : starts) values.push_back(start.*figure);
    return median(values);
  };
  const double programTime = medianOf(program, &ProcessStart::milliseconds);
  const double labelledTime = medianOf(labelled, &ProcessStart::milliseconds);
  const double programProcessor = medianOf(program, &ProcessStart::processorMilliseconds);
  const double labelledProcessor = medianOf(labelled, &ProcessStart::processorMilliseconds);
  const double programPeak = medianOf(program, &ProcessStart::peakKiB);
  const double labelledPeak = medianOf(labelled, &ProcessStart::peakKiB);
  std::printf("whole process, launch to painted windows, side by side (medians):\n");
  std::printf("                                         time         processor    peak RSS\n");
  std::printf("  the program, RedoxT (301 lines), Redox %8.3f ms  %8.3f ms  %8.0f KiB\n",
              programTime, programProcessor, programPeak);
  std::printf("  baseline: two windows, one label each  %8.3f ms  %8.3f ms  %8.0f KiB\n",
              labelledTime, labelledProcessor, labelledPeak);
  std::printf("  ratio (aim: 1.20 or less)              %8.2f     %8.2f     %8.2f\n",
              programTime / labelledTime, programProcessor / labelledProcessor,
              programPeak / labelledPeak);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (argc == 4 && QByteArray(argv[1]) == "--child") return runChild(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--catalogue") {
    return writeCatalogue(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  }
  QApplication application(argc, argv);
  const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Redox-F.txt"));
  if (!writeCatalogue(path)) return 1;

  Seams seams;
  // Each start's windows close after its time is taken, as a child's do.
  const auto bareStart = [](bool withText) {
    BareWindows windows;
    return startBareWindows(withText, windows);
  };
  const auto programStart = [&] {
    std::unique_ptr<redox::RedoxT> window;
    return startProgram(seams, path, window);
  };
  bareStart(true);  // the first window of a process loads fonts and styles
  programStart();
  std::vector<double> program;
  std::vector<double> bare;
  std::vector<double> bareWithText;
  for (int run = 0; run < runs; ++run) {
    bare.push_back(bareStart(false));
    bareWithText.push_back(bareStart(true));
    program.push_back(programStart());
  }
  reportStart("start-up inside a running process (windows only):", median(program), median(bare),
              median(bareWithText));

  std::vector<ProcessStart> programProcesses;
  std::vector<ProcessStart> labelledProcesses;
  for (int run = 0; run < runs; ++run) {
    labelledProcesses.push_back(processStart("text", path));
    programProcesses.push_back(processStart("program", path));
  }
  reportProcessStarts(programProcesses, labelledProcesses);

  redox::RedoxT start({seams.boxes, seams.editor}, path);
  start.show();
  start.findChild<QPushButton*>(QStringLiteral("cmdRZ"))->click();
  QCoreApplication::processEvents();
  QWidget* redox = topLevelWindow(QStringLiteral("Redox"));
  auto* compounds = redox->findChild<QListWidget*>(QStringLiteral("List1"));
  auto* products = redox->findChild<QListWidget*>(QStringLiteral("List2"));

  const int clickRuns = runs * 20;
  const double educt = clickTime(*compounds, 0, 1, clickRuns);
  const double oxygenEduct = clickTime(*compounds, 17, 41, clickRuns);
  compounds->setCurrentRow(0);
  const int productCount = products->count();
  const double product = clickTime(*products, 0, productCount - 1, clickRuns);
  compounds->setCurrentRow(17);
  std::printf("clicks (aim: under 1 ms each):\n");
  std::printf("  List1, KMnO4 (%3d products): %8.3f ms\n", productCount, educt);
  std::printf("  List1, H2O2 (%3d products):  %8.3f ms\n", products->count(), oxygenEduct);
  std::printf("  List2:                       %8.3f ms\n", product);

  start.findChild<QPushButton*>(QStringLiteral("cmdUebungG"))->click();
  QCoreApplication::processEvents();
  QWidget* halfEquation = topLevelWindow(QStringLiteral("frmGleichung"));
  auto* educts = halfEquation->findChild<QListWidget*>(QStringLiteral("List1"));
  auto* equationProducts = halfEquation->findChild<QListWidget*>(QStringLiteral("List2"));
  // Each candidate is balanced before it is offered: hydrogen peroxide's
  // oxygen stands in most of the catalogue.
  const auto offeredAfter = [&](int row) {
    educts->setCurrentRow(row);
    return equationProducts->count();
  };
  const double dichromate = clickTime(*educts, 3, 0, clickRuns);
  const double permanganate = clickTime(*educts, 0, 3, clickRuns);
  const double peroxide = clickTime(*educts, 17, 0, clickRuns);
  const int peroxideProducts = offeredAfter(17);
  const int permanganateProducts = offeredAfter(0);
  const int dichromateProducts = offeredAfter(3);
  const double equation = clickTime(*equationProducts, 0, dichromateProducts - 1, clickRuns);
  std::printf("half-equation window (aim: under 1 ms each):\n");
  std::printf("  List1, Cr2O7 2- (%3d products offered):    %8.3f ms\n", dichromateProducts,
              dichromate);
  std::printf("  List1, KMnO4 (%3d products offered):       %8.3f ms\n", permanganateProducts,
              permanganate);
  std::printf("  List1, H2O2 (%3d products offered):        %8.3f ms\n", peroxideProducts,
              peroxide);
  std::printf("  List2, product, set-up and display:        %8.3f ms\n", equation);

  // The exercise: its first start finds the tasks in the whole catalogue,
  // every start draws and shows the first task, and each further task is
  // drawn and shown.
  auto* practice = halfEquation->findChild<QAction*>(QStringLiteral("menUebung"));
  auto* nextTask = halfEquation->findChild<QPushButton*>(QStringLiteral("cmdNaechste"));
  const double firstStart = millisecondsOf([&] { practice->trigger(); });
  practice->trigger();
  std::vector<double> practiceStarts;
  std::vector<double> tasks;
  for (int run = 0; run < clickRuns; ++run) {
    practiceStarts.push_back(millisecondsOf([&] { practice->trigger(); }));
    tasks.push_back(millisecondsOf([&] { nextTask->click(); }));
    practice->trigger();
  }
  std::printf("  first \"Übung\", the tasks found:            %8.3f ms\n", firstStart);
  std::printf("  \"Übung\", first task shown:                %8.3f ms  (aim: under 5 ms)\n",
              median(practiceStarts));
  std::printf("  \"nächste Aufgabe\", drawn and shown:        %8.3f ms  (aim: under 5 ms)\n",
              median(tasks));

  std::vector<double> exerciseStarts;
  for (int run = 0; run < runs; ++run) exerciseStarts.push_back(exerciseWindowStart(seams, path));
  start.findChild<QPushButton*>(QStringLiteral("cmdRZUe"))->click();
  QCoreApplication::processEvents();
  QWidget* uebung = topLevelWindow(QStringLiteral("Uebung"));
  uebung->findChild<QAction*>(QStringLiteral("menRZB"))->trigger();
  const double freeAnalysis =
      clickTime(*uebung->findChild<QListWidget*>(QStringLiteral("List1")), 0, 1, clickRuns);
  // The silent boxes cancel the first question: the pool of 301 formulas is
  // filled and one task drawn, analysed and asked.
  auto* aufgaben = uebung->findChild<QAction*>(QStringLiteral("menRZUe"));
  std::vector<double> exercises;
  for (int run = 0; run < clickRuns; ++run) {
    exercises.push_back(millisecondsOf([&] { aufgaben->trigger(); }));
  }
  std::printf("exercise window Uebung:\n");
  std::printf("  shown from the start window:            %8.3f ms\n", median(exerciseStarts));
  std::printf("  List1 click in free mode:               %8.3f ms  (aim: under 1 ms)\n",
              freeAnalysis);
  std::printf("  \"Aufgaben\" up to the first question:   %8.3f ms  (aim: under 1 ms)\n",
              median(exercises));
  return 0;
}
