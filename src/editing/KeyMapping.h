// Qt key events as the dispatcher's virtual-key codes and shift masks.
#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

// Bits of the shift mask; the dispatcher compares whole masks.
enum ShiftBits { ShiftBit = 1, CtrlBit = 2, AltBit = 4 };

struct VirtualKey {
    int code = 0;  // 0: a key the dispatcher has no code for
    int shift = 0; // ShiftBits
    bool operator==(const VirtualKey&) const = default;
};

// scanCode is the platform's evdev-based key number (X11 and Wayland), 0 when unknown; it
// decides the OEM keys and the digit row by where the key sits, whatever the layout prints.
VirtualKey virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode);
// The same for an event, using its scan code where the platform gives a meaningful one.
VirtualKey virtualKeyFor(const QKeyEvent& event);
