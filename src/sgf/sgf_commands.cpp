#include "sgf/sgf_commands.h"
