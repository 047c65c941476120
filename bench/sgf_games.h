#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "document/move_record.h"

// The folder of real games that the benchmarks read: KAVO_BENCH_GAMES, which scripts/bench
// sets (the professional games of a full collection), else the programs' games of the sample
// that the repository carries.
const std::filesystem::path& GamesFolder();

// The bytes of every SGF file below that folder, read once, in path order.
const std::vector<std::vector<uint8_t>>& GameFiles();

// Their records as the import makes them (a value that names no point is the pass point),
// for the games that parse.
const std::vector<MoveRecord>& GameRecords();
