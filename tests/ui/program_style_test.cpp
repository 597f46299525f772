#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTest>
#include <QToolButton>

#include "start_window_fixture.h"
#include "ui/platform/program_style.h"
#include "ui/windows/start_window.h"
#include "window_lookup.h"

namespace {

// The platform's style, counting how often it is asked for the arrow a menu
// bar shows when its menus do not fit.
class ArrowCountingStyle final : public QProxyStyle {
 public:
  ArrowCountingStyle(const QString& platformStyle, int& arrowsMade)
      : QProxyStyle(platformStyle), arrowsMade_(arrowsMade) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton) ++arrowsMade_;
    return QProxyStyle::standardIcon(icon, option, widget);
  }

 private:
  int& arrowsMade_;
};

QImage arrowOf(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage(); }

// The windows' pictures take their time to be exposed; grabbing renders the
// window itself.
QImage lookOf(QWidget& window) { return window.grab().toImage(); }

}  // namespace

// The program's style must look as the platform's in every window, and make
// the menu bar's overflow arrow, which loads Qt's image plugins, only when a
// menu bar first shows it.
class ProgramStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void overflowArrowIsMadeWhenFirstShownAndLooksAsThePlatforms();
  void windowsLookAsWithThePlatformsStyle();

 private:
  QString platformStyle_;
};

void ProgramStyleTest::initTestCase() { platformStyle_ = QApplication::style()->name(); }

void ProgramStyleTest::cleanup() { QApplication::setStyle(platformStyle_); }

void ProgramStyleTest::overflowArrowIsMadeWhenFirstShownAndLooksAsThePlatforms() {
  int arrowsMade = 0;
  QApplication::setStyle(
      new redox::ProgramStyle(new ArrowCountingStyle(platformStyle_, arrowsMade)));
  QMainWindow window;
  for (const char* menu : {"Datei", "Hauptfenster", "Hilfe", "Ende"}) {
    window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Befehl"));
  }
  window.resize(600, 300);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* arrow = window.menuBar()->findChild<QToolButton*>();
  QVERIFY(arrow != nullptr);
  QVERIFY(arrow->isHidden());
  QCOMPARE(arrowsMade, 0);

  window.resize(60, 300);
  QTRY_VERIFY(arrow->isVisible());
  QTRY_COMPARE(arrowsMade, 1);
  const QIcon platformArrow =
      QProxyStyle(platformStyle_).standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  for (const int size : {16, 32}) {
    QCOMPARE(arrowOf(arrow->icon(), size), arrowOf(platformArrow, size));
  }
}

void ProgramStyleTest::windowsLookAsWithThePlatformsStyle() {
  StartWindowFixture fixture({QStringLiteral("Kaliumpermanganat#KMnO4"),
                              QStringLiteral("Natriumthiosulfat-Pentahydrat#Na2S2O3")});
  redox::RedoxT& platformStart = fixture.makeStartWindow();
  platformStart.show();
  QWidget* platformRedox = openedBy(platformStart, "cmdRZ", "Redox");
  QVERIFY(platformRedox != nullptr);
  const QImage platformLooks[] = {lookOf(platformStart), lookOf(*platformRedox)};

  QApplication::setStyle(new redox::ProgramStyle);
  redox::RedoxT& start = fixture.makeStartWindow();
  start.show();
  QWidget* redox = openedBy(start, "cmdRZ", "Redox");
  QVERIFY(redox != nullptr);
  QCOMPARE(lookOf(start), platformLooks[0]);
  QCOMPARE(lookOf(*redox), platformLooks[1]);
}

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"
