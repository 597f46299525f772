#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "dice.h"
#include "scripted_editor.h"

// What one event did, for the report of a failure.
struct EventOutcome {
  QString description;
  bool save = false;  // "Edukte speichern" was chosen
};

// Sends one random event to a window as a user would: clicks on buttons,
// list rows and anywhere, keys and typed text, menu commands, closing the
// window by its frame.
class EventDriver {
 public:
  EventDriver(Dice& dice, ScriptedEditor& editor) : dice_(dice), editor_(editor) {}

  EventOutcome send(QWidget& window);

 private:
  struct Kind {
    int weight;
    EventOutcome (EventDriver::*send)(QWidget& window);
  };
  static const std::vector<Kind>& kinds();

  EventOutcome clickButton(QWidget& window);
  EventOutcome chooseRow(QWidget& window);
  EventOutcome typeText(QWidget& window);
  EventOutcome pressKey(QWidget& window);
  EventOutcome chooseMenuCommand(QWidget& window);
  EventOutcome clickAnywhere(QWidget& window);
  EventOutcome closeWindow(QWidget& window);

  template <typename Control>
  Control* shownControl(QWidget& window);

  Dice& dice_;
  ScriptedEditor& editor_;
};
