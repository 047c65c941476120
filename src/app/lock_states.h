#pragma once

#include <optional>

struct LockStates {
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

// The keyboard's lock states; nothing where the platform does not report them.
std::optional<LockStates> ReadLockStates();
