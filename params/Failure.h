#pragma once
// Why the program cannot go on with what it was given: a value that failed its check, or an error
// the checks raised. The start button's checks, the launch settings' reader and the handlers of
// errors all fail with it, and every front end shows it as FailureText words it.

#include <functional>
#include <string>
#include <string_view>

#include "platform/MarkedText.h"

// What the program shows before the message of an error it caught, such as a floating-point
// fault; the messages themselves read the same in every language.
constexpr const char* ErrorPrefixContext = "Errors";
constexpr const char* ErrorPrefix = MARKED_TEXT("Errors", "Errore: ");

struct TFailure {
    enum class TKind {
        Check,  // a value failed its check: Message is marked under Context
        Error,  // an error (a value beyond the single range, a scale of zero): Message is the
                // error's own, shown after ErrorPrefix; Context is ErrorPrefixContext
    };
    TKind Kind;
    const char* Context;
    std::string Message;

    // The context by its text: the same literal may stand at two addresses (a sanitizer's build
    // keeps every translation unit's copy apart).
    bool operator==(const TFailure& other) const {
        return Kind == other.Kind && std::string_view(Context) == std::string_view(other.Context) &&
               Message == other.Message;
    }
};

// The failure of an error a handler caught, with the error's own message.
TFailure CaughtError(std::string message);

// The text to show for `failure`, where `shown` gives a marked text as the user reads it: a
// failed check's message translated, or the translated ErrorPrefix and the error's message.
std::string FailureText(
    const TFailure& failure,
    const std::function<std::string(const char* context, const char* text)>& shown);
