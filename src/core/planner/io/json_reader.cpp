// The JSON library's parser, driven through a handler of our own that builds the document, keeps
// the path of the value being read (for a repeated key) and turns the library's syntax errors
// into a Russian reason at a line and a column counted in characters.
#include "core/planner/io/json_reader.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace planner {

namespace {

using json = nlohmann::json;

// Deeper than any project file; a cap keeps a hostile file from exhausting the stack later on.
constexpr std::size_t kMaxDepth = 64;

// A reason in Russian for the library's description of a syntax error: what the reader met
// ("invalid literal", "unexpected end of input") and, after "; expected", what it wanted.
std::string SyntaxReason(const std::string& what) {
  const auto has = [&what](const char* text) { return what.find(text) != std::string::npos; };
  if (has("unexpected end of input")) {
    return "неожиданный конец файла";
  }
  if (has("number overflow")) {
    return "число вне допустимого диапазона";
  }
  if (has("UTF-8")) {
    return "недопустимая последовательность UTF-8";
  }
  if (has("invalid string")) {
    return "недопустимая строка (управляющий символ или неверная escape-последовательность)";
  }
  if (has("invalid number")) {
    return "недопустимое число";
  }
  const std::size_t at = what.rfind("; expected ");
  const std::string expected = at == std::string::npos ? "" : what.substr(at + 11);
  if (expected == "end of input") {
    return "лишние символы после конца JSON";
  }
  if (expected == "'}'" || expected == "',' or '}'") {
    return "ожидается «,» или «}»";
  }
  if (expected == "']'" || expected == "',' or ']'") {
    return "ожидается «,» или «]»";
  }
  if (expected == "':'") {
    return "ожидается «:»";
  }
  if (expected == "string literal") {
    return "ожидается ключ в кавычках";
  }
  if (!expected.empty()) {
    return "ожидается значение";
  }
  if (has("invalid literal")) {
    return "недопустимое значение";
  }
  return "синтаксическая ошибка";
}

// Characters (not bytes) of UTF-8 text.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

// The 1-based line and column (in characters) of the byte at `offset`.
std::pair<int, int> LineAndColumn(std::string_view bytes, std::size_t offset) {
  const std::string_view before = bytes.substr(0, std::min(offset, bytes.size()));
  const std::size_t lineStart = before.rfind('\n');
  int lineNo = 1;
  for (const char c : before) {
    lineNo += c == '\n' ? 1 : 0;
  }
  const std::string_view line =
      lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
  return {lineNo, CharacterCount(line) + 1};
}

// The library tells a handler what it read, not where; the places of the two faults the handler
// finds itself are looked up in the text, which is well-formed up to them. A key is a string
// followed by a colon; the depth counts the brackets outside strings.
struct Scan {
  std::optional<std::size_t> KeyNumber;  // the offset of the key of this number (0-based)
  std::optional<std::size_t> Depth;      // the offset of the bracket that opens this level
};

std::optional<std::size_t> Find(std::string_view bytes, const Scan& scan) {
  std::size_t keys = 0;
  std::size_t depth = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '[' || c == '{') {
      if (scan.Depth && ++depth == *scan.Depth) {
        return i;
      }
    } else if (c == ']' || c == '}') {
      depth = depth > 0 ? depth - 1 : 0;
    } else if (c == '"') {
      const std::size_t start = i;
      for (++i; i < bytes.size() && bytes[i] != '"'; ++i) {
        i += bytes[i] == '\\' ? 1 : 0;
      }
      std::size_t next = i + 1;
      while (next < bytes.size() &&
             std::string_view(" \t\r\n").find(bytes[next]) != std::string_view::npos) {
        ++next;
      }
      if (next < bytes.size() && bytes[next] == ':') {
        if (scan.KeyNumber && keys == *scan.KeyNumber) {
          return start;
        }
        ++keys;
      }
    }
  }
  return std::nullopt;
}

// Builds the document itself as the parser reports it, value by value, through the library's
// public SAX interface.
class Handler : public nlohmann::json_sax<json> {
 public:
  explicit Handler(std::string_view bytes) : bytes_(bytes) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool v) override { return Put(v); }
  bool number_integer(number_integer_t v) override { return Put(v); }
  bool number_unsigned(number_unsigned_t v) override { return Put(v); }
  bool number_float(number_float_t v, const string_t& /*text*/) override { return Put(v); }
  bool string(string_t& v) override { return Put(std::move(v)); }
  bool binary(binary_t& v) override { return Put(json::binary(std::move(v))); }

  bool start_object(std::size_t /*elements*/) override { return Open(json::object(), false); }
  bool key(string_t& k) override {
    Frame& frame = frames_.back();
    frame.Key = k;
    const std::size_t number = keys_++;
    if (!frame.Keys.insert(k).second) {
      error_ = Error{"ключ повторяется", PathText()};
      if (const auto at = Find(bytes_, Scan{number, std::nullopt})) {
        const auto [lineNo, column] = LineAndColumn(bytes_, *at);
        error_ = Error{"ключ " + PathText() + " повторяется", "", lineNo, column};
      }
      return false;
    }
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*elements*/) override { return Open(json::array(), true); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                   const nlohmann::json::exception& ex) override {
    // The position is the count of bytes read, the offending one included.
    const std::size_t end = std::min(position, bytes_.size());
    const std::string_view before = bytes_.substr(0, end);
    const std::size_t lineStart = before.rfind('\n');
    const std::string_view line =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    int lineNo = 1;
    for (const char c : before) {
      lineNo += c == '\n' ? 1 : 0;
    }
    // An error at the very end points just past the last character.
    const bool atEnd = position > bytes_.size() || before.empty();
    const int column = CharacterCount(line) + (atEnd ? 1 : 0);
    error_ = Error{SyntaxReason(ex.what()), "", lineNo, std::max(column, 1)};
    return false;
  }

  json& Root() { return root_; }
  const std::optional<Error>& Fault() const { return error_; }

 private:
  struct Frame {
    bool Array = false;
    std::size_t Index = 0;  // arrays: the index of the next element
    std::string Key;        // objects: the key being read
    std::set<std::string> Keys;
  };

  // Every value moves an open array on to its next element.
  void Step() {
    if (!frames_.empty() && frames_.back().Array) {
      ++frames_.back().Index;
    }
  }

  // Puts a value where the parser is: the root, the end of the open array, or the key just read.
  json* Place(json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    json& slot = parent[frames_.back().Key];
    slot = std::move(value);
    return &slot;
  }

  bool Put(json value) {
    Step();
    Place(std::move(value));
    return true;
  }

  // An open container is always the last value of its parent, which takes no other until it
  // closes: the pointer to it holds meanwhile.
  bool Open(json container, bool array) {
    Step();
    if (frames_.size() >= kMaxDepth) {
      error_ = Error{"вложенность глубже 64 уровней", ""};
      if (const auto at = Find(bytes_, Scan{std::nullopt, kMaxDepth + 1})) {
        const auto [lineNo, column] = LineAndColumn(bytes_, *at);
        error_.value().LineNo = lineNo;
        error_.value().Column = column;
      }
      return false;
    }
    open_.push_back(Place(std::move(container)));
    frames_.push_back(Frame{array, 0, {}, {}});
    return true;
  }

  bool Close() {
    frames_.pop_back();
    open_.pop_back();
    return true;
  }

  std::string PathText() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.Array) {
        path += '[';
        path += std::to_string(frame.Index == 0 ? 0 : frame.Index - 1);
        path += ']';
      } else if (!frame.Key.empty() || &frame != &frames_.front()) {
        if (!path.empty()) {
          path += '.';
        }
        path += frame.Key;
      }
    }
    return path;
  }

  std::string_view bytes_;
  std::size_t keys_ = 0;  // keys read so far, in the text's order
  json root_;
  std::vector<json*> open_;
  std::vector<Frame> frames_;
  std::optional<Error> error_;
};

}  // namespace

Result<json> ReadJsonDocument(std::string_view bytes) {
  Handler handler(bytes);
  const bool ok = json::sax_parse(bytes.begin(), bytes.end(), &handler);
  if (handler.Fault()) {
    return *handler.Fault();
  }
  if (!ok) {
    return Error{"синтаксическая ошибка", "", 1, 1};
  }
  return std::move(handler.Root());
}

}  // namespace planner
