#include "params/ParameterFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

constexpr const char* FileExtension = ".ini";
constexpr const char* LineEnd = "\r\n";
constexpr const char* TemporarySuffix = ".tmp";
constexpr char EndOfFileMark = 26;  // Ctrl-Z
constexpr int LineCount = 6;

// The fields in the order of the file's lines.
constexpr std::array<std::string TParameterTexts::*, LineCount> FileLines = {
    &TParameterTexts::Omega,    &TParameterTexts::WaveNumber, &TParameterTexts::Constants,
    &TParameterTexts::TimeStep, &TParameterTexts::RMax,       &TParameterTexts::GridStep};

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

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
    std::error_code error;
    {
        TFile file(std::fopen(temporaryPath.c_str(), "wb"));
        if (!file) return;
        bool written = true;
        for (const auto line : FileLines) {
            const std::string text = texts.*line + LineEnd;
            written =
                written && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
        }
        written = std::fclose(file.release()) == 0 && written;
        if (written) std::filesystem::rename(temporaryPath, path, error);
        if (written && !error) return;
    }
    std::filesystem::remove(temporaryPath, error);
}

TParameterTexts ParseParameterFile(std::string_view bytes) {
    TParameterTexts texts;
    std::size_t position = 0;
    for (const auto line : FileLines) {
        const std::size_t end =
            std::min(bytes.find_first_of(std::string_view("\r\x1a", 2), position), bytes.size());
        texts.*line = std::string(bytes.substr(position, end - position));
        if (end == bytes.size() || bytes[end] == EndOfFileMark) break;
        position = end + 1;
        if (position < bytes.size() && bytes[position] == '\n') ++position;
    }
    return texts;
}

TParameterFileRead ReadParameterFile(const std::string& path) {
    TParameterFileRead result;
    TFile file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.Status = TParameterFileStatus::CannotOpen;
        return result;
    }
    // Only as far as the sixth line, Ctrl-Z or the end: the rest of the file is never read.
    std::string bytes;
    int lines = 0;
    for (int next = std::fgetc(file.get()); next != EOF && next != EndOfFileMark;
         next = std::fgetc(file.get())) {
        if (bytes.size() == MaxParameterFileBytes) {
            result.Status = TParameterFileStatus::TooLarge;
            return result;
        }
        bytes.push_back(static_cast<char>(next));
        if (next == '\r' && ++lines == LineCount) break;
    }
    if (std::ferror(file.get())) {
        result.Status = TParameterFileStatus::CannotRead;
        return result;
    }
    result.Texts = ParseParameterFile(bytes);
    return result;
}

TParameterTexts LoadParameterFile(const std::string& path) {
    return ReadParameterFile(path).Texts;
}
