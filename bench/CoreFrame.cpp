// The default frame as the core alone makes it on one thread: traced, thinned and its lines set
// in a cleared 400 x 400 picture, the way the web edition's worker makes each frame. The same
// source is built natively and for WebAssembly, and scripts/bench runs the two in turns.
//
// vortelin_core_frame [FRAMES]: makes the first frame of the defaults FRAMES times (20 unless
// given) after one unmeasured frame, and prints the median time of one, in milliseconds.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/Tables.h"
#include "frames/FrameProducer.h"
#include "params/ParameterInput.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 20;
    if (frames < 1) {
        std::fprintf(stderr, "usage: vortelin_core_frame [FRAMES]\n");
        return 2;
    }
    BuildTables();
    TParameters values;
    if (const auto error = CheckParameters(DefaultParameterTexts(), values)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 1;
    }
    constexpr int Side = 400;
    TFrameProducer producer(MakeFrameRun(values, Side, Side));
    std::vector<std::uint32_t> picture(Side * Side);

    std::vector<double> milliseconds;
    // The first frame also brings the point lists' memory in; it is not measured.
    for (int frame = 0; frame <= frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        if (!producer.Produce(0)) {
            std::fprintf(stderr, "%s\n", producer.Error().c_str());
            return 1;
        }
        std::fill(picture.begin(), picture.end(), 0xFF000000u);
        producer.DrawLines({picture.data(), Side, Side, Side});
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        if (frame > 0) milliseconds.push_back(spent.count());
    }
    std::nth_element(milliseconds.begin(), milliseconds.begin() + frames / 2, milliseconds.end());
    std::printf("default frame: %.3f ms\n", milliseconds[frames / 2]);
    return 0;
}
