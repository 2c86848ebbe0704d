// A small CSS scanner: comments, strings, at-rules, and inside blocks properties before a
// colon and values after it; blocks of @media and its kin hold rules again.
#include "syntax/CssTokens.h"

#include <vector>

namespace {

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

} // namespace

QList<CssToken> cssTokens(QByteArrayView css) {
    QList<CssToken> tokens;
    // Per open block: whether it holds rules (true) or declarations.
    std::vector<bool> blocks;
    bool atRulePrelude = false; // an at-rule's words before its "{" or ";"
    bool afterColon = false;    // in a declaration's value
    const qsizetype n = css.size();
    const auto inDeclarations = [&] { return !blocks.empty() && !blocks.back(); };
    qsizetype i = 0;
    while (i < n) {
        const char c = css[i];
        if (c == '/' && i + 1 < n && css[i + 1] == '*') {
            const qsizetype end = css.indexOf("*/", i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            tokens.append({i, stop - i, CssKind::Comment});
            i = stop;
        } else if (c == '"' || c == '\'') {
            qsizetype j = i + 1;
            while (j < n && css[j] != c && css[j] != '\n') {
                if (css[j] == '\\') ++j;
                ++j;
            }
            const qsizetype stop = j < n && css[j] == c ? j + 1 : std::min(j, n);
            tokens.append({i, stop - i, CssKind::String});
            i = stop;
        } else if (c == '@') {
            qsizetype j = i + 1;
            while (j < n && isWordChar(css[j]))
                ++j;
            tokens.append({i, j - i, CssKind::AtRule});
            atRulePrelude = true;
            i = j;
        } else if (c == '{') {
            // An at-rule's block holds rules; a rule's block holds declarations.
            blocks.push_back(atRulePrelude);
            atRulePrelude = false;
            afterColon = false;
            ++i;
        } else if (c == '}') {
            if (!blocks.empty()) blocks.pop_back();
            afterColon = false;
            ++i;
        } else if (c == ';') {
            atRulePrelude = false;
            afterColon = false;
            ++i;
        } else if (inDeclarations() && c == ':') {
            afterColon = true;
            ++i;
        } else if (isSpace(c) || c == ',' || c == ')' || c == '(') {
            ++i;
        } else if (inDeclarations() && c == '!') {
            qsizetype j = i + 1;
            while (j < n && isWordChar(css[j]))
                ++j;
            tokens.append({i, j - i, CssKind::Important});
            i = j;
        } else {
            // A word: a property, a value, or a selector with its . # : [ ] parts.
            qsizetype j = i + 1;
            if (inDeclarations()) {
                while (j < n &&
                       (isWordChar(css[j]) || css[j] == '.' || css[j] == '#' || css[j] == '%'))
                    ++j;
                tokens.append({i, j - i, afterColon ? CssKind::Value : CssKind::Property});
            } else {
                while (j < n && !isSpace(css[j]) && css[j] != '{' && css[j] != ',' &&
                       css[j] != '/' && css[j] != ';')
                    ++j;
                tokens.append({i, j - i, atRulePrelude ? CssKind::Value : CssKind::Selector});
            }
            i = j;
        }
    }
    return tokens;
}
