// The main window as it comes up: texts, layout, focus, tab order and hints.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "tests/ui/WindowTestSupport.h"
#include "ui/GraphView.h"
#include "ui/HintText.h"
#include "ui/ParameterEdit.h"

namespace {

struct TControl {
    const char* Name;
    QWidget* Widget;
    QRect Geometry;
    QString Text;
    bool Enabled;
    bool Visible;
};

QString TextOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    return {};
}

}  // namespace

TEST_F(MainWindowTest, StartsWithTheDefaultsInAFixedWindow) {
    EXPECT_EQ(Main->windowTitle(), "Vortelin...");
    EXPECT_EQ(QApplication::applicationName(), "Animazione Vortelin");
    EXPECT_EQ(Main->size(), QSize(534, 404));
    EXPECT_EQ(Main->minimumSize(), Main->maximumSize());
    const Qt::WindowFlags flags = Main->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(Main->windowIcon().isNull());
    EXPECT_EQ(Main->font().family(), "MS Sans Serif");
    EXPECT_EQ(Main->font().pixelSize(), 11);
    EXPECT_EQ(QApplication::focusWidget(), Main->FreqEdit);
    EXPECT_FALSE(Main->IsThreadRunning());

    const TControl controls[] = {
        {"Panel1", Main->Panel1, {0, 0, 404, 404}, {}, true, true},
        {"Graph", Main->GraphView, {2, 2, 400, 400}, {}, true, true},
        {"Panel2", Main->Panel2, {404, 0, 130, 404}, {}, true, true},
        {"FreqEdit", Main->FreqEdit, {40, 15, 82, 21}, "5654866777", true, true},
        {"KEdit", Main->KEdit, {40, 39, 82, 21}, "1.8850E+001", true, true},
        {"Cedit", Main->Cedit, {40, 63, 82, 21}, "-10/-8/-3/-1/1/3/8/10", true, true},
        {"DTEdit", Main->DTEdit, {40, 87, 82, 21}, "6.9444E-011", true, true},
        {"REdit", Main->REdit, {40, 111, 82, 21}, "0.5", true, true},
        {"DREdit", Main->DREdit, {40, 135, 82, 21}, "0.125", true, true},
        {"AttivaBut", Main->AttivaBut, {13, 162, 57, 20}, "&Procedi", true, true},
        {"DisattivaBut", Main->DisattivaBut, {73, 162, 45, 20}, "&Stop", false, true},
        {"PausePlay", Main->PausePlay, {13, 184, 105, 20}, "&Pausa", false, true},
        {"Button1", Main->Button1, {13, 206, 105, 20}, "&Valori di default", true, true},
        {"Bevel1", Main->Bevel1, {4, 227, 122, 3}, {}, true, true},
        {"Button2", Main->Button2, {12, 233, 105, 20}, "&Salva parametri", true, false},
        {"Button3", Main->Button3, {12, 255, 105, 20}, "C&arica parametri", true, false},
        {"Bevel2", Main->Bevel2, {4, 276, 122, 3}, {}, true, false},
        {"InofBut", Main->InofBut, {12, 336, 105, 20}, "&Informazioni...", true, true},
        {"CloseBut", Main->CloseBut, {12, 368, 105, 20}, "&Chiudi", true, true},
    };
    for (const TControl& control : controls) {
        SCOPED_TRACE(control.Name);
        EXPECT_EQ(control.Widget->geometry(), control.Geometry);
        EXPECT_EQ(TextOf(control.Widget), control.Text);
        EXPECT_EQ(control.Widget->isEnabled(), control.Enabled);
        EXPECT_EQ(control.Widget->isVisible(), control.Visible);
    }

    // The black frame around the picture, and the empty grid drawn on it.
    EXPECT_EQ(Main->Panel1->palette().color(QPalette::Window), QColor(Qt::black));
    const QImage picture = Main->Graph.Picture();
    EXPECT_EQ(picture.size(), QSize(400, 400));
    EXPECT_GT(CountPixels(picture, WhitePixel), 1000);
    EXPECT_EQ(CountPixels(picture, RedPixel), 0);
    EXPECT_EQ(CountPixels(picture, WhitePixel) + CountPixels(picture, 0xff000000), 400 * 400);
}

TEST_F(MainWindowTest, LabelsShowGreekLettersRightAlignedBesideTheirFields) {
    const std::tuple<QLabel*, QWidget*, QString, int> labels[] = {
        {Main->Label1, Main->FreqEdit, "ω=", 16}, {Main->Label2, Main->KEdit, "k=", 40},
        {Main->Label3, Main->Cedit, "C=", 64},    {Main->Label4, Main->DTEdit, "Δt=", 88},
        {Main->Label5, Main->REdit, "ρ=", 112},   {Main->Label6, Main->DREdit, "Δr=", 136},
    };
    for (const auto& [label, field, text, top] : labels) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->buddy(), field);
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_EQ(label->geometry().right() + 1, 37);
        EXPECT_EQ(label->geometry().top(), top);
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
}

TEST_F(MainWindowTest, TabSkipsDisabledAndHiddenButtons) {
    QWidget* const expected[] = {Main->KEdit,   Main->Cedit,     Main->DTEdit,  Main->REdit,
                                 Main->DREdit,  Main->AttivaBut, Main->InofBut, Main->CloseBut,
                                 Main->Button1, Main->FreqEdit};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }

    // With a run going, stop and pause join the order in their places.
    StartAndWaitForFrame();
    const QWidget* running[] = {Main->DisattivaBut, Main->InofBut,   Main->CloseBut,
                                Main->Button1,      Main->PausePlay, Main->FreqEdit};
    FocusOn(*Main->DREdit);
    for (const QWidget* next : running) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST(ExpandHintBreaks, ReplacesEveryCaretByACarriageReturn) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"Massimo valore di r", "Massimo valore di r"},
        {"uno^due", "uno\rdue"},
        {"^uno^^due^", "\runo\r\rdue\r"},
    };
    for (const auto& [hint, expanded] : cases) EXPECT_EQ(ExpandHintBreaks(hint), expanded);
}

TEST_F(MainWindowTest, HintsShowOnTwoLinesWhereTheTextBreaks) {
    const QString constantsHint =
        "Costanti per la soluzione dell'equazione.\nPer inserire più costanti separarle con il "
        "carattere \"/\".";
    const QString timeStepHint =
        "Passo temporale per l'animazione.\nTale passo viene aggiornato automaticamente ad 1/16 "
        "del periodo d'onda se si modifica la frequenza.";
    const std::pair<QWidget*, QString> hints[] = {
        {Main->FreqEdit, "Frequenza operativa"},
        {Main->KEdit, ""},
        {Main->Cedit, constantsHint},
        {Main->DTEdit, timeStepHint},
        {Main->REdit, "Massimo valore di r"},
        {Main->DREdit, "Passo idi visualizzazione suddivisioni per r"},
        {Main->AttivaBut, ""},
    };
    for (const auto& [widget, hint] : hints) EXPECT_EQ(widget->toolTip(), hint);

    // The defaults again find no "^" left to replace.
    QTest::mouseClick(Main->Button1, Qt::LeftButton);
    EXPECT_EQ(Main->Cedit->toolTip(), constantsHint);

    // The tool tip really is two lines high.
    const auto tipHeight = [&](const QString& text) {
        QToolTip::showText(Main->Cedit->mapToGlobal(QPoint(5, 5)), text, Main->Cedit);
        QWidget* tip = nullptr;
        WaitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
            }
            return tip != nullptr;
        });
        const int height = tip != nullptr ? tip->sizeHint().height() : 0;
        QToolTip::hideText();
        return height;
    };
    const int oneLine = tipHeight("Costanti per la soluzione dell'equazione.");
    const int shown = tipHeight(Main->Cedit->toolTip());
    const int lineHeight = QFontMetrics(QToolTip::font()).lineSpacing();
    EXPECT_GE(shown - oneLine, lineHeight - 1);
    EXPECT_LT(shown - oneLine, 2 * lineHeight);
}
