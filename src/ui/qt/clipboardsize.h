// How big the clipboard's text is, asked before any of it is fetched: a
// clipboard of 100 MB is refused by its size alone, where fetching it
// through Qt holds three times its size at once.
#pragma once

#include <cstddef>
#include <optional>

namespace quorb {

// The size in bytes of the clipboard's text, or at least that much where
// its owner sends it in parts and tells a lower bound above `most` first;
// an owner that tells none has its parts counted and dropped. Nothing when
// the size cannot be known (not X11, no owner, an owner silent for half a
// second). Memory stays that of one part.
std::optional<std::size_t> clipboardTextSize(std::size_t most);

} // namespace quorb
