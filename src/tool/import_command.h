#pragma once

#include <ostream>

#include "tool/conversion_options.h"

// `kavo-tool import`: the record that Import gives in a new document, saved as a record file:
// NAME.kvo beside the input unless the output is named. The board is the one asked for, else
// the file's SZ when it is 19, 13 or 9, else 19.
//
// Writes the record and one line naming it to out and returns 0; otherwise writes the failure
// to err and returns kFileFailure. The input file is never overwritten.
int RunImport(const ConversionOptions& options, std::ostream& out, std::ostream& err);
