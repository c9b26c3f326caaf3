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
  // The room's identity and sizes, the results with the verdict where the eye finds it, what is
  // hung where, then the rest of its values, its acoustics last.
  enum Column {
    kName,
    kLength,
    kWidth,
    kCeiling,
    kCheck,
    kCount,
    kLayoutCount,
    kMinLevel,
    kStiMean,
    kStiMin,
    kStiShare,
    kMount,
    kSpeaker,
    kTap,
    kLine,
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
    kAcoustics,
    kReverberation,
    kFloor,
    kCeilingFinish,
    kWalls,
    kPeople,
    kColumns
  };

  RoomsModel(PlannerDocument& document, const Recalculator& recalculator,
             const NumberLocale& locale, QObject* parent = nullptr);

  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Takes rows of cells from a spreadsheet onto the rooms from `firstRow` and the columns from
  // `firstColumn` on, cell for cell in the table's order; rows past the end are new rooms. The
  // figure columns and empty cells take nothing. A bad cell refuses the whole paste
  // with its row and column; a taken paste is one step of the undo history.
  bool PasteRooms(int firstRow, int firstColumn, const QList<QStringList>& cells);

  // The newest results of the room in `row`, when there are any for it.
  const planner::RoomResult* ResultOf(int row) const;
  // Everything the verdict of the room in `row` rests on, one line each: the verdict with its
  // reasons, the calculation's warnings, every check. Empty while there are no results for it.
  QStringList VerdictLines(int row) const;

 protected:
  QStringList Headers() const override;
  int RowsOf(const planner::Project& project) const override;
  int FirstResultColumn() const override { return kCheck; }
  int LastResultColumn() const override { return kStiShare; }

 private:
  QVariant Display(const planner::Room& room, const planner::RoomResult* result, int column) const;
  QString CheckText(const planner::RoomResult& result) const;
  QString AcousticsText(const planner::Room& room, int column) const;
  QString ToolTip(const planner::Room& room, const planner::RoomResult* result, int column) const;
  // Sets the room's value in `column` from its text; the reason when the text cannot be taken.
  QString ApplyCell(planner::Room& room, int column, const QString& text) const;
  QStringList Choices(int column) const;
  QStringList Suggestions(int column) const;

  QString stiPointBound_;  // "0,45": the bound of the share of points, as the results hold it
};
