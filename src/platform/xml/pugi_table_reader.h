#pragma once

#include <memory>

#include "engine/text_table.h"

namespace xml {

// Reads text tables with pugixml. A table document has the root element as
// its very first node and exactly one root; each child element's text is the
// concatenation of every text and CDATA piece inside it. Comments and
// processing instructions among the children are skipped.
std::unique_ptr<engine::TableReader> MakeTableReader();

}  // namespace xml
