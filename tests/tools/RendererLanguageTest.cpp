// The renderer's messages and --help in the language of LANG, with no locale generated on the
// machine: Italian under Italian locales and C, English under every other; --lang over both.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// What one run of the program gave back.
struct TResult {
    // The exit code, or -1 when the pipe could not be opened or the process did not end by
    // exiting.
    int Status;
    std::string Output;  // standard output and standard error
};

struct TPipeCloser {
    void operator()(std::FILE* pipe) const { pclose(pipe); }
};

// Runs the renderer with only LANG of the locale variables set.
TResult RenderUnder(const std::string& lang, const std::string& arguments) {
    // The three variables removed here would take precedence over LANG. The shell splits the
    // arguments at spaces, and 2>&1 sends both output streams down the one pipe.
    const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=" + lang + " " +
                                VORTELIN_RENDER_PROGRAM + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    // EXPECT_NE only records the failure and goes on, so the null pipe must be turned away before
    // fgets.
    if (pipe == nullptr) return {-1, {}};
    std::string output;
    // A line longer than the buffer arrives in several pieces, which are joined again in the
    // output.
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // pclose waits for the process and gives its wait status, so it comes after the output has
    // been read to its end.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// One faulty option and the complete output expected for it in each language.
struct TMessageCase {
    const char* Arguments;
    const char* Italian;
    const char* English;
};

// Syntax errors in single fields come first, then values that fail in the arithmetic: 1E39 is
// beyond the largest float, about 3.4E38.
const TMessageCase Messages[] = {
    {"--omega x", "Errore nella frequenza inserita!\n", "Error in the frequency entered!\n"},
    {"--k x", "Errore nel parametro k!\n", "Error in parameter k!\n"},
    {"--dt 0", "Errore nel passo temporale!\n", "Error in the time step!\n"},
    {"--constants 1//2", "Errore nel parametro c!\n", "Error in parameter c!\n"},
    {"--rmax x", "Errore nel raggio massimo inserito!\n", "Error in the maximum radius entered!\n"},
    {"--dr 0", "Errore nel passo raggio inserito!\n", "Error in the radius step entered!\n"},
    {"--omega 1E39", "Errore: Floating point overflow\n", "Error: Floating point overflow\n"},
    {"--omega 0", "Errore: Floating point division by zero\n",
     "Error: Floating point division by zero\n"},
};

struct TLocaleCase {
    const char* Lang;
    // Whether the English texts are expected; false stands for the Italian ones.
    bool English;
};

const TLocaleCase Locales[] = {
    {"en_US.UTF-8", true},
    {"de_DE.UTF-8", true},
    {"it_IT.UTF-8", false},
    {"C", false},
};

// Runs all 32 pairs of four locales and eight faults. The output is compared whole, so nothing may
// be printed besides the message.
TEST(RendererLanguage, MessagesFollowTheLocale) {
    for (const TLocaleCase& locale : Locales) {
        for (const TMessageCase& message : Messages) {
            SCOPED_TRACE(std::string(locale.Lang) + " " + message.Arguments);
            const TResult result = RenderUnder(locale.Lang, message.Arguments);
            EXPECT_EQ(result.Status, 2);
            EXPECT_EQ(result.Output, locale.English ? message.English : message.Italian);
        }
    }
}

// --lang chooses over the locale, for the checks' messages and the settings' own alike.
TEST(RendererLanguage, TheLangOptionOverridesTheLocale) {
    // Each language is asked for under a locale that would give the other one, so only the option
    // can account for the result.
    for (const TMessageCase& message : Messages) {
        SCOPED_TRACE(message.Arguments);
        EXPECT_EQ(RenderUnder("C", std::string("--lang en ") + message.Arguments).Output,
                  message.English);
        EXPECT_EQ(RenderUnder("en_US.UTF-8", std::string("--lang it ") + message.Arguments).Output,
                  message.Italian);
    }
    const TResult palette = RenderUnder("C", "--lang en --palette grey");
    EXPECT_EQ(palette.Status, 2);
    EXPECT_EQ(palette.Output, "Unknown palette: classic or projector is accepted.\n");
    // A refused language chooses nothing, and the message about it comes in the locale's English.
    const TResult language = RenderUnder("en_US.UTF-8", "--lang de");
    EXPECT_EQ(language.Status, 2);
    EXPECT_EQ(language.Output, "Unknown language: it or en is accepted.\n");
}

// The English help is made from the Italian one by exchanging the quoted message, so a difference
// anywhere else in the text fails the comparison.
TEST(RendererLanguage, HelpFollowsTheLocaleAndDiffersOnlyInTheQuotedMessage) {
    const std::string italian = RenderUnder("C", "--help").Output;
    const std::string quotedItalian = "\"Errore: Floating point overflow\"";
    const std::size_t at = italian.find(quotedItalian);
    // Stops here if the quote is missing, since replace would throw at that position.
    ASSERT_NE(at, std::string::npos) << italian;
    std::string english = italian;
    english.replace(at, quotedItalian.size(), "\"Error: Floating point overflow\"");
    for (const TLocaleCase& locale : Locales) {
        SCOPED_TRACE(locale.Lang);
        const TResult result = RenderUnder(locale.Lang, "--help");
        EXPECT_EQ(result.Status, 0);
        EXPECT_EQ(result.Output, locale.English ? english : italian);
    }
    // A usage error shows the help of the same language.
    const TResult usage = RenderUnder("en_US.UTF-8", "--no-such-option x");
    // The faulty option is named first, then an empty line and the full help follow.
    EXPECT_EQ(usage.Status, 2);
    EXPECT_EQ(usage.Output, "vortelin-render: unknown option --no-such-option\n\n" + english);
}

}  // namespace
