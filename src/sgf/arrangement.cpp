#include "sgf/arrangement.h"
