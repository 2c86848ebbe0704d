// The table of key bindings.
#include "editing/KeyBindings.h"

#include "app/CommandIds.h"

namespace {

using C = Consumed;
using K = KeyCondition;
using A = KeyAction;

constexpr int kNone = 0, kShift = 1, kCtrl = 2, kCtrlShift = 3, kAlt = 4, kShiftAlt = 5,
              kCtrlShiftAlt = 7;
constexpr int kTab = 9, kEnter = 13, kExecute = 43, kApplication = 93, kF3 = 114, kF6 = 117,
              kPlus = 187, kComma = 188, kMinus = 189, kPeriod = 190, kSlash = 191, kOem3 = 192,
              kOem8 = 223;

constexpr KeyBinding kBindings[] = {
    {kNone, kF3, kF3, C::Yes, K::None, A::Command, "cmdFind(0)"},
    {kNone, kEnter, kEnter, C::WhenActed, K::None, A::NewLine},
    {kNone, kExecute, kExecute, C::WhenActed, K::None, A::NewLine},
    // Consumed once the menu is up, or the box would pop its own menu over it.
    {kNone, kApplication, kApplication, C::WhenActed, K::None, A::EditMenuPopup},
    {kShift, kF3, kF3, C::No, K::None, A::Command, "cmdFind(1)"},
    {kCtrl, '0', '0', C::Yes, K::None, A::ActivateNth, nullptr, -1},
    {kCtrl, '1', '9', C::Yes, K::None, A::ActivateNth, nullptr, 1},
    {kCtrl, kTab, kTab, C::Yes, K::None, A::ActivateNext},
    {kCtrl, kF6, kF6, C::Yes, K::None, A::ActivateNext},
    {kCtrl, 'A', 'A', C::Yes, K::None, A::Command, CommandId::EditSelectAll},
    {kCtrl, 'C', 'C', C::Yes, K::None, A::Command, CommandId::EditCopy},
    {kCtrl, 'D', 'D', C::Yes, K::DocumentOpen, A::Command, CommandId::FileDuplicate},
    {kCtrl, 'E', 'E', C::Yes, K::None, A::Nothing},
    {kCtrl, 'I', 'I', C::Yes, K::None, A::Nothing},
    {kCtrl, 'L', 'L', C::Yes, K::None, A::Nothing},
    {kCtrl, 'F', 'G', C::No, K::None, A::LeaveToMenu},
    {kCtrl, 'H', 'H', C::No, K::None, A::FindReplace, CommandId::EditFind},
    {kCtrl, 'M', 'M', C::Yes, K::None, A::Command, CommandId::FileOpenMany},
    {kCtrl, 'R', 'R', C::Yes, K::CommandEnabled, A::Command, CommandId::FileReload},
    {kCtrl, 'V', 'V', C::Yes, K::CommandEnabled, A::Command, CommandId::EditPaste},
    {kCtrl, 'W', 'W', C::Yes, K::None, A::CloseOrExit},
    {kCtrl, 'X', 'X', C::Yes, K::CommandEnabled, A::Command, CommandId::EditCut},
    {kCtrl, 'Y', 'Y', C::Yes, K::CommandEnabled, A::Command, CommandId::EditDeleteLine},
    {kCtrl, kOem8, kOem8, C::Yes, K::CommandEnabled, A::Command, CommandId::ViewSidebarFiles},
    {kCtrlShift, kTab, kTab, C::WhenActed, K::None, A::ActivatePrevious},
    {kCtrlShift, kF6, kF6, C::WhenActed, K::None, A::ActivatePrevious},
    {kCtrlShift, 'A', 'A', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(0)"},
    {kCtrlShift, 'B', 'B', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(15)"},
    {kCtrlShift, 'C', 'C', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(3)"},
    {kCtrlShift, 'D', 'D', C::Yes, K::None, A::Command, "mnuFormatHtmlList(4)"},
    {kCtrlShift, 'E', 'E', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(6)"},
    {kCtrlShift, 'G', 'G', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(16)"},
    {kCtrlShift, 'H', 'H', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(7)"},
    {kCtrlShift, 'I', 'I', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(17)"},
    {kCtrlShift, 'J', 'J', C::Yes, K::None, A::Nothing},
    {kCtrlShift, 'K', 'K', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(18)"},
    {kCtrlShift, 'L', 'L', C::Yes, K::None, A::Command, "mnuFormatHtmlList(2)"},
    {kCtrlShift, 'M', 'M', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(1)"},
    {kCtrlShift, 'N', 'N', C::Yes, K::None, A::Command, "mnuFormatHtmlEntitiesEscape(1)"},
    {kCtrlShift, 'O', 'O', C::Yes, K::None, A::Command, "mnuFormatHtmlList(0)"},
    {kCtrlShift, 'P', 'P', C::Yes, K::None, A::Command, "mnuFormatHtmlBlock(4)"},
    {kCtrlShift, 'R', 'R', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(8)"},
    {kCtrlShift, 'S', 'S', C::Yes, K::DocumentOpen, A::Command, CommandId::FileSaveAs},
    {kCtrlShift, 'T', 'T', C::Yes, K::None, A::Command, CommandId::FormatHtmlTableAutomatic},
    {kCtrlShift, 'U', 'U', C::Yes, K::None, A::Command, "mnuFormatHtmlList(1)"},
    {kCtrlShift, 'V', 'V', C::UnlessSwallow, K::None, A::Command, "mnuFormatHtmlInline(13)"},
    {kCtrlShift, 'W', 'W', C::Yes, K::None, A::Command, CommandId::FileExit},
    {kCtrlShift, '1', '6', C::Yes, K::None, A::Command, "mnuFormatHtmlHeading(%1)", 0},
    {kCtrlShift, '7', '7', C::Yes, K::None, A::Command, "mnuFormatHtmlEntities(0)"},
    {kCtrlShift, '8', '8', C::Yes, K::None, A::Command, "mnuFormatHtmlEntities(215)"},
    {kCtrlShift, kPlus, kPlus, C::Yes, K::None, A::Command, "mnuFormatHtmlInline(20)"},
    {kCtrlShift, kComma, kComma, C::Yes, K::None, A::Command, "mnuFormatHtmlEntities(1)"},
    {kCtrlShift, kMinus, kMinus, C::Yes, K::None, A::Command, "mnuFormatHtmlEntities(8211)"},
    {kCtrlShift, kPeriod, kPeriod, C::Yes, K::None, A::Command, "mnuFormatHtmlEntitiesSurround(0)"},
    {kCtrlShift, kSlash, kSlash, C::Yes, K::None, A::Command, "mnuFormatHtmlEntities(247)"},
    {kCtrlShift, kOem3, kOem3, C::Yes, K::None, A::Command, "mnuFormatHtmlEntitiesSurround(1)"},
    {kShiftAlt, '2', '2', C::Yes, K::None, A::Command, "mnuFormatHtmlEntitiesSurround(2)"},
    {kShiftAlt, '3', '3', C::Yes, K::None, A::Command, "mnuFormatHtmlEntities(163)"},
    {kShiftAlt, 'S', 'S', C::Yes, K::None, A::Command, CommandId::FileSaveAll},
    {kCtrlShiftAlt, '4', '4', C::Yes, K::None, A::Command, "mnuFormatHtmlEntities(8364)"},
    {kCtrlShiftAlt, 'E', 'E', C::Yes, K::None, A::Command, "mnuFormatHtmlInline(12)"},
    {kAlt, 'A', 'A', C::No, K::None, A::Command, "cmdFind(3)"},
    {kAlt, 'C', 'C', C::No, K::FindPanelShown, A::Command, "lblFind(1)"},
    {kAlt, 'D', 'D', C::No, K::FindPanelShown, A::Command, "lblFind(0)"},
    {kAlt, 'G', 'G', C::No, K::GoToBarShown, A::Command, CommandId::GoToButton},
    {kAlt, 'L', 'L', C::No, K::GoToBarShown, A::Command, "lblGoTo(0)"},
    {kAlt, 'M', 'M', C::No, K::GoToBarShown, A::Command, "lblGoTo(1)"},
    {kAlt, 'N', 'N', C::No, K::None, A::Command, "cmdFind(0)"},
    {kAlt, 'R', 'R', C::No, K::None, A::Command, "cmdFind(2)"},
    {kAlt, 'S', 'S', C::No, K::None, A::Command, "cmdFind(1)"},
    {kAlt, 'T', 'T', C::No, K::FindPanelShown, A::Command, "cmdFind(4)"},
};

} // namespace

std::span<const KeyBinding> keyBindings() {
    return kBindings;
}

const KeyBinding* findKeyBinding(int shift, int code) {
    for (const KeyBinding& b : kBindings)
        if (b.shift == shift && code >= b.firstKey && code <= b.lastKey) return &b;
    return nullptr;
}
