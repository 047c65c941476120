#pragma once

#include <cstdint>
#include <vector>

#include "document/move_record.h"

// The bytes of every SGF file under the shared pro folder, read once, in path order.
const std::vector<std::vector<uint8_t>>& ProGameFiles();

// Their records as the import makes them (a value that names no point is the pass point),
// for the games that parse.
const std::vector<MoveRecord>& ProGameRecords();
