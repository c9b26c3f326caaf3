// The report block: input values from column 38, output values from column 43, padded by
// characters, not by bytes.
#include "core/line/line_report.h"

#include <algorithm>

#include "core/numbers/numbers.h"
#include "core/report/report_text.h"

namespace {

constexpr std::size_t kInputLabelWidth = 35;
constexpr std::size_t kOutputLabelWidth = 40;

std::string Padded(const std::string& label, std::size_t width, const std::string& value) {
  // Every label is followed by at least one blank before the dash.
  return PadToWidth(label, std::max(width, CharacterCount(label) + 1)) + "- " + value;
}

std::string Input(const std::string& label, const std::string& value) {
  return Padded(label, kInputLabelWidth, value);
}

std::string Output(const std::string& label, const std::string& value) {
  return Padded(label, kOutputLabelWidth, value);
}

}  // namespace

std::vector<std::string> LineReportLines(const LineValues& v, const LineResult& r,
                                         const LineReportTexts& texts, const NumberLocale& locale) {
  const std::string underline(54, '_');
  const NumberLocale reportLocale = ReportNumberLocale(locale);
  const auto number = [&reportLocale](double x) { return FormatNumber(x, reportLocale); };
  const auto fixed = [&reportLocale](double x, int n) { return FormatFixed(x, n, reportLocale); };
  return {
      "ВХОДНЫЕ ДАННЫЕ",
      underline,
      Input("Материал провода:", BlankControls(texts.Material)),
      Input("Длина провода, м:", std::to_string(v.LengthM)),
      Input("Сечение провода, мм2:", number(v.SectionMm2)),
      Input("Температура окружающей среды, °С:", number(v.TemperatureC)),
      Input("Напряжение в линии, В:", number(v.VoltageV)),
      // All loudspeakers of the line together, not one of them.
      Input("Сопротивление громкоговорителя,Ом:", number(r.LoadImpedanceOhm)),
      Input("Количество громкоговорителей, шт:", number(v.Quantity)),
      underline,
      "",
      "ВЫХОДНЫЕ ДАННЫЕ",
      underline,
      Output("Удельное сопротивление провода, Омхмм2:", fixed(r.ResistivityOhmMm2PerM, 4)),
      Output("Сопротивление провода, Ом:", fixed(r.WireResistanceOhm, 4)),
      Output("Норма нагрузки, А:", fixed(r.LoadNormA, 2)),
      Output("Допустимая сила тока, А:", fixed(r.MaxCurrentA, 2)),
      Output("Допустимая мощность нагрузки, Вт:", fixed(r.MaxPowerW, 2)),
      Output("Потери мощности в линии, %:", fixed(r.LossPercent, 2)),
      std::string(68, '-'),
      "",
  };
}

std::string LineHelpText() {
  return "Расчет потерь в линии осуществляется при следующих допущениях:\r\n"
         "Реактивными составляющими проводов пренебрегаем.\r\n"
         "Вся нагрузка сосредотачивается на конце линии.\r\n"
         "Потери считаются на частоте 1 кГц.\r\n"
         "ВНИМАНИЕ: Результаты расчетов не являются основанием для принятия решения,\r\n"
         "а служат для предварительной и примерной оценки!\r\n"
         "Разработчик ответственности за результаты расчета НЕ НЕСЕТ!";
}
