// The main window as it comes up: texts, layout, focus, tab order and hints.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>
#include <set>

#include "tests/ui/WindowTestSupport.h"
#include "ui/GraphView.h"
#include "ui/HintText.h"
#include "ui/ParameterEdit.h"

namespace {

// One row of the table of expected controls. Name only labels a failure through SCOPED_TRACE,
// Widget points at a control the window owns, and Text is the raw caption, "&" included.
struct TControl {
    const char* Name;
    QWidget* Widget;
    QString Text;
    bool Enabled;
    bool Visible;
};

// Tries a line edit first, then a button. Anything else, such as the two bevels, gives a null
// string, which compares equal to the {} in their table rows.
QString TextOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    return {};
}

}  // namespace

// Runs once per language; Text(...) picks the caption expected in the current one. The control
// table below describes the idle state, so no run may have been started before it is checked.
TEST_P(BilingualWindowTest, StartsWithTheDefaultsInAFixedWindow) {
    EXPECT_EQ(Main->windowTitle(), "Vortelin...");
    EXPECT_EQ(QApplication::applicationName(), "Animazione Vortelin");
    EXPECT_EQ(Main->size(), QSize(534, 404));
    // With minimum and maximum equal, the user has no other size to drag the window to.
    EXPECT_EQ(Main->minimumSize(), Main->maximumSize());
    const Qt::WindowFlags flags = Main->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The two flags are joined first, so the check passes only when neither is set.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(Main->windowIcon().isNull());
    EXPECT_EQ(Main->font().family(), "MS Sans Serif");
    // pixelSize() gives -1 for a font sized in points, so this also demands that the size was set
    // in pixels.
    EXPECT_EQ(Main->font().pixelSize(), 11);
    EXPECT_EQ(QApplication::focusWidget(), Main->FreqEdit);
    EXPECT_FALSE(Main->IsThreadRunning());

    // Enabled and Visible are independent: Button2, Button3 and Bevel2 are expected enabled yet
    // hidden. isVisible() is also false while the window itself is not shown, so the fixture's
    // window must be up by now.
    const TControl controls[] = {
        {"FreqEdit", Main->FreqEdit, "5654866777", true, true},
        {"KEdit", Main->KEdit, "1.8850E+001", true, true},
        {"Cedit", Main->Cedit, "-10/-8/-3/-1/1/3/8/10", true, true},
        {"DTEdit", Main->DTEdit, "6.9444E-011", true, true},
        {"REdit", Main->REdit, "0.5", true, true},
        {"DREdit", Main->DREdit, "0.125", true, true},
        {"AttivaBut", Main->AttivaBut, Text("&Procedi", "&Start"), true, true},
        {"DisattivaBut", Main->DisattivaBut, Text("&Stop", "S&top"), false, true},
        {"PausePlay", Main->PausePlay, Text("&Pausa", "&Pause"), false, true},
        {"Button1", Main->Button1, Text("&Valori di default", "&Defaults"), true, true},
        {"Bevel1", Main->Bevel1, {}, true, true},
        {"Button2", Main->Button2, Text("&Salva parametri", "Sa&ve parameters"), true, false},
        {"Button3", Main->Button3, Text("C&arica parametri", "&Load parameters"), true, false},
        {"Bevel2", Main->Bevel2, {}, true, false},
        {"InofBut", Main->InofBut, Text("&Informazioni...", "&About..."), true, true},
        {"CloseBut", Main->CloseBut, Text("&Chiudi", "&Close"), true, true},
    };
    // What a user sees: every control whole inside the panel, and no two visible ones overlapping.
    const QRect panelInside = Main->Panel2->contentsRect();
    for (const TControl& control : controls) {
        SCOPED_TRACE(control.Name);
        // geometry() is relative to the parent, so the containment check below compares like with
        // like only if the parent is Panel2.
        EXPECT_EQ(control.Widget->parentWidget(), Main->Panel2);
        EXPECT_TRUE(panelInside.contains(control.Widget->geometry()));
        EXPECT_EQ(TextOf(control.Widget), control.Text);
        EXPECT_EQ(control.Widget->isEnabled(), control.Enabled);
        EXPECT_EQ(control.Widget->isVisible(), control.Visible);
        for (const TControl& other : controls) {
            // A control always intersects itself, so it is recognised by its address in the table
            // and skipped. Hidden controls are left out too, since they may share a place with
            // visible ones.
            if (&other == &control || !control.Visible || !other.Visible) continue;
            EXPECT_FALSE(control.Widget->geometry().intersects(other.Widget->geometry()))
                << "overlaps " << other.Name;
        }
    }
    // The panel right of the picture, which shows whole inside its black frame.
    EXPECT_EQ(Main->Panel1->geometry().right() + 1, Main->Panel2->geometry().left());
    // QRect::right() is the last column inside the rectangle, 533 for a panel ending with the
    // 534-pixel window, so 1 is added to get the edge.
    EXPECT_EQ(Main->Panel2->geometry().right() + 1, Main->width());
    EXPECT_EQ(Main->GraphView->size(), QSize(400, 400));
    EXPECT_TRUE(Main->Panel1->rect().contains(Main->GraphView->geometry()));

    // The black frame around the picture, and the empty grid drawn on it.
    EXPECT_EQ(Main->Panel1->palette().color(QPalette::Window), QColor(Qt::black));
    const QImage picture = Main->Graph.Picture();
    EXPECT_EQ(picture.size(), QSize(400, 400));
    EXPECT_GT(CountPixels(picture, White), 1000);
    EXPECT_EQ(CountPixels(picture, Red), 0);
    // The two counts cannot share a pixel, so a sum of 160000 leaves none of another colour, such
    // as the blended edge of a smoothed line or letter.
    EXPECT_EQ(CountPixels(picture, White) + CountPixels(picture, 0xff000000), 400 * 400);
}

TEST_F(MainWindowTest, LabelsShowGreekLettersRightAlignedBesideTheirFields) {
    const std::tuple<QLabel*, QWidget*, QString> labels[] = {
        {Main->Label1, Main->FreqEdit, "ω="}, {Main->Label2, Main->KEdit, "k="},
        {Main->Label3, Main->Cedit, "C="},    {Main->Label4, Main->DTEdit, "Δt="},
        {Main->Label5, Main->REdit, "ρ="},    {Main->Label6, Main->DREdit, "Δr="},
    };
    // The first label sets the reference, so a shift of Label1 alone shows up as failures on the
    // other five.
    const int rightEdge = Main->Label1->geometry().right();
    for (const auto& [label, field, text] : labels) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->buddy(), field);
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_EQ(label->geometry().right(), rightEdge) << "one right edge for every label";
        EXPECT_LT(rightEdge, field->geometry().left());
        EXPECT_GE(label->geometry().left(), 0);
        // The label's top must lie strictly between the top and bottom of its field: beside it and
        // slightly lower, not level with it.
        EXPECT_GT(label->geometry().top(), field->geometry().top());
        EXPECT_LT(label->geometry().top(), field->geometry().bottom());
        // A label narrower than its size hint would cut its text off.
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
}

// The walk relies on the focus starting in FreqEdit and goes round once, back to it. DisattivaBut
// and PausePlay are passed over as disabled, Button2 and Button3 as hidden.
TEST_F(MainWindowTest, TabSkipsDisabledAndHiddenButtonsAndReachesThePicture) {
    QWidget* const expected[] = {Main->KEdit,   Main->Cedit,     Main->DTEdit,  Main->REdit,
                                 Main->DREdit,  Main->AttivaBut, Main->InofBut, Main->CloseBut,
                                 Main->Button1, Main->GraphView, Main->FreqEdit};
    for (QWidget* next : expected) {
        // The key goes to whatever has the focus now, so one wrong stop usually makes the
        // following steps fail as well; the first failure is the one to read.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }

    // With a run going, stop and pause join the order in their places.
    StartAndWaitForFrame();
    const QWidget* running[] = {Main->DisattivaBut, Main->InofBut,   Main->CloseBut, Main->Button1,
                                Main->PausePlay,    Main->GraphView, Main->FreqEdit};
    // Starts the second walk just before the buttons. The first Tab must then land on
    // DisattivaBut, with AttivaBut passed over during the run.
    FocusOn(*Main->DREdit);
    for (const QWidget* next : running) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

// Every button's caption shows whole, and the buttons that can be pressed at the same time
// have accelerators of their own, idle and during a run.
TEST_P(BilingualWindowTest, CaptionsFitTheirButtonsAndAcceleratorsAreDistinct) {
    QPushButton* const buttons[] = {Main->AttivaBut, Main->DisattivaBut, Main->PausePlay,
                                    Main->Button1,   Main->Button2,      Main->Button3,
                                    Main->InofBut,   Main->CloseBut};
    // Measures hidden and disabled buttons too, since their captions must fit whenever they are
    // used.
    const auto checkCaptions = [&] {
        for (QPushButton* button : buttons) {
            SCOPED_TRACE(button->text().toStdString());
            QStyleOptionButton option;
            // initFrom copies the widget's rectangle, state and font metrics but not its caption,
            // which is therefore set by hand.
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // TextShowMnemonic keeps the "&" out of the measured width, so "&Stop" counts as
            // "Stop".
            const QSize text =
                button->fontMetrics().size(Qt::TextShowMnemonic | Qt::TextSingleLine, option.text);
            EXPECT_LE(text.width(), contents.width());
            EXPECT_LE(text.height(), contents.height());
        }
    };
    const auto checkAccelerators = [&] {
        // Local to the call, so keys used in one state do not clash with those of the next.
        std::set<QChar> keys;
        for (const QPushButton* button : buttons) {
            // "&Procedi" and "&Pausa" both use P, which is fine as long as the two are not enabled
            // together.
            if (!button->isVisible() || !button->isEnabled()) continue;
            const QString caption = button->text();
            const qsizetype amp = caption.indexOf('&');
            // Without an "&" there is no letter to read at amp + 1. A failure here leaves only
            // this lambda; the test itself goes on.
            ASSERT_GE(amp, 0) << caption.toStdString();
            EXPECT_TRUE(keys.insert(caption[amp + 1].toLower()).second)
                << caption.toStdString() << " shares its accelerator";
        }
        // Keeps the loop from passing by skipping too much. Idle, AttivaBut, Button1, InofBut and
        // CloseBut give exactly four keys: p, v, i and c in Italian.
        EXPECT_GE(keys.size(), 4u);
    };
    checkCaptions();
    checkAccelerators();
    StartAndWaitForFrame();
    checkAccelerators();
    // Pausing changes this button's caption, so both checks are repeated with the new text.
    QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
    EXPECT_EQ(Main->PausePlay->text(), Text("&Play", "&Play"));
    checkCaptions();
    checkAccelerators();
}

VORTELIN_IN_BOTH_LANGUAGES(BilingualWindowTest);

// Covers no caret, one in the middle, and carets at both ends and doubled. Each gives a carriage
// return of its own: the four in the last case become four, with none merged or trimmed.
TEST(ExpandHintBreaks, ReplacesEveryCaretByACarriageReturn) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"Massimo valore di r", "Massimo valore di r"},
        {"uno^due", "uno\rdue"},
        {"^uno^^due^", "\runo\r\rdue\r"},
    };
    for (const auto& [hint, expanded] : cases) EXPECT_EQ(ExpandHintBreaks(hint), expanded);
}

// The tool tips are expected to hold a line feed, not the carriage return ExpandHintBreaks gives.
// An empty string in the table means the widget must show no hint.
TEST_P(BilingualWindowTest, HintsShowOnTwoLinesWhereTheTextBreaks) {
    const QString constantsHint = Text(
        "Costanti per la soluzione dell'equazione.\nPer inserire più costanti separarle con "
        "il carattere \"/\".",
        "Constants for the solution of the equation.\nTo enter several constants, separate "
        "them with the character \"/\".");
    const QString timeStepHint = Text(
        "Passo temporale per l'animazione.\nTale passo viene aggiornato automaticamente ad "
        "1/16 del periodo d'onda se si modifica la frequenza.",
        "Time step of the animation.\nIt is set automatically to 1/16 of the wave's period "
        "when the frequency is changed.");
    const std::pair<QWidget*, QString> hints[] = {
        {Main->FreqEdit, Text("Frequenza operativa", "Operating frequency")},
        {Main->KEdit, ""},
        {Main->Cedit, constantsHint},
        {Main->DTEdit, timeStepHint},
        {Main->REdit, Text("Massimo valore di r", "Largest value of r")},
        {Main->DREdit, Text("Passo idi visualizzazione suddivisioni per r",
                            "Spacing of the grid's circles in r")},
        {Main->AttivaBut, ""},
        {Main->GraphView, ""},
    };
    for (const auto& [widget, hint] : hints) EXPECT_EQ(widget->toolTip(), hint);

    // The defaults again find no "^" left to replace.
    QTest::mouseClick(Main->Button1, Qt::LeftButton);
    EXPECT_EQ(Main->Cedit->toolTip(), constantsHint);

    // The tool tip really is two lines high.
    const auto tipHeight = [&](const QString& text) {
        QToolTip::showText(Main->Cedit->mapToGlobal(QPoint(5, 5)), text, Main->Cedit);
        QWidget* tip = nullptr;
        // The tip may take a moment to appear, so the top-level windows are polled. Its class is
        // private to Qt, hence the search by class name.
        WaitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
            }
            return tip != nullptr;
        });
        // Read before the tip is hidden. A tip that never appeared counts as 0, which for the full
        // hint makes the difference below negative and fails the test.
        const int height = tip != nullptr ? tip->sizeHint().height() : 0;
        QToolTip::hideText();
        return height;
    };
    // Only the text before the first line feed, shown as a tip of one line for comparison.
    const int oneLine = tipHeight(constantsHint.section('\n', 0, 0));
    const int shown = tipHeight(Main->Cedit->toolTip());
    const int lineHeight = QFontMetrics(QToolTip::font()).lineSpacing();
    // Subtracting the two heights cancels the tip's margins and leaves the added lines. With a
    // line spacing of 15, a difference of 14 to 29 passes: one more line, with a pixel allowed for
    // rounding, but not two.
    EXPECT_GE(shown - oneLine, lineHeight - 1);
    EXPECT_LT(shown - oneLine, 2 * lineHeight);
}
