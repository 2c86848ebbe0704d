// The list of journal entries and the four buttons.
#include "recovery/RecoveryDialog.h"

#include "app/ByteSize.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// The rows as they came; each text is made when the view asks for it, so a thousand entries
// cost the few rows shown and the hundred that size the columns.
class RowsModel : public QAbstractTableModel {
  public:
    RowsModel(std::vector<RecoveryDialog::Row> rows, QObject* parent)
        : QAbstractTableModel(parent), m_rows(std::move(rows)) {}

    // The rows have no children: any valid parent gets 0, or the tree view would find the whole
    // table again under each row.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        const RecoveryDialog::Row& row = m_rows[size_t(index.row())];
        switch (index.column()) {
        case 0:
            return row.name;
        case 1:
            // A negative size, the default of Row, means the size is not known and leaves the cell
            // empty.
            return row.size >= 0 ? formatByteSize(double(row.size)) : QString();
        case 2:
            return row.changed.isValid()
                       ? QLocale().toString(row.changed.toLocalTime(), QLocale::ShortFormat)
                       : QString();
        default:
            // Column 3. For a damaged entry the state of its file gives way to the warning.
            return row.damaged ? RecoveryDialog::tr("damaged: cannot be recovered") : row.onDisk;
        }
    }

    // A damaged entry stays in the list to be seen, but is shown disabled and cannot be selected.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return m_rows[size_t(index.row())].damaged ? Qt::NoItemFlags
                                                   : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
        case 0:
            return RecoveryDialog::tr("Name");
        case 1:
            return RecoveryDialog::tr("Size");
        case 2:
            return RecoveryDialog::tr("Last Change");
        default:
            return RecoveryDialog::tr("File on Disk");
        }
    }

  private:
    std::vector<RecoveryDialog::Row> m_rows;
};

} // namespace

// Builds the whole dialog; the answer is read from its result, which is one of the Choice values.
// Escape or closing the window rejects the dialog with result 0, which is Later, so that value
// must stay 0 for a dismissed dialog to decide nothing.
RecoveryDialog::RecoveryDialog(std::vector<Row> rows, QWidget* parent)
    : QDialog(parent), m_list(new QTreeView(this)) {
    setObjectName(QStringLiteral("RecoveryDialog"));
    setWindowTitle(tr("Recover Unsaved Documents"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Inkwright did not close normally. These documents had changes that were not saved:"),
        this));
    m_list->setObjectName(QStringLiteral("RecoveryList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // The view does not take over a model set on it; the parent given here makes the model go with
    // the view.
    m_list->setModel(new RowsModel(std::move(rows), m_list));
    // Sizes, times and states are about as wide in every row: the first hundred rows set each
    // column's width, once. Sizing to the contents would lay their texts out again at every
    // change of the view's geometry.
    QHeaderView* header = m_list->header();
    // Held as the base type, whose rowCount and index may be called without a parent; the override
    // in RowsModel has no default for it.
    const QAbstractItemModel* model = m_list->model();
    for (int column = 1; column < 4; ++column) {
        // Starts from the title's width, so a column of short or empty cells still shows its
        // title. A title 90 wide over cells of 70 and 110 gives 110.
        int width = header->sectionSizeHint(column);
        for (int row = 0; row < std::min(model->rowCount(), 100); ++row)
            width = std::max(width, m_list->sizeHintForIndex(model->index(row, column)).width());
        header->resizeSection(column, width);
    }
    // A tree view stretches its last column unless told not to. Here the name column takes the
    // spare width, and the other three keep the widths just measured.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(this);
    auto add = [&](const QString& text, const char* name, Choice choice) {
        QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        button->setObjectName(QLatin1String(name));
        // The connection outlives this constructor, so choice is captured by value. Buttons with
        // the action role do not close the dialog by themselves; done does, with the choice as the
        // result.
        connect(button, &QPushButton::clicked, this, [this, choice] { done(choice); });
        return button;
    };
    QPushButton* recover = add(tr("&Recover"), "recover", Recover);
    add(tr("Open as &New Documents"), "openAsNew", OpenAsNew);
    add(tr("&Discard"), "discard", Discard);
    add(tr("&Later"), "later", Later);
    // Enter picks Recover as long as no other button has taken over as the default.
    recover->setDefault(true);
    recover->setAutoDefault(true);
    layout->addWidget(buttons);
    resize(640, 320);
}
