// Typing parameters: k and Dt follow ω, the key filters, the start button's checks and the
// parameter file buttons.

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>

#include "params/ParameterFile.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/ParameterEdit.h"

using TSeenBox = TModalBoxAnswerer::TSeenBox;

// The figures fit k = ω / 3E8 and Dt = a sixteenth of the period 2π / ω. The initial ω of
// 5654866777 gives 18.85 and 6.9444E-011; 1E9 gives 3.3333 and 2π / 1E9 / 16 = 3.9270E-010.
TEST_F(MainWindowTest, KAndDtFollowOmegaWheneverItsFieldGainsOrLosesTheFocus) {
    // Entering the field replaces a hand-typed k by the derived one.
    FocusOn(*Main->KEdit);
    Main->KEdit->setText("5");
    // It is the focus reaching FreqEdit, not a change of its text, that overwrites the 5: the ω is
    // still the initial one.
    FocusOn(*Main->FreqEdit);
    EXPECT_EQ(Main->KEdit->text(), "1.8850E+001");

    Main->FreqEdit->setText("1E9");
    FocusOn(*Main->Cedit);
    EXPECT_EQ(Main->KEdit->text(), "3.3333E+000");
    EXPECT_EQ(Main->DTEdit->text(), "3.9270E-010");

    // No number: nothing changes and nothing is said.
    TModalBoxAnswerer answerer;
    FocusOn(*Main->FreqEdit);
    Main->FreqEdit->setText("abc");
    FocusOn(*Main->Cedit);
    EXPECT_EQ(Main->KEdit->text(), "3.3333E+000");
    EXPECT_TRUE(answerer.Seen().empty());
}

// k is written before Dt is computed, so the point of failure decides what is left. With 0, k
// becomes 0 and then the division by ω fails; with 1E39, beyond the largest float of about 3.4E38,
// k is not reached. Dt keeps its old value both times.
TEST_F(MainWindowTest, AnOmegaThatBreaksTheDerivationIsReportedAsAnUncaughtError) {
    struct TCase {
        const char* Omega;
        const char* WaveNumber;
        const char* Message;
    };
    const TCase cases[] = {
        {"0", "0.0000E+000", "Floating point division by zero."},
        {"1E39", "1.8850E+001", "Floating point overflow."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Omega);
        // Entering the field with the valid ω left by the previous pass derives k again, so the 0
        // of the first case is back at 1.8850E+001 before 1E39 is tried.
        FocusOn(*Main->FreqEdit);
        Main->FreqEdit->setText(c.Omega);
        TModalBoxAnswerer answerer;
        FocusOn(*Main->REdit);
        ASSERT_TRUE(WaitUntil([&] { return !answerer.Seen().empty(); }));
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen()[0].Caption, "Animazione Vortelin");
        EXPECT_EQ(answerer.Seen()[0].Text, c.Message);
        EXPECT_EQ(Main->KEdit->text(), c.WaveNumber);
        EXPECT_EQ(Main->DTEdit->text(), "6.9444E-011");
        // The window goes on working.
        Main->FreqEdit->setText("5654866777");
    }

    // The error is shown where it is raised: nothing crosses Qt's own focus handling, so nothing
    // escapes the focus signal either.
    Main->FreqEdit->setText("0");
    TModalBoxAnswerer answerer;
    // The signal is emitted directly, without a change of focus, so an exception leaving its
    // handler would reach this line. The box is answered within the call, hence no waiting below.
    EXPECT_NO_THROW(emit Main->FreqEdit->FocusLeft());
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].Text, "Floating point division by zero.");
}

// A comma becomes a point and e becomes E. Cedit keeps the slash between its constants, while
// FreqEdit and DTEdit drop it, so 1/2 is shown as 12.
TEST_F(MainWindowTest, KeyFiltersChangeOrDropTypedCharactersOnly) {
    struct TCase {
        TParameterEdit* Field;
        const char* Typed;
        const char* Shown;
    };
    const TCase cases[] = {
        {Main->REdit, "1,5e3", "1.5E3"}, {Main->FreqEdit, "+ x/7", "7"},
        {Main->KEdit, "-.9", "-.9"},     {Main->Cedit, "1/-2,5e", "1/-2.5E"},
        {Main->DTEdit, "1/2", "12"},     {Main->DREdit, "àπ1", "1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        c.Field->clear();
        TypeText(*c.Field, QString::fromUtf8(c.Typed));
        EXPECT_EQ(c.Field->text(), c.Shown);
    }

    // Editing keys still work, and pasted text is not filtered.
    QTest::keyClick(Main->REdit, Qt::Key_Backspace);
    EXPECT_EQ(Main->REdit->text(), "1.5E");
    // A paste keeps even the space, so the start button's checks cannot rely on the key filters to
    // have removed bad characters.
    QApplication::clipboard()->setText("a b");
    Main->REdit->clear();
    QTest::keyClick(Main->REdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Main->REdit->text(), "a b");
}

// Text composed by an input method or a dead key is filtered as typed characters are.
TEST_F(MainWindowTest, InputMethodTextPassesTheKeyFilters) {
    struct TCase {
        TParameterEdit* Field;
        const char* Committed;
        const char* Shown;
    };
    const TCase cases[] = {
        {Main->REdit, "é", ""},      {Main->REdit, "1,5e3", "1.5E3"},   {Main->KEdit, "+ 7", "7"},
        {Main->DTEdit, "1/2", "12"}, {Main->Cedit, "1/-2,5", "1/-2.5"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Committed);
        FocusOn(*c.Field);
        c.Field->clear();
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(c.Committed));
        // The whole text arrives in one commit string, not as one key press per character.
        // sendEvent delivers it before returning and does not take ownership, so the event can
        // live on the stack.
        QApplication::sendEvent(c.Field, &event);
        EXPECT_EQ(c.Field->text(), c.Shown);
    }
}

// Name becomes part of the test's name, so it may hold only letters, digits and underscores.
// Message is compared with the whole text of the box.
struct TCheckCase {
    const char* Name;
    // Pointers to members, since the cases are built when the tests are registered, before a
    // window exists; the test applies them to its own window.
    std::vector<std::pair<TParameterEdit * TMain::*, const char*>> Texts;
    const char* Message;
};

// GoogleTest finds this overload by the argument's type and prints the name in its reports instead
// of the struct's raw bytes.
void PrintTo(const TCheckCase& c, std::ostream* out) {
    *out << c.Name;
}

// WithParamInterface adds only the parameter: MainWindowTest already brings the testing::Test
// base, which TestWithParam would add a second time.
class StartChecksTest : public MainWindowTest, public testing::WithParamInterface<TCheckCase> {};

TEST_P(StartChecksTest, TheFirstFailingFieldIsReportedAndNothingStarts) {
    // Takes the focus out of FreqEdit before the texts are set. Otherwise the click on the button
    // would do it, and the derivation would overwrite a k of abc with 1.8850E+001.
    FocusOn(*Main->Cedit);
    for (const auto& [field, text] : GetParam().Texts) (Main.get()->*field)->setText(text);
    TModalBoxAnswerer answerer;
    QTest::mouseClick(Main->AttivaBut, Qt::LeftButton);

    // One box even when two fields are bad: the checks stop at the first failure.
    ASSERT_EQ(answerer.Seen().size(), 1u);
    const TSeenBox& box = answerer.Seen()[0];
    EXPECT_EQ(box.Caption, "Error");
    EXPECT_EQ(box.Text, GetParam().Message);
    EXPECT_TRUE(box.IsCritical);
    EXPECT_EQ(box.Buttons, QStringList{"OK"});
    EXPECT_FALSE(Main->IsThreadRunning());
    EXPECT_TRUE(Main->AttivaBut->isEnabled());
    EXPECT_FALSE(Main->DisattivaBut->isEnabled());
    EXPECT_FALSE(Main->PausePlay->isEnabled());

    // Valid values start as usual afterwards.
    Main->REdit->setText("0.5");
    Main->DREdit->setText("0.125");
    Main->FreqEdit->setText("5654866777");
    Main->KEdit->setText("1.8850E+001");
    Main->DTEdit->setText("6.9444E-011");
    Main->Cedit->setText("1");
    StartAndWaitForFrame();
}

// A zero Dt or grid step gets its field's own message, but a zero maximum radius and 1E39 end in
// the arithmetic error's message. The 7 followed by a space is refused, so texts are not trimmed
// first.
INSTANTIATE_TEST_SUITE_P(
    Messages, StartChecksTest,
    testing::Values(
        TCheckCase{"Omega", {{&TMain::FreqEdit, "abc"}}, "Errore nella frequenza inserita!"},
        TCheckCase{"WaveNumberBeforeRMax",
                   {{&TMain::KEdit, "abc"}, {&TMain::REdit, "abc"}},
                   "Errore nel parametro k!"},
        TCheckCase{"TimeStep", {{&TMain::DTEdit, ""}}, "Errore nel passo temporale!"},
        TCheckCase{"ZeroTimeStep", {{&TMain::DTEdit, "0"}}, "Errore nel passo temporale!"},
        TCheckCase{"Constants", {{&TMain::Cedit, "1//2"}}, "Errore nel parametro c!"},
        TCheckCase{"ElevenConstants",
                   {{&TMain::Cedit, "1/2/3/4/5/6/7/8/9/10/11"}},
                   "Errore nel parametro c!"},
        TCheckCase{"RMax", {{&TMain::REdit, "7 "}}, "Errore nel raggio massimo inserito!"},
        TCheckCase{"GridStep", {{&TMain::DREdit, "x"}}, "Errore nel passo raggio inserito!"},
        TCheckCase{"ZeroGridStep", {{&TMain::DREdit, "0"}}, "Errore nel passo raggio inserito!"},
        TCheckCase{"Overflow", {{&TMain::REdit, "1E39"}}, "Errore: Floating point overflow"},
        TCheckCase{"ZeroRMax", {{&TMain::REdit, "0"}}, "Errore: Floating point division by zero"}),
    [](const testing::TestParamInfo<TCheckCase>& info) { return info.param.Name; });

TEST_F(MainWindowTest, HiddenFileButtonsSaveAndLoadTheSixTexts) {
    const std::string path =
        ParameterFilePath(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    Main->KEdit->setText("abc");
    Main->Cedit->setText("1/2");
    // click() needs no visible button and moves no focus, so k is not derived again and its abc is
    // saved as it stands, unchecked.
    Main->Button2->click();

    // Binary mode keeps the \r\n line ends visible to the comparison, also where text mode would
    // turn them into \n.
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), "5654866777\r\nabc\r\n1/2\r\n6.9444E-011\r\n0.5\r\n0.125\r\n");

    // Overwrites all six, so each value found after loading must have come from the file.
    for (TParameterEdit* field :
         {Main->FreqEdit, Main->KEdit, Main->Cedit, Main->DTEdit, Main->REdit, Main->DREdit}) {
        field->setText("9");
    }
    Main->Button3->click();
    EXPECT_EQ(Main->FreqEdit->text(), "5654866777");
    EXPECT_EQ(Main->KEdit->text(), "abc");
    EXPECT_EQ(Main->Cedit->text(), "1/2");
    EXPECT_EQ(Main->DTEdit->text(), "6.9444E-011");
    EXPECT_EQ(Main->REdit->text(), "0.5");
    EXPECT_EQ(Main->DREdit->text(), "0.125");

    // A line far longer than a line edit keeps by default comes back whole.
    const std::string longOmega(100000, '7');
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the click reads it.
    std::ofstream(path, std::ios::binary) << longOmega << "\r\n";
    Main->Button3->click();
    EXPECT_EQ(Main->FreqEdit->text().size(), longOmega.size());
    Main->Button2->click();
    std::ifstream saved(path, std::ios::binary);
    std::string firstLine;
    std::getline(saved, firstLine, '\r');
    EXPECT_EQ(firstLine.size(), longOmega.size());
    // EXPECT_EQ would print both texts of 100000 digits on a failure.
    EXPECT_TRUE(firstLine == longOmega);
    // Closed before the removal below, which Windows refuses while the file is open.
    saved.close();

    // Without a file every field reads empty, silently.
    QFile::remove(QString::fromStdString(path));
    TModalBoxAnswerer answerer;
    Main->Button3->click();
    EXPECT_TRUE(Main->FreqEdit->text().isEmpty());
    EXPECT_TRUE(Main->DREdit->text().isEmpty());
    EXPECT_TRUE(answerer.Seen().empty());
}
