#pragma once
// The fuzzers' reading of their input: values taken one after another, little-endian, missing
// bytes read as zero.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

class TInput {
  public:
    TInput(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

    bool Empty() const { return FSize == 0; }

    template <typename T>
    T Take() {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t count = FSize < sizeof(T) ? FSize : sizeof(T);
        std::memcpy(bytes, FData, count);
        FData += count;
        FSize -= count;
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    // False once a float was not finite: the program's checks never let one through.
    bool AllFinite() const { return FAllFinite; }
    float TakeFloat() {
        const float value = Take<float>();
        if (!std::isfinite(value)) FAllFinite = false;
        return value;
    }

  private:
    const std::uint8_t* FData;
    std::size_t FSize;
    bool FAllFinite = true;
};
