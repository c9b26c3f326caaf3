#include "core/planner/export/json_stream.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace planner {

namespace {

constexpr std::size_t kPiece = 64 * 1024;

// The bytes a broken UTF-8 sequence spans: its lead byte and the continuation bytes that could
// still have completed it, replaced by one U+FFFD together.
std::size_t BrokenLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t expected = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    expected = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    expected = 2;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    expected = 3;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  }
  std::size_t length = 1;
  while (length <= expected && length < text.size()) {
    const auto c = static_cast<unsigned char>(text[length]);
    if (c < low || c > high) {
      break;
    }
    low = 0x80;
    high = 0xBF;
    ++length;
  }
  return length;
}

// The length of the whole, valid UTF-8 character the text starts with, 0 when there is none.
std::size_t CharLength(std::string_view text) {
  const std::size_t length = BrokenLength(text);
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t wanted = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return (lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4 && length == wanted)) ? wanted : 0;
}

}  // namespace

JsonStream::JsonStream(Sink sink) : sink_(std::move(sink)) {
  buffer_.reserve(kPiece + 4096);
}

// The levels stand for the enclosing ones; the first value is written with no separator before
// it, as a value after a key is, since the document's stream writes that.
JsonStream::JsonStream(std::size_t depth) : levels_(depth, Level{true, 1}), afterKey_(true) {}

void JsonStream::Fragment(std::string_view laidOut) {
  BeforeValue();
  Put(laidOut);
}

std::string JsonStream::Text() && {
  return std::move(buffer_);
}

void JsonStream::Put(std::string_view text) {
  buffer_.append(text);
  if (buffer_.size() >= kPiece && sink_) {
    Flush();
  }
}

void JsonStream::Flush() {
  if (!failed_ && !buffer_.empty() && !sink_(buffer_)) {
    failed_ = true;
  }
  buffer_.clear();
}

void JsonStream::Indent(std::size_t depth) {
  buffer_ += '\n';
  buffer_.append(2 * depth, ' ');
}

void JsonStream::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!levels_.empty()) {
    Level& level = levels_.back();
    if (level.Items++ > 0) {
      buffer_ += ',';
    }
    Indent(levels_.size());
  }
}

void JsonStream::BeginObject() {
  BeforeValue();
  Put("{");
  levels_.push_back({false, 0});
}

void JsonStream::BeginArray() {
  BeforeValue();
  Put("[");
  levels_.push_back({true, 0});
}

void JsonStream::EndObject() {
  const bool empty = levels_.back().Items == 0;
  levels_.pop_back();
  if (!empty) {
    Indent(levels_.size());
  }
  Put("}");
}

void JsonStream::EndArray() {
  const bool empty = levels_.back().Items == 0;
  levels_.pop_back();
  if (!empty) {
    Indent(levels_.size());
  }
  Put("]");
}

void JsonStream::Key(std::string_view key) {
  BeforeValue();
  Quoted(key);
  Put(": ");
  afterKey_ = true;
}

void JsonStream::String(std::string_view text) {
  BeforeValue();
  Quoted(text);
}

void JsonStream::Quoted(std::string_view text) {
  buffer_ += '"';
  static constexpr char kHex[] = "0123456789abcdef";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      if (const std::size_t length = CharLength(text.substr(i)); length > 0) {
        buffer_.append(text.substr(i, length));
        i += length;
      } else {
        buffer_ += "\xEF\xBF\xBD";
        i += BrokenLength(text.substr(i));
      }
      continue;
    }
    switch (c) {
      case '"':
        buffer_ += "\\\"";
        break;
      case '\\':
        buffer_ += "\\\\";
        break;
      case '\b':
        buffer_ += "\\b";
        break;
      case '\f':
        buffer_ += "\\f";
        break;
      case '\n':
        buffer_ += "\\n";
        break;
      case '\r':
        buffer_ += "\\r";
        break;
      case '\t':
        buffer_ += "\\t";
        break;
      default:
        if (c < 0x20) {
          buffer_ += "\\u00";
          buffer_ += kHex[c >> 4];
          buffer_ += kHex[c & 0xF];
        } else {
          buffer_ += static_cast<char>(c);
        }
    }
    ++i;
  }
  Put("\"");
}

void JsonStream::Integer(std::int64_t value) {
  BeforeValue();
  char text[24];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  Put(error == std::errc() ? std::string_view(text, end) : std::string_view("null"));
}

void JsonStream::Bool(bool value) {
  BeforeValue();
  Put(value ? "true" : "false");
}

void JsonStream::Null() {
  BeforeValue();
  Put("null");
}

void JsonStream::Number(double value, int decimals) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  if (!std::isfinite(rounded)) {
    Null();
    return;
  }
  if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e15) {
    Integer(static_cast<std::int64_t>(rounded));
    return;
  }
  Double(rounded);
}

void JsonStream::Double(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  // The shortest text that reads back as the same double, a whole one with ".0" so that a reader
  // still sees a fraction; from 10^15 on with an exponent.
  const bool plain = std::fabs(value) < 1e15;
  char text[64];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value,
                    plain ? std::chars_format::fixed : std::chars_format::scientific);
  if (error != std::errc()) {
    Put("null");
    return;
  }
  Put(std::string_view(text, end));
  if (plain && value == std::floor(value)) {
    Put(".0");
  }
}

bool JsonStream::Finish() {
  buffer_ += '\n';
  Flush();
  return !failed_;
}

}  // namespace planner
