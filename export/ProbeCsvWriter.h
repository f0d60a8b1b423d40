#pragma once
// Writes the field at each probe for each frame, one row per frame and probe:
// frame,t,x,y,Er,Etheta,Ex,Ey,cB,Sx,Sy  (x to the right and y up in the picture's units, Ex and
// Sx to the right, Ey and Sy up, cB the value of c·B_φ; nine significant digits, "nan" at the
// dipole, on a wire or at an element, "inf" where single precision overflows). The writer puts its bytes into a sink it does not own.

#include <string>
#include <vector>

#include "frames/Probe.h"
#include "platform/ByteSink.h"
#include "sources/SourceDescription.h"

class TProbeCsvWriter {
  public:
    // Starts the CSV in `sink`, which outlives the writer's use.
    bool Open(TByteSink& sink);
    // The rows of one frame at `time` of a run of `omega` and `waveNumber` drawing `source`.
    bool AddFrame(int frame, float time, float omega, float waveNumber,
                  const std::vector<TProbePoint>& probes, const TSource& source = {});
    // Why a call failed: what the sink said.
    const std::string& Error() const { return FError; }

  private:
    bool Put(const std::string& text);

    TByteSink* FSink = nullptr;
    std::string FError;
};
