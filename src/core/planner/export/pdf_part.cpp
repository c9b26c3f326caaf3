#include "core/planner/export/pdf_part.h"

#include <sys/mman.h>

#include <exception>
#include <utility>

namespace planner::pdf {

PdfPart::PdfPart() : file_(std::tmpfile()) {}

PdfPart::~PdfPart() {
  if (map_ != nullptr) {
    munmap(map_, size_);
  }
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

PdfPart::PdfPart(PdfPart&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      map_(std::exchange(other.map_, nullptr)),
      bytes_(std::move(other.bytes_)),
      size_(std::exchange(other.size_, 0)) {}

bool PdfPart::Append(const unsigned char* data, std::size_t length) {
  if (map_ != nullptr) {
    return false;  // already handed to its reader
  }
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

std::optional<std::string_view> PdfPart::Bytes() {
  if (file_ == nullptr || size_ == 0) {
    return std::string_view(bytes_);
  }
  if (map_ == nullptr) {
    if (std::fflush(file_) != 0) {
      return std::nullopt;
    }
    void* map = mmap(nullptr, size_, PROT_READ, MAP_SHARED, fileno(file_), 0);
    if (map == MAP_FAILED) {
      return std::nullopt;
    }
    map_ = map;
  }
  return std::string_view(static_cast<const char*>(map_), size_);
}

}  // namespace planner::pdf
