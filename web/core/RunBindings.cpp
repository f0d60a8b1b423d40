// The page's run: its frames one at a time, and their pixels.

#include <emscripten/bind.h>

#include "engine/Tables.h"
#include "web/core/WebRun.h"

namespace {

// One run per module instance, made on first use and shared by the three functions below, so a new
// start also changes what they return.
TWebRun& Run() {
    static TWebRun run;
    return run;
}

val StartRun(const val& texts, const val& source, bool exact, int width, int height, int lineWidth) {
    return Run().Start(texts, source, exact, width, height, lineWidth);
}
val FrameAt(int index, const val& palette) {
    return Run().Frame(index, palette);
}
val FramePixels() {
    return Run().Pixels();
}

}  // namespace

EMSCRIPTEN_BINDINGS(run) {
    // This block runs as the module loads, so the tables are built before the page can call
    // startRun.
    BuildTables();
    emscripten::function("startRun", &StartRun);
    emscripten::function("frame", &FrameAt);
    emscripten::function("framePixels", &FramePixels);
}
