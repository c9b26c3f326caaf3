// One run of the report's pages as cairo writes it, held until the runs are joined: in an unnamed
// temporary file (in the system's temporary folder, removed by the system when it is closed),
// so that a big report's runs wait in the system's file cache, which it may write out and drop,
// rather than in the program's own memory beside the joined file; in memory where no such file
// can be made. The join reads the file mapped into memory, as fast as bytes held in memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace planner::pdf {

class PdfPart {
 public:
  PdfPart();
  ~PdfPart();
  PdfPart(PdfPart&& other) noexcept;
  PdfPart& operator=(PdfPart&&) = delete;
  PdfPart(const PdfPart&) = delete;
  PdfPart& operator=(const PdfPart&) = delete;

  // False when the bytes could not be kept (a full disk, no memory).
  bool Append(const unsigned char* data, std::size_t length);
  std::size_t Size() const { return size_; }

  // Every byte appended, to read while this part lives; nothing when its file could not be
  // written out or mapped.
  std::optional<std::string_view> Bytes();

 private:
  std::FILE* file_ = nullptr;
  void* map_ = nullptr;
  std::string bytes_;
  std::size_t size_ = 0;
};

}  // namespace planner::pdf
