#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text_table.h"

// Text resources by name from the data folder, for example
// "Lokalizacija/Engleski" for data/Lokalizacija/Engleski.xml. Only plain
// names are served: relative, made of letters, digits, '_', '-', '.', ' ' and
// '/', with no empty, "." or ".." part; anything else is refused and logged.

namespace engine {

class Resources {
 public:
  explicit Resources(std::string dataDir);

  // The text of the resource: the name as given, or with ".xml", ".txt" or
  // ".json" added. Nothing when refused, missing or unreadable.
  std::optional<std::string> LoadText(std::string_view name) const;
  static bool IsPlainName(std::string_view name);
  // The text table of the resource, read by the installed table reader.
  // Nothing (and a log line saying why) when the resource is missing or is
  // not a table.
  std::optional<TextTable> LoadTable(std::string_view name) const;
  void SetTableReader(std::unique_ptr<TableReader> reader) {
    if (reader) reader_ = std::move(reader);
  }
  // The bytes of a resource's file by its path under the data folder
  // ("Lokalizacija/Engleski.xml"), nothing when there is none; set, it takes
  // the place of the data folder's files (a web page keeps the game's data in
  // its own memory). Null: the files again.
  using Source = std::function<std::optional<std::string>(const std::string& path)>;
  void SetSource(Source source) { source_ = std::move(source); }

  const std::string& dataDir() const { return dataDir_; }

 private:
  std::string dataDir_;
  std::unique_ptr<TableReader> reader_;
  Source source_;
};

}  // namespace engine
