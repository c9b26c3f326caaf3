// File names made from room names: whatever a room is called, the name stays one entry of the
// chosen folder, holds only whole UTF-8 characters and fits 100 bytes.
#include <gtest/gtest.h>

#include "core/planner/export/exporters.h"

namespace planner {
namespace {

struct NameCase {
  int Index;
  std::string Room;
  std::string Expected;
};

TEST(SafeFileName, Cases) {
  const NameCase cases[] = {
      {1, "Коридор 1", "01-Коридор 1.svg"},
      {12, "Зал", "12-Зал.svg"},
      {1234, "Зал", "1234-Зал.svg"},
      {3, "../../etc/passwd", "03-_.._etc_passwd.svg"},
      {3, "a\\b:c*d?e\"f<g>h|i", "03-a_b_c_d_e_f_g_h_i.svg"},
      {4,
       "tab\there\nnew\x7f"
       "del",
       "04-tab_here_new_del.svg"},
      {5, "\xC2\x85next\xE2\x80\xA8line", "05-_next_line.svg"},  // C1 NEL, line separator
      {6, ".hidden", "06-hidden.svg"},
      {7, " ..", "07.svg"},
      {8, "", "08.svg"},
      {9, "end. ", "09-end.svg"},
      {10, "bad \xFF\xC3 bytes \xED\xA0\x80",
       "10-bad __ bytes ___.svg"},  // \xED\xA0\x80: surrogate
      {11, std::string(200, 'x'), "11-" + std::string(93, 'x') + ".svg"},
      // 100 bytes at most, never half a character: "12-" + 46 × "ж" (92 bytes) + ".svg" is 99.
      {12, std::string("жжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжж"),
       "12-" + std::string("жжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжж") + ".svg"},
  };
  for (const auto& c : cases) {
    const std::string name = SafeFileName(c.Index, c.Room, "svg");
    EXPECT_EQ(name, c.Expected) << c.Room;
    EXPECT_LE(name.size(), 100u) << c.Room;
  }
  EXPECT_EQ(SafeFileName(2, "План", ".dxf"), "02-План.dxf");
  EXPECT_EQ(SafeFileName(2, "План", "x/../y"), "02-План.x__y");
}

}  // namespace
}  // namespace planner
