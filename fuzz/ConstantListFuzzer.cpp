// The constant-list splitter on arbitrary text: at most ten values, all finite, the slots past
// the count left at zero. A value beyond the single range raises EFloatError, which the start
// button reports as the overflow error.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "params/ParameterInput.h"
#include "platform/FloatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TConstantList list;
    bool parsed;
    try {
        parsed = ParseConstants(text, list);
    } catch (const EFloatError&) {
        return 0;
    }
    Require(list.Count >= 0 && list.Count <= ConstantCapacity, "the count stays within 0..10");
    if (!parsed) return 0;
    for (int i = 0; i < list.Count; ++i)
        Require(std::isfinite(list.Values[i]), "values are finite");
    for (int i = list.Count; i < ConstantCapacity; ++i) {
        Require(list.Values[i] == 0, "slots past the count stay zero");
    }
    return 0;
}
