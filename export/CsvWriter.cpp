#include "export/CsvWriter.h"

#include <unistd.h>

#include <charconv>

std::string FormatNineDigits(float value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9);
    return std::string(buffer, result.ptr);
}

TCsvWriter::~TCsvWriter() {
    if (FFile != nullptr) std::fclose(FFile);
}

bool TCsvWriter::Open(int handle) {
    FFile = fdopen(handle, "wb");
    if (FFile == nullptr) ::close(handle);
    return FFile != nullptr && std::fputs("frame,t,slot,C,bank,index,x,y\n", FFile) >= 0;
}

bool TCsvWriter::AddFrame(int frame, float time, const TConstantList& constants,
                          const TLineBanks& lines) {
    const std::string t = FormatNineDigits(time);
    for (int slot = 0; slot < constants.Count; ++slot) {
        const std::string c = FormatNineDigits(constants.Values[slot]);
        for (int bank = 0; bank < BankCount; ++bank) {
            const TPointList& list = lines[bank][slot];
            for (int index = 0; index < list.Count; ++index) {
                std::fprintf(FFile, "%d,%s,%d,%s,%d,%d,%d,%d\n", frame, t.c_str(), slot, c.c_str(),
                             bank, index, list.Points[index].X, list.Points[index].Y);
            }
        }
    }
    return std::ferror(FFile) == 0;
}

bool TCsvWriter::Close() {
    const bool written = std::ferror(FFile) == 0;
    const bool closed = std::fclose(FFile) == 0;
    FFile = nullptr;
    return written && closed;
}
