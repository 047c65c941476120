#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The whole file, or its first maxBytes bytes, opened for reading only; nothing when it cannot
// be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(
    const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes a temporary file beside the target and renames it over the target, so the target is
// either the old file or the new one, never a half-written one. A link is followed; an
// existing file keeps its mode, and one that may not be written is refused. Batch work that
// writes thousands of files may skip the flush to disk. False when anything fails.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         bool syncToDisk = true);

// The file's name without its folder.
std::string FileTitle(const std::string& path);
