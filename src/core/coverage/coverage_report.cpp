// Builds the report block line by line. Labels are padded by characters, not by bytes, so that
// every value lines up in the file whatever mix of Cyrillic and Latin the label holds.
#include "core/coverage/coverage_report.h"

#include <cstddef>
#include <string_view>

#include "core/numbers/numbers.h"
#include "core/report/report_text.h"

namespace {

// A label is padded with blanks to this many characters and followed by "-" and two blanks, so
// that the value begins in column 51.
constexpr std::size_t kLabelWidth = 47;
constexpr std::string_view kSeparator = "-  ";

std::string Labelled(std::string_view label, std::string_view value) {
  std::string line = PadToWidth(label, kLabelWidth);
  line += kSeparator;
  line += value;
  return line;
}

std::string_view MountName(MountType mount) {
  switch (mount) {
    case MountType::Ceiling:
      return "Потолочный";
    case MountType::Wall:
      return "Настенный";
    case MountType::RoundHorn:
    case MountType::SquareHorn:
      return "Рупорный";
  }
  return "Потолочный";
}

}  // namespace

std::vector<std::string> CoverageReportLines(const CoverageValues& v, const CoverageResult& r,
                                             const CoverageReportTexts& texts,
                                             const NumberLocale& locale) {
  const NumberLocale reportLocale = ReportNumberLocale(locale);
  const auto number = [&reportLocale](double x) { return FormatNumber(x, reportLocale); };
  const MountType mount = texts.Mount;
  const bool square = mount == MountType::SquareHorn;
  const std::string underscores(63, '_');

  std::vector<std::string> lines;
  lines.push_back("ВХОДНЫЕ ДАННЫЕ");
  lines.push_back(underscores);
  lines.push_back(Labelled("Наименование громкоговорителя", BlankControls(texts.Speaker)));
  lines.push_back(Labelled("Тип громкоговорителя", MountName(mount)));
  lines.push_back(Labelled("Мощность громкоговорителя, Вт", number(v.PowerW)));
  lines.push_back(Labelled("Чувствительность громковорителя, дБ", number(v.SensitivityDb)));
  if (square) {
    lines.push_back(
        Labelled("Диаграмма направленности горизонтальная, Град", number(v.DirectivityDeg)));
    lines.push_back(
        Labelled("Диаграмма направленности вертикальная,   Град", number(v.VerticalDeg)));
  } else {
    lines.push_back(Labelled("Диаграмма направленности, Град", number(v.DirectivityDeg)));
  }
  lines.push_back(Labelled("Уровень перекрытия шума, дБ", number(v.OverlapDb)));
  lines.push_back(Labelled("Высота точки прослушивания, см", number(v.ListeningHeightCm)));
  lines.push_back(Labelled("Тип помещения", BlankControls(texts.Room)));
  lines.push_back(Labelled("Уровень шума помещения, дБ", number(v.NoiseDb)));
  if (mount == MountType::Ceiling) {
    lines.push_back(Labelled("Высота   потолков, м", number(v.MountHeightM)));
  } else {
    // The longer label does not fit the common column; its value begins in column 41.
    lines.push_back("Высота установки громкоговорителя, м -  " + number(v.MountHeightM));
  }
  lines.push_back(Labelled("Длина   помещения, м", number(v.LengthM)));
  lines.push_back(Labelled("Ширина  помещения, м", number(v.WidthM)));
  lines.push_back(Labelled("Площадь помещения, м2", number(r.RoomAreaM2.value_or(0))));
  lines.emplace_back();
  lines.push_back("ВЫХОДНЫЕ ДАННЫЕ");
  lines.push_back(underscores);
  lines.push_back(Labelled("Общее звуковое давление, дБ", number(r.LevelDb)));
  lines.push_back(Labelled("Эффективная дальность, м", number(r.ShownRangeM())));
  lines.push_back(Labelled("Озвучиваемая площадь, м2", number(r.CoveredAreaM2)));
  lines.push_back(Labelled("Необходимое кол-во громкоговорителей", number(r.Count)));
  lines.emplace_back();
  lines.push_back(std::string(64, '-'));
  lines.emplace_back();
  return lines;
}
