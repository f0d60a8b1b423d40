/*
 * Turns a computed grid shape and a time into picture items, without drawing anything.
 * DescribeGrid walks the circles and then the radial lines, appending items in drawing order, and
 * its labels, like the time stamp, go through DescribeText by way of Label.
 */
#include "frames/GridDescription.h"

#include "platform/NumberFormat.h"

namespace {

TPictureItem Label(int left, int top, std::string text) {
    return DescribeText(left, top, std::move(text), TColourRole::Text);
}

}  // namespace

TPictureItem DescribeText(int left, int top, std::string text, TColourRole role) {
    TPictureItem item;
    item.Kind = TItemKind::Text;
    item.Role = role;
    item.Left = left;
    item.Top = top;
    item.Text = std::move(text);
    item.FontSize = PictureFontSize;
    return item;
}

TPictureItems DescribeGrid(const TGridShape& shape, const TTextMetrics& metrics) {
    TPictureItems items;
    // Room for the most there can be: a ring and a label per circle, a line and a label per
    // radial.
    items.reserve(shape.Circles.size() * 2 + shape.Radials.size() * 2);
    // Text is placed by its top, so one line height above the centre rests the radius labels on
    // the horizontal axis.
    const int labelTop = shape.CenterY - metrics.LineHeight;
    for (const TGridCircle& circle : shape.Circles) {
        if (circle.DrawCircle) {
            TPictureItem ring;
            ring.Kind = TItemKind::Ellipse;
            ring.Dash = TDash::Dot;
            ring.Left = circle.Left;
            ring.Top = circle.Top;
            ring.Right = circle.Right;
            ring.Bottom = circle.Bottom;
            items.push_back(std::move(ring));
        }
        // Independent of the ring: a step may bring a new label without a new circle, or the
        // reverse.
        if (circle.DrawLabel) items.push_back(Label(circle.Right, labelTop, circle.Label));
    }
    for (const TGridRadial& radial : shape.Radials) {
        TPictureItem line;
        line.Dash = radial.Axis ? TDash::Solid : TDash::Dot;
        line.Left = shape.CenterX;
        line.Top = shape.CenterY;
        line.Right = radial.EndX;
        line.Bottom = radial.EndY;
        items.push_back(std::move(line));
        // The label of the right-hand axis would run off the picture and the one of the
        // downward axis would stand below it; the closing line at 360 keeps its end.
        int dx = 0;
        int dy = 0;
        // Screen angles run clockwise from the right, so 90 is the downward axis.
        if (radial.Angle == 90) {
            dy = -metrics.LineHeight;
        } else if (radial.Angle == 0) {
            dx = -metrics.LineHeight;
        }
        items.push_back(Label(radial.EndX + dx, radial.EndY + dy, radial.Label));
    }
    return items;
}

TPictureItem DescribeTimeStamp(float time, int height, const TTextMetrics& metrics) {
    return Label(0, height - metrics.LineHeight, "t=" + FormatExponent(Extended(time), 4));
}
