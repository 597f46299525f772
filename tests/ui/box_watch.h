#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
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
