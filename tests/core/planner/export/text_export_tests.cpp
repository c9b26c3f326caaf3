// The tables for a terminal: a figure that does not exist is a dash, never a zero, and the
// verdict column holds the short form of the common verdict.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/planner/export/exporters.h"
#include "export_fixtures.h"

namespace planner {
namespace {

// The blank-separated words of the line of `text` that begins with `start`, after `start`.
std::vector<std::string> WordsAfter(const std::string& text, const std::string& start) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(start, 0) == 0) {
      std::istringstream words(line.substr(start.size()));
      std::vector<std::string> out;
      for (std::string word; words >> word;) {
        out.push_back(word);
      }
      return out;
    }
  }
  ADD_FAILURE() << "no line begins with " << start;
  return {};
}

TEST(ExportText, WhatCouldNotBeWorkedOutIsADash) {
  const std::string text = ExportText(testing::ExportResults());
  const std::string dash = "—";
  // The stopped room: the first page's four figures, the layout and the map's six, none there.
  std::vector<std::string> room(11, dash);
  room.insert(room.end(), {"не", "рассчитано"});
  EXPECT_EQ(WordsAfter(text, "2  " + std::string(testing::kStoreName)), room);
  // The line whose cable is unknown: its load and amplifier, but no loss, voltage or current.
  EXPECT_EQ(WordsAfter(text, "L2     Подвал"),
            (std::vector<std::string>{"0", "0,0", "0,0", dash, dash, dash, dash, dash, dash, dash,
                                      "не", "рассчитана"}));
  EXPECT_EQ(WordsAfter(text, "L1     1 этаж").back(), "норме");
  EXPECT_NE(text.find("не соответствует: п. 4.2\n"), std::string::npos);
}

// "R петли, Ом" is the loop's resistance, 2·ρ·l/S at the line's temperature: for 180 m of copper
// 1.5 mm² at 20 °C 2 · 0.0175 · 180 / 1.5 · (1 + 0.004 · 2) = 4.234 Ω, not the 2.170 Ω the
// spread-load model leaves of it.
TEST(ExportText, TheLoopColumnShowsTheLoopsResistance) {
  ProjectResults results = testing::ExportResults();
  results.Lines[0].ResistanceOhm = 4.2336;
  results.Lines[0].EffectiveResistanceOhm = 2.1699;
  const std::vector<std::string> words = WordsAfter(ExportText(results), "L1     1 этаж");
  ASSERT_GE(words.size(), 5u);
  EXPECT_EQ(words[4], "4,234");
}

// The intelligibility columns come only with a room that has acoustics: its field and STI figures,
// the other rooms a dash (or the direct field, when they have a map).
TEST(ExportText, IntelligibilityColumnsOnlyWithAcoustics) {
  ProjectResults results = testing::ExportResults();
  EXPECT_EQ(ExportText(results).find("STI"), std::string::npos);

  results.Rooms[2].Map->Reverberant = true;
  results.Rooms[2].Map->Sti = StiSummary{768, 0.412, 0.523, 0.93, 0.45, 0.5, 0.9};
  const std::string text = ExportText(results);
  EXPECT_NE(text.find("STI мин"), std::string::npos);
  const std::vector<std::string> hall = WordsAfter(text, "3  Зал <А&Б>");
  ASSERT_GE(hall.size(), 17u);
  EXPECT_EQ(std::vector<std::string>(hall.begin() + 13, hall.begin() + 17),
            (std::vector<std::string>{"прямое+отраж.", "0,41", "0,52", "93,0"}));
  const std::string dash = "—";
  const std::vector<std::string> corridor =
      WordsAfter(text, "1  " + std::string(testing::kCorridorName));
  ASSERT_GE(corridor.size(), 16u);
  EXPECT_EQ(std::vector<std::string>(corridor.begin() + 12, corridor.begin() + 16),
            (std::vector<std::string>{"прямое", dash, dash, dash}));
  std::vector<std::string> store(15, dash);
  store.insert(store.end(), {"не", "рассчитано"});
  EXPECT_EQ(WordsAfter(text, "2  " + std::string(testing::kStoreName)), store);
}

// A closed stdout: the writing stops at the first piece refused and says so, and nothing after
// it is offered.
TEST(ExportText, ARefusedPieceStopsTheWriting) {
  int offered = 0;
  EXPECT_FALSE(WriteText(testing::ExportResults(), [&](std::string_view) {
    ++offered;
    return offered < 3;
  }));
  EXPECT_EQ(offered, 3);
}

}  // namespace
}  // namespace planner
