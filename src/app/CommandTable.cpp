// The command table: actions made from their declarations and enabled by their rules.
#include "app/CommandTable.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace {

// Qt's drive picture lists only its 16-pixel image, though Qt ships it at 32 and 128 pixels
// too: without those its button is blurred at a scale of 2.
QIcon styleIcon(const QStyle& style, QStyle::StandardPixmap which) {
    QIcon icon = style.standardIcon(which);
    if (which != QStyle::SP_DriveHDIcon || icon.availableSizes().size() != 1) return icon;
    for (int size : {32, 128}) {
        const QString file =
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/harddrive-%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

// The style's pictures keep most of their contrast in the style's own disabled look (a dark
// picture stays dark), so a button that cannot run looked as if it could: the disabled look is
// the picture faded, drawn when it is first asked for.
class FadedWhenDisabled : public QIconEngine {
  public:
    explicit FadedWhenDisabled(const QIcon& icon) : m_icon(icon) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal opacity = painter->opacity();
        if (mode == QIcon::Disabled) painter->setOpacity(opacity * 0.35);
        m_icon.paint(painter, rect, Qt::AlignCenter, mode == QIcon::Disabled ? QIcon::Normal : mode,
                     state);
        painter->setOpacity(opacity);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap normal = m_icon.pixmap(size, QIcon::Normal, state);
        if (mode != QIcon::Disabled || normal.isNull()) return m_icon.pixmap(size, mode, state);
        QPixmap faded(normal.size());
        faded.setDevicePixelRatio(normal.devicePixelRatio());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.35);
        painter.drawPixmap(0, 0, normal);
        return faded;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_icon.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_icon.availableSizes(mode == QIcon::Disabled ? QIcon::Normal : mode, state);
    }
    QIconEngine* clone() const override { return new FadedWhenDisabled(m_icon); }

  private:
    QIcon m_icon;
};

QIcon fadedWhenDisabled(const QIcon& icon) {
    return icon.isNull() ? icon : QIcon(new FadedWhenDisabled(icon));
}

// The program's own picture for a freedesktop icon name (data/icons/toolbar). Each size is read
// when it is first drawn, and only the size drawn: reading every size of every picture cost the
// start-up a tenth of its time.
class OwnIcon : public QIconEngine {
  public:
    explicit OwnIcon(const QString& name) : m_name(name) {
        for (int side : {16, 22, 24, 32, 48})
            if (QFile::exists(file(side))) m_sides.append(side);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap picture = scaledPixmap(rect.size(), mode, state, scale);
        QRect shown(QPoint(), picture.deviceIndependentSize().toSize());
        shown.moveCenter(rect.center());
        painter->drawPixmap(shown, picture);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap picture = pixmap(size * scale, mode, state);
        picture.setDevicePixelRatio(scale);
        return picture;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = nearestSide(std::max(size.width(), size.height()));
        if (side == 0) return {};
        QPixmap& picture = m_pixmaps[side];
        // Through QImage: QPixmap::load keys its cache by the file's time, which looks up the
        // time zone for every picture.
        if (picture.isNull()) picture = QPixmap::fromImage(QImage(file(side)));
        if (picture.size() == size) return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = nearestSide(std::max(size.width(), size.height()));
        return QSize(side, side).boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : m_sides)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new OwnIcon(m_name); }

  private:
    QString file(int side) const {
        return QStringLiteral(":/toolbar/%1x%1/%2.png").arg(side).arg(m_name);
    }
    // The smallest drawn size that is at least as large, else the largest.
    int nearestSide(int wanted) const {
        for (int side : m_sides)
            if (side >= wanted) return side;
        return m_sides.isEmpty() ? 0 : m_sides.last();
    }

    QString m_name;
    QList<int> m_sides;
    QHash<int, QPixmap> m_pixmaps;
};

QIcon ownIcon(const QString& name) {
    if (name.isEmpty() || !QFile::exists(QStringLiteral(":/toolbar/16x16/%1.png").arg(name)))
        return {};
    return QIcon(new OwnIcon(name));
}

} // namespace

CommandTable::CommandTable(QWidget* window) : m_window(window) {}

QAction* CommandTable::add(const Command& command) {
    auto* action = new QAction(command.caption, m_window);
    if (!command.shortcut.isEmpty()) action->setShortcut(command.shortcut);
    if (!command.icon.isEmpty() || command.fallbackIcon != QStyle::SP_CustomBase) {
        // Where the theme lacks the name: our own picture, else the style's.
        QIcon fallback = ownIcon(command.icon);
        if (fallback.isNull() && command.fallbackIcon != QStyle::SP_CustomBase)
            fallback = styleIcon(*m_window->style(), command.fallbackIcon);
        fallback = fadedWhenDisabled(fallback);
        // Without an icon theme a theme lookup only searches the icon folders in vain, at a
        // cost the start-up time notices; the style's picture is what would show anyway.
        const bool themed = !QIcon::themeName().isEmpty() || !QIcon::fallbackThemeName().isEmpty();
        action->setIcon(themed && !command.icon.isEmpty() ? QIcon::fromTheme(command.icon, fallback)
                                                          : fallback);
        // The menus keep their plain look; the picture is the toolbar's.
        action->setIconVisibleInMenu(false);
    }
    action->setCheckable(command.checkable);
    if (command.run) QObject::connect(action, &QAction::triggered, action, command.run);
    m_window->addAction(action);
    return addAction(command.id, action, command.availability);
}

QAction* CommandTable::addSubmenu(const QString& id, QMenu* menu, Availability availability) {
    return addAction(id, menu->menuAction(), availability);
}

QAction* CommandTable::addAction(const QString& id, QAction* action, Availability availability) {
    if (m_entries.contains(id)) qFatal("Command declared twice: %s", qPrintable(id));
    action->setObjectName(id);
    const auto last = m_lastAnswer.constFind(int(availability));
    action->setEnabled(last != m_lastAnswer.cend() ? *last
                                                   : isAvailable(availability, CommandFacts{}));
    m_entries.insert(id, Entry{action, availability});
    m_order.append(id);
    return action;
}

QAction* CommandTable::action(const QString& id) const {
    const auto it = m_entries.constFind(id);
    if (it == m_entries.cend()) qFatal("No command has the id %s", qPrintable(id));
    return it->action;
}

bool CommandTable::contains(const QString& id) const {
    return m_entries.contains(id);
}

QStringList CommandTable::ids() const {
    return m_order;
}

Availability CommandTable::availability(const QString& id) const {
    const auto it = m_entries.constFind(id);
    return it == m_entries.cend() ? Availability::Never : it->availability;
}

void CommandTable::update(const CommandFacts& facts, std::initializer_list<Availability> rules) {
    for (const Availability rule : rules)
        m_lastAnswer.insert(int(rule), isAvailable(rule, facts));
    for (const Entry& entry : std::as_const(m_entries)) {
        if (std::find(rules.begin(), rules.end(), entry.availability) != rules.end())
            entry.action->setEnabled(isAvailable(entry.availability, facts));
    }
}

bool CommandTable::isAvailable(Availability availability, const CommandFacts& f) {
    switch (availability) {
    case Availability::Always:
        return true;
    case Availability::Never:
        return false;
    case Availability::Document:
        return f.documentOpen;
    case Availability::ActiveUnsaved:
        return f.activeUnsaved;
    case Availability::AnyUnsaved:
        return f.anyUnsaved;
    case Availability::Selection:
        return f.editTarget && f.selection;
    case Availability::Text:
        return f.editTarget && f.text;
    case Availability::Paste:
        return f.editTarget && f.clipboardText;
    case Availability::EditTarget:
        return f.editTarget;
    case Availability::Undo:
        return f.editTarget && f.undo;
    case Availability::Redo:
        return f.editTarget && f.redo;
    case Availability::Page:
        return f.page;
    }
    return false;
}

void insertActionAfter(QMenu& menu, QAction* after, QAction* item) {
    const QList<QAction*> items = menu.actions();
    const qsizetype at = items.indexOf(after);
    menu.insertAction(at >= 0 ? items.value(at + 1) : nullptr, item);
}
