// Drawings written by hand that a careless reader would crash on, loop over or fill memory with:
// each is read without harm, refused with its line, or its bad entity left out with a note.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/planner/import/dxf_reader.h"
#include "core/planner/import/dxf_text.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

// A drawing of the given entities in the ENTITIES section, each a run of "code\nvalue\n" lines.
std::string Entities(const std::string& body) {
  return "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + body +
         "0\nENDSEC\n0\nEOF\n";
}

std::string Light(const std::string& count, const std::string& vertices) {
  return "0\nLWPOLYLINE\n8\nROOMS\n90\n" + count + "\n70\n1\n" + vertices;
}

TEST(DxfGuardTest, LightPolylineCountIsTheVerticesItHolds) {
  const std::string square = "10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n3\n10\n0\n20\n3\n";
  // A count far too large (the library would allocate by it), negative, missing, too small; a
  // y before any x (the library would write before its array).
  for (const std::string& text :
       {Light("2000000000", square), Light("-5", square), Light("1", square),
        "0\nLWPOLYLINE\n8\nROOMS\n70\n1\n" + square, Light("4", "20\n7\n42\n1\n" + square)}) {
    SCOPED_TRACE(text.substr(0, 40));
    const Result<DxfDrawing> drawing = ReadDxfDrawing(Entities(text));
    ASSERT_TRUE(drawing.Ok()) << drawing.Err().Text();
    ASSERT_EQ(drawing->Model.Polylines.size(), 1u);
    const DxfPolyline& polyline = drawing->Model.Polylines[0];
    EXPECT_TRUE(polyline.Closed);
    ASSERT_EQ(polyline.Vertices.size(), 4u);
    EXPECT_EQ(polyline.Vertices[2].X, 4);
    EXPECT_EQ(polyline.Vertices[2].Y, 3);
    EXPECT_EQ(polyline.Vertices[0].Bulge, 0);
  }
}

TEST(DxfGuardTest, BrokenDrawingsAreRefusedWithTheirLine) {
  struct Case {
    std::string Bytes;
    std::string Message;
  };
  const std::vector<Case> cases = {
      {"", "файл пуст"},
      {"AutoCAD Binary DXF\r\n\x1a", "двоичный DXF"},
      {"0\nSECTION\n2\nENTITIES\nabc\nLINE\n", "строка 5: ожидается код группы"},
      {"0\nSECTION\n2\nENTITIES\n-1\nLINE\n", "строка 5: ожидается код группы"},
      {"0\nSECTION\n2\nENTITIES\n99999999999\nLINE\n", "строка 5: ожидается код группы"},
  };
  for (const Case& c : cases) {
    const Result<DxfDrawing> drawing = ReadDxfDrawing(c.Bytes);
    ASSERT_FALSE(drawing.Ok()) << c.Message;
    EXPECT_NE(drawing.Err().Message.find(c.Message), std::string::npos) << drawing.Err().Message;
  }
}

TEST(DxfGuardTest, CountsPastTheLimitsAreRefused) {
  DxfLimits limits;
  limits.MaxEntities = 3;
  limits.MaxPolylineVertices = 3;
  limits.MaxVertices = 5;
  const std::string line = "0\nLINE\n8\nW\n10\n0\n20\n0\n11\n1\n21\n1\n";
  const std::string triangle = "10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n";
  const std::string heavy = "0\nPOLYLINE\n8\nR\n66\n1\n70\n1\n";
  const std::string vertex = "0\nVERTEX\n8\nR\n10\n1\n20\n2\n";
  struct Case {
    std::string Body;
    std::string Message;
  };
  const std::vector<Case> cases = {
      {line + line + line + line, "больше 3 объектов"},
      {Light("4", triangle + "10\n0\n20\n1\n"), "полилиния из более чем 3 вершин"},
      {heavy + vertex + vertex + vertex + vertex + "0\nSEQEND\n", "более чем 3 вершин"},
      {Light("3", triangle) + Light("3", triangle), "больше 5 вершин"},
  };
  for (const Case& c : cases) {
    const Result<DxfDrawing> drawing = ReadDxfDrawing(Entities(c.Body), limits);
    ASSERT_FALSE(drawing.Ok()) << c.Message;
    EXPECT_NE(drawing.Err().Message.find(c.Message), std::string::npos) << drawing.Err().Message;
  }
  const Result<DxfDrawing> fits = ReadDxfDrawing(Entities(line + line + line), limits);
  ASSERT_TRUE(fits.Ok());
  EXPECT_EQ(fits->Model.Lines.size(), 3u);
}

TEST(DxfGuardTest, EntityWithBadNumberIsLeftOutWithANote) {
  const std::string good = "0\nLINE\n8\nW\n10\n0\n20\n0\n11\n1\n21\n1\n";
  for (const char* bad : {"1e999", "nan", "inf", "abc", "1e13", ""}) {
    SCOPED_TRACE(bad);
    const std::string body = good + "0\nLINE\n8\nW\n10\n" + bad + "\n20\n0\n11\n1\n21\n1\n" +
                             "0\nPOLYLINE\n8\nR\n70\n1\n0\nVERTEX\n10\n0\n20\n" + bad +
                             "\n0\nVERTEX\n10\n5\n20\n5\n0\nSEQEND\n" + good;
    const Result<DxfDrawing> drawing = ReadDxfDrawing(Entities(body));
    ASSERT_TRUE(drawing.Ok()) << drawing.Err().Text();
    EXPECT_EQ(drawing->Model.Lines.size(), 2u);
    EXPECT_TRUE(drawing->Model.Polylines.empty());
    ASSERT_EQ(drawing->Notes.size(), 2u);
    EXPECT_NE(drawing->Notes[0].find("строка 31: LINE (строка 27) пропущен"), std::string::npos)
        << drawing->Notes[0];
    EXPECT_NE(drawing->Notes[1].find("POLYLINE"), std::string::npos);
  }
  // A huge integer where the library would read it with atoi.
  const Result<DxfDrawing> flags =
      ReadDxfDrawing(Entities(Light("3", "10\n0\n20\n0\n") + "0\nCIRCLE\n8\nC\n62\n" +
                              "99999999999999\n10\n0\n20\n0\n40\n1\n"));
  ASSERT_TRUE(flags.Ok());
  EXPECT_TRUE(flags->Model.Arcs.empty());
}

TEST(DxfGuardTest, TruncatedAndOverlongDrawingsReadWhatTheyHold) {
  // The file stops inside a polyline; a text of 5000 letters; CR LF line ends and blanks.
  const std::string longText(5000, 'x');
  const std::string body = "0\r\nTEXT\r\n  8\r\nN\r\n 10\r\n1\r\n 20\r\n2\r\n  1\r\n" + longText +
                           "\r\n" +
                           "0\nPOLYLINE\n8\nR\n70\n1\n0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n5";
  const Result<DxfDrawing> drawing = ReadDxfDrawing("0\nSECTION\n2\nENTITIES\n" + body);
  ASSERT_TRUE(drawing.Ok()) << drawing.Err().Text();
  ASSERT_EQ(drawing->Model.Texts.size(), 1u);
  EXPECT_EQ(drawing->Model.Texts[0].Text, std::string(1000, 'x'));
  EXPECT_EQ(drawing->Model.Texts[0].At.Y, 2);
}

TEST(DxfGuardTest, PlaneSeenFromBelowIsMirroredBack) {
  // An arc round (2; 0) from 0° to 90° in a plane whose normal points down is, seen from above,
  // the arc round (−2; 0) from 90° to 180°; what comes after it is drawn as written.
  const Result<DxfDrawing> drawing = ReadDxfDrawing(
      Entities("0\nARC\n8\nD\n10\n2\n20\n0\n40\n1\n50\n0\n51\n90\n210\n0\n220\n0\n230\n-1\n"
               "0\nLINE\n8\nW\n10\n2\n20\n0\n11\n3\n21\n0\n"
               "0\nARC\n8\nD\n10\n2\n20\n0\n40\n1\n50\n0\n51\n90\n"));
  ASSERT_TRUE(drawing.Ok());
  ASSERT_EQ(drawing->Model.Arcs.size(), 2u);
  EXPECT_EQ(drawing->Model.Arcs[1].Centre.X, 2);  // the next plane is the usual one again
  const DxfArc& arc = drawing->Model.Arcs[0];
  EXPECT_EQ(arc.Centre.X, -2);
  EXPECT_EQ(arc.StartDeg, 90);
  EXPECT_EQ(arc.EndDeg, 180);
  ASSERT_EQ(drawing->Model.Lines.size(), 1u);
  EXPECT_EQ(drawing->Model.Lines[0].From.X, 2);
}

TEST(DxfGuardTest, OnlyRegularFilesAreRead) {
  TempFolder folder;
  const Result<DxfDrawing> dir = ReadDxfFile(folder.Path());
  ASSERT_FALSE(dir.Ok());
  EXPECT_EQ(dir.Err().Text(), folder.Path() + ": это не файл чертежа");
  // A named pipe with no writer would block a plain open.
  ASSERT_EQ(::mkfifo(folder.File("pipe.dxf").c_str(), 0600), 0);
  EXPECT_FALSE(ReadDxfFile(folder.File("pipe.dxf")).Ok());
  const Result<DxfDrawing> missing = ReadDxfFile(folder.File("нет.dxf"));
  ASSERT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Err().Place, folder.File("нет.dxf"));
}

TEST(DxfTextTest, CodesAndFormattingBecomePlainText) {
  struct Case {
    std::string Raw;
    bool MText;
    DxfTextCoding Coding;
    std::string Plain;
  };
  const std::vector<Case> cases = {
      {"\xCA\xEB\xE0\xF1\xF1 1", false, DxfTextCoding::Cp1251, "Класс 1"},
      {"\\U+0417\\U+0430\\U+043B", false, DxfTextCoding::Latin1, "Зал"},
      {"Класс", false, DxfTextCoding::Latin1, "Класс"},  // UTF-8 whatever the code page
      {"Caf\xE9", false, DxfTextCoding::Latin1, "Café"},
      {"\xFF\xFE", false, DxfTextCoding::Utf8, "\uFFFD\uFFFD"},
      {"%%c50 %%d %%p5 100%%%", false, DxfTextCoding::Utf8, "⌀50 ° ±5 100%"},
      {"{\\fArial|b1|i0|c204|p34;Коридор}", true, DxfTextCoding::Utf8, "Коридор"},
      {"Класс\\P  12", true, DxfTextCoding::Utf8, "Класс 12"},
      {"\\A1;\\H2.5x;\\C1;Зал \\S1^2;", true, DxfTextCoding::Utf8, "Зал 1/2"},
      {"a\\\\b\\{c\\}", true, DxfTextCoding::Utf8, "a\\b{c}"},
      {"\\Lподчерк\\l", true, DxfTextCoding::Utf8, "подчерк"},
      {"\\fArial", true, DxfTextCoding::Utf8, ""},  // a code without its end takes the rest
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.MText ? DxfPlainMText(c.Raw, c.Coding) : DxfPlainText(c.Raw, c.Coding), c.Plain)
        << c.Raw;
  }
  EXPECT_EQ(CodingOf("AC1015", "ANSI_1251"), DxfTextCoding::Cp1251);
  EXPECT_EQ(CodingOf("AC1027", "ANSI_1251"), DxfTextCoding::Utf8);
  EXPECT_EQ(CodingOf("AC1015", "ANSI_1252"), DxfTextCoding::Latin1);
}

}  // namespace
}  // namespace planner
