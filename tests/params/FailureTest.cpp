#include <gtest/gtest.h>

#include <string>

#include "params/Failure.h"

namespace {

// Marks what it was given, so that a text shows whether and under which context it was
// translated.
std::string Translated(const char* context, const char* text) {
    return std::string("[") + context + ":" + text + "]";
}

TEST(FailureText, ACheckTranslatedUnderItsContextAnErrorAfterThePrefix) {
    struct Case {
        TFailure failure;
        std::string shown;
    };
    const Case cases[] = {
        {{TFailure::TKind::Check, "Parameters", "Errore nel parametro k!"},
         "[Parameters:Errore nel parametro k!]"},
        {{TFailure::TKind::Check, "Settings", "Lingua sconosciuta: si accetta it o en."},
         "[Settings:Lingua sconosciuta: si accetta it o en.]"},
        // The error's own message reads the same in every language.
        {CaughtError("Floating point overflow"), "[Errors:Errore: ]Floating point overflow"},
    };
    for (const Case& c : cases) EXPECT_EQ(FailureText(c.failure, Translated), c.shown);
}

}  // namespace
