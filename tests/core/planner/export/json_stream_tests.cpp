// The JSON writer against nlohmann-json's own dump of the same values, the reference every reader
// of the results was written against: the layout, the escapes of awkward strings and bytes that
// are not UTF-8, and the numbers' text; then a sink that refuses, and a document handed out in
// pieces.
#include "core/planner/export/json_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/export/exporters.h"

namespace planner {
namespace {

using ordered_json = nlohmann::ordered_json;

std::string Dumped(const ordered_json& value) {
  return value.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

template <typename F>
std::string Written(F write) {
  std::string text;
  JsonStream out([&text](std::string_view piece) {
    text.append(piece);
    return true;
  });
  write(out);
  EXPECT_TRUE(out.Finish());
  return text;
}

TEST(JsonStream, NestingIsLaidOutAsTheLibraryDumpsIt) {
  ordered_json expected;
  expected["empty_array"] = ordered_json::array();
  expected["empty_object"] = ordered_json::object();
  expected["list"] = {1, nullptr, true, ordered_json::array({false}), {{"k", "v"}}};
  expected["last"] = ordered_json::object({{"inner", ordered_json::array()}});
  const std::string text = Written([](JsonStream& out) {
    out.BeginObject();
    out.Key("empty_array");
    out.BeginArray();
    out.EndArray();
    out.Key("empty_object");
    out.BeginObject();
    out.EndObject();
    out.Key("list");
    out.BeginArray();
    out.Integer(1);
    out.Null();
    out.Bool(true);
    out.BeginArray();
    out.Bool(false);
    out.EndArray();
    out.BeginObject();
    out.Key("k");
    out.String("v");
    out.EndObject();
    out.EndArray();
    out.Key("last");
    out.BeginObject();
    out.Key("inner");
    out.BeginArray();
    out.EndArray();
    out.EndObject();
    out.EndObject();
  });
  EXPECT_EQ(text, Dumped(expected));
}

TEST(JsonStream, StringsAreEscapedAndBrokenUtf8ReplacedAsTheLibraryDoes) {
  const std::vector<std::string> cases = {
      "Школа № 5 \"главный\" \\ корпус",
      std::string("\x01\x1f\b\f\n\r\t\x7f", 8),
      std::string("a\0b", 3),
      "эмодзи \xF0\x9F\x94\x8A и ∑",
      "\x80 одиночный продолжающий байт",
      "обрезан в конце \xE2\x82",
      "обрезан \xE2\x82x посередине",
      "\xC3",
      "\xC0\xAF излишняя форма",
      "\xED\xA0\x80 суррогат",
      "\xF4\x90\x80\x80 за U+10FFFF",
      "\xF5\xFF",
      "\xF0\x9F\x94 три из четырех",
  };
  for (const std::string& text : cases) {
    const std::string written = Written([&text](JsonStream& out) {
      out.BeginArray();
      out.String(text);
      out.EndArray();
    });
    EXPECT_EQ(written, Dumped(ordered_json::array({text}))) << text;
    EXPECT_TRUE(nlohmann::json::accept(written)) << text;
  }
}

TEST(JsonStream, NumbersAreRoundedAndNeverInfOrNan) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double Value;
    int Decimals;
    const char* Text;
  } rounded[] = {
      {94.0, 3, "94"},       {1.23456, 3, "1.235"},  {-2.0005, 3, "-2.001"},
      {0.00004, 4, "0"},     {-0.00004, 4, "0"},  // never "-0"
      {0.0001, 4, "0.0001"}, {-41.275, 2, "-41.28"}, {123456789.125, 3, "123456789.125"},
      {1e300, 3, "1e+300"},  {1e308, 3, "null"},  // the rounding itself would overflow
      {inf, 3, "null"},      {-inf, 2, "null"},      {nan, 3, "null"},
  };
  for (const auto& c : rounded) {
    EXPECT_EQ(Written([&c](JsonStream& out) { out.Number(c.Value, c.Decimals); }),
              std::string(c.Text) + "\n")
        << c.Value;
  }
  const struct {
    double Value;
    const char* Text;
  } plain[] = {{0.45, "0.45"}, {1.0, "1.0"}, {0.1 + 0.2, "0.30000000000000004"}, {nan, "null"}};
  for (const auto& c : plain) {
    EXPECT_EQ(Written([&c](JsonStream& out) { out.Double(c.Value); }), std::string(c.Text) + "\n");
    if (std::isfinite(c.Value)) {
      EXPECT_EQ(Written([&c](JsonStream& out) { out.Double(c.Value); }), Dumped(c.Value));
    }
  }
}

TEST(JsonStream, ARefusingSinkFailsTheWriting) {
  JsonStream out([](std::string_view) { return false; });
  out.BeginArray();
  out.String("x");
  out.EndArray();
  EXPECT_FALSE(out.Finish());
}

// Enough rooms for the document to leave in several pieces, which together are the whole text,
// and for the rooms to be laid out on several cores in more than two batches: every room once, in
// its place, the whole laid out as the library dumps it.
TEST(JsonStream, TheResultsLeaveInPiecesThatMakeTheWholeDocument) {
  Project project;
  project.Name = "Много помещений";
  for (int i = 0; i < 600; ++i) {
    Room room;
    room.Name = "Помещение " + std::to_string(i);
    room.LengthM = 10 + i % 7;
    room.WidthM = 6;
    room.CeilingM = 3;
    room.NoiseDb = 50;
    room.OverlapDb = 15;
    project.Rooms.push_back(room);
  }
  const ProjectResults results = Evaluate(project);
  std::vector<std::string> pieces;
  ASSERT_TRUE(WriteJson(results, [&pieces](std::string_view piece) {
    pieces.emplace_back(piece);
    return true;
  }));
  EXPECT_GT(pieces.size(), 2u);
  std::string whole;
  for (const std::string& piece : pieces) {
    whole += piece;
  }
  EXPECT_EQ(whole, ExportJson(results));
  const auto json = ordered_json::parse(whole);
  ASSERT_EQ(json["rooms"].size(), 600u);
  for (std::size_t i = 0; i < 600; ++i) {
    ASSERT_EQ(json["rooms"][i]["name"], "Помещение " + std::to_string(i)) << i;
  }
  EXPECT_EQ(Dumped(json), whole);
}

}  // namespace
}  // namespace planner
