#pragma once
// The six field texts saved beside the program and loaded back: six lines, each ended by CR LF.

#include <string>

#include "ui/ParameterInput.h"

// The program's path with its extension replaced by ".ini" (appended when it has none).
std::string ParameterFilePath(const std::string& programPath);

// Writes the six texts; never reports a failure, and never destroys an existing file when
// writing fails halfway.
void SaveParameterFile(const std::string& path, const TParameterTexts& texts);

// Reads six lines: only CR ends a line (an LF right after it is skipped), Ctrl-Z ends the
// file, lines missing or a missing file read as empty text.
TParameterTexts LoadParameterFile(const std::string& path);
