/*
 * Reads and writes JSON through one description of the fields, the `visit` function. A null
 * `source_` means writing, where each call appends to `written_`; otherwise a call checks the
 * value at hand and copies it out. Reading goes down through a new `JsonFields` for each member or
 * element, and a mismatch anywhere below is thrown by `Require` and caught in `Read`.
 */
#include "engine/platform/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace rimshot {
namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = 64;

// Counts brackets outside strings before anything is parsed; 64 levels pass and the 65th ends the
// scan.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t at = 0; at < text.size() && depth <= kMaxDepth; ++at) {
    const char letter = text[at];
    if (letter == '"') quoted = !quoted;
    // Skips the escaped character, so that \" does not end the string.
    if (quoted && letter == '\\') ++at;
    if (!quoted) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
  }
  return depth > kMaxDepth;
}

template <class T>
bool Fits(const Json& value) {
  // Comes first, because `get` on a text would throw the library's own type error, which `Read`
  // does not catch.
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  // The limit is one past the maximum: for an int, 2147483647 fits and 2147483648 does not.
  return number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
         number < static_cast<double>(std::numeric_limits<T>::max()) + 1;
}

}  // namespace

Json ParseJson(std::string_view text, std::string* error) {
  std::string reason = "JSON is nested too deeply";
  try {
    if (!NestsTooDeeply(text)) return Json::parse(text);
  } catch (const Json::parse_error& failure) {
    // The library's own message quotes the text, which may hold a secret.
    const std::string_view read = text.substr(0, std::min(failure.byte, text.size()));
    reason =
        fmt::format("invalid JSON at line {} (byte {})", std::ranges::count(read, '\n') + 1, failure.byte);
  } catch (const Json::exception&) {
    // For example 1e999, which no double holds.
    reason = "a JSON number is out of range";
  }
  if (error) *error = reason;
  // Not null, which is a valid document of its own.
  return Json::value_t::discarded;
}

std::string QuoteJson(std::string_view text) {
  // Bytes that are not UTF-8 become the replacement character; by default `dump` would throw.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonFields::Value(bool& value) {
  if (!source_) return void(written_ += value ? "true" : "false");
  Require(source_->is_boolean(), "true or false");
  source_->get_to(value);
}

void JsonFields::Value(int& value) {
  if (!source_) return void(written_ += std::to_string(value));
  Require(Fits<int>(*source_), "a 32-bit integer");
  source_->get_to(value);
}

void JsonFields::Value(std::int64_t& value) {
  if (!source_) return void(written_ += std::to_string(value));
  Require(Fits<std::int64_t>(*source_), "an integer");
  source_->get_to(value);
}

void JsonFields::Value(float& value) {
  // JSON has no infinity or NaN, so these are written as 0.
  if (!source_) return void(written_ += fmt::format("{}", std::isfinite(value) ? value : 0));
  Require(Fits<float>(*source_), "a number");
  source_->get_to(value);
}

void JsonFields::Value(std::string& value) {
  if (!source_) return void(written_ += QuoteJson(value));
  Require(source_->is_string(), "a text");
  source_->get_to(value);
}

// Values are set as the visit goes: after a mismatch, those read before it keep what they were
// given.
bool JsonFields::Read(std::string_view text, const Visit& visit, std::string* error) {
  const Json document = ParseJson(text, error);
  if (document.is_discarded()) return false;
  try {
    JsonFields reader(&document, "the document");
    visit(reader);
    return true;
  } catch (const std::invalid_argument& mismatch) {
    if (error) *error = mismatch.what();
    return false;
  }
}

std::string JsonFields::Write(const Visit& visit) {
  JsonFields writer(nullptr, "");
  visit(writer);
  return std::move(writer.written_);
}

void JsonFields::Member(std::string_view key, const Visit& visit) {
  if (!source_) {
    // A brace at the end can only be the one `Record` has just opened, as a text ends in a quote.
    // Call this within a `Record`, since `back` needs something written.
    if (written_.back() != '{') written_ += ',';
    written_ += QuoteJson(key) + ':';
    return visit(*this);
  }
  const auto found = source_->find(key);
  // A missing or null member leaves the caller's value alone, so what it held before serves as the
  // default.
  if (found == source_->end() || found->is_null()) return;
  JsonFields reader(&*found, key);
  visit(reader);
}

void JsonFields::Record(const Visit& visit) {
  if (source_) {
    Require(source_->is_object(), "an object");
    return visit(*this);
  }
  written_ += '{';
  visit(*this);
  written_ += '}';
}

// `countToWrite` plays no part in reading: the document sets the count, and `visit` must make room
// for each index.
void JsonFields::List(std::size_t countToWrite, const std::function<void(JsonFields&, std::size_t)>& visit) {
  if (source_) {
    Require(source_->is_array(), "a list");
    for (std::size_t index = 0; index < source_->size(); ++index) {
      // Elements go by the key of their list in error messages.
      JsonFields reader(&(*source_)[index], key_);
      visit(reader, index);
    }
    return;
  }
  written_ += '[';
  for (std::size_t index = 0; index < countToWrite; ++index) {
    if (index > 0) written_ += ',';
    visit(*this, index);
  }
  written_ += ']';
}

void JsonFields::Require(bool holds, std::string_view kind) const {
  if (!holds) throw std::invalid_argument(fmt::format("expected {} in {}", kind, key_));
}

}  // namespace rimshot
