#include "ui/ProgramIcon.h"

QIcon ProgramIcon() {
    // The icons live in a static library: registering them here keeps the linker from dropping
    // them. Registering twice is harmless.
    Q_INIT_RESOURCE(vortelin);
    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        icon.addFile(QStringLiteral(":/icons/vortelin-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
