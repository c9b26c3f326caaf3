// The JSON library's parser, driven through a handler of our own that builds the document, keeps
// the path of the value being read (for a repeated key) and turns the library's syntax errors
// into a Russian reason at a line and a column counted in characters.
#include "core/planner/io/json_reader.h"

#include <set>
#include <string>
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

class Handler {
 public:
  Handler(json& root, std::string_view bytes) : dom_(root, false), bytes_(bytes) {}

  bool null() { return Value() && dom_.null(); }
  bool boolean(bool v) { return Value() && dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return Value() && dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) {
    return Value() && dom_.number_float(v, s);
  }
  bool string(json::string_t& v) { return Value() && dom_.string(v); }
  bool binary(json::binary_t& v) { return Value() && dom_.binary(v); }

  bool start_object(std::size_t n) {
    if (!Value() || !Open(false)) {
      return false;
    }
    return dom_.start_object(n);
  }
  bool key(json::string_t& k) {
    Frame& frame = frames_.back();
    if (!frame.Keys.insert(k).second) {
      frame.Key = k;
      error_ = ProjectError{PathText(), 0, 0, "ключ повторяется"};
      return false;
    }
    frame.Key = k;
    return dom_.key(k);
  }
  bool end_object() {
    frames_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t n) {
    if (!Value() || !Open(true)) {
      return false;
    }
    return dom_.start_array(n);
  }
  bool end_array() {
    frames_.pop_back();
    return dom_.end_array();
  }

  bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                   const nlohmann::detail::exception& ex) {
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
    error_ = ProjectError{"", lineNo, std::max(column, 1), SyntaxReason(ex.what())};
    return false;
  }

  const std::optional<ProjectError>& Error() const { return error_; }

 private:
  struct Frame {
    bool Array = false;
    std::size_t Index = 0;  // arrays: the index of the next element
    std::string Key;        // objects: the key being read
    std::set<std::string> Keys;
  };

  // Called for every value: moves an array on to its next element.
  bool Value() {
    if (!frames_.empty() && frames_.back().Array) {
      ++frames_.back().Index;
    }
    return true;
  }

  bool Open(bool array) {
    if (frames_.size() >= kMaxDepth) {
      error_ = ProjectError{PathText(), 0, 0, "слишком глубокая вложенность"};
      return false;
    }
    frames_.push_back(Frame{array, 0, {}, {}});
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

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  std::string_view bytes_;
  std::vector<Frame> frames_;
  std::optional<ProjectError> error_;
};

}  // namespace

std::variant<json, ProjectError> ReadJsonDocument(std::string_view bytes) {
  json root;
  Handler handler(root, bytes);
  const bool ok = json::sax_parse(bytes.begin(), bytes.end(), &handler);
  if (!ok || handler.Error()) {
    if (handler.Error()) {
      return *handler.Error();
    }
    return ProjectError{"", 1, 1, "синтаксическая ошибка"};
  }
  return root;
}

}  // namespace planner
