#include "ui/planner/rooms_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/coverage/coverage_lists.h"
#include "core/planner/acoustics/finishes.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/export/result_rows.h"
#include "core/planner/model/project_edits.h"
#include "core/planner/model/room_edits.h"
#include "ui/common/text_conversion.h"
#include "ui/planner/edit_checks.h"
#include "ui/planner/failing_filter.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/recalculator.h"
#include "ui/planner/results_tables.h"

using planner::Room;
using planner::RoomResult;

namespace {

const QColor kFailColor(176, 0, 0);
const QColor kOkColor(0, 112, 0);

bool IsNumberColumn(int column) {
  switch (column) {
    case RoomsModel::kLength:
    case RoomsModel::kWidth:
    case RoomsModel::kCeiling:
    case RoomsModel::kMountHeight:
    case RoomsModel::kNoise:
    case RoomsModel::kOverlap:
    case RoomsModel::kDirectivity:
    case RoomsModel::kVertical:
    case RoomsModel::kTilt:
    case RoomsModel::kListenHeight:
    case RoomsModel::kHeadHeight:
    case RoomsModel::kSpeakerPower:
    case RoomsModel::kSpeakerSens:
      return true;
    default:
      return false;
  }
}

bool IsResultColumn(int column) {
  return column >= RoomsModel::kCheck && column <= RoomsModel::kStiShare;
}

// The figures the acoustics take, right-aligned as the room's numbers are.
bool IsAcousticsNumberColumn(int column) {
  return column == RoomsModel::kReverberation || column == RoomsModel::kPeople;
}

bool IsFinishColumn(int column) {
  return column == RoomsModel::kFloor || column == RoomsModel::kCeilingFinish ||
         column == RoomsModel::kWalls;
}

planner::RoomSurface SurfaceOf(int column) {
  return column == RoomsModel::kFloor   ? planner::RoomSurface::Floor
         : column == RoomsModel::kWalls ? planner::RoomSurface::Walls
                                        : planner::RoomSurface::Ceiling;
}

const std::string& FinishOf(const planner::SurfaceFinishes& finishes, int column) {
  return column == RoomsModel::kFloor   ? finishes.Floor
         : column == RoomsModel::kWalls ? finishes.Walls
                                        : finishes.Ceiling;
}

// The reverberation time as typed: one figure for every band, or seven from 125 Hz apart by
// semicolons, as the cell shows seven.
constexpr QLatin1Char kBandSeparator(';');

// The number a column shows and edits.
planner::RoomNumber NumberOf(int column) {
  using planner::RoomNumber;
  switch (column) {
    case RoomsModel::kLength:
      return RoomNumber::LengthM;
    case RoomsModel::kWidth:
      return RoomNumber::WidthM;
    case RoomsModel::kCeiling:
      return RoomNumber::CeilingM;
    case RoomsModel::kMountHeight:
      return RoomNumber::MountHeightM;
    case RoomsModel::kNoise:
      return RoomNumber::NoiseDb;
    case RoomsModel::kDirectivity:
      return RoomNumber::DirectivityDeg;
    case RoomsModel::kVertical:
      return RoomNumber::VerticalDeg;
    case RoomsModel::kTilt:
      return RoomNumber::TiltDeg;
    case RoomsModel::kListenHeight:
      return RoomNumber::ListeningHeightCm;
    case RoomsModel::kHeadHeight:
      return RoomNumber::HeadHeightM;
    case RoomsModel::kSpeakerPower:
      return RoomNumber::SpeakerPowerW;
    case RoomsModel::kSpeakerSens:
      return RoomNumber::SpeakerSensitivityDb;
    default:
      return RoomNumber::OverlapDb;
  }
}

}  // namespace

RoomsModel::RoomsModel(PlannerDocument& document, const Recalculator& recalculator,
                       const NumberLocale& locale, QObject* parent)
    : ProjectTableModel(Part::Rooms, document, recalculator, locale, parent),
      stiPointBound_(QString::fromStdString(planner::StiPointBoundText({}))) {
  // The share's header names the bound the results count the points against; it is looked up
  // once per result, not for every paint of the header.
  connect(&recalculator_, &Recalculator::ResultsReady, this, [this] {
    const QString bound =
        QString::fromStdString(planner::StiPointBoundText(recalculator_.Results()));
    if (bound != stiPointBound_) {
      stiPointBound_ = bound;
      emit headerDataChanged(Qt::Horizontal, kStiShare, kStiShare);
    }
  });
}

QStringList RoomsModel::Headers() const {
  return {QStringLiteral("Помещение"),
          QStringLiteral("Длина, м"),
          QStringLiteral("Ширина, м"),
          QStringLiteral("Потолок, м"),
          QStringLiteral("Проверка"),
          QStringLiteral("Расчёт, шт"),
          QStringLiteral("Раскладка, шт"),
          QStringLiteral("Мин. уровень, дБ"),
          QStringLiteral("STI ср."),
          QStringLiteral("STI мин."),
          QStringLiteral("Доля ≥ %1, %").arg(stiPointBound_),
          QStringLiteral("Монтаж"),
          QStringLiteral("Громкоговоритель"),
          QStringLiteral("Отвод"),
          QStringLiteral("Линия"),
          QStringLiteral("Высота установки, м"),
          QStringLiteral("Тип помещения"),
          QStringLiteral("Шум, дБ"),
          QStringLiteral("Перекрытие, дБ"),
          QStringLiteral("Назначение"),
          QStringLiteral("Шаг"),
          QStringLiteral("Направленность, °"),
          QStringLiteral("Вертикальный угол, °"),
          QStringLiteral("Наклон, °"),
          QStringLiteral("Высота прослушивания, см"),
          QStringLiteral("Высота головы, м"),
          QStringLiteral("Мощность, Вт"),
          QStringLiteral("Чувствительность, дБ"),
          QStringLiteral("Акустика"),
          QStringLiteral("Время реверберации, с"),
          QStringLiteral("Отделка пола"),
          QStringLiteral("Отделка потолка"),
          QStringLiteral("Отделка стен"),
          QStringLiteral("Людей, чел")};
}

int RoomsModel::RowsOf(const planner::Project& project) const {
  return static_cast<int>(project.Rooms.size());
}

int RoomsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

const RoomResult* RoomsModel::ResultOf(int row) const {
  const auto& rooms = recalculator_.Results().Rooms;
  if (row < 0 || static_cast<std::size_t>(row) >= rooms.size()) {
    return nullptr;
  }
  return &rooms[static_cast<std::size_t>(row)];
}

Qt::ItemFlags RoomsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid() || IsResultColumn(index.column())) {
    return flags;
  }
  const Room& room = document_.Project().Rooms[static_cast<std::size_t>(index.row())];
  if (IsNumberColumn(index.column()) && !planner::IsEditable(room, NumberOf(index.column()))) {
    return flags;
  }
  if (index.column() == kPeople &&
      planner::AcousticsKindOf(room) != planner::AcousticsKind::Surfaces) {
    return flags;  // a reverberation time holds the people already
  }
  return flags | Qt::ItemIsEditable;
}

QVariant RoomsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  const Room& room = document_.Project().Rooms[static_cast<std::size_t>(index.row())];
  const RoomResult* result = ResultOf(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return Display(room, result, column);
    case Qt::EditRole:
      if (column == kName) {
        return QString::fromStdString(room.Name);
      }
      return Display(room, result, column);
    case kChoicesRole: {
      const QStringList choices = Choices(column);
      return choices.isEmpty() ? QVariant() : QVariant(choices);
    }
    case kSuggestionsRole: {
      const QStringList suggestions = Suggestions(column);
      return suggestions.isEmpty() ? QVariant() : QVariant(suggestions);
    }
    case Qt::ToolTipRole:
      return column == kCheck ? VerdictLines(index.row()).join(QLatin1Char('\n'))
                              : ToolTip(room, result, column);
    case kFailingRole:
      return result != nullptr && (result->Stopped || !result->ChecksOk());
    case Qt::TextAlignmentRole:
      if (IsNumberColumn(column) || IsAcousticsNumberColumn(column) ||
          (IsResultColumn(column) && column != kCheck)) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      }
      return {};
    case Qt::ForegroundRole:
      if (!IsResultColumn(column)) {
        return {};
      }
      if (!ResultsCurrent()) {
        return QBrush(Qt::gray);  // being worked out again
      }
      if (column == kCheck && result != nullptr) {
        return QBrush(result->Stopped || !result->ChecksOk() ? kFailColor : kOkColor);
      }
      if ((column == kStiMean || column == kStiShare) && result != nullptr) {
        const auto sti = planner::StiFiguresOf(*result);
        if (sti && (column == kStiMean ? sti->MeanFailing : sti->ShareFailing)) {
          return QBrush(kFailColor);
        }
      }
      return {};
    default:
      return {};
  }
}

QVariant RoomsModel::Display(const Room& room, const RoomResult* result, int column) const {
  switch (column) {
    case kName:
      return QString::fromStdString(room.Name);
    case kHeadHeight:
      return room.Purpose == planner::RoomPurpose::Sleeping ? NumberText(room.HeadHeightM, locale_)
                                                            : QStringLiteral("—");
    case kLength:
    case kWidth:
      if (!room.Outline.empty()) {
        // Worked out from the corners: to the centimetre, as the plans give the walls.
        return FixedText(planner::NumberOf(planner::Resolve(room), NumberOf(column)), 2, locale_);
      }
      [[fallthrough]];
    case kCeiling:
    case kNoise:
    case kOverlap:
    case kListenHeight:
    case kSpeakerPower:
    case kSpeakerSens:
    case kDirectivity:
    case kVertical:
    case kTilt:
    case kMountHeight:
      // The value the room is worked out with: its own, or its mounting type's default.
      return NumberText(planner::NumberOf(planner::Resolve(room), NumberOf(column)), locale_);
    case kMount:
      return MountName(room.Mount);
    case kSpeaker:
      return SpeakerName(room.Speaker, locale_);
    case kTap:
      return TapName(room.Tap);
    case kRoomType:
      return room.RoomType ? QString::fromStdString(*room.RoomType) : QStringLiteral("—");
    case kPurpose:
      return PurposeName(room.Purpose);
    case kSpacing:
      return SpacingName(room.Spacing);
    case kLine:
      return room.Line.empty() ? QStringLiteral("—") : QString::fromStdString(room.Line);
    case kAcoustics:
      return AcousticsKindName(planner::AcousticsKindOf(room));
    case kReverberation:
    case kFloor:
    case kCeilingFinish:
    case kWalls:
    case kPeople:
      return AcousticsText(room, column);
    default:
      break;
  }
  if (result == nullptr) {
    return {};
  }
  switch (column) {
    case kCount:
      return result->Figures ? QVariant(result->Figures->Count) : QVariant(QStringLiteral("—"));
    case kLayoutCount:
      return result->Stopped ? QVariant(QStringLiteral("—")) : QVariant(result->Layout.Count);
    case kMinLevel:
      return result->Map ? FixedText(result->Map->MinDb, 1, locale_) : QStringLiteral("—");
    case kCheck:
      return CheckText(*result);
    case kStiMean:
    case kStiMin:
    case kStiShare: {
      const auto sti = planner::StiFiguresOf(*result);
      if (!sti) {
        return QStringLiteral("—");
      }
      return column == kStiShare ? FixedText(sti->SharePercent, 1, locale_)
                                 : FixedText(column == kStiMean ? sti->Mean : sti->Min, 2, locale_);
    }
    default:
      return {};
  }
}

QString RoomsModel::AcousticsText(const Room& room, int column) const {
  const auto kind = planner::AcousticsKindOf(room);
  if (column == kReverberation && kind == planner::AcousticsKind::Reverberation) {
    QStringList bands;
    for (const double seconds : room.Acoustics->ReverberationS) {
      bands << NumberText(seconds, locale_);
    }
    return bands.join(QStringLiteral("; "));
  }
  if (kind != planner::AcousticsKind::Surfaces || column == kReverberation) {
    return QStringLiteral("—");
  }
  if (column == kPeople) {
    return QString::number(room.Acoustics->People.value_or(0));
  }
  return FinishName(FinishOf(*room.Acoustics->Surfaces, column));
}

QString RoomsModel::CheckText(const RoomResult& result) const {
  return VerdictShortCell(planner::RoomVerdict(result));
}

QStringList RoomsModel::VerdictLines(int row) const {
  const RoomResult* result = ResultOf(row);
  if (result == nullptr) {
    return {};
  }
  QStringList lines{VerdictCell(planner::RoomVerdict(*result), locale_)};
  for (const auto& warning : result->Warnings) {
    lines << InUserSeparators(warning, locale_);
  }
  for (const auto& check : result->Checks) {
    lines << (check.Ok ? kOkMark : kFailMark) + QLatin1Char(' ') +
                 InUserSeparators(planner::CheckReason(check), locale_);
  }
  return lines;
}

QString RoomsModel::ToolTip(const Room& room, const RoomResult* result, int column) const {
  if (column == kSpeaker && planner::ModelOf(room.Speaker) == nullptr) {
    return QStringLiteral("Громкоговоритель со своими мощностью и чувствительностью");
  }
  if ((column == kLength || column == kWidth) && !room.Outline.empty()) {
    return QStringLiteral(
        "Помещение задано контуром: длина — длинная сторона наименьшего "
        "описанного прямоугольника, ширина — площадь, деленная на длину. "
        "Контур правится на плане");
  }
  // Which field the map's levels are: the outputs all say it.
  if (column == kMinLevel && result != nullptr && result->Map) {
    return result->Map->Reverberant ? QStringLiteral("Прямое и отраженное поле")
                                    : QStringLiteral("Прямое поле");
  }
  // The times the room is worked out with: the typed ones, or Eyring's from the finishes.
  if ((column == kReverberation || IsFinishColumn(column)) && result != nullptr &&
      result->Acoustics) {
    QStringList bands;
    for (const double seconds : result->Acoustics->ReverberationS) {
      bands << FixedText(seconds, 2, locale_);
    }
    return QStringLiteral("Время реверберации по октавам 125–8000 Гц: %1 с")
        .arg(bands.join(QStringLiteral("; ")));
  }
  return {};
}

QStringList RoomsModel::Suggestions(int column) const {
  switch (column) {
    case kDirectivity:
    case kVertical:
      return ToQStringList(DirectivityItems());
    case kTilt:
      return ToQStringList(TiltItems());
    case kListenHeight:
      return ToQStringList(ListenHeightItems());
    default:
      return {};
  }
}

QStringList RoomsModel::Choices(int column) const {
  switch (column) {
    case kMount:
      return MountNames();
    case kSpeaker:
      return SpeakerModelNames() << OtherSpeakerName();
    case kTap:
      return TapNames();
    case kRoomType:
      return RoomTypeNames();
    case kPurpose:
      return PurposeNames();
    case kSpacing:
      return SpacingNames();
    case kAcoustics:
      return AcousticsKindNames();
    case kFloor:
    case kCeilingFinish:
    case kWalls:
      return FinishNames();
    case kLine: {
      QStringList ids{QStringLiteral("—")};
      for (const auto& line : document_.Project().Lines) {
        ids << QString::fromStdString(line.Id);
      }
      return ids;
    }
    default:
      return {};
  }
}

bool RoomsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
    return false;
  }
  const int column = index.column();
  const auto row = static_cast<std::size_t>(index.row());
  Room room = document_.Project().Rooms[row];
  const QString text = value.toString();
  if (text == data(index, Qt::EditRole).toString()) {
    return true;  // nothing changes, nothing to undo
  }
  const QString place =
      QStringLiteral("«%1», %2").arg(QString::fromStdString(room.Name), Headers().value(column));
  if (const QString fault = ApplyCell(room, column, text); !fault.isEmpty()) {
    return Refuse(place, fault);
  }
  if (!Accepted(CheckRoomEdit(document_.Project(), room), place)) {
    return false;
  }
  document_.EditRoom(index.row(), room, QStringLiteral("Изменение: %1").arg(place));
  return true;
}

QString RoomsModel::ApplyCell(Room& room, int column, const QString& text) const {
  const int choice = Choices(column).indexOf(text);
  if (!Choices(column).isEmpty() && choice < 0) {
    return QStringLiteral("нет такого значения в списке");
  }
  switch (column) {
    case kName:
      room.Name = text.toStdString();
      break;
    case kLength:
    case kWidth:
    case kCeiling:
    case kNoise:
    case kOverlap:
    case kMountHeight:
    case kListenHeight:
    case kHeadHeight:
    case kDirectivity:
    case kVertical:
    case kTilt:
    case kSpeakerPower:
    case kSpeakerSens: {
      const auto number = ReadNumber(text, locale_);
      if (!number) {
        return QStringLiteral("ожидается число");
      }
      planner::SetRoomNumber(room, NumberOf(column), *number);
      break;
    }
    case kMount:
      planner::SetRoomMount(room, static_cast<MountType>(choice));
      break;
    case kSpeaker:
      if (text == OtherSpeakerName() && planner::ModelOf(room.Speaker) == nullptr) {
        break;  // it has its own figures already
      }
      if (const planner::Status picked = planner::PickRoomSpeaker(room, text.toStdString());
          !picked) {
        return QString::fromStdString(picked.Err().Message);
      }
      break;
    case kTap:
      room.Tap = choice + 1;
      break;
    case kRoomType:
      planner::PickRoomType(room, static_cast<std::size_t>(choice));
      break;
    case kPurpose:
      room.Purpose = static_cast<planner::RoomPurpose>(choice);
      break;
    case kSpacing:
      room.Spacing = static_cast<planner::LayoutSpacing>(choice);
      break;
    case kLine:
      room.Line = choice == 0 ? std::string() : text.toStdString();
      break;
    case kAcoustics:
      planner::SetRoomAcousticsKind(room, static_cast<planner::AcousticsKind>(choice));
      break;
    case kReverberation: {
      std::vector<double> bands;
      for (const QString& band : text.split(kBandSeparator)) {
        const auto seconds = ReadNumber(band.trimmed(), locale_);
        if (!seconds) {
          return QStringLiteral("ожидается время в секундах или семь, через «;»");
        }
        bands.push_back(*seconds);
      }
      planner::SetRoomReverberation(room, std::move(bands));
      break;
    }
    case kFloor:
    case kCeilingFinish:
    case kWalls: {
      const std::string id = planner::Finishes()[static_cast<std::size_t>(choice)].Id;
      if (const planner::Status set = planner::SetRoomFinish(room, SurfaceOf(column), id); !set) {
        return QString::fromStdString(set.Err().Message);
      }
      break;
    }
    case kPeople: {
      const auto people = ReadNumber(text, locale_);
      if (!people || *people != std::floor(*people)) {
        return QStringLiteral("ожидается целое число");
      }
      // Past int the checker's bound refuses it all the same.
      const int count = *people > INT_MAX ? INT_MAX : static_cast<int>(std::max(*people, -1.0));
      if (const planner::Status set = planner::SetRoomPeople(room, count); !set) {
        return QString::fromStdString(set.Err().Message);
      }
      break;
    }
    default:
      return QStringLiteral("значение не вводится");
  }
  return {};
}

// Every cell is read and every room checked before anything changes, so that a refused paste
// leaves the project as it was; a taken one is one step of the undo history.
bool RoomsModel::PasteRooms(int firstRow, int firstColumn, const QList<QStringList>& cells) {
  const planner::Project& project = document_.Project();
  firstRow = std::clamp(firstRow, 0, static_cast<int>(project.Rooms.size()));
  firstColumn = std::clamp(firstColumn, 0, kColumns - 1);
  planner::Project pasted = project;  // the rooms as the paste leaves them, new ones named apart
  const auto oldRooms = pasted.Rooms.size();
  for (qsizetype i = 0; i < cells.size(); ++i) {
    const auto row = static_cast<std::size_t>(firstRow + i);
    if (row >= pasted.Rooms.size()) {
      pasted.Rooms.push_back(planner::NewRoom(pasted, static_cast<int>(pasted.Rooms.size()) - 1));
    }
    Room& room = pasted.Rooms[row];
    const auto place = [&](int column) {
      return QStringLiteral("Вставка: строка %1, столбец «%2»")
          .arg(row + 1)
          .arg(Headers().value(column, QString::number(column + 1)));
    };
    for (qsizetype j = 0; j < cells[i].size(); ++j) {
      const int column = firstColumn + static_cast<int>(j);
      const QString& text = cells[i][j];
      if (column >= kColumns) {
        if (text.trimmed().isEmpty()) {
          continue;  // a spreadsheet's empty cells past the last column
        }
        return Refuse(QStringLiteral("Вставка: строка %1, столбец %2").arg(row + 1).arg(column + 1),
                      QStringLiteral("в таблице нет такого столбца"));
      }
      // The figures are worked out, not typed: a row copied whole pastes back. An empty cell
      // keeps what the room has.
      if (IsResultColumn(column) || text.isEmpty() ||
          text == Display(room, nullptr, column).toString()) {
        continue;
      }
      if (IsNumberColumn(column) && !planner::IsEditable(room, NumberOf(column))) {
        return Refuse(place(column), QStringLiteral("не задаётся для такого помещения"));
      }
      if (const QString fault = ApplyCell(room, column, text); !fault.isEmpty()) {
        return Refuse(place(column), fault);
      }
    }
    if (const planner::Status checked = CheckRoomEdit(project, room); !checked) {
      return Refuse(QStringLiteral("Вставка: строка %1").arg(row + 1),
                    QString::fromStdString(checked.Err().Message));
    }
  }
  document_.UndoStack()->beginMacro(QStringLiteral("Вставка помещений"));
  for (std::size_t row = static_cast<std::size_t>(firstRow); row < pasted.Rooms.size(); ++row) {
    const int at = static_cast<int>(row);
    if (row < oldRooms) {
      document_.EditRoom(at, pasted.Rooms[row], QStringLiteral("Вставка"));
    } else {
      document_.InsertRoom(at, pasted.Rooms[row], QStringLiteral("Вставка"));
    }
  }
  document_.UndoStack()->endMacro();
  return true;
}
