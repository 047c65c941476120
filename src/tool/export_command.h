#pragma once

#include <ostream>

#include "tool/conversion_options.h"

// `kavo-tool export`: a record file opened in a new document (on the smallest board that holds
// it unless asked otherwise) and written as the SGF export command writes it: NAME.sgf beside the
// input unless the output is named, "-" for standard output.
//
// Writes the SGF (and, for a file, one line naming it to out) and returns 0; otherwise writes
// the failure to err and returns kFileFailure. The input file is never overwritten.
int RunExport(const ConversionOptions& options, std::ostream& out, std::ostream& err);
