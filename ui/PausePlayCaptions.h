#pragma once
// The two captions of the pause/play button: "Pausa" while a run goes on, "Play" while it waits.

#include <QCoreApplication>
#include <QString>

inline QString PauseCaption() {
    return QCoreApplication::translate("TMain", "&Pausa");
}
inline QString PlayCaption() {
    return QCoreApplication::translate("TMain", "&Play");
}
