#pragma once

#include <QIcon>
#include <string_view>

// The images of the toolbar buttons (16 x 15), drawn by the program at one and at two device
// pixels per pixel, and the program's icon (resources/icons/kavo.svg) at the usual sizes.

inline constexpr int kButtonImageWidth = 16;
inline constexpr int kButtonImageHeight = 15;

// The image of a command's toolbar image name (CommandInfo::icon); an empty icon for a name
// without one.
QIcon ToolbarIcon(std::string_view name);
QIcon ProgramIcon();
