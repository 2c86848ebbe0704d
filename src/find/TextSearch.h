// One compiled find text: finds matches in a text forwards and backwards, tells whether a text
// is a match as a whole and rewrites every match. Positions are exact QString indexes: case is
// compared with a fold that maps each character to one character, never by lower-casing the
// whole text (U+0130 and ligatures change length under a lower-case mapping).
#pragma once

#include "find/SearchOptions.h"

#include <QByteArrayList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringMatcher>
#include <array>

class TextSearch {
  public:
    struct Match {
        int start = -1;
        int length = 0;
        bool found() const { return start >= 0; }
    };
    // The span of a text that rewriting all matches changed, and what it became.
    struct Rewrite {
        int count = 0; // matches replaced
        int from = 0;
        int to = 0;
        QString replacement; // the new text of [from, to)
    };

    TextSearch(const QString& findText, SearchOptions options);

    bool isEmpty() const { return m_findText.isEmpty(); }
    // False for a regular expression that does not compile; nothing matches then.
    bool isValid() const { return m_valid; }
    // "Invalid pattern: " and the engine's description.
    QString errorText() const;

    // The first match that begins at from or later and ends at limit or earlier (-1: the end).
    // Empty matches are never found.
    Match findForward(QStringView text, int from, int limit = -1) const;
    // The same over UTF-8 bytes, in byte offsets, for the plain searches that bytes can
    // answer exactly (a single-line literal; ASCII unless Match Case; no Whole Word).
    // kNoByteSearch when these bytes need the character search (a character whose case
    // fold is ASCII, such as the Kelvin sign, may match).
    static constexpr qsizetype kNoByteSearch = -2;
    bool searchesBytes() const { return !m_bytes.isEmpty(); }
    qsizetype findForwardUtf8(QByteArrayView text, qsizetype from, qsizetype limit) const;
    // The length of a byte match in QString characters.
    int byteMatchLength() const { return int(m_findText.size()); }
    // The last match that lies entirely before limit.
    Match findBackward(QStringView text, int limit) const;
    // Whether the whole text is one match (a selection that Replace may replace).
    bool matchesWhole(const QString& text) const;
    // What replaces a text that matchesWhole: the replace text, with \0..\9 filled in from the
    // pattern's groups for a regular expression.
    QString replacementFor(const QString& matched, const QString& replaceText) const;
    // Every match left to right, without overlaps; for a regular expression empty matches too
    // (a pattern such as ^ inserts at each line start).
    Rewrite rewriteAll(QStringView text, const QString& replaceText) const;

  private:
    void prepareByteSearch();
    int literalLengthAt(QStringView text, int at) const;
    bool isWholeWord(QStringView text, int start, int length) const;
    Match nextLiteral(QStringView text, int from) const;
    QString expand(const QRegularExpressionMatch& match, const QString& replaceText) const;

    QString m_findText;
    SearchOptions m_options;
    Qt::CaseSensitivity m_case;
    // The literal find text split at its line breaks, which match a break of any style.
    QStringList m_pieces;
    QStringMatcher m_first;
    QByteArray m_bytes;            // the find text in UTF-8, folded to lower case unless Match Case
    QByteArrayList m_foldsToAscii; // characters whose case fold is a letter of the find text
    std::array<unsigned char, 256> m_shift{};
    QRegularExpression m_pattern;
    QRegularExpression m_nonEmpty;
    QRegularExpression m_whole;
    bool m_valid = true;
};
