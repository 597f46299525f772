/*
 * A read-only plain-text box with no wrapping and no scroll bars, whose size hint is computed from
 * its lines. A mouse release inside the viewport, or one of four keys, emits clicked().
 */
#include "ui/parts/help_text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

namespace redox {

HelpTextBox::HelpTextBox(QWidget& parent, const QString& text) : QPlainTextEdit(text, &parent) {
  setReadOnly(true);
  // The box is made to hold its whole text: a line never breaks, and there
  // is nothing to scroll to.
  setLineWrapMode(NoWrap);
  // sizeHint() depends on these settings: each text block is exactly one line, and no bar takes
  // space.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

QSize HelpTextBox::sizeHint() const {
  const QFontMetrics metrics(font());
  const QAbstractTextDocumentLayout& layout = *document()->documentLayout();
  int widest = 0;
  qreal height = 0;
  // Width comes from the font's advance of each block; height is the sum of the block rectangles.
  for (QTextBlock line = document()->begin(); line.isValid(); line = line.next()) {
    widest = std::max(widest, metrics.horizontalAdvance(line.text()));
    height += layout.blockBoundingRect(line).height();
  }
  // The frame and the document margin both count on both sides.
  const int margins =
      2 * frameWidth() + static_cast<int>(std::ceil(2 * document()->documentMargin()));
  return {widest + margins + cursorWidth(), static_cast<int>(std::ceil(height)) + margins};
}

void HelpTextBox::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  // The release must lie inside the viewport, so a press dragged out of the box does not count.
  if (event->button() == Qt::LeftButton &&
      viewport()->rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void HelpTextBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
      // These keys are consumed; the text edit never sees them.
      emit clicked();
      return;
    default:
      QPlainTextEdit::keyPressEvent(event);
  }
}

}  // namespace redox
