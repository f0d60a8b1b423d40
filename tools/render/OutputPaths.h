#pragma once
// Where the renderer's outputs land, and the check that no two of them land on the same file.

#include <optional>
#include <string>

#include "tools/render/RenderOptions.h"

// The file a path leads to, absolute, with every link followed (also a link to a file that does
// not exist yet) and "." and ".." resolved: two spellings of one file give the same text.
std::string ResolvedOutputPath(const std::string& path);

// The name of PNG frame `index` inside `folder`.
std::string PngFramePath(const std::string& folder, int index);

// A message naming both options when two outputs would write the same file (the GIF or the CSV
// being one of the PNG frames the run writes included), or one would need the other's file as a
// folder; nothing when every output has a path of its own.
std::optional<std::string> FindOutputClash(const TRenderOptions& options);
