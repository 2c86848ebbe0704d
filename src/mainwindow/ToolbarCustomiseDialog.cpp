// The toolbar's customise dialog: two lists and the buttons that move entries between them.
#include "mainwindow/ToolbarCustomiseDialog.h"

#include "mainwindow/MainToolBar.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

// Lets the user rearrange the toolbar through two lists of descriptions, with each change taking
// effect at once, so closing the dialog has nothing to confirm or undo. Adding, removing and
// moving edit the list widgets first and then send the whole right-hand list to the toolbar.
// Opening and resetting go the other way and refill both lists from the toolbar. Entries are known
// by their text alone; the separator is the one that stays on the left when added, so it can be
// used repeatedly.
ToolbarCustomiseDialog::ToolbarCustomiseDialog(MainToolBar& toolBar, QWidget* parent)
    : QDialog(parent), m_toolBar(toolBar) {
    setWindowTitle(tr("Customise Toolbar"));
    m_available = new QListWidget(this);
    m_shown = new QListWidget(this);
    auto* add = new QPushButton(tr("&Add ->"), this);
    auto* remove = new QPushButton(tr("<- &Remove"), this);
    auto* up = new QPushButton(tr("Move &Up"), this);
    auto* down = new QPushButton(tr("Move &Down"), this);
    auto* reset = new QPushButton(tr("R&eset"), this);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(add, &QPushButton::clicked, this, &ToolbarCustomiseDialog::addSelected);
    connect(remove, &QPushButton::clicked, this, &ToolbarCustomiseDialog::removeSelected);
    connect(up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(reset, &QPushButton::clicked, this, &ToolbarCustomiseDialog::resetToDesign);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_available, &QListWidget::itemDoubleClicked, this,
            &ToolbarCustomiseDialog::addSelected);
    connect(m_shown, &QListWidget::itemDoubleClicked, this,
            &ToolbarCustomiseDialog::removeSelected);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(up);
    right->addWidget(down);
    right->addWidget(reset);
    right->addStretch();
    auto* grid = new QGridLayout(this);
    // A label's "&" marks an access key only while it has a list to lead to.
    auto* availableLabel = new QLabel(tr("A&vailable buttons:"), this);
    availableLabel->setBuddy(m_available);
    auto* shownLabel = new QLabel(tr("&Toolbar buttons:"), this);
    shownLabel->setBuddy(m_shown);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(shownLabel, 0, 2);
    grid->addWidget(m_available, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_shown, 1, 2);
    grid->addLayout(right, 1, 3);
    grid->addWidget(close, 2, 0, 1, 4);
    fill();
}

// Available: every designed button not on the bar now, and always a separator.
void ToolbarCustomiseDialog::fill() {
    const QStringList shown = m_toolBar.shownDescriptions();
    const QString separator = tr("Separator");
    m_available->clear();
    m_available->addItem(separator);
    for (const QString& d : m_toolBar.availableDescriptions())
        if (d != separator && !shown.contains(d)) m_available->addItem(d);
    m_shown->clear();
    m_shown->addItems(shown);
}

// Reads the order from the rows themselves, so it has to run after the list has been edited.
void ToolbarCustomiseDialog::apply() {
    QStringList order;
    for (int i = 0; i < m_shown->count(); ++i)
        order << m_shown->item(i)->text();
    m_toolBar.arrange(order);
}

void ToolbarCustomiseDialog::addSelected() {
    QListWidgetItem* item = m_available->currentItem();
    if (!item) return;
    // The new entry goes below the selected one, or at the end when none is selected: with row 2
    // selected it becomes row 3.
    const int at = m_shown->currentRow() < 0 ? m_shown->count() : m_shown->currentRow() + 1;
    m_shown->insertItem(at, item->text());
    // Deleting an item also takes it out of its list, so it must not be used after this.
    if (item->text() != tr("Separator")) delete item;
    // Selecting the new row makes the next added entry follow it.
    m_shown->setCurrentRow(at);
    apply();
}

void ToolbarCustomiseDialog::removeSelected() {
    const int row = m_shown->currentRow();
    if (row < 0) return;
    // takeItem() hands over ownership, so the item is freed here on return.
    const std::unique_ptr<QListWidgetItem> taken(m_shown->takeItem(row));
    const QString text = taken->text();
    // A button goes to the end of the left list until the next fill(); a separator is already
    // there.
    if (text != tr("Separator")) m_available->addItem(text);
    apply();
}

void ToolbarCustomiseDialog::moveSelected(int step) {
    const int row = m_shown->currentRow();
    const int to = row + step;
    // With no selection, or at either end of the list, nothing moves.
    if (row < 0 || to < 0 || to >= m_shown->count()) return;
    // The item is taken out before it is inserted, so the index counts in the shortened list:
    // moving B down in A, B, C leaves A, C, and inserting at 2 gives A, C, B.
    m_shown->insertItem(to, m_shown->takeItem(row));
    // Keeps the moved entry selected, so that repeated clicks carry it further.
    m_shown->setCurrentRow(to);
    apply();
}

void ToolbarCustomiseDialog::resetToDesign() {
    // The toolbar goes first, as fill() reads the lists back from it.
    m_toolBar.reset();
    fill();
}
