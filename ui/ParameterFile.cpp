#include "ui/ParameterFile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <streambuf>
#include <system_error>

namespace {

constexpr const char* FileExtension = ".ini";
constexpr const char* LineEnd = "\r\n";
constexpr const char* TemporarySuffix = ".tmp";
constexpr char EndOfFileMark = 26;  // Ctrl-Z

// The fields in the order of the file's lines.
constexpr std::array<std::string TParameterTexts::*, 6> FileLines = {
    &TParameterTexts::Omega,    &TParameterTexts::WaveNumber, &TParameterTexts::Constants,
    &TParameterTexts::TimeStep, &TParameterTexts::RMax,       &TParameterTexts::GridStep};

// One line: everything up to the next CR, which is passed over with an LF right behind it. The
// end of the file and Ctrl-Z are left unread, so every later line reads as empty.
std::string ReadLine(std::streambuf& input) {
    constexpr auto end = std::char_traits<char>::eof();
    std::string line;
    for (auto next = input.sgetc(); next != end && next != EndOfFileMark; next = input.sgetc()) {
        input.sbumpc();
        if (next == '\r') {
            if (input.sgetc() == '\n') input.sbumpc();
            return line;
        }
        line.push_back(static_cast<char>(next));
    }
    return line;
}

}  // namespace

std::string ParameterFilePath(const std::string& programPath) {
    const auto dot = programPath.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && programPath.find_first_of("/\\:", dot) == std::string::npos;
    return (hasExtension ? programPath.substr(0, dot) : programPath) + FileExtension;
}

void SaveParameterFile(const std::string& path, const TParameterTexts& texts) {
    // Written aside and renamed over the old file: a write that fails leaves the old one whole.
    const std::string temporaryPath = path + TemporarySuffix;
    std::ofstream file(temporaryPath, std::ios::binary | std::ios::trunc);
    if (!file) return;
    for (const auto line : FileLines) file << texts.*line << LineEnd;
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(temporaryPath, path, error);
    if (!file || error) std::filesystem::remove(temporaryPath, error);
}

TParameterTexts LoadParameterFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::streambuf& input = *file.rdbuf();
    TParameterTexts texts;
    for (const auto line : FileLines) texts.*line = ReadLine(input);
    return texts;
}
