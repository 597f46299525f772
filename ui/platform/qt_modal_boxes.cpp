#include "ui/platform/qt_modal_boxes.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>

namespace redox {
namespace {

QMessageBox::Icon iconOf(BoxIcon icon) {
  return icon == BoxIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(BoxButtons buttons) {
  return buttons == BoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
}

BoxAnswer answerOf(int pressed, BoxButtons buttons) {
  if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
  return pressed == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

// A window manager places a new box by its client area before it knows the
// frame it will draw around it. Once the framed box stands elsewhere, it is
// moved once more, by its frame; after that the user may move it.
class FramePlacement : public QObject {
 public:
  FramePlacement(QWidget& box, QPoint frameCorner)
      : QObject(&box), box_(box), frameCorner_(frameCorner) {
    box.move(frameCorner);
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move && box_.isVisible() &&
        box_.frameGeometry().topLeft() != frameCorner_) {
      box_.removeEventFilter(this);
      box_.move(frameCorner_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& box_;
  QPoint frameCorner_;
};

}  // namespace

BoxAnswer QtModalBoxes::showMessage(const MessageBoxRequest& request) {
  QMessageBox box(iconOf(request.icon), request.title, request.text, buttonsOf(request.buttons),
                  QApplication::activeWindow());
  box.setInformativeText(request.informativeText);
  if (request.buttons == BoxButtons::YesNo && request.defaultAnswer) {
    box.setDefaultButton(*request.defaultAnswer == BoxAnswer::No ? QMessageBox::No
                                                                 : QMessageBox::Yes);
  }
  return answerOf(box.exec(), request.buttons);
}

QString QtModalBoxes::askText(const InputBoxRequest& request) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(request.title);
  dialog.setLabelText(request.prompt);
  dialog.setTextValue(QString());
  if (request.framePosition) new FramePlacement(dialog, *request.framePosition);
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace redox
