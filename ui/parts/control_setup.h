#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <initializer_list>
#include <vector>

#include "ui/parts/twips.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace redox {

// Names a control and puts it at its fixed place in its window's client area.
void placeControl(QWidget& control, const QString& name, const TwipsRect& place);

// Where a label stands and how it looks; an invalid colour keeps the
// window's text colour.
struct LabelLayout {
  QString name;
  TwipsRect place;
  QFont font;
  QColor textColour;
};

// A label as the windows use them: text at the top left, transparent so that
// overlapping labels all show; wide enough for the text it is made with.
QLabel* addLabel(QWidget& parent, const QString& name, const QString& text, const TwipsRect& place,
                 const QFont& font);
// An empty label, to be filled by the window.
QLabel* addLabel(QWidget& parent, const LabelLayout& layout);

QPushButton* addButton(QWidget& parent, const QString& name, const QString& text,
                       const TwipsRect& place, const QFont& font);

// An empty one-line text box.
QLineEdit* addTextBox(QWidget& parent, const QString& name, const TwipsRect& place,
                      const QFont& font);

// An unsorted list with its own background colour (an invalid one keeps the
// window's); only rows that might not fit in it are measured.
QListWidget* addList(QWidget& parent, const QString& name, const TwipsRect& place,
                     const QFont& font, const QColor& background);

// Gives a label a new text. The substitute fonts run wider than the ones
// the layout was drawn for, so a label too narrow for its text grows to the
// right rather than cut it off; it keeps its left edge.
void showText(QLabel& label, const QString& text);

// A named menu on the menu bar, and a named command on a menu or on the bar
// itself.
QMenu* addMenu(QMenuBar& bar, const QString& name, const QString& text);
QAction* addMenuCommand(QWidget& menuOrBar, const QString& name, const QString& text);

// Tab and Shift+Tab go through the controls in this order.
void setTabChain(std::initializer_list<QWidget*> controls);
void setTabChain(const std::vector<QWidget*>& controls);

void setTextColour(QWidget& control, const QColor& colour);
void setBackgroundColour(QWidget& control, const QColor& colour);
// A button that shows a colour of its own; the style paints it from the palette.
void setButtonColour(QPushButton& button, const QColor& colour);

}  // namespace redox
