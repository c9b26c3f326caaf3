// One run of the report's pages as cairo writes it, held until the runs are joined: in an unnamed
// temporary file (the system's temporary folder, removed by the system when it is closed), so
// that a big report's runs wait on the disk instead of in memory beside the joined file; in
// memory where no such file can be made.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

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

  // Writes the file out and goes back to its start to read it; false when it could not be written.
  bool Rewind();
  // Null where the bytes are in memory.
  std::FILE* File() const { return file_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::FILE* file_ = nullptr;
  std::string bytes_;
  std::size_t size_ = 0;
};

}  // namespace planner::pdf
