#include <QFontInfo>
#include <QTest>

#include "ui/parts/ui_fonts.h"

// Naming the free families that stand in for the designed ones spares Qt its
// search for a substitute; the windows must be drawn in the fonts that search
// came to, normal and bold.
class UiFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void standInsAreTheFontsQtWouldHaveFound();
};

void UiFontsTest::standInsAreTheFontsQtWouldHaveFound() {
  struct Kind {
    const char* name;
    QFont (*font)(qreal, bool);
    bool bold;
  };
  const Kind kinds[] = {{"sans serif", redox::sansSerifFont, false},
                        {"sans serif, bold", redox::sansSerifFont, true},
                        {"monospace", redox::monospaceFont, false},
                        {"monospace, bold", redox::monospaceFont, true}};
  // Each size is asked for once: Qt keeps the font it found for a size.
  QStringList foundBySearch;
  for (const Kind& kind : kinds) foundBySearch << QFontInfo(kind.font(11, kind.bold)).family();

  redox::nameStandInFonts();
  for (std::size_t row = 0; row < std::size(kinds); ++row) {
    const QFontInfo named(kinds[row].font(12, kinds[row].bold));
    QVERIFY2(named.family() == foundBySearch.at(static_cast<qsizetype>(row)), kinds[row].name);
    QVERIFY2(named.bold() == kinds[row].bold, kinds[row].name);
  }
}

QTEST_MAIN(UiFontsTest)
#include "ui_fonts_test.moc"
