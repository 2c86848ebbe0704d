// Dialog placement in twips through the settings table.
#include "app/DialogGeometry.h"

#include "app/DialogDesigns.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Moves a dialog's outer rectangle and window state between the widget and five consecutive
// settings keys, each found by adding one of these offsets to the first key, so the key order must
// match. Settings hold twips, while rectangles here are in pixels. prepare sizes the dialog before
// it is shown, restore needs it already shown, and the two store methods write the values that
// restore reads next time.
enum Offset { Top = 0, Left = 1, Width = 2, Height = 3, State = 4 };

bool isNormal(const QWidget& dialog) {
    return !(dialog.windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

DialogGeometry::DialogGeometry(Settings& settings, SettingKey firstKey)
    : m_settings(settings), m_first(firstKey) {}

QRect DialogGeometry::designed() const {
    for (const DialogDesign& d : kDialogDesigns)
        if (d.firstKey == m_first)
            return QRect(Twips::toPixels(d.left), Twips::toPixels(d.top), Twips::toPixels(d.width),
                         Twips::toPixels(d.height));
    // A first key with no design entry gets this rectangle, given directly in pixels.
    return QRect(80, 80, 500, 380);
}

QRect DialogGeometry::stored(bool* whole) const {
    bool all = true;
    const auto number = [&](int offset) {
        bool ok = false;
        const double value = SettingText::toNumber(m_settings[key(offset)], 0, &ok);
        all = all && ok;
        return Twips::toPixels(value);
    };
    const QRect r(number(Left), number(Top), number(Width), number(Height));
    if (whole) *whole = all;
    return r;
}

void DialogGeometry::prepare(QWidget& dialog) const {
    dialog.resize(designed().size());
}

void DialogGeometry::restore(QWidget& dialog) const {
    bool whole = false;
    QRect r = stored(&whole);
    int state = 0;
    // One unreadable number among the four discards the whole rectangle, and state stays 0, so the
    // dialog opens normal.
    if (m_settings.table().incomplete || !whole) {
        r = designed();
    } else {
        state = int(SettingText::toNumber(m_settings[key(State)], 0));
        QRect screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens |= screen->availableGeometry();
        const bool sane =
            r.width() >= 60 && r.height() >= 40 && (screens.isEmpty() || screens.intersects(r));
        // Only the rectangle is replaced; a stored maximized or minimized state still applies
        // below.
        if (!sane) r = designed();
    }
    // The window manager's frame is known once the shown window has been mapped.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The rectangle includes the frame but resize does not: with an outer size of 500 by 380 and a
    // frame adding 8 by 30, the dialog is resized to 492 by 350.
    const QSize frameExtra = dialog.frameGeometry().size() - dialog.size();
    dialog.move(r.topLeft());
    dialog.resize(r.size() - frameExtra);
    if (state == 2)
        dialog.showMaximized();
    else if (state == 1)
        dialog.showMinimized();
}

void DialogGeometry::storeNormal(const QWidget& dialog) {
    // A maximized, minimized or hidden dialog leaves the last normal rectangle in the settings
    // untouched.
    if (!isNormal(dialog) || !dialog.isVisible()) return;
    const QRect r = dialog.frameGeometry();
    m_settings.set(key(Top), SettingText::fromNumber(Twips::fromPixels(r.top())));
    m_settings.set(key(Left), SettingText::fromNumber(Twips::fromPixels(r.left())));
    m_settings.set(key(Width), SettingText::fromNumber(Twips::fromPixels(r.width())));
    m_settings.set(key(Height), SettingText::fromNumber(Twips::fromPixels(r.height())));
}

void DialogGeometry::storeOnClose(const QWidget& dialog) {
    const Qt::WindowStates ws = dialog.windowState();
    // Minimized is tested first, so a dialog that is both minimized and maximized is stored as 1.
    m_settings.set(key(State), ws & Qt::WindowMinimized   ? QStringLiteral("1")
                               : ws & Qt::WindowMaximized ? QStringLiteral("2")
                                                          : QStringLiteral("0"));
    storeNormal(dialog);
}
