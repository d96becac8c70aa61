#pragma once

#include <memory>

#include "engine/text_table.h"

// The language tables read by the browser's own XML parser (DOMParser): the
// whole text content of each child element of the root, in order. A document
// the parser refuses is not a table.

namespace web {

std::unique_ptr<engine::TableReader> MakeTableReader();

}  // namespace web
