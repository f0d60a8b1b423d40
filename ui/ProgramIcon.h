#pragma once
// The program's icon: a mobile telephone radiating red arcs, at 16, 32, 48 and 256 pixels.

#include <QIcon>

QIcon ProgramIcon();
