/*
 * Runs one seed. run calls nextEvent for each event number. nextEvent starts the program when it
 * has ended, otherwise sends an event, then drains the posted events and times the whole under the
 * HangGuard. checkAfter asks the ControlRegister and the CatalogueGuard; the first problem, or an
 * event over the limit, is reported and ends the run. Every choice comes from the seed's Dice.
 */
#include "monkey_run.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "list_rows.h"
#include "outside_editor.h"
#include "program_windows.h"
#include "run_context.h"

namespace {

using Clock = std::chrono::steady_clock;

// The exercise's draws: any numbers in [0, 1), its two ends among them.
std::vector<double> drawnNumbers(Dice& dice) {
  // The largest double below 1 stands for the upper end of [0, 1). For example, count 3 gives five
  // numbers, which the Fisher–Yates loop then shuffles with the same dice, so both ends can land
  // anywhere.
  std::vector<double> numbers = {0.0, std::nextafter(1.0, 0.0)};
  const int count = dice.between(1, 20);
  for (int i = 0; i < count; ++i) numbers.push_back(dice.uniform());
  for (std::size_t i = numbers.size() - 1; i > 0; --i) {
    std::swap(numbers[i], numbers[static_cast<std::size_t>(dice.below(static_cast<int>(i) + 1))]);
  }
  return numbers;
}

}  // namespace

// Members are built in declaration order, so dice_, boxes_ and editor_ exist before answers_ and
// driver_ take references to them.
MonkeyRun::MonkeyRun(std::uint64_t seed, const CatalogueGenerator& generator, HangGuard& hangGuard)
    : seed_(seed),
      generator_(generator),
      hangGuard_(hangGuard),
      dice_(seed),
      answers_(boxes_, dice_),
      driver_(dice_, editor_) {}

MonkeyRun::~MonkeyRun() = default;

void RunFigures::count(const TimedEvent& done, const QString& where) {
  ++events;
  if (done.programStarted) ++programStarts;
  boxesAnswered += done.boxes;
  // Only a strictly longer event replaces the record, so a tie keeps the earlier event.
  if (done.took > longestEvent) {
    longestEvent = done.took;
    longestWhere = where + QStringLiteral(": ") + done.outcome.description;
  }
}

bool MonkeyRun::run(long events, std::chrono::milliseconds eventLimit, bool trace,
                    RunFigures& figures) {
  for (long event = 1; event <= events; ++event) {
    run_context::setEvent(event);
    const TimedEvent done = nextEvent();
    if (trace) printEvent(event, done);
    figures.count(done, QStringLiteral("seed %1, event %2").arg(seed_).arg(event));
    QString problem = checkAfter(done.outcome);
    // The time limit is reported only when no check failed. took is in microseconds, so 1500300 µs
    // is reported as "took 1500 ms".
    if (problem.isEmpty() && done.took > eventLimit) {
      problem = QStringLiteral("took %1 ms").arg(done.took.count() / 1000);
    }
    // Cleared after every event, so each event's box count and Yes/No test see only its own boxes.
    forgetBoxes();
    if (!problem.isEmpty()) {
      run_context::reportFailure(
          qPrintable(done.outcome.description + QStringLiteral(": ") + problem));
      return false;
    }
  }
  // Saves are added only when every event of the seed passed.
  figures.fileChangingSaves += catalogueGuard_.saves();
  return true;
}

// Starts the program when it has ended, else sends it an event; either way
// until every event the program posted for itself has run.
TimedEvent MonkeyRun::nextEvent() {
  // A program without a window at frontWindow(0) counts as ended and is started anew.
  const bool programEnded = program_ == nullptr || frontWindow(0) == nullptr;
  // The edit rows are read before the clock and the hang watch start, so reading them is not part
  // of the event's time.
  if (!programEnded) catalogueGuard_.beforeEvent(editRows());
  hangGuard_.eventStarts();
  const Clock::time_point started = Clock::now();
  TimedEvent done{programEnded ? startProgram() : sendEvent()};
  QCoreApplication::processEvents();
  // Deferred deletions are sent explicitly, so objects deleted later are gone before the checks
  // look at windows.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  done.took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
  hangGuard_.eventEnded();
  done.programStarted = programEnded;
  // The titles hold only this event's boxes, because forgetBoxes empties them after each event.
  done.boxes = static_cast<long>(boxes_.titles.size());
  return done;
}

QStringList MonkeyRun::editRows() const {
  const auto* list = program_->findChild<const QListWidget*>(QStringLiteral("List1"));
  return list != nullptr ? rowsOf(*list) : QStringList();
}

void MonkeyRun::printEvent(long event, const TimedEvent& done) const {
  std::printf("%ld (%.1f ms): %s [%s]\n", event, static_cast<double>(done.took.count()) / 1000.0,
              qPrintable(done.outcome.description),
              qPrintable(boxes_.titles.join(QStringLiteral(" | "))));
}

EventOutcome MonkeyRun::startProgram() {
  // The old program is destroyed before folder_ may be replaced beneath it.
  program_.reset();
  // The first start always gets a new catalogue; later starts reuse the last file, as it may have
  // been changed outside, with chance 0.5.
  const bool sameFile = folder_ != nullptr && dice_.chance(0.5);
  if (!sameFile) {
    folder_ = std::make_unique<CatalogueFolder>();
    generator_.write(folder_->cataloguePath(), dice_);
  }
  answers_.setMood(drawMood(dice_));
  random_.numbers = drawnNumbers(dice_);
  controls_.forgetWindows();
  // The guard reads the file before the program is built, so it keeps what the program will find.
  catalogueGuard_.programStarts(folder_->cataloguePath());
  program_ = std::make_unique<redox::RedoxT>(redox::PlatformSeams{boxes_, editor_, &random_},
                                             folder_->cataloguePath());
  program_->show();
  return {sameFile ? QStringLiteral("program start on the same file")
                   : QStringLiteral("program start on a new catalogue")};
}

EventOutcome MonkeyRun::sendEvent() {
  // One event in a hundred changes the file outside the program instead of sending a user event.
  if (dice_.chance(0.01)) return changeFileOutside();
  QWidget* window = frontWindow(dice_.below(4));
  return driver_.send(*window);
}

// What changes the file outside the program is to be kept from then on.
EventOutcome MonkeyRun::changeFileOutside() {
  const QString done = changeOutside(*folder_, generator_, dice_);
  // From here on, the guard holds the file to the content just written outside.
  catalogueGuard_.keepWhatIsThere();
  return {done};
}

QString MonkeyRun::checkAfter(const EventOutcome& outcome) {
  const QString missing = controls_.missingControl();
  if (!missing.isEmpty()) return QStringLiteral("control missing: ") + missing;
  const bool yesNoAsked =
      std::any_of(boxes_.messages.begin(), boxes_.messages.end(),
                  [](const auto& message) { return message.buttons == redox::BoxButtons::YesNo; });
  return catalogueGuard_.afterEvent(outcome.save, yesNoAsked);
}

void MonkeyRun::forgetBoxes() {
  boxes_.messages.clear();
  boxes_.inputs.clear();
  boxes_.titles.clear();
}
