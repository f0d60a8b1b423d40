// The renderer end to end, as a process: 16 default frames (one period) to a GIF, with the
// process's peak memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>

extern char** environ;

namespace {

void BM_RenderOnePeriodToGif(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string gif = dir.filePath("period.gif").toStdString();
    long peakKilobytes = 0;
    for (auto _ : state) {
        const char* arguments[] = {VORTELIN_RENDER, "--gif", gif.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child;
        if (posix_spawn(&child, VORTELIN_RENDER, &actions, nullptr,
                        const_cast<char* const*>(arguments), environ) != 0) {
            state.SkipWithError("cannot start vortelin-render");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("vortelin-render failed");
            break;
        }
        peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    }
    state.counters["peak_MB"] = peakKilobytes / 1024.0;
}
BENCHMARK(BM_RenderOnePeriodToGif)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
