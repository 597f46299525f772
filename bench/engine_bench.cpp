#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/catalogue_file.h"
#include "engine/formula_analysis.h"
#include "engine/half_equation.h"
#include "engine/half_equation_setup.h"
#include "engine/half_equation_tasks.h"
#include "engine/kept_half_equation.h"
#include "engine/leading_number.h"
#include "engine/product_candidates.h"
#include "engine/redox_equation.h"

namespace {

// Formulas as pupils type them and as the catalogue holds them.
const std::vector<std::string> kFormulas = {
    "KMnO4",  "MnO4 -",  "Mn2+",      "MnO2",  "K2Cr2O7", "Cr2O7 2-", "Cr3+", "CrO4 2-",
    "H2SO4",  "SO4 2-",  "SO3 2-",    "H2S",   "S",       "H2O2",     "H2O",  "Fe3+",
    "Fe2O3",  "Fe3O4",   "NH4 +",     "NO3 -", "HNO3",    "NO2",      "Cl2",  "HCl",
    "ClO3 -", "Ca(OH)2", "C12H22O11", "Cu2+",  "Zn",      "Ag+",      "PbO2", "I2"};

std::vector<std::string> catalogueLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    lines.push_back("Verbindung Nummer " + std::to_string(i) + "#" +
                    kFormulas[static_cast<std::size_t>(i) % kFormulas.size()]);
  }
  return lines;
}

void analyseFormula(benchmark::State& state) {
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(redox::analyseFormula(kFormulas[next]));
    next = (next + 1) % kFormulas.size();
  }
}
BENCHMARK(analyseFormula);

// Over a full catalogue. Dichromate's chromium stands in few entries; the
// oxygen of hydrogen peroxide in most of them, and every uncharged one among
// those has its atoms counted to tell it from the educt.
void findProductCandidates(benchmark::State& state, const char* eductFormula) {
  const redox::FormulaCatalogue catalogue = redox::FormulaCatalogue::fromLines(catalogueLines(301));
  const redox::FormulaAnalysis educt = redox::analyseFormula(eductFormula);
  for (auto _ : state) {
    benchmark::DoNotOptimize(redox::findProductCandidates(educt, catalogue));
  }
}
BENCHMARK_CAPTURE(findProductCandidates, dichromate, "Cr2O7 2-");
BENCHMARK_CAPTURE(findProductCandidates, peroxide, "H2O2");

void buildHalfEquation(benchmark::State& state) {
  const redox::EductSummary educt = redox::summariseEduct(redox::analyseFormula("Cr2O7 2-"));
  const std::vector<redox::FormulaAnalysis> products = {
      redox::analyseFormula("Cr3+"), redox::analyseFormula("CrO4 2-"),
      redox::analyseFormula("Cr2O3"), redox::analyseFormula("Cr")};
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(redox::buildHalfEquation(educt, products[next]));
    next = (next + 1) % products.size();
  }
}
BENCHMARK(buildHalfEquation);

// The catalogue the program ships, found from this file's place in the
// sources.
redox::FormulaCatalogue shippedCatalogue() {
  const auto sources = std::filesystem::path(__FILE__).parent_path().parent_path();
  return redox::loadCatalogue(sources / "data" / "Redox-F.txt").catalogue;
}

struct CandidatePair {
  redox::FormulaAnalysis educt;
  redox::FormulaAnalysis product;
};

// Every educt of the catalogue with every product the search finds for it:
// what the half-equation window balances when an educt is chosen.
std::vector<CandidatePair> candidatePairs(const redox::FormulaCatalogue& catalogue) {
  std::vector<CandidatePair> pairs;
  for (int slot = 0; slot < catalogue.count(); ++slot) {
    const redox::FormulaAnalysis educt = redox::analyseFormula(catalogue.entry(slot).formula);
    for (const std::string& line : redox::findProductCandidates(educt, catalogue)) {
      pairs.push_back({educt, redox::analyseFormula(redox::formulaOfLine(line))});
    }
  }
  return pairs;
}

// The time a pair: the figure the window's list of products depends on.
void reportPerPair(benchmark::State& state, std::size_t pairs) {
  state.counters["pairs"] = static_cast<double>(pairs);
  state.counters["per_pair"] =
      benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

bool balances(const redox::FormulaAnalysis& educt, const redox::FormulaAnalysis& product,
              redox::Medium medium) {
  return redox::balanceHalfEquation(educt, product, medium).has_value();
}

using PairQuestion = bool (*)(const redox::FormulaAnalysis&, const redox::FormulaAnalysis&,
                              redox::Medium);

// The balance alone, and what the window asks of every candidate to fill
// its list of products.
void everyCandidatePair(benchmark::State& state, PairQuestion ask, redox::Medium medium) {
  const std::vector<CandidatePair> pairs = candidatePairs(shippedCatalogue());
  if (pairs.empty()) state.SkipWithError("no shipped catalogue beside the sources");
  for (auto _ : state) {
    for (const CandidatePair& pair : pairs) {
      benchmark::DoNotOptimize(ask(pair.educt, pair.product, medium));
    }
  }
  reportPerPair(state, pairs.size());
}
BENCHMARK_CAPTURE(everyCandidatePair, balance_acidic, balances, redox::Medium::Acidic);
BENCHMARK_CAPTURE(everyCandidatePair, balance_alkaline, balances, redox::Medium::Alkaline);
BENCHMARK_CAPTURE(everyCandidatePair, offered_acidic, redox::canSetUpHalfEquation,
                  redox::Medium::Acidic);
BENCHMARK_CAPTURE(everyCandidatePair, offered_alkaline, redox::canSetUpHalfEquation,
                  redox::Medium::Alkaline);

redox::KeptHalfEquation kept(const char* educt, const char* product, redox::Medium medium) {
  return *redox::KeptHalfEquation::keep(educt, product, medium);
}

// 5 Fe2+ + MnO4 - + 8 H3O+ -> 5 Fe3+ + Mn2+ + 12 H2O, and one in alkaline
// solution where hydroxide ions and water stand on both sides at first.
void combineHalfEquations(benchmark::State& state, redox::Medium medium) {
  const bool acidic = medium == redox::Medium::Acidic;
  const redox::KeptHalfEquation oxidation =
      acidic ? kept("Fe2+", "Fe3+", medium) : kept("SO3 2-", "SO4 2-", medium);
  const redox::KeptHalfEquation reduction =
      acidic ? kept("KMnO4", "Mn2+", medium) : kept("MnO4 -", "MnO2", medium);
  for (auto _ : state) {
    benchmark::DoNotOptimize(redox::combineHalfEquations(oxidation, reduction));
  }
}
BENCHMARK_CAPTURE(combineHalfEquations, acidic, redox::Medium::Acidic);
BENCHMARK_CAPTURE(combineHalfEquations, alkaline, redox::Medium::Alkaline);

// Keeping a step: its balance and its species read for combining.
void keepHalfEquation(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        redox::KeptHalfEquation::keep("K2Cr2O7", "Cr3+", redox::Medium::Acidic));
  }
}
BENCHMARK(keepHalfEquation);

// The pool of the half-equation exercise, made when it starts.
void halfEquationTasks(benchmark::State& state) {
  const redox::FormulaCatalogue catalogue = shippedCatalogue();
  if (catalogue.count() == 0) state.SkipWithError("no shipped catalogue beside the sources");
  for (auto _ : state) {
    benchmark::DoNotOptimize(redox::halfEquationTasks(catalogue, redox::Medium::Acidic));
  }
}
BENCHMARK(halfEquationTasks)->Unit(benchmark::kMillisecond);

void readLeadingNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(redox::readLeadingNumber(" - 2.5E1 "));
}
BENCHMARK(readLeadingNumber);

void loadCatalogueFile(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "redox-bench-Redox-F.txt";
  {
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : catalogueLines(301)) file << line << "\r\n";
  }
  for (auto _ : state) benchmark::DoNotOptimize(redox::loadCatalogue(path));
  std::filesystem::remove(path);
}
BENCHMARK(loadCatalogueFile);

}  // namespace
