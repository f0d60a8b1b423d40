#pragma once
// Where the main window's controls sit, in pixels: the one table that the window is built from.
// Fields and buttons are placed inside the control panel, relative to its top-left corner.

#include <QRect>

namespace MainWindowLayout {

constexpr int ClientWidth = 534;
constexpr int ClientHeight = 404;
constexpr int PanelWidth = 130;

// The picture's frame (the square left of the panel) and the control panel.
constexpr QRect PictureFrame{0, 0, ClientHeight, ClientHeight};
constexpr QPoint PictureInFrame{2, 2};
constexpr QRect Panel{ClientHeight, 0, PanelWidth, ClientHeight};

// The six fields, one under another.
constexpr int FieldLeft = 40;
constexpr int FieldWidth = 82;
constexpr int FieldHeight = 21;
constexpr QRect Field(int top) {
    return {FieldLeft, top, FieldWidth, FieldHeight};
}
constexpr QRect FreqEdit = Field(15);
constexpr QRect KEdit = Field(39);
constexpr QRect Cedit = Field(63);
constexpr QRect DTEdit = Field(87);
constexpr QRect REdit = Field(111);
constexpr QRect DREdit = Field(135);

// The labels are right-aligned to this edge, three pixels left of their fields; each rectangle is
// the least a label takes, and it grows leftward to fit its text.
constexpr int LabelRightEdge = 37;
constexpr QRect Label1{18, 16, 19, 19};
constexpr QRect Label2{20, 40, 17, 20};
constexpr QRect Label3{17, 64, 20, 20};
constexpr QRect Label4{10, 88, 27, 19};
constexpr QRect Label5{20, 112, 17, 19};
constexpr QRect Label6{9, 136, 28, 19};

constexpr QRect AttivaBut{13, 162, 57, 20};
constexpr QRect DisattivaBut{73, 162, 45, 20};
constexpr QRect PausePlay{13, 184, 105, 20};
constexpr QRect Button1{13, 206, 105, 20};
constexpr QRect Bevel1{4, 227, 122, 3};
constexpr QRect Button2{12, 233, 105, 20};
constexpr QRect Button3{12, 255, 105, 20};
constexpr QRect Bevel2{4, 276, 122, 3};
constexpr QRect InofBut{12, 336, 105, 20};
constexpr QRect CloseBut{12, 368, 105, 20};

}  // namespace MainWindowLayout
