// The lines table: one row per 100 V line with its cable and amplifier, editable in place, and
// the figures of its newest results (load, minimum amplifier, loss, current).
#pragma once

#include "ui/planner/project_table_model.h"

namespace planner {
struct LineResult;
}

class LinesModel : public ProjectTableModel {
  Q_OBJECT
 public:
  // The line and its amplifier, then the figures its bounds are held to and the verdict, so that
  // a failure is in view; then the rest of the cable's values and the load.
  enum Column {
    kId,
    kName,
    kAmplifier,
    kAmplifierMin,
    kLossPercent,
    kLossDb,
    kEndVoltage,
    kCurrent,
    kCurrentNorm,
    kState,
    kSpeakers,
    kLoadW,
    kVoltage,
    kMaterial,
    kSection,
    kLength,
    kTemperature,
    kLoad,
    kColumns
  };

  LinesModel(PlannerDocument& document, const Recalculator& recalculator,
             const NumberLocale& locale, QObject* parent = nullptr);

  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  const planner::LineResult* ResultOf(int row) const;

 protected:
  QStringList Headers() const override;
  int RowsOf(const planner::Project& project) const override;
  // The amplifier among them is the line's own value; new results leave it as it is.
  int FirstResultColumn() const override { return kAmplifier; }
  int LastResultColumn() const override { return kLoadW; }

 private:
  QVariant Display(const planner::Line& line, const planner::LineResult* result, int column) const;
  QStringList Choices(int column) const;
};
