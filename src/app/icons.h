#pragma once

#include <QIcon>

// The images of the toolbar buttons (16 x 15), drawn by the program at one and at two device
// pixels per pixel, and the program's icon (resources/icons/kavo.svg) at the usual sizes.

inline constexpr int kButtonImageWidth = 16;
inline constexpr int kButtonImageHeight = 15;

// An empty icon for a command without a button.
QIcon ToolbarIcon(int id);
QIcon ProgramIcon();
