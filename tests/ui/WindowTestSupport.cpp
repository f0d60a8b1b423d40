#include "tests/ui/WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/GraphView.h"

TModalBoxAnswerer::TModalBoxAnswerer(std::function<void(QWidget&)> answer)
    : FAnswer(std::move(answer)) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    FTimer.start(5);
}

TModalBoxAnswerer::~TModalBoxAnswerer() {
    FTimer.stop();
}

void TModalBoxAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    TSeenBox seen{modal->windowTitle(), {}, false, {}};
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box != nullptr) {
        seen.Text = box->text();
        seen.IsCritical = box->icon() == QMessageBox::Critical;
        for (QAbstractButton* button : box->buttons()) seen.Buttons << button->text();
    }
    FSeen.push_back(seen);
    if (FAnswer) {
        FAnswer(*modal);
    } else if (box != nullptr) {
        box->buttons().first()->click();
    }
}

void MainWindowTest::SetUp() {
    Main = std::make_unique<TMain>();
    Main->show();
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
}

void MainWindowTest::TearDown() {
    Main->close();
    Main.reset();
}

void MainWindowTest::FocusOn(QWidget& widget) {
    // A modal box that closed leaves no window active on the offscreen platform.
    if (!Main->isActiveWindow()) {
        Main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
    }
    widget.setFocus(Qt::TabFocusReason);
}

void TypeText(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

void MainWindowTest::StartAndWaitForFrame() {
    QTest::mouseClick(Main->AttivaBut, Qt::LeftButton);
    ASSERT_TRUE(Main->IsThreadRunning());
    ASSERT_TRUE(WaitUntil([&] { return CountPixels(Main->Graph.Picture(), Red) > 0; }));
}

bool MainWindowTest::WaitForIdle() {
    return WaitUntil([&] { return !Main->IsThreadRunning(); });
}
