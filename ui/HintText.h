#pragma once
// Hints that span several lines: stored with "^" where a line breaks.

#include <QString>

// A copy of `hint` in which every "^" is a carriage return.
QString ExpandHintBreaks(const QString& hint);

// The text a Qt tool tip shows for `hint`. Qt breaks a tool tip's lines at a line feed only (a
// carriage return would leave the text on one line), so each carriage return becomes a line feed.
QString ToolTipOfHint(const QString& hint);
