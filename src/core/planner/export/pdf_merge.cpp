#include "core/planner/export/pdf_merge.h"

// qpdf 11 hands std::shared_ptr throughout; its old PointerHolder is not wanted here.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

namespace planner::pdf {

Result<std::string> MergePdfs(const std::vector<std::string>& parts) {
  if (parts.empty()) {
    return Error{"Отчёт PDF не удалось собрать: нет ни одной страницы.", ""};
  }
  if (parts.size() == 1) {
    return parts.front();
  }
  try {
    QPDF joined;
    joined.setSuppressWarnings(true);  // a library prints nothing on the caller's terminal
    joined.processMemoryFile("part 1", parts[0].data(), parts[0].size());
    QPDFPageDocumentHelper pages(joined);
    for (std::size_t i = 1; i < parts.size(); ++i) {
      // A copied stream keeps its part's bytes to be read when the whole is written, not the
      // part's reader: each reader and the objects it parsed go as soon as its pages are in.
      QPDF part;
      part.setSuppressWarnings(true);
      const std::string name = "part " + std::to_string(i + 1);
      part.processMemoryFile(name.c_str(), parts[i].data(), parts[i].size());
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(part).getAllPages()) {
        pages.addPage(page, false);
      }
    }
    // The whole is about as long as its parts: one allocation, where growing by doubling would
    // hold the old and the new copy at once.
    std::size_t length = 0;
    for (const std::string& part : parts) {
      length += part.size();
    }
    std::string bytes;
    bytes.reserve(length + length / 16 + 4096);
    Pl_String sink("report", nullptr, bytes);
    QPDFWriter writer(joined);
    writer.setOutputPipeline(&sink);
    writer.setStreamDataMode(qpdf_s_preserve);
    // Packing the small objects into streams of their own would compress them once more on this
    // one thread, for a few per cent of the file.
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.write();
    return bytes;
  } catch (const std::exception& failure) {
    return Error{std::string("Отчёт PDF не удалось собрать: ") + failure.what(), ""};
  }
}

}  // namespace planner::pdf
