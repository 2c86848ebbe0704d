// The view options on one box: a lexer attached at the first paint that needs it, styles
// recoloured whenever the box resets them, the margin sized to the line count.
#include "syntax/ViewState.h"

#include "platform/DocumentBox.h"
#include "platform/HardLines.h"
#include "platform/SystemColor.h"
#include "syntax/LexerFactory.h"
#include "syntax/SyntaxColours.h"

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexer.h>
#undef signals
#undef slots

#include <QEvent>
#include <QPalette>

namespace {
using Base = QsciScintillaBase;
static_assert(DocumentBox::kLongLineThreshold <= kLongestColouredLine,
              "every piece of a long line is short enough to colour");

int digitsOf(long number) {
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}
} // namespace

ViewState& ViewState::of(DocumentBox& box) {
    if (auto* state = box.findChild<ViewState*>(QString(), Qt::FindDirectChildrenOnly))
        return *state;
    return *new ViewState(box);
}

ViewState::ViewState(DocumentBox& box)
    : QObject(&box), m_box(box), m_shown(box), m_matches(box), m_css(box) {
    box.viewport()->installEventFilter(this);
    box.onStyleReset = [this] { paintColours(); };
    connect(&box, &QsciScintillaBase::SCN_UPDATEUI, this,
            [this](int updated) { textOrCaretMoved(updated); });
}

long ViewState::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return m_box.SendScintilla(message, wParam, lParam);
}

void ViewState::apply(Language language, const ViewOptions& options) {
    noticeNewDocument();
    // Each change of a view setting lays the shown lines out again, which on a line of many
    // megabytes takes seconds: only what changed is set.
    const bool first = !m_applied;
    const ViewOptions before = m_options;
    m_applied = true;
    m_language = language;
    m_options = options;
    if (first || options.wordWrap != before.wordWrap)
        m_box.setWrapMode(options.wordWrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    if (first) m_box.setCaretLineVisible(true);
    m_matches.setLanguage(language);
    if (!wantsLexer()) {
        m_attachPending = false;
        if (m_lexer) detachLexer();
    } else if (!m_lexer || m_lexerLanguage != language || m_lexedDocument != m_shownDocument) {
        // Lexing waits for the box to be shown: a document opened behind others costs nothing.
        m_attachPending = true;
        m_box.viewport()->update();
    }
    if (first) {
        paintColours();
    } else if (options.lineNumbers != before.lineNumbers) {
        m_marginDigits = -1;
        updateMargin();
    }
    m_matches.update();
}

bool ViewState::wantsLexer() const {
    // A document too large to keep a style byte per character is shown plain.
    const bool styled = !(sci(Base::SCI_GETDOCUMENTOPTIONS) & Base::SC_DOCUMENTOPTION_STYLES_NONE);
    return m_options.syntaxColouring && m_language != Language::Plain && styled;
}

void ViewState::attachLexer() {
    m_attachPending = false;
    const long document = sci(Base::SCI_GETDOCPOINTER);
    if (!wantsLexer()) {
        if (m_lexer) detachLexer();
        return;
    }
    if (m_lexer && m_lexerLanguage == m_language && m_lexedDocument == document) return;
    // Set up by hand rather than with QsciScintilla::setLexer, which lexes the whole text at
    // once and brings the lexer's own idea of words (double-click, Ctrl+arrows).
    m_css.clear();
    delete m_lexer;
    m_lexer = makeLexer(m_language, m_box.editorFont(), m_box.palette(), this);
    m_lexerLanguage = m_language;
    m_lexedDocument = document;
    m_lexerStyles = lexerStyles(*m_lexer);
    if (const char* name = m_lexer->lexer())
        m_box.SendScintilla(Base::SCI_SETLEXERLANGUAGE, 0UL, name);
    else
        sci(Base::SCI_SETLEXER, static_cast<unsigned long>(m_lexer->lexerId()));
    for (int set = 0; set < 9; ++set) {
        const char* words = m_lexer->keywords(set + 1);
        m_box.SendScintilla(Base::SCI_SETKEYWORDS, static_cast<unsigned long>(set),
                            words ? words : "");
    }
    connect(m_lexer, &QsciLexer::propertyChanged, this, [this](const char* key, const char* value) {
        m_box.SendScintilla(Base::SCI_SETPROPERTY, key, value);
    });
    m_lexer->refreshProperties();
    // A scroll lexes a few milliseconds' worth at once and leaves the rest to idle time, so
    // that the paint that follows can skip what is not shown (ShownStyling). Without a lexer
    // idle styling would never end: nothing advances the styled end.
    sci(Base::SCI_SETIDLESTYLING, Base::SC_IDLESTYLING_TOVISIBLE);
    // Clearing marks every style as known; nothing is lexed until it is shown.
    sci(Base::SCI_CLEARDOCUMENTSTYLE);
    sci(Base::SCI_STARTSTYLING, 0);
    m_shown.reset();
    // Every style back to the plain text's, then the lexer's colours on its own: nothing of
    // the lexer before stays behind. The reset repaints the colours (onStyleReset).
    m_box.setEditorFont(m_box.editorFont());
}

bool ViewState::coloursStyleElements() const {
    return m_lexer && (m_lexerLanguage == Language::Html || m_lexerLanguage == Language::Php);
}

bool ViewState::coloursCustomProperties() const {
    return m_lexer && m_lexerLanguage == Language::Css;
}

void ViewState::detachLexer() {
    m_css.clear();
    delete m_lexer;
    m_lexer = nullptr;
    m_lexerStyles.clear();
    m_shown.reset();
    sci(Base::SCI_SETLEXER, Base::SCLEX_CONTAINER);
    sci(Base::SCI_SETIDLESTYLING, Base::SC_IDLESTYLING_NONE);
    sci(Base::SCI_CLEARDOCUMENTSTYLE);
    // Every style back to the plain text's.
    m_box.setEditorFont(m_box.editorFont());
}

void ViewState::paintColours() {
    const QPalette palette = m_box.palette();
    const EditorFont font = m_box.editorFont();
    const QColor base = palette.color(QPalette::Base);
    const QColor text = colorFromNumber(font.color, palette);
    noticeNewDocument();
    if (coloursStyleElements() || coloursCustomProperties()) m_css.setColours(font, palette);
    if (m_lexer) {
        configureLexer(*m_lexer, font, palette);
        for (int style : m_lexerStyles) {
            m_box.SendScintilla(Base::SCI_STYLESETFORE, style, m_lexer->color(style));
            m_box.SendScintilla(Base::SCI_STYLESETBACK, style, base);
        }
    }
    const QColor window = palette.color(QPalette::Window);
    m_box.SendScintilla(Base::SCI_STYLESETFORE, Base::STYLE_LINENUMBER,
                        mixed(palette.color(QPalette::WindowText), window, 0.4));
    m_box.SendScintilla(Base::SCI_STYLESETBACK, Base::STYLE_LINENUMBER, window);
    m_box.SendScintilla(Base::SCI_STYLESETFORE, Base::STYLE_BRACELIGHT, text);
    m_box.SendScintilla(Base::SCI_STYLESETBACK, Base::STYLE_BRACELIGHT,
                        mixed(base, palette.color(QPalette::Highlight), 0.4));
    m_box.SendScintilla(Base::SCI_STYLESETFORE, Base::STYLE_BRACEBAD,
                        readableOn(QColor(0xcc, 0, 0), base));
    m_box.SendScintilla(Base::SCI_STYLESETBACK, Base::STYLE_BRACEBAD, base);
    m_box.setCaretLineBackgroundColor(mixed(base, text, 0.07));
    m_matches.setTagColour(palette.color(QPalette::Highlight));
    // The margin's font may have changed with the editor font.
    m_marginDigits = -1;
    updateMargin();
}

bool ViewState::updateMargin() {
    if (!m_options.lineNumbers) {
        const bool changed = m_marginDigits != 0;
        if (changed) m_box.setMarginWidth(0, 0);
        m_marginDigits = 0;
        return changed;
    }
    const int digits = digitsOf(HardLines(m_box).count());
    if (digits == m_marginDigits) return false;
    m_marginDigits = digits;
    const QByteArray nines(digits, '9');
    const auto width = [this](const char* sample) {
        return m_box.SendScintilla(Base::SCI_TEXTWIDTH, Base::STYLE_LINENUMBER, sample);
    };
    m_box.setMarginType(0, QsciScintilla::NumberMargin);
    // Half a digit of room on either side of the largest number.
    m_box.setMarginWidth(0, int(width(nines.constData()) + width("9")));
    return true;
}

void ViewState::textOrCaretMoved(int updated) {
    if (updated & Base::SC_UPDATE_CONTENT) {
        updateMargin();
        // Typing a line too long to colour: lexing it again on every key would stall typing.
        // The box keeps long lines in pieces, which the lexer takes one at a time, so only a
        // box without them gets here.
        if (m_lexer) {
            const long line = sci(Base::SCI_LINEFROMPOSITION,
                                  static_cast<unsigned long>(sci(Base::SCI_GETCURRENTPOS)));
            if (sci(Base::SCI_LINELENGTH, static_cast<unsigned long>(line)) > kLongestColouredLine)
                detachLexer();
        }
    }
    if (updated & (Base::SC_UPDATE_CONTENT | Base::SC_UPDATE_SELECTION)) m_matches.update();
}

void ViewState::noticeNewDocument() {
    const long document = sci(Base::SCI_GETDOCPOINTER);
    if (document == m_shownDocument) return;
    // Another document in the box: its lexer, its uncoloured parts and its marks are its own.
    m_shownDocument = document;
    m_shown.reset();
    m_matches.forget();
    m_css.clear();
    if (m_lexer && m_lexedDocument != document) {
        delete m_lexer;
        m_lexer = nullptr;
        m_lexerStyles.clear();
        sci(Base::SCI_SETIDLESTYLING, Base::SC_IDLESTYLING_NONE);
        // The styles belong to the box: the last document's colours go with its lexer.
        m_box.setEditorFont(m_box.editorFont());
    }
    m_attachPending = wantsLexer();
    if (m_attachPending) m_box.viewport()->update();
}

bool ViewState::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == m_box.viewport()) {
        noticeNewDocument();
        if (m_attachPending) attachLexer();
        if (m_lexer) m_shown.beforePaint();
        if (coloursStyleElements()) {
            const auto [from, to] = ShownStyling::shownRange(m_box);
            m_css.colourShown(from, to, m_box.revision());
        } else if (coloursCustomProperties()) {
            const auto [from, to] = ShownStyling::shownRange(m_box);
            m_css.colourCustomProperties(from, to, m_box.revision());
        }
        // A new margin width lays the shown lines out again: in the middle of a paint that
        // would be a second layout (seconds on a line of many megabytes), so this paint gives
        // way to the next one.
        if (updateMargin()) {
            m_box.viewport()->update();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
