#include "export/CsvWriter.h"

#include <charconv>
#include <locale>
#include <sstream>

namespace {

// Put into the sink in pieces of this size.
constexpr std::size_t WriteSize = 1 << 16;

void AppendNumber(std::string& text, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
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
    FPending.clear();
    return put;
}

bool TCsvWriter::Open(TByteSink& sink) {
    FSink = &sink;
    FPending = "frame,t,slot,C,bank,index,x,y\n";
    return true;
}

bool TCsvWriter::AddFrame(int frame, float time, const TConstantList& constants,
                          const TLineBanks& lines) {
    if (!FError.empty()) return false;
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
            const TPointList& list = lines[bank][slot];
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
                if (FPending.size() >= WriteSize && !Flush()) return false;
            }
        }
    }
    return true;
}

bool TCsvWriter::Close() {
    return Flush();
}
