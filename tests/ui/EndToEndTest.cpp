// The real program under an X server: Alt+P, typed as a real key press, starts the animation,
// red field lines appear over the grid on screen, and Alt+C ends the program at once.
// Run under xvfb-run; needs xdotool.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

namespace {

// Runs xdotool and gives its output; fails the test when it does not succeed in time.
QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    const bool finished = xdotool.waitForFinished(15000);
    EXPECT_TRUE(finished && xdotool.exitCode() == 0)
        << "xdotool " << arguments.join(' ').toStdString();
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

struct TColourCount {
    int Red = 0;
    int White = 0;
};

// The drawing area of the window whose client area starts at `clientTopLeft`, as on screen.
TColourCount CountPictureColours(QPoint clientTopLeft) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage picture = screen.copy(QRect(clientTopLeft + QPoint(2, 2), QSize(400, 400)));
    TColourCount count;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y) | 0xff000000;
            count.Red += pixel == 0xffff0000;
            count.White += pixel == 0xffffffff;
        }
    }
    return count;
}

QPoint ClientTopLeft(const QString& window) {
    QPoint topLeft;
    for (const QString& line : Xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
        if (line.startsWith("X=")) topLeft.setX(line.mid(2).toInt());
        if (line.startsWith("Y=")) topLeft.setY(line.mid(2).toInt());
    }
    return topLeft;
}

}  // namespace

TEST(EndToEnd, AltPStartsTheAnimationOnScreenAndAltCEndsTheProgram) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    program.start(VORTELIN_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(5000));

    const QString window =
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Vortelin\\.\\.\\.$"})
            .split('\n')
            .first();
    ASSERT_FALSE(window.isEmpty());
    Xdotool({"windowfocus", "--sync", window});
    QThread::msleep(500);
    const QPoint topLeft = ClientTopLeft(window);

    const TColourCount grid = CountPictureColours(topLeft);
    EXPECT_GT(grid.White, 1000);
    EXPECT_EQ(grid.Red, 0);

    Xdotool({"key", "alt+p"});
    TColourCount animated;
    for (int attempt = 0; attempt < 50 && animated.Red < 100; ++attempt) {
        QThread::msleep(100);
        animated = CountPictureColours(topLeft);
    }
    EXPECT_GT(animated.Red, 100);
    EXPECT_GT(animated.White, 1000);

    Xdotool({"key", "alt+c"});
    EXPECT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    if (program.state() != QProcess::NotRunning) program.kill();
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
