/*
 * Turns the six parameter texts into the bytes of a CR LF text file and back, and derives that
 * file's path from the program's. A save builds all the bytes in memory before handing them over;
 * a load gathers bytes up to a stopping point and lets ParseParameterFile cut them into lines.
 * Both directions walk the FileLines table, so the line order is fixed in one place. The window's
 * load drops the status of ReadParameterFile, which ParameterFileProblem can turn into a message.
 */
#include "params/ParameterFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "platform/AtomicFile.h"

namespace {

constexpr const char* FileExtension = ".ini";
constexpr const char* LineEnd = "\r\n";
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
    // The last dot opens an extension only when no separator follows it: "C:\my.dir\prog" keeps
    // its dot and becomes "C:\my.dir\prog.ini".
    const auto dot = programPath.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && programPath.find_first_of("/\\:", dot) == std::string::npos;
    return (hasExtension ? programPath.substr(0, dot) : programPath) + FileExtension;
}

std::string FormatParameterFile(const TParameterTexts& texts) {
    std::string bytes;
    for (const auto line : FileLines) bytes += texts.*line + LineEnd;
    return bytes;
}

void SaveParameterFile(const std::string& path, const TParameterTexts& texts) {
    const std::string bytes = FormatParameterFile(texts);
    // Whole or not at all: a write that fails leaves the old file as it was.
    std::string ignored;
    WriteWholeFile(path, bytes.data(), bytes.size(), ignored);
}

TParameterTexts ParseParameterFile(std::string_view bytes) {
    TParameterTexts texts;
    std::size_t position = 0;
    for (const auto line : FileLines) {
        // Without a CR or Ctrl-Z ahead the search gives npos, which min turns into the end of the
        // bytes, so a last line without an ending is still read.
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
    // The int from fgetc keeps the byte 0xFF apart from EOF, so it is narrowed to char only after
    // these tests.
    for (int next = std::fgetc(file.get()); next != EOF && next != EndOfFileMark;
         next = std::fgetc(file.get())) {
        // Tested before the byte is stored, so exactly MaxParameterFileBytes bytes pass and only a
        // further one fails.
        if (bytes.size() == MaxParameterFileBytes) {
            result.Status = TParameterFileStatus::TooLarge;
            return result;
        }
        bytes.push_back(static_cast<char>(next));
        if (next == '\r' && ++lines == LineCount) break;
    }
    // fgetc gives EOF for an error as well as for the end, so this test must come before parsing,
    // or half-read texts would pass as Read.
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

std::optional<std::string> ParameterFileProblem(const std::string& path,
                                                TParameterFileStatus status) {
    switch (status) {
        case TParameterFileStatus::Read:
            return std::nullopt;
        case TParameterFileStatus::CannotOpen:
            return "cannot open the parameter file " + path;
        case TParameterFileStatus::CannotRead:
            return "cannot read the parameter file " + path;
        case TParameterFileStatus::TooLarge:
            return "the parameter file " + path + " is larger than " +
                   std::to_string(MaxParameterFileBytes >> 20) + " MiB";
    }
    return std::nullopt;
}
