// The classic picture without overlays, held to the bytes the renderer wrote before the picture
// was described and painted item by item: PNG frames and GIFs of a few sizes and grids. The
// window's frames equal the renderer's (RendererTest), so they are held too.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "tools/render/Renderer.h"

namespace {

std::string Sha256Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "missing " + path.toStdString();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
}

TEST(ClassicPicture, KeepsTheRenderersBytes) {
    struct Case {
        std::vector<std::string> Options;
        const char* File;
        const char* Sha256;
    };
    const Case cases[] = {
        {{"--frames", "16", "--gif", "d.gif"}, "d.gif",
         "da8cd8d11d5671166b42b8af86b3f27ed063fc12c18a0cbbeccccdebe8cd3e62"},
        {{"--frames", "4", "--size", "240x300", "--omega", "1E9", "--dr", "0.05", "--gif", "s.gif"},
         "s.gif", "1a0a09230fc40f525f17aa708c9f7d4609a2bfdc766cb8119c3424cc62b5b3f2"},
        {{"--frames", "8", "--png", "png"}, "png/frame-0000.png",
         "dc183deb136e2eb72771a53353b2aaa945859a3e1961722bb7908c230d1e7063"},
        {{"--frames", "8", "--png", "png"}, "png/frame-0007.png",
         "fb78e7599b8335fc74a84030108e88edd3f94c830938693769a80c4de9caa4b9"},
        {{"--frames", "2", "--size", "640x480", "--rmax", "1", "--dr", "0.2", "--png", "wide"},
         "wide/frame-0001.png", "0ec0c58e2cf436474b7d098a5ee55c47c2f87668c5d6bae132fb559a85396a1f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        QTemporaryDir dir;
        std::vector<std::string> arguments;
        // The value after --gif or --png names a file in the temporary folder.
        for (std::size_t i = 0; i < c.Options.size(); ++i) {
            const bool output = i > 0 && (c.Options[i - 1] == "--gif" || c.Options[i - 1] == "--png");
            arguments.push_back(
                output ? dir.filePath(QString::fromStdString(c.Options[i])).toStdString()
                       : c.Options[i]);
        }
        std::ostringstream out, err;
        ASSERT_EQ(RunRenderer(arguments, out, err), 0) << err.str();
        EXPECT_EQ(Sha256Of(dir.filePath(c.File)), c.Sha256);
    }
}

}  // namespace
