#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rimshot {

/// Parses text from anywhere. Text that is malformed, not UTF-8 or nested too deeply gives a value that
/// `is_discarded()`, and the reason in `error`. It never throws.
nlohmann::json ParseJson(std::string_view text, std::string* error = nullptr);

/// `text` as a JSON string. Bytes that are not UTF-8 are replaced.
std::string QuoteJson(std::string_view text);

/// Reads or writes a plain record, which names its members once for both:
///
///     void Fields(JsonFields& json) {
///       json("State", state);
///       json("Progress", progress);
///     }
///
/// Members are booleans, integers, enumerations, floats, texts, records, and vectors and optionals of those.
class JsonFields {
 public:
  using Visit = std::function<void(JsonFields&)>;

  template <class T>
  void operator()(std::string_view key, T& member) {
    Member(key, [&](JsonFields& json) { json.Value(member); });
  }

  void Value(bool& value);
  void Value(int& value);
  void Value(std::int64_t& value);
  void Value(float& value);
  void Value(std::string& value);

  template <class T>
  void Value(std::optional<T>& value) {
    if (source_) value.emplace();
    value ? Value(*value) : Null();
  }

  template <class T>
  void Value(std::vector<T>& items) {
    if (source_) items.clear();
    List(items.size(), [&](JsonFields& json, std::size_t index) {
      json.Value(index < items.size() ? items[index] : items.emplace_back());
    });
  }

  template <class T>
  void Value(T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(value);
      Value(number);
      if (source_) value = static_cast<T>(number);
    } else {
      Record([&](JsonFields& json) { value.Fields(json); });
    }
  }

  // What `FromJson` and `ToJson` are made of.
  static bool Read(std::string_view text, const Visit& visit, std::string* error);
  static std::string Write(const Visit& visit);

 private:
  JsonFields(const nlohmann::json* source, std::string_view key) : source_(source), key_(key) {}

  void Member(std::string_view key, const Visit& visit);
  void Record(const Visit& visit);
  void List(std::size_t countToWrite, const std::function<void(JsonFields&, std::size_t)>& visit);
  void Null() { written_ += "null"; }
  void Require(bool holds, std::string_view kind) const;

  const nlohmann::json* source_;  // null while writing
  std::string_view key_;          // names the member in errors
  std::string written_;
};

/// The record in `text`; members that are missing or null keep their defaults. Text that does not parse, or
/// has a member of the wrong type, gives nothing, and the reason in `error`.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  T record{};
  if (!JsonFields::Read(
          text, [&](JsonFields& json) { json.Value(record); }, error))
    return std::nullopt;
  return record;
}

/// The members in the order that `Fields` names them, without white space.
template <class T>
std::string ToJson(const T& record) {
  // Writing changes nothing; `Fields` is non-const only because it also reads.
  return JsonFields::Write([&](JsonFields& json) { json.Value(const_cast<T&>(record)); });
}

}  // namespace rimshot
