#pragma once
// Driving the main window in tests: a shown, active window, waiting for the animation, and
// modal boxes that are answered instead of waiting for a user.

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "languages/Language.h"
#include "sources/SourceDescription.h"
#include "tests/support/EventWaiting.h"
#include "tests/support/PictureColours.h"
#include "ui/MainWindow.h"

// Types `text` into `widget` as key presses carrying each character, non-ASCII ones included.
void TypeText(QWidget& widget, const QString& text);

// While it lives, every modal window that opens is recorded and handed to `answer`, which must
// close it; message boxes get their first button clicked when no answer is given.
class TModalBoxAnswerer {
  public:
    struct TSeenBox {
        QString Caption;
        QString Text;  // a message box's text; empty for other windows
        bool IsCritical = false;
        QStringList Buttons;
    };

    explicit TModalBoxAnswerer(std::function<void(QWidget&)> answer = nullptr);
    ~TModalBoxAnswerer();

    const std::vector<TSeenBox>& Seen() const { return FSeen; }

  private:
    void Poll();

    std::function<void(QWidget&)> FAnswer;
    std::vector<TSeenBox> FSeen;
    QPointer<QWidget> FAnswered;  // the window answered last, while it stays open
    QTimer FTimer;
};

// The frame at `time` of a run with the default texts on a `pixels`-square picture with fonts
// `fontScale` times their size and lines `lineWidth` pixels thick, drawn apart from any window:
// of the Hertzian dipole by its tables unless another source or exact lines are given.
QImage DefaultFrameAt(float time, int pixels, double fontScale, int lineWidth = 1,
                      const TSource& source = {}, bool exactLines = false);

// The whole file, or nothing when it cannot be read; writing it replaces what it held.
QByteArray FileContents(const QString& path);
void WriteFileContents(const QString& path, const QByteArray& bytes);

// Answers a save dialog with `path`, or the question whether to replace a file with yes, or any
// other message box with its first button.
void AnswerSaveDialog(QWidget& modal, const QString& path);

// While it lives, no file can be written beyond `bytes`: a write past it fails as on a full disk.
class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(long bytes);
    ~TFileSizeLimit();

  private:
    long FOldLimit;
};

// A main window as the program shows it: visible and active, with the focus in FreqEdit.
class MainWindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the focus as Tab would: the fields' focus handlers run.
    void FocusOn(QWidget& widget);
    // Starts with the current texts and waits until a frame with field lines is on screen.
    void StartAndWaitForFrame();
    // Waits until the animation thread has ended and the idle state is back.
    bool WaitForIdle();

    std::unique_ptr<TMain> Main;
};

// A main window that starts from no remembered settings and leaves none behind.
class FreshSettingsWindowTest : public MainWindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// The main window built in each language in turn: Italian, then English.
class BilingualWindowTest : public MainWindowTest, public testing::WithParamInterface<TLanguage> {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The text of the language the window speaks.
    QString Text(const char* italian, const char* english) const {
        return QString::fromUtf8(GetParam() == TLanguage::English ? english : italian);
    }
};

// Runs the BilingualWindowTest tests of `suite` in both languages.
#define VORTELIN_IN_BOTH_LANGUAGES(suite)                                                         \
    INSTANTIATE_TEST_SUITE_P(Languages, suite,                                                    \
                             testing::Values(TLanguage::Italian, TLanguage::English),             \
                             [](const testing::TestParamInfo<TLanguage>& info) {                  \
                                 return info.param == TLanguage::English ? "English" : "Italian"; \
                             })
