/*
 * Tests FormulaCatalogue::fromLines directly. It splits each line at its first '#' into name and
 * formula and keeps the whole line beside them. Lines without '#' are left out, and it stops once
 * the catalogue holds its capacity.
 */
#include "catalogue/formula_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace redox {
namespace {

TEST(FormulaCatalogue, SplitsEachLineAtItsFirstHash) {
  const FormulaCatalogue catalogue =
      FormulaCatalogue::fromLines({"Eisen#Fe", "#", "a#b#c", " Blei # Pb2+ ", "#Cl2", "Name#"});
  ASSERT_EQ(catalogue.count(), 6);
  // Expected line, name and formula for each input, in input order.
  const std::vector<CatalogueEntry> expected = {
      {"Eisen#Fe", "Eisen", "Fe"},           {"#", "", ""},       {"a#b#c", "a", "b#c"},
      {" Blei # Pb2+ ", " Blei ", " Pb2+ "}, {"#Cl2", "", "Cl2"}, {"Name#", "Name", ""}};
  for (int slot = 0; slot < catalogue.count(); ++slot) {
    const CatalogueEntry& entry = catalogue.entry(slot);
    EXPECT_EQ(entry.line, expected[slot].line);
    EXPECT_EQ(entry.name, expected[slot].name);
    EXPECT_EQ(entry.formula, expected[slot].formula);
    // Name, '#' and formula together must give the line back, so the split loses no character.
    EXPECT_EQ(entry.line, entry.name + "#" + entry.formula);
  }
}

TEST(FormulaCatalogue, HoldsAtMostItsCapacityAndNoLinesWithoutHash) {
  std::vector<std::string> lines;
  for (int i = 0; i < 305; ++i) {
    // Appended rather than added up: GCC 12 warns falsely on "N" + std::string.
    lines.push_back(i == 2 ? std::string("ohne Raute")
                           : std::string("N").append(std::to_string(i)).append("#Fe"));
  }
  // 305 lines, the one in place 2 without '#': slot 2 holds "N3", slot 300 holds "N301", and the
  // 304 usable lines fill the capacity.
  const FormulaCatalogue catalogue = FormulaCatalogue::fromLines(lines);
  ASSERT_EQ(catalogue.count(), FormulaCatalogue::capacity);
  EXPECT_EQ(catalogue.entry(2).name, "N3");
  EXPECT_EQ(catalogue.entry(300).name, "N301");
  // No lines give an empty catalogue.
  EXPECT_EQ(FormulaCatalogue::fromLines({}).count(), 0);
}

}  // namespace
}  // namespace redox
