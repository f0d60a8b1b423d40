#pragma once
// The probe: the electric field whose lines the tracer draws at one point and time (tangent to
// the level lines of Q, which are the traced lines), the magnetic field and the flow of energy
// there (frames/DipoleField.h), in units of p₀/(4πε₀).

#include <array>
#include <string>

#include "engine/RunGeometry.h"
#include "frames/Overlays.h"
#include "frames/PictureItems.h"
#include "params/DisplayOptions.h"
#include "sources/SourceDescription.h"

// Components in single precision: r̂ = (sin θ, cos θ), θ̂ = (cos θ, −sin θ), Ex to the right and
// Ey up; CB is c·B_φ, and Sx, Sy the Poynting vector E × cB (to the right and up). NaN at the
// dipole itself (r = 0); ±infinity where a value overflows single precision.
struct TProbeField {
    float Er = 0, Etheta = 0, Ex = 0, Ey = 0, CB = 0, Sx = 0, Sy = 0;
};

// Of the Hertzian dipole unless another (valid) source is given; NaN on a wire or an element.
TProbeField FieldAt(TProbePoint point, float time, float omega, float waveNumber,
                    const TSource& source = {});

// Where the point lies on the picture of `view`, in device pixels (not rounded).
struct TPixelPosition {
    double X, Y;
};
TPixelPosition PixelOf(const TRunGeometry& view, TProbePoint point);
// The point of the picture's units at the centre of pixel (x, y).
TProbePoint ProbePointAt(const TRunGeometry& view, double x, double y);

// "E = 1.23E+002 (Er 1.00E+001, Eθ −1.22E+002)": the magnitude and the components of E with
// three significant digits; "cB = 4.56E+001": c·B_φ; and the two in one line, comma separated.
std::string ElectricReadout(const TProbeField& field);
std::string MagneticReadout(const TProbeField& field);
std::string ProbeReadout(const TProbeField& field);

// Where the field has no value (on a wire, at a Hertzian element, the dipole's among them) its
// readout is a note that says so, marked under PictureTextContext, in two lines.
constexpr std::array<const char*, 2> UndefinedFieldNote = {
    MARKED_TEXT("Picture", "Sul conduttore:"), MARKED_TEXT("Picture", "campo non definito")};
// The readout's two lines as the picture shows them, E and c·B or the note, in the language of
// `texts`; and the same in one line.
std::array<std::string, 2> ShownReadoutLines(const TProbeField& field, const TPictureTexts& texts);
std::string ShownReadout(const TProbeField& field, const TPictureTexts& texts);

// The probe's items: a mark at the point, an arrow along the field `arrowLength` pixels long
// (none where the field has no direction) and its readout's lines beside the point.
TPictureItems DescribeProbe(const TRunGeometry& view, TProbePoint point, const TProbeField& field,
                            int arrowLength, const TTextMetrics& metrics,
                            const TPictureTexts& texts = {});
