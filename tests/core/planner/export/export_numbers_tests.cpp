// Every number a plan holds is a number: tiny, denormal and huge figures through the SVG and DXF
// writers, and the checked conversion they share.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>

#include "core/planner/export/exporters.h"
#include "core/planner/export/plain_number.h"
#include "export_fixtures.h"

namespace planner {
namespace {

// The figure as written, or none where nothing was.
std::optional<std::string> Written(double value, int decimals) {
  std::string text;
  if (!AppendPlainDecimal(text, value, decimals)) {
    EXPECT_TRUE(text.empty()) << value;
    return std::nullopt;
  }
  return text;
}

TEST(PlainDecimal, AFiniteFigureOrNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double Value;
    int Decimals;
    std::optional<std::string> Text;
  } cases[] = {
      {1234.5678, 2, "1234.57"},
      {2.4, 9, "2.4"},
      {-0.001, 2, "0"},  // rounds to zero: no "-0"
      {-0.0, 9, "0"},
      {1e-70, 9, "0"},
      {1e-320, 2, "0"},  // denormal
      {-5e-324, 9, "0"},
      {1e15, 2, "1000000000000000"},
      {1e300, 2, std::nullopt},  // 301 digits: more than the conversion is given room for
      {-std::numeric_limits<double>::max(), 9, std::nullopt},
      {inf, 2, std::nullopt},
      {std::nan(""), 9, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written(c.Value, c.Decimals), c.Text) << c.Value;
  }
}

// The drawings' fast conversion rounds as the standard library's does, to the nearest and a tie
// to the even, and keeps the decimals a DXF real must have.
TEST(PlainDecimal, RoundsAsTheGeneralConversion) {
  const struct {
    double Value;
    int Decimals, Kept;
    const char* Text;
  } cases[] = {
      {0.125, 2, 0, "0.12"},  // exact ties, to the even
      {0.375, 2, 0, "0.38"},
      {2.5, 0, 0, "2"},
      {-3.5, 0, 0, "-4"},
      {2.675, 2, 0, "2.67"},  // 2.67499999… in binary: not a tie
      {1.0000000005, 9, 1, "1.000000001"},
      {2, 9, 1, "2.0"},
      {-1e-10, 9, 1, "0.0"},
      {0.1 + 0.2, 9, 1, "0.3"},
      {12.3, 2, 2, "12.30"},
      {1e8, 9, 1, "100000000.0"},  // past the fast range: the general conversion
  };
  for (const auto& c : cases) {
    std::string text = "x";
    EXPECT_TRUE(AppendPlainDecimal(text, c.Value, c.Decimals, c.Kept)) << c.Value;
    EXPECT_EQ(text, std::string("x") + c.Text) << c.Value;
  }
  std::string text;
  EXPECT_FALSE(AppendPlainDecimal(text, std::nan(""), 2));
  EXPECT_TRUE(text.empty());

  // Figures of every size a plan has, against std::to_chars with the trailing zeros dropped.
  std::uint64_t state = 88172645463325252ULL;
  for (int k = 0; k < 200000; ++k) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
    const int decimals = k % 2 == 0 ? 2 : 9;
    // Half the figures on the grid of the last decimal and a half, where ties and near-ties are.
    const double value = k % 4 < 2
                             ? (unit - 0.5) * std::pow(10.0, k % 7)
                             : (std::floor((unit - 0.5) * 1e6) + 0.5) / std::pow(10.0, decimals);
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    std::string expected(buffer, end);
    expected.erase(expected.find_last_not_of('0') + 1);
    if (expected.back() == '.') {
      expected.pop_back();
    }
    if (expected == "-0") {
      expected = "0";
    }
    std::string written;
    ASSERT_TRUE(AppendPlainDecimal(written, value, decimals));
    ASSERT_EQ(written, expected) << std::hexfloat << value;
  }
}

// Every value of a real group (codes 10–59) is a whole number text, nothing else.
bool RealsAreNumbers(const std::string& dxf) {
  std::istringstream in(dxf);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    const int gc = std::stoi(code);
    if (gc >= 10 && gc <= 59) {
      double parsed = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
      if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(parsed)) {
        return false;
      }
    }
  }
  return true;
}

// Every attribute of the picture is printable text: no byte of a buffer left unwritten.
bool Printable(const std::string& svg) {
  for (const char c : svg) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n') {
      return false;
    }
  }
  return svg.find("nan") == std::string::npos && svg.find("inf") == std::string::npos;
}

TEST(RoomPlans, TinyAndHugeSizesGiveNumbersOrTheRoomsRefusal) {
  const Room corridor = testing::ExportProject().Rooms[0];
  const RoomResult result = testing::ExportResults().Rooms[0];
  for (const double size : {1e-70, 1e-320, 5e-324}) {
    Room room = corridor;
    room.LengthM = size;
    room.WidthM = size;
    const Result<std::string> svg = RoomSvg(room, result);
    ASSERT_TRUE(svg) << size << ": " << svg.Err().Text();
    EXPECT_TRUE(Printable(*svg)) << size;
    const Result<std::string> dxf = RoomDxf(room, result);
    ASSERT_TRUE(dxf) << size << ": " << dxf.Err().Text();
    EXPECT_TRUE(RealsAreNumbers(*dxf)) << size;
  }
  Room huge = corridor;
  huge.LengthM = 1e300;
  EXPECT_EQ(testing::FailureOf(RoomSvg(huge, result)),
            "помещение «Коридор; 1 \"Главный\"»: в плане SVG число вне допустимого диапазона");
  EXPECT_EQ(testing::FailureOf(RoomDxf(huge, result)),
            "помещение «Коридор; 1 \"Главный\"»: в чертеже DXF число вне допустимого диапазона");
}

}  // namespace
}  // namespace planner
