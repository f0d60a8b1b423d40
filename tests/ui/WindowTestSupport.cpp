/*
 * Gives window tests a live main window, answers to modal boxes, reference pictures, file access
 * and a file size limit. The derived fixtures prepare the settings or the language before
 * MainWindowTest creates its window, and put them back once that window is gone. A modal box holds
 * its caller in a nested event loop, so TModalBoxAnswerer works from a timer, which that loop
 * still serves. DefaultFrameAt needs no window: it traces, thins and draws one frame directly, in
 * that order.
 */
#include "tests/ui/WindowTestSupport.h"

#include <signal.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "animation/FrameDrawing.h"
#include "animation/FrameTracer.h"
#include "frames/LineTracers.h"
#include "ui/GraphView.h"
#include "ui/ProgramSettings.h"

TModalBoxAnswerer::TModalBoxAnswerer(std::function<void(QWidget&)> answer)
    : FAnswer(std::move(answer)) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    FTimer.start(5);
}

TModalBoxAnswerer::~TModalBoxAnswerer() {
    FTimer.stop();
}

void TModalBoxAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        // With no modal window showing, the memory of the last one is dropped, so that the same
        // window is answered again when it reopens.
        FAnswered = nullptr;
        return;
    }
    // An answer may close its window a little later: it is answered once.
    if (modal == FAnswered) return;
    // Set before the answer runs: an answer that spins the event loop lets the timer call Poll
    // again, which must find this window already taken.
    FAnswered = modal;
    // The texts are read before the answer, which may close or delete the window.
    TSeenBox seen{modal->windowTitle(), {}, false, {}};
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box != nullptr) {
        seen.Text = box->text();
        seen.IsCritical = box->icon() == QMessageBox::Critical;
        for (QAbstractButton* button : box->buttons()) seen.Buttons << button->text();
    }
    FSeen.push_back(seen);
    if (FAnswer) {
        FAnswer(*modal);
    } else if (box != nullptr) {
        box->buttons().first()->click();
    }
    // Closed at once: the same window may open again right away.
    if (!modal->isVisible()) FAnswered = nullptr;
}

namespace {

}  // namespace

QImage DefaultFrameAt(float time, int pixels, double fontScale, int lineWidth,
                      const TSource& source, bool exactLines) {
    TParameters values;
    // EXPECT, because ASSERT returns without a value and cannot stand in a function that returns a
    // picture.
    EXPECT_FALSE(CheckParameters(DefaultParameterTexts(), values).has_value());
    const TRunGeometry geometry = MakeRunGeometry(values.RMax, values.GridStep, pixels, pixels);
    // The point lists are too large for the stack; they are left uninitialised, so tracing has to
    // fill them before anything is drawn.
    const auto store = std::make_unique_for_overwrite<TOwnLines>();
    TImage image(pixels, pixels);
    image.Canvas().SetFontScale(fontScale);
    image.Canvas().SetLineWidth(lineWidth);
    TFrameTracer tracer(
        store->Lines, store->Exact,
        MakeLineTracer({source, exactLines, values.WaveNumber}, geometry, pixels, pixels), 0);
    TFrameDrawing drawing(image, store->Lines, store->Exact);
    // As the animation thread's drawing is told, for the source's shape on the axis.
    drawing.SetWave(values.Omega, values.WaveNumber, values.TimeStep);
    drawing.SetSource(source);
    tracer.TraceFrame(values.Omega, time, values.WaveNumber, values.Constants);
    drawing.Thin(values.Constants.Count);
    drawing.Draw(geometry, time);
    // A deep copy, since the image that owns the pixels ends with this function.
    return image.Picture().copy();
}

QByteArray FileContents(const QString& path) {
    QFile file(path);
    // An unreadable file and an empty one give the same result here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFileContents(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void AnswerSaveDialog(QWidget& modal, const QString& path) {
    if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
        dialog->selectFile(path);
        // Accepted once this answer has returned: the question whether to replace the file
        // opens inside the acceptance, and must be answered too.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        // Null when the box offers no Yes, which is how a plain message is told from the question
        // about replacing a file.
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes != nullptr ? yes : box->buttons().first())->click();
    }
}

TFileSizeLimit::TFileSizeLimit(long bytes) {
    // A write past the limit then fails with EFBIG instead of ending the process.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, so an unprivileged process can raise it again. It holds for
    // the whole process, not just for one file.
    FOldLimit = static_cast<long>(limit.rlim_cur);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TFileSizeLimit::~TFileSizeLimit() {
    rlimit limit{};
    // Read afresh so that the hard limit is passed back as it stands and only the soft one
    // changes.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(FOldLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void MainWindowTest::SetUp() {
    Main = std::make_unique<TMain>();
    Main->show();
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
}

void MainWindowTest::TearDown() {
    Main->close();
    Main.reset();
}

void FreshSettingsWindowTest::SetUp() {
    ProgramSettings().clear();
    MainWindowTest::SetUp();
}

void FreshSettingsWindowTest::TearDown() {
    MainWindowTest::TearDown();
    // Cleared after the window is destroyed, so that anything it stores while closing goes too.
    ProgramSettings().clear();
}

void BilingualWindowTest::SetUp() {
    UseLanguage(GetParam());
    MainWindowTest::SetUp();
}

void BilingualWindowTest::TearDown() {
    MainWindowTest::TearDown();
    // The language outlives the fixture, so Italian is put back for the tests that follow in this
    // process.
    UseLanguage(TLanguage::Italian);
}

void MainWindowTest::FocusOn(QWidget& widget) {
    // A modal box that closed leaves no window active on the offscreen platform.
    if (!Main->isActiveWindow()) {
        Main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
    }
    widget.setFocus(Qt::TabFocusReason);
}

void TypeText(QWidget& widget, const QString& text) {
    // Goes by UTF-16 units: a character outside the basic plane would arrive as two key presses.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

void MainWindowTest::StartAndWaitForFrame() {
    QTest::mouseClick(Main->AttivaBut, Qt::LeftButton);
    // A start that was refused fails here at once, before the wait for a picture.
    ASSERT_TRUE(Main->IsThreadRunning());
    ASSERT_TRUE(WaitUntil([&] { return CountPixels(Main->Graph.Picture(), Red) > 0; }));
}

bool MainWindowTest::WaitForIdle() {
    return WaitUntil([&] { return !Main->IsThreadRunning(); });
}
