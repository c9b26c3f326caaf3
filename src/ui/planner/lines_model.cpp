#include "ui/planner/lines_model.h"

#include <QBrush>
#include <QColor>

#include "core/planner/evaluate/results.h"
#include "ui/planner/edit_checks.h"
#include "ui/planner/failing_filter.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/recalculator.h"
#include "ui/planner/results_tables.h"

using planner::Line;
using planner::LineResult;

namespace {

bool IsResultColumn(int column) {
  return column >= LinesModel::kAmplifierMin && column <= LinesModel::kLoadW;
}

bool IsNumberColumn(int column) {
  switch (column) {
    case LinesModel::kId:
    case LinesModel::kName:
    case LinesModel::kState:
    case LinesModel::kMaterial:
    case LinesModel::kLoad:
      return false;
    default:
      return true;
  }
}

template <typename L>
auto& NumberOf(L& line, int column) {
  switch (column) {
    case LinesModel::kVoltage:
      return line.VoltageV;
    case LinesModel::kSection:
      return line.SectionMm2;
    case LinesModel::kLength:
      return line.LengthM;
    default:
      return line.TemperatureC;
  }
}

// Whether the figure in `column` is the one a bound of the line is not met by: an amplifier below
// the load's need, a loss above the project's bound, a current above the section's norm.
bool IsFailingCell(const LineResult& result, int column) {
  switch (column) {
    case LinesModel::kAmplifier:
    case LinesModel::kAmplifierMin:
      return !result.AmplifierOk;
    case LinesModel::kLossPercent:
    case LinesModel::kLossDb:
      return !result.LossOk;
    case LinesModel::kCurrent:
    case LinesModel::kCurrentNorm:
      return !result.CurrentOk;
    default:
      return false;
  }
}

const QColor kFailColor(176, 0, 0);
const QColor kFailBackground(255, 222, 222);

}  // namespace

LinesModel::LinesModel(PlannerDocument& document, const Recalculator& recalculator,
                       const NumberLocale& locale, QObject* parent)
    : ProjectTableModel(Part::Lines, document, recalculator, locale, parent) {}

QStringList LinesModel::Headers() const {
  QStringList headers(kColumns);
  headers[kId] = QStringLiteral("Линия");
  headers[kName] = QStringLiteral("Название");
  headers[kAmplifier] = QStringLiteral("Усилитель, Вт");
  headers[kAmplifierMin] = QStringLiteral("Мин. усилитель, Вт");
  headers[kLossPercent] = QStringLiteral("Потери, %");
  headers[kLossDb] = QStringLiteral("Потери, дБ");
  headers[kEndVoltage] = QStringLiteral("U в конце, В");
  headers[kCurrent] = QStringLiteral("Ток, А");
  headers[kCurrentNorm] = QStringLiteral("Норма тока, А");
  headers[kState] = QStringLiteral("Проверка");
  headers[kSpeakers] = QStringLiteral("Громк., шт");
  headers[kLoadW] = QStringLiteral("Нагрузка, Вт");
  headers[kVoltage] = QStringLiteral("Напряжение, В");
  headers[kMaterial] = QStringLiteral("Материал");
  headers[kSection] = QStringLiteral("Сечение, мм²");
  headers[kLength] = QStringLiteral("Длина, м");
  headers[kTemperature] = QStringLiteral("Темп., °C");
  headers[kLoad] = QStringLiteral("Нагрузка");
  return headers;
}

int LinesModel::RowsOf(const planner::Project& project) const {
  return static_cast<int>(project.Lines.size());
}

int LinesModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

const LineResult* LinesModel::ResultOf(int row) const {
  const auto& lines = recalculator_.Results().Lines;
  if (row < 0 || static_cast<std::size_t>(row) >= lines.size()) {
    return nullptr;
  }
  return &lines[static_cast<std::size_t>(row)];
}

Qt::ItemFlags LinesModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && !IsResultColumn(index.column())) {
    flags |= Qt::ItemIsEditable;
  }
  return flags;
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  const Line& line = document_.Project().Lines[static_cast<std::size_t>(index.row())];
  const LineResult* result = ResultOf(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Display(line, result, column);
    case kChoicesRole: {
      const QStringList choices = Choices(column);
      return choices.isEmpty() ? QVariant() : QVariant(choices);
    }
    case Qt::TextAlignmentRole:
      if (IsNumberColumn(column)) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      }
      return {};
    case Qt::ToolTipRole:
      if (result != nullptr && (column == kState || IsFailingCell(*result, column))) {
        return VerdictCell(planner::LineVerdict(*result), locale_);
      }
      return {};
    case kFailingRole:
      return result != nullptr && !result->Ok();
    case Qt::BackgroundRole:
      if (result != nullptr && ResultsCurrent() && IsFailingCell(*result, column)) {
        return QBrush(kFailBackground);
      }
      return {};
    case Qt::ForegroundRole:
      if (result != nullptr && ResultsCurrent() && IsFailingCell(*result, column)) {
        return QBrush(kFailColor);
      }
      if (!IsResultColumn(column)) {
        return {};
      }
      if (!ResultsCurrent()) {
        return QBrush(Qt::gray);
      }
      if (column == kState && result != nullptr) {
        return QBrush(result->Ok() ? QColor(0, 112, 0) : kFailColor);
      }
      return {};
    default:
      return {};
  }
}

QVariant LinesModel::Display(const Line& line, const LineResult* result, int column) const {
  switch (column) {
    case kId:
      return QString::fromStdString(line.Id);
    case kName:
      return QString::fromStdString(line.Name);
    case kVoltage:
    case kSection:
    case kLength:
    case kTemperature:
      return NumberText(NumberOf(line, column), locale_);
    case kMaterial:
      return QString::fromStdString(line.Material);
    case kLoad:
      return LoadName(line.Load);
    case kAmplifier:
      return line.AmplifierW ? NumberText(*line.AmplifierW, locale_) : QString();
    default:
      break;
  }
  if (result == nullptr) {
    return {};
  }
  if (result->Problem && column != kSpeakers && column != kLoadW && column != kState) {
    return QStringLiteral("—");
  }
  switch (column) {
    case kSpeakers:
      return result->Speakers;
    case kLoadW:
      return FixedText(result->LoadW, 1, locale_);
    case kAmplifierMin:
      return FixedText(result->AmplifierMinW, 1, locale_);
    case kLossPercent:
      return FixedText(result->LossPercent, 2, locale_);
    case kLossDb:
      return FixedText(result->LossDb, 2, locale_);
    case kEndVoltage:
      return FixedText(result->EndVoltageV, 1, locale_);
    case kCurrent:
      return FixedText(result->CurrentA, 2, locale_);
    case kCurrentNorm:
      return result->CurrentNormA ? FixedText(*result->CurrentNormA, 1, locale_)
                                  : QStringLiteral("—");
    case kState:
      return VerdictShortCell(planner::LineVerdict(*result));
    default:
      return {};
  }
}

QStringList LinesModel::Choices(int column) const {
  switch (column) {
    case kMaterial:
      return MaterialNames();
    case kLoad:
      return LoadNames();
    default:
      return {};
  }
}

bool LinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
    return false;
  }
  const QString text = value.toString();
  if (text == data(index, Qt::EditRole).toString()) {
    return true;
  }
  const int column = index.column();
  Line line = document_.Project().Lines[static_cast<std::size_t>(index.row())];
  const QString place =
      QStringLiteral("линия %1, %2").arg(QString::fromStdString(line.Id), Headers().value(column));
  const QStringList choices = Choices(column);
  const int choice = choices.indexOf(text);
  if (!choices.isEmpty() && choice < 0) {
    return Refuse(place, QStringLiteral("нет такого значения в списке"));
  }
  switch (column) {
    case kId:
      line.Id = text.trimmed().toStdString();  // the document takes the rooms on it along
      break;
    case kName:
      line.Name = text.toStdString();
      break;
    case kMaterial:
      line.Material = text.toStdString();
      break;
    case kLoad:
      line.Load = static_cast<planner::LineLoadModel>(choice);
      break;
    case kAmplifier:
      if (text.trimmed().isEmpty()) {
        line.AmplifierW.reset();  // not chosen yet
        break;
      }
      [[fallthrough]];
    default: {
      const auto number = ReadNumber(text, locale_);
      if (!number) {
        return Refuse(place, QStringLiteral("ожидается число"));
      }
      if (column == kAmplifier) {
        line.AmplifierW = *number;
      } else {
        NumberOf(line, column) = *number;
      }
    }
  }
  if (!Accepted(CheckLineEdit(document_.Project(), index.row(), line), place)) {
    return false;
  }
  document_.EditLine(index.row(), line, QStringLiteral("Изменение: %1").arg(place));
  return true;
}
