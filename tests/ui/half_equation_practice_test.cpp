#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "list_rows.h"
#include "pupil_keys.h"
#include "start_window_fixture.h"
#include "ui/windows/start_window.h"
#include "window_lookup.h"

namespace {

// Eight tasks, in this order: Fe2+ -> Fe3+, Fe2+ -> Fe, Fe3+ -> Fe2+,
// Fe3+ -> Fe, Fe -> Fe2+, Fe -> Fe3+, MnO4 - -> Mn2+, Mn2+ -> MnO4 -.
const QStringList kCatalogue = {"Eisen(II)-Ion#Fe2+", "Eisen(III)-Ion#Fe3+", "Eisen#Fe",
                                "Permanganat-Ion#MnO4 -", "Mangan(II)-Ion#Mn2+"};

// In the order Tab goes through them, which is the order of the equation.
const char* const kBoxes[] = {"txtKoeffEdukt",   "txtElektronenE", "txtIonenE", "txtWasserE",
                              "txtKoeffProdukt", "txtElektronenP", "txtIonenP", "txtWasserP"};

const QColor kWrongBackground(255, 160, 160);

}  // namespace

// The half-equation exercise, driven by keys alone with a fixed random
// sequence: tasks drawn, answers judged box by box, three tries, the
// solution, the score, and the window given back as it was.
class HalfEquationPracticeTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void anExerciseByKeys();
  void boxesAreNamedForTheMedium();

 private:
  QMainWindow& openWindowByKeys();
  void startExercise();
  QStringList boxTexts() const;
  QStringList markedBoxes() const;
  QString text(const char* label) const;
  void answer(QStringList numbers, bool oxidation);
  // Every label, box and button the window shows, with its text, and whether
  // it can be used.
  std::map<QString, QString> everythingShown() const;

  std::unique_ptr<StartWindowFixture> fixture_;
  QMainWindow* window_ = nullptr;
};

void HalfEquationPracticeTest::init() {
  fixture_ = std::make_unique<StartWindowFixture>(kCatalogue);
  redox::RedoxT& start = fixture_->makeStartWindow();
  start.show();
  QVERIFY(QTest::qWaitForWindowActive(&start));
}

void HalfEquationPracticeTest::cleanup() {
  window_ = nullptr;
  fixture_.reset();
}

QMainWindow& HalfEquationPracticeTest::openWindowByKeys() {
  press(Qt::Key_Tab);
  press(Qt::Key_Space);  // Redox-Gleichung
  window_ = qobject_cast<QMainWindow*>(topLevelWindow(QStringLiteral("frmGleichung")));
  if (window_ == nullptr) qFatal("no half-equation window");
  if (!QTest::qWaitForWindowActive(window_)) qFatal("the half-equation window is not active");
  return *window_;
}

void HalfEquationPracticeTest::startExercise() {
  pressMenuKeys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});  // Übung
}

QStringList HalfEquationPracticeTest::boxTexts() const {
  QStringList texts;
  for (const char* box : kBoxes) texts << namedControl<QLineEdit>(*window_, box).text();
  return texts;
}

QStringList HalfEquationPracticeTest::markedBoxes() const {
  QStringList marked;
  for (const char* box : kBoxes) {
    if (namedControl<QLineEdit>(*window_, box).palette().color(QPalette::Base) ==
        kWrongBackground) {
      marked << QLatin1String(box);
    }
  }
  return marked;
}

QString HalfEquationPracticeTest::text(const char* label) const {
  return namedControl<QLabel>(*window_, label).text();
}

// From the first box: each box's number, Tab after each, then the kind.
// Boxes without a number are left empty.
void HalfEquationPracticeTest::answer(QStringList numbers, bool oxidation) {
  QCOMPARE(focusName(), QStringLiteral("txtKoeffEdukt"));
  numbers.resize(std::size(kBoxes));
  for (const QString& number : numbers) {
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(number);
    press(Qt::Key_Tab);
  }
  // Tab reaches the two choices as one; an arrow key goes to the other.
  if (!oxidation) press(Qt::Key_Right);
  press(Qt::Key_Space);
  QCOMPARE(focusName(), QLatin1String(oxidation ? "optOxidation" : "optReduktion"));
}

std::map<QString, QString> HalfEquationPracticeTest::everythingShown() const {
  std::map<QString, QString> shown;
  for (const QWidget* control :
       window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!control->isVisible()) continue;
    shown[control->objectName()] =
        control->property("text").toString() +
        (control->isEnabled() ? QString() : QStringLiteral(" (gesperrt)"));
  }
  return shown;
}

void HalfEquationPracticeTest::anExerciseByKeys() {
  QMainWindow& window = openWindowByKeys();
  fixture_->random.numbers = {0.0, 0.8};
  // A standing equation and a kept step, to be found again afterwards.
  press(Qt::Key_Space);  // Fe2+
  press(Qt::Key_Tab);
  press(Qt::Key_Space);  // Fe3+
  press(Qt::Key_Tab);
  press(Qt::Key_Space);  // Teilgleichung merken
  QCOMPARE(text("lblOxidationGemerkt"), QStringLiteral("Oxidation: Fe2+ -> Fe3+ + e-"));
  const std::map<QString, QString> before = everythingShown();

  startExercise();
  QCOMPARE(window.findChild<QAction*>(QStringLiteral("menUebung"))->text(),
           QStringLiteral("Übung beenden"));
  QCOMPARE(fixture_->random.seedings, 1);
  QVERIFY(!namedControl<QListWidget>(window, "List1").isEnabled());
  QVERIFY(!namedControl<QLabel>(window, "lblRO").isVisible());
  QCOMPARE(text("lblE(0)"), QStringLiteral("Fe"));  // Fe2+ -> Fe3+
  QCOMPARE(text("lblL(0)") + text("lblVzL(0)"), QStringLiteral("2+"));
  QCOMPARE(text("lblL(1)") + text("lblVzL(1)"), QStringLiteral("3+"));
  QCOMPARE(text("lblOxZ(1)"), QStringLiteral("3"));
  QCOMPARE(boxTexts(), QStringList(8, QString()));
  QCOMPARE(text("lblPunkte"), QStringLiteral("Gelöst: 0 von 0 Aufgaben"));

  // Wrong: 2 electrons, and water where none belongs. Each box is marked.
  answer({"", "", "", "1", "", "2"}, true);
  press(Qt::Key_Return);
  QCOMPARE(markedBoxes(), (QStringList{"txtWasserE", "txtElektronenP"}));
  QCOMPARE(text("lblUrteil"), QStringLiteral("7 von 9 Angaben stimmen"));
  QCOMPARE(fixture_->boxes.titles, QStringList{QStringLiteral("noch ein Versuch")});
  QCOMPARE(boxTexts()[5], QStringLiteral("2"));  // the right ones stay, and so do the wrong

  // The third wrong try ends the task: the solution stands in the boxes.
  press(Qt::Key_Return);
  press(Qt::Key_Return);
  QCOMPARE(fixture_->boxes.titles.size(), 2);
  QCOMPARE(boxTexts(), (QStringList{"", "", "", "", "", "1", "", ""}));
  QCOMPARE(markedBoxes(), QStringList());
  QCOMPARE(text("lblUrteil"),
           QStringLiteral("7 von 9 Angaben stimmen – die Lösung steht in den Feldern"));
  QVERIFY(namedControl<QLineEdit>(window, "txtElektronenP").isReadOnly());
  QCOMPARE(text("lblPunkte"), QStringLiteral("Gelöst: 0 von 1 Aufgabe"));
  QCOMPARE(focusName(), QStringLiteral("cmdNaechste"));

  // Return draws the next task: MnO4 - -> Mn2+. Multiplied through, it is
  // right but not reduced, a wrong try without a box; then right.
  press(Qt::Key_Return);
  QCOMPARE(text("lblE(0)"), QStringLiteral("Mn"));
  QCOMPARE(boxTexts(), QStringList(8, QString()));
  answer({"2", "10", "16", "", "2", "", "", "24"}, false);
  press(Qt::Key_Return);
  QCOMPARE(text("lblUrteil"), QStringLiteral("richtig, aber nicht gekürzt"));
  QCOMPARE(markedBoxes(), QStringList());
  QCOMPARE(fixture_->boxes.titles.size(), 2);
  for (int box = 0; box < 8; ++box) press(Qt::Key_Tab, Qt::ShiftModifier);
  answer({"", "5", "8", "", "", "", "", "12"}, false);
  fixture_->boxes.yesNoAnswers = {redox::BoxAnswer::No};
  press(Qt::Key_Return);
  QCOMPARE(fixture_->boxes.titles.last(), QStringLiteral(" Prima ! Richtig !"));
  QCOMPARE(text("lblUrteil"), QStringLiteral("Richtig!"));
  QCOMPARE(text("lblPunkte"), QStringLiteral("Gelöst: 1 von 2 Aufgaben"));

  // "Lösung" gives the next task up: Fe2+ -> Fe3+ again, not two in a row.
  press(Qt::Key_Return);
  QCOMPARE(text("lblE(3)"), QStringLiteral("Fe"));
  for (int control = 0; control < 10; ++control) press(Qt::Key_Tab);
  QCOMPARE(focusName(), QStringLiteral("cmdLoesung"));
  press(Qt::Key_Space);
  QCOMPARE(boxTexts(), (QStringList{"", "", "", "", "", "1", "", ""}));
  QVERIFY(namedControl<QRadioButton>(window, "optOxidation").isChecked());
  QCOMPARE(text("lblPunkte"), QStringLiteral("Gelöst: 1 von 3 Aufgaben"));

  startExercise();  // the same command, now "Übung beenden"
  QCOMPARE(window.findChild<QAction*>(QStringLiteral("menUebung"))->text(),
           QStringLiteral("Übung"));
  QCOMPARE(everythingShown(), before);
}

void HalfEquationPracticeTest::boxesAreNamedForTheMedium() {
  QMainWindow& window = openWindowByKeys();
  namedControl<QPushButton>(window, "cmdAlkalisch1").click();
  window.activateWindow();
  startExercise();
  QStringList names;
  for (const char* box : kBoxes) names << namedControl<QLineEdit>(window, box).accessibleName();
  QCOMPARE(names, (QStringList{"Koeffizient, Eduktseite", "Elektronen, Eduktseite",
                               "Hydroxid-Ionen, Eduktseite", "Wasser, Eduktseite",
                               "Koeffizient, Produktseite", "Elektronen, Produktseite",
                               "Hydroxid-Ionen, Produktseite", "Wasser, Produktseite"}));
  QCOMPARE(text("lblIonenE"), QStringLiteral("OH-"));
}

QTEST_MAIN(HalfEquationPracticeTest)
#include "half_equation_practice_test.moc"
