/*
 * Formats the traced lines as CSV text in one buffer, which goes to the sink whenever it reaches
 * 64 KiB. Open must come first, since it sets the sink and the column names; Close puts whatever
 * AddFrame left behind. The first sink error is kept, and from then on AddFrame and Close fail
 * without calling the sink.
 */
#include "export/CsvWriter.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace {

// Put into the sink in pieces of this size.
constexpr std::size_t WriteSize = 1 << 16;

// An int takes at most 11 characters with its sign, so 16 are enough. to_chars writes no
// terminator; result.ptr marks the end.
void AppendNumber(std::string& text, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

// A pixel coordinate with four decimals, to the nearest ten-thousandth ("12.0500", "-0.2500"),
// whatever the locale.
void AppendPixel(std::string& text, double value) {
    const long long tenThousandths = std::llround(value * 10000);
    // Negated as unsigned, because the most negative long long has no positive counterpart.
    const unsigned long long magnitude =
        tenThousandths < 0 ? 0ull - static_cast<unsigned long long>(tenThousandths)
                           : static_cast<unsigned long long>(tenThousandths);
    // The sign is written apart from the digits: -0.25 gives -2500, whose whole part 0 would lose
    // it. A value that rounds to zero gets no minus.
    if (tenThousandths < 0) text += '-';
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, magnitude / 10000);
    text.append(digits, result.ptr);
    text += '.';
    // Adding 10000 keeps the leading zeros of the decimals: 12.05 gives 120500, remainder 500,
    // then 10500, and skipping the first digit leaves "0500".
    result = std::to_chars(digits, digits + sizeof digits, 10000 + magnitude % 10000);
    text.append(digits + 1, result.ptr);
}

}  // namespace

std::string FormatNineDigits(float value) {
    // A stream in the classic locale prints "%.9g" with a point whatever the program's locale,
    // with the same digits as printf.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(9);
    text << value;
    return text.str();
}

bool TCsvWriter::Flush() {
    const bool put = FError.empty() &&
                     FSink->Put(reinterpret_cast<const std::uint8_t*>(FPending.data()),
                                FPending.size(), FError);
    // Cleared even when the put failed, so those rows are dropped and not tried again.
    FPending.clear();
    return put;
}

bool TCsvWriter::Open(TByteSink& sink) {
    FSink = &sink;
    FPending = "frame,t,slot,C,bank,index,x,y\n";
    return true;
}

bool TCsvWriter::AddFrame(int frame, float time, const TConstantList& constants,
                          const TFrameLines& lines) {
    if (!FError.empty()) return false;
    // Columns shared by many rows are formatted once per frame, slot and list, then copied in
    // front of each point.
    std::string framePrefix;
    AppendNumber(framePrefix, frame);
    framePrefix += ',';
    framePrefix += FormatNineDigits(time);
    framePrefix += ',';
    for (int slot = 0; slot < constants.Count; ++slot) {
        std::string slotPrefix = framePrefix;
        AppendNumber(slotPrefix, slot);
        slotPrefix += ',';
        slotPrefix += FormatNineDigits(constants.Values[slot]);
        slotPrefix += ',';
        for (int bank = 0; bank < BankCount; ++bank) {
            const TPointList& list = lines.Banks[bank][slot];
            std::string listPrefix = slotPrefix;
            AppendNumber(listPrefix, bank);
            listPrefix += ',';
            for (int index = 0; index < list.Count; ++index) {
                FPending += listPrefix;
                AppendNumber(FPending, index);
                FPending += ',';
                AppendNumber(FPending, list.Points[index].X);
                FPending += ',';
                AppendNumber(FPending, list.Points[index].Y);
                FPending += '\n';
                // Tested after a whole row, so a piece ends at a row's end and may be slightly
                // longer than WriteSize.
                if (FPending.size() >= WriteSize && !Flush()) return false;
            }
        }
        const TExactSlot& exact = lines.Exact[slot];
        for (std::size_t line = 0; line < exact.size(); ++line) {
            std::string linePrefix = slotPrefix;
            AppendNumber(linePrefix, static_cast<int>(line));
            linePrefix += ',';
            const std::vector<TExactPoint>& points = exact[line].Points;
            for (std::size_t index = 0; index < points.size(); ++index) {
                FPending += linePrefix;
                AppendNumber(FPending, static_cast<int>(index));
                FPending += ',';
                AppendPixel(FPending, points[index].X);
                FPending += ',';
                AppendPixel(FPending, points[index].Y);
                FPending += '\n';
                if (FPending.size() >= WriteSize && !Flush()) return false;
            }
        }
    }
    // Rows may still be waiting in FPending here; they go out with a later frame or in Close.
    return true;
}

bool TCsvWriter::Close() {
    return Flush();
}
