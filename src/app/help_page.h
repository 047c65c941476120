#pragma once

#include <QString>

// The help page that the help command opens: beside the program in a build tree
// (help/kavo.html), or in the data folder of an installed tree (share/kavo/help/kavo.html
// beside bin/), whichever exists first; the one beside the program when neither does.
QString FindHelpPage(const QString& programDir);
