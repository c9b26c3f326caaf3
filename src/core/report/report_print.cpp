// One print run: the refusal, the file question with its code 35, the write, the final message.
#include "core/report/report_print.h"

#include "core/report/report_file.h"

namespace {

// Yes/No/Cancel (3) plus the question icon (32), the code the file question is known by.
constexpr int kFileQuestionCode = 35;

}  // namespace

PrintResult PrintReport(MessageBox& box, MessageCodes& codes, bool calcDone,
                        const std::string& folder, const std::string& fileName,
                        const std::function<std::vector<std::string>()>& makeLines) {
  if (!calcDone) {
    box.ShowMessage("Вначале произведите расчет");
    return PrintResult::Refused;
  }
  // Nothing to ask about where no report can go, whatever the answer.
  if (const auto refusal = ReportPlaceRefusal(folder, fileName)) {
    box.ShowMessage(*refusal, {}, MsgButtons::Ok, MsgIcon::Warning);
    return PrintResult::Failed;
  }
  ReportWriteMode mode = ReportWriteMode::New;
  if (ReportFileExists(folder, fileName)) {
    codes.MsgCode = kFileQuestionCode;
    codes.MsgAnswer = box.ShowMessage("Файл  " + fileName +
                                          "  уже существует.\r\n"
                                          "Добавить данные в существующий файл? (Да)\r\n"
                                          "Создать новый? (Нет)",
                                      "ВНИМАНИЕ!", MsgButtons::YesNoCancel, MsgIcon::Question);
    if (codes.MsgAnswer == MsgYes) {
      mode = ReportWriteMode::Append;
    } else if (codes.MsgAnswer != MsgNo) {
      return PrintResult::Cancelled;
    }
  }
  if (const auto error = WriteReportFile(folder, fileName, makeLines(), mode)) {
    box.ShowMessage(*error, {}, MsgButtons::Ok, MsgIcon::Warning);
    return PrintResult::Failed;
  }
  box.ShowMessage("Данные находятся в файле " + fileName);
  return PrintResult::Written;
}
