/*
 * Compares each list as redox::addList makes it with a twin whose delegate is replaced by a plain
 * QStyledItemDelegate. Both come from windowWithList with the same rows, place, font and window
 * size, so the delegate is the only difference. Once both windows are exposed, these must agree:
 * the horizontal scroll bar's visibility and range, the vertical range, and every row's rectangle.
 * The data rows pick contents where measuring too few rows would show: long lists, one wide row
 * among narrow ones, widths crossing the list's edge, wide letters, control and formatting
 * characters, edge spaces and a missing glyph.
 */
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <memory>

#include "ui/parts/control_setup.h"
#include "ui/parts/ui_fonts.h"

namespace {

// The place and font of the compound list of the oxidation-number window.
std::unique_ptr<QWidget> windowWithList(const QStringList& rows) {
  auto window = std::make_unique<QWidget>();
  window->resize(900, 600);
  QListWidget* list = redox::addList(*window, QStringLiteral("List1"), {9120, 840, 2415, 3765},
                                     redox::sansSerifFont(8.25), Qt::white);
  list->addItems(rows);
  window->show();
  return window;
}

QListWidget& listOf(const QWidget& window) {
  return *window.findChild<QListWidget*>(QStringLiteral("List1"));
}

QStringList numbered(const QString& pattern, int count) {
  QStringList rows;
  // Fills %1 with 0 to count - 1; for example ("Stoff %1", 3) gives Stoff 0, Stoff 1 and Stoff 2.
  for (int row = 0; row < count; ++row) rows << pattern.arg(row);
  return rows;
}

// Names from far narrower than the list to far wider, a letter at a time.
QStringList growingNames() {
  const QString name = QStringLiteral("Kaliumhexacyanoferrat(III)-Lösung, verdünnt");
  QStringList rows;
  // One row per prefix, as many rows as the name has characters, so some row is the first whose
  // width passes the list's.
  for (qsizetype length = 1; length <= name.size(); ++length) rows << name.left(length);
  return rows;
}

}  // namespace

// The windows' lists measure only the rows that might not fit; whatever the
// rows hold, they must lie, scroll and be drawn as wide as with every row
// laid out by the standard delegate.
class RowSizeDelegateTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsLieAsWithEveryRowLaidOut_data();
  void rowsLieAsWithEveryRowLaidOut();
};

void RowSizeDelegateTest::rowsLieAsWithEveryRowLaidOut_data() {
  QTest::addColumn<QStringList>("rows");
  QTest::newRow("a full catalogue of short names")
      << numbered(QStringLiteral("Verbindung %1"), 301);
  QTest::newRow("one long name among short ones")
      << (numbered(QStringLiteral("Stoff %1"), 40)
          << QStringLiteral("Ammoniumeisen(II)-sulfat-Hexahydrat, Mohrsches Salz")
          << numbered(QStringLiteral("Stoff %1"), 40));
  QTest::newRow("the long name last")
      << (numbered(QStringLiteral("Stoff %1"), 40)
          << QStringLiteral("Natriumthiosulfat-Pentahydrat in verdünnter Lösung"));
  QTest::newRow("names growing a letter at a time") << growingNames();
  QTest::newRow("the widest letters")
      << QStringList{QStringLiteral("WWWWWWWWWWWWWWW"), QStringLiteral("MMMMMMMMMMMMMMMMM"),
                     QStringLiteral("ÄÖÜ ÆŒ €‰ — Ww")};
  QTest::newRow("a row of a line end, a tab, formatting or nothing")
      << QStringList{QStringLiteral("Eisen"),
                     QStringLiteral("Eisen\tFe"),
                     QStringLiteral("Eisen") + QChar::LineSeparator + QStringLiteral("Fe"),
                     QStringLiteral("Ei") + QChar(0x00AD) + QStringLiteral("sen"),
                     QString(),
                     QStringLiteral("Kupfer")};
  QTest::newRow("space at the ends of the first row")
      << QStringList{QStringLiteral("   Eisen   "), QStringLiteral("Kupfer"),
                     QStringLiteral(" ") + growingNames().constLast()};
  QTest::newRow("a character the font lacks") << QStringList{
      QStringLiteral("Eisen"), QStringLiteral("Eisen ") + QChar(0x2697), QStringLiteral("Blei")};
}

void RowSizeDelegateTest::rowsLieAsWithEveryRowLaidOut() {
  QFETCH(QStringList, rows);
  const std::unique_ptr<QWidget> window = windowWithList(rows);
  const std::unique_ptr<QWidget> reference = windowWithList(rows);
  QListWidget& list = listOf(*window);
  QListWidget& everyRow = listOf(*reference);
  // Parented to the list, so it is freed with it; only the reference list gets the standard
  // delegate.
  everyRow.setItemDelegate(new QStyledItemDelegate(&everyRow));
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  QVERIFY(QTest::qWaitForWindowExposed(reference.get()));

  QCOMPARE(list.horizontalScrollBar()->isVisible(), everyRow.horizontalScrollBar()->isVisible());
  QCOMPARE(list.horizontalScrollBar()->maximum(), everyRow.horizontalScrollBar()->maximum());
  QCOMPARE(list.verticalScrollBar()->maximum(), everyRow.verticalScrollBar()->maximum());
  // Every row, whether scrolled into view or not, must have the same place and size in both lists.
  for (int row = 0; row < rows.size(); ++row) {
    QCOMPARE(list.visualItemRect(list.item(row)), everyRow.visualItemRect(everyRow.item(row)));
  }
}

QTEST_MAIN(RowSizeDelegateTest)
#include "row_size_delegate_test.moc"
