#pragma once
// The window's picture on a whole screen, for a lecture hall: a square as large as the screen's
// shorter side, centred on the picture's background colour, one picture pixel per device pixel.
// It only shows the picture and passes the keys on: Escape leaves, Space pauses and plays, a
// right click or the menu key asks for the picture's menu; the window's actions added to it
// (F11, the Right arrow, the menu's shortcuts) answer here as in the window.
//
// Owned by the main window, as a window of its own; the picture it shows is the main window's.

#include <QColor>
#include <QWidget>
#include <functional>

class QScreen;
class TImage;

class TPresentationView : public QWidget {
    Q_OBJECT

  public:
    // `image` must outlive the view's painting.
    TPresentationView(const TImage& image, QWidget* owner);

    // The side of the square the picture fills on `screen`, in its device pixels.
    static int SideOn(const QScreen& screen);

    // Covers `screen` whole and takes the keyboard.
    void ShowOn(QScreen& screen);
    void SetBackground(QColor colour) { FBackground = colour; }

    std::function<void()> OnLeave;
    std::function<void()> OnPausePlay;
    std::function<void(QPoint globalPosition)> OnMenu;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Closed by the desktop (Alt+F4, say): the window leaves the presentation.
    void closeEvent(QCloseEvent* event) override;

  private:
    const TImage& FImage;
    QColor FBackground = Qt::black;
};
