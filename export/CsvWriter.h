#pragma once
// Writes every point of every list of each frame, one per row:
// frame,t,slot,C,bank,index,x,y  (t and C with nine significant digits, enough to read the
// single-precision values back exactly). The table tracer's points are whole pixels in the
// slot's four banks; an exact tracer's lines follow them, numbered in the bank column, their
// pixels with four decimals so that a reader can check each point's level. The writer puts its bytes into a sink it does not own,
// a whole buffer at a time.

#include <string>

#include "engine/ConstantList.h"
#include "engine/PointLists.h"
#include "platform/ByteSink.h"

class TCsvWriter {
  public:
    // Starts the CSV in `sink`, which outlives the writer's use.
    bool Open(TByteSink& sink);
    // The lines of slots 0..constants.Count-1 as the tracer left them for this frame.
    bool AddFrame(int frame, float time, const TConstantList& constants,
                  const TFrameLines& lines);
    // Puts the rows still held into the sink.
    bool Close();
    // Why a call failed: what the sink said.
    const std::string& Error() const { return FError; }

  private:
    bool Flush();

    TByteSink* FSink = nullptr;
    std::string FPending;  // rows not yet put into the sink
    std::string FError;
};

// A single with nine significant digits, locale-independent ("6.94444434e-11").
std::string FormatNineDigits(float value);
