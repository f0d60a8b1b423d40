#include "languages/Language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace {

// The catalogue installed on the application; one writer, UseLanguage.
std::unique_ptr<QTranslator> Catalogue;

// The language part of a locale name: "it" of "it_CH.UTF-8", "en" of "en-GB", "C" of "C.UTF-8".
QString LanguagePart(const QString& locale) {
    return locale.section(QLatin1Char('.'), 0, 0)
        .section(QLatin1Char('@'), 0, 0)
        .section(QLatin1Char('_'), 0, 0)
        .section(QLatin1Char('-'), 0, 0);
}

bool IsPlainLocale(const QString& locale) {
    const QString language = LanguagePart(locale);
    return language.isEmpty() || language == QLatin1String("C") ||
           language == QLatin1String("POSIX");
}

}  // namespace

TLanguage LanguageOfLocales(const QStringList& locales) {
    for (const QString& locale : locales) {
        const QString language = LanguagePart(locale);
        if (language == QLatin1String("it") || IsPlainLocale(locale)) return TLanguage::Italian;
        if (language == QLatin1String("en")) return TLanguage::English;
    }
    return TLanguage::English;
}

TLanguage LanguageNamed(const std::string& name) {
    return name == "en" ? TLanguage::English : TLanguage::Italian;
}

TLanguage SystemLanguage() {
    // The locale of messages: LC_ALL beats LC_MESSAGES beats LANG.
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty()) break;
    }
    // As for Qt's own fallback and for gettext, LANGUAGE counts only beside a real locale: a
    // script that runs under C keeps its texts.
    if (IsPlainLocale(messages)) return TLanguage::Italian;
    const QStringList preferred =
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return LanguageOfLocales(preferred.isEmpty() ? QStringList{messages} : preferred);
}

void UseLanguage(TLanguage language) {
    if (Catalogue) {
        QCoreApplication::removeTranslator(Catalogue.get());
        Catalogue.reset();
    }
    if (language == TLanguage::Italian) return;
    auto catalogue = std::make_unique<QTranslator>();
    // The catalogue is built into the program: it is always there.
    if (catalogue->load(QStringLiteral(":/languages/vortelin_en.qm"))) {
        QCoreApplication::installTranslator(catalogue.get());
        Catalogue = std::move(catalogue);
    }
}

QString ShownText(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str());
}

std::string ShownUtf8(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}
