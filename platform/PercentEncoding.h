#pragma once
// Percent-encoding of a value placed in a URL query or path segment.
#include <string>
#include <string_view>

namespace game {

/// Return text with every byte except A-Z a-z 0-9 - . _ ~ written as %XX (upper-case hex), so
/// that "&", "+", "#", "=" and "%" inside a value cannot split or corrupt the query.
std::string PercentEncode(std::string_view text);

}  // namespace game
