#pragma once

#include <string>
#include <string_view>

namespace platform {

// Outside text (bytes of a file) as a message may quote it: bytes outside printable ASCII are
// written as \xNN, never as they are.
std::string Printable(std::string_view text);

}  // namespace platform
