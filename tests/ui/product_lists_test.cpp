/*
 * For every shared product-candidate case, checks that the Redox window lists exactly the case's
 * products in List2, whether the educt is clicked in List1 or typed into FormelEin. It also checks
 * that frmGleichung lists only those products that settableUp keeps. init builds a fresh fixture
 * over the whole candidate catalogue and shows the start window; cleanup destroys it, and with it
 * every window the test opened.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QTest>
#include <memory>

#include "engine/half_equation_setup.h"
#include "list_rows.h"
#include "start_window_fixture.h"
#include "tests/shared/product_candidate_cases.h"
#include "ui/windows/start_window.h"
#include "window_lookup.h"

namespace {

QStringList toQt(const std::vector<std::string>& lines) {
  QStringList rows;
  for (const std::string& line : lines) rows << QString::fromStdString(line);
  return rows;
}

// The row of the first catalogue entry with that formula.
int rowOfFormula(const QString& formula) {
  const QStringList lines = toQt(candidateCatalogue());
  for (int row = 0; row < lines.size(); ++row) {
    // Catalogue lines are name#formula. section takes everything after the first '#', so the
    // formula must match whole, and -1 means the educt is not in the catalogue.
    if (lines[row].section(QLatin1Char('#'), 1) == formula) return row;
  }
  return -1;
}

// Those of an educt's products to which a half-equation can be set up in
// acidic solution, in their order.
QStringList settableUp(const QString& educt, const QStringList& products) {
  // The educt is analysed once. Each product is kept or dropped by canSetUpHalfEquation in acidic
  // solution, and the given order is kept.
  const redox::FormulaAnalysis eductAnalysis = redox::analyseFormula(educt.toStdString());
  QStringList offered;
  for (const QString& line : products) {
    const std::string formula = line.section(QLatin1Char('#'), 1).toStdString();
    if (redox::canSetUpHalfEquation(eductAnalysis, redox::analyseFormula(formula),
                                    redox::Medium::Acidic)) {
      offered << line;
    }
  }
  return offered;
}

}  // namespace

// The oxidation-number window lists every product candidate of an educt,
// whether it is chosen from the list or typed; the half-equation window those
// of them to which it can set up a half-equation.
class ProductListsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void bothWindowsListTheSameProducts_data();
  void bothWindowsListTheSameProducts();

 private:
  QStringList productsAfterChoosing(const char* button, const char* window, int row);

  std::unique_ptr<StartWindowFixture> fixture_;
};

void ProductListsTest::init() {
  fixture_ = std::make_unique<StartWindowFixture>(toQt(candidateCatalogue()));
  fixture_->makeStartWindow().show();
}

void ProductListsTest::cleanup() { fixture_.reset(); }

QStringList ProductListsTest::productsAfterChoosing(const char* button, const char* window,
                                                    int row) {
  // The catalogue row found by rowOfFormula is clicked in List1, so List1 is expected to hold the
  // catalogue in its own order.
  QWidget* working = openedBy(*topLevelWindow(QStringLiteral("RedoxT")), button, window);
  clickRow(namedControl<QListWidget>(*working, "List1"), row);
  return rowsOf(namedControl<QListWidget>(*working, "List2"));
}

void ProductListsTest::bothWindowsListTheSameProducts_data() {
  QTest::addColumn<QString>("educt");
  QTest::addColumn<QStringList>("products");
  for (const ProductCandidateCase& candidateCase : productCandidateCases()) {
    QTest::newRow(candidateCase.educt.c_str())
        << QString::fromStdString(candidateCase.educt) << toQt(candidateCase.products);
  }
}

void ProductListsTest::bothWindowsListTheSameProducts() {
  QFETCH(QString, educt);
  QFETCH(QStringList, products);

  const int row = rowOfFormula(educt);
  // An educt missing from the catalogue fails here, with its formula as the message, before row -1
  // could be clicked.
  QVERIFY2(row >= 0, qPrintable(educt));
  QCOMPARE(productsAfterChoosing("cmdRZ", "Redox", row), products);
  QCOMPARE(productsAfterChoosing("cmdUebungG", "frmGleichung", row), settableUp(educt, products));

  // The Redox window opened above is used again: typing the formula and pressing Return must fill
  // List2 just as clicking did.
  QWidget& redox = *topLevelWindow(QStringLiteral("Redox"));
  auto& formelEin = namedControl<QLineEdit>(redox, "FormelEin");
  formelEin.setText(educt);
  QTest::keyClick(&formelEin, Qt::Key_Return);
  QCOMPARE(rowsOf(namedControl<QListWidget>(redox, "List2")), products);
}

QTEST_MAIN(ProductListsTest)
#include "product_lists_test.moc"
