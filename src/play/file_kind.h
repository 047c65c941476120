#pragma once

#include <string>

// Whether Open takes the file for an SGF game to import rather than a record: a file named
// ".sgf" (in any case), or one that begins as SGF does unless it is exactly a whole record file
// (whose count may happen to read "(;").
bool OpensAsSgf(const std::string& path);
