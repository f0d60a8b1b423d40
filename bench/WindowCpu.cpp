// The window's own CPU use: idle, animating at the display's rate, and paused; with --present,
// animating in the presentation on the whole screen instead. The other arguments are the
// window's own command line (vortelin --help), such as --source antenna --length 0.5; without
// them the defaults are measured, whatever the window remembers. Run it on a display (xvfb-run -a,
// as scripts/bench does, with the screen's size for --present); it prints the settings measured
// as a link's query, then one line per phase.

#include <sys/resource.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Tables.h"
#include "languages/Language.h"
#include "params/Failure.h"
#include "params/LaunchSettings.h"
#include "ui/Application.h"
#include "ui/GraphView.h"
#include "ui/MainWindow.h"
#include "ui/PresentationView.h"
#include "ui/WindowCommandLine.h"

namespace {

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Counts the picture's paints on the window's thread: one per frame shown.
class TPaintCounter : public QObject {
  public:
    int Paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

TPaintCounter* PaintCounter = nullptr;  // made in main, after the application

// What one span of measuring found.
struct TSpan {
    double Share;           // of one core
    double FramesPerSecond;  // 0 when at most one frame was shown
};

// Measures the process for `milliseconds` after a short settling time, then hands the result on.
void MeasureSpan(int milliseconds, const std::function<void(TSpan)>& next) {
    QTimer::singleShot(500, [=] {
        const double cpuBefore = ProcessCpuSeconds();
        const int paintsBefore = PaintCounter->Paints;
        auto* wall = new QElapsedTimer;
        wall->start();
        QTimer::singleShot(milliseconds, [=] {
            const double seconds = wall->elapsed() / 1000.0;
            delete wall;
            const int paints = PaintCounter->Paints - paintsBefore;
            next({(ProcessCpuSeconds() - cpuBefore) / seconds, paints > 1 ? paints / seconds : 0});
        });
    });
}

// Measures `phase` in `count` spans of `milliseconds` and prints the median span, the one by
// CPU in the middle, with every span's share beside it: this machine's speed moves from one
// second to the next, and one span alone can land on a slow stretch. Then runs `next`.
void Measure(const char* phase, int count, int milliseconds, const std::function<void()>& next,
             std::shared_ptr<std::vector<TSpan>> spans = std::make_shared<std::vector<TSpan>>()) {
    MeasureSpan(milliseconds, [=](TSpan span) {
        spans->push_back(span);
        if (static_cast<int>(spans->size()) < count) {
            Measure(phase, count, milliseconds, next, spans);
            return;
        }
        std::vector<TSpan> sorted = *spans;
        std::sort(sorted.begin(), sorted.end(),
                  [](const TSpan& a, const TSpan& b) { return a.Share < b.Share; });
        const TSpan& median = sorted[sorted.size() / 2];
        std::printf("%-10s %5.1f%% of one core", phase, 100 * median.Share);
        // CPU time per frame shown stays put when other processes share the cores, which
        // inflate the share.
        if (median.FramesPerSecond > 0)
            std::printf(", %.0f frames/s, %.2f ms CPU per frame", median.FramesPerSecond,
                        1000 * median.Share / median.FramesPerSecond);
        if (count > 1) {
            std::printf(" (median of %d spans of %d s:", count, milliseconds / 1000);
            for (const TSpan& each : *spans) std::printf(" %.1f%%", 100 * each.Share);
            std::printf(")");
        }
        std::printf("\n");
        std::fflush(stdout);
        next();
    });
}

// The window's command line among the arguments Qt left, without --present; on a bad one, what
// the window would say of it.
std::optional<TWindowLaunch> ReadLaunch(const QStringList& arguments, std::string& problem) {
    std::vector<std::string> launchArguments;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] != QStringLiteral("--present"))
            launchArguments.push_back(QFile::encodeName(arguments[i]).toStdString());
    }
    TWindowLaunch launch = ReadWindowCommandLine(launchArguments);
    if (launch.Action != TWindowLaunch::TAction::Open) {
        problem = launch.Message.empty() ? "--help and --version are the window's own, not measured"
                                         : launch.Message;
        return std::nullopt;
    }
    if (launch.Settings.Failure) {
        problem = FailureText(*launch.Settings.Failure, ShownUtf8);
        return std::nullopt;
    }
    return launch;
}

}  // namespace

int main(int argc, char** argv) {
    BuildTables();
    // The settings the window remembers stay out of the measure: a folder of its own, left empty.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    TApplication application(argc, argv);
    std::string problem;
    const std::optional<TWindowLaunch> launch = ReadLaunch(application.arguments(), problem);
    if (!launch) {
        std::fprintf(stderr, "vortelin_window_cpu: %s\n", problem.c_str());
        return 2;
    }
    TMain window;
    TPaintCounter paintCounter;
    PaintCounter = &paintCounter;
    window.GraphView->installEventFilter(&paintCounter);
    window.show();
    window.Launch(*launch);
    const std::string query = LinkQuery(launch->Settings.Settings);
    std::printf("settings: %s\n", query.empty() ? "defaults" : query.c_str());
    if (application.arguments().contains(QStringLiteral("--present"))) {
        window.PresentAction->trigger();
        window.Presentation->installEventFilter(&paintCounter);
        window.AttivaBut->click();
        const QSize picture = window.Graph.Picture().size();
        std::printf("presenting on %dx%d\n", picture.width(), picture.height());
        Measure("presenting", 3, 5000, [&] { application.quit(); });
        return application.exec();
    }
    Measure("idle", 1, 3000, [&] {
        window.AttivaBut->click();
        Measure("animating", 3, 5000, [&] {
            window.PausePlay->click();
            Measure("paused", 1, 3000, [&] { application.quit(); });
        });
    });
    return application.exec();
}
