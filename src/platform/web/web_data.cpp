#include "platform/web/web_data.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The page's side of this call is JavaScript, kept as written.
// clang-format off
// A copy of the file's bytes (its length in `length`), which the caller
// frees; null when the page has no such file.
EM_JS(char*, js_data_file, (const char* path, int* length), {
  const files = Module.mw.dataFiles;
  const bytes = files && files.get(UTF8ToString(path));
  if (!bytes) return 0;
  const out = _malloc(Math.max(bytes.length, 1));
  HEAPU8.set(bytes, out);
  HEAP32[length >> 2] = bytes.length;
  return out;
});
// clang-format on

}  // namespace

namespace web {

engine::Resources::Source MakeDataSource() {
  return [](const std::string& path) -> std::optional<std::string> {
    int length = 0;
    char* bytes = js_data_file(path.c_str(), &length);
    if (!bytes) return std::nullopt;
    std::string text(bytes, static_cast<size_t>(length));
    std::free(bytes);
    return text;
  };
}

}  // namespace web
