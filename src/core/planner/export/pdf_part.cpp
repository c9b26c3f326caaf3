#include "core/planner/export/pdf_part.h"

#include <exception>
#include <utility>

namespace planner::pdf {

PdfPart::PdfPart() : file_(std::tmpfile()) {}

PdfPart::~PdfPart() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

PdfPart::PdfPart(PdfPart&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      bytes_(std::move(other.bytes_)),
      size_(std::exchange(other.size_, 0)) {}

bool PdfPart::Append(const unsigned char* data, std::size_t length) {
  if (file_ != nullptr) {
    if (std::fwrite(data, 1, length, file_) != length) {
      return false;
    }
  } else {
    try {
      bytes_.append(reinterpret_cast<const char*>(data), length);
    } catch (const std::exception&) {
      return false;
    }
  }
  size_ += length;
  return true;
}

bool PdfPart::Rewind() {
  return file_ == nullptr || (std::fflush(file_) == 0 && std::fseek(file_, 0, SEEK_SET) == 0);
}

}  // namespace planner::pdf
