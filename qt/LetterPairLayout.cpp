/*
 * Places a text's glyphs by adding up the advances between neighbouring letters, shaping a letter
 * or pair with QTextLayout the first time and taking it from a hash after that. Lay walks the
 * text, asks Letter for the glyph and PairAdvance for the step to the next one, and gives up at
 * the first that does not fit. Both hashes belong to FFont and are emptied together when it
 * changes.
 */
#include "qt/LetterPairLayout.h"

#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

std::optional<QGlyphRun> TLetterPairLayout::Lay(const QFont& font, const QString& text) {
    if (!(font == FFont) || !FRawFont.isValid()) {
        FFont = font;
        FRawFont = QRawFont::fromFont(font);
        FLetters.clear();
        FPairs.clear();
    }
    if (text.isEmpty() || !FRawFont.isValid()) return std::nullopt;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    QPointF at(0, 0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const TLetter letter = Letter(text[i]);
        if (!letter.Simple) return std::nullopt;
        glyphs.push_back(letter.Glyph);
        positions.push_back(at);
        // The last letter has no pair: for "12" with an advance of (7, 0), the glyphs stand at (0,
        // 0) and (7, 0).
        if (i + 1 == text.size()) break;
        const TPairAdvance advance = PairAdvance(text[i], text[i + 1]);
        if (!advance) return std::nullopt;
        at += *advance;
    }
    QGlyphRun run;
    run.setRawFont(FRawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

TLetterPairLayout::TLetter TLetterPairLayout::Letter(QChar letter) {
    const auto known = FLetters.constFind(letter.unicode());
    if (known != FLetters.constEnd()) return *known;
    TLetter found;
    if (!letter.isSurrogate()) {
        const QList<QGlyphRun> runs = Shaped(QString(letter));
        if (runs.size() == 1 && runs[0].rawFont() == FRawFont &&
            runs[0].glyphIndexes().size() == 1 && runs[0].positions()[0].x() == 0) {
            found = {true, runs[0].glyphIndexes()[0]};
        }
    }
    // A letter that failed is stored too, so it is not shaped again.
    return *FLetters.insert(letter.unicode(), found);
}

TLetterPairLayout::TPairAdvance TLetterPairLayout::PairAdvance(QChar first, QChar second) {
    // The first letter takes the upper 16 bits, so AB and BA differ: 0x00410042 and 0x00420041.
    const quint32 key = quint32{first.unicode()} << 16 | second.unicode();
    const auto known = FPairs.constFind(key);
    if (known != FPairs.constEnd()) return *known;
    TPairAdvance advance;
    const QList<QGlyphRun> runs = Shaped(QString(first) + second);
    if (runs.size() == 1 && runs[0].rawFont() == FRawFont) {
        const QList<quint32> glyphs = runs[0].glyphIndexes();
        const QList<QPointF> positions = runs[0].positions();
        // Matching against two glyphs also makes positions[1] valid; a ligature, which gives one
        // glyph, fails here, and so does a second letter raised or lowered against the first.
        if (glyphs == QList<quint32>{Letter(first).Glyph, Letter(second).Glyph} &&
            positions[0].x() == 0 && positions[1].y() == positions[0].y()) {
            advance = positions[1] - positions[0];
        }
    }
    return *FPairs.insert(key, advance);
}

QList<QGlyphRun> TLetterPairLayout::Shaped(const QString& text) const {
    QTextLayout layout(text, FFont);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}
