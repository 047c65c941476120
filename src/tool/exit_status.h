#pragma once

// Exit statuses of kavo-tool; 0 when everything worked.

// A file could not be read, held no game, or could not be written.
inline constexpr int kFileFailure = 1;
// The command line was malformed: an unknown option, a malformed action, a record named by
// `play --open` that cannot be opened.
inline constexpr int kUsageError = 2;
// Stopped by a signal: this plus the signal's number, as a shell reports it (130 for SIGINT,
// 143 for SIGTERM).
inline constexpr int kStoppedBySignal = 128;
