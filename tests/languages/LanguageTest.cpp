// Which language the environment asks for, and the catalogue that shows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <optional>
#include <string>

#include "languages/Language.h"
#include "params/ParameterInput.h"
#include "params/RunSetup.h"

namespace {

const char* const LocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the four variables for its lifetime (nothing unsets one) and puts them back after.
class TLocaleEnvironment {
  public:
    TLocaleEnvironment(const char* language, const char* all, const char* messages,
                       const char* lang) {
        const char* values[] = {language, all, messages, lang};
        for (int i = 0; i < 4; ++i) {
            if (const char* old = std::getenv(LocaleVariables[i])) FOld[i] = old;
            Set(LocaleVariables[i], values[i]);
        }
    }
    ~TLocaleEnvironment() {
        for (int i = 0; i < 4; ++i) Set(LocaleVariables[i], FOld[i] ? FOld[i]->c_str() : nullptr);
    }

  private:
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> FOld[4];
};

TEST(Language, ItalianForItalianAndPlainLocalesEnglishForEveryOther) {
    struct TCase {
        const char* Language;
        const char* All;
        const char* Messages;
        const char* Lang;
        TLanguage Expected;
    };
    constexpr auto It = TLanguage::Italian;
    constexpr auto En = TLanguage::English;
    const TCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, It},
        {nullptr, nullptr, nullptr, "C", It},
        {nullptr, nullptr, nullptr, "POSIX", It},
        {nullptr, nullptr, nullptr, "C.UTF-8", It},
        {nullptr, nullptr, nullptr, "it_IT.UTF-8", It},
        {nullptr, nullptr, nullptr, "it_CH", It},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", En},
        {nullptr, nullptr, nullptr, "en_GB", En},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", En},
        {nullptr, nullptr, nullptr, "fr_FR@euro", En},
        // LC_ALL beats LC_MESSAGES beats LANG.
        {nullptr, "C", "en_US.UTF-8", "en_US.UTF-8", It},
        {nullptr, "en_US.UTF-8", "it_IT.UTF-8", "C", En},
        {nullptr, nullptr, "de_DE.UTF-8", "it_IT.UTF-8", En},
        {nullptr, nullptr, "it_IT.UTF-8", "en_US.UTF-8", It},
        {nullptr, "", "", "en_US.UTF-8", En},
        // LANGUAGE lists preferences beside a real locale; the first Italian or English decides.
        {"it", nullptr, nullptr, "en_US.UTF-8", It},
        {"de:it:en", nullptr, nullptr, "en_US.UTF-8", It},
        {"de:fr", nullptr, nullptr, "it_IT.UTF-8", En},
        {"en_GB:it", nullptr, nullptr, "it_IT.UTF-8", En},
        {"", nullptr, nullptr, "it_IT.UTF-8", It},
        // Under the C locale it is ignored, as gettext ignores it: a script keeps its texts.
        {"en", nullptr, nullptr, "C", It},
        {"en_US:en", "C.UTF-8", nullptr, "en_US.UTF-8", It},
    };
    for (const TCase& c : cases) {
        const TLocaleEnvironment environment(c.Language, c.All, c.Messages, c.Lang);
        EXPECT_EQ(SystemLanguage(), c.Expected)
            << "LANGUAGE=" << (c.Language ? c.Language : "(unset)")
            << " LC_ALL=" << (c.All ? c.All : "(unset)")
            << " LC_MESSAGES=" << (c.Messages ? c.Messages : "(unset)")
            << " LANG=" << (c.Lang ? c.Lang : "(unset)");
    }
}

TEST(Language, TheCatalogueTranslatesMarkedTextsAndItalianTakesThemAsWritten) {
    TParameters values;
    const std::optional<std::string> message =
        CheckParameters({"5654866777", "x", "1", "1", "1", "1"}, values);
    ASSERT_TRUE(message.has_value());

    UseLanguage(TLanguage::English);
    EXPECT_EQ(ShownText(ParameterMessageContext, *message), "Error in parameter k!");
    EXPECT_EQ(ShownText(ErrorPrefixContext, ErrorPrefix), "Error: ");
    // Texts the catalogue does not hold are shown as they are.
    EXPECT_EQ(ShownText(ParameterMessageContext, "Floating point overflow"),
              "Floating point overflow");
    // Using it again installs it once: switching back leaves no second catalogue behind.
    UseLanguage(TLanguage::English);
    UseLanguage(TLanguage::Italian);
    EXPECT_EQ(ShownText(ParameterMessageContext, *message), "Errore nel parametro k!");
    EXPECT_EQ(ShownText(ErrorPrefixContext, ErrorPrefix), "Errore: ");
}

}  // namespace
