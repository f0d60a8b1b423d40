// The source in the window: its dialog from the picture's menu, which refuses a bad value with
// its message and changes nothing, exact lines in the same menu, both remembered between runs
// and set for one launch by the command line, and drawn by the next run and export.

#include <QAccessible>
#include <QComboBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "tests/ui/WindowTestSupport.h"
#include "ui/ParameterEdit.h"
#include "ui/ProgramSettings.h"
#include "ui/SourceDialog.h"
#include "ui/WindowCommandLine.h"

namespace {

TSource Antenna(double length) {
    TSource source;
    source.Kind = ESourceKind::Antenna;
    source.Length = length;
    return source;
}

class SourceChoiceTest : public FreshSettingsWindowTest {
  protected:
    // Opens the dialog from the menu, has `fill` set it and presses OK; a refusal's box is
    // closed and the dialog then cancelled. Returns the message boxes seen.
    std::vector<TModalBoxAnswerer::TSeenBox> ChooseSource(
        const std::function<void(TSourceDialog&)>& fill) {
        int opened = 0;
        TModalBoxAnswerer answerer([&](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal))
                return box->buttons().first()->click();
            auto* dialog = qobject_cast<TSourceDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            if (opened++ > 0) return dialog->reject();
            fill(*dialog);
            // Pressed once this answer has returned: a refusal's box opens inside it.
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text() == "OK")
                    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
            }
        });
        Main->SourceAction->trigger();
        std::vector<TModalBoxAnswerer::TSeenBox> boxes;
        for (const auto& seen : answerer.Seen()) {
            if (!seen.Text.isEmpty()) boxes.push_back(seen);
        }
        return boxes;
    }

    // Starts, pauses once the run has shown a frame, and returns the frame shown with its time.
    std::pair<QImage, float> PausedFrame() {
        const int shown = Main->FramesShown();
        QTest::mouseClick(Main->AttivaBut, Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return Main->FramesShown() > shown; }));
        QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return Main->IsRunHalted(); }));
        return {Main->Graph.Picture().copy(), Main->ShownTime()};
    }

    // Plays the paused run on and stops it.
    void Stop() {
        QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
        QTest::mouseClick(Main->DisattivaBut, Qt::LeftButton);
        ASSERT_TRUE(WaitForIdle());
    }
};

TEST(SourceDialog, EnablesOnlyTheFieldsTheKindUsesAndAnswersItsKeys) {
    TSourceDialog dialog(TSource{}, nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(dialog.DipoleButton->isChecked());
    EXPECT_EQ(dialog.LengthEdit->text(), "0.5");
    EXPECT_EQ(dialog.ElementsEdit->text(), "2");
    EXPECT_EQ(dialog.PhaseEdit->text(), "0");

    struct TCase {
        QRadioButton* Kind;
        int Element;  // 0 Hertzian dipoles, 1 antennas
        bool Length, ArrayFields;
    };
    const TCase cases[] = {{dialog.DipoleButton, 1, false, false},
                           {dialog.AntennaButton, 0, true, false},
                           {dialog.ArrayButton, 0, false, true},
                           {dialog.ArrayButton, 1, true, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind->text().toStdString() + " " + std::to_string(c.Element));
        c.Kind->setChecked(true);
        dialog.ElementBox->setCurrentIndex(c.Element);
        EXPECT_EQ(dialog.LengthEdit->isEnabled(), c.Length);
        for (QWidget* field : std::initializer_list<QWidget*>{
                 dialog.ElementsEdit, dialog.SpacingEdit, dialog.PhaseEdit, dialog.ElementBox})
            EXPECT_EQ(field->isEnabled(), c.ArrayFields);
    }

    // Every control by its accelerator, each with a name a screen reader can say.
    // A button's accelerator clicks it a moment later, as a click that shows would.
    dialog.DipoleButton->setChecked(true);
    dialog.ElementBox->setCurrentIndex(0);
    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return dialog.ArrayButton->isChecked(); }));
    QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.ElementBox);
    QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.SpacingEdit);
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return dialog.AntennaButton->isChecked(); }));
    QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.LengthEdit);
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        SCOPED_TRACE(accessible->text(QAccessible::Name).toStdString());
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
        EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty());
    }
}

TEST_F(SourceChoiceTest, ABadValueGivesItsMessageAndChangesNothing) {
    struct TCase {
        const char* Name;
        std::function<void(TSourceDialog&)> Fill;
        const char* Message;
    };
    const TCase cases[] = {
        {"length",
         [](TSourceDialog& d) {
             d.AntennaButton->setChecked(true);
             d.LengthEdit->setText("3.5");
         },
         "Lunghezza non valida: si accetta un numero da 0.05 a 3 (in lunghezze d'onda)."},
        {"elements",
         [](TSourceDialog& d) {
             d.ArrayButton->setChecked(true);
             d.ElementsEdit->setText("2.5");
         },
         "Numero di elementi non valido: si accetta un numero intero da 2 a 8."},
        {"spacing",
         [](TSourceDialog& d) {
             d.ArrayButton->setChecked(true);
             d.SpacingEdit->setText("1-");
         },
         "Spaziatura non valida: si accetta un numero da 0.05 a 2 (in lunghezze d'onda)."},
        {"phase",
         [](TSourceDialog& d) {
             d.ArrayButton->setChecked(true);
             d.PhaseEdit->setText("-180.5");
         },
         "Fase non valida: si accetta un numero da -180 a 180 (in gradi)."},
        {"overlap",
         [](TSourceDialog& d) {
             d.ArrayButton->setChecked(true);
             d.ElementBox->setCurrentIndex(1);
             d.LengthEdit->setText("1");
             d.SpacingEdit->setText("0.99");
         },
         "Antenne sovrapposte: la spaziatura deve essere almeno la lunghezza delle antenne."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto boxes = ChooseSource(c.Fill);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Caption, "Error");
        EXPECT_TRUE(boxes[0].IsCritical);
        EXPECT_EQ(boxes[0].Text, c.Message);
        EXPECT_EQ(Main->ChosenSource(), TSource{});
        EXPECT_FALSE(ProgramSettings().contains("picture/source"));
    }

    // Antennas may touch; a field the chosen kind leaves unused refuses nothing.
    EXPECT_TRUE(ChooseSource([](TSourceDialog& d) {
                    d.ArrayButton->setChecked(true);
                    d.ElementBox->setCurrentIndex(1);
                    d.LengthEdit->setText("0.75");
                    d.SpacingEdit->setText("0.75");
                }).empty());
    TSource touching;
    touching.Kind = ESourceKind::Array;
    touching.Element = EElementKind::Antenna;
    touching.Length = touching.Spacing = 0.75;
    EXPECT_EQ(Main->ChosenSource(), touching);
    EXPECT_TRUE(ChooseSource([](TSourceDialog& d) {
                    d.AntennaButton->setChecked(true);
                    d.ElementsEdit->setText("x");
                }).empty());
    touching.Kind = ESourceKind::Antenna;
    EXPECT_EQ(Main->ChosenSource(), touching);
}

// A choice made while a run animates waits for the next start. How near the exact lines keep to
// the table's is the tracer's own test; here the run draws the very frame of its choice.
TEST_F(SourceChoiceTest, TheNextRunDrawsTheChosenSourceWithTheChosenExactness) {
    ASSERT_TRUE(ChooseSource([](TSourceDialog& d) {
                    d.AntennaButton->setChecked(true);
                    d.LengthEdit->setText("1");
                }).empty());
    const auto [antenna, time] = PausedFrame();
    EXPECT_TRUE(antenna == DefaultFrameAt(time, TMain::PictureSize, 1, 1, Antenna(1)));
    EXPECT_FALSE(antenna == DefaultFrameAt(time, TMain::PictureSize, 1));

    ASSERT_TRUE(ChooseSource([](TSourceDialog& d) { d.DipoleButton->setChecked(true); }).empty());
    Main->ExactLinesAction->trigger();
    const int shown = Main->FramesShown();
    Main->StepAction->trigger();
    ASSERT_TRUE(WaitUntil([&] { return Main->FramesShown() > shown && Main->IsRunHalted(); }));
    EXPECT_TRUE(Main->Graph.Picture() ==
                DefaultFrameAt(Main->ShownTime(), TMain::PictureSize, 1, 1, Antenna(1)));
    Stop();

    const auto [exact, exactTime] = PausedFrame();
    EXPECT_TRUE(exact == DefaultFrameAt(exactTime, TMain::PictureSize, 1, 1, {}, true));
    EXPECT_FALSE(exact == DefaultFrameAt(exactTime, TMain::PictureSize, 1));
}

TEST_F(SourceChoiceTest, TheExportDrawsTheSourceOfTheCommandLineAsTheRendererDoes) {
    const std::vector<std::string> source = {"--source", "array", "--elements", "3",
                                             "--phase",  "90",    "--element",  "antenna",
                                             "--length", "0.5",   "--spacing",  "0.5"};
    Main->Launch(ReadWindowCommandLine(source));
    QTemporaryDir folder;
    const QString path = folder.filePath("window.csv");
    {
        TModalBoxAnswerer answerer([&](QWidget& modal) { AnswerSaveDialog(modal, path); });
        Main->SaveCsvAction->trigger();
        ASSERT_TRUE(WaitUntil([&] { return !Main->IsExporting(); }, 120000));
    }
    QStringList arguments = {"--frames", "16", "--csv", folder.filePath("render.csv")};
    for (const std::string& argument : source) arguments << QString::fromStdString(argument);
    QProcess render;
    render.start(VORTELIN_RENDER_PROGRAM, arguments);
    ASSERT_TRUE(render.waitForFinished(120000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QByteArray csv = FileContents(path);
    EXPECT_FALSE(csv.isEmpty());
    EXPECT_TRUE(csv == FileContents(folder.filePath("render.csv")));
}

TEST_F(SourceChoiceTest, TheChoiceIsRememberedAndTheCommandLineUsesItsOwnForItsLaunch) {
    const auto reopen = [&] {
        Main.reset();
        MainWindowTest::SetUp();
    };
    EXPECT_FALSE(Main->ExactLinesAction->isChecked());
    ASSERT_TRUE(ChooseSource([](TSourceDialog& d) {
                    d.ArrayButton->setChecked(true);
                    d.ElementsEdit->setText("5");
                    d.PhaseEdit->setText("-45");
                }).empty());
    TSource array;
    array.Kind = ESourceKind::Array;
    array.Elements = 5;
    array.PhaseDegrees = -45;

    // The command line's source and exact lines count for its launch alone.
    Main->Launch(ReadWindowCommandLine({"--source", "antenna", "--length", "1", "--exact-lines"}));
    EXPECT_EQ(Main->ChosenSource(), Antenna(1));
    EXPECT_TRUE(Main->ExactLinesChosen());
    EXPECT_TRUE(Main->ExactLinesAction->isChecked());
    // A bad one changes nothing; one that names neither leaves them as they are.
    TModalBoxAnswerer answerer;
    Main->Launch(ReadWindowCommandLine({"--source", "array", "--length", "9"}));
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].Text,
              "Lunghezza non valida: si accetta un numero da 0.05 a 3 (in lunghezze d'onda).");
    Main->Launch(ReadWindowCommandLine({"--palette", "classic"}));
    EXPECT_EQ(Main->ChosenSource(), Antenna(1));
    EXPECT_TRUE(Main->ExactLinesChosen());

    reopen();
    EXPECT_EQ(Main->ChosenSource(), array);
    EXPECT_FALSE(Main->ExactLinesChosen());
    Main->ExactLinesAction->trigger();
    reopen();
    EXPECT_EQ(Main->ChosenSource(), array);
    EXPECT_TRUE(Main->ExactLinesChosen());
    EXPECT_TRUE(Main->ExactLinesAction->isChecked());

    // What this version cannot read leaves the default source.
    ProgramSettings().setValue("picture/elements", "9");
    reopen();
    EXPECT_EQ(Main->ChosenSource(), TSource{});
}

}  // namespace
