/*
 * Fixes the user scope and native format, so callers share one store.
 */
#include "ui/ProgramSettings.h"

QSettings ProgramSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vortelin"),
                     QStringLiteral("vortelin"));
}
