// The placement of a dialog that keeps its position, size and window state in five settings
// keys (prefix_top, _left, _width, _height, _state): restored when it opens, unless the settings
// file was incomplete at start-up, and stored as it changes and when it closes.
#pragma once

#include "app/Settings.h"

#include <QRect>

class QWidget;

class DialogGeometry {
  public:
    // firstKey is the dialog's "_top" key; its design is in DialogDesigns.h.
    DialogGeometry(Settings& settings, SettingKey firstKey);

    // Gives the dialog its designed size before it is first shown, so its layout has room.
    void prepare(QWidget& dialog) const;
    // Puts the stored (or designed) outer rectangle and state onto the shown dialog, so that
    // the same numbers are stored again; a rectangle that no screen shows falls back to the
    // design.
    void restore(QWidget& dialog) const;
    // The position and size, while the dialog is in its normal state.
    void storeNormal(const QWidget& dialog);
    // On closing: the window state, and the position and size when it is normal.
    void storeOnClose(const QWidget& dialog);

    // Outer rectangles in pixels.
    QRect designed() const;
    QRect stored(bool* whole) const;

  private:
    SettingKey key(int offset) const { return static_cast<SettingKey>(m_first + offset); }

    Settings& m_settings;
    SettingKey m_first;
};
