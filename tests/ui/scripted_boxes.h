#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "ui/platform/modal_boxes.h"

// Answers the input boxes and the Yes/No boxes from scripts and every OK box
// with OK, and keeps every box asked for.
class ScriptedBoxes final : public redox::ModalBoxes {
 public:
  // Once the script has run out, every Yes/No box is answered No.
  redox::BoxAnswer showMessage(const redox::MessageBoxRequest& request) override {
    messages.push_back(request);
    asked(request.title);
    if (request.buttons == redox::BoxButtons::Ok) return redox::BoxAnswer::Ok;
    if (yesNoAnswers.empty()) return redox::BoxAnswer::No;
    const redox::BoxAnswer answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
  }

  // Once the script has run out, every box is cancelled.
  QString askText(const redox::InputBoxRequest& request) override {
    inputs.push_back(request);
    asked(request.title);
    if (typedTexts.empty()) return {};
    const QString text = typedTexts.front();
    typedTexts.pop_front();
    return text;
  }

  std::deque<QString> typedTexts;
  std::deque<redox::BoxAnswer> yesNoAnswers;
  std::vector<redox::MessageBoxRequest> messages;
  std::vector<redox::InputBoxRequest> inputs;
  QStringList titles;  // of every box, in the order they were asked

  // Runs at every box before it is answered, with the box's title; it may
  // look at the windows behind the box and add to the scripts.
  std::function<void(const QString& title)> whenAsked;

 private:
  void asked(const QString& title) {
    titles << title;
    if (whenAsked) whenAsked(title);
  }
};
