#pragma once
// Marks a text the user reads, so that the translation catalogue holds it under `context`
// (lupdate reads this marker as it reads QT_TRANSLATE_NOOP). Plain C++: the text stays as
// written, in Italian, and the Qt side shows its translation, looked up by context and text.
#define MARKED_TEXT(context, text) text
