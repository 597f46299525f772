/*
 * Helpers that create the windows' controls at fixed TwipsRect places converted through pixelRect,
 * give them object names, and change their palette colours. Labels widen to fit their text but
 * never shrink. Lists are ListBox widgets with a RowSizeDelegate. Each control takes the given
 * parent widget as its Qt parent.
 */
#include "ui/parts/control_setup.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "ui/parts/list_box.h"
#include "ui/parts/row_size_delegate.h"

namespace redox {

void placeControl(QWidget& control, const QString& name, const TwipsRect& place) {
  control.setObjectName(name);
  control.setGeometry(pixelRect(place));
}

QLabel* addLabel(QWidget& parent, const QString& name, const QString& text, const TwipsRect& place,
                 const QFont& font) {
  auto* label = new QLabel(text, &parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(font);
  placeControl(*label, name, place);
  // The substitute fonts run wider than the ones the layout was drawn for; a
  // fixed text is never cut off, its label grows to the right instead.
  if (!text.isEmpty()) {
    // Example: a label placed 60 pixels wide whose text needs 75 becomes 75 wide, while one whose
    // text needs 40 stays 60 wide.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
  }
  return label;
}

QLabel* addLabel(QWidget& parent, const LabelLayout& layout) {
  QLabel* label = addLabel(parent, layout.name, QString(), layout.place, layout.font);
  // An invalid QColor, such as a default-constructed one, leaves the palette untouched.
  if (layout.textColour.isValid()) setTextColour(*label, layout.textColour);
  return label;
}

void showText(QLabel& label, const QString& text) {
  label.setText(text);
  // This runs for every new text, so a label only ever grows; emptying it keeps its width.
  label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
}

QPushButton* addButton(QWidget& parent, const QString& name, const QString& text,
                       const TwipsRect& place, const QFont& font) {
  auto* button = new QPushButton(text, &parent);
  button->setFont(font);
  placeControl(*button, name, place);
  return button;
}

QLineEdit* addTextBox(QWidget& parent, const QString& name, const TwipsRect& place,
                      const QFont& font) {
  auto* box = new QLineEdit(&parent);
  box->setFont(font);
  placeControl(*box, name, place);
  return box;
}

QListWidget* addList(QWidget& parent, const QString& name, const TwipsRect& place,
                     const QFont& font, const QColor& background) {
  auto* list = new ListBox(parent);
  placeControl(*list, name, place);
  list->setFont(font);
  list->setItemDelegate(new RowSizeDelegate(*list));
  if (background.isValid()) setBackgroundColour(*list, background);
  return list;
}

QMenu* addMenu(QMenuBar& bar, const QString& name, const QString& text) {
  QMenu* menu = bar.addMenu(text);
  menu->setObjectName(name);
  return menu;
}

QAction* addMenuCommand(QWidget& menuOrBar, const QString& name, const QString& text) {
  QAction* command = menuOrBar.addAction(text);
  command->setObjectName(name);
  return command;
}

void setTabChain(std::initializer_list<QWidget*> controls) {
  setTabChain(std::vector<QWidget*>(controls));
}

void setTabChain(const std::vector<QWidget*>& controls) {
  // Links each control to the next one. For A, B, C this sets A before B and B before C, and a
  // single control sets nothing.
  for (auto control = controls.begin(); std::next(control) < controls.end(); ++control) {
    QWidget::setTabOrder(*control, *std::next(control));
  }
}

void setTextColour(QWidget& control, const QColor& colour) {
  QPalette palette = control.palette();
  // WindowText colours the text of labels and radio buttons.
  palette.setColor(QPalette::WindowText, colour);
  control.setPalette(palette);
}

void setBackgroundColour(QWidget& control, const QColor& colour) {
  QPalette palette = control.palette();
  // Base is the background of text boxes and lists.
  palette.setColor(QPalette::Base, colour);
  control.setPalette(palette);
}

void setButtonColour(QPushButton& button, const QColor& colour) {
  QPalette palette = button.palette();
  palette.setColor(QPalette::Button, colour);
  button.setPalette(palette);
#ifdef Q_OS_WIN
  // Windows' own style draws every button in the system's theme and ignores
  // the colour; Qt's plain Windows style paints it, on a bevel of its own.
  // The button gets that style once, however often its colour changes.
  if (button.findChild<QStyle*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
  QStyle* paintsColour = QStyleFactory::create(QStringLiteral("Windows"));
  // setStyle does not take ownership of the style. Making the button its parent ties the style's
  // lifetime to the button, and this is also the child the check above finds.
  paintsColour->setParent(&button);
  button.setStyle(paintsColour);
#endif
}

}  // namespace redox
