#include "sgf/sgf_reader.h"
