// The window's own CPU use at the defaults: idle, animating at the display's rate, and paused.
// Run it on a display (xvfb-run -a, as scripts/bench does); it prints one line per phase.

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "engine/Tables.h"
#include "ui/Application.h"
#include "ui/GraphView.h"
#include "ui/MainWindow.h"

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

// Measures `phase` for `milliseconds` after a short settling time, then runs `next`.
void Measure(const char* phase, int milliseconds, const std::function<void()>& next) {
    QTimer::singleShot(500, [=] {
        const double cpuBefore = ProcessCpuSeconds();
        const int paintsBefore = PaintCounter->Paints;
        auto* wall = new QElapsedTimer;
        wall->start();
        QTimer::singleShot(milliseconds, [=] {
            const double seconds = wall->elapsed() / 1000.0;
            delete wall;
            const double share = (ProcessCpuSeconds() - cpuBefore) / seconds;
            std::printf("%-10s %5.1f%% of one core", phase, 100 * share);
            if (const int paints = PaintCounter->Paints - paintsBefore; paints > 1)
                std::printf(", %.0f frames/s", paints / seconds);
            std::printf("\n");
            next();
        });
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
    Measure("idle", 3000, [&] {
        window.AttivaBut->click();
        Measure("animating", 5000, [&] {
            window.PausePlay->click();
            Measure("paused", 3000, [&] { application.quit(); });
        });
    });
    return application.exec();
}
