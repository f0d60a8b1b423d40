#pragma once
// Where an output's bytes go: a file being written (TAtomicFile), or memory, for a caller that
// hands the bytes on itself (the web page's downloads, the tests). The writers of the GIF and
// the CSV put their bytes into a sink and never learn which.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TByteSink {
  public:
    virtual ~TByteSink() = default;
    // Appends all `size` bytes; false with `error` telling why when they could not all go in.
    virtual bool Put(const std::uint8_t* bytes, std::size_t size, std::string& error) = 0;
};

// Keeps every byte put in it; never fails.
class TMemorySink : public TByteSink {
  public:
    bool Put(const std::uint8_t* bytes, std::size_t size, std::string&) override {
        FBytes.insert(FBytes.end(), bytes, bytes + size);
        return true;
    }
    const std::vector<std::uint8_t>& Bytes() const { return FBytes; }

  private:
    std::vector<std::uint8_t> FBytes;
};
