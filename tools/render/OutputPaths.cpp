/*
 * Finds out, before anything is written, whether two of the renderer's outputs would collide.
 * FindOutputClash resolves each path given, then compares the results pair by pair: for equality,
 * for a file used as a folder, and for a file named like a frame of the PNG run. The comparisons
 * are textual, so they hold only for paths that went through ResolvedOutputPath first.
 */
#include "tools/render/OutputPaths.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// More links in a row than the system itself would follow: a loop.
constexpr int MaxLinksFollowed = 40;

struct TNamedOutput {
    const char* Option;
    std::string Given;
    fs::path Resolved;
    bool IsFolder;
};

bool IsInside(const fs::path& inner, const fs::path& outer) {
    // Compares whole path components, not characters: /a/bc is not inside /a/b, but /a/b/c is, as
    // outer runs out while inner still has c. Equal paths give false.
    const auto [end, innerEnd] =
        std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end() && innerEnd != inner.end();
}

// Whether `file` is one of frames 0..frames-1 of the PNG folder `folder`.
bool IsPngFrame(const fs::path& file, const fs::path& folder, int frames) {
    if (file.parent_path() != folder) return false;
    const std::string name = file.filename().string();
    constexpr std::string_view prefix = "frame-", suffix = ".png";
    // At least one character must stand between prefix and suffix, or the digit range below would
    // be empty or reversed.
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0) return false;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    int index = 0;
    const auto [end, error] = std::from_chars(first, last, index);
    // Rebuilding the name rejects other spellings of a number: frame-7.png reads as 7, but that
    // frame is written as frame-0007.png, so there is no clash.
    return error == std::errc() && end == last && index >= 0 && index < frames &&
           file.string() == PngFramePath(folder.string(), index);
}

}  // namespace

std::string ResolvedOutputPath(const std::string& path) {
    std::error_code error;
    fs::path resolved = fs::absolute(path, error);
    // Follows links one at a time, because the last target may not exist yet.
    for (int links = 0; links < MaxLinksFollowed && fs::is_symlink(resolved, error); ++links) {
        const fs::path target = fs::read_symlink(resolved, error);
        if (error) break;
        resolved = resolved.parent_path() / target;  // an absolute target replaces the folder
    }
    const fs::path canonical = fs::weakly_canonical(resolved, error);
    return (error ? resolved.lexically_normal() : canonical).string();
}

std::string PngFramePath(const std::string& folder, int index) {
    // The longest int takes 11 characters, so a name needs at most 22 bytes with its terminator.
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04d.png", index);
    return folder + "/" + name;
}

std::optional<std::string> FindOutputClash(const TRenderOptions& options) {
    std::vector<TNamedOutput> outputs;
    const auto add = [&](const char* option, const std::optional<std::string>& path,
                         bool isFolder) {
        if (path) outputs.push_back({option, *path, ResolvedOutputPath(*path), isFolder});
    };
    add("--png", options.PngDir, true);
    add("--gif", options.GifFile, false);
    add("--csv", options.CsvFile, false);
    add("--probe-csv", options.ProbeCsvFile, false);
    // Whether `inner` would be written where `outer` needs the name: one of the PNG folder's
    // frames, or anything inside a file.
    const auto takes = [&](const TNamedOutput& outer, const TNamedOutput& inner) {
        return outer.IsFolder ? IsPngFrame(inner.Resolved, outer.Resolved, options.Frames)
                              : IsInside(inner.Resolved, outer.Resolved);
    };
    for (std::size_t a = 0; a < outputs.size(); ++a) {
        // Starting after a visits each pair once, which is why takes is asked in both directions.
        for (std::size_t b = a + 1; b < outputs.size(); ++b) {
            const TNamedOutput& first = outputs[a];
            const TNamedOutput& second = outputs[b];
            if (first.Resolved == second.Resolved || takes(first, second) || takes(second, first)) {
                return std::string(first.Option) + " " + first.Given + " and " + second.Option +
                       " " + second.Given + " name the same file";
            }
        }
    }
    return std::nullopt;
}
