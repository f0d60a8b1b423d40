// The real program under an X server, driven by real key presses and mouse clicks: Alt+P starts
// the animation, red field lines appear over the grid on screen, and Alt+C ends the program at
// once; the command line fills the fields and starts at once, or prints its usage and opens
// nothing; a run ended with the mouse leaves typed k and Dt alone; Ctrl+Shift+S and a path typed
// into the save window save the animation as a GIF; after a pause a click on the picture lets the
// Right arrow step; F11 presents the animation on the whole screen and Escape brings it back.
// Run under xvfb-run; needs xdotool.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/support/EventWaiting.h"
#include "ui/MainWindowLayout.h"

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
QImage PictureOnScreen(QPoint clientTopLeft) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return screen.copy(QRect(clientTopLeft + QPoint(2, 2), QSize(400, 400)));
}

// True once the picture has stayed the same over several grabs in a row: longer than a few
// frames of a running animation take.
bool PictureStandsStill(QPoint clientTopLeft) {
    constexpr int SameGrabs = 4;
    QImage last = PictureOnScreen(clientTopLeft);
    int same = 1;
    return WaitUntil([&] {
        const QImage next = PictureOnScreen(clientTopLeft);
        same = next == last ? same + 1 : 1;
        last = next;
        return same >= SameGrabs;
    });
}

TColourCount CountPictureColours(QPoint clientTopLeft) {
    const QImage picture = PictureOnScreen(clientTopLeft);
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

int ThreadsOf(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:")) return line.mid(8).trimmed().toInt();
    }
    return -1;
}

// The program started on the X server with its main window found.
class TProgram {
  public:
    explicit TProgram(const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        FProcess.setProcessEnvironment(environment);
        FProcess.start(VORTELIN_PROGRAM, arguments);
        if (!FProcess.waitForStarted(5000)) return;
        Window = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Vortelin\\.\\.\\.$"})
                     .split('\n')
                     .first();
        if (!Window.isEmpty()) Xdotool({"windowfocus", "--sync", Window});
    }
    ~TProgram() {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }

    QProcess& Process() { return FProcess; }
    qint64 Pid() const { return FProcess.processId(); }

    // Clicks the middle of `control`, placed within the control panel.
    void Click(QRect control) const {
        const QPoint middle = control.center() + QPoint(PanelLeft, 0);
        Xdotool({"mousemove", "--window", Window, QString::number(middle.x()),
                 QString::number(middle.y()), "click", "1"});
    }
    void TypeInto(QRect field, const QString& text) const {
        Click(field);
        Xdotool({"key", "ctrl+a"});
        Xdotool({"type", "--delay", "20", text});
    }
    // Copies the field's text with the keyboard and reads it from the clipboard.
    QString ReadField(QRect field) const {
        const QString marker = QStringLiteral("(nothing copied)");
        QGuiApplication::clipboard()->setText(marker);
        Click(field);
        Xdotool({"key", "ctrl+a", "ctrl+c"});
        QString text = marker;
        // While the program takes the clipboard over, it may read empty for a moment.
        WaitUntil([&] {
            text = QGuiApplication::clipboard()->text();
            return !text.isEmpty() && text != marker;
        });
        return text;
    }

    QString Window;

  private:
    static constexpr int PanelLeft = MainWindowLayout::Panel.left();
    QProcess FProcess;
};

constexpr QRect OmegaField = MainWindowLayout::FreqEdit;
constexpr QRect KField = MainWindowLayout::KEdit;
constexpr QRect ConstantsField = MainWindowLayout::Cedit;
constexpr QRect DtField = MainWindowLayout::DTEdit;
constexpr QRect StartButton = MainWindowLayout::AttivaBut;
constexpr QRect StopButton = MainWindowLayout::DisattivaBut;
constexpr QRect PausePlayButton = MainWindowLayout::PausePlay;

}  // namespace

// Disabling the button that has the focus at the end of a run must not move the focus into the
// ω field, whose focus handler would replace the typed k and Dt by derived ones.
TEST(EndToEnd, TypedKAndDtSurviveARunStartedAndEndedWithTheMouse) {
    TProgram program;
    ASSERT_FALSE(program.Window.isEmpty());
    program.TypeInto(KField, "5");
    program.TypeInto(DtField, "1E-10");

    // The run's thread shows among the program's threads while it lives.
    const int idleThreads = ThreadsOf(program.Pid());
    program.Click(StartButton);
    ASSERT_TRUE(WaitUntil([&] { return ThreadsOf(program.Pid()) > idleThreads; }));
    const int runningThreads = ThreadsOf(program.Pid());
    program.Click(PausePlayButton);
    program.Click(StopButton);
    program.Click(PausePlayButton);
    ASSERT_TRUE(WaitUntil([&] { return ThreadsOf(program.Pid()) < runningThreads; }));

    EXPECT_EQ(program.ReadField(KField), "5");
    EXPECT_EQ(program.ReadField(DtField), "1E-10");
}

TEST(EndToEnd, AltPStartsTheAnimationOnScreenAndAltCEndsTheProgram) {
    TProgram program;
    ASSERT_FALSE(program.Window.isEmpty());
    const QPoint topLeft = ClientTopLeft(program.Window);

    // The grid shows once the window has been painted on screen.
    TColourCount grid;
    EXPECT_TRUE(WaitUntil([&] { return (grid = CountPictureColours(topLeft)).White > 1000; }));
    EXPECT_EQ(grid.Red, 0);

    Xdotool({"key", "alt+p"});
    TColourCount animated;
    EXPECT_TRUE(WaitUntil([&] { return (animated = CountPictureColours(topLeft)).Red > 100; }));
    EXPECT_GT(animated.White, 1000);

    Xdotool({"key", "alt+c"});
    QProcess& process = program.Process();
    // Ends at once; the watchdog is generous for a loaded machine or a sanitizer build.
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

// Paused with Alt+P while the ω field has the focus, a click on the picture gives the picture
// the focus, and the Right arrow then steps it on by one frame instead of moving the field's
// cursor.
// The command line fills the fields over the parameter file it names and, with --play, starts
// the animation without a key pressed.
TEST(EndToEnd, ACommandLineWithAFileAndPlayShowsItsTextsAndAnimates) {
    QTemporaryDir folder;
    const QString file = folder.filePath("lesson.ini");
    QFile lesson(file);
    ASSERT_TRUE(lesson.open(QIODevice::WriteOnly));
    lesson.write("1e9\r\n5\r\n-3/1/8\r\n1E-10\r\n0.5\r\n0.125\r\n");
    lesson.close();

    TProgram program({"--omega", "2e9", "--play", file});
    ASSERT_FALSE(program.Window.isEmpty());
    const QPoint topLeft = ClientTopLeft(program.Window);
    TColourCount animated;
    EXPECT_TRUE(WaitUntil([&] { return (animated = CountPictureColours(topLeft)).Red > 100; }));
    // The ω field has the focus: reading it first moves none (leaving it would derive k and Dt).
    EXPECT_EQ(program.ReadField(OmegaField), "2e9");
    EXPECT_EQ(program.ReadField(ConstantsField), "-3/1/8");
}

TEST(EndToEnd, AnUnknownOptionPrintsTheUsageAndEndsWithStatusTwo) {
    QProcess process;
    process.start(VORTELIN_PROGRAM, {"--omega", "1e9", "--bogus"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(error.contains("vortelin: unknown option --bogus\n")) << error.toStdString();
    EXPECT_TRUE(error.contains("Usage: vortelin [options] [FILE]")) << error.toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

TEST(EndToEnd, AfterAltPAClickOnThePictureLetsTheRightArrowStep) {
    TProgram program;
    ASSERT_FALSE(program.Window.isEmpty());
    const QPoint topLeft = ClientTopLeft(program.Window);
    Xdotool({"key", "alt+p"});  // Procedi
    ASSERT_TRUE(WaitUntil([&] { return CountPictureColours(topLeft).Red > 100; }));
    Xdotool({"key", "alt+p"});  // Pausa
    ASSERT_TRUE(PictureStandsStill(topLeft));

    Xdotool({"mousemove", "--window", program.Window, "200", "200", "click", "1"});
    const QImage paused = PictureOnScreen(topLeft);
    Xdotool({"key", "Right"});
    EXPECT_TRUE(WaitUntil([&] { return PictureOnScreen(topLeft) != paused; }));
    // One step, and the run stays paused.
    EXPECT_TRUE(PictureStandsStill(topLeft));
}

// Ctrl+Shift+S opens the save window; a path typed there and Enter save one period in the
// background, and the file appears under that name alone, the same bytes as vortelin-render's.
TEST(EndToEnd, CtrlShiftSSavesTheAnimationAsAGifWhereverTheSaveWindowIsTold) {
    QTemporaryDir folder;
    const QString path = folder.filePath("periodo.gif");
    TProgram program;
    ASSERT_FALSE(program.Window.isEmpty());

    Xdotool({"key", "ctrl+shift+s"});
    const QString dialog =
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Salva animazione come GIF$"})
            .split('\n')
            .first();
    ASSERT_FALSE(dialog.isEmpty());
    Xdotool({"windowfocus", "--sync", dialog});
    Xdotool({"key", "ctrl+a"});
    Xdotool({"type", "--delay", "20", path});
    Xdotool({"key", "Return"});

    // Whole once it has its name; the watchdog is generous for a loaded machine.
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"periodo.gif"}));
    QProcess render;
    render.start(VORTELIN_RENDER_PROGRAM, {"--gif", folder.filePath("render.gif")});
    ASSERT_TRUE(render.waitForFinished(120000));
    QFile saved(path), rendered(folder.filePath("render.gif"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && rendered.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll() == rendered.readAll());
}

// The screen as the test's X server shows it.
QImage WholeScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Red pixels in `area` of `image`.
int RedIn(const QImage& image, QRect area) {
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) red += (image.pixel(x, y) | 0xff000000) == 0xffff0000;
    }
    return red;
}

// True once `area` of the screen has changed `times` times in a row of grabs: the animation's
// frames keep coming there.
bool KeepsChanging(QRect area, int times) {
    QImage last = WholeScreen().copy(area);
    int changes = 0;
    return WaitUntil([&] {
        const QImage next = WholeScreen().copy(area);
        if (next != last) ++changes;
        last = next;
        return changes >= times;
    });
}

// While the animation runs, F11 presents it on the whole screen: a square as high as the screen,
// centred on black, with the grid's horizontal axis across it, the lines and the time stamp
// moving on; Escape brings it back into the window, where it goes on.
TEST(EndToEnd, F11PresentsTheAnimationOnTheWholeScreenAndEscapeBringsItBack) {
    TProgram program;
    ASSERT_FALSE(program.Window.isEmpty());
    const QPoint topLeft = ClientTopLeft(program.Window);
    Xdotool({"key", "alt+p"});
    ASSERT_TRUE(WaitUntil([&] { return CountPictureColours(topLeft).Red > 100; }));

    Xdotool({"key", "F11"});
    const QSize screen = WholeScreen().size();
    const int side = std::min(screen.width(), screen.height());
    const QRect square((screen.width() - side) / 2, (screen.height() - side) / 2, side, side);
    const auto presented = [&] {
        const QImage shown = WholeScreen();
        // The axis, drawn across the whole square, and the lines inside it.
        for (int x = square.left() + 1; x < square.right(); x += side / 16) {
            if (shown.pixel(x, square.top() + side / 2) != 0xffffffff) return false;
        }
        if (RedIn(shown, square) < 1000) return false;
        // Nothing beside it but the background.
        for (const QRect bar : {QRect(0, 0, square.left(), screen.height()),
                                QRect(square.right() + 1, 0, screen.width() - square.right() - 1,
                                      screen.height())}) {
            for (int y = bar.top(); y <= bar.bottom(); y += 7) {
                for (int x = bar.left(); x <= bar.right(); x += 7) {
                    if (shown.pixel(x, y) != 0xff000000) return false;
                }
            }
        }
        return true;
    };
    ASSERT_TRUE(WaitUntil(presented));
    EXPECT_TRUE(KeepsChanging(square, 3)) << "frames keep coming";
    // The time stamp, in the square's lower left corner, moves on.
    EXPECT_TRUE(KeepsChanging(QRect(square.left(), square.bottom() - side / 20, side / 3, side / 20), 2))
        << "the time goes on";

    Xdotool({"key", "Escape"});
    ASSERT_TRUE(WaitUntil([&] { return !presented(); }));
    ASSERT_TRUE(WaitUntil([&] { return CountPictureColours(topLeft).Red > 100; }));
    EXPECT_TRUE(KeepsChanging(QRect(topLeft + QPoint(2, 2), QSize(400, 400)), 3))
        << "the run goes on in the window";

    Xdotool({"key", "alt+c"});
    EXPECT_TRUE(program.Process().waitForFinished(60000));
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The program speaks Italian whatever the machine's locale: the tests find its windows by
    // their Italian captions.
    qputenv("LC_ALL", "C.UTF-8");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
