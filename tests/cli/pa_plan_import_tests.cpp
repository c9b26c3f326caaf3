// pa-plan import as a user runs it on drawings that make_plans.py writes with ezdxf: the layers
// listed, the project written and read back, and every refusal one line on stderr with nothing
// written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/planner/io/project_file.h"
#include "support/temp_folder.h"

namespace {

struct Outcome {
  int Code = -1;
  std::string Out, Err;
};

class PaPlanImport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::system(
                  ("/usr/bin/python3 " MAKE_PLANS " '" + folder_.Path() + "' >/dev/null").c_str()),
              0);
  }

  Outcome Run(const std::string& args) {
    const std::string out = folder_.File(".out"), err = folder_.File(".err");
    const int status = std::system(("cd '" + folder_.Path() + "' && '" PA_PLAN "' import " + args +
                                    " >'" + out + "' 2>'" + err + "' </dev/null")
                                       .c_str());
    Outcome run;
    run.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = folder_.Read(".out");
    run.Err = folder_.Read(".err");
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
  }

  TempFolder folder_;
};

TEST_F(PaPlanImport, WithoutLayerListsTheLayers) {
  const Outcome storey = Run("storey.dxf");
  EXPECT_EQ(storey.Code, 0) << storey.Err;
  EXPECT_NE(storey.Out.find("\n  A-AREA: замкнутых полилиний 4, незамкнутых 0, линий и дуг 0, "
                            "текстов 0\n"),
            std::string::npos)
      << storey.Out;
  EXPECT_NE(storey.Out.find("--layer СЛОЙ"), std::string::npos);
  const Outcome lines = Run("storey-lines.dxf");
  EXPECT_EQ(lines.Code, 0);
  EXPECT_NE(lines.Out.find("стены плана начерчены отрезками"), std::string::npos) << lines.Out;
  EXPECT_NE(lines.Out.find("«Файл → Импорт плана (DXF)…»"), std::string::npos);
  EXPECT_EQ(lines.Out.find("--layer СЛОЙ"), std::string::npos);
}

TEST_F(PaPlanImport, WritesTheRoomsAsAProjectThatEvaluates) {
  const Outcome run =
      Run("millimetres.dxf --layer ROOMS --names-layer NAMES --ceiling 2.7 --floor '1 этаж' -o "
          "plan.json");
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // What was left out, then the rooms.
  EXPECT_NE(run.Out.find("Не взято: текст 3E «Склад»"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Коридор: 30,00 м², углов 6, начало (6; 0) м\n"), std::string::npos);
  EXPECT_NE(run.Out.find("Помещений: 4 (единицы чертежа: мм), записано в plan.json\n"),
            std::string::npos);

  const planner::Result<planner::Project> project =
      planner::ReadProjectFile(folder_.File("plan.json"));
  ASSERT_TRUE(project.Ok()) << project.Err().Text();
  EXPECT_EQ(project->Name, "millimetres");
  ASSERT_EQ(project->Rooms.size(), 4u);
  const planner::Room& corridor = project->Rooms[1];
  EXPECT_EQ(corridor.Name, "Коридор");
  EXPECT_EQ(corridor.Floor, "1 этаж");
  EXPECT_DOUBLE_EQ(corridor.CeilingM, 2.7);
  ASSERT_TRUE(corridor.Origin.has_value());
  EXPECT_EQ(*corridor.Origin, (planner::PlanPoint{6, 0}));
  const planner::PlanPolygon outline = {{0, 0}, {6, 0}, {6, 6}, {3, 6}, {3, 4}, {0, 4}};
  EXPECT_EQ(corridor.Outline, outline);
  EXPECT_EQ(project->Rooms[2].Name, "Помещение 3");

  const int evaluated =
      std::system(("'" PA_PLAN "' '" + folder_.File("plan.json") + "' >/dev/null 2>&1").c_str());
  EXPECT_EQ(WIFEXITED(evaluated) ? WEXITSTATUS(evaluated) : -1, 0);
}

TEST_F(PaPlanImport, RefusalsWriteNothing) {
  const std::string drawing = folder_.Read("storey.dxf");
  struct Case {
    std::string Args;
    std::string Err;
  };
  const std::vector<Case> cases = {
      {"no-units.dxf --layer ROOMS -o p.json",
       "pa-plan: no-units.dxf: в чертеже не указаны единицы ($INSUNITS): нужны миллиметры, "
       "сантиметры или метры; укажите их: --units mm, cm или m\n"},
      {"inches.dxf --layer ROOMS -o p.json", "--units mm, cm или m\n"},
      {"storey.dxf --layer A-AREA -o storey.dxf", "storey.dxf: это сам чертеж"},
      {"storey.dxf --layer A-WALL -o p.json",
       "на слое «A-WALL» нет ни одного годного контура помещения, файл проекта не записан\n"},
      {"storey.dxf --layer НЕТ -o p.json", "storey.dxf: в чертеже нет слоя «НЕТ»\n"},
      {"storey.dxf --layer A-AREA", "не указан файл проекта (-o ФАЙЛ)\n"},
      {"storey.dxf --layer A-AREA --ceiling 0 -o p.json", "--ceiling: ожидается положительное"},
      {"storey.dxf --units km", "недопустимое значение параметра --units"},
      {"нет.dxf", "нет.dxf: не удалось открыть чертеж"},
      {"", "не указан чертеж"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(c.Args);
    EXPECT_EQ(run.Code, 2) << c.Args;
    EXPECT_NE(run.Err.find(c.Err), std::string::npos) << c.Args << "\n" << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(folder_.File("p.json"))) << c.Args;
  }
  EXPECT_EQ(folder_.Read("storey.dxf"), drawing);
  // The user's units make the drawing without them readable: 500 × 300 cm.
  const Outcome given = Run("no-units.dxf --layer ROOMS --units cm -o p.json");
  EXPECT_EQ(given.Code, 0) << given.Err;
  EXPECT_NE(given.Out.find("Помещение 1: 15,00 м²"), std::string::npos) << given.Out;
}

// A closed polyline the project cannot hold (2,000 km from the drawing's origin, past the
// coordinates' bounds) is left out and told; the others are written; nothing is written when
// none is left.
TEST_F(PaPlanImport, RoomsBeyondTheProjectsBoundsAreLeftOut) {
  const auto square = [](double x) {
    std::string s = "0\nLWPOLYLINE\n8\nROOMS\n90\n4\n70\n1\n";
    for (const auto& [dx, dy] : {std::pair{0, 0}, {10, 0}, {10, 8}, {0, 8}}) {
      s += "10\n" + std::to_string(x + dx) + "\n20\n" + std::to_string(dy) + "\n";
    }
    return s;
  };
  const auto drawing = [](const std::string& entities) {
    return "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nSECTION\n2\n"
           "ENTITIES\n" +
           entities + "0\nENDSEC\n0\nEOF\n";
  };
  std::ofstream(folder_.File("far.dxf")) << drawing(square(0) + square(2e6));
  const Outcome mixed = Run("far.dxf --layer ROOMS -o p.json");
  EXPECT_EQ(mixed.Code, 0) << mixed.Err;
  EXPECT_NE(mixed.Out.find("Не взято: Помещение 2, начало (2000000; 0) м: origin[0]: ожидается "
                           "число от -1000000 до 1000000\n"),
            std::string::npos)
      << mixed.Out;
  const auto project = planner::ReadProjectFile(folder_.File("p.json"));
  ASSERT_TRUE(project) << project.Err().Text();
  ASSERT_EQ(project->Rooms.size(), 1u);
  EXPECT_EQ(project->Rooms[0].Name, "Помещение 1");

  std::ofstream(folder_.File("farther.dxf")) << drawing(square(2e6));
  const Outcome none = Run("farther.dxf --layer ROOMS -o q.json");
  EXPECT_EQ(none.Code, 2);
  EXPECT_NE(none.Err.find("нет ни одного контура, который проект может принять"), std::string::npos)
      << none.Err;
  EXPECT_FALSE(std::filesystem::exists(folder_.File("q.json")));
}

}  // namespace
