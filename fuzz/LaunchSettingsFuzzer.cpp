// A link's query through the settings reader, as the page reads its address: whatever the bytes,
// the reader ends in settings, with a message when a value fails, and always with a valid
// source; the shortest link made from
// those settings reads back as the very same settings; and the query's own pairs, encoded
// again, read back unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "params/LaunchSettings.h"
#include "params/QueryText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    const TNamedValues pairs = ParseQuery(query);

    std::string again;
    for (const TNamedValue& pair : pairs) {
        again += EncodeQueryText(pair.Name) + "=" + EncodeQueryText(pair.Value) + "&";
    }
    Require(ParseQuery(again) == pairs, "encoded pairs read back unchanged");

    const TSettingsRead read = ReadLaunchSettings(pairs);
    if (read.Failure) Require(!read.Failure->Message.empty(), "a failure has a message");
    Require(!SourceFault(read.Settings.Source), "the source read is valid");
    const std::string link = LinkQuery(read.Settings);
    Require(ReadLaunchSettings(ParseQuery(link)).Settings == read.Settings,
            "the shortest link reads back as the same settings");
    return 0;
}
