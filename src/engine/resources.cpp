/*
 * Turns a plain resource name into its text or into a text table. LoadText checks the name, then
 * tries it with each extension, asking the installed source or looking under the data folder;
 * LoadTable passes that text to the table reader and cuts entries that are too long. Each failure
 * returns an empty optional and logs a line, and no result is kept here, so a second call reads
 * again.
 */
#include "engine/resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log.h"
#include "engine/printable.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Tried in order: the name as given, then with each extension added.
constexpr const char* kExtensions[] = {"", ".xml", ".txt", ".json"};

bool IsAllowedChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.' || c == ' ' || c == '/';
}

// Why the name is not plain, or nullptr when it is.
const char* RefusalReason(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (name.front() == '/') return "it is an absolute path";
  for (unsigned char c : name) {
    if (c == '\\') return "it contains a backslash";
    if (c == 0) return "it contains a NUL byte";
    if (c < 0x20 || c == 0x7f) return "it contains a control character";
    if (!IsAllowedChar(c)) return "it contains a character other than letters, digits, _-. space /";
  }
  size_t start = 0;
  // The bound is <= so that a trailing slash is caught: for "a/" the second pass starts at 2, the
  // size, and finds an empty part. After a last part without a slash, start passes the size and
  // the loop ends.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty()) return "it has an empty path part";
    if (part == ".") return "it has a \".\" path part";
    if (part == "..") return "it has a \"..\" path part";
    start = end + 1;
  }
  return nullptr;
}

// `text` cut to at most `max` bytes, never inside a UTF-8 sequence.
void CutUtf8(std::string& text, size_t max) {
  if (text.size() <= max) return;
  // text[end] is the first byte dropped. If it continues a character, the cut moves back to the
  // lead byte: with max 4 and "abc" plus a two-byte character, end goes from 4 to 3 and the whole
  // character is left out.
  size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
}

}  // namespace

bool Resources::IsPlainName(std::string_view name) {
  const char* reason = RefusalReason(name);
  if (reason == nullptr) return true;
  Log::Warning("refused resource name \"" + Printable(name) + "\": " + reason);
  return false;
}

Resources::Resources(std::string dataDir)
    : dataDir_(std::move(dataDir)), reader_(std::make_unique<TableReader>()) {}

std::optional<TextTable> Resources::LoadTable(std::string_view name) const {
  std::optional<std::string> text = LoadText(name);
  if (!text) return std::nullopt;
  std::string why;
  std::optional<TextTable> table = reader_->Read(*text, why);
  if (!table) {
    Log::Error("resource \"" + Printable(name) + "\" is not a text table: " + why);
    return table;
  }
  for (size_t i = 0; i < table->size(); ++i) {
    std::string& entry = (*table)[i];
    if (entry.size() <= kMaxTableEntryBytes) continue;
    Log::Warning("resource \"" + Printable(name) + "\": entry " + std::to_string(i) + " is " +
                 std::to_string(entry.size()) + " bytes long; cut to its first " +
                 std::to_string(kMaxTableEntryBytes));
    CutUtf8(entry, kMaxTableEntryBytes);
  }
  return table;
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
  if (!IsPlainName(name)) return std::nullopt;
  const std::string given(name);
  for (const char* extension : kExtensions) {
    // With a source set the disk is not consulted: a miss goes on to the next extension.
    if (source_) {
      if (std::optional<std::string> text = source_(given + extension)) return text;
      continue;
    }
    fs::path file = fs::path(dataDir_) / (given + extension);
    std::error_code ec;
    // A folder of that name is skipped too, and passing ec keeps a file system error from
    // throwing; it counts as not found.
    if (!fs::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
      Log::Error("resource \"" + given + "\" could not be read from " + file.string());
      return std::nullopt;
    }
    return text;
  }
  Log::Warning("resource \"" + given + "\" not found in " + dataDir_);
  return std::nullopt;
}

}  // namespace engine
