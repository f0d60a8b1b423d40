#pragma once
// A run of a given number of frames on the animation thread, for the tests that drive it without a
// window.

#include <functional>
#include <string>

class TGraphThread;
class TImage;

// Starts `thread` and runs the calling thread's event loop until `frames` frames have been handed
// over or the run ends earlier. `onFrame(index)` runs inside each hand-over, once the frame is
// drawn on `image`; returning false ends the run with that frame. The clock never moves past the
// last frame. Returns the message of the error that ended the run, empty when none did.
std::string RunFrames(TGraphThread& thread, TImage& image, int frames,
                      const std::function<bool(int index)>& onFrame);
