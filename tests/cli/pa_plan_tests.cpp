// pa-plan as a user runs it: its outputs against golden files, its exit codes, and one clear line
// on stderr for every usage error and bad file, with nothing written anywhere.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int Code = -1;
  std::string Out, Err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs pa-plan with the arguments (already quoted for the shell) in `folder`.
Outcome PaPlan(const std::string& args, const TempFolder& folder) {
  const std::string out = folder.File(".out"), err = folder.File(".err");
  const std::string command = "cd '" + folder.Path() + "' && '" PA_PLAN "' " + args + " >'" + out +
                              "' 2>'" + err + "' </dev/null";
  const int status = std::system(command.c_str());
  Outcome run;
  run.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadFile(out);
  run.Err = ReadFile(err);
  fs::remove(out);
  fs::remove(err);
  return run;
}

TEST(PaPlan, TheExampleProjectPrintsItsTablesAndItsJsonAsRecorded) {
  TempFolder folder;
  const Outcome text = PaPlan("'" PLANNER_EXAMPLE "'", folder);
  EXPECT_EQ(text.Code, 0) << text.Err;
  EXPECT_EQ(text.Err, "");  // no progress when stderr is no terminal
  EXPECT_EQ(text.Out, ReadFile(CLI_FIXTURES "/school.txt"));
  const Outcome json = PaPlan("--json '" PLANNER_EXAMPLE "'", folder);
  EXPECT_EQ(json.Code, 0) << json.Err;
  EXPECT_EQ(json.Out, ReadFile(CLI_FIXTURES "/school.results.json"));
  EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

// The JSON leaves in pieces as it is written: a full disk fails the run with one line, not a cut
// document and exit code 0.
TEST(PaPlan, AJsonRunIntoAFullDiskFailsWithOneLine) {
  TempFolder folder;
  const std::string err = folder.File(".err");
  const std::string command =
      "'" PA_PLAN "' --json '" PLANNER_EXAMPLE "' >/dev/full 2>'" + err + "' </dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(ReadFile(err), "pa-plan: не удалось вывести результаты\n");
}

TEST(PaPlan, CheckExitsWithOneWhenACheckFails) {
  TempFolder folder;
  EXPECT_EQ(PaPlan("--check '" PLANNER_EXAMPLE "'", folder).Code, 1);
  const std::string hall =
      "{\"name\": \"Холл\", \"length_m\": 6, \"width_m\": 6, \"ceiling_m\": 3,"
      " \"noise_db\": 50, \"overlap_db\": 15";
  folder.Write("ok.json",
               "{\"format\": \"pa-project\", \"version\": 1, \"lines\": [{\"id\":"
               " \"L1\", \"length_m\": 10}], \"rooms\": [" +
                   hall + ", \"line\": \"L1\"}]}");
  const Outcome ok = PaPlan("--check --json ok.json", folder);
  EXPECT_EQ(ok.Code, 0) << ok.Out;
  EXPECT_NE(ok.Out.find("\"ok\": true"), std::string::npos);
  // The same hall on no line: its loudspeakers are driven by nothing.
  folder.Write("loose.json",
               "{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [" + hall + "}]}");
  const Outcome loose = PaPlan("--check loose.json", folder);
  EXPECT_EQ(loose.Code, 1) << loose.Out;
  EXPECT_NE(loose.Out.find("громкоговорители не подключены к линии"), std::string::npos)
      << loose.Out;
  EXPECT_NE(loose.Out.find("QL-12, не подключены к линии"), std::string::npos) << loose.Out;
}

TEST(PaPlan, UsageErrorsAndBadFilesExitWithTwoAndOneLineOnStderr) {
  TempFolder folder;
  folder.Write("syntax.json", "{\"format\": \"pa-project\",\n  \"version\": 1,\n  \"rooms\": [}");
  folder.Write("value.json",
               "{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [{\"name\": \"A\","
               " \"length_m\": -30, \"width_m\": 2, \"ceiling_m\": 3}]}");
  folder.Write("newer.json", "{\"format\": \"pa-project\", \"version\": 2, \"rooms\": []}");
  fs::create_directory(folder.File("folder.json"));
  const auto before = FolderEntries(folder.Path());
  const struct {
    std::string Args;
    std::string Line;
  } cases[] = {
      {"", "pa-plan: не указан файл проекта; справка: pa-plan --help"},
      {"--frobnicate syntax.json",
       "pa-plan: неизвестный параметр или лишний аргумент: --frobnicate; справка: pa-plan --help"},
      {"--threads x value.json",
       "pa-plan: недопустимое значение параметра --threads; справка: pa-plan --help"},
      {"missing.json", "pa-plan: missing.json: файл не найден"},
      {"folder.json", "pa-plan: folder.json: это папка, а не файл"},
      {"syntax.json", "pa-plan: syntax.json:3:13: ожидается значение"},
      {"value.json", "pa-plan: value.json: rooms[0].length_m: ожидается положительное число"},
      {"--check --json newer.json",
       "pa-plan: newer.json: version: версия 2 новее, чем понимает эта программа (1)"},
  };
  for (const auto& c : cases) {
    const Outcome run = PaPlan(c.Args, folder);
    EXPECT_EQ(run.Code, 2) << c.Args;
    EXPECT_EQ(run.Out, "") << c.Args;
    ASSERT_FALSE(run.Err.empty()) << c.Args;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_EQ(run.Err.back(), '\n');
    if (!c.Line.empty()) {
      EXPECT_EQ(run.Err, c.Line + "\n");
    }
  }
  EXPECT_EQ(FolderEntries(folder.Path()), before);
  for (const char* name : {"syntax.json", "value.json"}) {
    EXPECT_FALSE(ReadFile(folder.File(name)).empty());
  }
}

// Outputs that would replace the project, empty targets and a run far beyond any building are
// refused with one line before anything is made or written.
TEST(PaPlan, HostileRunsAreRefusedBeforeAnythingIsWritten) {
  TempFolder folder;
  const std::string project =
      "{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [{\"name\": \"Холл\","
      " \"length_m\": 6, \"width_m\": 6, \"ceiling_m\": 3}]}";
  folder.Write("p.json", project);
  folder.Write("rooms.csv", project);
  // 4,000 halls of 1000 × 60 m, each 7,518 loudspeakers over 800 × 48 points.
  std::string big = "{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [";
  for (int i = 0; i < 4000; ++i) {
    big += std::string(i > 0 ? "," : "") + "{\"name\": \"Цех " + std::to_string(i) +
           "\", \"length_m\": 1000, \"width_m\": 60, \"ceiling_m\": 3, \"noise_db\": 40}";
  }
  folder.Write("big.json", big + "]}");
  const auto before = FolderEntries(folder.Path());
  const struct {
    std::string Args;
    std::string Line;
  } cases[] = {
      {"--xlsx p.json p.json", "pa-plan: p.json: это файл проекта, экспорт не может его заменить"},
      {"--csv . rooms.csv",
       "pa-plan: ./rooms.csv: это файл проекта, экспорт не может его заменить"},
      {"--xlsx '' p.json", "pa-plan: --xlsx: не указан файл; справка: pa-plan --help"},
      {"--csv '' p.json", "pa-plan: --csv: не указана папка; справка: pa-plan --help"},
      {"--csv . big.json",
       "pa-plan: big.json: карты уровня требуют 1,15·10¹² пар «точка × громкоговоритель», больше "
       "допустимых 10¹²: расчет займет часы и много памяти; чтобы все же начать его, добавьте "
       "--no-limit"},
  };
  for (const auto& c : cases) {
    const Outcome run = PaPlan(c.Args, folder);
    EXPECT_EQ(run.Code, 2) << c.Args;
    EXPECT_EQ(run.Out, "") << c.Args;
    EXPECT_EQ(run.Err, c.Line + "\n") << c.Args;
  }
  EXPECT_EQ(FolderEntries(folder.Path()), before);
  EXPECT_EQ(folder.Read("p.json"), project);
  EXPECT_EQ(folder.Read("rooms.csv"), project);
  EXPECT_EQ(PaPlan("--no-limit p.json", folder).Code, 0);
}

// Escape sequences and direction characters in names reach neither the terminal's tables nor the
// error line as themselves.
TEST(PaPlan, NamesReachTheTerminalWithTheirControlCharactersShown) {
  TempFolder folder;
  folder.Write("p.json",
               "{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [{\"name\": "
               "\"\\u001b[2J\\u202eЗал\", \"length_m\": 6, \"width_m\": 6, \"ceiling_m\": 3}]}");
  folder.Write("bad.json",
               "{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [{\"name\": \"A\","
               " \"length_m\": 6, \"width_m\": 6, \"ceiling_m\": 3, \"line\": \"\\u0007L\"}]}");
  const Outcome run = PaPlan("p.json", folder);
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_NE(run.Out.find("U+001B[2JU+202EЗал"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Out.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.Out.find("\u202e"), std::string::npos);
  const Outcome bad = PaPlan("bad.json", folder);
  EXPECT_EQ(bad.Err, "pa-plan: bad.json: rooms[0].line: линия «U+0007L» не описана в lines\n");
}

// On a terminal (here the pseudo-terminal of script(1)) the rooms done show on stderr, then the
// plans and the report's pages, each wiped when its work ends; the results on stdout and the files
// are the same as without a terminal.
TEST(PaPlan, ARunOnATerminalShowsItsProgressAndThenTheSameResults) {
  TempFolder folder;
  fs::create_directory(folder.File("svg"));
  const Outcome plain = PaPlan("--svg svg '" PLANNER_EXAMPLE "'", folder);
  const std::vector<std::string> plans = FolderEntries(folder.File("svg"));
  fs::remove_all(folder.File("svg"));
  fs::create_directory(folder.File("svg"));
  const std::string typescript = folder.File(".typescript");
  const std::string command = "cd '" + folder.Path() +
                              "' && script -qec \"'" PA_PLAN "' --svg svg --pdf report.pdf '" +
                              std::string(PLANNER_EXAMPLE) + "' >'" + folder.File("out.txt") +
                              "'\" '" + typescript + "' >/dev/null 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  const std::string shown = ReadFile(typescript);
  EXPECT_NE(shown.find("Помещения: 8 из 8"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Планы: 8 из 8"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Отчёт: 11 из 11"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\r\033[K"), std::string::npos) << shown;
  EXPECT_EQ(ReadFile(folder.File("out.txt")), plain.Out);
  EXPECT_EQ(FolderEntries(folder.File("svg")), plans);
}

TEST(PaPlan, HelpIsInRussianAndExitsWithZero) {
  TempFolder folder;
  const Outcome run = PaPlan("--help", folder);
  EXPECT_EQ(run.Code, 0);
  EXPECT_NE(run.Out.find("Запуск: pa-plan"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("--check"), std::string::npos);
}

// The character where a help line's description starts: after the option's name and a gap of
// two spaces or more.
std::size_t DescriptionColumn(const std::string& line) {
  const std::size_t gap = line.find("  ", 2);
  const std::size_t start = gap == std::string::npos ? gap : line.find_first_not_of(' ', gap);
  if (start == std::string::npos) {
    return start;
  }
  std::size_t characters = 0;
  for (std::size_t i = 0; i < start; ++i) {
    characters += (static_cast<unsigned char>(line[i]) & 0xC0U) != 0x80U ? 1 : 0;
  }
  return characters;
}

// Value names in Cyrillic (ФАЙЛ, ПАПКА) take two bytes a letter; the descriptions still line up.
TEST(PaPlan, HelpDescriptionsStartInOneColumn) {
  TempFolder folder;
  for (const char* args : {"--help", "import --help"}) {
    const Outcome run = PaPlan(args, folder);
    ASSERT_EQ(run.Code, 0) << args;
    std::set<std::size_t> columns;
    std::istringstream lines(run.Out);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("  -", 0) == 0 && DescriptionColumn(line) != std::string::npos) {
        columns.insert(DescriptionColumn(line));
        ++options;
      }
    }
    EXPECT_GT(options, 3) << args << "\n" << run.Out;
    EXPECT_EQ(columns.size(), 1U) << args << "\n" << run.Out;
  }
}

}  // namespace

// Every export lands where its option says, one plan per room in each format; a folder that is not
// there is one line and exit 2, and the exports after it are not written.
TEST(PaPlan, ExportsGoWhereTheOptionsSay) {
  TempFolder folder;
  for (const char* sub : {"csv", "svg", "dxf"}) {
    fs::create_directory(folder.File(sub));
  }
  const Outcome run =
      PaPlan("--csv csv --xlsx plan.xlsx --svg svg --dxf dxf '" PLANNER_EXAMPLE "'", folder);
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Out, ReadFile(CLI_FIXTURES "/school.txt"));
  EXPECT_EQ(FolderEntries(folder.File("csv")),
            (std::vector<std::string>{"bill.csv", "checks.csv", "lines.csv", "rooms.csv"}));
  EXPECT_EQ(ReadFile(folder.File("plan.xlsx")).substr(0, 2), "PK");
  const std::vector<std::string> svg = FolderEntries(folder.File("svg"));
  const std::vector<std::string> dxf = FolderEntries(folder.File("dxf"));
  ASSERT_FALSE(svg.empty());
  ASSERT_EQ(svg.size(), dxf.size());
  for (std::size_t i = 0; i < svg.size(); ++i) {
    EXPECT_EQ(fs::path(svg[i]).stem(), fs::path(dxf[i]).stem());
  }

  const Outcome missing = PaPlan("--csv nowhere --xlsx late.xlsx '" PLANNER_EXAMPLE "'", folder);
  EXPECT_EQ(missing.Code, 2);
  EXPECT_EQ(missing.Err, "pa-plan: Папка nowhere не найдена.\n");
  EXPECT_EQ(missing.Out, "");
  EXPECT_FALSE(fs::exists(folder.File("late.xlsx")));
}

// The report without the window: the same tables on stdout, a PDF of the example's rooms, and a
// report that cannot be written leaves nothing behind.
TEST(PaPlan, WritesThePdfReportWithoutTheWindow) {
  TempFolder folder;
  const Outcome run = PaPlan("--pdf report.pdf '" PLANNER_EXAMPLE "'", folder);
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Out, ReadFile(CLI_FIXTURES "/school.txt"));
  EXPECT_EQ(ReadFile(folder.File("report.pdf")).substr(0, 5), "%PDF-");
  const std::string text = folder.File("report.txt");
  ASSERT_EQ(std::system(("pdftotext '" + folder.File("report.pdf") + "' '" + text + "'").c_str()),
            0);
  for (const char* room : {"1. Коридор 1 этажа", "8. Спортзал", "Спальня интерната"}) {
    EXPECT_NE(ReadFile(text).find(room), std::string::npos) << room;
  }
  fs::remove(text);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"report.pdf"});

  const Outcome missing = PaPlan("--pdf nowhere/report.pdf '" PLANNER_EXAMPLE "'", folder);
  EXPECT_EQ(missing.Code, 2);
  EXPECT_NE(missing.Err.find("nowhere"), std::string::npos) << missing.Err;
  EXPECT_EQ(PaPlan("--pdf '' '" PLANNER_EXAMPLE "'", folder).Err,
            "pa-plan: --pdf: не указан файл; справка: pa-plan --help\n");
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"report.pdf"});
}

// --building turns --dxf into one drawing per storey: the example names no storey, so its rooms
// are one drawing, and without --dxf there is nothing for it to turn.
TEST(PaPlan, BuildingDrawingsGoIntoTheDxfFolder) {
  TempFolder folder;
  fs::create_directory(folder.File("dxf"));
  const Outcome run = PaPlan("--quiet --dxf dxf --building '" PLANNER_EXAMPLE "'", folder);
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(FolderEntries(folder.File("dxf")), (std::vector<std::string>{"building.dxf"}));
  EXPECT_NE(ReadFile(folder.File("dxf/building.dxf")).find("LOUDSPEAKER"), std::string::npos);

  const Outcome alone = PaPlan("--building '" PLANNER_EXAMPLE "'", folder);
  EXPECT_EQ(alone.Code, 2);
  EXPECT_EQ(alone.Err, "pa-plan: --building: нужен --dxf ПАПКА; справка: pa-plan --help\n");
}
