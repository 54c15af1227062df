/*
 * Shows two vectors owned by the caller in read-only table views and turns moves of the current
 * cell into mark toggles. A move onto column 0 flips the row's mark, the fill callback reads the
 * parts again, and the current cell then goes back to column 1. Since the handlers move the
 * current cell themselves, moving_ mutes both of them during such moves; without it one click
 * would set off further reads.
 */
#include "mail/ui/dm_grids.h"

#include "controls/RowsModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>

namespace lm::mail
{

namespace
{

// The mark is drawn as text, so the view does no toggling of its own. Values other than 1 show as
// unticked, in step with DmMark_Toggle, which turns them into 1.
QVariant markCell(int mark, int role)
{
    if (role == Qt::DisplayRole)
        return mark == 1 ? QStringLiteral("☑") : QStringLiteral("☐");
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant textCell(const QString& text, int role, bool centre = false)
{
    if (role == Qt::DisplayRole)
        return text;
    if (role == Qt::TextAlignmentRole)
        return int((centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

QTableView* listView(QWidget* parent, const QString& name, RowsModel* model)
{
    auto* v = new QTableView(parent);
    v->setObjectName(name);
    v->verticalHeader()->hide();
    v->setModel(model);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectItems);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAlternatingRowColors(true);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Integer division: 235 / 15 gives 15, so a row is 19 pixels high.
    v->verticalHeader()->setDefaultSectionSize(235 / 15 + 4);
    v->horizontalHeader()->setSectionsMovable(false);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->horizontalHeader()->setSectionsClickable(false);
    return v;
}

} // namespace

QString DmIssue_Text(const QVariant& issue)
{
    // Tested before toInt, which would turn a null or empty value into 0 and show it as 未発行.
    if (issue.isNull() || issue.toString().isEmpty())
        return QString();
    switch (issue.toInt()) {
    case 0:
        return QStringLiteral("未発行");
    case 1:
        return QStringLiteral("発行");
    case 2:
        return QStringLiteral("送信");
    case 3:
        return QStringLiteral("発行/送信");
    default:
        return issue.toString();
    }
}

int DmMark_Toggle(int mark)
{
    return mark == 1 ? 0 : 1;
}

// The three vectors are held by reference and read anew for each cell, so they must outlive this
// object, and a refill needs a reload before the views show it.
DmResultGrids::DmResultGrids(QWidget* parent, QVector<DmRow>& rows, QVector<DmPart>& parts,
                             QVector<DmPart>& partsOut, FillFn fill)
    : QObject(parent), rows_(rows), parts_(parts), partsOut_(partsOut), fill_(std::move(fill))
{
    models_[0] = new RowsModel(
        {QString(), QStringLiteral("車両登録番号"), QStringLiteral("お客様名"),
         QStringLiteral("次回車検予定"), QStringLiteral("担当者")},
        [this] { return int(rows_.size()); },
        [this](int r, int c, int role) -> QVariant {
            // After a refill with fewer rows the view can still ask for a row that has gone, until
            // the model is reread.
            if (r >= rows_.size())
                return {};
            const DmRow& row = rows_[r];
            switch (c) {
            case 0:
                return markCell(row.out, role);
            case 1:
                return textCell(row.regNo, role);
            case 2:
                return textCell(row.name, role);
            case 3:
                return textCell(row.due, role, true);
            default:
                return textCell(row.person, role);
            }
        },
        this);
    models_[1] = new RowsModel(
        {QString(), QStringLiteral("作業の対象となる部品名称"), QStringLiteral("作業予定"),
         QStringLiteral("ＤＭ発行")},
        [this] { return int(parts_.size()); },
        [this](int r, int c, int role) -> QVariant {
            if (r >= parts_.size())
                return {};
            const DmPart& p = parts_[r];
            switch (c) {
            case 0:
                return markCell(p.selected, role);
            case 1:
                return textCell(p.name, role);
            case 2:
                return textCell(p.plan, role);
            default:
                return textCell(DmIssue_Text(p.issue), role, true);
            }
        },
        this);
    views_[0] = listView(parent, QStringLiteral("TDBGrid1_0"), models_[0]);
    views_[1] = listView(parent, QStringLiteral("TDBGrid1_1"), models_[1]);
    // Divided by 15 below: 4950 becomes a name column of 330 pixels, 405 a mark column of 27.
    const int partWidths[4] = {405, 4950, 1485, 960};
    for (int c = 0; c < 4; ++c)
        views_[1]->setColumnWidth(c, partWidths[c] / 15);
    // setModel in listView has to run before this, as it gives the view the selection model
    // connected here. A later setModel would replace that model and cut the handlers off.
    connect(views_[0]->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DmResultGrids::vehicleChanged);
    connect(views_[1]->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DmResultGrids::partChanged);
}

void DmResultGrids::setDueCaption(const QString& caption)
{
    models_[0]->setHeader(3, caption);
}

int DmResultGrids::currentVehicle() const
{
    const QModelIndex at = views_[0]->currentIndex();
    return at.isValid() && at.row() < rows_.size() ? at.row() : -1;
}

void DmResultGrids::reload()
{
    // fill_ is not called here: rows_ and parts_ must both hold their new content already.
    moving_ = true;
    models_[0]->reread();
    models_[1]->reread();
    moving_ = false;
    toColumnOne();
}

void DmResultGrids::reloadParts()
{
    moving_ = true;
    models_[1]->reread();
    moving_ = false;
}

// Both lists end a handled change on column 1 of their current row (row 0 when they have none).
void DmResultGrids::toColumnOne()
{
    moving_ = true;
    for (QTableView* v : views_) {
        const int row = v->currentIndex().isValid() ? v->currentIndex().row() : 0;
        // False for an empty list, where row is 0 and there is no cell to move to.
        if (row < v->model()->rowCount())
            v->setCurrentIndex(v->model()->index(row, 1));
        // A mouse press selects the pressed cell after reporting the change: the selection follows the
        // current cell once the press is done.
        QTimer::singleShot(0, v, [v] {
            if (v->currentIndex().isValid())
                v->selectionModel()->select(v->currentIndex(), QItemSelectionModel::ClearAndSelect);
        });
    }
    moving_ = false;
}

void DmResultGrids::vehicleChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (moving_ || rows_.isEmpty())
        return;
    // When no cell was current before, row 0 is read and no mark changes.
    int r = 0;
    if (previous.isValid()) {
        if (!current.isValid())
            return;
        r = current.row();
        if (current.column() == 0) {
            rows_[r].out = DmMark_Toggle(rows_[r].out);
            Q_EMIT models_[0]->dataChanged(models_[0]->index(r, 0), models_[0]->index(r, 0));
        }
    }
    fill_(r);
    moving_ = true;
    models_[1]->reread();
    // Row 0 again, so that toColumnOne does not keep the row reached in the previous vehicle's
    // parts.
    if (!parts_.isEmpty())
        views_[1]->setCurrentIndex(models_[1]->index(0, 1));
    moving_ = false;
    toColumnOne();
}

void DmResultGrids::partChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (moving_ || !previous.isValid() || !current.isValid() || current.column() != 0)
        return;
    const int vehicle = currentVehicle();
    if (vehicle < 0 || current.row() >= parts_.size())
        return;
    const int r = current.row();
    parts_[r].selected = DmMark_Toggle(parts_[r].selected);
    // partsOut_ is matched by position and may be shorter. It takes the mark before fill_ reads
    // the parts again.
    if (r < partsOut_.size())
        partsOut_[r].selected = parts_[r].selected;
    fill_(vehicle);
    // fill_ may have changed other rows too, so the whole list is repainted, not just the clicked
    // cell.
    Q_EMIT models_[1]->dataChanged(models_[1]->index(0, 0), models_[1]->index(int(parts_.size()) - 1, 3));
    toColumnOne();
}

} // namespace lm::mail
