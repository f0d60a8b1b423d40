#pragma once
// vortelin-render: the window's animation without a window. Runs inside an existing Qt
// application (the program's own, or a test's) and returns the exit status.

#include <ostream>
#include <string>
#include <vector>

constexpr int ExitDone = 0;
constexpr int ExitOutputFailed = 1;
constexpr int ExitBadInput = 2;

int RunRenderer(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
