#pragma once
// Where the window keeps what it remembers between runs (the picture's options, the source):
// the user's own settings file of the program. Tests point Qt's user scope at a folder of their
// own.

#include <QSettings>

QSettings ProgramSettings();
