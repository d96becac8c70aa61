#include "platform/xml/pugi_table_reader.h"

#include <pugixml.hpp>
#include <string>

namespace xml {

namespace {

// Every text and CDATA piece below `node`, in document order. The walk keeps
// no stack of its own, so elements nested however deep cost no call depth.
void AppendText(const pugi::xml_node& node, std::string& out) {
  pugi::xml_node n = node.first_child();
  while (n) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
    if (n.type() == pugi::node_element && n.first_child()) {
      n = n.first_child();
      continue;
    }
    // Up to the first ancestor below `node` with a next sibling.
    while (n != node && !n.next_sibling()) n = n.parent();
    if (n == node) break;
    n = n.next_sibling();
  }
}

class PugiTableReader : public engine::TableReader {
 public:
  std::optional<engine::TextTable> Read(std::string_view document,
                                        std::string& why) const override {
    pugi::xml_document doc;
    // Declarations, comments and processing instructions are kept so that
    // one standing before the root can be told apart from the root itself.
    const unsigned options =
        pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;
    const pugi::xml_parse_result result =
        doc.load_buffer(document.data(), document.size(), options, pugi::encoding_utf8);
    if (!result) {
      why = std::string("not well-formed XML at byte ") + std::to_string(result.offset) + ": " +
            result.description();
      return std::nullopt;
    }
    // With the options above, an XML declaration or a comment ahead of the root becomes the first
    // node, and the document is rejected.
    const pugi::xml_node root = doc.first_child();
    if (root.type() != pugi::node_element) {
      why = "the first node is not the root element";
      return std::nullopt;
    }
    // Comments and processing instructions after the root are accepted; only another element is
    // refused.
    for (pugi::xml_node n = root.next_sibling(); n; n = n.next_sibling()) {
      if (n.type() == pugi::node_element) {
        why = "the document has more than one root element";
        return std::nullopt;
      }
    }
    engine::TextTable table;
    for (const pugi::xml_node& child : root.children()) {
      if (child.type() != pugi::node_element) continue;
      std::string text;
      AppendText(child, text);
      // An element without text still adds an empty string, so later entries keep their positions.
      table.push_back(std::move(text));
    }
    return table;
  }
};

}  // namespace

std::unique_ptr<engine::TableReader> MakeTableReader() {
  return std::make_unique<PugiTableReader>();
}

}  // namespace xml
