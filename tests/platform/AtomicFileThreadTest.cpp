#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// The window's PNG save and an export thread write files at the same time: naming their
// temporary files must not race (ThreadSanitizer runs this test), and each gets its own file.
TEST(AtomicFileThreads, FilesWrittenOnSeveralThreadsAtOnceAreEachWhole) {
    const fs::path folder = fs::temp_directory_path() / "vortelin-atomic-threads";
    fs::remove_all(folder);
    fs::create_directories(folder);
    constexpr int Threads = 4;
    constexpr int FilesEach = 50;
    std::vector<std::string> failures(Threads);
    {
        std::vector<std::thread> writers;
        for (int thread = 0; thread < Threads; ++thread) {
            writers.emplace_back([&, thread] {
                for (int file = 0; file < FilesEach; ++file) {
                    const std::string text = std::to_string(thread) + "-" + std::to_string(file);
                    std::string error;
                    if (!WriteWholeFile((folder / text).string(), text.data(), text.size(), error))
                        failures[thread] = error;
                }
            });
        }
        for (std::thread& writer : writers) writer.join();
    }
    for (const std::string& failure : failures) EXPECT_EQ(failure, "");
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names.size(), static_cast<std::size_t>(Threads * FilesEach));
    EXPECT_EQ(names.count("3-49"), 1u);
    fs::remove_all(folder);
}

}  // namespace
