// The window's command line: the settings and a parameter file fill the fields, a failing value
// is reported as the start button reports it with nothing started, --play starts at once, and
// what cannot be read ends before the window.

#include <QTemporaryDir>

#include "tests/ui/WindowTestSupport.h"
#include "ui/ParameterEdit.h"
#include "ui/WindowCommandLine.h"

namespace {

using TAction = TWindowLaunch::TAction;

// The initialiser is positional, so the fields must stay in the member order of TParameterTexts:
// omega, wave number, constants, time step, maximum radius, grid step.
TParameterTexts FieldTexts(const TMain& main) {
    return {main.FreqEdit->text().toStdString(), main.KEdit->text().toStdString(),
            main.Cedit->text().toStdString(),    main.DTEdit->text().toStdString(),
            main.REdit->text().toStdString(),    main.DREdit->text().toStdString()};
}

// Needs no window: it calls ReadWindowCommandLine directly and compares the action, message and
// texts it returns.
TEST(WindowCommandLine, ReadsOptionsOverAParameterFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath("lesson.ini");
    // One value per line, in the same order as the six texts. The CRLF endings must not end up in
    // the values, since the cases compare whole strings.
    WriteFileContents(file, "1e9\r\n5\r\n1/2\r\n1E-9\r\n2\r\n0.5\r\n");
    const std::string path = file.toStdString();
    const std::string missing = folder.filePath("missing.ini").toStdString();

    struct Case {
        std::vector<std::string> arguments;
        TAction action;
        std::string message;
        TParameterTexts texts;
    };
    const TParameterTexts defaults = DefaultParameterTexts();
    // An option beats the file whichever comes first: --dr 0.25 before the path replaces the
    // file's 0.5, and --omega 7 after --params replaces its 1e9. The failing cases expect the
    // default texts, even where a readable file was named before the mistake.
    const Case cases[] = {
        {{}, TAction::Open, "", defaults},
        {{path}, TAction::Open, "", {"1e9", "5", "1/2", "1E-9", "2", "0.5"}},
        {{"--dr", "0.25", path}, TAction::Open, "", {"1e9", "5", "1/2", "1E-9", "2", "0.25"}},
        {{"--params", path, "--omega", "7"}, TAction::Open, "", {"7", "5", "1/2", "1E-9", "2", "0.5"}},
        {{"--bogus"}, TAction::BadUsage, "unknown option --bogus", defaults},
        {{"--frames", "4"}, TAction::BadUsage, "unknown option --frames", defaults},
        {{"--omega"}, TAction::BadUsage, "--omega needs a value", defaults},
        {{path, path}, TAction::BadUsage, "unknown argument " + path, defaults},
        {{"--params", path, path}, TAction::BadUsage, "more than one parameter file given", defaults},
        {{missing}, TAction::BadFile, "cannot open the parameter file " + missing, defaults},
        {{"--version"}, TAction::Version, "", defaults},
    };
    for (const Case& c : cases) {
        const TWindowLaunch launch = ReadWindowCommandLine(c.arguments);
        // The first case has no arguments, and front() on an empty vector is undefined.
        const std::string shown = c.arguments.empty() ? "" : c.arguments.front();
        EXPECT_EQ(launch.Action, c.action) << shown;
        EXPECT_EQ(launch.Message, c.message) << shown;
        EXPECT_EQ(launch.Settings.Settings.Texts, c.texts) << shown;
    }
}

TEST_F(MainWindowTest, LaunchShowsTheTextsAndPlaysAtOnce) {
    const TWindowLaunch launch = ReadWindowCommandLine(
        {"--omega", "1e9", "--k", "5", "--constants", "-3/1/8", "--rmax", "1", "--play"});
    ASSERT_EQ(launch.Action, TAction::Open);
    // Made before Launch so that a box raised during it is recorded; the empty list at the end
    // then shows that none was.
    TModalBoxAnswerer answerer;
    Main->Launch(launch);
    EXPECT_EQ(FieldTexts(*Main),
              (TParameterTexts{"1e9", "5", "-3/1/8", "3.9270E-010", "1", "0.125"}));
    // Waiting for more than one frame shows the animation advancing, not just a single picture
    // drawn at launch.
    EXPECT_TRUE(WaitUntil([&] { return Main->FramesShown() > 1; }));
    EXPECT_TRUE(Main->IsThreadRunning());
    EXPECT_TRUE(answerer.Seen().empty());
}

TEST_F(MainWindowTest, LaunchWithoutPlayStartsNothing) {
    Main->Launch(ReadWindowCommandLine({"--dr", "0.25"}));
    EXPECT_EQ(Main->DREdit->text(), "0.25");
    EXPECT_FALSE(Main->IsThreadRunning());
}

// Each case passes --play, so a thread that is not running shows that the bad value held the start
// back.
TEST_F(MainWindowTest, ALaunchValueThatFailsIsReportedAsTheStartButtonReportsIt) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
        TParameterTexts texts;
    };
    TParameterTexts badRMax = DefaultParameterTexts();
    badRMax.RMax = "x";
    TParameterTexts overflow = DefaultParameterTexts();
    // 1E39 is a well-formed number above the single-precision limit of about 3.4E38, so the
    // overflow message is expected here.
    overflow.Omega = "1E39";
    const Case cases[] = {
        {{"--rmax", "x", "--play"}, "Errore nel raggio massimo inserito!", badRMax},
        {{"--omega", "1E39", "--play"}, "Errore: Floating point overflow", overflow},
        {{"--palette", "grey", "--play"},
         "Tavolozza sconosciuta: si accetta classic o projector.",
         DefaultParameterTexts()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        // A new answerer for each case keeps the count at one box instead of adding up over the
        // loop.
        TModalBoxAnswerer answerer;
        Main->Launch(ReadWindowCommandLine(c.arguments));
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen()[0].Caption, "Error");
        EXPECT_TRUE(answerer.Seen()[0].IsCritical);
        EXPECT_EQ(answerer.Seen()[0].Text, c.message);
        // The rejected text stays in its field. Main is shared by the cases, so this also shows
        // that a launch refills fields it was given no option for: the first leaves "x" in the
        // radius, and the second expects the default there again.
        EXPECT_EQ(FieldTexts(*Main), c.texts);
        EXPECT_FALSE(Main->IsThreadRunning());
    }
}

}  // namespace
