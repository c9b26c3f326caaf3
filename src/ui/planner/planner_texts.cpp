#include "ui/planner/planner_texts.h"

#include <QFile>
#include <string>

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_lists.h"
#include "core/line/line_tables.h"
#include "core/numbers/numbers.h"
#include "core/planner/model/choice_names.h"
#include "ui/common/text_conversion.h"

QStringList MountNames() {
  return ToQStringList(planner::MountNames());
}

QStringList PurposeNames() {
  return ToQStringList(planner::PurposeNames());
}

QStringList SpacingNames() {
  return ToQStringList(planner::SpacingNames());
}

QStringList LoadNames() {
  return ToQStringList(planner::LoadNames());
}

QStringList TapNames() {
  return ToQStringList(planner::TapNames());
}

QStringList AcousticsKindNames() {
  return ToQStringList(planner::AcousticsKindNames());
}

QStringList FinishNames() {
  return ToQStringList(planner::FinishNames());
}

QString AcousticsKindName(planner::AcousticsKind kind) {
  return ToQString(planner::AcousticsKindName(kind));
}

QString FinishName(const std::string& id) {
  return ToQString(planner::FinishName(id));
}

QString MountName(MountType mount) {
  return ToQString(planner::MountName(mount));
}

QString PurposeName(planner::RoomPurpose purpose) {
  return ToQString(planner::PurposeName(purpose));
}

QString SpacingName(planner::LayoutSpacing spacing) {
  return ToQString(planner::SpacingName(spacing));
}

QString LoadName(planner::LineLoadModel load) {
  return ToQString(planner::LoadName(load));
}

QString TapName(int tap) {
  return ToQString(planner::TapName(tap));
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

QString InUserSeparators(const std::string& coreText, const NumberLocale& locale) {
  QString text = QString::fromStdString(coreText);
  const QString separator = QString::fromStdString(locale.DecimalSeparator);
  if (separator == QStringLiteral(",")) {
    return text;
  }
  for (qsizetype i = text.size() - 2; i > 0; --i) {
    if (text[i] == QLatin1Char(',') && text[i - 1].isDigit() && text[i + 1].isDigit()) {
      text.replace(i, 1, separator);
    }
  }
  return text;
}
