// The parameter file's reader on arbitrary bytes: the six texts together are no longer than the
// bytes, hold no line end (CR) or end-of-file mark (Ctrl-Z), and come back unchanged when written
// out again as six CR LF lines and read back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "params/ParameterFile.h"

namespace {

std::string AsFile(const TParameterTexts& texts) {
    std::string bytes;
    for (const std::string* text : {&texts.Omega, &texts.WaveNumber, &texts.Constants,
                                    &texts.TimeStep, &texts.RMax, &texts.GridStep}) {
        Require(text->find_first_of(std::string_view("\r\x1a", 2)) == std::string::npos,
                "no text holds CR or Ctrl-Z");
        bytes += *text + "\r\n";
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TParameterTexts texts = ParseParameterFile(bytes);
    const std::size_t total = texts.Omega.size() + texts.WaveNumber.size() +
                              texts.Constants.size() + texts.TimeStep.size() + texts.RMax.size() +
                              texts.GridStep.size();
    Require(total <= size, "the texts are no longer than the bytes they come from");
    Require(ParseParameterFile(AsFile(texts)) == texts, "texts written out read back unchanged");
    return 0;
}
