/*
 * Reports no lock state at all, so callers need their own fallback.
 */
#include "app/lock_states.h"

std::optional<LockStates> ReadLockStates() {
  return std::nullopt;
}
