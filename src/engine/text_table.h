#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text table: the whole text of each child element of a document's root,
// by position (0 first). Element names carry no meaning.
using TextTable = std::vector<std::string>;

// The longest entry a table may hold, in bytes: far past any text the game
// shows (a few hundred bytes at most), and short enough that laying out and
// drawing it costs nothing noticeable. A longer entry is cut to it.
inline constexpr size_t kMaxTableEntryBytes = 4096;

// Reads text tables out of documents. The null reader reads none; the
// platform supplies a real one.
class TableReader {
 public:
  virtual ~TableReader() = default;
  // The table, or nothing (with `why` set) when the document is not one.
  virtual std::optional<TextTable> Read(std::string_view document, std::string& why) const {
    (void)document;
    why = "no table reader is installed";
    return std::nullopt;
  }
};

}  // namespace engine
