// The rooms table: one row per room of the project with its values, editable in place, and the
// figures of its newest results (counts, the quietest point of the map, the check).
#pragma once

#include "ui/planner/project_table_model.h"

namespace planner {
struct RoomResult;
}

class RoomsModel : public ProjectTableModel {
  Q_OBJECT
 public:
  // The room's identity and sizes, what is hung where, the results, then the rest of its values.
  enum Column {
    kName,
    kLength,
    kWidth,
    kCeiling,
    kMount,
    kSpeaker,
    kTap,
    kLine,
    kCount,
    kLayoutCount,
    kMinLevel,
    kCheck,
    kMountHeight,
    kRoomType,
    kNoise,
    kOverlap,
    kPurpose,
    kSpacing,
    kDirectivity,
    kVertical,
    kTilt,
    kListenHeight,
    kHeadHeight,
    kSpeakerPower,
    kSpeakerSens,
    kColumns
  };

  RoomsModel(PlannerDocument& document, const Recalculator& recalculator,
             const NumberLocale& locale, QObject* parent = nullptr);

  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The newest results of the room in `row`, when there are any for it.
  const planner::RoomResult* ResultOf(int row) const;

 protected:
  QStringList Headers() const override;
  int RowsOf(const planner::Project& project) const override;
  int FirstResultColumn() const override { return kCount; }
  int LastResultColumn() const override { return kCheck; }

 private:
  QVariant Display(const planner::Room& room, const planner::RoomResult* result, int column) const;
  QString CheckText(const planner::RoomResult& result) const;
  QString ToolTip(const planner::Room& room, const planner::RoomResult* result, int column) const;
  QStringList Choices(int column) const;
  QStringList Suggestions(int column) const;
};
