#include "ui/ParameterEdit.h"

#include <QKeyEvent>
#include <algorithm>

namespace {

bool MovesBetweenControls(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace

TParameterEdit::TParameterEdit(TKeyFilter keyFilter, QWidget* parent)
    : QLineEdit(parent), FKeyFilter(keyFilter) {}

void TParameterEdit::keyPressEvent(QKeyEvent* event) {
    // Only printable text typed without Ctrl is typed text; editing keys, control characters,
    // Ctrl shortcuts (paste and the like) and keys without text go through untouched. Pasted text
    // never comes this way.
    const QString typed = event->text();
    const bool isTypedText =
        !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !typed.isEmpty() &&
        std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    if (!isTypedText) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString filtered;
    for (const QChar c : typed) {
        // The filter knows ASCII only: every other character is dropped.
        const char kept = c.unicode() < 128 ? FKeyFilter(static_cast<char>(c.unicode())) : '\0';
        if (kept != '\0') filtered += QLatin1Char(kept);
    }
    if (filtered.isEmpty()) {
        event->accept();
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), filtered,
                       event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TParameterEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (MovesBetweenControls(*event)) emit FocusEntered();
}

void TParameterEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (MovesBetweenControls(*event)) emit FocusLeft();
}
