#pragma once
// Writes frames into an animated GIF that loops for ever.

#include <QImage>
#include <string>

struct GifFileType;

class TGifWriter {
  public:
    TGifWriter() = default;
    ~TGifWriter();
    TGifWriter(const TGifWriter&) = delete;
    TGifWriter& operator=(const TGifWriter&) = delete;

    // Starts the GIF in the file open for writing as `handle`, which it takes over (Close or the
    // destructor closes it), for frames of the given size shown `framesPerSecond` times a
    // second. Returns false, with Error() telling why, when the start cannot be written.
    bool Open(int handle, int width, int height, int framesPerSecond);
    bool AddFrame(const QImage& frame);
    bool Close();
    const std::string& Error() const { return FError; }

  private:
    bool Fail(int giflibError);

    GifFileType* FFile = nullptr;
    int FWidth = 0;
    int FHeight = 0;
    int FDelay = 0;  // hundredths of a second
    std::string FError;
};
