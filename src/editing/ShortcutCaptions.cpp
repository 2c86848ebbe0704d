// The menu shortcuts and shortcut captions, read from the key table.
#include "editing/ShortcutCaptions.h"

#include "editing/KeyBindings.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Shell.h"

#include <QAction>
#include <QCoreApplication>

namespace {

namespace Id = CommandId;

// Items that show a key the dispatcher gives to another item.
const struct {
    CommandRef item;
    CommandRef keyOf;
} kSharedKeys[] = {
    // The key runs inline Code, which builds a code sample from a selection of several lines.
    {{Id::FormatHtmlBlock, 2}, {Id::FormatHtmlInline, 3}},
};

// The list dialogs' context menu, once those dialogs declare it; the list handles its keys.
const struct {
    CommandRef item;
    const char* text;
} kListCaptions[] = {
    {{Id::ListAction, 0}, "Ctrl+C"},
    {{Id::ListAction, 1}, "Del"},
    {{Id::ListAction, 6}, "Ctrl+A"},
    {{Id::ListAction, 7}, "Ctrl+Shift+A"},
};

// A key text such as "Ctrl+Shift+T" in the user's language, named as the toolkit names keys in
// its own shortcuts ("Strg+Umschalt+T"); unchanged where no translation is loaded.
QString localKeyText(const QString& text) {
    QStringList parts = text.split(QLatin1Char('+'));
    // "Ctrl++" is the plus key: the empty parts at the end are one "+".
    if (text.endsWith(QLatin1String("++"))) {
        parts.removeLast();
        parts.last() = QStringLiteral("+");
    }
    for (QString& part : parts)
        if (part.size() > 1 && part.front().isLetter())
            part = QCoreApplication::translate("QShortcut", part.toLatin1().constData());
    return parts.join(QLatin1Char('+'));
}

} // namespace

QList<ShortcutCaption> shortcutCaptions() {
    QList<ShortcutCaption> result;
    for (const KeyBinding& b : keyBindings()) {
        if (b.shown != KeyShown::Caption) continue;
        const QString text = localKeyText(QString::fromUtf8(b.caption));
        for (int code = b.firstKey; code <= b.lastKey; ++code)
            result.append({commandId(b, code),
                           text.contains(QLatin1String("%1")) ? text.arg(QChar(code)) : text});
    }
    for (const auto& shared : kSharedKeys) {
        const QString keyOf = shared.keyOf.id();
        for (const ShortcutCaption& c : std::as_const(result))
            if (c.command == keyOf) {
                result.append({shared.item.id(), c.text});
                break;
            }
    }
    for (const auto& c : kListCaptions)
        result.append({c.item.id(), localKeyText(QString::fromUtf8(c.text))});
    return result;
}

QString shortcutCaption(const QString& id) {
    for (const ShortcutCaption& c : shortcutCaptions())
        if (c.command == id) return c.text;
    return {};
}

QString shownKey(const CommandTable& commands, const QString& id) {
    if (commands.contains(id)) {
        const QKeySequence shortcut = commands.action(id)->shortcut();
        if (!shortcut.isEmpty()) return shortcut.toString(QKeySequence::PortableText);
    }
    return shortcutCaption(id);
}

void writeMenuShortcuts(CommandTable& commands) {
    for (const KeyBinding& b : keyBindings()) {
        if (b.shown != KeyShown::Shortcut) continue;
        for (int code = b.firstKey; code <= b.lastKey; ++code) {
            const QString id = commandId(b, code);
            if (commands.contains(id)) commands.action(id)->setShortcut(keySequence(b.shift, code));
        }
    }
}

void writeShortcutCaptions(Shell& shell) {
    CommandTable& commands = shell.commands();
    for (const ShortcutCaption& c : shortcutCaptions()) {
        if (!commands.contains(c.command)) continue;
        QAction* item = commands.action(c.command);
        item->setText(item->text() + QLatin1Char('\t') + c.text);
    }
}
