/*
 * Paints picture items by turning each one's role, dash and kind into canvas calls, and supplies
 * the colours, font metrics and translated texts that go with them. Text and fills are handled
 * first and skip the pen; the remaining kinds share one pen setup before the switch. The canvas
 * keeps its state between calls, so the clear brush set at the start has to be put back after a
 * fill.
 */
#include "qt/PicturePainter.h"

#include <QCoreApplication>

#include "frames/Overlays.h"
#include "frames/Palette.h"
#include "qt/Canvas.h"

void UsePictureFont(TCanvas& canvas, int points) {
    if (canvas.FontName() != "Ms Sans Serif") canvas.SetFontName("Ms Sans Serif");
    if (canvas.FontSize() != points) canvas.SetFontSize(points);
}

QColor PictureColour(TPalette palette, TColourRole role) {
    const TRgb rgb = ColourOf(palette, role);
    return QColor(rgb.R, rgb.G, rgb.B);
}

TTextMetrics PictureTextMetrics(TCanvas& canvas) {
    // Measuring depends on the canvas's current font, so the picture's font has to be in place
    // first; it stays set afterwards.
    UsePictureFont(canvas, PictureFontSize);
    return {canvas.TextHeight("A"), canvas.TextWidth("0")};
}

void PaintPictureItems(TCanvas& canvas, const TPictureItems& items, TPalette palette) {
    canvas.SetBrushStyle(TBrushStyle::Clear);
    for (const TPictureItem& item : items) {
        const QColor colour = PictureColour(palette, item.Role);
        if (item.Kind == TItemKind::Text) {
            UsePictureFont(canvas, item.FontSize);
            canvas.SetFontColor(colour);
            canvas.TextOut(item.Left, item.Top, item.Text);
            continue;
        }
        if (item.Kind == TItemKind::Fill) {
            canvas.SetBrushColor(colour);
            canvas.SetBrushStyle(TBrushStyle::Solid);
            canvas.FillRect(item.Left, item.Top, item.Right, item.Bottom);
            // Without this, an ellipse later in the list would be drawn with the solid brush.
            canvas.SetBrushStyle(TBrushStyle::Clear);
            continue;
        }
        canvas.SetPenColor(colour);
        canvas.SetPenStyle(item.Dash == TDash::Dot ? TPenStyle::Dot : TPenStyle::Solid);
        switch (item.Kind) {
        case TItemKind::Ellipse:
            canvas.Ellipse(item.Left, item.Top, item.Right, item.Bottom);
            break;
        case TItemKind::Line:
            canvas.MoveTo(item.Left, item.Top);
            canvas.LineTo(item.Right, item.Bottom);
            break;
        case TItemKind::Polyline:
            canvas.Polyline(item.Points.data(), static_cast<int>(item.Points.size()));
            break;
        case TItemKind::Stamp:
            canvas.Stamp(item.Strokes, item.Points.data(), static_cast<int>(item.Points.size()));
            break;
        case TItemKind::Text:
        case TItemKind::Fill:
            break;
        }
    }
}

std::string TranslatedPictureText(const char* italian) {
    // Qt looks the Italian text up as the key and returns it unchanged when it finds no
    // translation; the result is UTF-8.
    return QCoreApplication::translate(PictureTextContext, italian).toStdString();
}
