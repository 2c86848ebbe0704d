// The key mapping: Qt keys and key positions to virtual-key codes.
#include "editing/KeyMapping.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

struct Mapped {
    quint32 from; // Qt key or scan code
    int code;
};

// Key positions (evdev codes + 8, as X11 and Wayland report them). The OEM codes are those the
// keys carry on a UK keyboard: the apostrophe key is OEM 3, the grave accent key OEM 8.
constexpr Mapped kByPosition[] = {
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, {15, '6'}, {16, '7'},
    {17, '8'}, {18, '9'}, {19, '0'}, {20, 189}, {21, 187}, {34, 219}, {35, 221},
    {47, 186}, {48, 192}, {49, 223}, {59, 188}, {60, 190}, {61, 191}, {94, 220},
};

// Key symbols, for platforms without positions: shifted digit-row symbols of both UK and US
// keyboards go back to their digit; where the two disagree the UK reading wins.
constexpr Mapped kBySymbol[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},        {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},         {Qt::Key_Home, 36},         {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},          {Qt::Key_Right, 39},        {Qt::Key_Down, 40},
    {Qt::Key_Execute, 43},     {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},
    {Qt::Key_Menu, 93},        {Qt::Key_Exclam, '1'},      {Qt::Key_QuoteDbl, '2'},
    {Qt::Key_At, '2'},         {Qt::Key_sterling, '3'},    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},    {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},   {Qt::Key_ParenLeft, '9'},   {Qt::Key_ParenRight, '0'},
    {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},       {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},       {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},      {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},       {Qt::Key_Question, 191},
    {Qt::Key_Apostrophe, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_NumberSign, 222},  {Qt::Key_AsciiTilde, 222},
    {Qt::Key_QuoteLeft, 223},  {Qt::Key_notsign, 223},
};

int lookUp(const Mapped* begin, const Mapped* end, quint32 from) {
    for (const Mapped* m = begin; m != end; ++m)
        if (m->from == from) return m->code;
    return 0;
}

} // namespace

VirtualKey virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
    VirtualKey key;
    if (modifiers & Qt::ShiftModifier) key.shift |= ShiftBit;
    if (modifiers & Qt::ControlModifier) key.shift |= CtrlBit;
    if (modifiers & Qt::AltModifier) key.shift |= AltBit;

    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        key.code = 'A' + (qtKey - Qt::Key_A);
    } else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        key.code = 112 + (qtKey - Qt::Key_F1);
    } else if (const int byPosition =
                   lookUp(std::begin(kByPosition), std::end(kByPosition), scanCode)) {
        key.code = byPosition;
    } else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        key.code = '0' + (qtKey - Qt::Key_0);
    } else {
        key.code = lookUp(std::begin(kBySymbol), std::end(kBySymbol), quint32(qtKey));
    }
    return key;
}

VirtualKey virtualKeyFor(const QKeyEvent& event) {
    static const bool positions =
        QGuiApplication::platformName() == QLatin1String("xcb") ||
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // The keypad's digits are not the digit row.
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    return virtualKeyFor(event.key(), event.modifiers(),
                         positions && !keypad ? event.nativeScanCode() : 0);
}
