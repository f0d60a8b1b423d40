// The picture's menu: its actions and when they are enabled, their keys, saving and copying the
// picture, and stepping a paused run by exactly one frame.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "frames/FrameClock.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/GraphView.h"
#include "ui/ParameterEdit.h"
#include "ui/PausePlayCaptions.h"

namespace {}  // namespace

class PictureMenuTest : public MainWindowTest {
  protected:
    // The click only asks for the pause; the run halts a little later, and only then do the frame
    // count and the shown time hold still. The button is a toggle, so call this on a run that is
    // not paused. A failed ASSERT ends this helper, not the calling test.
    void PauseAndWaitUntilHalted() {
        QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return Main->IsRunHalted(); }));
    }
};

TEST_F(PictureMenuTest, ActionsKeysAndEnabledStatesFollowTheRun) {
    const QList<QAction*> actions = Main->PictureMenu->actions();
    QStringList captions;
    for (const QAction* action : actions) {
        // Separators are actions too and would add texts of their own to the list.
        if (!action->isSeparator()) captions << action->text();
    }
    EXPECT_EQ(captions, QStringList({"Salva fotogramma come PNG...", "Salva animazione come GIF...",
                                     "Salva i punti come CSV...", "Copia fotogramma",
                                     "Avanza di un fotogramma", "Presentazione",
                                     "Colori per proiettore", "Mostra", "Togli la sonda",
                                     "Sorgente...", "Linee esatte"}));
    EXPECT_EQ(Main->SavePngAction->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(Main->PresentAction->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(Main->SaveGifAction->shortcut(), QKeySequence("Ctrl+Shift+S"));
    EXPECT_EQ(Main->CopyAction->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(Main->StepAction->shortcut(), QKeySequence(Qt::Key_Right));

    // Reads the states anew at each call, in the order PNG, GIF, CSV, copy, step; the expected
    // vectors below use the same order.
    const auto enabled = [&] {
        return std::vector<bool>{Main->SavePngAction->isEnabled(), Main->SaveGifAction->isEnabled(),
                                 Main->SaveCsvAction->isEnabled(), Main->CopyAction->isEnabled(),
                                 Main->StepAction->isEnabled()};
    };
    // Saving and copying are possible even before the first run, as there is already a picture,
    // the empty grid. Only the step depends on the run: it needs one that is halted.
    const std::vector<bool> allButStep{true, true, true, true, false};
    EXPECT_EQ(enabled(), allButStep);
    StartAndWaitForFrame();
    EXPECT_EQ(enabled(), allButStep);
    PauseAndWaitUntilHalted();
    EXPECT_EQ(enabled(), std::vector<bool>(5, true));
    QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
    // Checked without waiting: the click on Play itself must disable the step, before another
    // frame is shown.
    EXPECT_EQ(enabled(), allButStep);
    QTest::mouseClick(Main->DisattivaBut, Qt::LeftButton);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(enabled(), allButStep);
}

TEST_F(PictureMenuTest, RightButtonOnThePictureOpensTheMenuElsewhereNot) {
    // Sends the event straight to the widget, with its centre in both local and global
    // coordinates. A context menu event that a widget ignores goes on to its parents, so the click
    // on the button also shows that the window behind it opens no menu.
    const auto rightClick = [&](QWidget* widget) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, widget->rect().center(),
                                widget->mapToGlobal(widget->rect().center()));
        QApplication::sendEvent(widget, &event);
    };
    rightClick(Main->InofBut);
    EXPECT_FALSE(Main->PictureMenu->isVisible());
    rightClick(Main->GraphView);
    EXPECT_TRUE(WaitUntil([&] { return Main->PictureMenu->isVisible(); }));
    // Closed here so that the popup does not outlive the test's use of the window.
    Main->PictureMenu->close();
}

TEST_F(PictureMenuTest, StepDrawsExactlyTheNextFrameAndStaysPaused) {
    StartAndWaitForFrame();
    PauseAndWaitUntilHalted();
    // Taken once the run is halted; a value read earlier could be outdated by a frame still on its
    // way.
    const int shown = Main->FramesShown();
    const float time = Main->ShownTime();
    TParameters values;
    // CheckParameters returns an error or nothing; with nothing, values holds the numbers of the
    // default texts, of which the time step is used below.
    ASSERT_FALSE(CheckParameters(DefaultParameterTexts(), values).has_value());

    // The arrow key in a field moves its cursor and steps nothing.
    FocusOn(*Main->KEdit);
    // From the start of the text the arrow has a character to pass, so the cursor must go from 0
    // to 1.
    Main->KEdit->setCursorPosition(0);
    QTest::keyClick(Main->KEdit, Qt::Key_Right);
    EXPECT_EQ(Main->KEdit->cursorPosition(), 1);
    EXPECT_TRUE(Main->IsRunHalted());
    EXPECT_EQ(Main->FramesShown(), shown);

    FocusOn(*Main->PausePlay);
    QTest::keyClick(Main->PausePlay, Qt::Key_Right);
    // Halted alone is already true before the step, so the wait also needs a new frame. It accepts
    // more than one, which leaves it to the next check to catch a step that goes too far.
    ASSERT_TRUE(WaitUntil([&] { return Main->FramesShown() > shown && Main->IsRunHalted(); }));
    EXPECT_EQ(Main->FramesShown(), shown + 1);
    EXPECT_EQ(Main->ShownTime(), NextFrameTime(time, values.TimeStep));
    EXPECT_EQ(Main->PausePlay->text(), PlayCaption());
    // Compares the picture with one drawn apart for the same time, so a step that advanced the
    // time but not the drawing would fail.
    EXPECT_TRUE(Main->Graph.Picture() == DefaultFrameAt(Main->ShownTime(), TMain::PictureSize, 1));

    // Play goes on from there.
    QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
    // One frame more than the step gave, so the stepped frame alone does not satisfy it.
    EXPECT_TRUE(WaitUntil([&] { return Main->FramesShown() > shown + 1; }));
}

// Paused with Alt+P from inside a field, a click on the picture takes the focus, so the Right
// arrow steps instead of moving the field's cursor; the frame around the picture shows the focus.
TEST_F(PictureMenuTest, AClickOnThePictureTakesTheFocusAndTheRightArrowThenSteps) {
    const QColor unfocused(Qt::black);
    // A lambda, because the panel's colour changes with the focus and has to be read again at each
    // check.
    const auto frame = [&] { return Main->Panel1->palette().color(QPalette::Window); };
    StartAndWaitForFrame();
    FocusOn(*Main->KEdit);
    // Alt+P is the mnemonic of the button's caption, &Pausa. It presses the button without giving
    // it the focus, which the check on KEdit below confirms.
    QTest::keyClick(Main->KEdit, Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return Main->IsRunHalted(); }));
    ASSERT_EQ(QApplication::focusWidget(), Main->KEdit);
    EXPECT_EQ(frame(), unfocused);

    QTest::mouseClick(Main->GraphView, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(QApplication::focusWidget(), Main->GraphView);
    EXPECT_NE(frame(), unfocused);
    const int shown = Main->FramesShown();
    const int cursor = Main->KEdit->cursorPosition();
    // Sent to whichever widget has the focus, as a real key press would be, so the result depends
    // on the click having moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_TRUE(WaitUntil([&] { return Main->FramesShown() > shown && Main->IsRunHalted(); }));
    EXPECT_EQ(Main->FramesShown(), shown + 1);
    EXPECT_EQ(Main->KEdit->cursorPosition(), cursor);

    // The focus leaves with Tab, the frame turns black again, and Shift+Tab brings both back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The picture is the last stop before FreqEdit in the tab order, so a single Tab or Shift+Tab
    // crosses between them.
    EXPECT_EQ(QApplication::focusWidget(), Main->FreqEdit);
    EXPECT_EQ(frame(), unfocused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Main->GraphView);
    EXPECT_NE(frame(), unfocused);
}

TEST_F(PictureMenuTest, SavesAndCopiesThePictureAsShown) {
    StartAndWaitForFrame();
    PauseAndWaitUntilHalted();
    // A deep copy, so later drawing into the graph's picture cannot change what the file and the
    // clipboard are compared with.
    const QImage shown = Main->Graph.Picture().copy();

    QTemporaryDir folder;
    const QString path = folder.filePath("fotogramma.png");
    {
        // The answerer must exist before the trigger, which returns only after the modal save
        // window has been answered.
        TModalBoxAnswerer answerer([&](QWidget& modal) { AnswerSaveDialog(modal, path); });
        Main->SavePngAction->trigger();
    }
    // A loaded PNG may come back in another pixel format, so it is converted before the pixels are
    // compared.
    EXPECT_TRUE(QImage(path).convertToFormat(shown.format()) == shown);
    // Hidden files are listed as well, so a temporary file left behind by the save would show up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"fotogramma.png"}));

    // Ctrl+C copies the picture, unless a field has the focus: then the field's text.
    FocusOn(*Main->PausePlay);
    QTest::keyClick(Main->PausePlay, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().convertToFormat(shown.format()) == shown);
    FocusOn(*Main->REdit);
    // Ctrl+C in a field copies only the selection, so the text is selected first.
    Main->REdit->selectAll();
    QTest::keyClick(Main->REdit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.5");
}

// A write that fails (the disk is full) says why and keeps the old file.
TEST_F(PictureMenuTest, SaveThatFailsSaysWhyAndKeepsWhatWasThere) {
    QTemporaryDir folder;
    const QString path = folder.filePath("fotogramma.png");
    WriteFileContents(path, "before");
    TModalBoxAnswerer answerer([&](QWidget& modal) { AnswerSaveDialog(modal, path); });
    {
        // The limit lasts only for this block, so the checks and the folder's removal run without
        // it.
        TFileSizeLimit full(100);
        Main->SavePngAction->trigger();
    }
    // The second box appears because the file already exists; the error comes last, at index 2.
    ASSERT_EQ(answerer.Seen().size(), 3u);  // the save window, the question to replace, the error
    EXPECT_TRUE(answerer.Seen()[2].IsCritical);
    // Only the beginning is compared, since the reason after the colon comes from the system; a
    // failure prints the whole text.
    EXPECT_TRUE(answerer.Seen()[2].Text.startsWith("Errore: impossibile salvare " + path + ": "))
        << answerer.Seen()[2].Text.toStdString();
    // The old contents survive only if the new picture is not written straight over the file.
    EXPECT_EQ(FileContents(path), "before");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"fotogramma.png"}));
}
