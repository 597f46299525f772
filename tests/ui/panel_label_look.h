#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

// Where a label of a formula panel stands and how it is drawn: one row of a
// Qt Test table.
struct PanelLabelLook {
  const char* name;
  QRect place;
  QString family;
  qreal pointSize;
  bool bold;
  bool red;
};

inline void addPanelLabelColumns() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<QString>("family");
  QTest::addColumn<qreal>("pointSize");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("red");
}

// Columns added after these take their values after the returned row.
inline QTestData& addPanelLabelRow(const PanelLabelLook& look) {
  return QTest::newRow(look.name) << look.name << look.place << look.family << look.pointSize
                                  << look.bold << look.red;
}

// Compares the label that the current row names with the row.
inline void comparePanelLabel(const QWidget& window) {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  QFETCH(QString, family);
  QFETCH(qreal, pointSize);
  QFETCH(bool, bold);
  QFETCH(bool, red);

  const auto* label = window.findChild<QLabel*>(name);
  QVERIFY(label != nullptr);
  QCOMPARE(label->geometry(), place);
  QCOMPARE(label->font().families().value(0), family);
  QCOMPARE(label->font().pointSizeF(), pointSize);
  QCOMPARE(label->font().bold(), bold);
  QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(255, 0, 0), red);
}
