/*
 * Checks that the product candidates for an educt are the catalogue entries holding its element,
 * leaving out the educt itself however it is written. The expected lists come from a shared case
 * table. Entries come back as whole catalogue lines, name and formula.
 */
#include "engine/product_candidates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/shared/product_candidate_cases.h"

// Googletest calls this to print a parameter, so a failing case shows its educt formula. It lives
// in the global namespace beside the case type so lookup finds it.
void PrintTo(const ProductCandidateCase& candidateCase, std::ostream* out) {
  *out << candidateCase.educt;
}

namespace redox {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

class ProductCandidates : public testing::TestWithParam<ProductCandidateCase> {};

TEST_P(ProductCandidates, HoldTheElementAndAreNotTheEduct) {
  // The catalogue is rebuilt from the shared lines for each case.
  const FormulaCatalogue catalogue = FormulaCatalogue::fromLines(candidateCatalogue());
  const FormulaAnalysis educt = analyseFormula(GetParam().educt);
  EXPECT_THAT(findProductCandidates(educt, catalogue), ElementsAreArray(GetParam().products));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ProductCandidates, testing::ValuesIn(productCandidateCases()));

TEST(ProductCandidatesOf, AnEductWithoutElementOrAnEmptyCatalogueAreNone) {
  const FormulaCatalogue catalogue = FormulaCatalogue::fromLines(candidateCatalogue());
  // H2 yields no candidates even from the full catalogue, and an empty catalogue yields none for
  // Fe.
  EXPECT_THAT(findProductCandidates(analyseFormula("H2"), catalogue), IsEmpty());
  EXPECT_THAT(findProductCandidates(analyseFormula("Fe"), FormulaCatalogue{}), IsEmpty());
}

TEST(ProductCandidatesOf, AnEntryIsTheEductByItsChargeAndAtomsHoweverWritten) {
  const FormulaCatalogue catalogue = FormulaCatalogue::fromLines(
      {"a#Fe 3+", "c#Fe2+", "d#[Fe]3+", "e#MnO4 -", "f#MnO4-", "g#O4Mn -"});
  // Fe 3+ and [Fe]3+ count as Fe3+ and are left out; Fe2+ is the only other iron entry.
  EXPECT_THAT(findProductCandidates(analyseFormula("Fe3+"), catalogue),
              ElementsAreArray({"c#Fe2+"}));
  // MnO4- is read with the charge -4; O4Mn - holds the same atoms in another order.
  EXPECT_THAT(findProductCandidates(analyseFormula("MnO4 -"), catalogue),
              ElementsAreArray({"f#MnO4-"}));
}

}  // namespace
}  // namespace redox
