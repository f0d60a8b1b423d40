#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    AtomicFileTest() {
        folder = fs::temp_directory_path() /
                 ("vortelin-atomic-" + std::string(::testing::UnitTest::GetInstance()
                                                       ->current_test_info()
                                                       ->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~AtomicFileTest() override { fs::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    static std::string Contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static bool Put(TAtomicFile& file, const std::string& text, std::string& error) {
        return file.Put(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), error);
    }

    fs::path folder;
};

// Until Commit the old file stays as it was and the new bytes sit under a hidden name beside
// it; after it the target holds them all, and nothing else is left.
TEST_F(AtomicFileTest, TheTargetChangesOnlyWhenTheWholeFileIsIn) {
    const std::string target = Path("out.gif");
    Write(target, "older");
    TAtomicFile file;
    std::string error;
    ASSERT_TRUE(file.Create(target, error)) << error;
    std::string written;
    for (int piece = 0; piece < 100; ++piece) {
        const std::string text(1000 + piece, static_cast<char>('a' + piece % 26));
        ASSERT_TRUE(Put(file, text, error)) << error;
        written += text;
    }
    const std::vector<std::string> during = Entries();
    ASSERT_EQ(during.size(), 2u);
    EXPECT_EQ(during[0].rfind(".out.gif.", 0), 0u) << during[0];
    EXPECT_EQ(during[0].size(), std::string(".out.gif.XXXXXX").size());
    EXPECT_EQ(Contents(target), "older");
    ASSERT_TRUE(file.Commit(error)) << error;
    EXPECT_EQ(Contents(target), written);
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.gif"});

    // A new file in a folder of its own, and one named without a folder.
    EXPECT_TRUE(WriteWholeFile(Path("new.csv"), "1,2\n", 4, error)) << error;
    EXPECT_EQ(Contents(Path("new.csv")), "1,2\n");
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    EXPECT_TRUE(WriteWholeFile("here.ini", "x", 1, error)) << error;
    fs::current_path(before);
    EXPECT_EQ(Contents(Path("here.ini")), "x");
}

// A write that fails, at the start, halfway or at the rename, or a file given up, leaves what
// was there before and no temporary file.
TEST_F(AtomicFileTest, AFailureLeavesTheOldFileAndNoTemporary) {
    const std::string target = Path("kept.txt");
    Write(target, "older");
    std::string error;
    {
        TAtomicFile abandoned;
        ASSERT_TRUE(abandoned.Create(target, error));
        ASSERT_TRUE(Put(abandoned, "half", error));
    }
    EXPECT_EQ(Contents(target), "older");
    EXPECT_EQ(Entries(), std::vector<std::string>{"kept.txt"});

    // A folder in the target's place: every system refuses to rename a file over it.
    fs::create_directories(folder / "taken" / "inside");
    error.clear();
    EXPECT_FALSE(WriteWholeFile(Path("taken"), "new", 3, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(folder / "taken" / "inside"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"kept.txt", "taken"}));

    error.clear();
    EXPECT_FALSE(WriteWholeFile(Path("missing/a.txt"), "new", 3, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"kept.txt", "taken"}));
}

// The temporary file is always a new one: an existing file under its name is neither opened
// nor truncated, and a link there is not followed.
TEST_F(AtomicFileTest, CreationNeverOpensAnExistingFileNorFollowsALink) {
    const std::string target = Path("target");
    const std::string taken = Path(".target.AAAAAA");
    Write(taken, "someone else's");
    TAtomicFile file;
    std::string error;
    EXPECT_FALSE(file.CreateAs(target, taken, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Contents(taken), "someone else's");

#ifndef _WIN32
    const std::string linked = Path(".target.BBBBBB");
    fs::create_symlink(folder / "victim", linked);
    error.clear();
    EXPECT_FALSE(file.CreateAs(target, linked, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(folder / "victim"));
#endif
    ASSERT_TRUE(file.CreateAs(target, Path(".target.CCCCCC"), error)) << error;
    ASSERT_TRUE(file.Commit(error)) << error;
    EXPECT_TRUE(fs::exists(target));
}

// The temporary name keeps to the target's folder and to a name length every file system takes.
TEST(TemporaryPathBeside, StaysInTheFolderAndWithinANamesLength) {
    const std::string longName(255, 'n');
    const std::string path = TemporaryPathBeside("dir/sub/" + longName);
    EXPECT_EQ(path.rfind("dir/sub/.", 0), 0u) << path;
    EXPECT_EQ(path.size() - std::string("dir/sub/").size(), 255u);
    EXPECT_NE(TemporaryPathBeside("a"), TemporaryPathBeside("a"));
    EXPECT_EQ(TemporaryPathBeside("a").rfind(".a.", 0), 0u);
}

}  // namespace
