// The table of key bindings.
#include "editing/KeyBindings.h"

namespace {

using C = Consumed;
using K = KeyCondition;
using A = KeyAction;
using S = KeyShown;
namespace Id = CommandId;

// Equals the default of firstItem and is written out where a row goes on to set the fields after
// it. The plain -1 in the Ctrl+0 row means something else: ActivateNth reads it as the last
// document.
constexpr int kNoItem = -1; // the row's command is not an item of an array

// Sums of the ShiftBits values, Shift 1, Ctrl 2 and Alt 4, so kShiftAlt is 1 + 4 = 5.
// findKeyBinding() compares whole masks, which is why a combination needs a constant of its own,
// while keySequence() tests the single bits kShift, kCtrl and kAlt.
constexpr int kNone = 0, kShift = 1, kCtrl = 2, kCtrlShift = 3, kAlt = 4, kShiftAlt = 5,
              kCtrlShiftAlt = 7;
// These have to agree with the codes virtualKeyFor() produces, or a row never matches: F6 comes
// out there as 112 + 5 = 117, and the key positions 48 and 49 give kOem3 and kOem8. Letters and
// digits need no names, their codes being their characters. kF1 and kF24 are the bounds
// keySequence() uses.
constexpr int kTab = 9, kEnter = 13, kExecute = 43, kApplication = 93, kF1 = 112, kF3 = 114,
              kF6 = 117, kF24 = 135, kPlus = 187, kComma = 188, kMinus = 189, kPeriod = 190,
              kSlash = 191, kOem3 = 192, kOem8 = 223;

// The first row that fits a key wins, so a second row for the same mask and key would never run.
// C::Yes eats the key before the condition is tested: Ctrl+V is eaten even while Paste is
// disabled. C::No runs the action and still lets the key travel on. In a range row the item counts
// up with the key, so Ctrl+Shift+3, in the row from '1' to '6' with first item 0, reaches heading
// item 2. S::Shortcut needs a letter, digit or function key, as keySequence() is empty for the
// rest.
constexpr KeyBinding kBindings[] = {
    {kNone, kF3, kF3, C::Yes, K::None, A::Command, Id::FindButton, 0},
    {kNone, kEnter, kEnter, C::WhenActed, K::None, A::NewLine},
    {kNone, kExecute, kExecute, C::WhenActed, K::None, A::NewLine},
    // Consumed once the menu is up, or the box would pop its own menu over it.
    {kNone, kApplication, kApplication, C::WhenActed, K::None, A::EditMenuPopup},
    {kShift, kF3, kF3, C::No, K::None, A::Command, Id::FindButton, 1},
    {kCtrl, '0', '0', C::Yes, K::None, A::ActivateNth, nullptr, -1},
    // The window list has eight items; Ctrl+9 has none to show it.
    {kCtrl, '1', '8', C::Yes, K::None, A::ActivateNth, Id::WindowList, 1, S::Shortcut},
    {kCtrl, '9', '9', C::Yes, K::None, A::ActivateNth, nullptr, 9},
    {kCtrl, kTab, kTab, C::Yes, K::None, A::ActivateNext},
    {kCtrl, kF6, kF6, C::Yes, K::None, A::ActivateNext},
    {kCtrl, 'A', 'A', C::Yes, K::None, A::Command, Id::EditSelectAll, kNoItem, S::Shortcut},
    {kCtrl, 'C', 'C', C::Yes, K::None, A::Command, Id::EditCopy, kNoItem, S::Shortcut},
    {kCtrl, 'D', 'D', C::Yes, K::DocumentOpen, A::Command, Id::FileDuplicate, kNoItem, S::Shortcut},
    {kCtrl, 'E', 'E', C::Yes, K::None, A::Nothing},
    {kCtrl, 'I', 'I', C::Yes, K::None, A::Nothing},
    {kCtrl, 'L', 'L', C::Yes, K::None, A::Nothing},
    {kCtrl, 'F', 'F', C::No, K::None, A::LeaveToMenu, Id::EditFind, kNoItem, S::Shortcut},
    {kCtrl, 'G', 'G', C::No, K::None, A::LeaveToMenu, Id::EditGoTo, kNoItem, S::Shortcut},
    {kCtrl, 'H', 'H', C::No, K::None, A::FindReplace, Id::EditFind},
    {kCtrl, 'M', 'M', C::Yes, K::None, A::Command, Id::FileOpenMany, kNoItem, S::Shortcut},
    {kCtrl, 'R', 'R', C::Yes, K::CommandEnabled, A::Command, Id::FileReload, kNoItem, S::Shortcut},
    {kCtrl, 'V', 'V', C::Yes, K::CommandEnabled, A::Command, Id::EditPaste, kNoItem, S::Shortcut},
    {kCtrl, 'W', 'W', C::Yes, K::None, A::CloseOrExit, Id::FileClose, kNoItem, S::Shortcut},
    {kCtrl, 'X', 'X', C::Yes, K::CommandEnabled, A::Command, Id::EditCut, kNoItem, S::Shortcut},
    {kCtrl, 'Y', 'Y', C::Yes, K::CommandEnabled, A::Command, Id::EditDeleteLine, kNoItem,
     S::Shortcut},
    {kCtrl, kOem8, kOem8, C::Yes, K::CommandEnabled, A::Command, Id::ViewSidebarFiles, kNoItem,
     S::Caption, "Ctrl+`"},
    {kCtrlShift, kTab, kTab, C::WhenActed, K::None, A::ActivatePrevious},
    {kCtrlShift, kF6, kF6, C::WhenActed, K::None, A::ActivatePrevious},
    {kCtrlShift, 'A', 'A', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 0, S::Caption,
     "Ctrl+Shift+A"},
    {kCtrlShift, 'B', 'B', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 15, S::Caption,
     "Ctrl+Shift+B"},
    {kCtrlShift, 'C', 'C', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 3, S::Caption,
     "Ctrl+Shift+C"},
    {kCtrlShift, 'D', 'D', C::Yes, K::None, A::Command, Id::FormatHtmlList, 4, S::Caption,
     "Ctrl+Shift+D"},
    {kCtrlShift, 'E', 'E', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 6, S::Caption,
     "Ctrl+Shift+E"},
    {kCtrlShift, 'G', 'G', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 16, S::Caption,
     "Ctrl+Shift+G"},
    {kCtrlShift, 'H', 'H', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 7, S::Caption,
     "Ctrl+Shift+H"},
    {kCtrlShift, 'I', 'I', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 17, S::Caption,
     "Ctrl+Shift+I"},
    {kCtrlShift, 'J', 'J', C::Yes, K::None, A::Nothing},
    {kCtrlShift, 'K', 'K', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 18, S::Caption,
     "Ctrl+Shift+K"},
    {kCtrlShift, 'L', 'L', C::Yes, K::None, A::Command, Id::FormatHtmlList, 2, S::Caption,
     "Ctrl+Shift+L"},
    {kCtrlShift, 'M', 'M', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 1, S::Caption,
     "Ctrl+Shift+M"},
    {kCtrlShift, 'N', 'N', C::Yes, K::None, A::Command, Id::FormatHtmlEntitiesEscape, 1, S::Caption,
     "Ctrl+Shift+N"},
    {kCtrlShift, 'O', 'O', C::Yes, K::None, A::Command, Id::FormatHtmlList, 0, S::Caption,
     "Ctrl+Shift+O"},
    {kCtrlShift, 'P', 'P', C::Yes, K::None, A::Command, Id::FormatHtmlBlock, 4, S::Caption,
     "Ctrl+Shift+P"},
    {kCtrlShift, 'R', 'R', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 8, S::Caption,
     "Ctrl+Shift+R"},
    {kCtrlShift, 'S', 'S', C::Yes, K::DocumentOpen, A::Command, Id::FileSaveAs, kNoItem, S::Caption,
     "Ctrl+Shift+S"},
    {kCtrlShift, 'T', 'T', C::Yes, K::None, A::Command, Id::FormatHtmlTableAutomatic, kNoItem,
     S::Caption, "Ctrl+Shift+T"},
    {kCtrlShift, 'U', 'U', C::Yes, K::None, A::Command, Id::FormatHtmlList, 1, S::Caption,
     "Ctrl+Shift+U"},
    {kCtrlShift, 'V', 'V', C::UnlessSwallow, K::None, A::Command, Id::FormatHtmlInline, 13,
     S::Caption, "Ctrl+Shift+V"},
    {kCtrlShift, 'W', 'W', C::Yes, K::None, A::Command, Id::FileExit, kNoItem, S::Caption,
     "Ctrl+Shift+W"},
    {kCtrlShift, '1', '6', C::Yes, K::None, A::Command, Id::FormatHtmlHeading, 0, S::Caption,
     "Ctrl+Shift+%1"},
    // A menu shows "&&" as one "&".
    {kCtrlShift, '7', '7', C::Yes, K::None, A::Command, Id::FormatHtmlEntities, 0, S::Caption,
     "Ctrl+Shift+&&"},
    {kCtrlShift, '8', '8', C::Yes, K::None, A::Command, Id::FormatHtmlEntities, 215, S::Caption,
     "Ctrl+Shift+*"},
    {kCtrlShift, kPlus, kPlus, C::Yes, K::None, A::Command, Id::FormatHtmlInline, 20, S::Caption,
     "Ctrl+Shift++"},
    {kCtrlShift, kComma, kComma, C::Yes, K::None, A::Command, Id::FormatHtmlEntities, 1, S::Caption,
     "Ctrl+Shift+<"},
    {kCtrlShift, kMinus, kMinus, C::Yes, K::None, A::Command, Id::FormatHtmlEntities, 8211},
    {kCtrlShift, kPeriod, kPeriod, C::Yes, K::None, A::Command, Id::FormatHtmlEntitiesSurround, 0,
     S::Caption, "Ctrl+Shift+>"},
    {kCtrlShift, kSlash, kSlash, C::Yes, K::None, A::Command, Id::FormatHtmlEntities, 247,
     S::Caption, "Ctrl+Shift+/"},
    {kCtrlShift, kOem3, kOem3, C::Yes, K::None, A::Command, Id::FormatHtmlEntitiesSurround, 1,
     S::Caption, "Ctrl+Shift+'"},
    {kShiftAlt, '2', '2', C::Yes, K::None, A::Command, Id::FormatHtmlEntitiesSurround, 2,
     S::Caption, "Shift+Alt\""},
    {kShiftAlt, '3', '3', C::Yes, K::None, A::Command, Id::FormatHtmlEntities, 163, S::Caption,
     "Shift+Alt+\u00a3"},
    {kShiftAlt, 'S', 'S', C::Yes, K::None, A::Command, Id::FileSaveAll, kNoItem, S::Caption,
     "Shift+Alt+S"},
    {kCtrlShiftAlt, '4', '4', C::Yes, K::None, A::Command, Id::FormatHtmlEntities, 8364, S::Caption,
     "Ctrl+Alt+Shift+4"},
    {kCtrlShiftAlt, 'E', 'E', C::Yes, K::None, A::Command, Id::FormatHtmlInline, 12, S::Caption,
     "Ctrl+Shift+Alt+E"},
    {kAlt, 'A', 'A', C::No, K::None, A::Command, Id::FindButton, 3},
    {kAlt, 'C', 'C', C::No, K::FindPanelShown, A::Command, Id::FindLabel, 1},
    {kAlt, 'D', 'D', C::No, K::FindPanelShown, A::Command, Id::FindLabel, 0},
    {kAlt, 'G', 'G', C::No, K::GoToBarShown, A::Command, Id::GoToButton},
    {kAlt, 'L', 'L', C::No, K::GoToBarShown, A::Command, Id::GoToLabel, 0},
    {kAlt, 'M', 'M', C::No, K::GoToBarShown, A::Command, Id::GoToLabel, 1},
    {kAlt, 'N', 'N', C::No, K::None, A::Command, Id::FindButton, 0},
    {kAlt, 'R', 'R', C::No, K::None, A::Command, Id::FindButton, 2},
    {kAlt, 'S', 'S', C::No, K::None, A::Command, Id::FindButton, 1},
    {kAlt, 'T', 'T', C::No, K::FindPanelShown, A::Command, Id::FindButton, 4},
};

} // namespace

// The span views the static table itself, so it and pointers to its rows stay valid for the whole
// run.
std::span<const KeyBinding> keyBindings() {
    return kBindings;
}

// Searches the table from the top, with both ends of a row's key range included. The mask must be
// equal, not just contain the row's bits: Ctrl+Shift+F3 (3, 114) finds neither the F3 row nor the
// Shift+F3 row and gives null. The result points into the static table, so the caller must not
// delete it.
const KeyBinding* findKeyBinding(int shift, int code) {
    for (const KeyBinding& b : kBindings)
        if (b.shift == shift && code >= b.firstKey && code <= b.lastKey) return &b;
    return nullptr;
}

QString commandId(const KeyBinding& binding, int code) {
    // Rows such as Enter, Ctrl+Tab and Ctrl+9 name no command; leaving here keeps the null pointer
    // out of CommandRef.
    if (!binding.command) return {};
    // The offset is the key's distance from the start of the row's range: Ctrl+3 in the window
    // list row gives '3' - '1' = 2, counted from first item 1. Nothing checks the range here, so
    // code must be one that the row covers. Rows whose first item is -1 and that name a command
    // hold a single key, which keeps their offset at 0.
    return CommandRef{binding.command, binding.firstItem}.id(code - binding.firstKey);
}

QKeySequence keySequence(int shift, int code) {
    // Stays 0 for a code with no counterpart below, which is what the test after the branches
    // relies on.
    int key = 0;
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        key = code; // Qt's letter and digit keys are their characters
    else if (code >= kF1 && code <= kF24)
        key = Qt::Key_F1 + (code - kF1);
    // Tab, Enter and the OEM codes end here, whatever the mask. A row for such a key has to use
    // S::Caption to appear in a menu, as the Ctrl+` row does.
    if (!key) return {};
    Qt::KeyboardModifiers modifiers;
    // Takes the mask apart bit by bit, since Qt has its own modifier values: mask 3 sets Shift and
    // Ctrl, mask 7 all three.
    if (shift & kShift) modifiers |= Qt::ShiftModifier;
    if (shift & kCtrl) modifiers |= Qt::ControlModifier;
    if (shift & kAlt) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}
