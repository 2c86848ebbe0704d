// The results panel: a row of buttons and the summary over a table of the findings.
#include "pagecheck/CheckPanel.h"

#include "pagecheck/CheckResults.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// Lays out the panel and passes the user's choices on without acting on them itself. The findings
// reach the table straight from the CheckResults model, while the summary and root folder are
// texts the owner sets. Choices go back through the three public callbacks, and the given actions
// run themselves from their buttons or keys.
CheckPanel::CheckPanel(CheckResults& results, const QList<QAction*>& buttons, QWidget* parent)
    : QDockWidget(tr("Check Results"), parent), m_results(results) {
    // QMainWindow saves and restores a dock's place by its object name, so changing this loses the
    // saved place.
    setObjectName(QStringLiteral("checkPanel"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    for (QAction* action : buttons) {
        auto* button = new QToolButton(body);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        row->addWidget(button);
        // The keys work while the panel floats in a window of its own.
        addAction(action);
    }
    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("checkSummary"));
    // The stretch gives the summary all the spare width, which keeps the root folder and its
    // buttons at the right end.
    row->addWidget(m_summary, 1);
    // A long summary would otherwise run into the root folder's label.
    row->addSpacing(2 * fontMetrics().horizontalAdvance(QLatin1Char('M')));
    m_root = new QLabel(body);
    m_root->setObjectName(QStringLiteral("checkRootFolder"));
    row->addWidget(m_root);
    // No access keys: Alt and a letter belong to the menus and the find panel.
    auto* chooseRoot = new QPushButton(tr("Root Folder..."), body);
    chooseRoot->setObjectName(QStringLiteral("checkChooseRoot"));
    // The callback is tested at each click, so it can be set after construction; until then the
    // button does nothing.
    connect(chooseRoot, &QPushButton::clicked, this, [this] {
        if (onChooseRoot) onChooseRoot();
    });
    row->addWidget(chooseRoot);
    m_clearRoot = new QPushButton(tr("Clear"), body);
    m_clearRoot->setObjectName(QStringLiteral("checkClearRoot"));
    connect(m_clearRoot, &QPushButton::clicked, this, [this] {
        if (onClearRoot) onClearRoot();
    });
    row->addWidget(m_clearRoot);
    column->addLayout(row);

    m_table = new QTableView(body);
    m_table->setObjectName(QStringLiteral("checkTable"));
    m_table->setModel(&results);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Every row one line high, so thousands of rows cost no measuring.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Widths are measured in digits so that they follow the font. Twelve digits leave room for a
    // place such as "12345:678".
    const int digit = m_table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    m_table->setColumnWidth(CheckResults::SeverityColumn, digit * 10);
    m_table->setColumnWidth(CheckResults::PlaceColumn, digit * 12);
    // The model is set without a sorting proxy in between, so the view's row is also the finding's
    // row in CheckResults.
    connect(m_table, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid() && onChosen) onChosen(index.row());
    });
    column->addWidget(m_table, 1);
    setWidget(body);
    // Starts with no folder and Clear disabled. It must come after the label and the button are
    // made, since it writes to both.
    setRootFolder({});
}

int CheckPanel::currentRow() const {
    const QModelIndex current = m_table->currentIndex();
    // The current index becomes invalid when the model is reset, so after a new check this is -1
    // until a row is picked.
    return current.isValid() ? current.row() : -1;
}

void CheckPanel::setCurrentRow(int row) {
    // A row outside the findings, such as -1, gives an invalid index, which leaves the panel
    // without a current row. Setting the row from code does not call onChosen.
    const QModelIndex index = m_results.index(row, CheckResults::MessageColumn);
    m_table->setCurrentIndex(index);
    m_table->scrollTo(index);
}

void CheckPanel::setSummary(const QString& text) {
    m_summary->setText(text);
}

QString CheckPanel::summary() const {
    return m_summary->text();
}

// Only shows the folder: the callbacks are not called, so an owner can call this from within
// onChooseRoot or onClearRoot.
void CheckPanel::setRootFolder(const QString& folder) {
    m_root->setText(folder.isEmpty() ? tr("No root folder") : tr("Root folder: %1").arg(folder));
    m_clearRoot->setEnabled(!folder.isEmpty());
}
