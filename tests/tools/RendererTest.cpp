/*
 * Runs the renderer in-process on many command lines and checks its exit status, its messages and
 * the files it leaves. Pictures are checked against frames drawn by the animation thread itself,
 * the GIF after decoding it with giflib, and the CSV against points traced anew. Those comparisons
 * hold only if both sides use the same parameters and picture size, so the reference starts from
 * the same default texts. Output goes to a temporary folder made for each test, or for each case
 * in the table of faulty command lines.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "animation/GraphThd.h"
#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "params/ParameterFile.h"
#include "params/ParameterInput.h"
#include "qt/Canvas.h"
#include "tests/support/RunFrames.h"
#include "tools/render/RenderOptions.h"
#include "tools/render/Renderer.h"

namespace {

// The outcome of one run, with the two output streams kept apart so that tests can tell which one
// a text went to.
struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// Calls the renderer's entry point with string streams in place of the real ones, so no process is
// started and failures can show the complete error text.
TRun Render(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = RunRenderer(arguments, out, err);
    return {status, out.str(), err.str()};
}

// The frames the animation thread draws for the default parameters, as the window would get them
// with its lines `lineWidth` pixels thick.
std::vector<QImage> ThreadFrames(int count, int lineWidth = 1) {
    // The thread is driven here directly and not through the renderer, so the tables it draws with
    // are built first.
    BuildTables();
    TParameters values;
    // CheckParameters returns an error or nothing; only when it returns nothing are the values
    // below usable.
    EXPECT_FALSE(CheckParameters(DefaultParameterTexts(), values).has_value());
    // Pictures of different sizes never compare equal, so this has to be the size the renderer
    // takes when --size is not given.
    TImage image(400, 400);
    image.Canvas().SetLineWidth(lineWidth);
    std::vector<QImage> frames;
    const auto thread =
        std::make_unique<TGraphThread>(image, values.Omega, values.TimeStep, values.WaveNumber,
                                       values.RMax, values.GridStep, values.Constants);
    // The callback copies the picture at each frame, as the thread goes on drawing into the same
    // image, and returns true to keep the run going. A run that ended early would give fewer
    // frames, which the tests notice by checking the size.
    RunFrames(*thread, image, count, [&](int) {
        frames.push_back(image.Picture().copy());
        return true;
    });
    return frames;
}

// Decodes a GIF into RGB32 pictures and tells through loops whether it repeats. If the file cannot
// be opened or decoded the result is empty and loops keeps the caller's value, so callers check
// the number of frames first.
std::vector<QImage> GifFrames(const std::string& path, bool& loops) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    EXPECT_NE(gif, nullptr);
    std::vector<QImage> frames;
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK) return frames;
    loops = false;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        for (int e = 0; e < saved.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = saved.ExtensionBlocks[e];
            // The repeat mark is an application extension whose 11 byte name is NETSCAPE2.0. It is
            // accepted on any of the images, and the repeat count stored after it is not looked
            // at.
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::string(reinterpret_cast<char*>(block.Bytes), 11) == "NETSCAPE2.0") {
                loops = true;
            }
        }
        // Colours come from the file's global table, so a frame with a table of its own would be
        // decoded wrongly.
        const ColorMapObject* colours = gif->SColorMap;
        QImage frame(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
        for (int y = 0; y < gif->SHeight; ++y) {
            for (int x = 0; x < gif->SWidth; ++x) {
                // The screen's width serves as the row length, which holds only for frames that
                // cover the whole screen. At a width of 400 the pixel x = 5, y = 2 is raster byte
                // 805.
                const GifColorType c = colours->Colors[saved.RasterBits[y * gif->SWidth + x]];
                frame.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        frames.push_back(frame);
    }
    DGifCloseFile(gif, &error);
    return frames;
}

// One run writes both outputs, and each is compared pixel by pixel with the thread's frames.
// Equality with the GIF also means that its limited colour table lost no colour.
TEST(Renderer, FramesEqualTheThreadsAndTheGifHoldsThemInALoop) {
    QTemporaryDir dir;
    const std::string png = dir.filePath("png").toStdString();
    const std::string gif = dir.filePath("a.gif").toStdString();
    const TRun run = Render({"--frames", "3", "--png", png, "--gif", gif});
    ASSERT_EQ(run.Status, ExitDone) << run.Err;

    const std::vector<QImage> expected = ThreadFrames(3);
    ASSERT_EQ(expected.size(), 3u);
    bool loops = false;
    const std::vector<QImage> animated = GifFrames(gif, loops);
    ASSERT_EQ(animated.size(), 3u);
    EXPECT_TRUE(loops);
    for (int i = 0; i < 3; ++i) {
        const QImage frame(QString::fromStdString(png) + QString::asprintf("/frame-%04d.png", i));
        // QImage compares the format as well as the pixels, so the PNG is brought to RGB32 before
        // the comparison.
        EXPECT_EQ(frame.convertToFormat(QImage::Format_RGB32), expected[i]) << "PNG frame " << i;
        EXPECT_EQ(animated[i], expected[i]) << "GIF frame " << i;
    }
    EXPECT_NE(expected[0], expected[1]);  // the wave moves
}

TEST(Renderer, ThickLinesAreTheWindowsThickLines) {
    QTemporaryDir dir;
    const std::string png = dir.filePath("png").toStdString();
    const TRun run = Render({"--frames", "2", "--line-width", "3", "--png", png});
    ASSERT_EQ(run.Status, ExitDone) << run.Err;
    // The reference is drawn with the canvas set to the same width of 3 pixels.
    const std::vector<QImage> expected = ThreadFrames(2, 3);
    ASSERT_EQ(expected.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const QImage frame(QString::fromStdString(png) + QString::asprintf("/frame-%04d.png", i));
        EXPECT_EQ(frame.convertToFormat(QImage::Format_RGB32), expected[i]) << "PNG frame " << i;
    }
    // Shows that the width has an effect at all; if both sides ignored it, the comparisons above
    // would still pass.
    EXPECT_NE(expected[0], ThreadFrames(1)[0]);
}

// A value given as an option keeps its typed text, 1e9 or 1/2, while k and dt, which are not
// given, follow from omega. The expected k is 1e9 / 3e8 = 3.3333, and dt is a sixteenth of the
// period: 2 pi / 1e9 / 16 = 3.9270E-010.
TEST(Renderer, PrintsTheValuesItUsesAsThePanelShowsThem) {
    const TRun run = Render({"--frames", "1", "--omega", "1e9", "--constants", "1/2"});
    ASSERT_EQ(run.Status, ExitDone) << run.Err;
    EXPECT_NE(run.Err.find("omega = 1e9\n"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("k     = 3.3333E+000\n"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("dt    = 3.9270E-010\n"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("C     = 1/2\n"), std::string::npos) << run.Err;
    // The summary goes to standard output, while the values above are found in the error stream.
    EXPECT_NE(run.Out.find("1 frames, "), std::string::npos) << run.Out;
}

// Reads the CSV back and checks that each row is the point the tracer gives for that frame's t
// and constant: the file holds the lists exactly.
TEST(Renderer, CsvHoldsEveryPointOfEveryListExactly) {
    QTemporaryDir dir;
    const std::string csv = dir.filePath("a.csv").toStdString();
    const TRun run = Render({"--frames", "2", "--constants", "1/-0.5", "--csv", csv});
    ASSERT_EQ(run.Status, ExitDone) << run.Err;

    std::ifstream in(csv);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "frame,t,slot,C,bank,index,x,y");
    TParameters values;
    ASSERT_FALSE(CheckParameters(DefaultParameterTexts(), values).has_value());

    std::map<std::tuple<int, int, int>, std::vector<TPoint>> lists;
    std::map<std::pair<int, int>, std::pair<float, float>> timeAndConstant;
    while (std::getline(in, line)) {
        int frame, slot, bank, index, x, y;
        char t[32], c[32];
        // Each text field reads at most 31 characters, which leaves room for the closing zero in
        // its 32 byte buffer. All eight fields must be converted for a row to count.
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%31[^,],%d,%31[^,],%d,%d,%d,%d", &frame, t, &slot,
                              c, &bank, &index, &x, &y),
                  8)
            << line;
        // A list is identified by frame, slot and bank, and its vector is created empty when its
        // first row arrives.
        auto& points = lists[{frame, slot, bank}];
        // The index must equal the number of points read so far, so a list's rows have to start at
        // 0 and come in order, with no gap and no repeat.
        ASSERT_EQ(index, static_cast<int>(points.size()));
        points.push_back({x, y});
        // Time and constant are taken from the file and fed to the tracer below, so the points
        // match only if the printed digits give back the same floats.
        timeAndConstant[{frame, slot}] = {std::stof(t), std::stof(c)};
    }
    // Two frames with two constants each make four pairs.
    ASSERT_EQ(timeAndConstant.size(), 4u);

    // The geometry has to be set before the loop, because CurrentRunGeometry hands it to each
    // trace.
    SetRunGeometry(values.RMax, values.GridStep, 400, 400);
    for (const auto& [key, tc] : timeAndConstant) {
        // The same lists are used again for every frame and constant, so each comparison has to be
        // finished before the next trace.
        static TPointList banks[BankCount];
        TraceFieldLine(CurrentRunGeometry(), banks[0], banks[1], banks[2], banks[3], values.Omega, tc.first,
                       values.WaveNumber, tc.second);
        for (int bank = 0; bank < BankCount; ++bank) {
            // A bank without rows in the file is found here as an empty vector, and so it is
            // compared with the traced count like any other.
            const auto& rows = lists[{key.first, key.second, bank}];
            ASSERT_EQ(static_cast<int>(rows.size()), banks[bank].Count);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                ASSERT_EQ(rows[i].X, banks[bank].Points[i].X);
                ASSERT_EQ(rows[i].Y, banks[bank].Points[i].Y);
            }
        }
    }
}

// Every path below a case's own folder, relative to it, bytes as stored; the fixture's entries
// ("file" holding "x", and "alias.gif", a link to the missing "a.gif") left out.
std::set<std::string> NewEntries(const std::string& folder) {
    // Folders are listed as entries of their own beside the files in them, so one PNG frame gives
    // both "png" and "png/frame-0000.png". The set makes the comparison independent of the order
    // in which the file system lists them.
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string relative = entry.path().lexically_relative(folder).string();
        if (relative != "file" && relative != "alias.gif") entries.insert(relative);
    }
    return entries;
}

// Hostile and careless command lines: the exit status, a part of the message, and every file
// the run leaves in its folder ("@" stands for that folder). Each case starts with a regular
// file "file" and a link "alias.gif" to a missing "a.gif", and "file" must come through intact.
TEST(Renderer, HostileAndCarelessUseEndsWithItsStatusAMessageAndNoBrokenFile) {
    using Args = std::vector<std::string>;
    const Args outputs = {"--gif", "@/a.gif", "--csv", "@/a.csv", "--png", "@/png"};
    // Adds all three kinds of output to a faulty command line. Together with an empty set of files
    // left, this shows that the input is refused before any output appears.
    const auto withOutputs = [&](Args arguments) {
        arguments.insert(arguments.end(), outputs.begin(), outputs.end());
        return arguments;
    };
    // One command line and what it must lead to.
    const struct {
        Args Arguments;
        int Status;
        // A part of the error text, with "@" expanded as in the arguments. An empty string is
        // found in any text, so successful cases check nothing here.
        std::string Message;
        // The complete set of new entries, so a forgotten temporary file fails the case just as a
        // missing output does.
        std::set<std::string> Left;
        // A folder to create before the run, at a path where the run wants to write a file, so
        // that this write fails. It is still there afterwards and therefore also appears in Left.
        std::string FolderMadeFirst = "";
    } cases[] = {
        // The fields' own checks.
        {withOutputs({"--omega", "abc"}), ExitBadInput, "Errore nella frequenza inserita!\n", {}},
        {withOutputs({"--k", "1,5"}), ExitBadInput, "Errore nel parametro k!\n", {}},
        {withOutputs({"--dt", "0"}), ExitBadInput, "Errore nel passo temporale!\n", {}},
        {withOutputs({"--constants", "1//2"}), ExitBadInput, "Errore nel parametro c!\n", {}},
        {withOutputs({"--rmax", "x"}), ExitBadInput, "Errore nel raggio massimo inserito!\n", {}},
        {withOutputs({"--dr", "0"}), ExitBadInput, "Errore nel passo raggio inserito!\n", {}},
        {withOutputs({"--dr", "-0.1"}), ExitBadInput, "Errore nel passo raggio inserito!\n", {}},
        {withOutputs({"--rmax", "0"}),
         ExitBadInput,
         "Errore: Floating point division by zero\n",
         {}},
        {withOutputs({"--omega", "0"}),
         ExitBadInput,
         "Errore: Floating point division by zero\n",
         {}},
        {withOutputs({"--omega", "1E39"}), ExitBadInput, "Errore: Floating point overflow\n", {}},
        // The command line.
        {withOutputs({"--frames", "0"}), ExitBadInput, "--frames needs", {}},
        {withOutputs({"--frames", "100001"}), ExitBadInput, "from 1 to 100000", {}},
        {withOutputs({"--frames", "2147483647"}), ExitBadInput, "from 1 to 100000", {}},
        {withOutputs({"--size", "400"}), ExitBadInput, "--size needs", {}},
        {withOutputs({"--fps", "abc"}), ExitBadInput, "--fps needs", {}},
        {withOutputs({"--jobs", "0"}), ExitBadInput, "--jobs needs a whole number from 1 to", {}},
        {withOutputs({"--jobs", "-1"}), ExitBadInput, "--jobs needs", {}},
        {withOutputs({"--jobs", "two"}), ExitBadInput, "--jobs needs", {}},
        {withOutputs({"--jobs", std::to_string(MostJobs() + 1)}),
         ExitBadInput,
         "from 1 to " + std::to_string(MostJobs()) + " (the number of cores)",
         {}},
        {withOutputs({"--line-width", "0"}), ExitBadInput, "--line-width needs a whole number from 1 to 16", {}},
        {withOutputs({"--line-width", "17"}), ExitBadInput, "from 1 to 16", {}},
        {withOutputs({"--line-width", "2.5"}), ExitBadInput, "from 1 to 16", {}},
        {withOutputs({"--colour", "red"}), ExitBadInput, "unknown option --colour", {}},
        {{"--frames"}, ExitBadInput, "--frames needs a value", {}},
        // How the picture is shown.
        {withOutputs({"--palette", "dark"}), ExitBadInput, "Tavolozza sconosciuta", {}},
        {withOutputs({"--show", "zones,probe"}), ExitBadInput, "Sovrapposizione sconosciuta", {}},
        {withOutputs({"--show", "time,"}), ExitBadInput, "Sovrapposizione sconosciuta", {}},
        {withOutputs({"--probe", "0.1"}), ExitBadInput, "--probe needs two numbers X,Y", {}},
        {withOutputs({"--probe", "0.1,y"}), ExitBadInput, "--probe needs two numbers", {}},
        {withOutputs({"--probe", "1E39,0"}), ExitBadInput, "--probe needs two numbers", {}},
        {withOutputs({"--probe", "0.1,-0.51"}), ExitBadInput,
         "--probe 0.100,-0.510 lies outside the picture: x from -0.500 to 0.500, y from -0.500 to "
         "0.500",
         {}},
        {withOutputs({"--probe-csv", "@/p.csv"}), ExitBadInput,
         "--probe-csv needs at least one --probe", {}},
        {{"--probe", "0,0", "--probe-csv", "@/a.gif", "--gif", "@/a.gif"}, ExitBadInput,
         "--gif @/a.gif and --probe-csv @/a.gif name the same", {}},
        // Parameter files that cannot be used, whatever they are.
        {withOutputs({"--params", "@/missing.ini"}),
         ExitBadInput,
         "cannot open the parameter file @/missing.ini\n",
         {}},
        {withOutputs({"--params", "@"}), ExitBadInput, "cannot read the parameter file @\n", {}},
        {withOutputs({"--params", "/proc/self/mem"}),
         ExitBadInput,
         "cannot read the parameter file /proc/self/mem\n",
         {}},
        {withOutputs({"--params", "/dev/zero"}),
         ExitBadInput,
         "the parameter file /dev/zero is larger than 4 MiB\n",
         {}},
        // Two outputs on one file, however spelt.
        {{"--gif", "@/x", "--csv", "@/x"},
         ExitBadInput,
         "--gif @/x and --csv @/x name the same",
         {}},
        {{"--gif", "@/x", "--csv", "@/./png/../x"}, ExitBadInput, "--gif @/x and --csv", {}},
        {{"--gif", "@/alias.gif", "--csv", "@/a.gif"},
         ExitBadInput,
         "--gif @/alias.gif and --csv",
         {}},
        {{"--png", "@/png", "--gif", "@/png/frame-0000.png"},
         ExitBadInput,
         "--png @/png and --gif @/png/frame-0000.png name the same file",
         {}},
        {{"--png", "@", "--csv", "@/./frame-0002.png", "--frames", "3"},
         ExitBadInput,
         "--png @ and --csv",
         {}},
        {{"--gif", "@/file", "--png", "@/file/png"},
         ExitBadInput,
         "--png @/file/png and --gif",
         {}},
        // ... but a frame the run does not write is another file.
        {{"--png", "@/png", "--csv", "@/png/frame-0002.png", "--frames", "2"},
         ExitDone,
         "",
         {"png", "png/frame-0000.png", "png/frame-0001.png", "png/frame-0002.png"}},
        // A link is followed, as a plain write would.
        {{"--gif", "@/alias.gif", "--frames", "1"}, ExitDone, "", {"a.gif"}},
        // The folder's name is kept byte for byte, also when it is no UTF-8.
        {{"--png", "@/p\xff", "--frames", "1"}, ExitDone, "", {"p\xff", "p\xff/frame-0000.png"}},
        // A frame whose time exists is drawn; one beyond the single-precision range is an error.
        {{"--dt", "1e38", "--frames", "3", "--gif", "@/t.gif"}, ExitDone, "", {"t.gif"}},
        {{"--dt", "1e38", "--frames", "4", "--gif", "@/t.gif", "--csv", "@/t.csv"},
         ExitBadInput,
         "Errore: Floating point overflow\n",
         {}},
        // Outputs that cannot be written: nothing unfinished stays, an older file stays whole.
        {{"--gif", "@/a.gif", "--csv", "/proc/x.csv"},
         ExitOutputFailed,
         "cannot write /proc/x.csv",
         {}},
        {{"--gif", "@/file", "--csv", "/proc/x.csv"}, ExitOutputFailed, "cannot write", {}},
        {{"--gif", "@/file/a.gif", "--frames", "1"}, ExitOutputFailed, "cannot write", {}},
        {{"--csv", "@/file/a.csv", "--frames", "1"}, ExitOutputFailed, "cannot write", {}},
        {{"--png", "@/file/png", "--frames", "1"},
         ExitOutputFailed,
         "cannot create the folder",
         {}},
        {{"--gif", "@/png", "--frames", "1"}, ExitOutputFailed, "Is a directory", {"png"}, "png"},
        // A frame that cannot be written ends the run: the frames before it stay, complete.
        {{"--png", "@/png", "--gif", "@/a.gif", "--frames", "3"},
         ExitOutputFailed,
         "cannot write @/png/frame-0001.png",
         {"png", "png/frame-0000.png", "png/frame-0001.png"},
         "png/frame-0001.png"},
    };
    // Every case gets a fresh folder, so nothing left by one can change the result of another.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        // Puts the folder's path in place of each "@". The search goes on behind the inserted
        // path, so an "@" within the path itself is not expanded again.
        const auto expand = [&](std::string text) {
            for (std::size_t at = text.find('@'); at != std::string::npos;
                 at = text.find('@', at + folder.size())) {
                text.replace(at, 1, folder);
            }
            return text;
        };
        // The stream is a temporary that closes at the end of the statement, so the content is in
        // the file before the renderer starts.
        std::ofstream(folder + "/file") << "x";
        // The target is relative to the link's own folder, and it does not exist until a run
        // writes it.
        std::filesystem::create_symlink("a.gif", folder + "/alias.gif");
        if (!c.FolderMadeFirst.empty())
            std::filesystem::create_directories(folder + "/" + c.FolderMadeFirst);
        std::vector<std::string> arguments;
        for (const std::string& argument : c.Arguments) arguments.push_back(expand(argument));

        const TRun run = Render(arguments);
        // The label keeps the "@" as written in the table, which makes a failing case easy to find
        // there.
        std::string label;
        for (const std::string& argument : c.Arguments) label += argument + " ";
        EXPECT_EQ(run.Status, c.Status) << label << "\n" << run.Err;
        // The message is expanded too, because many of the texts quote a path from the command
        // line.
        EXPECT_NE(run.Err.find(expand(c.Message)), std::string::npos) << label << "\n" << run.Err;
        EXPECT_EQ(NewEntries(folder), c.Left) << label;
        // Reads the fixture back in every case, including those that name it as an output or as a
        // parent folder.
        std::ifstream file(folder + "/file");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "x") << label;
        std::filesystem::remove_all(folder);  // Qt cannot name "p\xff" to remove it
    }
}

// Three steps of 1e38 reach 3e38, still below the largest float of about 3.4e38, while a fourth
// would pass it. The table above checks the status and files of such a run; here the GIF is
// decoded to see that no frame was dropped.
TEST(Renderer, AllFramesUpToTheTopOfTheSinglePrecisionRangeAreDrawn) {
    QTemporaryDir dir;
    const std::string gif = dir.filePath("t.gif").toStdString();
    const TRun run = Render({"--dt", "1e38", "--frames", "3", "--gif", gif});
    ASSERT_EQ(run.Status, ExitDone) << run.Err;
    bool loops = false;
    EXPECT_EQ(GifFrames(gif, loops).size(), 3u);
}

TEST(Renderer, ReadsTheParameterFileAndLetsOptionsOverrideIt) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("p.ini").toStdString();
    // The texts stand in the order omega, k, C, dt, rmax, dr, as the output expected below shows.
    SaveParameterFile(path, {"1e9", "2", "1", "1e-9", "0.2", "0.05"});
    TRun run = Render({"--params", path, "--frames", "1", "--k", "4"});
    ASSERT_EQ(run.Status, ExitDone) << run.Err;
    // The six lines are searched as one text, so their order counts as well. Only k differs from
    // the file: the option's 4 replaces the 2.
    EXPECT_NE(run.Err.find("omega = 1e9\nk     = 4.0000E+000\nC     = 1\ndt    = 1.0000E-009\n"
                           "rmax  = 0.2\ndr    = 0.05\n"),
              std::string::npos)
        << run.Err;
}

// Compares the GIF written by a single job with that of the largest number of jobs accepted. On a
// machine where that number is 1, both runs are the same.
TEST(Renderer, AnyNumberOfJobsWritesTheSameBytes) {
    QTemporaryDir dir;
    std::vector<std::string> gifs;
    for (const int jobs : {1, MostJobs()}) {
        const std::string gif = dir.filePath(QString("jobs-%1.gif").arg(jobs)).toStdString();
        const TRun run = Render({"--frames", "3", "--jobs", std::to_string(jobs), "--gif", gif});
        ASSERT_EQ(run.Status, ExitDone) << run.Err;
        // No more jobs are used than there are frames: with three frames, a request for 8 is
        // reported as 3.
        EXPECT_NE(run.Err.find("jobs  = " + std::to_string(std::min(jobs, 3)) + "\n"),
                  std::string::npos)
            << run.Err;
        std::ifstream file(gif, std::ios::binary);
        gifs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Two files that could not be read would also be equal, so the first must not be empty.
    EXPECT_FALSE(gifs[0].empty());
    EXPECT_EQ(gifs[0], gifs[1]);
}

// Both options end with the status of a successful run and write to standard output, not to the
// error stream.
TEST(Renderer, HelpAndVersion) {
    TRun run = Render({"--help"});
    EXPECT_EQ(run.Status, ExitDone);
    EXPECT_NE(run.Out.find("Usage: vortelin-render"), std::string::npos);
    EXPECT_NE(run.Out.find("at most 100000"), std::string::npos);
    run = Render({"--version"});
    EXPECT_EQ(run.Status, ExitDone);
    // With 0 as its last position, rfind can match only at the very start, so the text has to
    // begin with the program's name.
    EXPECT_EQ(run.Out.rfind("vortelin-render ", 0), 0u);
}

}  // namespace
