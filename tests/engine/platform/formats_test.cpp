/*
 * Checks two text formats: JSON records, read and written through one `Fields` method, and local
 * dates. Both readers must return nothing for malformed input, and the JSON one must also give a
 * reason.
 */
#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/platform/json.h"

namespace rimshot {
namespace {

struct Sample {
  enum class Kind { Plain, Fancy };
  struct Item {
    float weight = 0.5f;
    void Fields(JsonFields& json) { json("weight", weight); }
  };

  int count = 7;
  Kind kind = Kind::Plain;
  std::optional<std::string> name;
  std::vector<Item> items;

  // One list serves reading and writing, and its order is the order of the output.
  void Fields(JsonFields& json) {
    json("count", count);
    json("kind", kind);
    json("name", name);
    json("items", items);
  }
};

TEST(Json, RecordsKeepTheirOrderAndTheirDefaults) {
  // An absent or null field keeps its default, so count stays 7, and the unknown key `x` is
  // skipped.
  const auto sample =
      FromJson<Sample>(R"({"items": [{}, {"weight": 0.1}], "kind": 1, "count": null, "x": 1})");
  EXPECT_EQ(ToJson(sample.value()),
            R"({"count":7,"kind":1,"name":null,"items":[{"weight":0.5},{"weight":0.1}]})");

  // Brackets inside a string must not count as nesting, and the invalid byte is written as U+FFFD.
  const std::string brackets = "\"" + std::string(100, '[');
  EXPECT_EQ(FromJson<Sample>(ToJson(Sample{.name = brackets + "\xff"})).value().name, brackets + "\uFFFD");
}

TEST(Json, BadTextGivesAReasonAndNoRecord) {
  // The nesting sits under an unknown key and must be refused even there. Among the numbers,
  // 2147483648 is one more than a 32-bit `int` holds, and 1e39 is beyond a `float`.
  const std::string deep = "{\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const char* text :
       {"", "[]", "{\"count\":", "{\"count\":\"1\"}", "{\"count\":2147483648}", "{\"x\":1e999}",
        "{\"items\":[1]}", "{\"items\":[{\"weight\":1e39}]}", "{\"name\":\"\xff\"}", deep.c_str()}) {
    std::string error;
    EXPECT_FALSE(FromJson<Sample>(text, &error)) << std::string_view(text).substr(0, 40);
    EXPECT_NE(error, "");
  }
  std::string error;
  FromJson<Sample>("{\n  \"count\": 1,\n  \"name\": x\n}", &error);
  // Bytes count from 1: lines of 2 and 14 bytes, then 11 more, put the stray x at 27.
  EXPECT_EQ(error, "invalid JSON at line 3 (byte 27)");
}

TEST(Clock, LocalTextReadsBackAndOnlyRealDatesParse) {
  for (const char* text : {"2024-02-29 23:59:59", "2031-07-01 00:00:00"})
    EXPECT_EQ(Clock::ToLocalText(Clock::ParseLocalText(text).value()), text);
  // 2023 has no 29 February, and text after a complete date is refused too.
  for (const char* text :
       {"", "2023-02-29 10:00:00", "2024-01-01", "2024-01-01 10:00:00 pm", "1/2/2024 10:00:00"})
    EXPECT_FALSE(Clock::ParseLocalText(text)) << text;
}

}  // namespace
}  // namespace rimshot
