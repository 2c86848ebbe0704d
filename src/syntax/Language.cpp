// Choosing a document's language from its name and, failing that, from its first characters.
#include "syntax/Language.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Turns a name, or failing that some text, into a Language by table lookup. chooseLanguage tries
// the whole file name, then the makefile prefix, then the part after the last dot, and only then
// hands the head to contentLanguage, which passes a #! line on to interpreterLanguage. The
// constant arrays become hashes once, on first use, through tableOf. File names are lower-cased
// before the lookup, so keys in the file name and extension tables must be lower case. Whatever no
// step recognises ends as Plain.
struct NameRule {
    const char* name;
    Language language;
};

// Extensions, in lower case.
constexpr NameRule kExtensions[] = {
    {"htm", Language::Html},       {"html", Language::Html},
    {"xhtml", Language::Html},     {"xht", Language::Html},
    {"shtml", Language::Html},     {"asp", Language::Html},
    {"aspx", Language::Html},      {"jsp", Language::Html},
    {"php", Language::Php},        {"php3", Language::Php},
    {"php4", Language::Php},       {"php5", Language::Php},
    {"php7", Language::Php},       {"phtml", Language::Php},
    {"css", Language::Css},        {"scss", Language::Css},
    {"less", Language::Css},       {"js", Language::JavaScript},
    {"mjs", Language::JavaScript}, {"cjs", Language::JavaScript},
    {"jsx", Language::JavaScript}, {"ts", Language::JavaScript},
    {"tsx", Language::JavaScript}, {"json", Language::Json},
    {"jsonc", Language::Json},     {"webmanifest", Language::Json},
    {"geojson", Language::Json},   {"xml", Language::Xml},
    {"svg", Language::Xml},        {"xsl", Language::Xml},
    {"xslt", Language::Xml},       {"xsd", Language::Xml},
    {"rss", Language::Xml},        {"atom", Language::Xml},
    {"plist", Language::Xml},      {"kml", Language::Xml},
    {"gpx", Language::Xml},        {"ui", Language::Xml},
    {"qrc", Language::Xml},        {"wsdl", Language::Xml},
    {"py", Language::Python},      {"pyw", Language::Python},
    {"pyi", Language::Python},     {"sh", Language::Shell},
    {"bash", Language::Shell},     {"zsh", Language::Shell},
    {"ksh", Language::Shell},      {"pl", Language::Perl},
    {"pm", Language::Perl},        {"perl", Language::Perl},
    {"mk", Language::Makefile},    {"mak", Language::Makefile},
    {"ini", Language::Ini},        {"inf", Language::Ini},
    {"conf", Language::Ini},       {"cfg", Language::Ini},
    {"desktop", Language::Ini},    {"properties", Language::Ini},
    {"service", Language::Ini},    {"timer", Language::Ini},
    {"socket", Language::Ini},     {"toml", Language::Ini},
    {"md", Language::Markdown},    {"markdown", Language::Markdown},
    {"mkd", Language::Markdown},   {"diff", Language::Diff},
    {"patch", Language::Diff},     {"c", Language::Cpp},
    {"h", Language::Cpp},          {"cc", Language::Cpp},
    {"cpp", Language::Cpp},        {"cxx", Language::Cpp},
    {"c++", Language::Cpp},        {"hh", Language::Cpp},
    {"hpp", Language::Cpp},        {"hxx", Language::Cpp},
    {"sql", Language::Sql},        {"yml", Language::Yaml},
    {"yaml", Language::Yaml},      {"txt", Language::Plain},
    {"text", Language::Plain},     {"log", Language::Plain},
};

// Whole file names, in lower case, that carry no telling extension.
constexpr NameRule kFileNames[] = {
    {"makefile", Language::Makefile},  {"gnumakefile", Language::Makefile},
    {".bashrc", Language::Shell},      {".bash_profile", Language::Shell},
    {".bash_logout", Language::Shell}, {".profile", Language::Shell},
    {".zshrc", Language::Shell},       {".editorconfig", Language::Ini},
    {".gitconfig", Language::Ini},     {".gitmodules", Language::Ini},
};

// Interpreters of a #! line.
constexpr NameRule kInterpreters[] = {
    {"sh", Language::Shell},      {"bash", Language::Shell},      {"dash", Language::Shell},
    {"zsh", Language::Shell},     {"ksh", Language::Shell},       {"ash", Language::Shell},
    {"python", Language::Python}, {"pypy", Language::Python},     {"perl", Language::Perl},
    {"php", Language::Php},       {"node", Language::JavaScript}, {"nodejs", Language::JavaScript},
    {"make", Language::Makefile},
};

// Taking the array by reference lets the compiler deduce N, so a new rule needs no count changed.
// If a name stood twice in an array, the later rule would win, since insert replaces the value.
template <size_t N> QHash<QString, Language> tableOf(const NameRule (&rules)[N]) {
    QHash<QString, Language> table;
    for (const NameRule& r : rules)
        table.insert(QString::fromLatin1(r.name), r.language);
    return table;
}

// The program of a #! line: "#!/usr/bin/env python3 -u" gives python, "#!/bin/bash" bash.
Language interpreterLanguage(QStringView firstLine) {
    static const QHash<QString, Language> table = tableOf(kInterpreters);
    // mid(2) drops the "#!", and skipping empty parts lets "#! /bin/sh" work like "#!/bin/sh".
    QStringList words = firstLine.mid(2).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // With env the program is a later word: "#!/usr/bin/env -S python3 -u" loses env and then -S,
    // which leaves python3 in front.
    if (!words.isEmpty() && words.front().endsWith(QLatin1String("/env"))) {
        words.removeFirst();
        while (!words.isEmpty() && words.front().startsWith(QLatin1Char('-')))
            words.removeFirst();
    }
    // A bare "#!" or an env without a program leaves no words, and front() below needs at least
    // one.
    if (words.isEmpty()) return Language::Plain;
    QString program = words.front().section(QLatin1Char('/'), -1);
    // python3, python3.11, perl5.36: the version does not matter.
    static const QRegularExpression version(QStringLiteral("[0-9.]+$"));
    // The pattern is tied to the end, so python3.11 becomes python while digits inside a name
    // stay. The lookup that follows is case-sensitive.
    program.remove(version);
    return table.value(program, Language::Plain);
}

// The tests run from the most telling start to the least, and the first that fits decides. Only
// the given head is seen, so a mark further down the document has no effect.
Language contentLanguage(QStringView head) {
    // A byte order mark is not white space, so trimmed() would leave it in place and none of the
    // prefixes below would fit.
    if (head.startsWith(QChar(0xFEFF))) head = head.mid(1);
    const QStringView text = head.trimmed();
    if (text.startsWith(QLatin1String("#!"))) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        // Without a line feed the whole text is the line. Trimming drops the CR of a CRLF ending,
        // which would otherwise stay on the last word and make "bash" miss its entry.
        return interpreterLanguage(text.left(end < 0 ? text.size() : end).trimmed());
    }
    const auto starts = [&](const char* prefix) {
        return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
    };
    const auto holds = [&](const char* part) {
        return text.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    if (starts("<?php")) return Language::Php;
    if (starts("<!doctype html") || starts("<html")) return Language::Html;
    // XHTML may open with an XML declaration, so the rest of the head is searched for signs of
    // HTML before the text counts as XML.
    if (starts("<?xml"))
        return holds("<!doctype html") || holds("<html") ? Language::Html : Language::Xml;
    if (starts("<svg")) return Language::Xml;
    // "--- " alone could open other kinds of text, so it needs a "+++ " line as well; the search
    // for "\n+++ " also fits after CRLF.
    if (starts("diff ") || (starts("--- ") && holds("\n+++ "))) return Language::Diff;
    return Language::Plain;
}

} // namespace

Language chooseLanguage(const QString& name, QStringView head) {
    static const QHash<QString, Language> extensions = tableOf(kExtensions);
    static const QHash<QString, Language> fileNames = tableOf(kFileNames);
    const QString fileName = name.section(QLatin1Char('/'), -1).toLower();
    // Whole names come first because a name such as .bashrc has its only dot at the start and so
    // no extension to look up.
    if (const auto it = fileNames.constFind(fileName); it != fileNames.constEnd()) return *it;
    // Catches names like Makefile.am before the extension is looked at; makefile.txt is therefore
    // a makefile and not plain text.
    if (fileName.startsWith(QLatin1String("makefile"))) return Language::Makefile;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 marks a hidden file, not an extension. "a.tar.gz" is looked up as gz,
    // which is not listed, so its content decides. A listed extension is final even when it means
    // Plain: a .txt file that starts with <html> stays plain.
    if (dot > 0) {
        if (const auto it = extensions.constFind(fileName.mid(dot + 1));
            it != extensions.constEnd())
            return *it;
    }
    return contentLanguage(head);
}

// MatchHighlighter asks this before it searches for tags. PHP counts because its pages carry HTML
// around the code.
bool hasTags(Language language) {
    return language == Language::Html || language == Language::Php || language == Language::Xml;
}
