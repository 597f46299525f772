#include "ui/platform/screen_reader.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace redox {
namespace {

// Qt 6.4 reports a changed description without the new text: where a screen
// reader expects the text, it sends the object itself. Orca 43 fails on that
// even for the control with the focus and says nothing. A notification, on
// the other hand, Orca reads as soon as it reports that it shows; so each
// window has a notice of that role, which carries the sentence as its name.
// It is no control: it draws nothing, stands outside the window's controls,
// and announces that it shows whenever it has something to say.
class ScreenReaderNotice final : public QObject {
  Q_OBJECT

 public:
  explicit ScreenReaderNotice(QWidget& window);

  QWidget& window() const { return window_; }
  const QString& sentence() const { return sentence_; }

  void readOut(const QString& sentence);

 private:
  void readPendingSentence();

  QWidget& window_;
  QString sentence_;
  QString pendingSentence_;
  bool pending_ = false;
};

class NoticeReading final : public QAccessibleObject {
 public:
  explicit NoticeReading(ScreenReaderNotice& notice)
      : QAccessibleObject(&notice), notice_(notice) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&notice_.window());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text what) const override {
    return what == QAccessible::Name ? notice_.sentence() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State drawsNothing;
    drawsNothing.invisible = true;
    return drawsNothing;
  }

 private:
  ScreenReaderNotice& notice_;
};

ScreenReaderNotice::ScreenReaderNotice(QWidget& window) : QObject(&window), window_(window) {
  QAccessible::registerAccessibleInterface(new NoticeReading(*this));
}

void ScreenReaderNotice::readOut(const QString& sentence) {
  pendingSentence_ = sentence;
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, &ScreenReaderNotice::readPendingSentence);
}

void ScreenReaderNotice::readPendingSentence() {
  pending_ = false;
  sentence_ = pendingSentence_;
  QAccessibleEvent shows(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shows);
}

ScreenReaderNotice& noticeOf(QWidget& window) {
  auto* notice = window.findChild<ScreenReaderNotice*>(QString(), Qt::FindDirectChildrenOnly);
  return notice != nullptr ? *notice : *new ScreenReaderNotice(window);
}

// A menu holds the focus only while its command runs; what the command
// brings about is news wherever the pupil goes on from there.
bool pupilIsAt(std::span<QWidget* const> controls) {
  const QWidget& window = *controls.front()->window();
  if (!window.isVisible()) return false;
  QWidget* focus = window.focusWidget();
  return focus == nullptr || std::ranges::find(controls, focus) != controls.end() ||
         qobject_cast<QMenuBar*>(focus) != nullptr || qobject_cast<QMenu*>(focus) != nullptr;
}

}  // namespace

void tellScreenReader(const QString& sentence, std::span<QWidget* const> controls) {
  if (controls.empty()) return;
  for (QWidget* control : controls) control->setAccessibleDescription(sentence);
  if (pupilIsAt(controls)) noticeOf(*controls.front()->window()).readOut(sentence);
}

}  // namespace redox

#include "screen_reader.moc"
