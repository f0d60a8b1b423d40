// The English catalogue against the code (the web page's marked texts included): it holds every
// marked text, each with a finished translation that keeps the text's accelerator, line breaks
// and values; and the web edition's JSON, converted from it, says the same.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <utility>

namespace {

struct TEntry {
    QString Translation;
    // True when the translation element has no type attribute. lupdate puts one on entries that
    // are unfinished, vanished or obsolete, so an entry with such a mark counts as not finished.
    bool Finished = false;
};
// (context, Italian source) -> translation.
using TCatalogue = std::map<std::pair<QString, QString>, TEntry>;

// An EXPECT, because gtest's ASSERT macros cannot leave a function that returns a value. When the
// file does not open, the failure is recorded and the caller goes on with empty bytes.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Walks the XML once and files each translation under the last context name and source seen, which
// relies on both standing before the translation in the file. Two messages with the same context
// and source fall on one key, and the later one stays.
TCatalogue ReadCatalogue(const QByteArray& bytes) {
    TCatalogue catalogue;
    QXmlStreamReader xml(bytes);
    QString context, source;
    // After malformed XML the reader gives no EndDocument, so without the hasError test the loop
    // would not end.
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") {
            TEntry entry;
            // Read before readElementText, which moves the reader on to the end tag, where the
            // attributes are gone.
            entry.Finished = !xml.attributes().hasAttribute("type");
            entry.Translation = xml.readElementText();
            catalogue[{context, source}] = entry;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return catalogue;
}

// Runs `program` with `arguments` in the source folder; false when it fails.
bool RunInSources(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(VORTELIN_SOURCE_DIR);
    // The tool's own output goes to the test's output, where it tells why a run failed.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    // Waits at most two minutes. A program that does not start, runs too long or crashes gives
    // false just as a nonzero exit code does; the code means something only after a normal exit,
    // hence the order.
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

TEST(Catalogue, HoldsEveryMarkedTextOfTheCodeAndNothingElse) {
    // lupdate over the sources, as update_catalogue runs it, on a copy: it must change nothing.
    QTemporaryDir folder;
    const QString copy = folder.filePath("vortelin_en.ts");
    const QByteArray committed = FileBytes(VORTELIN_CATALOGUE);
    ASSERT_TRUE(QFile::copy(VORTELIN_CATALOGUE, copy));
    // The web page's texts are first written out as a C++ file, so that lupdate can read them
    // beside the sources in the same run. This has to come before lupdate, which would otherwise
    // miss them.
    const QString webTexts = folder.filePath("web_texts.cpp");
    ASSERT_TRUE(RunInSources("python3", {VORTELIN_WEB_TEXTS, VORTELIN_SOURCE_DIR, webTexts}));
    // The build hands the argument list over as one string with its parts joined by '|'.
    QStringList arguments = QString(VORTELIN_LUPDATE_ARGUMENTS).split('|');
    arguments << webTexts << "-ts" << copy;
    ASSERT_TRUE(RunInSources(VORTELIN_LUPDATE, arguments));
    // Compared byte for byte, so a changed order or layout of the entries fails here as well as a
    // text added or dropped.
    EXPECT_EQ(FileBytes(copy), committed)
        << "the catalogue differs from the marked texts: build the target update_catalogue, "
           "translate what it adds, and commit languages/vortelin_en.ts";
}

TEST(Catalogue, TranslatesEveryTextKeepingItsAcceleratorBreaksAndValues) {
    const TCatalogue catalogue = ReadCatalogue(FileBytes(VORTELIN_CATALOGUE));
    // Keeps the loop below from passing on a catalogue that came out empty or cut short.
    ASSERT_GT(catalogue.size(), 40u);
    const QRegularExpression values(QStringLiteral("%[0-9]"));
    // A doubled && is a literal ampersand and is taken out before counting: "A && &B" has one
    // accelerator. The text is taken by value because remove changes it in place.
    const auto accelerators = [](QString text) { return text.remove("&&").count('&'); };
    // Sorted, because a translation may put its values in another order: "%1 of %2" and "%2: %1"
    // both give %1, %2. A value used twice must appear twice in both texts.
    const auto sortedValues = [&](const QString& text) {
        QStringList found;
        for (const auto& match : values.globalMatch(text)) found << match.captured();
        found.sort();
        return found;
    };
    for (const auto& [key, entry] : catalogue) {
        const auto& [context, source] = key;
        SCOPED_TRACE((context + " / " + source).toStdString());
        EXPECT_TRUE(entry.Finished);
        EXPECT_FALSE(entry.Translation.isEmpty());
        EXPECT_EQ(accelerators(entry.Translation), accelerators(source));
        EXPECT_EQ(entry.Translation.count('^'), source.count('^'));
        EXPECT_EQ(sortedValues(entry.Translation), sortedValues(source));
    }
}

TEST(Catalogue, GivesTheAgreedEnglishTexts) {
    const TCatalogue catalogue = ReadCatalogue(FileBytes(VORTELIN_CATALOGUE));
    const std::tuple<QString, QString, QString> agreed[] = {
        {"TMain", "&Procedi", "&Start"},
        {"TMain", "&Pausa", "&Pause"},
        {"TMain", "&Play", "&Play"},
        {"TMain", "&Stop", "S&top"},
        {"TMain", "&Valori di default", "&Defaults"},
        {"TMain", "&Informazioni...", "&About..."},
        {"TMain", "&Chiudi", "&Close"},
        {"Parameters", "Errore nella frequenza inserita!", "Error in the frequency entered!"},
        {"Parameters", "Errore nel parametro k!", "Error in parameter k!"},
        {"Parameters", "Errore nel passo temporale!", "Error in the time step!"},
        {"Parameters", "Errore nel parametro c!", "Error in parameter c!"},
        {"Parameters", "Errore nel raggio massimo inserito!",
         "Error in the maximum radius entered!"},
        {"Parameters", "Errore nel passo raggio inserito!", "Error in the radius step entered!"},
        {"Errors", "Errore: ", "Error: "},
    };
    for (const auto& [context, source, english] : agreed) {
        const auto entry = catalogue.find({context, source});
        // An ASSERT, since the next line would otherwise follow the end iterator.
        ASSERT_NE(entry, catalogue.end()) << source.toStdString();
        EXPECT_EQ(entry->second.Translation, english);
    }
}

TEST(Catalogue, ConvertsToTheWebEditionsJson) {
    QTemporaryDir folder;
    const QString json = folder.filePath("vortelin_en.json");
    ASSERT_TRUE(RunInSources("python3", {VORTELIN_CATALOGUE_TO_JSON, VORTELIN_CATALOGUE, json}));
    const QJsonObject document = QJsonDocument::fromJson(FileBytes(json)).object();
    EXPECT_EQ(document["sourceLanguage"].toString(), "it");
    EXPECT_EQ(document["language"].toString(), "en");
    const QJsonObject texts = document["texts"].toObject();

    const TCatalogue catalogue = ReadCatalogue(FileBytes(VORTELIN_CATALOGUE));
    // The loop shows that what the JSON holds is in the catalogue with the same translation. As a
    // JSON object's keys are distinct, an equal count at the end then shows that nothing was left
    // out.
    std::size_t converted = 0;
    for (const QString& context : texts.keys()) {
        const QJsonObject translations = texts[context].toObject();
        for (const QString& source : translations.keys()) {
            const auto entry = catalogue.find({context, source});
            ASSERT_NE(entry, catalogue.end()) << source.toStdString();
            EXPECT_EQ(translations[source].toString(), entry->second.Translation);
            ++converted;
        }
    }
    EXPECT_EQ(converted, catalogue.size());
}

}  // namespace
