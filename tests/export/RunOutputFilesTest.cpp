#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "export/RunOutputFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr int Side = 4;
constexpr int Frames = 3;

// A folder of the test's own, holding "a.gif" and "a.csv" from before, and a few frames of a
// made-up run to write.
class RunOutputFilesTest : public ::testing::Test {
  protected:
    RunOutputFilesTest() {
        std::random_device random;
        do {
            folder = fs::temp_directory_path() / ("vortelin-run-files-" + std::to_string(random()));
        } while (!fs::create_directory(folder));
        std::ofstream(Path("a.gif"), std::ios::binary) << "older gif";
        std::ofstream(Path("a.csv"), std::ios::binary) << "older csv";
        constants.Count = 1;
        constants.Values[0] = 0.5f;
        for (auto& bank : lines->Lines) {
            bank[0].Clear();
            bank[0].Points[bank[0].Count++] = {1, 2};
            bank[0].Points[bank[0].Count++] = {3, 1};
        }
    }
    ~RunOutputFilesTest() override { fs::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    static std::string Contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // What the folder holds, temporary files included.
    std::ptrdiff_t EntryCount() const {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    }

    // Frame `frame`'s picture: a pixel that moves.
    TConstPixels Picture(int frame) {
        std::fill(std::begin(pixels), std::end(pixels), 0xff000000u);
        pixels[frame % (Side * Side)] = 0xffffffffu;
        return {pixels, Side, Side, Side};
    }

    // Writes the frames into `files`, as the renderer and the window do.
    bool WriteFrames(TRunOutputFiles& files) {
        for (int frame = 0; frame < Frames; ++frame) {
            if (!files.Write(frame, files.EncodeGif(Picture(frame)), 0.25f * frame, constants,
                             lines->Lines))
                return false;
        }
        return true;
    }

    // The same frames written by TRunOutputs into memory.
    void WriteToMemory(TMemorySink& gif, TMemorySink& csv) {
        TRunOutputs outputs;
        ASSERT_TRUE(outputs.Open(&gif, &csv, Side, Side, 10));
        for (int frame = 0; frame < Frames; ++frame) {
            ASSERT_TRUE(outputs.Write(frame, outputs.EncodeGif(Picture(frame)), 0.25f * frame,
                                      constants, lines->Lines));
        }
        ASSERT_TRUE(outputs.Finish());
    }

    fs::path folder;
    TConstantList constants;
    // Left unwritten: each test traces what it writes.
    const std::unique_ptr<TOwnLines> lines{new TOwnLines};
    std::uint32_t pixels[Side * Side];
};

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The files asked for keep what they held until Commit, then hold the bytes the writers make
// in memory; nothing else is left beside them.
TEST_F(RunOutputFilesTest, CommitPutsTheFilesAskedForInPlace) {
    TMemorySink gifBytes, csvBytes;
    WriteToMemory(gifBytes, csvBytes);
    struct TCase {
        bool Gif, Csv;
    };
    for (const TCase c : {TCase{true, false}, TCase{false, true}, TCase{true, true}}) {
        SCOPED_TRACE(std::string(c.Gif ? "GIF " : "") + (c.Csv ? "CSV" : ""));
        std::ofstream(Path("a.gif"), std::ios::binary) << "older gif";
        std::ofstream(Path("a.csv"), std::ios::binary) << "older csv";
        TRunOutputFiles files;
        ASSERT_TRUE(files.Open({c.Gif ? Path("a.gif") : ""}, {c.Csv ? Path("a.csv") : ""}, Side,
                               Side, 10, false))
            << files.FailureReason();
        EXPECT_EQ(files.HasGif(), c.Gif);
        EXPECT_EQ(files.HasCsv(), c.Csv);
        ASSERT_TRUE(WriteFrames(files)) << files.FailureReason();
        EXPECT_EQ(Contents(Path("a.gif")), "older gif");
        EXPECT_EQ(Contents(Path("a.csv")), "older csv");
        ASSERT_TRUE(files.Commit()) << files.FailureReason();
        EXPECT_EQ(Contents(Path("a.gif")), c.Gif ? Text(gifBytes.Bytes()) : "older gif");
        EXPECT_EQ(Contents(Path("a.csv")), c.Csv ? Text(csvBytes.Bytes()) : "older csv");
        EXPECT_EQ(EntryCount(), 2);
    }
}

// A file that cannot be written, or a run given up, leaves neither file nor a temporary one, and
// what the paths held stays; the failure names the file as it was shown, and says why.
TEST_F(RunOutputFilesTest, AFailureLeavesNeitherFileAndSaysWhichAndWhy) {
    fs::create_directory(folder / "taken");
    const std::string missing = Path("missing/a.csv");
    struct TCase {
        const char* What;
        TOutputPath Gif, Csv;
        std::string FailedName, Reason;  // no reason: any
    };
    const TCase cases[] = {
        {"a CSV in no folder", {Path("a.gif")}, {missing}, missing, ""},
        {"a GIF where a folder is",
         {Path("taken")},
         {Path("a.csv")},
         Path("taken"),
         std::strerror(EISDIR)},
        {"a name shown as given", {Path("a.gif")}, {missing, "given.csv"}, "given.csv", ""},
        {"a run given up", {Path("a.gif")}, {Path("a.csv")}, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        {
            TRunOutputFiles files;
            if (c.FailedName.empty()) {
                ASSERT_TRUE(files.Open(c.Gif, c.Csv, Side, Side, 10, false));
                ASSERT_TRUE(WriteFrames(files));
            } else {
                EXPECT_FALSE(files.Open(c.Gif, c.Csv, Side, Side, 10, false));
                EXPECT_EQ(files.FailedName(), c.FailedName);
                EXPECT_FALSE(files.FailureReason().empty());
                if (!c.Reason.empty()) {
                    EXPECT_EQ(files.FailureReason(), c.Reason);
                }
            }
        }
        EXPECT_EQ(Contents(Path("a.gif")), "older gif");
        EXPECT_EQ(Contents(Path("a.csv")), "older csv");
        EXPECT_EQ(EntryCount(), 3);  // the two files and the folder "taken", empty
        EXPECT_TRUE(fs::is_empty(folder / "taken"));
    }
}

}  // namespace
