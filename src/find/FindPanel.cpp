// The find panel: its controls, showing and hiding, focus tracking, enabling and events.
#include "find/FindPanel.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/EditTarget.h"
#include "app/EditorFontSettings.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "find/ApplyToList.h"
#include "find/FindPanelLayout.h"
#include "find/FindReplace.h"
#include "find/SearchOptions.h"
#include "platform/PlainTextBox.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

using namespace FindPanelDesign;

namespace {

// Runs the find panel: two text boxes, six buttons and an options menu that feed requests to the
// search engine. The controls are built at the first showing, so a null m_boxes[0] means that has
// not happened yet; the texts are kept in fields of their own, from which request() works without
// any boxes. Edits are copied to those fields and the settings. Focus changes pass through
// gotFocus(), which tells the shell which box is in use and remembers the control to return to.
// Stored sizes and the layout are in twips, converted to pixels on use.
QRect pixels(int left, int top, int width, int height) {
    return QRect(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
                 Twips::toPixels(height));
}

// The strip along the panel's top edge: dragging it sizes the panel.
class SplitterStrip : public QWidget {
  public:
    SplitterStrip(FindPanel* panel, std::function<void(int)> resized)
        : QWidget(panel), m_panel(panel), m_resized(std::move(resized)) {
        setCursor(Qt::SizeVerCursor);
        setObjectName(QStringLiteral("findSplitter"));
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Taken in global coordinates, because the strip moves with the panel's top edge during
        // the drag and positions relative to it would shift.
        m_grab = event->globalPosition().y();
        m_start = m_panel->height();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton)) return;
        // Moving up makes the panel taller: grabbed at y 500 with a height of 200, then moved to y
        // 460, it gives 200 - (460 - 500) = 240.
        const int wanted = m_start - int(event->globalPosition().y() - m_grab);
        // The panel may take up to three quarters of its parent: 600 pixels of 800.
        const int most = m_panel->parentWidget() ? m_panel->parentWidget()->height() * 3 / 4 : 2000;
        m_resized(std::clamp(wanted, Twips::toPixels(kMinimumHeight), std::max(most, 40)));
    }

  private:
    FindPanel* m_panel;
    std::function<void(int)> m_resized;
    double m_grab = 0;
    int m_start = 0;
};

} // namespace

FindPanel::FindPanel(Shell& shell, FindReplace& engine, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_engine(engine) {
    setObjectName(QStringLiteral("findPanel"));
    hide();
    setFixedHeight(Twips::toPixels(kDesignHeight));

    engine.returnFocusToPanel = [this] {
        QWidget* control = m_lastFocus ? m_lastFocus.data() : findBox();
        control->setFocus(Qt::OtherFocusReason);
        // Called directly as well, since setFocus() sends no focus event to a control that already
        // has the focus.
        gotFocus(control);
    };
    shell.editFocus().setFindPanel(this, [this](QWidget* control) { return boxOf(control); });
    DocumentManager& documents = shell.documents();
    connect(&documents, &DocumentManager::added, this, [this] { documentsChanged(); });
    connect(&documents, &DocumentManager::removed, this, [this] { documentsChanged(); });
    // The boxes take the editor font whenever it is chosen.
    connect(&shell.state().settings, &Settings::changed, this, [this](SettingKey key) {
        // The test takes in all keys from font_bold to font_underline, so it relies on the font
        // settings standing next to each other in the enumeration.
        if (key >= font_bold && key <= font_underline)
            setEditorFont(editorFontFromSettings(m_shell.state().settings));
    });
    // Bulk work adds and removes documents quietly; the buttons catch up at its end.
    connect(&documents, &DocumentManager::batchFinished, this, [this] { documentsChanged(); });
}

// The controls are made when the panel is first shown or asked for, so that a start-up with
// the panel hidden does not pay for them.
void FindPanel::buildControls() {
    // showPanel() calls this each time; the first box stands for all the controls, so later calls
    // do nothing.
    if (m_boxes[0]) return;
    m_splitter = new SplitterStrip(this, [this](int height) {
        setFixedHeight(height);
        m_shell.state().settings.set(find_height, QString::number(heightTwips()));
    });
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up where the labels are
    // made.
    const char* labels[] = {QT_TR_NOOP("Fin&d:"), QT_TR_NOOP("Repla&ce:")};
    for (int i = 0; i < 2; ++i) {
        m_boxes[i] = new PlainTextBox(this);
        m_boxes[i]->setObjectName(i == 0 ? QStringLiteral("findBox")
                                         : QStringLiteral("replaceBox"));
        m_boxes[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_labels[i] = new QLabel(tr(labels[i]), this);
        m_labels[i]->setObjectName(i == 0 ? QStringLiteral("findLabel")
                                          : QStringLiteral("replaceLabel"));
        // As the box's buddy, the label passes its Alt+letter key on to the box.
        m_labels[i]->setBuddy(m_boxes[i]);
        PlainTextBox* box = m_boxes[i];
        box->onChange = [this, i] {
            textChanged(i);
            showSelection(m_boxes[i]);
        };
        box->onGotFocus = [this, box] { gotFocus(box); };
        box->installEventFilter(this);
        // Mouse events go to the viewport while key and focus events go to the box itself, so the
        // filter is needed on both.
        box->viewport()->installEventFilter(this);
    }
    m_labels[0]->setGeometry(pixels(75, 105, 375, 255));
    m_labels[1]->setGeometry(pixels(2670, 105, 675, 255));
    m_boxes[0]->setGeometry(pixels(kBoxLeft, kBoxTop, 2055, 1105));
    m_boxes[1]->setGeometry(pixels(3360, kBoxTop, 2055, 1105));
    const char* captions[] = {QT_TR_NOOP("Find &Next"),   QT_TR_NOOP("Find Previou&s"),
                              QT_TR_NOOP("&Replace"),     QT_TR_NOOP("Replace &All"),
                              QT_TR_NOOP("Apply &To..."), QT_TR_NOOP("O&ptions...")};
    const int designLeft[] = {5520, 6735, 5520, 6735, 5520, 6735};
    const int designTop[] = {60, 60, 450, 450, 840, 840};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(tr(captions[i]), this);
        b->setObjectName(QStringLiteral("findButton%1").arg(i));
        b->setGeometry(pixels(designLeft[i], designTop[i], kButtonWidth, kButtonHeight));
        // Buttons start disabled; updateButtons() enables them by the open documents and the find
        // text.
        b->setEnabled(false);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { runButton(i); });
        m_buttons[size_t(i)] = b;
    }
    // The labels and buttons take the panel's small design font; a label never cuts its text.
    QFont small = font();
    small.setPointSizeF(8.25);
    for (QLabel* label : m_labels) {
        label->setFont(small);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
    for (QPushButton* b : m_buttons)
        b->setFont(small);
    buildOptionsMenu();
    // A font set before the boxes existed was only kept in m_font, so it is handed to them here.
    setEditorFont(m_font);
}

FindPanel::~FindPanel() {
    // The engine's and the shell's callbacks capture this panel, so both are cleared before it
    // goes.
    m_engine.returnFocusToPanel = nullptr;
    m_shell.editFocus().setFindPanel(nullptr, {});
    // The popup's parent is the button's window and not the panel, so it is deleted explicitly.
    delete m_applyTo;
}

void FindPanel::buildOptionsMenu() {
    m_options = new QMenu(this);
    m_options->setObjectName(CommandId::FindOptions);
    // Ties a menu item to the flag it switches through a pointer to member, so that one handler
    // serves every option.
    struct Item {
        const char* caption;
        const char* name;
        bool SearchOptions::*flag;
    };
    const Item items[] = {
        {QT_TR_NOOP("Match &Case"), CommandId::FindMatchCase, &SearchOptions::matchCase},
        {QT_TR_NOOP("&Whole Word"), CommandId::FindWholeWord, &SearchOptions::wholeWord},
        {QT_TR_NOOP("Regular E&xpression"), CommandId::FindRegularExpression,
         &SearchOptions::regularExpression},
    };
    for (const Item& item : items) {
        QAction* a = m_options->addAction(tr(item.caption));
        a->setObjectName(QLatin1String(item.name));
        a->setCheckable(true);
        const auto flag = item.flag;
        connect(a, &QAction::toggled, this, [this, flag](bool on) {
            Settings& settings = m_shell.state().settings;
            // The mode is read afresh, one flag is changed and the whole is written back, which
            // keeps the other flags as they are.
            SearchOptions options = SearchOptions::fromMode(settings[find_mode]);
            options.*flag = on;
            settings.set(find_mode, options.toMode());
        });
    }
    // The check marks follow find_mode whenever the menu opens.
    connect(m_options, &QMenu::aboutToShow, this, [this] {
        const SearchOptions options = SearchOptions::fromMode(m_shell.state().settings[find_mode]);
        // Must stand in the same order as the items table in this method, because the marks are
        // matched to the actions by position.
        const bool on[] = {options.matchCase, options.wholeWord, options.regularExpression};
        const QList<QAction*> actions = m_options->actions();
        for (int i = 0; i < actions.size(); ++i) {
            // Without the blocker, setChecked() would emit toggled and the handler would write
            // find_mode back while the menu is only being opened.
            const QSignalBlocker quiet(actions[i]);
            actions[i]->setChecked(on[i]);
        }
    });
}

int FindPanel::heightTwips() const {
    return int(std::lround(Twips::fromPixels(height())));
}

void FindPanel::setHeightTwips(int twips) {
    // Negative heights count as 0, and the result is never less than one pixel.
    setFixedHeight(std::max(Twips::toPixels(std::max(twips, 0)), 1));
}

void FindPanel::setEditorFont(const EditorFont& font) {
    m_font = font;
    for (PlainTextBox* box : m_boxes)
        if (box) box->setEditorFont(font);
}

void FindPanel::showPanel(bool visible) {
    buildControls();
    ProgramState& state = m_shell.state();
    // Comes before the texts and the focus are set, because updateButtons() and focusBox() return
    // at once while the panel is not shown.
    setVisible(visible);
    if (m_shell.commands().contains(CommandId::EditFind))
        m_shell.commands().action(CommandId::EditFind)->setChecked(visible);
    state.settings.set(main_findreplace, SettingText::fromBool(visible));
    if (visible) {
        m_boxes[0]->setText(m_findText);
        m_boxes[1]->setText(m_replaceText);
        bool ok = false;
        const double twips = SettingText::toNumber(state.settings[find_height], kDesignHeight, &ok);
        // A stored height that is not a number, or not above zero, gives way to the design height.
        setHeightTwips(ok && twips > 0 ? int(twips) : kDesignHeight);
        updateButtons();
        // With swallowKeyPress set the replace box gets the focus, otherwise the find box.
        // runFindCommand() therefore clears the flag only after this method returns.
        focusBox(state.swallowKeyPress ? m_boxes[1] : m_boxes[0]);
    } else {
        // Hiding the panel drops a selection still being made in the Apply To list.
        if (m_applyTo) m_applyTo->closeWithoutSaving();
        if (Document* active = m_shell.documents().active(); active && active->textBox())
            active->textBox()->setFocus();
        state.settings.set(find_height, QString::number(heightTwips()));
        m_shell.editFocus().leaveFindPanel();
    }
    if (shownChanged) shownChanged(visible);
    QCoreApplication::processEvents();
    // Set after the waiting events have run, since focus events among them can put a selection
    // count in the status line.
    m_shell.setStatusText(tr("Ready"));
}

void FindPanel::runFindCommand() {
    ProgramState& state = m_shell.state();
    bool inDocument = false;
    // Walks up through the parents, because the focus can lie in a child widget of the document
    // box.
    for (QWidget* w = QApplication::focusWidget(); w && !inDocument; w = w->parentWidget())
        inDocument = w->inherits("DocumentBox");
    if (m_toolbarPress) {
        // A toolbar press follows the action's check mark instead of turning the panel's present
        // state around.
        showPanel(m_shell.commands().action(CommandId::EditFind)->isChecked());
        state.swallowKeyPress = false;
        return;
    }
    if (!inDocument || !isShown()) {
        showPanel(!isShown());
        state.swallowKeyPress = false;
        return;
    }
    // The focus is in a document while the panel is shown: into the panel.
    m_shell.commands().action(CommandId::EditFind)->setChecked(true);
    PlainTextBox* box = state.swallowKeyPress ? m_boxes[1] : m_boxes[0];
    state.swallowKeyPress = false;
    focusBox(box);
}

void FindPanel::focusBox(TextBox* box) {
    if (!isShown()) return;
    // Anything other than the replace box, null included, leads to the find box.
    auto* target = box == m_boxes[1] ? m_boxes[1] : m_boxes[0];
    m_lastFocus = target;
    target->setFocus();
    const Document* active = m_shell.documents().active();
    // Text selected in the active document becomes the box's text; without a selection the box
    // keeps what it had. Either way the whole text is then selected, so that typing replaces it.
    if (active && active->textBox() && active->textBox()->selLength() != 0)
        target->setText(active->textBox()->selText());
    target->setSelStart(0);
    target->setSelLength(target->length());
    gotFocus(target);
}

TextBox* FindPanel::boxOf(QWidget* control) const {
    // The check for null matters before the controls are built: a null control would otherwise
    // match an empty entry.
    for (PlainTextBox* box : m_boxes)
        if (box && (control == box || control == box->viewport())) return box;
    return nullptr;
}

void FindPanel::gotFocus(QWidget* control) {
    // For a button boxOf() gives null: the focus is in the panel, but in neither box.
    m_shell.editFocus().enterFindPanel(boxOf(control));
    m_lastFocus = control;
    showSelection(control);
}

void FindPanel::showSelection(QWidget* control) {
    if (const TextBox* box = boxOf(control))
        m_shell.setStatusText(StatusText::selection(box->selLength()));
}

void FindPanel::textChanged(int index) {
    ProgramState& state = m_shell.state();
    const QString text = m_boxes[size_t(index)]->text();
    if (index == 0) {
        m_findText = text;
        state.settings.set(find_text, text);
        updateButtons();
    } else {
        m_replaceText = text;
        state.settings.set(replace_text, text);
    }
}

void FindPanel::setTexts(const QString& findText, const QString& replaceText) {
    m_findText = findText;
    m_replaceText = replaceText;
    // While the panel is hidden only the fields change; showPanel() copies them into the boxes at
    // the next showing.
    if (m_boxes[0] && isShown()) {
        m_boxes[0]->setText(findText);
        m_boxes[1]->setText(replaceText);
    }
}

FindRequest FindPanel::request() const {
    return {m_findText, m_replaceText,
            SearchOptions::fromMode(m_shell.state().settings[find_mode])};
}

void FindPanel::updateButtons() {
    if (!isShown()) return;
    const bool open = m_shell.documents().any();
    const bool findText = !m_boxes[0]->isEmpty();
    // Relies on FindNext to ReplaceAll being consecutive values. These need both an open document
    // and a find text, Apply To only a document, and Options neither.
    for (int i = FindNext; i <= ReplaceAll; ++i)
        m_buttons[size_t(i)]->setEnabled(open && findText);
    m_buttons[ApplyTo]->setEnabled(open);
    m_buttons[Options]->setEnabled(true);
}

void FindPanel::documentsChanged() {
    if (m_shell.busy().isBusy()) return;
    updateButtons();
    // When the last document has closed, the focus goes to the find box.
    if (!m_shell.documents().any() && isShown()) focusBox(m_boxes[0]);
}

void FindPanel::runButton(int index) {
    if (!m_boxes[0]) { // never shown: every button but Find Next is as it was made, disabled
        if (index == FindNext) m_engine.findNext(request());
        return;
    }
    // Key commands get here without a click, so the button's state has to be checked. Find Next
    // and Options are let through even when their buttons are disabled.
    if (index != FindNext && index != Options && !m_buttons[size_t(index)]->isEnabled()) return;
    switch (index) {
    case FindNext:
        m_engine.findNext(request());
        break;
    case FindPrevious:
        m_engine.findPrevious(request());
        break;
    case Replace:
        m_engine.replace(request());
        break;
    case ReplaceAll:
        m_engine.replaceAll(request());
        break;
    case ApplyTo:
        toggleApplyTo();
        break;
    case Options:
        // Opens the menu upwards with its lower edge at the button's top: a button at y 700 and a
        // menu 80 pixels high put the menu at 620.
        m_options->popup(m_buttons[Options]->mapToGlobal(QPoint(0, 0)) -
                         QPoint(0, m_options->sizeHint().height()));
        break;
    default:
        break;
    }
}

void FindPanel::toggleApplyTo() {
    if (!m_boxes[0]) return;
    QPushButton* button = m_buttons[ApplyTo];
    if (!button->isEnabled()) return;
    // Read before the list is closed below, which hides it; read afterwards it would be false, and
    // a second press would open the list again instead of closing it.
    const bool wasShown = m_applyTo && m_applyTo->isVisible();
    if (m_applyTo) m_applyTo->closeWithoutSaving();
    if (!wasShown) {
        m_applyTo = new ApplyToList(m_shell, button);
        m_applyTo->onClosed = [this] {
            if (isShown() && m_buttons[ApplyTo]->isEnabled()) m_buttons[ApplyTo]->setDown(false);
        };
        m_applyTo->open();
    }
    // The button stays drawn as pressed while the list is open. onClosed releases it when the list
    // closes by its own keys or by a click elsewhere.
    button->setDown(!wasShown);
}

void FindPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutControls();
}

void FindPanel::layoutControls() {
    if (!isShown() || !m_boxes[0]) return;
    const int width = int(std::lround(Twips::fromPixels(this->width())));
    const auto places = layoutFindPanel(width, heightTwips());
    m_splitter->setGeometry(0, 0, this->width(), Twips::toPixels(105));
    // If no layout comes back for this size, the controls stay where they are; the strip has
    // already been fitted to the new width.
    if (!places) return;
    const auto px = [](int twips) { return Twips::toPixels(twips); };
    for (int i = 0; i < 6; ++i)
        m_buttons[size_t(i)]->move(px(places->buttons[size_t(i)].x()),
                                   px(places->buttons[size_t(i)].y()));
    m_labels[1]->move(px(places->replaceLabelLeft), m_labels[1]->y());
    const auto rect = [&](const QRect& r) { return pixels(r.x(), r.y(), r.width(), r.height()); };
    QRect find = rect(places->findBox);
    QRect replace = rect(places->replaceBox);
    // A font wider than the design's pushes the boxes right of their labels.
    const int findShift = std::max(0, m_labels[0]->geometry().right() + 2 - find.left());
    find.adjust(findShift, 0, 0, 0);
    const int replaceShift = std::max(0, m_labels[1]->geometry().right() + 2 - replace.left());
    replace.adjust(replaceShift, 0, 0, 0);
    m_boxes[0]->setGeometry(find);
    m_boxes[1]->setGeometry(replace);
}

// Sees events before the control does. Returning true keeps a key from the control; the other
// cases only note state and pass the event on.
bool FindPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    TextBox* box = boxOf(control);
    ProgramState& state = m_shell.state();
    switch (event->type()) {
    case QEvent::FocusIn:
        // A button that regains the focus because its window became active is left out, so the
        // recorded focus does not change then.
        if (!box && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            gotFocus(control); // a button; the boxes report their own focus
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (box) showSelection(control);
        // The keyDown hook comes first; a key it takes reaches neither the control nor the
        // swallowKeyPress handling below.
        if (keyDown && keyDown(key)) return true;
        if (box) {
            // The flag stays set from the press of any key but Backspace until a key release or a
            // mouse move over the box clears it.
            state.swallowKeyPress = key->key() != Qt::Key_Backspace;
            // Ctrl+H types a Backspace character, which the panel's command has taken.
            if (state.swallowKeyPress && key->text() == QStringLiteral("\b")) return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        if (box) {
            // The press was seen before the box had acted on it, so the selection is counted again
            // on release.
            showSelection(control);
            state.swallowKeyPress = false;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The count is queued because the box has not yet handled the click; counted at once, it
        // would show the old selection.
        if (box && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            QMetaObject::invokeMethod(
                this, [this, control] { showSelection(control); }, Qt::QueuedConnection);
        break;
    case QEvent::MouseMove:
        if (box) {
            state.swallowKeyPress = false;
            if (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)
                QMetaObject::invokeMethod(
                    this, [this, control] { showSelection(control); }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
