#include "engine/render/mesh/dye.h"

#include <algorithm>
#include <stdexcept>

namespace rimshot {
namespace {

Pigment PigmentOf(const Dye::Term& term, std::vector<std::string>& tones) {
  if (term.tone.empty()) return {(term.color * term.color.a).WithAlpha(term.color.a)};
  const std::size_t slot = std::ranges::find(tones, term.tone) - tones.begin();
  if (slot == kMaxTones) throw std::runtime_error("A mesh has no room for the tone $" + term.tone);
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

Dye Dye::Mixed(const Dye& single, float amount) const {
  Dye mixture = *this;
  mixture.terms.push_back(single.terms.front());
  mixture.terms.back().amount = amount;
  return mixture;
}

Pigment Dye::Resolve(std::vector<std::string>& tones) const {
  Pigment pigment{kClear};
  for (const Term& term : terms) pigment = Lerp(pigment, PigmentOf(term, tones), term.amount);
  return pigment;
}

}  // namespace rimshot
