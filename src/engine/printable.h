#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside text made safe for a log or error line: control and non-ASCII
// bytes shown as \xNN, and past `maxBytes` of input the rest replaced by
// "... (N bytes in all)".
std::string Printable(std::string_view text, size_t maxBytes = 200);

}  // namespace engine
