#pragma once

#include <QString>
#include <QWidget>
#include <optional>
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
  // None when the window has nothing this kind of event could act on.
  using Sent = std::optional<EventOutcome>;
  struct Kind {
    int weight;
    Sent (EventDriver::*send)(QWidget& window);
  };
  static const std::vector<Kind>& kinds();

  Sent clickButton(QWidget& window);
  Sent chooseRow(QWidget& window);
  Sent typeText(QWidget& window);
  Sent pressKey(QWidget& window);
  Sent chooseMenuCommand(QWidget& window);
  Sent clickAnywhere(QWidget& window);
  Sent closeWindow(QWidget& window);

  template <typename Control>
  Control* shownControl(QWidget& window);

  Dice& dice_;
  ScriptedEditor& editor_;
};
