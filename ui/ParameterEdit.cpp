#include "ui/ParameterEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

#include "params/ParameterFile.h"

namespace {

bool MovesBetweenControls(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace

TParameterEdit::TParameterEdit(TKeyFilter keyFilter, QWidget* parent)
    : QLineEdit(parent), FKeyFilter(keyFilter) {
    // A text loaded from the parameter file must come back whole when it is saved again.
    setMaxLength(static_cast<int>(
        std::min<std::size_t>(MaxParameterFileBytes, std::numeric_limits<int>::max())));
}

QString TParameterEdit::Filtered(const QString& typed) const {
    QString filtered;
    for (const QChar c : typed) {
        // The filter knows ASCII only: every other character is dropped.
        const char kept = c.unicode() < 128 ? FKeyFilter(static_cast<char>(c.unicode())) : '\0';
        if (kept != '\0') filtered += QLatin1Char(kept);
    }
    return filtered;
}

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
    const QString filtered = Filtered(typed);
    if (filtered.isEmpty()) {
        event->accept();
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), filtered,
                       event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TParameterEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed by an input method or a dead key is typed text too.
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(Filtered(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void TParameterEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (MovesBetweenControls(*event)) emit FocusEntered();
}

void TParameterEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (MovesBetweenControls(*event)) emit FocusLeft();
}
