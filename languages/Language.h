#pragma once
// The language of the texts the program shows: Italian, the program's own (every text is
// written in it), or English from the catalogue built from vortelin_en.ts. The window and
// vortelin-render choose alike.

#include <QString>
#include <QStringList>
#include <string>

enum class TLanguage { Italian, English };

// The language for locale names in order of preference ("de_DE.UTF-8", "it", "en-GB", ...): the
// first Italian or English name decides, C and POSIX count as Italian, and a list with neither
// gives English.
TLanguage LanguageOfLocales(const QStringList& locales);

// The language the environment asks for, read as Qt's system locale reads it: the locale of
// messages is LC_ALL, else LC_MESSAGES, else LANG; when that is C or POSIX (or unset) the
// language is Italian, otherwise the list in LANGUAGE decides, or that locale when LANGUAGE is
// empty. Read anew on every call; needs no locale generated on the system.
TLanguage SystemLanguage();

// The language of a launch setting's name: "en" English, "it" Italian.
TLanguage LanguageNamed(const std::string& name);

// Every text translated from here on is shown in `language`: the running application's
// catalogue is installed or removed. Call with an application object alive.
void UseLanguage(TLanguage language);

// The text to show for a text that plain C++ code marked with MARKED_TEXT under `context`.
QString ShownText(const char* context, const std::string& text);

// ShownText as UTF-8: for what plain C++ code words with it (--help, FailureText) and for the
// terminal.
std::string ShownUtf8(const char* context, const char* text);
