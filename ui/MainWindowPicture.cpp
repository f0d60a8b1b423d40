// The main window's picture menu: saving and copying the picture shown, and stepping a paused
// run by one frame. The animation's GIF and CSV are in MainWindowExport.cpp, the palette,
// overlays and probe in MainWindowDisplay.cpp.

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>

#include "engine/EngineState.h"
#include "platform/AtomicFile.h"
#include "ui/GraphView.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/PresentationView.h"

namespace {

QAction* NewAction(const QString& caption, const QKeySequence& shortcut, QWidget* window) {
    auto* action = new QAction(caption, window);
    action->setShortcut(shortcut);
    // A field that has the focus takes its own keys first (Ctrl+C copies its text, the arrows
    // move its cursor): the window's shortcut answers only elsewhere.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

}  // namespace

void TMain::BuildPictureMenu() {
    SavePngAction =
        NewAction(tr("Salva fotogramma come PNG..."), QKeySequence(Qt::CTRL | Qt::Key_S), this);
    SaveGifAction = NewAction(tr("Salva animazione come GIF..."),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
    SaveCsvAction = NewAction(tr("Salva i punti come CSV..."), QKeySequence(), this);
    CopyAction = NewAction(tr("Copia fotogramma"), QKeySequence(Qt::CTRL | Qt::Key_C), this);
    StepAction = NewAction(tr("Avanza di un fotogramma"), QKeySequence(Qt::Key_Right), this);

    PictureMenu = new QMenu(this);
    PictureMenu->addActions({SavePngAction, SaveGifAction, SaveCsvAction});
    PictureMenu->addSeparator();
    PictureMenu->addActions({CopyAction, StepAction});
    AddPresentationItem();

    connect(SavePngAction, &QAction::triggered, this, &TMain::SavePngClick);
    connect(SaveGifAction, &QAction::triggered, this, &TMain::SaveGifClick);
    connect(SaveCsvAction, &QAction::triggered, this, &TMain::SaveCsvClick);
    connect(CopyAction, &QAction::triggered, this, &TMain::CopyClick);
    connect(StepAction, &QAction::triggered, this, &TMain::StepClick);
    LoadDisplaySettings();
    BuildDisplayMenu();
    LoadSourceSettings();
    BuildSourceMenu();
    UpdatePictureActions();
}

void TMain::UpdatePictureActions() {
    StepAction->setEnabled(ThreadRunning && Paused);
    const bool exporting = Export != nullptr;
    SaveGifAction->setEnabled(!exporting);
    SaveCsvAction->setEnabled(!exporting);
}

void TMain::contextMenuEvent(QContextMenuEvent* event) {
    // Fields have menus of their own and take the menu key themselves; a click on the panel is
    // not one on the picture.
    QPoint where = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (!Panel1->geometry().contains(event->pos())) {
            event->ignore();
            return;
        }
    } else {
        where = GraphView->mapToGlobal(GraphView->rect().center());
    }
    PictureMenu->popup(where);
    event->accept();
}

void TMain::PresentGraph() {
    ++ShownFrames;
    // Inside a run's hand-over the animation thread waits, so its clock can be read here.
    ShownFrameTime = ThreadRunning ? AnimTime : 0;
    // Only the view that is seen: the window's stays behind the presentation until it ends.
    if (IsPresenting()) {
        Presentation->repaint();
    } else {
        GraphView->repaint();
    }
}

QString TMain::AskSavePath(const QString& caption, const QString& filter, const QString& suffix,
                           const QString& name) {
    // The first save starts at home, never in a folder some other program's dialog last saw.
    QFileDialog dialog(this, caption, SaveFolder.isEmpty() ? QDir::homePath() : SaveFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().first();
    SaveFolder = QFileInfo(path).absolutePath();
    return path;
}

void TMain::SavePngClick() {
    const QString path = AskSavePath(tr("Salva fotogramma come PNG"), tr("Immagini PNG (*.png)"),
                                     QStringLiteral("png"), tr("fotogramma.png"));
    if (path.isEmpty()) return;
    // Encoded whole first, then written beside the file and renamed over it once complete: a
    // failure keeps the old file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::string reason = "PNG encoding failed";
    if (!Graph.Picture().save(&buffer, "PNG") ||
        !WriteWholeFile(QFile::encodeName(path).toStdString(), bytes.constData(),
                        static_cast<std::size_t>(bytes.size()), reason)) {
        ShowHandlerError(
            this, tr("impossibile salvare %1: %2").arg(path, QString::fromStdString(reason)));
    }
}

void TMain::CopyClick() {
    QGuiApplication::clipboard()->setImage(Graph.Picture());
}

void TMain::StepClick() {
    if (ThreadRunning && Paused) GraphThread->Step();
}
