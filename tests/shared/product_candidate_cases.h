#pragma once

#include <string>
#include <vector>

// A small catalogue that holds, for each educt below, compounds of its
// element, compounds whose symbols only start with its element's letter, and
// the educt itself written more than one way.
inline const std::vector<std::string>& candidateCatalogue() {
  static const std::vector<std::string> lines = {
      "Kohlenstoffdioxid#CO2",
      "Carbonat-Ion#CO3 2-",
      "Hydrogencarbonat-Ion#HCO3 -",
      "Calciumcarbonat#CaCO3",
      "Chlorid-Ion#Cl-",
      "Chlor#Cl2",
      "Dichlorheptoxid#Cl2O7",
      "Chrom(III)-Ion#Cr3+",
      "Kupfer(II)-oxid#CuO",
      "Ammoniak#NH3",
      "Ammonium-Ion#NH4 +",
      "Natriumnitrat#NaNO3",
      "Natriumchlorid#NaCl",
      "Natriumbismutat#NaBiO3",
      "Eisen#Fe",
      "Eisen(II)-Ion#Fe2+",
      "Eisen(III)-Ion#Fe3+",
      "Eisen(III)-Ion mit Leerzeichen#Fe 3+",
      "Eisen(III)-oxid#Fe2O3",
      "Silber#Ag",
      "Silber-Ion#Ag+",
      "Blei#Pb",
      "Blei(II)-oxid#PbO",
      "Blei(IV)-oxid#PbO2",
      "Blei(II)-Ion#Pb2+",
      "Sauerstoffdifluorid#OF2",
      "Difluoroxid#F2O",
      "Wasser#H2O",
      "Sulfat-Ion#SO4 2-",
      "Sulfat-Ion ohne Leerzeichen#SO42-",
      "Sulfit-Ion#SO3 2-",
      "Silicium#Si",
      "Kristallsoda#Na2CO3·10H2O",
      "Soda#Na2CO3",
      "Chlor#Cl2",
  };
  return lines;
}

// An educt, written as its entry in the catalogue above, and the lines the
// product search lists for it, in catalogue order.
struct ProductCandidateCase {
  std::string educt;
  std::vector<std::string> products;
};

inline const std::vector<ProductCandidateCase>& productCandidateCases() {
  static const std::vector<ProductCandidateCase> cases = {
      // C in CO2, HCO3 - and CaCO3, not in Cl, Cr or Cu; the Ca of CaCO3 is no C.
      {"CO3 2-",
       {"Kohlenstoffdioxid#CO2", "Hydrogencarbonat-Ion#HCO3 -", "Calciumcarbonat#CaCO3",
        "Kristallsoda#Na2CO3·10H2O", "Soda#Na2CO3"}},
      {"CO2",
       {"Carbonat-Ion#CO3 2-", "Hydrogencarbonat-Ion#HCO3 -", "Calciumcarbonat#CaCO3",
        "Kristallsoda#Na2CO3·10H2O", "Soda#Na2CO3"}},
      // N in NH4 + and NaNO3, not in the Na of NaCl or NaBiO3.
      {"NH3", {"Ammonium-Ion#NH4 +", "Natriumnitrat#NaNO3"}},
      {"NH4 +", {"Ammoniak#NH3", "Natriumnitrat#NaNO3"}},
      // An element lists its ions and oxides; Fe3+ and "Fe 3+" are one ion.
      {"Fe",
       {"Eisen(II)-Ion#Fe2+", "Eisen(III)-Ion#Fe3+", "Eisen(III)-Ion mit Leerzeichen#Fe 3+",
        "Eisen(III)-oxid#Fe2O3"}},
      {"Fe3+", {"Eisen#Fe", "Eisen(II)-Ion#Fe2+", "Eisen(III)-oxid#Fe2O3"}},
      {"Ag+", {"Silber#Ag"}},
      // Cl2O7 holds Cl2 as text and is still a product of Cl2.
      {"Cl2", {"Chlorid-Ion#Cl-", "Dichlorheptoxid#Cl2O7", "Natriumchlorid#NaCl"}},
      // An entry that stands twice is listed twice.
      {"Cl-", {"Chlor#Cl2", "Dichlorheptoxid#Cl2O7", "Natriumchlorid#NaCl", "Chlor#Cl2"}},
      {"Pb", {"Blei(II)-oxid#PbO", "Blei(IV)-oxid#PbO2", "Blei(II)-Ion#Pb2+"}},
      // S in SO3 2-, not in Si; SO4 2- and SO42- are one ion.
      {"SO4 2-", {"Sulfit-Ion#SO3 2-"}},
      // Every oxygen compound but OF2, which F2O is written otherwise.
      {"F2O",
       {"Kohlenstoffdioxid#CO2", "Carbonat-Ion#CO3 2-", "Hydrogencarbonat-Ion#HCO3 -",
        "Calciumcarbonat#CaCO3", "Dichlorheptoxid#Cl2O7", "Kupfer(II)-oxid#CuO",
        "Natriumnitrat#NaNO3", "Natriumbismutat#NaBiO3", "Eisen(III)-oxid#Fe2O3",
        "Blei(II)-oxid#PbO", "Blei(IV)-oxid#PbO2", "Wasser#H2O", "Sulfat-Ion#SO4 2-",
        "Sulfat-Ion ohne Leerzeichen#SO42-", "Sulfit-Ion#SO3 2-", "Kristallsoda#Na2CO3·10H2O",
        "Soda#Na2CO3"}},
      // A formula whose atoms cannot be counted is itself only where its text is.
      {"Na2CO3·10H2O",
       {"Kohlenstoffdioxid#CO2", "Carbonat-Ion#CO3 2-", "Hydrogencarbonat-Ion#HCO3 -",
        "Calciumcarbonat#CaCO3", "Soda#Na2CO3"}},
  };
  return cases;
}
