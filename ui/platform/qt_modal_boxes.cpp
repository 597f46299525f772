#include "ui/platform/qt_modal_boxes.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "ui/platform/title_width.h"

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

// Qt sizes its boxes for their text and measures a title, if at all, in a
// smaller font than title bars draw it; the message box sizes itself anew at
// every layout request. So the box is sized for its title each time Qt has
// sized it, and never wider than the screen, which its frame does not leave.
// Within the show Qt sizes and places the box in an order of its own; the
// box is sized once the show is done, and a box that Qt centred stays
// centred. Later it keeps its left edge, so that it comes back to the same
// place; one given its place keeps its corner.
template <typename Box>
class TitleWideBox : public Box {
 public:
  using Box::Box;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::Show) {
      const bool handled = Box::event(event);
      if (!showing_ && this->isVisible()) fitTitle(false);
      return handled;
    }
    showing_ = true;
    const bool handled = Box::event(event);
    showing_ = false;
    fitTitle(!this->testAttribute(Qt::WA_Moved));
    return handled;
  }

 private:
  void fitTitle(bool keepCentre) {
    const QRect available = this->screen()->availableGeometry();
    const QRect frame = this->frameGeometry();
    const int frameWidth = frame.width() - this->width();
    const int room = available.width() - frameWidth;
    const int width = std::min(
        std::max(this->width(), boxWidthForTitle(this->windowTitle(), this->font(), room)), room);
    if (width == this->width()) return;
    const QLayout* layout = this->layout();
    this->setFixedSize(width, layout != nullptr && layout->hasHeightForWidth()
                                  ? layout->totalHeightForWidth(width)
                                  : this->height());
    const int frameLeft =
        keepCentre ? frame.left() + (frame.width() - (width + frameWidth)) / 2 : frame.left();
    const int rightmost = available.right() + 1 - (width + frameWidth);
    const int onScreen =
        std::clamp(frameLeft, available.left(), std::max(available.left(), rightmost));
    if (onScreen != frame.left()) this->move(onScreen, frame.top());
  }

  bool showing_ = false;
};

}  // namespace

BoxAnswer QtModalBoxes::showMessage(const MessageBoxRequest& request) {
  TitleWideBox<QMessageBox> box(iconOf(request.icon), request.title, request.text,
                                buttonsOf(request.buttons), QApplication::activeWindow());
  box.setInformativeText(request.informativeText);
  if (request.buttons == BoxButtons::YesNo && request.defaultAnswer) {
    box.setDefaultButton(*request.defaultAnswer == BoxAnswer::No ? QMessageBox::No
                                                                 : QMessageBox::Yes);
  }
  return answerOf(box.exec(), request.buttons);
}

QString QtModalBoxes::askText(const InputBoxRequest& request) {
  TitleWideBox<QInputDialog> dialog(QApplication::activeWindow());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(request.title);
  dialog.setLabelText(request.prompt);
  dialog.setTextValue(QString());
  if (request.framePosition) new FramePlacement(dialog, *request.framePosition);
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace redox
