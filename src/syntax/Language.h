// The languages the editor colours, and how a document's name and first characters choose one.
#pragma once

#include <QString>
#include <QStringView>

enum class Language {
    Plain,
    Html, // with embedded CSS, JavaScript and PHP
    Php,
    Css,
    JavaScript,
    Json,
    Xml, // also SVG
    Python,
    Shell,
    Perl,
    Makefile,
    Ini, // also .conf and .desktop files
    Markdown,
    Diff,
    Cpp, // C and C++
    Sql,
    Yaml,
};

// How many characters of the text chooseLanguage looks at.
inline constexpr int kLanguageHeadLength = 1024;

// The language of a document named name (a path or a bare name) whose text begins with head.
// A known extension or file name decides; only a name that says nothing lets the content
// decide: a doctype or <html>, <?php, <?xml, <svg, a #! line, a diff.
Language chooseLanguage(const QString& name, QStringView head);

// Whether the language has start and end tags to match.
bool hasTags(Language language);
