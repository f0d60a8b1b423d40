/*
 * Takes a hint from its stored form to a tool tip in two steps, "^" to carriage return and that to
 * line feed, each on a copy.
 */
#include "ui/HintText.h"

QString ExpandHintBreaks(const QString& hint) {
    QString expanded = hint;
    expanded.replace(QLatin1Char('^'), QLatin1Char('\r'));
    return expanded;
}

QString ToolTipOfHint(const QString& hint) {
    QString toolTip = hint;
    toolTip.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return toolTip;
}
