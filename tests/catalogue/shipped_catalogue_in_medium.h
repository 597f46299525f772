#pragma once

#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue_file.h"
#include "engine/half_equation_balance.h"

namespace redox {

// A walk over the shipped catalogue, once for each medium.
class ShippedCatalogueInMedium : public ::testing::TestWithParam<Medium> {
 protected:
  const CatalogueLoad load = loadCatalogue(REDOX_SHIPPED_CATALOGUE);
  const FormulaCatalogue& catalogue = load.catalogue;
};

inline std::string mediumName(Medium medium) {
  return medium == Medium::Acidic ? "acidic" : "alkaline";
}

inline std::string mediumTestName(const ::testing::TestParamInfo<Medium>& info) {
  return mediumName(info.param);
}

}  // namespace redox
