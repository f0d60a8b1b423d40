/*
 * Builds the About box as a dialog of fixed size whose children are placed by hand in pixels,
 * without a layout. The constructor makes everything once; showing the box centres it, and the key
 * handler filters Escape. The widgets belong to their Qt parents, which delete them.
 */
#include "ui/About.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/Application.h"
#include "ui/ClassicFont.h"
#include "ui/ProgramIcon.h"
#include "ui/WindowPlacement.h"

namespace {

constexpr int IconSize = 32;

// The label's palette is copied, changed and set back, so only the text colour differs from what
// the label had.
QLabel* NavyLabel(const QString& text, int pixelHeight, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(ClassicFont(pixelHeight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Informazioni..."));
    setFont(ClassicFont(11));
    // The numbers below depend on this size: the panel leaves 8 pixels on both sides (8 + 457 + 8
    // = 473), and the button is centred (199 + 75 + 199 = 473).
    setFixedSize(473, 152);

    // Sunken outside, raised inside.
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 457, 105);

    ProgramIcon = new QLabel(Panel1);
    // The leading :: is needed: inside the class, ProgramIcon is the label, which hides the
    // function of that name.
    ProgramIcon->setPixmap(::ProgramIcon().pixmap(IconSize, IconSize));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setGeometry(8, 18, IconSize, IconSize);

    ProductName = NavyLabel(TApplication::ShownTitle(), 19, Panel1);
    ProductName->move(48, 22);
    // No layout sizes the label, so it must fit itself to the title, whose length depends on the
    // language.
    ProductName->adjustSize();

    Label1 = NavyLabel(tr("Programma realizzato per un corso universitario di elettromagnetismo, "
                          "anno accademico 2026/2027."),
                       13, Panel1);
    Label1->setGeometry(8, 56, 441, 41);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(199, 120, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
    CenterOnScreen(*this);
    QDialog::showEvent(event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Accepting the event without passing it on keeps QDialog from closing the box and the key
    // from reaching the parent. Other keys go on to QDialog, which lets Enter press the default
    // button.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
