#include "export/GifEncoding.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>

#include "export/GifPalette.h"

// The files must stay byte for byte those giflib wrote (EGifPutExtension, EGifPutImageDesc,
// EGifPutLine in its egif_lib.c), so the compression takes giflib's steps in giflib's order:
// - the data starts with the minimum code size, 8, and a clear code; codes start 9 bits wide;
// - the pixels of all rows form one stream; a pixel that does not extend the current string sends
//   the string's code and then, if the next free code is below 4095, gives the extended string
//   that code; if it has reached 4095, a clear code follows (still 12 bits wide), the dictionary
//   starts afresh with 9-bit codes and the extended string gets no code;
// - after every code sent, the width grows by a bit when the next free code has reached
//   1 << width: the first wider code is the one after the code whose string took that value;
// - the end sends the current string's code, the end code and the bits left, padded with zeros;
// - bits are packed from the least significant up, and the bytes go in sub-blocks of 255 with a
//   shorter last one and an empty block to end.
// Only the way a string is found differs, which changes no code: giflib searches a hash table,
// this encoder indexes a table by code and pixel, and follows runs of one colour in one step.

namespace {

constexpr int ColourBits = 8;
constexpr int Colours = 1 << ColourBits;
constexpr int ClearCode = Colours;
constexpr int EndCode = ClearCode + 1;
constexpr int FirstFreeCode = EndCode + 1;
constexpr int FirstCodeWidth = ColourBits + 1;
constexpr int CodeLimit = 4095;  // giflib's LZ_MAX_CODE: reaching it clears the dictionary
constexpr int SubBlockBytes = 255;
constexpr std::uint8_t ExtensionIntroducer = 0x21;

// The strings that have codes. The code of the string `prefix` + `pixel` sits at
// [prefix][pixel] with the generation it was given in; clearing the dictionary starts a
// new generation instead of touching the table. Runs of one colour are also kept by length, so
// that a run is followed without a step per pixel; a dictionary holds every prefix of its
// strings, so the runs of a colour with codes are those up to the longest.
// Made by MakeDictionary alone, with every table zero.
class TDictionary {
  public:
    // Keeps the single pixels only.
    void Clear() {
        if (++FGeneration == GenerationLimit) {
            std::fill_n(&FFrequentCodes[0][0], std::size(FFrequentCodes) * FrequentColours, 0u);
            std::fill_n(&FCodes[0][0], std::size(FCodes) * Colours, 0u);
            std::fill(std::begin(FRunGeneration), std::end(FRunGeneration), 0u);
            FGeneration = 1;
        }
    }
    // The code of `prefix` + `pixel`, or -1.
    int Find(int prefix, int pixel) {
        const std::uint32_t entry = Entry(prefix, pixel);
        return entry >> CodeBits == FGeneration ? static_cast<int>(entry & CodeMask) : -1;
    }
    void Add(int prefix, int pixel, int code) {
        Entry(prefix, pixel) = FGeneration << CodeBits | static_cast<std::uint32_t>(code);
    }

    // The longest run of `colour` with a code, and the codes of the runs up to it.
    int LongestRun(int colour) const {
        return FRunGeneration[colour] == FGeneration ? FLongestRun[colour] : 1;
    }
    int RunCode(int colour, int length) const {
        return length == 1 ? colour : FRunCodes[colour][length];
    }
    // Records the code just added for the run one longer than the longest.
    void AddRun(int colour, int code) {
        const int length = LongestRun(colour) + 1;
        FRunCodes[colour][length] = static_cast<std::uint16_t>(code);
        FLongestRun[colour] = static_cast<std::uint16_t>(length);
        FRunGeneration[colour] = FGeneration;
    }

  private:
    static constexpr int CodeBits = 12;
    static constexpr std::uint32_t CodeMask = (1u << CodeBits) - 1;
    static constexpr std::uint32_t GenerationLimit = 1u << (32 - CodeBits);
    // Black, red and white, nearly every pixel, have a table of their own that stays in the cache.
    static constexpr int FrequentColours = 4;
    std::uint32_t& Entry(int prefix, int pixel) {
        return pixel < FrequentColours ? FFrequentCodes[prefix][pixel] : FCodes[prefix][pixel];
    }

    std::uint32_t FFrequentCodes[CodeLimit][FrequentColours];
    std::uint32_t FCodes[CodeLimit][Colours];
    std::uint16_t FRunCodes[Colours][CodeLimit + 1];
    std::uint16_t FLongestRun[Colours];
    std::uint32_t FRunGeneration[Colours];
    std::uint32_t FGeneration;
};
static_assert(std::is_trivially_default_constructible_v<TDictionary> &&
              std::is_trivially_destructible_v<TDictionary>);

struct TFreeDictionary {
    void operator()(TDictionary* dictionary) const { std::free(dictionary); }
};

// The tables, about 6 MB, zero from the start: calloc's fresh pages read as zeros without being
// written, so a thread pays only for the pages its pictures' colours touch (a few for black, red
// and white) instead of clearing them all. The allocation creates the object: a class with
// trivial construction and destruction begins its life in it.
std::unique_ptr<TDictionary, TFreeDictionary> MakeDictionary() {
    void* const tables = std::calloc(1, sizeof(TDictionary));
    if (tables == nullptr) throw std::bad_alloc();
    return std::unique_ptr<TDictionary, TFreeDictionary>(static_cast<TDictionary*>(tables));
}

// The codes packed into bytes from the least significant bit up, in sub-blocks that each start
// with their length.
class TCodeOutput {
  public:
    explicit TCodeOutput(std::vector<std::uint8_t>& bytes) : FBytes(bytes) { StartBlock(); }

    void Put(int code, int width) {
        FBits |= static_cast<std::uint32_t>(code) << FBitCount;
        FBitCount += width;
        for (; FBitCount >= 8; FBitCount -= 8, FBits >>= 8) PutByte(FBits & 0xFF);
    }
    // Sends the bits left, ends the last sub-block and adds the empty one.
    void Finish() {
        if (FBitCount > 0) PutByte(FBits & 0xFF);
        const std::size_t length = FBytes.size() - FBlockStart - 1;
        FBytes[FBlockStart] = static_cast<std::uint8_t>(length);
        if (length > 0) FBytes.push_back(0);
    }

  private:
    void StartBlock() {
        FBlockStart = FBytes.size();
        FBytes.push_back(0);
    }
    // As giflib, a full block goes out only when a byte comes after it.
    void PutByte(std::uint32_t byte) {
        if (FBytes.size() - FBlockStart > SubBlockBytes) {
            FBytes[FBlockStart] = SubBlockBytes;
            StartBlock();
        }
        FBytes.push_back(static_cast<std::uint8_t>(byte));
    }

    std::vector<std::uint8_t>& FBytes;
    std::size_t FBlockStart = 0;
    std::uint32_t FBits = 0;
    int FBitCount = 0;
};

void PutWord(std::vector<std::uint8_t>& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutFrameStart(std::vector<std::uint8_t>& bytes, int width, int height, int delayHundredths) {
    constexpr std::uint8_t graphicsControl = 0xF9, imageSeparator = 0x2C;
    constexpr std::uint8_t leaveInPlace = 1 << 2, noTransparentColour = 0xFF;
    bytes.insert(bytes.end(), {ExtensionIntroducer, graphicsControl, 4, leaveInPlace});
    PutWord(bytes, delayHundredths);
    bytes.insert(bytes.end(), {noTransparentColour, 0, imageSeparator});
    for (const int value : {0, 0, width, height}) PutWord(bytes, value);
    bytes.push_back(0);  // no local colour table, not interlaced
}

void Compress(const TConstPixels& image, std::vector<std::uint8_t>& bytes) {
    // Kept per thread, so that a frame costs no clearing of the tables.
    thread_local const auto kept = MakeDictionary();
    TDictionary& dictionary = *kept;
    dictionary.Clear();

    bytes.push_back(ColourBits);
    TCodeOutput output(bytes);
    int codeWidth = FirstCodeWidth;
    int widthLimit = 1 << codeWidth;
    int nextCode = FirstFreeCode;
    const auto send = [&](int code) {
        output.Put(code, codeWidth);
        if (nextCode >= widthLimit) widthLimit = 1 << ++codeWidth;
    };
    // Sends `prefix`, which `pixel` does not extend, and gives the extended string the next code;
    // false when the dictionary was full and started afresh instead.
    const auto sendAndExtend = [&](int prefix, int pixel) {
        send(prefix);
        if (nextCode < CodeLimit) {
            dictionary.Add(prefix, pixel, nextCode++);
            return true;
        }
        send(ClearCode);
        codeWidth = FirstCodeWidth;
        widthLimit = 1 << codeWidth;
        nextCode = FirstFreeCode;
        dictionary.Clear();
        return false;
    };

    send(ClearCode);
    const int width = image.Width, height = image.Height;
    if (width > 0 && height > 0) {
        int current = GifPaletteIndex(image.Row(0)[0]);
        // When `runLength` > 0, the current string is that many pixels of `runColour`.
        int runColour = current, runLength = 1;
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* pixel = image.Row(y) + (y == 0 ? 1 : 0);
            const std::uint32_t* const rowEnd = image.Row(y) + width;
            while (pixel < rowEnd) {
                const std::uint32_t value = *pixel;
                const std::uint32_t* const sameEnd =
                    std::find_if(pixel + 1, rowEnd, [value](std::uint32_t other) { return other != value; });
                int count = static_cast<int>(sameEnd - pixel);
                pixel = sameEnd;
                const int colour = GifPaletteIndex(value);
                while (count > 0) {
                    if (runLength > 0 && runColour == colour) {
                        const int taken =
                            std::min(count, dictionary.LongestRun(colour) - runLength);
                        runLength += taken;
                        count -= taken;
                        current = dictionary.RunCode(colour, runLength);
                        if (count == 0) break;
                        // The run one pixel longer has no code yet.
                        if (sendAndExtend(current, colour)) dictionary.AddRun(colour, nextCode - 1);
                        current = colour;
                        runLength = 1;
                        --count;
                    } else {
                        const int found = dictionary.Find(current, colour);
                        --count;
                        if (found >= 0) {
                            current = found;
                            runLength = 0;
                        } else {
                            sendAndExtend(current, colour);
                            current = colour;
                            runColour = colour;
                            runLength = 1;
                        }
                    }
                }
            }
        }
        send(current);
    }
    send(EndCode);
    output.Finish();
}

}  // namespace

std::vector<std::uint8_t> EncodeGifStart(int width, int height, bool displayColours) {
    std::vector<std::uint8_t> bytes = {'G', 'I', 'F', '8', '9', 'a'};
    PutWord(bytes, width);
    PutWord(bytes, height);
    // A global table of 2^8 entries, 8 bits of colour resolution; background 0, no aspect ratio.
    bytes.insert(bytes.end(), {0xF7, 0, 0});
    const auto palette = GifPaletteBytes(displayColours);
    bytes.insert(bytes.end(), palette.begin(), palette.end());
    bytes.insert(bytes.end(), {ExtensionIntroducer, 0xFF, 11});  // an application extension
    for (const char c : std::string_view("NETSCAPE2.0"))
        bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.insert(bytes.end(), {3, 1, 0, 0, 0});  // repeat 0 times: for ever
    return bytes;
}

std::vector<std::uint8_t> EncodeGifFrame(const TConstPixels& frame, int delayHundredths) {
    std::vector<std::uint8_t> bytes;
    PutFrameStart(bytes, frame.Width, frame.Height, delayHundredths);
    Compress(frame, bytes);
    return bytes;
}
