// A planner window on the offscreen platform with its dialogs double, its settings in a temporary
// folder and a small project: three rooms (ceiling, wall, background) on two lines.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <memory>
#include <string>

#include "core/planner/io/project_file.h"
#include "core/planner/model/project.h"
#include "support/recording_planner_prompts.h"
#include "support/temp_folder.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_files.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/recalculator.h"

inline planner::Project SmallProject() {
  planner::Project project;
  project.Name = "Школа № 5";
  planner::Line first;
  first.Id = "L1";
  first.Name = "1 этаж";
  first.LengthM = 180;
  first.AmplifierW = 240;
  planner::Line second;
  second.Id = "L2";
  second.Name = "2 этаж";
  second.LengthM = 120;
  second.Load = planner::LineLoadModel::Spread;
  project.Lines = {first, second};

  planner::Room corridor;
  corridor.Name = "Коридор 1";
  corridor.LengthM = 30;
  corridor.WidthM = 2.4;
  corridor.CeilingM = 3;
  corridor.Speaker = *planner::CatalogueModel::Named("QL-12");
  corridor.NoiseDb = 60;
  corridor.OverlapDb = 15;
  corridor.Line = "L1";
  planner::Room hall;
  hall.Name = "Актовый зал";
  hall.LengthM = 18;
  hall.WidthM = 12;
  hall.CeilingM = 4.5;
  hall.Mount = MountType::Wall;
  hall.Speaker = *planner::CatalogueModel::Named("QL-19");
  hall.NoiseDb = 65;
  hall.Line = "L2";
  planner::Room office;
  office.Name = "Кабинет директора";
  office.LengthM = 5;
  office.WidthM = 4;
  office.Purpose = planner::RoomPurpose::Background;
  office.Line = "L2";
  project.Rooms = {corridor, hall, office};
  return project;
}

class PlannerWindowTest : public ::testing::Test {
 protected:
  PlannerWindowTest()
      : settings_(QString::fromStdString(folder_.File("settings.ini")), QSettings::IniFormat),
        window_(std::make_unique<PlannerWindow>(prompts_, settings_, NumberLocale::Russian())) {}

  PlannerWindow& Window() { return *window_; }
  PlannerDocument& Document() { return window_->Document(); }

  // Writes `project` into the temporary folder and opens it in the window.
  QString OpenProject(const planner::Project& project, const std::string& name = "school.paproj") {
    folder_.Write(name, planner::SerializeProject(project));
    const QString path = QString::fromStdString(folder_.File(name));
    EXPECT_TRUE(Open(path));
    WaitForResults();
    return path;
  }

  // Opens `path` and waits for its reading to end: whether the project came in.
  bool Open(const QString& path) {
    return window_->Files().OpenPath(path) && window_->Files().WaitForOpen();
  }

  void WaitForResults() {
    if (window_->Recalculation().Busy()) {
      QSignalSpy ready(&window_->Recalculation(), &Recalculator::ResultsReady);
      ASSERT_TRUE(ready.wait(20000));
    }
  }

  // Edits the open project down to its first room, renamed: three steps of the undo stack.
  void KeepFirstRoomRenamed(const std::string& name) {
    while (Document().Project().Rooms.size() > 1) {
      Document().RemoveRoom(static_cast<int>(Document().Project().Rooms.size()) - 1,
                            QStringLiteral("edit"));
    }
    planner::Room room = Document().Project().Rooms.front();
    room.Name = name;
    Document().EditRoom(0, room, QStringLiteral("edit"));
  }

  std::string Saved() const { return planner::SerializeProject(window_->Document().Project()); }

  TempFolder folder_;
  QSettings settings_;
  RecordingPlannerPrompts prompts_;
  std::unique_ptr<PlannerWindow> window_;
};
