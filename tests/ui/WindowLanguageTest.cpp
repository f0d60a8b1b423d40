// The window's texts beyond its panel in both languages: the About box, the checks' messages and
// error boxes, the picture's menu and the save, question and progress dialogs.

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/WindowTestSupport.h"
#include "ui/About.h"
#include "ui/ParameterEdit.h"

// The box is modal, so its checks run inside the answerer's callback while it is open. What the
// answerer recorded, such as the caption, is checked once the click has returned.
TEST_P(BilingualWindowTest, AboutBoxShowsItsTextsWhole) {
    TModalBoxAnswerer answerer([&](QWidget& modal) {
        // The cast to a reference throws std::bad_cast if some other modal opens, so a wrong box
        // cannot pass unnoticed.
        auto& box = dynamic_cast<TAboutBox&>(modal);
        EXPECT_EQ(box.ProductName->text(), Text("Animazione Vortelin", "Vortelin Animation"));
        EXPECT_EQ(box.Label1->text(),
                  Text("Programma realizzato per un corso universitario di elettromagnetismo, "
                       "anno accademico 2026/2027.",
                       "A program made for a university course in electromagnetism, academic "
                       "year 2026/2027."));
        // heightForWidth gives the height the wrapped text needs at the label's present width. A
        // translation that wraps onto one line too many makes it exceed the label's own height,
        // and its end would be cut off.
        EXPECT_LE(box.Label1->heightForWidth(box.Label1->width()), box.Label1->height());
        // geometry() is in the parent's coordinates and contentsRect() in Panel1's own, so the two
        // edges compare directly as long as ProductName is a child of Panel1.
        EXPECT_LE(box.ProductName->geometry().right(), box.Panel1->contentsRect().right());
        EXPECT_EQ(box.OKButton->text(), "OK");
        box.accept();
    });
    QTest::mouseClick(Main->InofBut, Qt::LeftButton);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].Caption, Text("Informazioni...", "About..."));
}

TEST_P(BilingualWindowTest, ChecksAndErrorsShowTheirMessages) {
    struct TCase {
        // A pointer to member lets the table name a field without a window; the loop applies it to
        // the current one.
        TParameterEdit* TMain::*Field;
        const char* Typed;
        const char* Italian;
        const char* English;
    };
    // Each row spoils one field. "x" is no number, "0" is a number refused as a step, and "1//2"
    // has an empty entry between its slashes. REdit comes twice because 1E39 is well formed but
    // beyond the largest float, about 3.4E38, and so gets the overflow message instead of the
    // radius one.
    const TCase cases[] = {
        {&TMain::FreqEdit, "x", "Errore nella frequenza inserita!",
         "Error in the frequency entered!"},
        {&TMain::KEdit, "x", "Errore nel parametro k!", "Error in parameter k!"},
        {&TMain::DTEdit, "0", "Errore nel passo temporale!", "Error in the time step!"},
        {&TMain::Cedit, "1//2", "Errore nel parametro c!", "Error in parameter c!"},
        {&TMain::REdit, "x", "Errore nel raggio massimo inserito!",
         "Error in the maximum radius entered!"},
        {&TMain::DREdit, "0", "Errore nel passo raggio inserito!",
         "Error in the radius step entered!"},
        {&TMain::REdit, "1E39", "Errore: Floating point overflow",
         "Error: Floating point overflow"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.English);
        // std::unique_ptr has no ->* operator, hence get().
        TParameterEdit* const field = Main.get()->*c.Field;
        // Put back at the end of the round: a bad value left in FreqEdit would still be there when
        // KEdit's turn comes, and the message might then belong to the wrong field.
        const QString kept = field->text();
        field->setText(c.Typed);
        // A new answerer for each case, in place before the click, so that Seen() counts this
        // case's boxes alone.
        TModalBoxAnswerer answerer;
        QTest::mouseClick(Main->AttivaBut, Qt::LeftButton);
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen()[0].Caption, "Error");
        EXPECT_EQ(answerer.Seen()[0].Text, Text(c.Italian, c.English));
        EXPECT_EQ(answerer.Seen()[0].Buttons, QStringList{"OK"});
        EXPECT_FALSE(Main->IsThreadRunning());
        field->setText(kept);
    }

    // An error that no handler caught is captioned with the program's name.
    FocusOn(*Main->FreqEdit);
    // The zero is typed after FreqEdit has the focus; the error comes when the focus moves on to
    // REdit, so the answerer must exist before that move.
    Main->FreqEdit->setText("0");
    TModalBoxAnswerer answerer;
    FocusOn(*Main->REdit);
    ASSERT_TRUE(WaitUntil([&] { return !answerer.Seen().empty(); }));
    EXPECT_EQ(answerer.Seen()[0].Caption, Text("Animazione Vortelin", "Vortelin Animation"));
    // This text is the same in both languages; just the caption is translated.
    EXPECT_EQ(answerer.Seen()[0].Text, "Floating point division by zero.");
}

TEST_P(BilingualWindowTest, PictureMenuAndItsDialogsSpeakTheLanguage) {
    QStringList captions;
    // The captions are compared as an ordered list, so adding, moving or renaming an entry means
    // updating the list below. Separators carry no caption and are skipped.
    for (const QAction* action : Main->PictureMenu->actions()) {
        if (!action->isSeparator()) captions << action->text();
    }
    EXPECT_EQ(captions,
              QStringList({Text("Salva fotogramma come PNG...", "Save frame as PNG..."),
                           Text("Salva animazione come GIF...", "Save animation as GIF..."),
                           Text("Salva i punti come CSV...", "Save points as CSV..."),
                           Text("Copia fotogramma", "Copy frame"),
                           Text("Avanza di un fotogramma", "Step one frame"),
                           Text("Presentazione", "Presentation"),
                           Text("Colori per proiettore", "Projector colours"),
                           Text("Mostra", "Show"), Text("Togli la sonda", "Remove probe"),
                           Text("Sorgente...", "Source..."),
                           Text("Linee esatte", "Exact lines")}));

    struct TSaveCase {
        QAction* Action;
        QString Caption, Filter, Name;
    };
    const TSaveCase saves[] = {
        {Main->SavePngAction, Text("Salva fotogramma come PNG", "Save frame as PNG"),
         Text("Immagini PNG (*.png)", "PNG images (*.png)"), Text("fotogramma.png", "frame.png")},
        {Main->SaveGifAction, Text("Salva animazione come GIF", "Save animation as GIF"),
         Text("Animazioni GIF (*.gif)", "GIF animations (*.gif)"),
         Text("animazione.gif", "animation.gif")},
        {Main->SaveCsvAction, Text("Salva i punti come CSV", "Save points as CSV"),
         Text("File CSV (*.csv)", "CSV files (*.csv)"), Text("punti.csv", "points.csv")},
    };
    for (const TSaveCase& save : saves) {
        SCOPED_TRACE(save.Caption.toStdString());
        TModalBoxAnswerer answerer([&](QWidget& modal) {
            auto& dialog = dynamic_cast<QFileDialog&>(modal);
            EXPECT_EQ(dialog.nameFilters(), QStringList{save.Filter});
            ASSERT_FALSE(dialog.selectedFiles().isEmpty());
            // selectedFiles() returns full paths, and the folder depends on the machine, so the
            // name alone is compared.
            EXPECT_EQ(QFileInfo(dialog.selectedFiles().first()).fileName(), save.Name);
            // Rejecting ends the save before a file is chosen, which leaves the one dialog as the
            // only modal seen.
            dialog.reject();
        });
        save.Action->trigger();
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen()[0].Caption, save.Caption);
    }

    // A long period asks how many frames; the progress of a save can be cancelled.
    Main->DTEdit->setText("1E-13");
    // The folder is deleted with its contents when the test ends, so the export has to be over by
    // then.
    QTemporaryDir folder;
    const QString path = folder.filePath("long.csv");
    // Two modals open here, the question and the save dialog. They are told apart by type, so the
    // answers do not depend on which comes first.
    TModalBoxAnswerer answerer([&](QWidget& modal) {
        if (auto* question = qobject_cast<QInputDialog*>(&modal)) {
            EXPECT_EQ(question->labelText(),
                      Text("Un periodo conta più di 1000 fotogrammi. Quanti salvarne?",
                           "One period has more than 1000 frames. How many should be saved?"));
            question->accept();
        } else {
            AnswerSaveDialog(modal, path);
        }
    });
    // The trigger returns with both dialogs answered but the export still going, which is why its
    // progress dialog can be examined next.
    Main->SaveCsvAction->trigger();
    ASSERT_EQ(answerer.Seen().size(), 2u);
    EXPECT_EQ(answerer.Seen()[0].Caption, Text("Salva i punti come CSV", "Save points as CSV"));
    ASSERT_NE(Main->ExportProgress, nullptr);
    EXPECT_EQ(Main->ExportProgress->labelText(),
              Text("Salvataggio di long.csv...", "Saving long.csv..."));
    EXPECT_EQ(Main->ExportProgress->windowTitle(),
              Text("Salva i punti come CSV", "Save points as CSV"));
    QPushButton* cancel = Main->ExportProgress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), Text("Annulla", "Cancel"));
    cancel->click();
    // Cancelling need not end the export at once; waiting here keeps it from outliving the
    // temporary folder.
    EXPECT_TRUE(WaitUntil([&] { return !Main->IsExporting(); }));
}
