#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace redox {

// A read-only text box that tells when it is clicked, so that a window can
// put a help text in front of its controls and take it away again. Return,
// Enter, Space and Escape count as the click for a pupil without a mouse.
// Its size hint holds every line of the text unwrapped.
class HelpTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  HelpTextBox(QWidget& parent, const QString& text);

  QSize sizeHint() const override;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace redox
