#include "ui/planner/import_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "core/numbers/numbers.h"
#include "core/planner/import/dxf_reader.h"
#include "core/planner/import/plan_layers.h"
#include "core/planner/import/plan_rooms.h"
#include "ui/planner/edit_checks.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_prompts.h"
#include "ui/planner/underlay.h"
#include "ui/planner/underlay_item.h"

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

constexpr double kPreviewUnitsPerMetre = 100;

QPointF PreviewOf(const planner::PlanPoint& p) {
  return {p.X * kPreviewUnitsPerMetre, -p.Y * kPreviewUnitsPerMetre};
}

}  // namespace

ImportDialog::ImportDialog(planner::DxfDrawing drawing, const QString& fileName,
                           const NumberLocale& locale, QWidget* parent)
    : QDialog(parent),
      drawing_(std::move(drawing)),
      locale_(locale),
      preview_(planner::Error{"", {}}) {
  setObjectName(QStringLiteral("ImportDialog"));
  setWindowTitle(QStringLiteral("Импорт плана (DXF) — %1").arg(QFileInfo(fileName).fileName()));

  const std::vector<planner::PlanLayer> layers = planner::PlanLayers(drawing_);
  layer_ = new QComboBox(this);
  layer_->setObjectName(QStringLiteral("ImportLayer"));
  names_ = new QComboBox(this);
  names_->setObjectName(QStringLiteral("ImportNamesLayer"));
  names_->addItem(QStringLiteral("(нет: «Помещение N»)"), QString());
  int bestRooms = -1;
  int bestNames = 0;
  std::size_t mostClosed = 0;
  std::size_t mostTexts = 0;
  for (const planner::PlanLayer& layer : layers) {
    const QString name = Q(layer.Name);
    layer_->addItem(
        QStringLiteral("%1 — замкнутых полилиний: %2").arg(name).arg(layer.ClosedPolylines), name);
    names_->addItem(QStringLiteral("%1 — текстов: %2").arg(name).arg(layer.Texts), name);
    if (layer.ClosedPolylines > mostClosed) {
      mostClosed = layer.ClosedPolylines;
      bestRooms = layer_->count() - 1;
    }
    if (layer.Texts > mostTexts) {
      mostTexts = layer.Texts;
      bestNames = names_->count() - 1;
    }
  }
  layer_->setCurrentIndex(std::max(bestRooms, 0));
  names_->setCurrentIndex(bestNames);

  units_ = new QComboBox(this);
  units_->setObjectName(QStringLiteral("ImportUnits"));
  const char* drawingUnits = drawing_.InsUnits == 4   ? "мм"
                             : drawing_.InsUnits == 5 ? "см"
                             : drawing_.InsUnits == 6 ? "м"
                                                      : nullptr;
  units_->addItem(drawingUnits != nullptr
                      ? QStringLiteral("как в чертеже (%1)").arg(QString::fromUtf8(drawingUnits))
                      : QStringLiteral("в чертеже не указаны — выберите"),
                  QString());
  units_->addItem(QStringLiteral("миллиметры"), QStringLiteral("mm"));
  units_->addItem(QStringLiteral("сантиметры"), QStringLiteral("cm"));
  units_->addItem(QStringLiteral("метры"), QStringLiteral("m"));
  ceiling_ = new QLineEdit(Q(FormatNumber(3, locale_)), this);
  ceiling_->setObjectName(QStringLiteral("ImportCeiling"));
  floor_ = new QLineEdit(this);
  floor_->setObjectName(QStringLiteral("ImportFloor"));
  floor_->setPlaceholderText(QStringLiteral("без названия"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Слой помещений:"), layer_);
  form->addRow(QStringLiteral("Слой &названий:"), names_);
  form->addRow(QStringLiteral("&Единицы чертежа:"), units_);
  form->addRow(QStringLiteral("&Высота потолка, м:"), ceiling_);
  form->addRow(QStringLiteral("&Этаж:"), floor_);

  rooms_ = new QTreeWidget(this);
  rooms_->setObjectName(QStringLiteral("ImportRooms"));
  rooms_->setHeaderLabels(
      {QStringLiteral("Помещение"), QStringLiteral("Площадь, м²"), QStringLiteral("Углов")});
  rooms_->setRootIsDecorated(false);
  rooms_->setAccessibleName(QStringLiteral("Найденные помещения"));
  rooms_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  report_ = new QPlainTextEdit(this);
  report_->setObjectName(QStringLiteral("ImportReport"));
  report_->setReadOnly(true);
  report_->setAccessibleName(QStringLiteral("Что не взято"));
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("ImportStatus"));
  status_->setWordWrap(true);
  scene_ = new QGraphicsScene(this);
  view_ = new QGraphicsView(scene_, this);
  view_->setObjectName(QStringLiteral("ImportPreview"));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(420, 300);
  view_->setAccessibleName(QStringLiteral("Помещения на плане"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setObjectName(QStringLiteral("ImportOk"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(new QLabel(QStringLiteral("Найденные помещения:"), this));
  left->addWidget(rooms_, 2);
  left->addWidget(new QLabel(QStringLiteral("Не взято:"), this));
  left->addWidget(report_, 1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 2);
  columns->addWidget(view_, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(status_);
  layout->addWidget(buttons);

  for (QComboBox* box : {layer_, names_, units_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::Update);
  }
  connect(ceiling_, &QLineEdit::textChanged, this, &ImportDialog::Update);
  resize(1000, 620);
  Update();
}

std::optional<double> ImportDialog::CeilingM() const {
  const std::optional<double> value = ParseNumberText(ceiling_->text().toStdString(), locale_);
  return value && *value > 0 && std::isfinite(*value) ? value : std::nullopt;
}

std::string ImportDialog::Floor() const {
  return floor_->text().trimmed().toStdString();
}

planner::Underlay ImportDialog::MakeUnderlay() const {
  if (!preview_) {
    return {};
  }
  if (!underlay_ || underlay_->first != preview_->Unit) {
    underlay_.emplace(preview_->Unit,
                      planner::MakeUnderlay(drawing_, planner::MetresPer(preview_->Unit)));
  }
  return underlay_->second;
}

void ImportDialog::Update() {
  planner::PlanImportOptions options;
  options.Layer = layer_->currentData().toString().toStdString();
  options.NamesLayer = names_->currentData().toString().toStdString();
  options.Units = planner::PlanUnitOf(units_->currentData().toString().toStdString());
  preview_ =
      layer_->count() == 0
          ? planner::Result<planner::PlanImport>(planner::Error{"в чертеже нет ни одного слоя", {}})
          : planner::ImportPlan(drawing_, options);
  rooms_->clear();
  report_->clear();
  if (!preview_) {
    const bool units = preview_.Err().Message.find("единиц") != std::string::npos;
    status_->setText(
        Q(preview_.Err().Message) +
        (units ? QStringLiteral(": выберите их в списке «Единицы чертежа»") : QString()));
    ok_->setEnabled(false);
    ok_->setText(QStringLiteral("Импортировать"));
    DrawPreview();
    return;
  }
  for (const planner::PlanRoom& room : preview_->Rooms) {
    auto* row = new QTreeWidgetItem(rooms_);
    row->setText(0, Q(room.Name));
    row->setText(1, Q(FormatFixed(room.AreaM2, 2, locale_)));
    row->setText(2, QString::number(room.Outline.size()));
    row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
  QStringList lines;
  for (const std::string& line : preview_->Report) {
    lines << Q(line);
  }
  report_->setPlainText(lines.join(QLatin1Char('\n')));
  const bool ceilingOk = CeilingM().has_value();
  const std::size_t count = preview_->Rooms.size();
  if (!ceilingOk) {
    status_->setText(QStringLiteral("Высота потолка: ожидается положительное число метров."));
  } else if (count == 0) {
    status_->setText(
        QStringLiteral("На этом слое нет годных контуров помещений. План можно взять подложкой "
                       "и обвести помещения по углам на плане помещения."));
  } else {
    status_->setText(
        QStringLiteral("Будет добавлено помещений: %1; план останется подложкой.").arg(count));
  }
  ok_->setText(count == 0 ? QStringLiteral("Только подложка") : QStringLiteral("Импортировать"));
  ok_->setEnabled(ceilingOk);
  DrawPreview();
}

void ImportDialog::DrawPreview() {
  scene_->clear();
  if (!preview_) {
    return;
  }
  const planner::Underlay underlay = MakeUnderlay();
  scene_->addItem(
      MakeUnderlayItem(underlay, PreviewOf, kPreviewUnitsPerMetre, underlay.Low, underlay.High));
  QPen pen(QColor(0, 90, 200));
  pen.setCosmetic(true);
  pen.setWidthF(2);
  for (const planner::PlanRoom& room : preview_->Rooms) {
    QPolygonF polygon;
    for (const planner::PlanPoint& corner : room.Outline) {
      polygon << PreviewOf({corner.X + room.Origin.X, corner.Y + room.Origin.Y});
    }
    auto* item = scene_->addPolygon(polygon, pen, QColor(0, 90, 200, 40));
    item->setToolTip(Q(room.Name));
  }
  scene_->setSceneRect(scene_->itemsBoundingRect().adjusted(-50, -50, 50, 50));
  FitPreview();
}

void ImportDialog::FitPreview() {
  if (!scene_->items().isEmpty()) {
    view_->fitInView(scene_->sceneRect(), Qt::KeepAspectRatio);
  }
}

void ImportDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitPreview();
}

void ImportDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitPreview();
}

int AddImportedRooms(PlannerDocument& document, const planner::PlanImport& plan, double ceilingM,
                     const std::string& floor, QStringList* left) {
  // A room the project could not hold (a corner past the coordinates' bounds, a room longer than
  // the planner calculates) would make a file that never opens again: it stays out, told.
  std::vector<planner::Room> rooms;
  for (planner::Room& room : planner::RoomsOfPlan(document.Project(), plan, ceilingM, floor)) {
    if (const planner::Status checked = CheckRoomEdit(document.Project(), room); !checked) {
      if (left != nullptr) {
        std::string place = checked.Err().Place;
        if (place.rfind("rooms[0].", 0) == 0) {
          place.erase(0, std::string("rooms[0].").size());
        }
        left->append(
            Q(room.Name + ": " + (place.empty() ? "" : place + ": ") + checked.Err().Message));
      }
      continue;
    }
    rooms.push_back(std::move(room));
  }
  if (rooms.empty()) {
    return 0;
  }
  document.UndoStack()->beginMacro(QStringLiteral("Импорт плана"));
  int row = static_cast<int>(document.Project().Rooms.size());
  for (const planner::Room& room : rooms) {
    document.InsertRoom(row++, room, QStringLiteral("Импорт плана"));
  }
  document.UndoStack()->endMacro();
  return static_cast<int>(rooms.size());
}

int RunPlanImport(QWidget* window, PlannerDocument& document, PlanUnderlay& underlay,
                  PlannerPrompts& prompts, const NumberLocale& locale) {
  const QString path = QFileDialog::getOpenFileName(
      window, QStringLiteral("Импорт плана (DXF)"), QFileInfo(document.Path()).absolutePath(),
      QStringLiteral("Чертежи DXF (*.dxf *.DXF);;Все файлы (*)"));
  if (path.isEmpty()) {
    return 0;
  }
  const planner::Result<planner::DxfDrawing> drawing =
      planner::ReadDxfFile(QFile::encodeName(path).toStdString());
  if (!drawing) {
    prompts.ShowError(Q(drawing.Err().Text()));
    return 0;
  }
  ImportDialog dialog(*drawing, path, locale, window);
  if (dialog.exec() != QDialog::Accepted || !dialog.Preview() || !dialog.CeilingM()) {
    return 0;
  }
  underlay.Set(dialog.MakeUnderlay(), path);
  QStringList left;
  const int added =
      AddImportedRooms(document, *dialog.Preview(), *dialog.CeilingM(), dialog.Floor(), &left);
  if (!left.isEmpty()) {
    prompts.ShowError(QStringLiteral("Не добавлены помещения, которые проект не может принять:\n") +
                      left.join(QLatin1Char('\n')));
  }
  return added;
}
