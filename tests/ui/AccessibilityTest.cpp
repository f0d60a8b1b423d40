// What a screen reader learns of the main window, through Qt's accessibility interface.

#include <QAccessible>
#include <QPushButton>

#include "tests/ui/WindowTestSupport.h"
#include "ui/GraphView.h"
#include "ui/ParameterEdit.h"

namespace {

QString AccessibleText(QWidget& widget, QAccessible::Text kind) {
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible != nullptr ? accessible->text(kind) : QString();
}

}  // namespace

TEST_P(BilingualWindowTest, EveryControlAndThePictureHaveANameAndADescription) {
    int described = 0;
    for (QWidget* const widget : Main->findChildren<QWidget*>()) {
        if (widget->window() != Main.get() || widget->focusPolicy() == Qt::NoFocus) continue;
        SCOPED_TRACE(widget->metaObject()->className());
        SCOPED_TRACE(AccessibleText(*widget, QAccessible::Name).toStdString());
        EXPECT_FALSE(AccessibleText(*widget, QAccessible::Name).trimmed().isEmpty());
        EXPECT_FALSE(AccessibleText(*widget, QAccessible::Description).trimmed().isEmpty());
        ++described;
    }
    EXPECT_GE(described, 15);  // six fields, eight buttons and the picture

    // The fields' labels are formulas; their names say what they hold, in the window's language.
    EXPECT_EQ(AccessibleText(*Main->FreqEdit, QAccessible::Name),
              Text("Frequenza angolare ω", "Angular frequency ω"));
    EXPECT_EQ(AccessibleText(*Main->DREdit, QAccessible::Name),
              Text("Passo della griglia Δr", "Grid spacing Δr"));
    EXPECT_EQ(AccessibleText(*Main->AttivaBut, QAccessible::Name), Text("Procedi", "Start"));
    EXPECT_EQ(AccessibleText(*Main->AttivaBut, QAccessible::Description),
              Text("Controlla i campi e avvia l'animazione.",
                   "Checks the fields and starts the animation."));
    EXPECT_EQ(AccessibleText(*Main->GraphView, QAccessible::Name),
              Text("Linee di forza del dipolo", "Field lines of the dipole"));
    // A hint that breaks over two lines is read as one text.
    EXPECT_FALSE(AccessibleText(*Main->Cedit, QAccessible::Description).contains('^'));
    EXPECT_FALSE(AccessibleText(*Main->Cedit, QAccessible::Description).contains('\n'));
}
