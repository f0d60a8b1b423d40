/*
 * Checks how the six parameter texts are kept in an .ini file: its path, its exact bytes, how odd
 * or unreadable files are read, and what a failed save leaves. The tests on real files share a
 * fixture that gives each one a new folder and a path in it where nothing exists yet. They fill
 * the file through SaveParameterFile or with raw bytes, then compare what LoadParameterFile or
 * ReadParameterFile returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include "params/ParameterFile.h"

namespace {

namespace fs = std::filesystem;

const TParameterTexts Defaults{"5654866777",  "1.8850E+001", "-10/-8/-3/-1/1/3/8/10",
                               "6.9444E-011", "0.5",         "0.125"};

TEST(ParameterFilePath, ReplacesOrAppendsTheExtension) {
    struct Case {
        const char* program;
        const char* file;
    };
    const Case cases[] = {
        {"/opt/vortelin/bin/vortelin", "/opt/vortelin/bin/vortelin.ini"},
        {"/opt/vortelin/bin/vortelin.exe", "/opt/vortelin/bin/vortelin.ini"},
        {"/opt/vortelin.d/bin/vortelin", "/opt/vortelin.d/bin/vortelin.ini"},
        {"/opt/vortelin/bin/vortelin.tar.gz", "/opt/vortelin/bin/vortelin.tar.ini"},
        {"/opt/vortelin/bin/vortelin.", "/opt/vortelin/bin/vortelin.ini"},
        {"C:\\Programmi.old\\vortelin", "C:\\Programmi.old\\vortelin.ini"},
        {"a.b:vortelin", "a.b:vortelin.ini"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParameterFilePath(c.program), c.file);
}

// A new, empty folder under the system's temporary folder.
fs::path MakeTemporaryDirectory() {
    std::random_device random;
    for (;;) {
        const fs::path candidate =
            fs::temp_directory_path() / ("vortelin-params-" + std::to_string(random()));
        // The result is false for a folder that already exists, so a name in use leads to another
        // draw.
        if (fs::create_directory(candidate)) return candidate;
    }
}

class ParameterFileTest : public ::testing::Test {
  protected:
    ParameterFileTest() : directory(MakeTemporaryDirectory()) {
        path = (directory / "vortelin.ini").string();
    }
    ~ParameterFileTest() override { fs::remove_all(directory); }

    // Binary mode keeps Windows from changing line feeds, which the reading rules depend on. The
    // temporary stream closes at the end of the statement, so the bytes can be read back at once.
    void WriteBytes(const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string ReadBytes() const {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    fs::path directory;
    std::string path;
};

TEST_F(ParameterFileTest, SavesSixLinesEndedByCrLf) {
    SaveParameterFile(path, Defaults);
    EXPECT_EQ(
        ReadBytes(),
        "5654866777\r\n1.8850E+001\r\n-10/-8/-3/-1/1/3/8/10\r\n6.9444E-011\r\n0.5\r\n0.125\r\n");
}

// A lone line feed is text, since only a carriage return ends a line. The fifth case begins as
// line\nfeed\r\n\n\r\n: the read skips the one line feed after the first carriage return and keeps
// the next as the second text.
TEST_F(ParameterFileTest, LoadsBackWhatWasSaved) {
    // Each case is saved over the one before, the longest first.
    const TParameterTexts cases[] = {
        {std::string(100000, '7'), "k", "1/2", "dt", "r", "dr"},
        Defaults,
        {"5654866777", "abc", "-10/-8/-3/-1/1/3/8/10", "6.9444E-011", "0.5", "0.125"},
        {"ω = 2π·9·10⁸", "k ≈ 18,85", "àèìòù/ß", "Δt", "€", "日本"},
        {"line\nfeed", "\n", "", "", "", "last"},
        {"", "", "", "", "", ""},
    };
    for (const TParameterTexts& texts : cases) {
        SCOPED_TRACE(texts.WaveNumber);
        SaveParameterFile(path, texts);
        EXPECT_EQ(LoadParameterFile(path), texts);
    }
}

TEST_F(ParameterFileTest, LoadFollowsTheReadingRules) {
    struct Case {
        const char* name;
        std::string bytes;
        TParameterTexts texts;
    };
    // Ctrl-Z ends the read but keeps the c before it, and lines not reached stay empty. Its
    // literal is split because a hex escape takes all the hex digits that follow, and d is one.
    const Case cases[] = {
        {"line feeds alone", "1\n2\n3\n4\n5\n6\n", {"1\n2\n3\n4\n5\n6\n", "", "", "", "", ""}},
        {"Ctrl-Z in line 3",
         "a\r\nb\r\nc\x1A"
         "d\r\ne\r\nf\r\n",
         {"a", "b", "c", "", "", ""}},
        {"more than six lines",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n",
         {"1", "2", "3", "4", "5", "6"}},
        {"fewer lines, last unended", "a\r\nb", {"a", "b", "", "", "", ""}},
        {"carriage returns alone", "a\rb\rc\r\rd", {"a", "b", "c", "", "d", ""}},
        {"only the first line feed is skipped", "a\r\n\nb\r\n", {"a", "\nb", "", "", "", ""}},
        {"empty file", "", {"", "", "", "", "", ""}},
        {"zero bytes are text",
         std::string("a\0b\r\n", 5),
         {std::string("a\0b", 3), "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.bytes);
        EXPECT_EQ(LoadParameterFile(path), c.texts);
    }
}

// Whatever the path, a read ends with a status and never throws; the window's load then reads
// six empty texts. /dev/zero has no line end and would fill memory without the bound. Windows
// opens no folder as a file, and has no such devices.
TEST_F(ParameterFileTest, ReadOfAnythingButAFileEndsWithAStatus) {
    struct Case {
        std::string path;
        TParameterFileStatus status;
    };
    // Outside Windows a folder can be opened and only reading it fails, hence the different status
    // for the same path.
    const Case cases[] = {
        {(directory / "missing.ini").string(), TParameterFileStatus::CannotOpen},
#ifdef _WIN32
        {directory.string(), TParameterFileStatus::CannotOpen},
#else
        {directory.string(), TParameterFileStatus::CannotRead},
        {"/dev/zero", TParameterFileStatus::TooLarge},
#endif
#ifdef __linux__
        {"/proc/self/mem", TParameterFileStatus::CannotRead},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const TParameterFileRead read = ReadParameterFile(c.path);
        EXPECT_EQ(read.Status, c.status);
        EXPECT_EQ(read.Texts, TParameterTexts{});
        EXPECT_EQ(LoadParameterFile(c.path), TParameterTexts{});
    }
}

TEST_F(ParameterFileTest, BoundCountsOnlyTheBytesOfTheSixLines) {
    // The six lines take MaxParameterFileBytes - 100 + 2 + 5 * 3 bytes, 83 below the bound, while
    // the x's after them bring the file to nearly twice the bound. A reader that counted the whole
    // file would refuse it.
    const std::string longest(MaxParameterFileBytes - 100, '7');
    WriteBytes(longest + "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n" + std::string(MaxParameterFileBytes, 'x'));
    EXPECT_EQ(ReadParameterFile(path).Status, TParameterFileStatus::Read);
    EXPECT_TRUE(LoadParameterFile(path).Omega == longest);

    WriteBytes(std::string(MaxParameterFileBytes + 1, '7'));
    EXPECT_EQ(ReadParameterFile(path).Status, TParameterFileStatus::TooLarge);
}

TEST_F(ParameterFileTest, SaveIntoMissingFolderDoesNothing) {
    const std::string missing = (directory / "missing" / "vortelin.ini").string();
    SaveParameterFile(missing, Defaults);
    EXPECT_FALSE(fs::exists(directory / "missing"));
}

#ifndef _WIN32
// Limits the size of files this process may write, so that a save fails halfway; a file
// permission would not stop a test run as root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error
        // instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Only the soft limit goes down, because a process without privileges could not raise a
        // lowered hard limit again.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so that no write can meet it once the old signal handler is
        // in place.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

  private:
    rlimit previous;
    void (*previousHandler)(int);
};
#endif

TEST_F(ParameterFileTest, FailedSaveKeepsTheOldFile) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly under Node has no file size limit to make a save fail";
#endif
    SaveParameterFile(path, Defaults);
    TParameterTexts larger = Defaults;
    larger.Constants = std::string(100000, '1');
    {
#ifdef _WIN32
        // Windows replaces no file that is open: the save fails at the rename.
        const std::ifstream held(path);
#else
        // The defaults take 73 bytes, over this limit too, so they must be saved before it is set.
        const FileSizeLimit limit(64);
#endif
        SaveParameterFile(path, larger);
    }
    EXPECT_EQ(LoadParameterFile(path), Defaults);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 1)
        << "a failed save leaves no other file behind";
}

}  // namespace
