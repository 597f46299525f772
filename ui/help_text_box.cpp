/*
 * A read-only plain text box that emits clicked when the left button is released inside its
 * viewport, after the usual release handling has run.
 */
#include "ui/help_text_box.h"

#include <QMouseEvent>

namespace redox {

HelpTextBox::HelpTextBox(QWidget& parent, const QString& text) : QPlainTextEdit(text, &parent) {
  setReadOnly(true);
}

void HelpTextBox::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton &&
      viewport()->rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

}  // namespace redox
