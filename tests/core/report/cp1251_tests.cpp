#include "core/report/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// The UTF-8 bytes of one code point.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

TEST(Cp1251, TableAgreesWithIconvOverTheUpperHalf) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const char32_t ours = Cp1251HighTable()[static_cast<std::size_t>(byte - 0x80)];
    if (done == static_cast<size_t>(-1)) {
      EXPECT_EQ(ours, 0u) << std::hex << byte;
      continue;
    }
    const std::string theirs(out, sizeof out - outLeft);
    EXPECT_EQ(Utf8(ours), theirs) << std::hex << byte;
    EXPECT_EQ(EncodeCp1251(theirs), std::string(1, static_cast<char>(byte))) << std::hex << byte;
  }
  iconv_close(cd);
}

TEST(Cp1251, EncodesTheReportCharactersAndMarksTheRest) {
  EXPECT_EQ(EncodeCp1251("°С"), "\xB0\xD1");
  EXPECT_EQ(EncodeCp1251("№ Ёё"), "\xB9 \xA8\xB8");
  EXPECT_EQ(EncodeCp1251("Расчет-Г.txt"), "\xD0\xE0\xF1\xF7\xE5\xF2-\xC3.txt");
  EXPECT_EQ(EncodeCp1251("ASCII 1.5\r\n"), "ASCII 1.5\r\n");
  EXPECT_EQ(EncodeCp1251("中"), "?");
  EXPECT_EQ(EncodeCp1251("a\xFF"
                         "b"),
            "a?b");
  EXPECT_EQ(EncodeCp1251("\xD0"), "?");  // a sequence cut short
}

}  // namespace
