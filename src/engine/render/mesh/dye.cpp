/*
 * Turns the colour mixtures of mesh data into vertex pigments. Load splits the text into terms,
 * and Resolve folds them in order, while PigmentOf gives each tone a slot in a list that the
 * caller keeps across dyes.
 */
#include "engine/render/mesh/dye.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/core/loader.h"

namespace rimshot {
namespace {

Pigment PigmentOf(const Dye::Term& term, std::vector<std::string>& tones) {
  if (term.tone.empty()) return {Premultiplied(term.color)};
  // A tone that is not listed yet gets the slot tones.size(), so a ninth one is refused before it
  // is added.
  const std::size_t slot = std::ranges::find(tones, term.tone) - tones.begin();
  if (slot == kMaxTones) throw std::runtime_error("A mesh has no room for the tone " + term.tone);
  if (slot == tones.size()) tones.push_back(term.tone);
  Pigment pigment{kClear};
  pigment.shares[slot] = 1;
  return pigment;
}

}  // namespace

Dye Dye::Tone(std::string name) {
  Dye dye;
  dye.terms[0].tone = std::move(name);
  return dye;
}

void Dye::Load(const Node& node, Loader& loader) {
  terms.clear();
  std::istringstream mixture(node.Text());
  for (std::string text; std::getline(mixture, text, '+');) {
    Node name = node, amount = node;
    amount.text = "1";
    // With no amount in the text there is nothing to extract, and amount.text keeps its "1".
    std::istringstream(text) >> name.text >> amount.text;
    Term& term = terms.emplace_back(Term{.amount = amount.Float()});
    if (name.text.starts_with('_')) {
      term.tone = name.text;
    } else {
      term.color = loader.ReadColor(name);
    }
  }
}

Dye Dye::Mixed(const Dye& single, float amount) const {
  Dye mixture = *this;
  mixture.terms.push_back(single.terms.front());
  mixture.terms.back().amount = amount;
  return mixture;
}

Pigment Dye::Resolve(std::vector<std::string>& tones) const {
  Pigment pigment{kClear};
  // `_City + _Haze 0.4 + white 0.2` ends as 0.48 _City, 0.32 _Haze and 0.2 white.
  for (const Term& term : terms) pigment = Lerp(pigment, PigmentOf(term, tones), term.amount);
  return pigment;
}

}  // namespace rimshot
