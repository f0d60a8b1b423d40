// The About box: its content, and the ways it closes and does not close.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/ui/WindowTestSupport.h"
#include "ui/About.h"

// Opens the box three times, once for each way of closing, and repeats the same checks each time,
// so a change left behind by one opening or closing shows up in the next. The box must be the same
// Main->AboutBox throughout.
TEST_F(MainWindowTest, AboutBoxOpensTwiceTheSameAndOnlyOkEnterOrTheCloseBoxCloseIt) {
    struct TOpening {
        const char* Name;
        std::function<void(TAboutBox&)> Close;
    };
    const TOpening openings[] = {
        {"OK button", [](TAboutBox& box) { QTest::mouseClick(box.OKButton, Qt::LeftButton); }},
        {"Enter", [](TAboutBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"close box", [](TAboutBox& box) { box.close(); }},
    };
    for (const TOpening& opening : openings) {
        SCOPED_TRACE(opening.Name);
        bool stayedOpenOnEscape = false;
        // Set up before the click on InofBut, because the callback checks and closes the box while
        // it is open.
        TModalBoxAnswerer answerer([&](QWidget& modal) {
            // Casting to a reference throws std::bad_cast if another kind of modal appears, where
            // a pointer cast would give null.
            auto& box = dynamic_cast<TAboutBox&>(modal);
            EXPECT_EQ(&box, Main->AboutBox);
            EXPECT_EQ(box.size(), QSize(473, 152));
            EXPECT_EQ(box.ProductName->text(), "Animazione Vortelin");
            EXPECT_EQ(box.ProductName->pos(), QPoint(48, 22));
            EXPECT_EQ(box.ProgramIcon->geometry(), QRect(8, 18, 32, 32));
            EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
            EXPECT_TRUE(box.Label1->text().contains("2026/2027"));
            EXPECT_TRUE(box.Label1->wordWrap());
            EXPECT_EQ(box.OKButton->geometry(), QRect(199, 120, 75, 25));
            EXPECT_TRUE(box.OKButton->isDefault());
            QTest::keyClick(&box, Qt::Key_Escape);
            // Read before opening.Close hides the box; the initial false also fails the check
            // below if the callback never gets here.
            stayedOpenOnEscape = box.isVisible();
            opening.Close(box);
        });
        QTest::mouseClick(Main->InofBut, Qt::LeftButton);
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen()[0].Caption, "Informazioni...");
        EXPECT_TRUE(stayedOpenOnEscape);
        EXPECT_FALSE(Main->AboutBox->isVisible());
    }
}
