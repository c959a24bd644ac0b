#pragma once
// The move record as the game writes it and as the record box shows it. The
// game's text ends its lines with CR LF and counts both characters; the box
// holds one paragraph break per line. These rules translate between the two.

#include <cstddef>
#include <string>

namespace kelvora {

// Whether `text` is `record` with something appended (so only the rest needs
// showing). Not when the record ends inside a CR LF pair.
bool ExtendsRecord(const std::string& record, const std::string& text);

// The text as the box holds it: every CR LF becomes one line break.
std::string DisplayedRecord(const std::string& text);

// The box position of character `position` of `record` (clamped to its end).
std::size_t DisplayedPosition(const std::string& record, std::size_t position);

}  // namespace kelvora
