/*
 * Sends one random user event to a window. send draws a kind from a weight table and calls its
 * handler, drawing again whenever the handler returns none. Each handler picks a visible, enabled
 * target with the shared Dice and drives it through QTest or sent key events. The outcome's
 * description is prefixed with the window's object name. Every choice is a draw from dice_, so the
 * order of draws decides the run for a seed.
 */
#include "event_driver.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "list_rows.h"
#include "random_text.h"

namespace {

// The keys pressKey draws from; each goes to the window's focus widget, or to the window itself
// when nothing has focus.
const std::vector<Qt::Key> kKeys = {
    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,    Qt::Key_Tab,      Qt::Key_Backtab,
    Qt::Key_Up,     Qt::Key_Down,  Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Home,
    Qt::Key_End,    Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete,   Qt::Key_F1,
    Qt::Key_A,      Qt::Key_Z,     Qt::Key_Left,      Qt::Key_Right};

const std::vector<Qt::KeyboardModifiers> kModifiers = {
    Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};

// Typed character by character, each with the text a keyboard would send.
void typeInto(QWidget& control, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character outside the basic plane is two UTF-16 units; both go out as one event's text,
    // and i then steps over the low half. A high surrogate as the very last unit is sent alone.
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString typed = text.mid(i, length);
    i += length - 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QApplication::sendEvent(&control, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
    QApplication::sendEvent(&control, &release);
  }
}

// Descends depth first into submenus and collects only leaf commands; a hidden or disabled submenu
// hides everything under it, and separators are skipped.
void collectCommands(const QList<QAction*>& actions, QList<QAction*>& commands) {
  for (QAction* action : actions) {
    if (!action->isVisible() || !action->isEnabled()) continue;
    if (action->menu() != nullptr) {
      collectCommands(action->menu()->actions(), commands);
    } else if (!action->isSeparator()) {
      commands << action;
    }
  }
}

// Falls back to the class name, so a description never shows an empty name.
QString nameOf(const QObject& object) {
  return object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className())
                                       : object.objectName();
}

}  // namespace

const std::vector<EventDriver::Kind>& EventDriver::kinds() {
  // The weights sum to 37, so chooseRow is drawn with chance 10/37 and closeWindow with 1/37.
  static const std::vector<Kind> kinds = {
      {6, &EventDriver::clickButton},       {10, &EventDriver::chooseRow},
      {6, &EventDriver::typeText},          {4, &EventDriver::pressKey},
      {6, &EventDriver::chooseMenuCommand}, {4, &EventDriver::clickAnywhere},
      {1, &EventDriver::closeWindow}};
  return kinds;
}

EventOutcome EventDriver::send(QWidget& window) {
  // Drawn once per send, before any kind is chosen, so the number of declined kinds that follow
  // does not change this draw.
  editor_.starts = dice_.chance(0.8);
  // Closing the window always applies, so the draw ends.
  for (;;) {
    const Kind& kind = dice_.pickWeighted(kinds());
    if (Sent outcome = (this->*kind.send)(window)) {
      outcome->description = window.objectName() + QStringLiteral(": ") + outcome->description;
      return *outcome;
    }
  }
}

// Gathers controls of the given type anywhere under the window, skipping hidden or disabled ones;
// nullptr makes the calling handler decline.
template <typename Control>
Control* EventDriver::shownControl(QWidget& window) {
  QList<Control*> shown;
  for (Control* control : window.findChildren<Control*>()) {
    if (control->isVisible() && control->isEnabled()) shown << control;
  }
  if (shown.isEmpty()) return nullptr;
  return shown[dice_.below(static_cast<int>(shown.size()))];
}

EventDriver::Sent EventDriver::clickButton(QWidget& window) {
  QPushButton* button = shownControl<QPushButton>(window);
  if (button == nullptr) return std::nullopt;
  const QString name = nameOf(*button);
  QTest::mouseClick(button, Qt::LeftButton);
  return EventOutcome{QStringLiteral("click on button ") + name};
}

EventDriver::Sent EventDriver::chooseRow(QWidget& window) {
  QListWidget* list = shownControl<QListWidget>(window);
  if (list == nullptr) return std::nullopt;
  const QString name = nameOf(*list);
  // An empty list still yields row 0; list->item(0) is then null, so the double click sends
  // nothing but the event still counts as sent.
  const int row = list->count() == 0 ? 0 : dice_.below(list->count());
  // Of the four outcomes, one is a key on the list, one a double click, and two (half the draws) a
  // single click through clickRow.
  switch (dice_.below(4)) {
    case 0:
      // The list gets focus first, so that the key reaches the list's own navigation.
      list->setFocus();
      QTest::keyClick(
          list, dice_.pick(std::vector<Qt::Key>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End,
                                                Qt::Key_PageDown, Qt::Key_Space}));
      return EventOutcome{QStringLiteral("key on list ") + name};
    case 1:
      if (QListWidgetItem* item = list->item(row)) {
        // The row is scrolled into view so that its rectangle lies inside the viewport the double
        // click is sent to.
        list->scrollToItem(item);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(item).center());
      }
      return EventOutcome{QStringLiteral("double click on row %1 of ").arg(row) + name};
    default:
      clickRow(*list, row);
      return EventOutcome{QStringLiteral("click on row %1 of ").arg(row) + name};
  }
}

EventDriver::Sent EventDriver::typeText(QWidget& window) {
  QLineEdit* edit = shownControl<QLineEdit>(window);
  if (edit == nullptr) return std::nullopt;
  // Without clearing (chance 0.4), the typed text is added to what the field already holds.
  if (dice_.chance(0.6)) edit->clear();
  const QString text = randomText(dice_, 24);
  typeInto(*edit, text);
  const bool enter = dice_.chance(0.7);
  if (enter) QTest::keyClick(edit, Qt::Key_Return);
  // text.size() counts UTF-16 units, so a surrogate pair counts as two characters.
  return EventOutcome{QStringLiteral("typed %1 characters into %2%3")
                          .arg(text.size())
                          .arg(nameOf(*edit), enter ? QStringLiteral(" and Enter") : QString())};
}

EventDriver::Sent EventDriver::pressKey(QWidget& window) {
  QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
  const Qt::Key key = dice_.pick(kKeys);
  const Qt::KeyboardModifiers modifiers = dice_.pick(kModifiers);
  QTest::keyClick(target, key, modifiers);
  // The key code is printed in hexadecimal, e.g. Qt::Key_A (0x41) appears as "41".
  return EventOutcome{QStringLiteral("key %1 on ").arg(static_cast<int>(key), 0, 16) +
                      nameOf(*target)};
}

EventDriver::Sent EventDriver::chooseMenuCommand(QWidget& window) {
  auto* main = qobject_cast<QMainWindow*>(&window);
  if (main == nullptr) return std::nullopt;
  QList<QAction*> commands;
  collectCommands(main->menuBar()->actions(), commands);
  if (commands.isEmpty()) return std::nullopt;
  QAction* command = commands[dice_.below(static_cast<int>(commands.size()))];
  // Ending the program now and then is enough; most runs should go deep.
  if (command->objectName().contains(QLatin1String("Ende")) && dice_.chance(0.8)) {
    command = commands[dice_.below(static_cast<int>(commands.size()))];
  }
  const QString name = nameOf(*command);
  command->trigger();
  // The outcome is marked as a save exactly when the command is named "menEs"; the catalogue check
  // uses that flag.
  return EventOutcome{QStringLiteral("menu command ") + name, name == QLatin1String("menEs")};
}

EventDriver::Sent EventDriver::clickAnywhere(QWidget& window) {
  auto* main = qobject_cast<QMainWindow*>(&window);
  QWidget* client = main != nullptr ? main->centralWidget() : &window;
  // A client area of zero width or height cannot be hit, so the kind declines.
  if (client == nullptr || client->width() <= 0 || client->height() <= 0) return std::nullopt;
  const QPoint point(dice_.below(client->width()), dice_.below(client->height()));
  // childAt returns the deepest child under the point, and the point is mapped from client
  // coordinates into that child's own.
  QWidget* target = client->childAt(point);
  if (target == nullptr) target = client;
  const QString name = nameOf(*target);
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, point));
  return EventOutcome{QStringLiteral("click at %1,%2 on ").arg(point.x()).arg(point.y()) + name};
}

EventDriver::Sent EventDriver::closeWindow(QWidget& window) {
  // The event counts as sent whatever the window decides about closing.
  window.close();
  return EventOutcome{QStringLiteral("closed by its frame")};
}
