/*
 * Runs the monkey. It reads the options, uses the offscreen platform unless one is set, and routes
 * Qt messages into a counter. After warming up, it runs one MonkeyRun per seed, counting up from
 * the first seed. The loop ends when the seed count or the time is used up, with 1 returned at the
 * first failed seed. Otherwise the totals are printed and 0 is returned. One HangGuard and one
 * CatalogueGenerator serve every seed.
 */
#include <QApplication>
#include <QLocale>
#include <QMap>
#include <chrono>
#include <cstdio>

#include "catalogue_folder.h"
#include "catalogue_generator.h"
#include "fixed_random.h"
#include "hang_guard.h"
#include "monkey_options.h"
#include "monkey_run.h"
#include "run_context.h"
#include "scripted_boxes.h"
#include "scripted_editor.h"
#include "ui/windows/start_window.h"

namespace {

// Qt's own warnings (a click beside a widget, a window the offscreen
// platform cannot size) would bury the report; they are counted and listed
// once at the end.
QMap<QString, long>& qtWarnings() {
  static QMap<QString, long> warnings;
  return warnings;
}

// A fatal message is printed, reported through run_context and aborts the process; every other
// message is only counted, keyed by its exact text.
void keepQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    run_context::reportFailure("Qt reported a fatal error");
    std::abort();
  }
  ++qtWarnings()[message];
}

// The first window of a process loads its fonts and pictures, which is no
// event's time.
void warmUp() {
  const CatalogueFolder folder;
  ScriptedBoxes boxes;
  ScriptedEditor editor;
  FixedRandom random;
  // A program window on a catalogue of its own, with the same scripted seams as a run; all of it
  // is destroyed when warmUp returns.
  redox::RedoxT window(redox::PlatformSeams{boxes, editor, &random}, folder.cataloguePath());
  window.show();
  QCoreApplication::processEvents();
}

void printFigures(const RunFigures& figures, std::uint64_t firstSeed, std::uint64_t endSeed,
                  std::chrono::steady_clock::duration took) {
  std::printf(
      "monkey: seeds %llu to %llu, %ld events in %.1f s: %ld program starts, %ld saves that "
      "changed the file, %ld boxes answered\n"
      "monkey: longest event %.1f ms (%s)\n",
      static_cast<unsigned long long>(firstSeed), static_cast<unsigned long long>(endSeed - 1),
      figures.events, std::chrono::duration<double>(took).count(), figures.programStarts,
      figures.fileChangingSaves, figures.boxesAnswered,
      static_cast<double>(figures.longestEvent.count()) / 1000.0, qPrintable(figures.longestWhere));
  for (auto warning = qtWarnings().cbegin(); warning != qtWarnings().cend(); ++warning) {
    std::printf("monkey: Qt said %ld times: %s\n", warning.value(), qPrintable(warning.key()));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // An explicitly set platform wins; only an unset one becomes offscreen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::optional<MonkeyOptions> options = readOptions(QApplication::arguments());
  if (!options) {
    std::fputs(kMonkeyUsage, stderr);
    return 2;
  }
  // Set before any program window exists, so every start sees the same locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  qInstallMessageHandler(keepQtMessage);
  run_context::reportOnCrash();
  warmUp();

  const CatalogueGenerator generator(readLines(QStringLiteral(REDOX_SHIPPED_CATALOGUE)));
  // With the default limit of 1000 ms, an event still running after 10 s ends the process as a
  // hang. One that takes between 1 s and 10 s fails the ordinary way once it returns.
  HangGuard hangGuard(options->eventLimit * 10);
  RunFigures figures;
  const auto started = std::chrono::steady_clock::now();
  std::uint64_t seed = options->seed;
  for (long done = 0;; ++done, ++seed) {
    const auto took = std::chrono::steady_clock::now() - started;
    // With a duration, the seed count is ignored. Time is checked only between seeds, so the last
    // seed may run past the duration.
    if (options->duration ? took >= *options->duration : done >= options->seeds) break;
    run_context::setSeed(seed);
    MonkeyRun run(seed, generator, hangGuard);
    // The run has already reported the failure; the remaining seeds and the totals are skipped.
    if (!run.run(options->events, options->eventLimit, options->trace, figures)) return 1;
  }
  printFigures(figures, options->seed, seed, std::chrono::steady_clock::now() - started);
  return 0;
}
