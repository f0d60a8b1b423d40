#pragma once
// Writes every point of every list of each frame, one per row:
// frame,t,slot,C,bank,index,x,y  (t and C with nine significant digits, enough to read the
// single-precision values back exactly).

#include <cstdio>
#include <string>

#include "engine/EngineState.h"

class TCsvWriter {
  public:
    TCsvWriter() = default;
    ~TCsvWriter();
    TCsvWriter(const TCsvWriter&) = delete;
    TCsvWriter& operator=(const TCsvWriter&) = delete;

    // Starts the CSV in the file open for writing as `handle`, which it takes over (Close or the
    // destructor closes it).
    bool Open(int handle);
    // The lists of slots 0..constants.Count-1 as the tracer left them for this frame.
    bool AddFrame(int frame, float time, const TConstantList& constants,
                  const TLineBanks& lines = QuadrantLines);
    bool Close();

  private:
    std::FILE* FFile = nullptr;
};

// A single with nine significant digits, locale-independent ("6.94444434e-11").
std::string FormatNineDigits(float value);
