/*
 * Finds the library list and turns its lines into name and licence pairs. Read tries its candidate
 * folders in order and gives Parse the text of the list it settles on. Bad lines yield fewer
 * entries, not an error for the caller.
 */
#include "app/linked_libraries.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/log.h"

namespace linked_libraries {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFile = "libraries.txt";

}  // namespace

std::vector<Biblioteka> Parse(std::string_view text) {
  std::vector<Biblioteka> out;
  while (!text.empty() && out.size() < kMost) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // At a last line without a newline `end` is npos, and npos + 1 would wrap to 0 and take the
    // same line again.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t a = line.find('\t');
    const size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
    // With tabs at 9 and 14 the name is the 4 bytes from 10. A third tab drops the line.
    if (b == std::string_view::npos || line.find('\t', b + 1) != std::string_view::npos) continue;
    const std::string_view soname = line.substr(0, a);
    const std::string_view ime = line.substr(a + 1, b - a - 1);
    const std::string_view licenca = line.substr(b + 1);
    if (soname.empty() || ime.empty() || licenca.empty()) continue;
    if (ime.size() > kLongest || licenca.size() > kLongest) continue;
    out.push_back({std::string(ime), std::string(licenca)});
  }
  return out;
}

std::vector<Biblioteka> Read(const char* argv0, const std::string& dataDir) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  std::vector<fs::path> candidates;
  if (!exe.empty()) candidates.push_back(exe.parent_path() / kFile);
  if (!dataDir.empty()) candidates.push_back(fs::path(dataDir) / kFile);
  for (const fs::path& c : candidates) {
    if (!fs::is_regular_file(c, ec)) continue;
    // The list is a few hundred bytes; more than this is not a list.
    std::ifstream in(c, std::ios::binary);
    // 24 entries of three 80-byte fields, two tabs and a newline make 5832 bytes; the rest of a
    // longer file is not read.
    std::string text(kMost * (3 * kLongest + 3), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) continue;
    text.resize(static_cast<size_t>(in.gcount()));
    return Parse(text);
  }
  engine::Log::Info("no list of linked libraries: the credits name none");
  return {};
}

}  // namespace linked_libraries
