// The renderer as a separate process: what only the real program shows (its standard output,
// its end by a signal).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Far longer than any step below takes, even under a sanitizer on a busy machine.
constexpr std::chrono::seconds Watchdog{120};
constexpr std::chrono::milliseconds PollInterval{10};

// Starts the program with `arguments`, its standard output going to `output` and its standard
// error dropped.
pid_t Start(const std::vector<std::string>& arguments, const char* output) {
    std::vector<char*> argv = {const_cast<char*>(VORTELIN_RENDER_PROGRAM)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(started, 0) << VORTELIN_RENDER_PROGRAM;
    return started == 0 ? child : -1;
}

// Polls until `done` holds; false when the watchdog runs out first.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + Watchdog;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

// The child's wait status; a child that outlives the watchdog is killed and the test fails.
int WaitForEnd(pid_t child) {
    int status = 0;
    const bool ended = WaitFor([&] { return waitpid(child, &status, WNOHANG) == child; });
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ADD_FAILURE() << "the renderer did not end";
    }
    return status;
}

TEST(RendererProcess, AFailedWriteToStandardOutputIsReported) {
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"--help"}, {"--version"}, {"--frames", "1"}}) {
        const pid_t child = Start(arguments, "/dev/full");
        ASSERT_GT(child, 0);
        const int status = WaitForEnd(child);
        ASSERT_TRUE(WIFEXITED(status)) << arguments[0];
        EXPECT_EQ(WEXITSTATUS(status), 1) << arguments[0];
    }
}

// SIGTERM in the middle of a long run: the GIF and the CSV never appear, an older GIF of the
// same name stays as it was, the PNG frames written so far are whole, and the program ends by
// the signal.
TEST(RendererProcess, ATerminatedRunLeavesNothingUnfinished) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    std::ofstream(folder + "/a.gif") << "older";
    const pid_t child = Start({"--frames", "100000", "--gif", folder + "/a.gif", "--csv",
                               folder + "/a.csv", "--png", folder + "/png"},
                              "/dev/null");
    ASSERT_GT(child, 0);
    // Two frames written: the GIF and the CSV are under way.
    const bool started = WaitFor([&] {
        siginfo_t info{};
        const bool ended =
            waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
        return ended || std::filesystem::exists(folder + "/png/frame-0001.png");
    });
    kill(child, SIGTERM);
    const int status = WaitForEnd(child);
    ASSERT_TRUE(started);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.gif", "png"}));
    std::ifstream older(folder + "/a.gif");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older");
    int frames = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/png")) {
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
        EXPECT_FALSE(QImage(QString::fromStdString(entry.path().string())).isNull())
            << entry.path();
        ++frames;
    }
    EXPECT_GE(frames, 2);
}

}  // namespace
