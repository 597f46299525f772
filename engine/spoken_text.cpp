/*
 * Builds the German sentences a screen reader speaks for the formula panel, a half-equation, the
 * chosen medium and an imbalance report. They are assembled from small phrase builders: append
 * joins non-empty pieces with a separator, collapsedBlanks strips the blanks the window uses for
 * layout, and elementName looks symbols up in a fixed table of names.
 */
#include "engine/spoken_text.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/outer_blanks.h"

namespace redox {
namespace {

using NamedElement = std::pair<std::string_view, std::string_view>;

// Searched linearly by elementName with exact, case-sensitive matches, so "fe" or "Fe " finds no
// name.
constexpr std::array<NamedElement, 118> kElementNames = {{
    {"H", "Wasserstoff"},  {"He", "Helium"},       {"Li", "Lithium"},      {"Be", "Beryllium"},
    {"B", "Bor"},          {"C", "Kohlenstoff"},   {"N", "Stickstoff"},    {"O", "Sauerstoff"},
    {"F", "Fluor"},        {"Ne", "Neon"},         {"Na", "Natrium"},      {"Mg", "Magnesium"},
    {"Al", "Aluminium"},   {"Si", "Silicium"},     {"P", "Phosphor"},      {"S", "Schwefel"},
    {"Cl", "Chlor"},       {"Ar", "Argon"},        {"K", "Kalium"},        {"Ca", "Calcium"},
    {"Sc", "Scandium"},    {"Ti", "Titan"},        {"V", "Vanadium"},      {"Cr", "Chrom"},
    {"Mn", "Mangan"},      {"Fe", "Eisen"},        {"Co", "Cobalt"},       {"Ni", "Nickel"},
    {"Cu", "Kupfer"},      {"Zn", "Zink"},         {"Ga", "Gallium"},      {"Ge", "Germanium"},
    {"As", "Arsen"},       {"Se", "Selen"},        {"Br", "Brom"},         {"Kr", "Krypton"},
    {"Rb", "Rubidium"},    {"Sr", "Strontium"},    {"Y", "Yttrium"},       {"Zr", "Zirconium"},
    {"Nb", "Niob"},        {"Mo", "Molybdän"},     {"Tc", "Technetium"},   {"Ru", "Ruthenium"},
    {"Rh", "Rhodium"},     {"Pd", "Palladium"},    {"Ag", "Silber"},       {"Cd", "Cadmium"},
    {"In", "Indium"},      {"Sn", "Zinn"},         {"Sb", "Antimon"},      {"Te", "Tellur"},
    {"I", "Iod"},          {"Xe", "Xenon"},        {"Cs", "Caesium"},      {"Ba", "Barium"},
    {"La", "Lanthan"},     {"Ce", "Cer"},          {"Pr", "Praseodym"},    {"Nd", "Neodym"},
    {"Pm", "Promethium"},  {"Sm", "Samarium"},     {"Eu", "Europium"},     {"Gd", "Gadolinium"},
    {"Tb", "Terbium"},     {"Dy", "Dysprosium"},   {"Ho", "Holmium"},      {"Er", "Erbium"},
    {"Tm", "Thulium"},     {"Yb", "Ytterbium"},    {"Lu", "Lutetium"},     {"Hf", "Hafnium"},
    {"Ta", "Tantal"},      {"W", "Wolfram"},       {"Re", "Rhenium"},      {"Os", "Osmium"},
    {"Ir", "Iridium"},     {"Pt", "Platin"},       {"Au", "Gold"},         {"Hg", "Quecksilber"},
    {"Tl", "Thallium"},    {"Pb", "Blei"},         {"Bi", "Bismut"},       {"Po", "Polonium"},
    {"At", "Astat"},       {"Rn", "Radon"},        {"Fr", "Francium"},     {"Ra", "Radium"},
    {"Ac", "Actinium"},    {"Th", "Thorium"},      {"Pa", "Protactinium"}, {"U", "Uran"},
    {"Np", "Neptunium"},   {"Pu", "Plutonium"},    {"Am", "Americium"},    {"Cm", "Curium"},
    {"Bk", "Berkelium"},   {"Cf", "Californium"},  {"Es", "Einsteinium"},  {"Fm", "Fermium"},
    {"Md", "Mendelevium"}, {"No", "Nobelium"},     {"Lr", "Lawrencium"},   {"Rf", "Rutherfordium"},
    {"Db", "Dubnium"},     {"Sg", "Seaborgium"},   {"Bh", "Bohrium"},      {"Hs", "Hassium"},
    {"Mt", "Meitnerium"},  {"Ds", "Darmstadtium"}, {"Rg", "Roentgenium"},  {"Cn", "Copernicium"},
    {"Nh", "Nihonium"},    {"Fl", "Flerovium"},    {"Mc", "Moscovium"},    {"Lv", "Livermorium"},
    {"Ts", "Tenness"},     {"Og", "Oganesson"},
}};

// "Mangan (Mn)"; a symbol that names no element is read as it stands.
std::string namedElement(const std::string& symbol) {
  const std::string name = elementName(symbol);
  return name.empty() ? symbol : name + " (" + symbol + ")";
}

// A blank goes between formula and charge only when a charge is given: "MnO4" and "-" become "MnO4
// -".
std::string formulaWithCharge(const PanelReading& panel) {
  return panel.charge.empty() ? panel.formula : panel.formula + " " + panel.charge;
}

std::string resultPart(const PanelReading& panel) {
  const std::string number = panel.oxidationSign + panel.oxidationNumber;
  // Without an element, only a visible number is spoken; otherwise the part is empty and append
  // drops it.
  if (panel.element.empty()) {
    if (panel.oxidationNumber.empty() || panel.numberHidden) return {};
    return "Oxidationszahl " + number;
  }
  // A hidden or still empty number turns the part into the question for that element instead of a
  // result.
  if (panel.numberHidden || panel.oxidationNumber.empty()) {
    return "gesucht ist die Oxidationszahl von " + namedElement(panel.element);
  }
  return namedElement(panel.element) + " hat die Oxidationszahl " + number;
}

// The separator goes only between two non-empty pieces, so an empty first part leaves no leading
// separator.
void append(std::string& sentence, const std::string& separator, const std::string& part) {
  if (part.empty()) return;
  if (!sentence.empty()) sentence += separator;
  sentence += part;
}

// A term as it is read: without the blanks that place it on the window.
std::string collapsedBlanks(const std::string& text) {
  std::string result;
  for (const char character : withoutOuterBlanks(text)) {
    // Runs of blanks inside shrink to one; tabs are removed only at the ends: "  +  5 e- " becomes
    // "+ 5 e-".
    if (character == ' ' && !result.empty() && result.back() == ' ') continue;
    result += character;
  }
  return result;
}

std::string equationSide(const std::vector<std::string>& parts) {
  std::string side;
  // Each part is collapsed first, so a coefficient left empty for 1 drops out instead of leaving a
  // double blank.
  for (const std::string& part : parts) append(side, " ", collapsedBlanks(part));
  return side;
}

// "K: links 1, rechts 0"
std::string sideByCountLine(const std::string& what, const std::string& educt,
                            const std::string& product) {
  return what + ": links " + educt + ", rechts " + product;
}

// "+3", "-2", and 0 without a sign.
std::string signedCharge(std::int64_t charge) {
  // std::to_string already writes the minus, so only positive charges get a sign added: 3 gives
  // "+3", -2 gives "-2", 0 gives "0".
  std::string text = charge > 0 ? "+" : "";
  text += std::to_string(charge);
  return text;
}

}  // namespace

// An unknown symbol gives an empty string, which callers test for.
std::string elementName(std::string_view symbol) {
  for (const auto& [known, name] : kElementNames) {
    if (known == symbol) return std::string(name);
  }
  return {};
}

std::string panelSentence(const PanelReading& panel) {
  // With neither formula nor charge, the sentence is "keine Formel" plus any result part.
  if (panel.formula.empty() && panel.charge.empty()) {
    std::string sentence = "keine Formel";
    append(sentence, "; ", resultPart(panel));
    return sentence;
  }
  std::string sentence = panel.charge.empty() ? panel.formula + ", ungeladen"
                                              : panel.formula + " mit der Ladung " + panel.charge;
  append(sentence, "; ", resultPart(panel));
  return sentence;
}

std::string equationSentence(const EquationReading& equation) {
  std::vector<std::string> leftParts{equation.eductCoefficient, formulaWithCharge(equation.educt)};
  leftParts.insert(leftParts.end(), equation.eductTerms.begin(), equation.eductTerms.end());
  std::vector<std::string> rightParts{equation.coefficient, formulaWithCharge(equation.product)};
  rightParts.insert(rightParts.end(), equation.productTerms.begin(), equation.productTerms.end());
  std::string left = equationSide(leftParts);
  std::string right = equationSide(rightParts);
  // Only two empty sides mean no equation; one empty side is named as missing, so the listener
  // still hears "ergibt".
  if (left.empty() && right.empty()) return "keine Gleichung";
  if (left.empty()) left = "kein Edukt";
  if (right.empty()) right = "kein Produkt";
  // If the kind is empty, append lets the medium phrase or the equation open the sentence without
  // a leading separator.
  std::string sentence = collapsedBlanks(equation.kind);
  if (equation.alkaline) append(sentence, " ", "in alkalischer Lösung");
  append(sentence, ": ", left + " ergibt " + right);
  append(sentence, "; ", collapsedBlanks(equation.mark));
  // The ionic line reads "ergibt" for its arrow, like the main line.
  if (equation.ionic) append(sentence, "; ", ionicLineText(*equation.ionic, "ergibt"));
  return sentence;
}

// Any medium other than Alkaline is read as acidic.
std::string mediumSentence(Medium medium) {
  return medium == Medium::Alkaline ? "Gewählt: alkalische Lösung" : "Gewählt: saure Lösung";
}

std::vector<std::string> imbalanceLines(const EquationImbalance& imbalance) {
  // A balanced equation gives no lines at all, not even the heading.
  if (imbalance.balances()) return {};
  std::vector<std::string> lines{"Nicht ausgeglichen:"};
  // Lines follow the elements' order, then the charge, then the terms that cannot be counted;
  // signedCharge marks each charge's sign.
  for (const ElementImbalance& element : imbalance.elements) {
    lines.push_back(sideByCountLine(element.symbol, std::to_string(element.educt),
                                    std::to_string(element.product)));
  }
  if (imbalance.charge) {
    lines.push_back(sideByCountLine("Ladung", signedCharge(imbalance.charge->educt),
                                    signedCharge(imbalance.charge->product)));
  }
  for (const std::string& term : imbalance.uncounted) {
    lines.push_back("„" + term + "“ kann nicht gezählt werden");
  }
  return lines;
}

}  // namespace redox
