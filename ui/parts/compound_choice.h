#pragma once

#include <QObject>

#include "catalogue/formula_catalogue.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace redox {

// How a working window takes a compound from its list List1, which it fills
// with the catalogue's names: row r is entry r. Choosing a row puts the
// entry's formula, as stored, into the window's formula box FormelEin and
// presses cmdFormel, which runs the window's analysis.
class CompoundChoice : public QObject {
  Q_OBJECT

 public:
  CompoundChoice(const FormulaCatalogue& catalogue, QListWidget& list, QLineEdit& formulaBox,
                 QPushButton& analysis);

 signals:
  // The chosen compound's analysis has run.
  void analysed();

 private:
  void choose(int row);

  const FormulaCatalogue& catalogue_;
  QLineEdit& formulaBox_;
  QPushButton& analysis_;
};

}  // namespace redox
