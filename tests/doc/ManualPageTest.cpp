// Each program's manual page lists the same options and exit statuses as its --help text, which
// prints the programs' one table of options, so that neither is changed without the other.
// Both are parsed, not compared as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

struct TPipeCloser {
    void operator()(std::FILE* pipe) const { pclose(pipe); }
};

std::string Output(const std::string& command) {
    std::unique_ptr<std::FILE, TPipeCloser> pipe(popen(command.c_str(), "r"));
    EXPECT_NE(pipe, nullptr) << command;
    std::string text;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) text += buffer;
    return text;
}

std::string FileText(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::set<std::string> AllMatches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
         match != std::sregex_iterator(); ++match) {
        found.insert((*match)[1]);
    }
    return found;
}

// The text from the line that starts with `heading` up to the next line that starts with `end`.
std::string Section(const std::string& text, const std::string& heading, const std::string& end) {
    const std::size_t start = text.find("\n" + heading);
    if (start == std::string::npos) return {};
    const std::size_t stop = text.find("\n" + end, start + 1);
    return text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
}

const std::regex HelpOption(R"((?:^|\n)[ \t]+(--[a-z][a-z-]*))");

// --help lists each option at the start of an indented line.
std::set<std::string> HelpOptions(const std::string& help) {
    return AllMatches(help, HelpOption);
}

std::ptrdiff_t HelpOptionLines(const std::string& help) {
    return std::distance(std::sregex_iterator(help.begin(), help.end(), HelpOption),
                         std::sregex_iterator());
}

// The paragraph that begins "Exit status": each status is a number that opens the paragraph, a
// line, or an item after a comma or semicolon.
std::set<std::string> HelpExitStatuses(const std::string& help) {
    const std::string paragraph = Section(help, "Exit status", "\n");
    return AllMatches(paragraph.substr(paragraph.find(':') + 1),
                      std::regex(R"((?:^|[,;\n])[ \t]*([0-9]+)\b)"));
}

// The manual page tags each option and each exit status with .TP and a bold first word.
std::set<std::string> TaggedWords(const std::string& section) {
    std::set<std::string> words;
    for (const std::string& tag : AllMatches(section, std::regex(R"(\n\.TP\n\.BI? ([^ \n]+))"))) {
        words.insert(std::regex_replace(tag, std::regex(R"(\\-)"), "-"));
    }
    return words;
}

struct TProgramPage {
    const char* Program;
    const char* Page;
};

void PrintTo(const TProgramPage& page, std::ostream* out) {
    *out << page.Program;
}

class ManualPage : public testing::TestWithParam<TProgramPage> {};

TEST_P(ManualPage, ListsTheOptionsAndExitStatusesOfTheHelpTextOnceEach) {
    const std::string help = Output(std::string(GetParam().Program) + " --help");
    const std::string page = FileText(GetParam().Page);

    const std::set<std::string> helpOptions = HelpOptions(help);
    ASSERT_TRUE(helpOptions.contains("--help")) << help;
    EXPECT_EQ(HelpOptionLines(help), static_cast<std::ptrdiff_t>(helpOptions.size())) << help;
    EXPECT_EQ(TaggedWords(Section(page, ".SH OPTIONS", ".SH ")), helpOptions);

    const std::set<std::string> helpStatuses = HelpExitStatuses(help);
    ASSERT_TRUE(helpStatuses.contains("0")) << help;
    EXPECT_EQ(TaggedWords(Section(page, ".SH EXIT STATUS", ".SH ")), helpStatuses);
}

TEST_P(ManualPage, CarriesTheProgramsVersion) {
    const std::string version = Output(std::string(GetParam().Program) + " --version");
    std::smatch number;
    ASSERT_TRUE(std::regex_search(version, number, std::regex(R"([0-9]+\.[0-9]+\.[0-9]+)")))
        << version;
    const std::string page = FileText(GetParam().Page);
    EXPECT_NE(page.find("\"Vortelin " + number.str() + "\""), std::string::npos)
        << "the .TH line should name version " << number.str();
}

INSTANTIATE_TEST_SUITE_P(Programs, ManualPage,
                         testing::Values(TProgramPage{VORTELIN_RENDER, VORTELIN_RENDER_MANUAL_PAGE},
                                         TProgramPage{VORTELIN_WINDOW, VORTELIN_WINDOW_MANUAL_PAGE}),
                         [](const testing::TestParamInfo<TProgramPage>& info) {
                             return info.index == 0 ? std::string("Renderer")
                                                    : std::string("Window");
                         });

}  // namespace
