// The renderer end to end, as a process: 16 default frames (one period) to a GIF. Its peak
// memory is measured by scripts/bench with /usr/bin/time: a process started from here would be
// charged with this one's memory, which it shares until it runs the renderer.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <string>

extern char** environ;

namespace {

void BM_RenderOnePeriodToGif(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string gif = dir.filePath("period.gif").toStdString();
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
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("vortelin-render failed");
            break;
        }
    }
}
BENCHMARK(BM_RenderOnePeriodToGif)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
