// The window's own CPU use at the defaults: idle, animating at the display's rate, and paused;
// with --present, animating in the presentation on the whole screen instead. Run it on a display
// (xvfb-run -a, as scripts/bench does, with the screen's size for --present); it prints one line
// per phase.

#include <sys/resource.h>

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tables.h"
#include "ui/Application.h"
#include "ui/GraphView.h"
#include "ui/MainWindow.h"
#include "ui/PresentationView.h"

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
        if (median.FramesPerSecond > 0) std::printf(", %.0f frames/s", median.FramesPerSecond);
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

}  // namespace

int main(int argc, char** argv) {
    BuildTables();
    TApplication application(argc, argv);
    TMain window;
    TPaintCounter paintCounter;
    PaintCounter = &paintCounter;
    window.GraphView->installEventFilter(&paintCounter);
    window.show();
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
