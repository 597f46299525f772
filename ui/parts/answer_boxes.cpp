/*
 * Builds and drives the pupil's answer for one half-equation: a row of number boxes in AnswerBox
 * order with their plus signs and species labels, and an oxidation/reduction pair of radio
 * buttons. answer() reads the boxes and the choice, and mark() paints wrong boxes and a wrong kind
 * red. showSolution() fills in the balanced result and locks the controls, and clear() resets
 * everything for a new task. Species labels without a fixed text hold the medium's ion, which
 * setMedium() writes together with each box's accessible name.
 */
#include "ui/parts/answer_boxes.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

namespace redox {
namespace {

// Background of a wrong box, and text colour of a wrong kind choice.
const QColor kWrongBackground(255, 160, 160);
const QColor kWrongText(255, 0, 0);

// Up to three digits: no term of a school equation has more.
QLineEdit* addNumberBox(QWidget& parent, const AnswerBoxLayout& layout, const QFont& font) {
  QLineEdit* box = addTextBox(parent, layout.name, layout.box, font);
  // The validator admits whole numbers from 0 to 999, and the length limit stops a fourth
  // character. An empty box is still possible.
  box->setValidator(new QIntValidator(0, 999, box));
  box->setMaxLength(3);
  box->setAlignment(Qt::AlignCenter);
  return box;
}

QRadioButton* addChoice(QWidget& parent, const QString& name, const QString& text,
                        const TwipsRect& place, const QFont& font) {
  auto* choice = new QRadioButton(text, &parent);
  choice->setFont(font);
  placeControl(*choice, name, place);
  return choice;
}

// The species the window writes after each box; the medium's ion is set
// with the medium.
QString speciesOf(AnswerBox box) {
  // Only electron and water boxes have a fixed species. Every other box gets an empty text, which
  // the constructor reads as a place for the medium's ion.
  switch (box) {
    case AnswerBox::EductElectrons:
    case AnswerBox::ProductElectrons:
      return QStringLiteral("e-");
    case AnswerBox::EductWater:
    case AnswerBox::ProductWater:
      return QStringLiteral("H2O");
    default:
      return {};
  }
}

void showKind(QRadioButton& choice, bool wrong) {
  // When unmarked, the choice takes its parent's window text colour rather than its own palette,
  // which may still hold the red of an earlier mark.
  setTextColour(choice,
                wrong ? kWrongText : choice.parentWidget()->palette().color(QPalette::WindowText));
}

}  // namespace

AnswerBoxes::AnswerBoxes(QWidget& parent, const AnswerBoxesLayout& layout)
    : oxidation_(addChoice(parent, layout.oxidationName, QStringLiteral("Oxidation"),
                           layout.oxidation, layout.kindFont)),
      reduction_(addChoice(parent, layout.reductionName, QStringLiteral("Reduktion"),
                           layout.reduction, layout.kindFont)) {
  // Counts the ion labels found so far. Only the first two species labels with an empty text
  // become medium ion labels; any later one is made but never filled.
  std::size_t ions = 0;
  for (std::size_t at = 0; at < kAnswerBoxes; ++at) {
    const AnswerBoxLayout& slot = layout.boxes[at];
    boxes_[at] = addNumberBox(parent, slot, layout.boxFont);
    if (!slot.plusName.isEmpty()) {
      termLabels_.push_back(
          addLabel(parent, slot.plusName, QStringLiteral("+"), slot.plus, layout.termFont));
    }
    if (slot.speciesName.isEmpty()) continue;
    const QString species = speciesOf(static_cast<AnswerBox>(at));
    QLabel* label = addLabel(parent, slot.speciesName, species, slot.species, layout.termFont);
    termLabels_.push_back(label);
    if (species.isEmpty() && ions < mediumIons_.size()) mediumIons_[ions++] = label;
  }
  // Fills the ion labels and accessible names at once, so a new row starts as acidic until the
  // window sets another medium.
  setMedium(Medium::Acidic);
}

HalfEquationAnswer AnswerBoxes::answer() const {
  HalfEquationAnswer answer;
  for (std::size_t at = 0; at < kAnswerBoxes; ++at) {
    answer.boxes[at] = boxes_[at]->text().toStdString();
  }
  // With neither choice checked, answer.kind keeps HalfEquationAnswer's default.
  if (oxidation_->isChecked()) answer.kind = RedoxKind::Oxidation;
  if (reduction_->isChecked()) answer.kind = RedoxKind::Reduction;
  return answer;
}

void AnswerBoxes::setMedium(Medium medium) {
  const QString ion = medium == Medium::Acidic ? QStringLiteral("H3O+") : QStringLiteral("OH-");
  for (QLabel* label : mediumIons_) {
    if (label != nullptr) showText(*label, ion);
  }
  for (std::size_t at = 0; at < kAnswerBoxes; ++at) {
    boxes_[at]->setAccessibleName(
        QString::fromStdString(answerBoxName(static_cast<AnswerBox>(at), medium)));
  }
}

void AnswerBoxes::clear() {
  for (QLineEdit* box : boxes_) box->clear();
  // Neither choice is taken until the pupil takes one.
  oxidation_->setAutoExclusive(false);
  // Qt refuses to uncheck the checked button of an auto-exclusive group. With exclusivity lifted
  // here, both choices can be turned off.
  oxidation_->setChecked(false);
  reduction_->setChecked(false);
  // Restored so that the pupil's choice again unchecks the other one.
  oxidation_->setAutoExclusive(true);
  unmark();
  setReadOnly(false);
}

void AnswerBoxes::mark(const AnswerJudgement& judgement) {
  unmark();
  // Only a Wrong verdict paints anything. Because unmark ran first, any other verdict leaves every
  // control in its plain colours.
  if (judgement.verdict != AnswerVerdict::Wrong) return;
  for (std::size_t at = 0; at < kAnswerBoxes; ++at) {
    // rightBoxes holds one flag per box in AnswerBox order, and each false flag turns its box red.
    // A wrong kind marks both choices, not only the one that was taken.
    if (!judgement.rightBoxes[at]) setBackgroundColour(*boxes_[at], kWrongBackground);
  }
  if (!judgement.rightKind) {
    showKind(*oxidation_, true);
    showKind(*reduction_, true);
  }
}

void AnswerBoxes::showSolution(const BalancedHalfEquation& solution) {
  unmark();
  const std::array<std::string, kAnswerBoxes> numbers = solutionBoxes(solution);
  for (std::size_t at = 0; at < kAnswerBoxes; ++at) {
    boxes_[at]->setText(QString::fromStdString(numbers[at]));
  }
  (solution.kind == RedoxKind::Oxidation ? oxidation_ : reduction_)->setChecked(true);
  // The choice checked above unchecks the other through auto-exclusivity. Locking afterwards keeps
  // the pupil from changing the solution.
  setReadOnly(true);
}

void AnswerBoxes::setReadOnly(bool readOnly) {
  for (QLineEdit* box : boxes_) box->setReadOnly(readOnly);
  // Radio buttons have no read-only mode, so the choices are disabled instead.
  oxidation_->setEnabled(!readOnly);
  reduction_->setEnabled(!readOnly);
}

void AnswerBoxes::setVisible(bool visible) {
  for (QLineEdit* box : boxes_) box->setVisible(visible);
  for (QLabel* label : termLabels_) label->setVisible(visible);
  oxidation_->setVisible(visible);
  reduction_->setVisible(visible);
}

std::vector<QWidget*> AnswerBoxes::keyboardOrder() const {
  std::vector<QWidget*> order(boxes_.begin(), boxes_.end());
  order.push_back(oxidation_);
  order.push_back(reduction_);
  return order;
}

void AnswerBoxes::unmark() {
  // Each box returns to its parent's palette, which drops the red base along with any other
  // palette change on the box.
  for (QLineEdit* box : boxes_) box->setPalette(box->parentWidget()->palette());
  showKind(*oxidation_, false);
  showKind(*reduction_, false);
}

}  // namespace redox
