#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <memory>

#include "catalogue_folder.h"
#include "catalogue_generator.h"
#include "catalogue_guard.h"
#include "control_register.h"
#include "dice.h"
#include "event_driver.h"
#include "fixed_random.h"
#include "hang_guard.h"
#include "random_answers.h"
#include "scripted_boxes.h"
#include "scripted_editor.h"
#include "ui/windows/start_window.h"

// One event as it went.
struct TimedEvent {
  EventOutcome outcome;
  std::chrono::microseconds took{0};
  bool programStarted = false;
  long boxes = 0;  // answered during the event
};

// Figures over all seeds of one call.
struct RunFigures {
  void count(const TimedEvent& done, const QString& where);

  long events = 0;
  long programStarts = 0;
  long fileChangingSaves = 0;
  long boxesAnswered = 0;
  std::chrono::microseconds longestEvent{0};
  QString longestWhere;
};

// One seed's run: starts the program on a generated catalogue and sends it
// events, starting it again whenever it has ended, and checks after every
// event that it returned in time, that every window has its named controls
// and that the catalogue file holds what it may.
class MonkeyRun {
 public:
  MonkeyRun(std::uint64_t seed, const CatalogueGenerator& generator, HangGuard& hangGuard);
  ~MonkeyRun();

  // True when every event passed; a failure has been printed otherwise.
  bool run(long events, std::chrono::milliseconds eventLimit, bool trace, RunFigures& figures);

 private:
  TimedEvent nextEvent();
  QStringList editRows() const;
  void printEvent(long event, const TimedEvent& done) const;
  EventOutcome startProgram();
  EventOutcome sendEvent();
  EventOutcome changeFileOutside();
  QString checkAfter(const EventOutcome& outcome);
  void forgetBoxes();

  std::uint64_t seed_;
  const CatalogueGenerator& generator_;
  HangGuard& hangGuard_;
  Dice dice_;
  ScriptedBoxes boxes_;
  ScriptedEditor editor_;
  FixedRandom random_;
  RandomAnswers answers_;
  EventDriver driver_;
  ControlRegister controls_;
  std::unique_ptr<CatalogueFolder> folder_;
  CatalogueGuard catalogueGuard_;
  std::unique_ptr<redox::RedoxT> program_;
};
