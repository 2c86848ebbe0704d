// The program's catalogues: English shows the source texts unchanged, German shows the German
// catalogue with its plurals and Qt's own dialogs in German, on the real main window.
#include "mainwindow/Translations.h"
#include "support/TestWorkspace.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Checks the program's translations against the catalogue's own source file: every text is read
// from the XML, then looked up through Qt's global translate call and compared. A scoped object
// installs a locale's translators on the application and its destructor removes them, so lookups,
// windows and dialog buttons must come while it lives. The English checks, shared by several
// tests, expect no catalogue to be installed and each text to come back as its source. The German
// ones expect two catalogues, few texts equal to their source, and exact plural forms.
struct CatalogueText {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
};

// Every text of the German catalogue as lupdate wrote it; a <byte value="xd"/> is a CR.
std::vector<CatalogueText> catalogue() {
    QFile file(QStringLiteral(INKWRIGHT_SOURCE_DIR "/translations/inkwright_de.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<CatalogueText> texts;
    QString context;
    // Points into the last element of texts while inside a source element, otherwise null. A
    // push_back could move the elements, but it happens only at a message's start, when this is
    // null.
    QString* reading = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                texts.push_back(
                    {context,
                     {},
                     {},
                     xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
            } else if (name == QLatin1String("source")) {
                // Gathered piece by piece, because a source may hold byte elements and
                // readElementText() fails on child elements by default.
                reading = &texts.back().source;
            } else if (name == QLatin1String("comment")) {
                texts.back().comment = xml.readElementText();
            } else if (name == QLatin1String("byte") && reading) {
                if (xml.attributes().value(QLatin1String("value")) == QLatin1String("xd"))
                    *reading += '\r';
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("source")) {
            reading = nullptr;
        } else if (xml.isCharacters() && reading) {
            *reading += xml.text();
        }
    }
    // atEnd() is also true after a parse error, so a broken file would otherwise pass as a shorter
    // list.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// Only a numerus text gets the count; with -1 Qt leaves any %n as it stands. An empty comment is
// passed as null, meaning no disambiguation.
QString translated(const CatalogueText& t, int n) {
    const QByteArray context = t.context.toUtf8(), source = t.source.toUtf8(),
                     comment = t.comment.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData(),
                                       t.comment.isEmpty() ? nullptr : comment.constData(),
                                       t.numerus ? n : -1);
}

// Installs a locale's catalogues for one test and takes them out again.
class Language {
  public:
    explicit Language(const QLocale& locale)
        : installed(installTranslations(*qApp, locale, {QStringLiteral(INKWRIGHT_QM_DIR)})) {}
    ~Language() {
        // Takes out every translator that is a direct child of the application, not just those
        // this object added, so two of these must not overlap. findChildren() returns a list of
        // its own, which the deletes do not disturb.
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    // A copy's destructor would take the translators away from the object still in use.
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    const QStringList installed;
};

QStringList menuTitles(MainWindow& window) {
    QStringList titles;
    for (QAction* a : window.menuBar()->actions())
        titles << a->text();
    return titles;
}

// The box is built on each call because its standard buttons take their text from the translators
// installed at that moment.
QString cancelButtonText() {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

const QStringList kEnglishMenus = {"&File", "&Edit", "&View", "F&ormat", "&Window", "&Help"};

// Every text of the catalogue comes out as its source, with %n filled in, and the window's menus
// and Qt's buttons are English.
void expectEnglish(const Language& language) {
    EXPECT_TRUE(language.installed.isEmpty()) << language.installed.join(' ').toStdString();
    const std::vector<CatalogueText> texts = catalogue();
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(texts.size(), 300u);
    for (const CatalogueText& t : texts) {
        for (int n : {1, 3}) {
            QString english = t.source;
            // English has no plural forms here: "%n files closed" with 1 must give "1 files
            // closed".
            if (t.numerus) english.replace(QLatin1String("%n"), QString::number(n));
            EXPECT_EQ(translated(t, n), english)
                << t.context.toStdString() << ": " << t.source.toStdString();
        }
    }
    TestWorkspace ws;
    EXPECT_EQ(menuTitles(ws.start()), kEnglishMenus);
    EXPECT_EQ(cancelButtonText(), "Cancel");
}

} // namespace

TEST(Translations, EnglishLocalesShowTheEnglishCatalogueUnchanged) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // The temporary lives until the call returns, so each locale's translators are gone before
        // the next one's are installed.
        expectEnglish(Language(locale));
    }
}

TEST(Translations, GermanIsCompleteWithPluralsAndQtsOwnDialogs) {
    const Language german(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(german.installed.size(), 2) << german.installed.join(' ').toStdString();
    EXPECT_TRUE(german.installed[0].endsWith("inkwright_de.qm"));
    EXPECT_TRUE(german.installed[1].endsWith("qtbase_de.qm"));

    // Every text has a German form; those that read the same in both languages are few.
    int same = 0;
    for (const CatalogueText& t : catalogue()) {
        const QString german = translated(t, 3);
        EXPECT_FALSE(german.isEmpty()) << t.source.toStdString();
        // A missing translation comes back as its source, not empty, so it is caught only by this
        // count and the limit below.
        if (german == QString(t.source).replace(QLatin1String("%n"), QStringLiteral("3"))) ++same;
    }
    EXPECT_LT(same, 25);

    // 21 takes the plural in German, 1 alone the singular. Only %n is filled in; %1 to %3 stay for
    // the caller.
    const struct {
        const char* context;
        const char* source;
        int n;
        const char* german;
    } plurals[] = {
        {"StatusText", "All %n files saved.", 3, "Alle 3 Dateien gespeichert."},
        {"StatusText", "%n files closed", 1, "1 Datei geschlossen"},
        {"StatusText", "%n files closed", 3, "3 Dateien geschlossen"},
        {"StatusText", "%1 of %n files saved. Could not save '%2': %3", 1,
         "%1 von 1 Datei gespeichert. '%2' konnte nicht gespeichert werden: %3"},
        {"FindReplace", "%n files changed", 21, "21 Dateien geändert"},
        {"EditMessages", "%n bytes copied", 1, "1 Byte kopiert"},
        {"ListBox", "%n items selected", 2, "2 Einträge ausgewählt"},
    };
    for (const auto& p : plurals)
        EXPECT_EQ(QCoreApplication::translate(p.context, p.source, nullptr, p.n), p.german)
            << p.source << " " << p.n;

    TestWorkspace ws;
    EXPECT_EQ(menuTitles(ws.start()),
              QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "F&ormat", "&Fenster", "&Hilfe"}));
    EXPECT_EQ(cancelButtonText(), "Abbrechen");
}

// A language the program has no catalogue for leaves it, and Qt's dialogs, in English.
TEST(Translations, ALanguageWithoutACatalogueStaysEnglish) {
    // This also requires that Qt's own French catalogue is not installed alone, which would mix
    // languages.
    expectEnglish(Language(QLocale(QLocale::French, QLocale::France)));
}

// The start-up path: the user's locale from the environment (LANG), set by the test's runner.
TEST(Translations, TheUsersLocaleChoosesTheCatalogue) {
    const QByteArray expected = qgetenv("INKWRIGHT_EXPECT_LANGUAGE");
    if (expected.isEmpty()) GTEST_SKIP() << "run with LANG set by ctest";
    const Language language(QLocale::system());
    if (expected == "en") {
        expectEnglish(language);
    } else {
        ASSERT_EQ(expected, "de");
        EXPECT_EQ(language.installed.size(), 2);
        EXPECT_EQ(QCoreApplication::translate("StatusText", "All %n files saved.", nullptr, 3),
                  "Alle 3 Dateien gespeichert.");
        EXPECT_EQ(cancelButtonText(), "Abbrechen");
    }
}
