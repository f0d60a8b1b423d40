// Saving the animation as a GIF or as the CSV of its points from the window: the same bytes as
// vortelin-render writes for the same texts, in the background beside a running animation, and
// nothing half-written when it is cancelled or fails.

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/WindowTestSupport.h"
#include "ui/ParameterEdit.h"

namespace {

QStringList Entries(const QTemporaryDir& folder) {
    return QDir(folder.path())
        .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
}

// Answers the save dialog with `path`, the frame count with `frames`, and notes what it saw.
class TExportAnswers {
  public:
    TExportAnswers(const QString& path, int frames = 0)
        : FAnswerer([this, path, frames](QWidget& modal) {
              if (auto* input = qobject_cast<QInputDialog*>(&modal)) {
                  AskedDefault = input->intValue();
                  input->setIntValue(frames);
                  input->accept();
              } else {
                  AnswerSaveDialog(modal, path);
              }
          }) {}

    const std::vector<TModalBoxAnswerer::TSeenBox>& Seen() const { return FAnswerer.Seen(); }
    int AskedDefault = 0;

  private:
    TModalBoxAnswerer FAnswerer;
};

}  // namespace

class AnimationExportTest : public MainWindowTest {
  protected:
    void SetTexts(const TParameterTexts& texts) {
        Main->FreqEdit->setText(QString::fromStdString(texts.Omega));
        Main->KEdit->setText(QString::fromStdString(texts.WaveNumber));
        Main->Cedit->setText(QString::fromStdString(texts.Constants));
        Main->DTEdit->setText(QString::fromStdString(texts.TimeStep));
        Main->REdit->setText(QString::fromStdString(texts.RMax));
        Main->DREdit->setText(QString::fromStdString(texts.GridStep));
    }

    // What vortelin-render writes for `texts`.
    void Render(const TParameterTexts& texts, int frames, const QString& gif, const QString& csv) {
        const auto q = [](const std::string& text) { return QString::fromStdString(text); };
        QProcess render;
        render.start(
            VORTELIN_RENDER_PROGRAM,
            {"--omega", q(texts.Omega), "--k", q(texts.WaveNumber), "--constants",
             q(texts.Constants), "--dt", q(texts.TimeStep), "--rmax", q(texts.RMax), "--dr",
             q(texts.GridStep), "--frames", QString::number(frames), "--gif", gif, "--csv", csv});
        ASSERT_TRUE(render.waitForFinished(120000));
        ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    }

    void WaitForExport() {
        ASSERT_TRUE(WaitUntil([&] { return !Main->IsExporting(); }, 60000));
    }
};

// One period is 2π / (|ω|·Dt) frames: 16 for the defaults, 10 here; past 1000 frames the window
// asks how many, offering 1000.
TEST_F(AnimationExportTest, GifAndCsvAreTheRenderersBytesWhileTheAnimationRuns) {
    struct TCase {
        TParameterTexts Texts;
        int Frames;
        int Answer;  // to the question how many frames; 0: not asked
    };
    TParameterTexts heavy = DefaultParameterTexts();
    heavy.Constants = "-3/0.5/2";
    heavy.TimeStep = "1.1111E-10";
    heavy.RMax = "0.3";
    heavy.GridStep = "0.1";
    TParameterTexts long_period = DefaultParameterTexts();
    long_period.TimeStep = "1E-13";
    const TCase cases[] = {{DefaultParameterTexts(), 16, 0}, {heavy, 10, 0}, {long_period, 3, 3}};

    StartAndWaitForFrame();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts.TimeStep + " " + c.Texts.Constants);
        QTemporaryDir folder;
        SetTexts(c.Texts);
        for (const bool gif : {true, false}) {
            const QString path = folder.filePath(gif ? "window.gif" : "window.csv");
            TExportAnswers answers(path, c.Answer);
            (gif ? Main->SaveGifAction : Main->SaveCsvAction)->trigger();
            ASSERT_TRUE(Main->IsExporting());
            EXPECT_FALSE(Main->SaveGifAction->isEnabled());
            WaitForExport();
            EXPECT_EQ(answers.AskedDefault, c.Answer != 0 ? 1000 : 0);
        }
        EXPECT_TRUE(Main->IsThreadRunning());
        Render(c.Texts, c.Frames, folder.filePath("render.gif"), folder.filePath("render.csv"));
        const QByteArray gif = FileContents(folder.filePath("window.gif"));
        EXPECT_FALSE(gif.isEmpty());
        EXPECT_TRUE(gif == FileContents(folder.filePath("render.gif")));
        const QByteArray csv = FileContents(folder.filePath("window.csv"));
        EXPECT_TRUE(csv.startsWith("frame,t,slot,C,bank,index,x,y\n"));
        EXPECT_TRUE(csv == FileContents(folder.filePath("render.csv")));
        EXPECT_EQ(Entries(folder).size(), 4);
    }
}

TEST_F(AnimationExportTest, FieldsAreCheckedAsByTheStartButton) {
    struct TCase {
        QLineEdit* Field;
        QString Text;
        QString Message;
    };
    const TCase cases[] = {
        {Main->KEdit, "abc", "Errore nel parametro k!"},
        {Main->Cedit, "1//2", "Errore nel parametro c!"},
        {Main->REdit, "0", "Errore: Floating point division by zero"},
    };
    for (const TCase& c : cases) {
        Main->Button1->click();
        c.Field->setText(c.Text);
        TModalBoxAnswerer answerer;
        Main->SaveCsvAction->trigger();
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen()[0].Text, c.Message);
        EXPECT_FALSE(Main->IsExporting());
    }
}

TEST_F(AnimationExportTest, CancelLeavesWhatWasThereBefore) {
    QTemporaryDir folder;
    const QString path = folder.filePath("animazione.gif");
    WriteFileContents(path, "before");
    Main->DTEdit->setText("1E-13");  // thousands of frames: far from done when cancelled
    TExportAnswers answers(path, 100000);
    Main->SaveGifAction->trigger();
    ASSERT_TRUE(Main->IsExporting());
    ASSERT_NE(Main->ExportProgress, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return Main->ExportProgress->value() > 0; }, 30000));
    QPushButton* cancel = Main->ExportProgress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Annulla");
    cancel->click();
    WaitForExport();
    EXPECT_EQ(FileContents(path), "before");
    EXPECT_EQ(Entries(folder), QStringList({"animazione.gif"}));
    // No box: a cancel is no failure. Only the overwrite question was asked.
    for (const auto& seen : answers.Seen()) EXPECT_FALSE(seen.IsCritical);
}

// A write that fails (the disk is full) ends the export with the reason and keeps the old file;
// a name as long as the file system takes is fine, though its temporary twin's would be longer.
TEST_F(AnimationExportTest, FailureSaysWhyAndKeepsWhatWasThere) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QString(247, 'a') + ".gif");
    WriteFileContents(path, "before");
    TModalBoxAnswerer answerer([&](QWidget& modal) { AnswerSaveDialog(modal, path); });
    {
        TFileSizeLimit full(10000);
        Main->SaveGifAction->trigger();
        WaitForExport();
    }
    ASSERT_TRUE(WaitUntil([&] { return answerer.Seen().size() == 3; }));
    EXPECT_TRUE(answerer.Seen()[2].IsCritical);
    EXPECT_TRUE(answerer.Seen()[2].Text.startsWith("Errore: impossibile scrivere " + path + ": "))
        << answerer.Seen()[2].Text.toStdString();
    EXPECT_EQ(FileContents(path), "before");
    EXPECT_EQ(Entries(folder).size(), 1);
    EXPECT_TRUE(Main->SaveGifAction->isEnabled());

    Main->SaveGifAction->trigger();
    WaitForExport();
    EXPECT_TRUE(FileContents(path).startsWith("GIF89a"));
    EXPECT_EQ(Entries(folder).size(), 1);
}
