/*
 * Writes an equation as text: a count of 1 is left out before its species, the terms of a side are
 * joined by " + ", and the two sides are set around the given arrow.
 */
#include "engine/equation_line.h"

namespace redox {

std::string countedTermText(std::int64_t count, std::string_view species) {
  if (count == 1) return std::string(species);
  return std::to_string(count) + " " + std::string(species);
}

std::string equationSideText(const std::vector<std::string>& terms) {
  std::string side;
  for (const std::string& term : terms) {
    // There is no separator before the first term, so an empty list gives an empty side.
    if (!side.empty()) side += " + ";
    side += term;
  }
  return side;
}

std::string equationSideText(const std::vector<CountedTerm>& terms) {
  std::vector<std::string> texts;
  texts.reserve(terms.size());
  for (const CountedTerm& term : terms) texts.push_back(countedTermText(term.count, term.species));
  return equationSideText(texts);
}

std::string equationLineText(const std::vector<CountedTerm>& educts,
                             const std::vector<CountedTerm>& products, std::string_view arrow) {
  std::string line = equationSideText(educts);
  line += arrow;
  line += equationSideText(products);
  return line;
}

}  // namespace redox
