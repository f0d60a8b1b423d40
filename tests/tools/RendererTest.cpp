#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "animation/GraphThd.h"
#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "platform/qt/Canvas.h"
#include "tools/render/Renderer.h"
#include "params/ParameterFile.h"
#include "params/ParameterInput.h"

namespace {

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

TRun Render(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = RunRenderer(arguments, out, err);
    return {status, out.str(), err.str()};
}

// The frames the animation thread draws for the default parameters, as the window would get them.
std::vector<QImage> ThreadFrames(int count) {
    BuildTables();
    TParameters values;
    EXPECT_FALSE(CheckParameters(DefaultParameterTexts(), values).has_value());
    TImage image(400, 400);
    std::vector<QImage> frames;
    auto* thread = new TGraphThread(image, values.Omega, values.TimeStep, values.WaveNumber,
                                    values.RMax, values.GridStep, values.Constants);
    image.SetPresenter([&] {
        frames.push_back(image.Picture().copy());
        if (static_cast<int>(frames.size()) == count) thread->Terminate();
    });
    QEventLoop loop;
    thread->OnTerminate = [&](TThread&) { loop.quit(); };
    thread->Resume();
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return frames;
}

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
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::string(reinterpret_cast<char*>(block.Bytes), 11) == "NETSCAPE2.0") {
                loops = true;
            }
        }
        const ColorMapObject* colours = gif->SColorMap;
        QImage frame(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
        for (int y = 0; y < gif->SHeight; ++y) {
            for (int x = 0; x < gif->SWidth; ++x) {
                const GifColorType c = colours->Colors[saved.RasterBits[y * gif->SWidth + x]];
                frame.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        frames.push_back(frame);
    }
    DGifCloseFile(gif, &error);
    return frames;
}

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
        EXPECT_EQ(frame.convertToFormat(QImage::Format_RGB32), expected[i]) << "PNG frame " << i;
        EXPECT_EQ(animated[i], expected[i]) << "GIF frame " << i;
    }
    EXPECT_NE(expected[0], expected[1]);  // the wave moves
}

TEST(Renderer, PrintsTheValuesItUsesAsThePanelShowsThem) {
    const TRun run = Render({"--frames", "1", "--omega", "1e9", "--constants", "1/2"});
    ASSERT_EQ(run.Status, ExitDone) << run.Err;
    EXPECT_NE(run.Err.find("omega = 1e9\n"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("k     = 3.3333E+000\n"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("dt    = 3.9270E-010\n"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("C     = 1/2\n"), std::string::npos) << run.Err;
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
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%31[^,],%d,%31[^,],%d,%d,%d,%d", &frame, t, &slot,
                              c, &bank, &index, &x, &y),
                  8)
            << line;
        auto& points = lists[{frame, slot, bank}];
        ASSERT_EQ(index, static_cast<int>(points.size()));
        points.push_back({x, y});
        timeAndConstant[{frame, slot}] = {std::stof(t), std::stof(c)};
    }
    ASSERT_EQ(timeAndConstant.size(), 4u);

    RMax = values.RMax;
    RadialStep = static_cast<float>((5e-6L * RMax) * 50);
    SetViewGeometry(400, 400);
    for (const auto& [key, tc] : timeAndConstant) {
        static TPointList banks[BankCount];
        TraceFieldLine(banks[0], banks[1], banks[2], banks[3], values.Omega, tc.first,
                       values.WaveNumber, tc.second);
        for (int bank = 0; bank < BankCount; ++bank) {
            const auto& rows = lists[{key.first, key.second, bank}];
            ASSERT_EQ(static_cast<int>(rows.size()), banks[bank].Count);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                ASSERT_EQ(rows[i].X, banks[bank].Points[i].X);
                ASSERT_EQ(rows[i].Y, banks[bank].Points[i].Y);
            }
        }
    }
}

TEST(Renderer, BadInputIsRefusedWithTheFieldsMessageAndWritesNothing) {
    const struct {
        std::vector<std::string> Arguments;
        const char* Message;
    } cases[] = {
        {{"--omega", "abc"}, "Errore nella frequenza inserita!\n"},
        {{"--k", "1,5"}, "Errore nel parametro k!\n"},
        {{"--dt", "0"}, "Errore nel passo temporale!\n"},
        {{"--constants", "1//2"}, "Errore nel parametro c!\n"},
        {{"--rmax", "x"}, "Errore nel raggio massimo inserito!\n"},
        {{"--dr", "0"}, "Errore nel passo raggio inserito!\n"},
        {{"--dr", "-0.1"}, "Errore nel passo raggio inserito!\n"},
        {{"--rmax", "0"}, "Errore: Floating point division by zero\n"},
        {{"--omega", "0"}, "Errore: Floating point division by zero\n"},
        {{"--omega", "1E39"}, "Errore: Floating point overflow\n"},
        {{"--frames", "0"}, "--frames needs"},
        {{"--size", "400"}, "--size needs"},
        {{"--fps", "abc"}, "--fps needs"},
        {{"--colour", "red"}, "unknown option --colour"},
        {{"--frames"}, "--frames needs a value"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        std::vector<std::string> arguments = {"--gif", dir.filePath("a.gif").toStdString(), "--csv",
                                              dir.filePath("a.csv").toStdString()};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const TRun run = Render(arguments);
        EXPECT_EQ(run.Status, ExitBadInput) << c.Message;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.Message;
    }
}

TEST(Renderer, AnOutputThatCannotBeWrittenFailsWithStatusOne) {
    QTemporaryDir dir;
    const std::string blocked = dir.filePath("file").toStdString();
    std::ofstream(blocked) << "x";
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"--gif", blocked + "/a.gif"},
                                               {"--csv", blocked + "/a.csv"},
                                               {"--png", blocked + "/png"}}) {
        std::vector<std::string> withFrames = arguments;
        withFrames.insert(withFrames.end(), {"--frames", "1"});
        const TRun run = Render(withFrames);
        EXPECT_EQ(run.Status, ExitOutputFailed) << arguments[0];
        EXPECT_NE(run.Err.find("cannot"), std::string::npos) << run.Err;
    }
}

TEST(Renderer, ReadsTheParameterFileAndLetsOptionsOverrideIt) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("p.ini").toStdString();
    SaveParameterFile(path, {"1e9", "2", "1", "1e-9", "0.2", "0.05"});
    TRun run = Render({"--params", path, "--frames", "1", "--k", "4"});
    ASSERT_EQ(run.Status, ExitDone) << run.Err;
    EXPECT_NE(run.Err.find("omega = 1e9\nk     = 4.0000E+000\nC     = 1\ndt    = 1.0000E-009\n"
                           "rmax  = 0.2\ndr    = 0.05\n"),
              std::string::npos)
        << run.Err;

    run = Render({"--params", dir.filePath("missing.ini").toStdString()});
    EXPECT_EQ(run.Status, ExitBadInput);
    EXPECT_EQ(run.Err, "Errore nella frequenza inserita!\n");
}

TEST(Renderer, HelpAndVersion) {
    TRun run = Render({"--help"});
    EXPECT_EQ(run.Status, ExitDone);
    EXPECT_NE(run.Out.find("Usage: vortelin-render"), std::string::npos);
    run = Render({"--version"});
    EXPECT_EQ(run.Status, ExitDone);
    EXPECT_EQ(run.Out.rfind("vortelin-render ", 0), 0u);
}

}  // namespace
