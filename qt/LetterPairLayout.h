#pragma once
// Lays out a short text from the shaping of its letters and of each pair of neighbours, as the
// painter's own shaping of the whole text places them, without shaping the whole text again.
// The picture's time stamp is a new text on every frame, and shaping it anew cost a window
// animating the defaults about a tenth of a millisecond per frame; its letters and pairs are
// few and repeat.
//
// A pair's shaping gives its second letter's place beside the first, kerning included. A text
// is laid out this way only when each of its letters shapes to one glyph of the font itself and
// each pair to those same two glyphs; otherwise (ligatures, marks, a letter from another font,
// a right-to-left script, surrogates) Lay() declines and the caller shapes the whole text.
//
// Owned by one canvas and used on its thread; it forgets everything when given another font.

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <optional>

class TLetterPairLayout {
  public:
    // The glyphs of `text` in `font`, placed from a baseline origin at (0, 0); none when the
    // text must be shaped whole.
    std::optional<QGlyphRun> Lay(const QFont& font, const QString& text);

  private:
    struct TLetter {
        bool Simple = false;  // one glyph of the font itself
        quint32 Glyph = 0;
    };
    // Where the second letter of a pair stands from the first; none when the pair is not two
    // simple glyphs side by side.
    using TPairAdvance = std::optional<QPointF>;

    TLetter Letter(QChar letter);
    TPairAdvance PairAdvance(QChar first, QChar second);
    // The glyph runs of `text` laid out on one line in the font.
    QList<QGlyphRun> Shaped(const QString& text) const;

    QFont FFont;
    QRawFont FRawFont;
    QHash<char16_t, TLetter> FLetters;
    QHash<quint32, TPairAdvance> FPairs;
};
