#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text resources by name from the data folder, for example
// "Lokalizacija/Engleski" for data/Lokalizacija/Engleski.xml. Only plain
// names are served: relative, made of letters, digits, '_', '-', '.', ' ' and
// '/', with no empty, "." or ".." part; anything else is refused and logged.

namespace engine {

class Resources {
 public:
  explicit Resources(std::string dataDir) : dataDir_(std::move(dataDir)) {}

  // The text of the resource: the name as given, or with ".xml", ".txt" or
  // ".json" added. Nothing when refused, missing or unreadable.
  std::optional<std::string> LoadText(std::string_view name) const;
  static bool IsPlainName(std::string_view name);

  const std::string& dataDir() const { return dataDir_; }

 private:
  std::string dataDir_;
};

}  // namespace engine
