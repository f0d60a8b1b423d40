/*
 * Builds the main window out of plain widgets. The constructor creates the two panels, then the
 * fields, labels and buttons at the rectangles in MainWindowLayout, and only then sets the tab
 * order, the spoken descriptions, the signal connections, the menu and the default values. Each
 * step leaves raw pointers in members that later steps read, so a control has to exist before the
 * tab order or a connection names it. Qt's parent links own the widgets. From then on control
 * passes through the signals to the click and focus handlers.
 */
#include "ui/MainWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/About.h"
#include "ui/ClassicFont.h"
#include "ui/GraphView.h"
#include "ui/MainWindowLayout.h"
#include "ui/ParameterEdit.h"
#include "ui/PausePlayCaptions.h"
#include "ui/WindowPlacement.h"

namespace {

using namespace MainWindowLayout;

// A child widget normally lets its parent show through, so the palette colour alone would not
// appear; the auto-fill flag makes Qt paint it.
void SetBackground(QWidget& widget, QColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// A label that sizes itself to its text (never below its laid-out size) and keeps its right edge
// on LabelRightEdge whatever width the font gives the text.
QLabel* FieldLabel(const QString& text, QRect laidOut, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(ClassicFont(16));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setBuddy(buddy);
    // The hint is measured after the font is set, or it would describe the inherited font. With a
    // laid-out width of 30 and a needed width of 42, the label starts at LabelRightEdge - 42: the
    // 12 extra pixels grow to the left, away from the field.
    const QSize needed = label->sizeHint();
    const int width = std::max(laidOut.width(), needed.width());
    const int height = std::max(laidOut.height(), needed.height());
    label->setGeometry(LabelRightEdge - width, laidOut.top(), width, height);
    return label;
}

// An empty `hint` leaves the field without a tool tip. A "^" in it stands for a line break and is
// stored as it is; FormCreate expands it later for the fields that use it.
TParameterEdit* NewField(TParameterEdit::TKeyFilter filter, QRect geometry, const QString& hint,
                         QWidget* parent) {
    auto* field = new TParameterEdit(filter, parent);
    field->setGeometry(geometry);
    field->setToolTip(hint);
    return field;
}

QPushButton* Button(const QString& caption, QRect geometry, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    return button;
}

// A separator drawn as a bevel's bottom line only.
QFrame* Separator(QRect geometry, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(geometry);
    return line;
}

}  // namespace

// CustomizeWindowHint drops Qt's default title bar buttons, so only the listed ones remain: a
// system menu and a close button, with no minimise or maximise.
TMain::TMain()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Vortelin..."));
    setFont(ClassicFont(11));
    setFixedSize(ClientWidth, ClientHeight);
    BuildLayout();
    SetTabOrder();
    // Reads the fields' tool tips, so it must follow BuildLayout.
    DescribeForAssistiveTechnology();
    ConnectHandlers();
    BuildPictureMenu();
    // Set before FormCreate, which draws the empty grid and ends that drawing with
    // Graph.Present().
    Graph.SetPresenter([this] { PresentGraph(); });
    FormCreate();
    AboutBox = new TAboutBox(this);
    FreqEdit->setFocus();
    CenterOnScreen(*this);
}

void TMain::BuildLayout() {
    Panel1 = new QFrame(this);
    Panel1->setGeometry(PictureFrame);
    SetBackground(*Panel1, Qt::black);
    GraphView = new TGraphView(Graph, QSize(PictureSize, PictureSize), Panel1);
    // The position is relative to Panel1, the view's parent, not to the window.
    GraphView->move(PictureInFrame);

    // Raised outside, lowered inside.
    Panel2 = new QFrame(this);
    Panel2->setFrameStyle(QFrame::Box | QFrame::Raised);
    Panel2->setGeometry(Panel);

    BuildParameterFields();
    BuildButtons();
}

// Inside this method a bare FreqEdit means the member pointer, so the rectangle of the same name
// needs its MainWindowLayout:: qualifier.
void TMain::BuildParameterFields() {
    FreqEdit =
        NewField(FilterFieldKey, MainWindowLayout::FreqEdit, tr("Frequenza operativa"), Panel2);
    KEdit = NewField(FilterFieldKey, MainWindowLayout::KEdit, QString(), Panel2);
    Cedit = NewField(FilterConstantsKey, MainWindowLayout::Cedit,
                     tr("Costanti per la soluzione dell'equazione.^Per inserire più costanti "
                        "separarle con il carattere \"/\"."),
                     Panel2);
    DTEdit = NewField(FilterFieldKey, MainWindowLayout::DTEdit,
                      tr("Passo temporale per l'animazione.^Tale passo viene aggiornato "
                         "automaticamente ad 1/16 del periodo d'onda se si modifica la frequenza."),
                      Panel2);
    REdit = NewField(FilterFieldKey, MainWindowLayout::REdit, tr("Massimo valore di r"), Panel2);
    DREdit = NewField(FilterFieldKey, MainWindowLayout::DREdit,
                      tr("Passo idi visualizzazione suddivisioni per r"), Panel2);

    // The labels come after the fields because each takes its field as buddy. Their texts are
    // formula symbols and are not passed through tr().
    Label1 = FieldLabel(QStringLiteral("ω="), MainWindowLayout::Label1, FreqEdit, Panel2);
    Label2 = FieldLabel(QStringLiteral("k="), MainWindowLayout::Label2, KEdit, Panel2);
    Label3 = FieldLabel(QStringLiteral("C="), MainWindowLayout::Label3, Cedit, Panel2);
    Label4 = FieldLabel(QStringLiteral("Δt="), MainWindowLayout::Label4, DTEdit, Panel2);
    Label5 = FieldLabel(QStringLiteral("ρ="), MainWindowLayout::Label5, REdit, Panel2);
    Label6 = FieldLabel(QStringLiteral("Δr="), MainWindowLayout::Label6, DREdit, Panel2);
}

void TMain::BuildButtons() {
    AttivaBut = Button(tr("&Procedi"), MainWindowLayout::AttivaBut, Panel2);
    DisattivaBut = Button(tr("&Stop"), MainWindowLayout::DisattivaBut, Panel2);
    // No run exists yet, so there is nothing to stop or to pause.
    DisattivaBut->setEnabled(false);
    PausePlay = Button(PauseCaption(), MainWindowLayout::PausePlay, Panel2);
    PausePlay->setEnabled(false);
    Button1 = Button(tr("&Valori di default"), MainWindowLayout::Button1, Panel2);
    Bevel1 = Separator(MainWindowLayout::Bevel1, Panel2);
    // The parameter file is kept out of the user's reach.
    Button2 = Button(tr("&Salva parametri"), MainWindowLayout::Button2, Panel2);
    // Hidden rather than left out: the tab order, the descriptions and the connections all use
    // this pointer. Showing it would also give Alt+S two buttons, this one and Stop.
    Button2->hide();
    Button3 = Button(tr("C&arica parametri"), MainWindowLayout::Button3, Panel2);
    Button3->hide();
    Bevel2 = Separator(MainWindowLayout::Bevel2, Panel2);
    Bevel2->hide();
    InofBut = Button(tr("&Informazioni..."), MainWindowLayout::InofBut, Panel2);
    CloseBut = Button(tr("&Chiudi"), MainWindowLayout::CloseBut, Panel2);
}

// Links each widget to the one before it, 14 links for 15 widgets. The array decides the order,
// not the position on the panel: Button1 follows CloseBut. Tab passes over widgets that are hidden
// or disabled.
void TMain::SetTabOrder() {
    QWidget* const order[] = {FreqEdit, KEdit,     Cedit,        DTEdit,  REdit,
                              DREdit,   AttivaBut, DisattivaBut, InofBut, CloseBut,
                              Button1,  PausePlay, Button2,      Button3, GraphView};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TMain::ConnectHandlers() {
    // Entering and leaving the field run the same handler, which derives k and Δt from ω alone.
    // When ω reads as a number, this overwrites whatever was typed in those two fields.
    connect(FreqEdit, &TParameterEdit::FocusEntered, this, &TMain::FreqEditFocusChanged);
    connect(FreqEdit, &TParameterEdit::FocusLeft, this, &TMain::FreqEditFocusChanged);
    connect(AttivaBut, &QPushButton::clicked, this, &TMain::AttivaButClick);
    connect(DisattivaBut, &QPushButton::clicked, this, &TMain::DisattivaButClick);
    connect(PausePlay, &QPushButton::clicked, this, &TMain::PausePlayClick);
    connect(Button1, &QPushButton::clicked, this, &TMain::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMain::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TMain::Button3Click);
    connect(InofBut, &QPushButton::clicked, this, &TMain::InofButClick);
    // Goes through close(), so the button takes the same path through closeEvent as the title bar.
    connect(CloseBut, &QPushButton::clicked, this, &QWidget::close);
}
