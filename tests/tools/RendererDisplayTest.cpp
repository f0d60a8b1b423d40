// The renderer's palettes, overlays and probes: the projector's picture by its colours' roles,
// the GIF's palette holding the colours shown, and the probes' CSV.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "export/GifPalette.h"
#include "frames/FrameClock.h"
#include "frames/Probe.h"
#include "params/ParameterInput.h"
#include "tools/render/Renderer.h"

namespace {

// Runs the renderer inside the test process and returns its exit status. What it prints to
// standard output is dropped; its error text is handed over only when the caller passes a string,
// which is then overwritten on success too.
int Render(const std::vector<std::string>& arguments, std::string* errors = nullptr) {
    std::ostringstream out, err;
    const int status = RunRenderer(arguments, out, err);
    if (errors) *errors = err.str();
    return status;
}

// Counts the pixels of each colour in a picture. Converting to RGB32 and forcing the top byte to
// FF makes the keys comparable with literals such as 0xFFB00000 whatever format the PNG was read
// in. A picture that could not be loaded has no rows and gives an empty map.
std::map<QRgb, int> Colours(const QImage& picture) {
    std::map<QRgb, int> counts;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) ++counts[rgb.pixel(x, y) | 0xFF000000u];
    return counts;
}

// The map's at throws for a colour that is missing, so the test fails on an absent role as well as
// on one with too few pixels.
TEST(RendererDisplay, TheProjectorPictureHoldsEachRolesColourAndNoOther) {
    QTemporaryDir dir;
    const std::string png = dir.filePath("png").toStdString();
    std::string errors;
    ASSERT_EQ(Render({"--frames", "1", "--palette", "projector", "--png", png}, &errors), 0)
        << errors;
    const std::map<QRgb, int> colours = Colours(QImage(dir.filePath("png/frame-0000.png")));
    // More than half of the 400 by 400 picture, 80000 of its 160000 pixels, has to be background.
    EXPECT_GT(colours.at(0xFFFFFFFFu), 400 * 400 / 2);  // the background
    EXPECT_GT(colours.at(0xFFB00000u), 1000);           // the lines
    EXPECT_GT(colours.at(0xFF808080u), 500);            // the grid
    EXPECT_GT(colours.at(0xFF000000u), 100);            // the labels and the stamp
    // The exact number of colours also rules out blended shades: one smoothed edge pixel would add
    // a fifth entry.
    EXPECT_EQ(colours.size(), 4u);

    // With the overlays and a probe, their blue comes in.
    ASSERT_EQ(Render({"--frames", "1", "--palette", "projector", "--show",
                      "wavelength,zones,time,pattern", "--probe", "0.2,0.3", "--png", png}),
              0);
    // The second run used the same folder and frame number, so this reads the picture that
    // replaced the first one.
    const std::map<QRgb, int> overlaid = Colours(QImage(dir.filePath("png/frame-0000.png")));
    EXPECT_GT(overlaid.at(0xFF0050C0u), 300);
    // The four roles' colours and the one blue that the overlays and the probe share.
    EXPECT_EQ(overlaid.size(), 5u);
}

// Each overlay is judged by how many pixels of the palette's overlay colour it adds. The probe has
// pixels of its own in that colour, so a picture with the probe alone gives the baseline.
TEST(RendererDisplay, TheMagneticFieldEnergyFlowAndChartAreDrawnInEitherPalette) {
    struct Case {
        const char* Palette;
        QRgb Overlay;
    };
    for (const Case& c : {Case{"classic", 0xFFFFD000u}, Case{"projector", 0xFF0050C0u}}) {
        SCOPED_TRACE(c.Palette);
        QTemporaryDir dir;
        const std::string png = dir.filePath("png").toStdString();
        // Renders one frame with the given extra options and counts its overlay pixels. Every call
        // writes the same PNG again, so the count has to be taken before the next call. A colour
        // that does not occur counts as 0, where at alone would throw.
        const auto overlayPixels = [&](std::vector<std::string> show) {
            std::vector<std::string> args{"--frames", "1", "--palette", c.Palette, "--probe",
                                          "0.3,0.2", "--png", png};
            args.insert(args.end(), show.begin(), show.end());
            EXPECT_EQ(Render(args), 0);
            const std::map<QRgb, int> colours =
                Colours(QImage(dir.filePath("png/frame-0000.png")));
            return colours.contains(c.Overlay) ? colours.at(c.Overlay) : 0;
        };
        const int probeOnly = overlayPixels({});
        const int magnetic = overlayPixels({"--show", "magnetic"});
        const int energy = overlayPixels({"--show", "energy"});
        const int chart = overlayPixels({"--show", "chart"});
        // The margins are lower bounds over the baseline, so small changes in the drawing do not
        // break the test while a missing overlay does.
        EXPECT_GT(magnetic, probeOnly + 1000);
        EXPECT_GT(energy, probeOnly + 500);
        EXPECT_GT(chart, probeOnly + 300);
        // Overlays drawn together may cover each other and a shared pixel counts once, so the
        // total is only compared with the magnetic field alone, not with the sum of the three.
        EXPECT_GT(overlayPixels({"--show", "magnetic,energy,chart"}), magnetic);
    }
}

// The PNG frames of the same run serve as the reference for the colours that the GIF has to hold.
TEST(RendererDisplay, TheGifHoldsTheColoursShown) {
    for (const char* palette : {"classic", "projector"}) {
        SCOPED_TRACE(palette);
        QTemporaryDir dir;
        const std::string png = dir.filePath("png").toStdString();
        const std::string gif = dir.filePath("a.gif").toStdString();
        ASSERT_EQ(Render({"--frames", "2", "--palette", palette, "--show", "zones,pattern",
                          "--probe", "-0.2,0.1", "--png", png, "--gif", gif}),
                  0);
        // Every colour of the PNG frames has its exact entry in the GIF's colour table.
        std::ifstream file(gif, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), {});
        // A GIF starts with 13 bytes of header and screen description, followed by the global
        // colour table at three bytes an entry. Checking the length first keeps the reads below
        // inside the string.
        ASSERT_GT(bytes.size(), 13u + 3 * GifPaletteSize);
        for (int frame = 0; frame < 2; ++frame) {
            const QImage picture(dir.filePath(QString::asprintf("png/frame-%04d.png", frame)));
            for (const auto& [colour, count] : Colours(picture)) {
                // The entry of index i starts at byte 13 + 3 * i, so index 2 is read from bytes 19
                // to 21 as red, green and blue.
                const int index = GifPaletteIndex(colour);
                const unsigned char* entry =
                    reinterpret_cast<const unsigned char*>(bytes.data()) + 13 + 3 * index;
                EXPECT_EQ(qRgb(entry[0], entry[1], entry[2]), colour) << std::hex << colour;
            }
        }
    }
}

// --pattern-db changes the pattern's inset and nothing else: without the pattern the GIF keeps
// its bytes, its palette among them; with it only the top right corner changes.
TEST(RendererDisplay, ThePatternInDecibelsChangesOnlyThePatternsInset) {
    QTemporaryDir dir;
    // The GIF's bytes, with the frame as a PNG in the folder `name`.
    const auto render = [&](const QString& name, std::vector<std::string> display) {
        // Each name gets its own GIF and its own PNG folder, so the pictures of earlier calls are
        // still there for the pixel comparison at the end.
        const std::string gif = dir.filePath(name + ".gif").toStdString();
        std::vector<std::string> args{"--frames", "1",   "--source", "antenna", "--length", "1.5",
                                      "--gif",    gif,   "--png",    dir.filePath(name).toStdString()};
        args.insert(args.end(), display.begin(), display.end());
        std::string errors;
        EXPECT_EQ(Render(args, &errors), 0) << errors;
        std::ifstream file(gif, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), {});
    };
    // Whole files are compared, so a changed colour table would show even if no pixel used the
    // changed entry.
    EXPECT_EQ(render("plain", {}), render("plain-db", {"--pattern-db"}));
    EXPECT_EQ(render("zones", {"--show", "zones,time"}),
              render("zones-db", {"--show", "zones,time", "--pattern-db"}));
    EXPECT_NE(render("pattern", {"--show", "pattern"}),
              render("pattern-db", {"--show", "pattern", "--pattern-db"}));
    const QImage linear(dir.filePath("pattern/frame-0000.png"));
    const QImage decibels(dir.filePath("pattern-db/frame-0000.png"));
    // The loop below reads both pictures at the same coordinates, which needs equal sizes.
    ASSERT_EQ(linear.size(), decibels.size());
    int changed = 0;
    for (int y = 0; y < linear.height(); ++y) {
        for (int x = 0; x < linear.width(); ++x) {
            if (linear.pixel(x, y) == decibels.pixel(x, y)) continue;
            // With the numbers worked out, a changed pixel must have x of at least 160 (400 - 80 -
            // 160) and y below 119 (80 + 39).
            ++changed;
            // The inset is the top right fifth, its caption and scale just below or beside it.
            EXPECT_TRUE(x >= 400 - 80 - 2 * 80 && y < 80 + 3 * 13) << x << "," << y;
        }
    }
    // Without a least number of changed pixels, two equal pictures would pass the loop above.
    EXPECT_GT(changed, 50);
}

// Two probes give two rows a frame, in the order of their options: the header and six rows in all.
// The expected values are computed here with FieldAt and compared for equality, which works only
// if the file's digits read back to the same float.
TEST(RendererDisplay, TheProbesCsvHoldsTheFieldAtEachFrameWithoutAPicture) {
    QTemporaryDir dir;
    const std::string csv = dir.filePath("p.csv").toStdString();
    std::string errors;
    ASSERT_EQ(Render({"--frames", "3", "--probe", "0.1,-0.2", "--probe", "0,0", "--probe-csv", csv},
                     &errors),
              0)
        << errors;
    std::ifstream file(csv);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "frame,t,x,y,Er,Etheta,Ex,Ey,cB,Sx,Sy");
    TParameters values;
    ASSERT_FALSE(CheckParameters(DefaultParameterTexts(), values).has_value());
    // The clock is stepped from frame to frame with the default time step, as each time is derived
    // from the one before it.
    float time = FirstFrameTime(values.TimeStep);
    for (int frame = 0; frame < 3; ++frame, time = NextFrameTime(time, values.TimeStep)) {
        std::getline(file, line);
        std::istringstream row(line);
        std::vector<std::string> cells;
        // Splits the row at its commas: cells 0 to 3 are frame, t, x and y, cells 4 to 10 the
        // seven field values.
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 11u) << line;
        EXPECT_EQ(std::stoi(cells[0]), frame);
        EXPECT_EQ(std::stof(cells[1]), time);
        const TProbeField field = FieldAt({0.1f, -0.2f}, time, values.Omega, values.WaveNumber);
        EXPECT_EQ(std::stof(cells[4]), field.Er) << line;
        EXPECT_EQ(std::stof(cells[5]), field.Etheta) << line;
        EXPECT_EQ(std::stof(cells[6]), field.Ex) << line;
        EXPECT_EQ(std::stof(cells[7]), field.Ey) << line;
        EXPECT_EQ(std::stof(cells[8]), field.CB) << line;
        EXPECT_EQ(std::stof(cells[9]), field.Sx) << line;
        EXPECT_EQ(std::stof(cells[10]), field.Sy) << line;
        // The dipole itself has no field to give.
        std::getline(file, line);
        // The text is cut from the x column on, which leaves out frame and t.
        EXPECT_EQ(line.substr(line.find(",0,0,")), ",0,0,nan,nan,nan,nan,nan,nan,nan") << line;
    }
    // No row may follow those of the last frame.
    EXPECT_FALSE(std::getline(file, line));
}

// On an antenna's wire and at an array's element the field has no value: the run goes on, and
// the probe's rows say nan in every field's column, eleven cells as every row has.
TEST(RendererDisplay, TheProbesCsvWritesNanOnAWireAndAtAnElement) {
    QTemporaryDir dir;
    const std::string csv = dir.filePath("p.csv").toStdString();
    struct Case {
        // The options that choose the source and put the probe where the field has no value.
        std::vector<std::string> Source;
        std::string Row;  // after frame and t
    };
    // The float nearest to 0.05 is written as 0.0500000007: nine significant digits, enough to
    // read any float back unchanged.
    const Case cases[] = {
        {{"--source", "antenna", "--probe", "0,0.05"},
         ",0,0.0500000007,nan,nan,nan,nan,nan,nan,nan"},
        {{"--source", "array", "--elements", "3", "--probe", "0,0"},
         ",0,0,nan,nan,nan,nan,nan,nan,nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source[1]);
        std::vector<std::string> args{"--frames", "2", "--probe-csv", csv, "--png",
                                      dir.filePath("png").toStdString()};
        args.insert(args.end(), c.Source.begin(), c.Source.end());
        std::string errors;
        ASSERT_EQ(Render(args, &errors), 0) << errors;
        std::ifstream file(csv);
        std::string line;
        std::getline(file, line);
        for (int frame = 0; frame < 2; ++frame) {
            ASSERT_TRUE(std::getline(file, line));
            // Cuts the row at its second comma, so the expected text starts with the comma before
            // x and does not depend on the frame's number or time.
            EXPECT_EQ(line.substr(line.find(',', line.find(',') + 1)), c.Row) << line;
        }
        // One probe and two frames make exactly two rows.
        EXPECT_FALSE(std::getline(file, line));
    }
}

}  // namespace
