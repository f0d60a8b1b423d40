#pragma once
// The six field texts saved beside the program and loaded back: six lines, each ended by CR LF.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "params/ParameterInput.h"

// The most bytes a load reads. Six lines of typed numbers need a few hundred bytes; 4 MiB keeps
// any line a person could write, and stops a device such as /dev/zero from taking all memory.
constexpr std::size_t MaxParameterFileBytes = std::size_t{4} << 20;

// The program's path with its extension replaced by ".ini" (appended when it has none).
std::string ParameterFilePath(const std::string& programPath);

// The file's bytes: the six texts in the fields' order, each line ended by CR LF. The window's
// save writes them, and the web page offers them as a download.
std::string FormatParameterFile(const TParameterTexts& texts);

// Writes the six texts as FormatParameterFile gives them; never reports a failure, never throws, and never destroys an existing
// file when writing fails halfway.
void SaveParameterFile(const std::string& path, const TParameterTexts& texts);

// Six lines from the file's bytes: only CR ends a line (an LF right after it is skipped),
// Ctrl-Z ends the file, missing lines read as empty.
TParameterTexts ParseParameterFile(std::string_view bytes);

enum class TParameterFileStatus { Read, CannotOpen, CannotRead, TooLarge };

struct TParameterFileRead {
    TParameterFileStatus Status = TParameterFileStatus::Read;
    TParameterTexts Texts;  // all empty unless Status is Read
};

// Reads the file as far as its six lines go, at most MaxParameterFileBytes; never throws.
TParameterFileRead ReadParameterFile(const std::string& path);

// Why the file at `path` gave no texts (for a command line: the renderer's and the window's
// --params), in English; nothing when it was read.
std::optional<std::string> ParameterFileProblem(const std::string& path,
                                                TParameterFileStatus status);

// The window's load: a file that cannot be opened or read, or is too large, reads as six
// empty texts, silently.
TParameterTexts LoadParameterFile(const std::string& path);
