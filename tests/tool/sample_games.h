#pragma once

// Hand-made games whose arrangement is worked out by hand.

// A 9-line game of eleven moves. Black 3 at (1,2) takes white 2 in the corner (a manual capture
// leaves it). Black 7 puts white 6 at (9,1) in atari; white 8 puts nothing in atari, so the
// flower move 9 on that stone's last liberty (9,2) becomes a pass when arranged, while stepping
// through the record as it is plays it as a black stone that takes white 6.
inline constexpr const char* kCaptureGame =
    "(;GM[1]FF[4]SZ[9]PB[Black]PW[White]\n"
    ";B[ba];W[aa];B[ab];W[ii];B[ee];W[ia];B[ha];W[cg];B[ib];W[gg]\n"
    ";B[gc])\n";
