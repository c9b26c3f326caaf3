// The storeys' drawings read back by dxflib and audited by ezdxf: one drawing per storey, every
// room's floor where its origin puts it (through the frame of an outline drawn tall), every
// loudspeaker a block insert at its place in the storey with its number, model, tap and line.
#include "core/planner/export/building_dxf.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "command_output.h"
#include "core/planner/model/resolved_room.h"
#include "core/report/cp1251.h"
#include "export_fixtures.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

struct Insert {
  std::string Block;
  double X = 0, Y = 0;
  std::map<std::string, std::string> Attributes;
};

struct Drawing : DL_CreationAdapter {
  std::map<std::string, std::vector<std::vector<DL_VertexData>>> Polylines;
  std::vector<Insert> Inserts;
  std::vector<std::string> Names;
  bool InBlock = false;

  void addBlock(const DL_BlockData&) override { InBlock = true; }
  void endBlock() override { InBlock = false; }
  void addPolyline(const DL_PolylineData&) override { Polylines[Layer()].emplace_back(); }
  void addVertex(const DL_VertexData& data) override { Polylines[Layer()].back().push_back(data); }
  void addText(const DL_TextData& data) override {
    if (Layer() == "NAMES") {
      Names.push_back(data.text);
    }
  }
  void addInsert(const DL_InsertData& data) override {
    Inserts.push_back({data.name, data.ipx, data.ipy, {}});
  }
  void addAttribute(const DL_AttributeData& data) override {
    if (!InBlock && !Inserts.empty()) {
      Inserts.back().Attributes[data.tag] = data.text;
    }
  }
  std::string Layer() { return getAttributes().getLayer(); }
};

Drawing Read(const std::string& bytes) {
  Drawing drawing;
  std::istringstream in(bytes);
  DL_Dxf dxf;
  EXPECT_TRUE(dxf.in(in, &drawing));
  return drawing;
}

// The corridor on "Этаж 1" at (5, 2); a room drawn tall (3 × 8 m, its frame's length along the
// storey's y) beside it at (20, 1) with one loudspeaker at (1, 6) of its own; the store on
// "Этаж 2" at no origin; and the hall on no storey.
struct Building {
  Project Plan = testing::ExportProject();
  ProjectResults Results = testing::ExportResults();

  Building() {
    Room tall = Plan.Rooms[0];
    tall.Name = "Лестница";
    tall.Origin = PlanPoint{20, 1};
    tall.Outline = {{0, 0}, {3, 0}, {3, 8}, {0, 8}};
    tall.Line = "L2";
    Room& corridor = Plan.Rooms[0];
    corridor.Floor = "Этаж 1";
    corridor.Origin = PlanPoint{5, 2};
    corridor.Speaker = *CatalogueModel::Named("QL-12");
    corridor.Tap = 2;
    tall.Floor = corridor.Floor;
    Plan.Rooms.insert(Plan.Rooms.begin() + 1, tall);
    Plan.Rooms[2].Floor = "Этаж 2";

    RoomResult tallResult = Results.Rooms[0];
    tallResult.Name = tall.Name;
    const EnclosingRectangle frame = Resolve(tall).Frame;
    const PlanPoint at = frame.ToFrame({1, 6});
    tallResult.Layout.Speakers = {{at.X, at.Y, 3, 0, 0, -1}};
    tallResult.Layout.Count = 1;
    Results.Rooms.insert(Results.Rooms.begin() + 1, tallResult);
  }
};

TEST(BuildingDxf, OneDrawingPerStoreyWithEveryRoomAtItsOrigin) {
  const Building building;
  const auto files = ExportBuildingDxf(building.Plan, building.Results);
  ASSERT_TRUE(files) << testing::FailureOf(files);
  ASSERT_EQ(files->size(), 3u);
  EXPECT_EQ(files->at(0).Name, "01-Этаж 1.dxf");
  EXPECT_EQ(files->at(1).Name, "02-Этаж 2.dxf");
  EXPECT_EQ(files->at(2).Name, "building.dxf");

  Drawing first = Read(files->at(0).Bytes);
  EXPECT_EQ(first.Names, (std::vector<std::string>{EncodeCp1251(testing::kCorridorName),
                                                   EncodeCp1251("Лестница")}));
  ASSERT_EQ(first.Polylines["ROOMS"].size(), 2u);
  // The corridor's 12 × 2.4 m from (5, 2); the tall room's corners as its outline gives them,
  // from (20, 1), in whatever order the floor is drawn.
  const auto corners = [](const std::vector<DL_VertexData>& polyline) {
    std::multiset<std::pair<double, double>> set;
    for (const auto& v : polyline) {
      set.insert({std::round(v.x * 1e6) / 1e6, std::round(v.y * 1e6) / 1e6});
    }
    return set;
  };
  EXPECT_EQ(corners(first.Polylines["ROOMS"][0]),
            (std::multiset<std::pair<double, double>>{{5, 2}, {17, 2}, {17, 4.4}, {5, 4.4}}));
  EXPECT_EQ(corners(first.Polylines["ROOMS"][1]),
            (std::multiset<std::pair<double, double>>{{20, 1}, {23, 1}, {23, 9}, {20, 9}}));

  // The corridor's three at x 2, 6, 10 and y 1.2 of its own, then the tall room's one.
  ASSERT_EQ(first.Inserts.size(), 4u);
  const double xs[] = {7, 11, 15, 21};
  const double ys[] = {3.2, 3.2, 3.2, 7};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(first.Inserts[i].Block, "LOUDSPEAKER");
    EXPECT_NEAR(first.Inserts[i].X, xs[i], 1e-9) << i;
    EXPECT_NEAR(first.Inserts[i].Y, ys[i], 1e-9) << i;
  }
  EXPECT_EQ(first.Inserts[1].Attributes, (std::map<std::string, std::string>{
                                             {"NUMBER", "2"},
                                             {"MODEL", "QL-12"},
                                             {"TAP", "1/2"},
                                             {"LINE", "L1"},
                                         }));
  EXPECT_EQ(first.Inserts[3].Attributes.at("NUMBER"), "1");
  EXPECT_EQ(first.Inserts[3].Attributes.at("MODEL"), EncodeCp1251("6 Вт, 90 дБ"));
  EXPECT_EQ(first.Inserts[3].Attributes.at("LINE"), "L2");

  // The store's calculation stopped: its floor without loudspeakers, at the storey's (0, 0).
  Drawing second = Read(files->at(1).Bytes);
  ASSERT_EQ(second.Polylines["ROOMS"].size(), 1u);
  EXPECT_EQ(corners(second.Polylines["ROOMS"][0]),
            (std::multiset<std::pair<double, double>>{{0, 0}, {12, 0}, {12, 2.4}, {0, 2.4}}));
  EXPECT_TRUE(second.Inserts.empty());
  EXPECT_EQ(Read(files->at(2).Bytes).Inserts.size(), 2u);
}

// ezdxf recovers and audits each drawing without a fix, and finds the inserts with their
// attributes (the texts decoded by the drawing's code page) where the storey has them.
constexpr const char* kAudit = R"(
import sys, ezdxf
from ezdxf import recover
for path in sys.argv[1:]:
    doc, auditor = recover.readfile(path)
    audit = doc.audit()
    print(len(auditor.fixes) + len(auditor.errors), len(audit.fixes) + len(audit.errors))
    for insert in doc.modelspace().query("INSERT"):
        attribs = " ".join(a.dxf.tag + "=" + a.dxf.text for a in insert.attribs)
        print(insert.dxf.name, round(insert.dxf.insert.x, 6), round(insert.dxf.insert.y, 6),
              attribs)
)";

TEST(BuildingDxf, EzdxfAuditsTheStoreysWithoutFixesAndReadsTheAttributes) {
  Building building;
  building.Plan.Rooms[1].Line = "Л «2»";
  const auto files = ExportBuildingDxf(building.Plan, building.Results);
  ASSERT_TRUE(files) << testing::FailureOf(files);
  TempFolder folder;
  folder.Write("audit.py", kAudit);
  folder.Write("a.dxf", files->at(0).Bytes);
  folder.Write("b.dxf", files->at(1).Bytes);
  EXPECT_EQ(testing::CommandOutput("/usr/bin/python3 " + folder.File("audit.py") + " " +
                                   folder.File("a.dxf") + " " + folder.File("b.dxf") + " 2>&1"),
            "0 0\n"
            "LOUDSPEAKER 7.0 3.2 NUMBER=1 MODEL=QL-12 TAP=1/2 LINE=L1\n"
            "LOUDSPEAKER 11.0 3.2 NUMBER=2 MODEL=QL-12 TAP=1/2 LINE=L1\n"
            "LOUDSPEAKER 15.0 3.2 NUMBER=3 MODEL=QL-12 TAP=1/2 LINE=L1\n"
            "LOUDSPEAKER 21.0 7.0 NUMBER=1 MODEL=6 Вт, 90 дБ TAP=1 LINE=Л «2»\n"
            "0 0\n");
}

}  // namespace
}  // namespace planner
