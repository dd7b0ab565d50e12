/*
 * Splits a script line into words and numbers by moving a view along the caller's text. The view
 * is kept trimmed at both ends, which is why an empty one means the end of the line. It owns
 * nothing, so the text must outlive the Words object.
 */
#include "playtest/words.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace rimshot {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // For text of blanks alone the search gives npos, and the minimum then removes everything.
  // Below, npos + 1 wraps to 0, which keeps the result empty.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
std::optional<Number> As(std::string_view text) {
  Number value{};
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
  // Stopping short of the end rejects "12px". The finiteness test is needed because from_chars
  // accepts "inf" and "nan".
  return error == std::errc() && stop == text.end() && std::isfinite(value) ? std::optional(value)
                                                                            : std::nullopt;
}

}  // namespace

Words::Words(std::string_view line) : left_(Trimmed(line).starts_with('#') ? "" : Trimmed(line)) {}

std::string Words::Next() {
  if (AtEnd()) throw std::runtime_error("the line ends too early");
  // For the last word the search gives npos, and substr then takes all that is left.
  const std::string_view word = left_.substr(0, left_.find_first_of(kBlanks));
  left_ = Trimmed(left_.substr(word.size()));
  return std::string(word);
}

float Words::Number() {
  const std::string word = Next();
  const std::optional<float> number = AsFloat(word);
  if (!number) throw std::runtime_error("'" + word + "' is not a number");
  return *number;
}

Vec2 Words::Point() {
  const float x = Number();
  return {x, Number()};
}

std::string Words::Rest() { return std::string(std::exchange(left_, "")); }

std::optional<int> AsInt(std::string_view text) { return As<int>(text); }
std::optional<float> AsFloat(std::string_view text) { return As<float>(text); }

}  // namespace rimshot
