#pragma once
// The font the program's windows are drawn in, sized in pixels as on a 96-dpi screen.

#include <QFont>

// "MS Sans Serif" at `pixelHeight`; where it is missing, the system's sans-serif font stands in.
QFont ClassicFont(int pixelHeight);
