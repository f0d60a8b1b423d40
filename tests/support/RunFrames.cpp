/*
 * Counts frames in the image's presenter while a local event loop waits for the thread to end.
 */
#include "tests/support/RunFrames.h"

#include <QEventLoop>

#include "animation/GraphThd.h"
#include "qt/Canvas.h"

std::string RunFrames(TGraphThread& thread, TImage& image, int frames,
                      const std::function<bool(int index)>& onFrame) {
    int handedOver = 0;
    image.SetPresenter([&] {
        const bool goOn = onFrame(handedOver);
        if (!goOn || ++handedOver == frames) thread.FinishWithThisFrame();
    });
    QEventLoop loop;
    std::string fatal;
    thread.OnTerminate = [&](TThread& ended) {
        fatal = ended.FatalMessage();
        loop.quit();
    };
    thread.Resume();
    loop.exec();
    // The presenter refers to local variables, so it is removed before they go out of scope.
    image.SetPresenter({});
    return fatal;
}
