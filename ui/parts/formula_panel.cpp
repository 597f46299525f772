/*
 * Draws one analysed formula on labels made from a FormulaPanelLayout: showAnalysis places symbols
 * and indices at the offsets of the formula's groups, writes the charge, and fills or empties the
 * result line. Every public method that changes a text or a visibility ends by sending the panel's
 * sentence, built from reading(), to the first symbol label and to each control added by
 * tellAlsoThrough(). snapshot() and restore() pair the labels in the order labels() gives, so a
 * window can lend the panel to another use and then put back each label's text, place and
 * visibility.
 */
#include "ui/parts/formula_panel.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/parts/control_setup.h"
#include "ui/parts/general_number.h"
#include "ui/platform/screen_reader.h"

namespace redox {
namespace {

constexpr int kChargeLeft = 2000;
constexpr int kNarrowSymbolWidth = 307;
constexpr int kWideSymbolWidth = 620;
constexpr int kNarrowIndexShift = 310;
constexpr int kWideIndexShift = 620;

const QString kCaptionText = QStringLiteral("Oxidationszahl von                  =");

// Null when the window gives no place; caption_ and element_ are checked for null before each use.
QLabel* addOptionalLabel(QWidget& parent, const std::optional<LabelLayout>& layout) {
  return layout ? addLabel(parent, *layout) : nullptr;
}

void moveLeftEdge(QLabel& label, int leftTwips) { label.move(twipsToPixels(leftTwips), label.y()); }

void setLeftEdgeAndWidth(QLabel& label, int leftTwips, int widthTwips) {
  label.setGeometry(twipsToPixels(leftTwips), label.y(), twipsToPixels(widthTwips), label.height());
}

std::string textOf(const QLabel* label) {
  return label == nullptr ? std::string() : label->text().toStdString();
}

// Zero has no sign, so an oxidation number of 0 shows an empty sign label.
QString signText(double value) {
  if (value > 0) return QStringLiteral("+");
  if (value < 0) return QStringLiteral("-");
  return QString();
}

}  // namespace

FormulaPanel::FormulaPanel(QWidget& parent, const FormulaPanelLayout& layout)
    : chargeSignLeft_(layout.chargeSignLeft) {
  for (std::size_t slot = 0; slot < symbols_.size(); ++slot) {
    symbols_[slot] = addLabel(parent, layout.symbols[slot]);
    indices_[slot] = addLabel(parent, layout.indices[slot]);
  }
  charge_ = addLabel(parent, layout.charge);
  chargeSign_ = addLabel(parent, layout.chargeSign);
  caption_ = addOptionalLabel(parent, layout.caption);
  if (caption_ != nullptr) {
    caption_->setText(kCaptionText);
    caption_->hide();
  }
  element_ = addOptionalLabel(parent, layout.element);
  oxidationSign_ = addLabel(parent, layout.oxidationSign);
  oxidationNumber_ = addLabel(parent, layout.oxidationNumber);
  symbols_[0]->setAccessibleName(layout.spokenName);
  // The first symbol label always carries the sentence, under the layout's spokenName.
  sentenceCarriers_.push_back(symbols_[0]);
  tellScreenReader();
}

void FormulaPanel::clearCharge() {
  charge_->clear();
  chargeSign_->clear();
  tellScreenReader();
}

void FormulaPanel::clearAll() {
  for (std::size_t slot = 0; slot < symbols_.size(); ++slot) {
    symbols_[slot]->clear();
    indices_[slot]->clear();
  }
  // clearCharge() comes last because, of the two, only it tells the screen reader, once, after
  // every text is gone.
  clearResult();
  clearCharge();
}

void FormulaPanel::showAnalysis(const FormulaAnalysis& analysis) {
  showGroups(analysis);
  showCharge(analysis.charge);
  if (analysis.element.empty()) {
    clearResult();
  } else {
    showResult(analysis);
  }
  tellScreenReader();
}

void FormulaPanel::setResultVisible(bool visible) {
  oxidationSign_->setVisible(visible);
  oxidationNumber_->setVisible(visible);
  tellScreenReader();
}

// The symbols in the order they stand: the panel draws some formulas in
// another order than they are written (F2O as OF2).
PanelReading FormulaPanel::reading() const {
  // Sorted by the labels' left edges, and stable so that equal edges keep slot order: if slot 1
  // stands left of slot 0, its symbol is read first.
  std::array<std::size_t, 3> order{0, 1, 2};
  std::stable_sort(order.begin(), order.end(), [this](std::size_t left, std::size_t right) {
    return symbols_[left]->x() < symbols_[right]->x();
  });
  PanelReading panel;
  for (const std::size_t slot : order) {
    // Empty slots are skipped, and an index counts only while shown, since showGroups() hides
    // empty ones.
    if (symbols_[slot]->text().isEmpty()) continue;
    panel.formula += textOf(symbols_[slot]);
    if (!indices_[slot]->isHidden()) panel.formula += textOf(indices_[slot]);
  }
  // A charge of 2 with the sign "+" reads "2+"; with no charge text, there is no charge.
  if (!charge_->text().isEmpty()) panel.charge = textOf(charge_) + textOf(chargeSign_);
  panel.element = textOf(element_);
  panel.oxidationSign = textOf(oxidationSign_);
  panel.oxidationNumber = textOf(oxidationNumber_);
  panel.numberHidden = oxidationNumber_->isHidden();
  return panel;
}

PanelSnapshot FormulaPanel::snapshot() const {
  PanelSnapshot snapshot;
  for (const QLabel* label : labels()) {
    snapshot.push_back({label->text(), label->geometry(), label->isHidden()});
  }
  return snapshot;
}

void FormulaPanel::restore(const PanelSnapshot& snapshot) {
  const std::vector<QLabel*> panelLabels = labels();
  // Entries pair with labels by position, up to the shorter of the two.
  for (std::size_t at = 0; at < panelLabels.size() && at < snapshot.size(); ++at) {
    panelLabels[at]->setText(snapshot[at].text);
    panelLabels[at]->setGeometry(snapshot[at].geometry);
    panelLabels[at]->setHidden(snapshot[at].hidden);
  }
  tellScreenReader();
}

void FormulaPanel::tellAlsoThrough(QWidget& control) {
  sentenceCarriers_.push_back(&control);
  tellScreenReader();
}

void FormulaPanel::holdFocus(bool hold) {
  // Releasing only stops the label from taking the focus; it does not move the focus elsewhere.
  symbols_[0]->setFocusPolicy(hold ? Qt::StrongFocus : Qt::NoFocus);
  if (hold) symbols_[0]->setFocus(Qt::OtherFocusReason);
}

void FormulaPanel::showGroups(const FormulaAnalysis& analysis) {
  for (std::size_t slot = 0; slot < symbols_.size(); ++slot) {
    // Slots past the formula's groups get an empty group, which clears their symbol and hides
    // their index.
    const ElementGroup group =
        slot < analysis.groups.size() ? analysis.groups[slot] : ElementGroup{};
    // One-letter symbols are narrow: "O" at offset 0 gets a width of 307 twips and its index at
    // 310; "Fe" at 500 gets 620 and its index at 1120.
    const bool narrow = group.symbol.size() == 1;
    QLabel& symbol = *symbols_[slot];
    symbol.setText(QString::fromStdString(group.symbol));
    setLeftEdgeAndWidth(symbol, group.offset, narrow ? kNarrowSymbolWidth : kWideSymbolWidth);
    QLabel& index = *indices_[slot];
    index.setText(QString::fromStdString(group.index));
    moveLeftEdge(index, group.offset + (narrow ? kNarrowIndexShift : kWideIndexShift));
    index.setVisible(!group.index.empty());
  }
}

void FormulaPanel::showCharge(int charge) {
  if (charge == 0) {
    clearCharge();
    return;
  }
  // A charge of -3 shows "3" at 2000 twips and "-" at the window's chargeSignLeft_.
  charge_->setText(QString::number(std::abs(charge)));
  moveLeftEdge(*charge_, kChargeLeft);
  chargeSign_->setText(signText(charge));
  moveLeftEdge(*chargeSign_, chargeSignLeft_);
}

void FormulaPanel::showResult(const FormulaAnalysis& analysis) {
  if (caption_ != nullptr) caption_->show();
  if (element_ != nullptr) element_->setText(QString::fromStdString(analysis.element));
  oxidationSign_->setText(signText(analysis.oxidationNumber));
  // The magnitude and the sign are shown apart: -2.5 shows "-" and 2.5 in the locale's number
  // format.
  showText(*oxidationNumber_, generalNumberText(std::abs(analysis.oxidationNumber)));
}

void FormulaPanel::clearResult() {
  if (element_ != nullptr) element_->clear();
  oxidationSign_->clear();
  oxidationNumber_->clear();
}

std::vector<QLabel*> FormulaPanel::labels() const {
  // Three symbols, three indices, then the present ones of the other six labels, giving 10 to 12
  // labels.
  std::vector<QLabel*> all(symbols_.begin(), symbols_.end());
  all.insert(all.end(), indices_.begin(), indices_.end());
  for (QLabel* label :
       {charge_, chargeSign_, caption_, element_, oxidationSign_, oxidationNumber_}) {
    if (label != nullptr) all.push_back(label);
  }
  return all;
}

void FormulaPanel::tellScreenReader() {
  // Because it is built from reading(), the sentence follows the on-screen order of the symbols
  // and whether the number is hidden.
  redox::tellScreenReader(QString::fromStdString(panelSentence(reading())), sentenceCarriers_);
}

}  // namespace redox
