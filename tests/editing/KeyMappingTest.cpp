// The key mapping on UK and US keyboards, with and without the platform's key positions.
#include "editing/KeyMapping.h"

#include <gtest/gtest.h>

namespace {

// Feeds virtualKeyFor() a table of key presses and compares the virtual-key code and the shift
// mask it returns. A row holds what Qt reports for a press: the key as the layout names it, the
// modifiers and the scan code of the physical key. The position has the first say, since UK and US
// layouts put different symbols on the same key; the symbol decides when there is no position.
struct KeyCase {
    const char* picture;
    // The symbol the layout produces, not the key's place: Shift with the 2 key arrives as a
    // double quote on a UK keyboard and as @ on a US one.
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // The physical key's number, the same for both layouts, such as 11 for the 2 key. Zero means
    // that the platform gave no position.
    quint32 scanCode;
    // The mask adds 1 for Shift, 2 for Ctrl and 4 for Alt, so Shift+Alt+2 is {'2', 5}.
    VirtualKey expected;
};

constexpr auto None = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
const Qt::KeyboardModifiers ShiftAlt = Qt::ShiftModifier | Qt::AltModifier;
const Qt::KeyboardModifiers All = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;

// The double quote and @ both appear at position 11, where they mean '2', and at 48, where they
// mean 192, so the symbol alone cannot decide. Without a position both read as '2'. The keypad
// modifier adds nothing to the mask, Backtab shares code 9 with Tab, and a key that has no code
// gives 0 but keeps its mask.
const KeyCase kCases[] = {
    {"letter a", Qt::Key_A, None, 38, {'A', 0}},
    {"Ctrl+Shift+Z", Qt::Key_Z, CtrlShift, 52, {'Z', 3}},
    {"Ctrl+digit 0", Qt::Key_0, Qt::ControlModifier, 19, {'0', 2}},
    {"UK Ctrl+Shift+1 types !", Qt::Key_Exclam, CtrlShift, 10, {'1', 3}},
    {"UK Shift+Alt+2 types a double quote", Qt::Key_QuoteDbl, ShiftAlt, 11, {'2', 5}},
    {"US Shift+Alt+2 types @", Qt::Key_At, ShiftAlt, 11, {'2', 5}},
    {"UK Shift+Alt+3 types the pound sign", Qt::Key_sterling, ShiftAlt, 12, {'3', 5}},
    {"US Shift+Alt+3 types #", Qt::Key_NumberSign, ShiftAlt, 12, {'3', 5}},
    {"Ctrl+Shift+Alt+4 types $", Qt::Key_Dollar, All, 13, {'4', 7}},
    {"Ctrl+Shift+7 types &", Qt::Key_Ampersand, CtrlShift, 16, {'7', 3}},
    {"Ctrl+Shift+8 types *", Qt::Key_Asterisk, CtrlShift, 17, {'8', 3}},
    {"Ctrl+Shift+= types +", Qt::Key_Plus, CtrlShift, 21, {187, 3}},
    {"Ctrl+Shift+, types <", Qt::Key_Less, CtrlShift, 59, {188, 3}},
    {"Ctrl+Shift+- types _", Qt::Key_Underscore, CtrlShift, 20, {189, 3}},
    {"Ctrl+Shift+. types >", Qt::Key_Greater, CtrlShift, 60, {190, 3}},
    {"Ctrl+Shift+/ types ?", Qt::Key_Question, CtrlShift, 61, {191, 3}},
    {"UK apostrophe key with Shift types @", Qt::Key_At, CtrlShift, 48, {192, 3}},
    {"US apostrophe key with Shift types a double quote",
     Qt::Key_QuoteDbl,
     CtrlShift,
     48,
     {192, 3}},
    {"grave accent key", Qt::Key_QuoteLeft, Qt::ControlModifier, 49, {223, 2}},
    {"UK grave key with Shift types the not sign", Qt::Key_notsign, Shift, 49, {223, 1}},
    {"Enter", Qt::Key_Return, None, 36, {13, 0}},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0, {13, 0}},
    {"Execute", Qt::Key_Execute, None, 0, {43, 0}},
    {"application key", Qt::Key_Menu, None, 135, {93, 0}},
    {"F3", Qt::Key_F3, None, 69, {114, 0}},
    {"Shift+F3", Qt::Key_F3, Shift, 69, {114, 1}},
    {"Ctrl+F6", Qt::Key_F6, Qt::ControlModifier, 72, {117, 2}},
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 23, {9, 2}},
    {"Ctrl+Shift+Tab comes as Backtab", Qt::Key_Backtab, CtrlShift, 23, {9, 3}},
    {"Backspace", Qt::Key_Backspace, None, 22, {8, 0}},
    // Without key positions the symbols decide.
    {"no position: UK !", Qt::Key_Exclam, CtrlShift, 0, {'1', 3}},
    {"no position: UK double quote", Qt::Key_QuoteDbl, ShiftAlt, 0, {'2', 5}},
    {"no position: US @", Qt::Key_At, ShiftAlt, 0, {'2', 5}},
    {"no position: pound sign", Qt::Key_sterling, ShiftAlt, 0, {'3', 5}},
    {"no position: (", Qt::Key_ParenLeft, CtrlShift, 0, {'9', 3}},
    {"no position: )", Qt::Key_ParenRight, CtrlShift, 0, {'0', 3}},
    {"no position: apostrophe", Qt::Key_Apostrophe, CtrlShift, 0, {192, 3}},
    {"no position: grave accent", Qt::Key_QuoteLeft, Qt::ControlModifier, 0, {223, 2}},
    {"no position: >", Qt::Key_Greater, CtrlShift, 0, {190, 3}},
    {"a key without a code", Qt::Key_Shift, Shift, 50, {0, 1}},
};

} // namespace

TEST(KeyMapping, UkAndUsKeysGiveTheirVirtualKeyCodes) {
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(c.picture);
        const VirtualKey got = virtualKeyFor(c.qtKey, c.modifiers, c.scanCode);
        // Code and mask are compared separately, so a failure tells which half is wrong.
        EXPECT_EQ(got.code, c.expected.code);
        EXPECT_EQ(got.shift, c.expected.shift);
    }
}
