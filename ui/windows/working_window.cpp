/*
 * Sets up a maximised working window around a fixed client area; closing it by the frame keeps it
 * open and asks the start window to return, until closeWithProgram allows a real close.
 */
#include "ui/windows/working_window.h"

#include <QCloseEvent>
#include <QFont>

namespace redox {

WorkingWindow::WorkingWindow(const QString& name, const QString& caption, const TwipsRect& restored,
                             const QFont& font)
    : client_(new QWidget) {
  setObjectName(name);
  setWindowTitle(caption);
  setGeometry(pixelRect(restored));
  setWindowState(Qt::WindowMaximized);
  client_->setFont(font);
  setCentralWidget(client_);
}

void WorkingWindow::closeWithProgram() {
  programEnding_ = true;
  close();
}

void WorkingWindow::closeEvent(QCloseEvent* event) {
  if (programEnding_) {
    event->accept();
    return;
  }
  // Ignoring keeps the window and its state; the start window's returnFrom then hides it.
  event->ignore();
  emit startWindowRequested();
}

}  // namespace redox
