#include "sgf/sgf_writer.h"
