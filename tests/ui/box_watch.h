#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

// The real boxes are modal, so a test reaches them from a timer while they
// wait for an answer: `act` runs once, on the first box that stands open.
class BoxWatch : public QObject {
 public:
  explicit BoxWatch(std::function<void(QWidget&)> act) : act_(std::move(act)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr || !box->isVisible()) return;
      poll_.stop();
      seen_ = true;
      act_(*box);
    });
    poll_.start(10);
  }

  bool seen() const { return seen_; }

 private:
  std::function<void(QWidget&)> act_;
  QTimer poll_;
  bool seen_ = false;
};

// Acts on the real boxes one after another from a timer, since each waits
// modally for its answer. A box that comes when no step is left is closed.
class BoxSteps : public QObject {
 public:
  using Step = std::function<void(QWidget&)>;

  explicit BoxSteps(std::deque<Step> steps) : steps_(std::move(steps)) {
    connect(&poll_, &QTimer::timeout, this, &BoxSteps::actOnOpenBox);
    poll_.start(10);
  }

  int boxesSeen = 0;
  int unexpectedBoxes = 0;

 private:
  void actOnOpenBox() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    ++boxesSeen;
    if (steps_.empty()) {
      ++unexpectedBoxes;
      box->close();
      return;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    step(*box);
  }

  std::deque<Step> steps_;
  QTimer poll_;
};

inline BoxSteps::Step press(QMessageBox::StandardButton button) {
  return [button](QWidget& box) { dynamic_cast<QMessageBox&>(box).button(button)->click(); };
}

inline BoxSteps::Step closeByFrame() {
  return [](QWidget& box) { box.close(); };
}
