#include "core/planner/export/pdf_merge.h"

// qpdf 11 hands std::shared_ptr throughout; its old PointerHolder is not wanted here.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <optional>
#include <string_view>

namespace planner::pdf {

namespace {

constexpr const char* kFailed = "Отчёт PDF не удалось собрать: ";

// Reads the part from its bytes; `name` is what qpdf's messages call it.
void Read(QPDF& reader, std::string_view bytes, const std::string& name) {
  reader.setSuppressWarnings(true);  // a library prints nothing on the caller's terminal
  reader.processMemoryFile(name.c_str(), bytes.data(), bytes.size());
}

}  // namespace

Result<std::string> MergePdfs(std::vector<PdfPart>& parts) {
  if (parts.empty()) {
    return Error{std::string(kFailed) + "нет ни одной страницы.", ""};
  }
  std::vector<std::string_view> bytes;
  bytes.reserve(parts.size());
  for (PdfPart& part : parts) {
    const std::optional<std::string_view> written = part.Bytes();
    if (!written) {
      return Error{std::string(kFailed) + "временный файл не записан (нет места на диске?).", ""};
    }
    bytes.push_back(*written);
  }
  try {
    QPDF joined;
    Read(joined, bytes[0], "part 1");
    QPDFPageDocumentHelper pages(joined);
    for (std::size_t i = 1; i < parts.size(); ++i) {
      // A copied stream keeps its part's bytes to be read when the whole is written, not the
      // part's reader: each reader and the objects it parsed go as soon as its pages are in.
      QPDF part;
      Read(part, bytes[i], "part " + std::to_string(i + 1));
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(part).getAllPages()) {
        pages.addPage(page, false);
      }
    }
    // The whole is about as long as its parts: one allocation, where growing by doubling would
    // hold the old and the new copy at once.
    std::size_t length = 0;
    for (const std::string_view part : bytes) {
      length += part.size();
    }
    std::string joinedBytes;
    joinedBytes.reserve(length + length / 16 + 4096);
    Pl_String sink("report", nullptr, joinedBytes);
    QPDFWriter writer(joined);
    writer.setOutputPipeline(&sink);
    writer.setStreamDataMode(qpdf_s_preserve);
    // Packing the small objects into streams of their own would compress them once more on this
    // one thread, for a few per cent of the file.
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.write();
    return joinedBytes;
  } catch (const std::exception& failure) {
    return Error{kFailed + std::string(failure.what()), ""};
  }
}

}  // namespace planner::pdf
