// Random sequences of the run buttons, the defaults, the About box, typing into the fields and
// closing, on the real main window: after every step the buttons, their captions and
// ThreadRunning agree with the run state, the focus is only in a field the user clicked, a box
// opens only where a step asks for one, no step hangs, and nothing is drawn once the window is
// closed.
//
// VORTELIN_STRESS_SEQUENCES sets how many sequences run (50 by default), VORTELIN_STRESS_SEED the
// seed of the first; sequence i uses seed + i, and a failure names the seed that repeats it.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/ui/WindowTestSupport.h"
#include "ui/ParameterEdit.h"

namespace {

constexpr int Shards = 5;

unsigned EnvironmentNumber(const char* name, unsigned fallback) {
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const unsigned value = text.toUInt(&ok);
    return ok ? value : fallback;
}

enum class TRun { Idle, Running, Paused, Stopping, StoppingPaused };

const char* NameOf(TRun run) {
    switch (run) {
        case TRun::Idle:
            return "idle";
        case TRun::Running:
            return "running";
        case TRun::Paused:
            return "paused";
        case TRun::Stopping:
            return "stopping";
        case TRun::StoppingPaused:
            return "stopping while paused";
    }
    return "?";
}

enum class TStep { Start, PausePlay, Stop, Defaults, About, Type, Wait, Count };

const char* NameOf(TStep step) {
    const char* const names[] = {"Procedi",         "Pausa/Play", "Stop",   "Valori di default",
                                 "Informazioni...", "typing",     "waiting"};
    return names[static_cast<int>(step)];
}

// Texts typed into each field: valid ones, and ones the checks, the derivation of k and Dt or
// the start refuse with a box.
struct TFieldTexts {
    TParameterEdit* TMain::*Field;
    std::vector<const char*> Texts;
};

const std::vector<TFieldTexts>& FieldTexts() {
    static const std::vector<TFieldTexts> texts{
        {&TMain::FreqEdit, {"5654866777", "1E9", "7E9", "0", ""}},
        {&TMain::KEdit, {"1.8850E001", "5", ""}},
        {&TMain::Cedit, {"-10/-8/-3/-1/1/3/8/10", "1/2", "-3", "1//2"}},
        {&TMain::DTEdit, {"6.9444E-011", "1E-10", "0"}},
        {&TMain::REdit, {"0.5", "2", "0.1", "0"}},
        {&TMain::DREdit, {"0.125", "0.05", "0.002", "0"}},
    };
    return texts;
}

class TSequence {
  public:
    TSequence(unsigned seed, TWatchdog& watchdog)
        : FSeed(seed), FRandom(seed), FWatchdog(watchdog) {}

    void Run() {
        FMain = std::make_unique<TMain>();
        FMain->show();
        Activate();
        FUserFocus = FMain->FreqEdit;  // where the window puts it at start-up
        const int steps = std::uniform_int_distribution(1, 40)(FRandom);
        for (int i = 0; i < steps && !testing::Test::HasFailure(); ++i) {
            const auto step = static_cast<TStep>(
                std::uniform_int_distribution(0, static_cast<int>(TStep::Count) - 1)(FRandom));
            SCOPED_TRACE(testing::Message()
                         << "step " << i << ": " << NameOf(step) << " in state " << NameOf(FRun));
            FWatchdog.Arm(Where(i, NameOf(step)));
            DoStep(step);
            FWatchdog.Disarm();
            if (testing::Test::HasFailure()) break;
            CheckState();
        }
        FWatchdog.Arm(Where(steps, "closing"));
        Close();
        FWatchdog.Disarm();
    }

  private:
    std::string Where(int step, const char* what) const {
        return "VORTELIN_STRESS_SEED=" + std::to_string(FSeed) + ", step " + std::to_string(step) +
               ": " + what;
    }

    void Click(QWidget* widget) {
        if (widget->isEnabled()) FUserFocus = widget;
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    void DoStep(TStep step) {
        const QWidget* focusBefore = FMain->focusWidget();
        const size_t boxesBefore = FBoxes.Seen().size();
        bool boxAllowed = step == TStep::Start || step == TStep::About || step == TStep::Type;
        switch (step) {
            case TStep::Start:
                Start();
                break;
            case TStep::PausePlay:
                PausePlay();
                break;
            case TStep::Stop:
                Stop();
                break;
            case TStep::Defaults:
                Defaults();
                break;
            case TStep::About:
                Click(FMain->InofBut);
                EXPECT_GT(FBoxes.Seen().size(), boxesBefore) << "no About box";
                break;
            case TStep::Type:
                Type();
                break;
            case TStep::Wait:
                ProcessEventsFor(std::uniform_int_distribution(0, 40)(FRandom));
                break;
            case TStep::Count:
                break;
        }
        // The user leaving FreqEdit derives k and Dt, which reports an ω of 0.
        boxAllowed =
            boxAllowed || (focusBefore == FMain->FreqEdit && FMain->focusWidget() != focusBefore);
        for (size_t i = boxesBefore; i < FBoxes.Seen().size(); ++i) {
            EXPECT_TRUE(boxAllowed) << "unexpected box: " << FBoxes.Seen()[i].Text.toStdString();
        }
        // A closed box leaves no window active on the offscreen platform.
        if (FBoxes.Seen().size() != boxesBefore) Activate();
    }

    void Start() {
        const bool idle = SettleStopping() == TRun::Idle;
        const size_t boxesBefore = FBoxes.Seen().size();
        Click(FMain->AttivaBut);
        if (!idle) return;
        if (FMain->IsThreadRunning()) {
            FRun = TRun::Running;
        } else {
            // Leaving FreqEdit for the button may have reported an ω of 0 first.
            EXPECT_GT(FBoxes.Seen().size(), boxesBefore) << "a start that fails says why";
        }
    }

    void PausePlay() {
        const TRun before = SettleStopping();
        Click(FMain->PausePlay);
        switch (before) {
            case TRun::Running:
                FRun = TRun::Paused;
                break;
            case TRun::Paused:
                FRun = TRun::Running;
                break;
            case TRun::Stopping:
                FRun = TRun::StoppingPaused;
                break;
            case TRun::StoppingPaused:
                FRun = TRun::Stopping;
                break;
            case TRun::Idle:
                break;
        }
    }

    void Stop() {
        Click(FMain->DisattivaBut);
        if (FRun == TRun::Running) FRun = TRun::Stopping;
        if (FRun == TRun::Paused) FRun = TRun::StoppingPaused;
    }

    void Defaults() {
        Click(FMain->Button1);
        // During a run the defaults resume a paused thread and stop it; they follow at its end.
        if (FRun != TRun::Idle) FRun = TRun::Stopping;
    }

    void Type() {
        const auto& fields = FieldTexts();
        const TFieldTexts& field =
            fields[std::uniform_int_distribution<size_t>(0, fields.size() - 1)(FRandom)];
        const char* text =
            field.Texts[std::uniform_int_distribution<size_t>(0, field.Texts.size() - 1)(FRandom)];
        TParameterEdit* edit = FMain.get()->*field.Field;
        Click(edit);
        if (QApplication::activeModalWidget() == nullptr && !FMain->isActiveWindow()) Activate();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(*edit, QString::fromLatin1(text));
        EXPECT_EQ(edit->text(), QString::fromLatin1(text));
    }

    // A stopping thread may end at any moment, even just after a pause that came too late to
    // hold its last frame; the state then is idle.
    TRun SettleStopping() {
        const bool stopping = FRun == TRun::Stopping || FRun == TRun::StoppingPaused;
        if (stopping && !FMain->IsThreadRunning()) FRun = TRun::Idle;
        return FRun;
    }

    void CheckState() {
        struct TButtons {
            bool Start, Stop, PausePlay;
            QString Caption;
            bool Running;
            bool operator==(const TButtons&) const = default;
        };
        const TRun run = SettleStopping();
        const bool paused = run == TRun::Paused || run == TRun::StoppingPaused;
        const TButtons expected =
            run == TRun::Idle ? TButtons{true, false, false, "&Pausa", false}
                              : TButtons{false, true, true, paused ? "&Play" : "&Pausa", true};
        const TButtons actual{FMain->AttivaBut->isEnabled(), FMain->DisattivaBut->isEnabled(),
                              FMain->PausePlay->isEnabled(), FMain->PausePlay->text(),
                              FMain->IsThreadRunning()};
        EXPECT_TRUE(actual == expected)
            << "state " << NameOf(run) << ": start " << actual.Start << ", stop " << actual.Stop
            << ", pause " << actual.PausePlay << " " << actual.Caption.toStdString()
            << ", thread running " << actual.Running;
        // Only the user puts the focus into a field: disabling a button never does.
        QWidget* focus = FMain->focusWidget();
        if (qobject_cast<TParameterEdit*>(focus) != nullptr) {
            EXPECT_EQ(focus, FUserFocus) << "the focus moved into a field on its own";
        }
    }

    void Close() {
        Click(FMain->CloseBut);
        EXPECT_FALSE(FMain->isVisible());
        bool drawnAfterClose = false;
        FMain->Graph.SetPresenter([&] { drawnAfterClose = true; });
        // Released as the program's end releases it; nothing of the run may reach it any more.
        FMain.reset();
        QCoreApplication::processEvents();
        EXPECT_FALSE(drawnAfterClose);
    }

    void Activate() {
        FMain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FMain.get()));
    }

    unsigned FSeed;
    std::mt19937 FRandom;
    TWatchdog& FWatchdog;
    std::unique_ptr<TMain> FMain;
    TRun FRun = TRun::Idle;
    const QWidget* FUserFocus = nullptr;
    // Answers every box: message boxes with their button, the About box by closing it.
    TModalBoxAnswerer FBoxes{[](QWidget& box) {
        if (auto* message = qobject_cast<QMessageBox*>(&box)) {
            message->buttons().first()->click();
        } else {
            box.close();
        }
    }};
};

class RunControlStress : public testing::TestWithParam<int> {};

TEST_P(RunControlStress, RandomSequencesKeepTheStateTable) {
    const unsigned sequences = EnvironmentNumber("VORTELIN_STRESS_SEQUENCES", 50);
    const unsigned firstSeed = EnvironmentNumber("VORTELIN_STRESS_SEED", 20261215);
    TWatchdog watchdog;
    for (unsigned i = GetParam(); i < sequences; i += Shards) {
        const unsigned seed = firstSeed + i;
        SCOPED_TRACE(testing::Message() << "repeat with VORTELIN_STRESS_SEED=" << seed
                                        << " VORTELIN_STRESS_SEQUENCES=1");
        TSequence(seed, watchdog).Run();
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, RunControlStress, testing::Range(0, Shards));

}  // namespace
