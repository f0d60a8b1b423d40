/*
 * Makes the windows' font, sized in pixels to suit their fixed pixel geometry.
 */
#include "ui/ClassicFont.h"

QFont ClassicFont(int pixelHeight) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}
