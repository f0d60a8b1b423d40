#pragma once
// The two captions of the pause/play button: "Pausa" while a run goes on, "Play" while it waits.

#include <QString>

inline const QString PauseCaption = QStringLiteral("&Pausa");
inline const QString PlayCaption = QStringLiteral("&Play");
