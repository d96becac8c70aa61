#include "platform/web/web_tables.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// The page's side of these calls is JavaScript, kept as written.
// clang-format off
// The table as its texts, each ended by a NUL, after a first line "ok\n";
// otherwise the reason the document is not a table.
EM_JS(char*, js_read_table, (const char* document, int length), {
  const text = UTF8ToString(document, length);
  let doc;
  try {
    doc = new DOMParser().parseFromString(text, "application/xml");
  } catch (e) {
    return allocateUTF8("the browser cannot read XML: " + e);
  }
  const error = doc.getElementsByTagName("parsererror")[0];
  if (error || !doc.documentElement) {
    const why = error ? error.textContent.split("\n")[0] : "no root element";
    return allocateUTF8("not a well-formed XML document: " + why);
  }
  const texts = [];
  for (const child of doc.documentElement.children) texts.push(child.textContent);
  // NUL separators cannot appear in an XML document's text.
  const joined = "ok\n" + texts.map((t) => t + String.fromCharCode(0)).join("");
  const size = lengthBytesUTF8(joined) + 1;
  const out = _malloc(size);
  stringToUTF8(joined, out, size);
  // stringToUTF8 writes the NULs too; the length goes ahead of the text.
  Module.mwLastTableBytes = size - 1;
  return out;
});

EM_JS(int, js_last_table_bytes, (), { return Module.mwLastTableBytes | 0; });
// clang-format on

class DomTableReader final : public engine::TableReader {
 public:
  std::optional<engine::TextTable> Read(std::string_view document,
                                        std::string& why) const override {
    char* raw = js_read_table(document.data(), static_cast<int>(document.size()));
    if (!raw) {
      why = "the browser could not read the document";
      return std::nullopt;
    }
    const std::string_view ok = "ok\n";
    std::string_view text(raw);
    if (text.substr(0, ok.size()) != ok) {
      why = std::string(text);
      std::free(raw);
      return std::nullopt;
    }
    text = std::string_view(raw, static_cast<size_t>(js_last_table_bytes()));
    text.remove_prefix(ok.size());
    engine::TextTable table;
    while (!text.empty()) {
      const size_t end = text.find('\0');
      table.emplace_back(text.substr(0, end));
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
    }
    std::free(raw);
    return table;
  }
};

}  // namespace

namespace web {

std::unique_ptr<engine::TableReader> MakeTableReader() {
  return std::make_unique<DomTableReader>();
}

}  // namespace web
