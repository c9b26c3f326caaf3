#include "ui/planner/planner_texts.h"

#include <QFile>
#include <string>

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_lists.h"
#include "core/line/line_tables.h"
#include "core/numbers/numbers.h"
#include "ui/common/text_conversion.h"

QStringList MountNames() {
  return {QStringLiteral("Потолочный"), QStringLiteral("Настенный"),
          QStringLiteral("Рупорный (круглый)"), QStringLiteral("Рупорный (квадратный)")};
}

QStringList PurposeNames() {
  return {QStringLiteral("Эвакуация"), QStringLiteral("Спальное"), QStringLiteral("Фоновое")};
}

QStringList SpacingNames() {
  return {QStringLiteral("Расчётная"), QStringLiteral("Край к краю"),
          QStringLiteral("Минимальное перекрытие"), QStringLiteral("Центр к центру"),
          QStringLiteral("Подбор по проверкам")};
}

QStringList LoadNames() {
  return {QStringLiteral("В конце линии"), QStringLiteral("Равномерно")};
}

QStringList TapNames() {
  return {QStringLiteral("1"), QStringLiteral("1/2"), QStringLiteral("1/3")};
}

QString MountName(MountType mount) {
  return MountNames().value(static_cast<int>(mount));
}

QString PurposeName(planner::RoomPurpose purpose) {
  return PurposeNames().value(static_cast<int>(purpose));
}

QString SpacingName(planner::LayoutSpacing spacing) {
  return SpacingNames().value(static_cast<int>(spacing));
}

QString LoadName(planner::LineLoadModel load) {
  return LoadNames().value(static_cast<int>(load));
}

QString TapName(int tap) {
  return TapNames().value(tap - 1);
}

QStringList SpeakerModelNames() {
  QStringList names;
  for (const CatalogueRow& row : Catalogue()) {
    if (row.Name != kOtherSpeaker) {
      names << ToQString(row.Name);
    }
  }
  return names;
}

QString OtherSpeakerName() {
  return ToQString(kOtherSpeaker);
}

QStringList RoomTypeNames() {
  QStringList names;
  for (const RoomType& type : RoomTypes()) {
    names << ToQString(type.Name);
  }
  return names;
}

QStringList MaterialNames() {
  QStringList names;
  for (const MaterialRow& row : kMaterials) {
    names << ToQString(row.Name);
  }
  return names;
}

QStringList SectionItems() {
  QStringList items;
  for (const SectionRow& row : kSections) {
    items << ToQString(row.Item);
  }
  return items;
}

QString SpeakerName(const planner::Loudspeaker& speaker, const NumberLocale& locale) {
  if (const planner::CatalogueModel* model = planner::ModelOf(speaker)) {
    return QString::fromStdString(model->Name());
  }
  const planner::SpeakerFigures& figures = planner::FiguresOf(speaker);
  return QStringLiteral("%1 Вт, %2 дБ")
      .arg(NumberText(figures.PowerW, locale), NumberText(figures.SensitivityDb, locale));
}

QString NumberText(double value, const NumberLocale& locale) {
  return QString::fromStdString(FormatNumber(value, locale));
}

QString FixedText(double value, int decimals, const NumberLocale& locale) {
  return QString::fromStdString(FormatFixed(value, decimals, locale));
}

std::optional<double> ReadNumber(const QString& text, const NumberLocale& locale) {
  return ParseNumberText(text.trimmed().toStdString(), locale);
}

std::string PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}
