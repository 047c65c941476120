#pragma once

#include <cstdint>
#include <span>

// Whether the bytes begin as an SGF file does: "(" and ";" with nothing but blanks before and
// between them, behind an optional byte-order mark (UTF-8, or UTF-16 in either byte order).
bool LooksLikeSgf(std::span<const uint8_t> head);
