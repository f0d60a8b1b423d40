#pragma once
// Frames on the main window's 400 x 400 picture that the benchmarks measure and the tests
// compare against the first version:
// - Defaults: the defaults (8 constants) at the first frame of their animation;
// - FullLists: omega = 1e6 four steps in, where all ten constants' lists fill to 200000 points
//   (each line reaches the equatorial plane, and its step shrinks until r stops moving);
// - ArcTangent: constants below 1 in magnitude, which take the arctangent path;
// - Crawl: lines whose step shrinks below the resolution of r while r still has far to go.

#include "engine/EngineState.h"

enum class TReferenceFrame { Defaults, FullLists, ArcTangent, Crawl };

struct TFrameParameters {
    float Omega;
    float WaveNumber;
    float Time;
    TConstantList Constants;
};

// Builds the tables and sets RMax, GridStep, RadialStep and the view as the thread would.
TFrameParameters SetUpReferenceFrame(TReferenceFrame frame);
