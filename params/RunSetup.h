#pragma once
// A run set up from the six parameter texts and a picture's size: the start button's checks in
// their order, then the geometry of the picture. The window's start and export, the renderer and
// the web page all set their runs up here, so they accept the same runs and fail with the same
// messages.

#include <variant>

#include "engine/ConstantList.h"
#include "engine/RunGeometry.h"
#include "params/DisplayOptions.h"
#include "params/Failure.h"
#include "params/ParameterInput.h"
#include "sources/SourceDescription.h"

// What a run draws: the checked values and the picture's size, with the geometry they make.
struct TFrameRun {
    float Omega = 0;
    float TimeStep = 0;
    float WaveNumber = 0;
    TConstantList Constants;
    TRunGeometry Geometry;  // MakeRunGeometry of the run's RMax and grid step, Width x Height
    int Width = 0;
    int Height = 0;
    int LineWidth = 1;  // the lines' thickness in pixels (frames/AliasedPolyline.h)
    TPictureOptions Picture{};  // classic, without overlays, unless the caller sets it
    // What radiates (a valid description), and whether a Hertzian dipole's lines are traced as
    // exact contours instead of by the tables: both as the caller sets them, at first the
    // dipole by its tables.
    TSource Source{};
    bool ExactLines = false;
};

// The run of `values` (as the start button's checks gave them) on a width x height picture;
// raises the geometry's errors (an RMax of zero, a scale beyond the single range).
TFrameRun MakeFrameRun(const TParameters& values, int width, int height);

// The run of `texts` on a width x height picture, or the first failure: a check's message marked
// under ParameterMessageContext, or the error of the geometry or of a check.
std::variant<TFrameRun, TFailure> SetUpRun(const TParameterTexts& texts, int width, int height);
