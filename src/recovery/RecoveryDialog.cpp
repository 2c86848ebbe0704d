// The list of journal entries and the four buttons.
#include "recovery/RecoveryDialog.h"

#include "app/ByteSize.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

RecoveryDialog::RecoveryDialog(const std::vector<Row>& rows, QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("RecoveryDialog"));
    setWindowTitle(tr("Recover Unsaved Documents"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Inkwright did not close normally. These documents had changes that were not saved:"),
        this));
    m_list->setObjectName(QStringLiteral("RecoveryList"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Name"), tr("Size"), tr("Last Change"), tr("File on Disk")});
    for (const Row& row : rows) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, row.name);
        item->setText(1, row.size >= 0 ? formatByteSize(double(row.size)) : QString());
        item->setText(2, row.changed.isValid()
                             ? QLocale().toString(row.changed.toLocalTime(), QLocale::ShortFormat)
                             : QString());
        item->setText(3, row.damaged ? tr("damaged: cannot be recovered") : row.onDisk);
        if (row.damaged) item->setDisabled(true);
    }
    // Sizes, times and states are about as wide in every row: a hundred rows tell how wide.
    m_list->header()->setResizeContentsPrecision(100);
    for (int column = 1; column < 4; ++column)
        m_list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(this);
    auto add = [&](const QString& text, const char* name, Choice choice) {
        QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, [this, choice] { done(choice); });
        return button;
    };
    QPushButton* recover = add(tr("&Recover"), "recover", Recover);
    add(tr("Open as &New Documents"), "openAsNew", OpenAsNew);
    add(tr("&Discard"), "discard", Discard);
    add(tr("&Later"), "later", Later);
    recover->setDefault(true);
    recover->setAutoDefault(true);
    layout->addWidget(buttons);
    resize(640, 320);
}
