#pragma once

#include <QMainWindow>

#include "ui/parts/twips.h"

class QFont;

namespace redox {

// A window opened from the start window. It asks the start window to come
// back or to end the program; closing it by its frame only hides it, because
// it keeps its state for the next showing until the program ends.
class WorkingWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `restored` is the window's place on the screen when it is not maximised;
  // `font` is the window's own, which every control without one uses.
  WorkingWindow(const QString& name, const QString& caption, const TwipsRect& restored,
                const QFont& font);

  // Lets the window really close; the program is ending.
  void closeWithProgram();

 signals:
  void startWindowRequested();
  void programEndRequested();

 protected:
  // Below the menu bar; every control stands at its fixed place in it.
  QWidget& clientArea() const { return *client_; }

  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* client_;
  bool programEnding_ = false;
};

}  // namespace redox
