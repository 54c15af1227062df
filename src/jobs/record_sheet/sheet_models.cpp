/*
 * Serves the grids as Qt table models without editing, reading rows that belong to the sheet state
 * or to a master list. ListModel picks the work or the parts rows by list_; MasterModel shows
 * codes and names. Neither keeps a copy of the rows or notices a change, so whoever alters them
 * must call reread, or the view goes on with old row counts and texts.
 */
#include "jobs/record_sheet/sheet_models.h"

#include "platform/vb/vb.h"

namespace lm::seibi
{

// The state is held by reference and has to outlive the model.
ListModel::ListModel(const SheetState& state, int list, QObject* parent)
    : QAbstractTableModel(parent), s_(state), list_(list)
{
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks for the children of a cell this way; a flat table must answer 0.
    if (parent.isValid())
        return 0;
    return int(list_ == 0 ? s_.sagyoRows.size() : s_.buhinRows.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QString ListModel::cellText(int row, int column) const
{
    // Guards against an index made before the rows shrank, and against direct calls with a row not
    // in use.
    if (row < 0 || row >= rowCount())
        return {};
    if (list_ == 0) {
        const SagyoRow& r = s_.sagyoRows[row];
        switch (column) {
        case 0:
            return QString::number(r.no);
        case 1:
            return r.code;
        case 2:
            return r.mark;
        case 3:
            return r.name;
        // Catches column 4 and also any column out of range, so no column value fails.
        default:
            return r.treat;
        }
    }
    const BuhinRow& r = s_.buhinRows[row];
    switch (column) {
    case 0:
        return QString::number(r.no);
    case 1:
        return r.code;
    case 2:
        return r.name;
    case 3:
        // One decimal is always shown: 4 becomes "4.0" and 0.5 stays "0.5".
        return vb::Format(double(r.qty), QStringLiteral("#0.0"));
    default:
        return r.kind;
    }
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    // Right-aligns the number column, and column 3 for parts alone, where it holds the quantity;
    // in the work list it is the name.
    if (role == Qt::TextAlignmentRole && (index.column() == 0 || (list_ == 1 && index.column() == 3)))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const kWork[5] = {"番号", "コード", "記号", "作業名", "処置"};
    static const char* const kParts[5] = {"番号", "コード", "部品名", "数量", "識別"};
    if (section < 0 || section > 4)
        return {};
    return QString::fromUtf8(list_ == 0 ? kWork[section] : kParts[section]);
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    // Rows can be dragged but do not accept a drop themselves. The invalid index stands for the
    // table as a whole, so drops land between rows or in the empty area.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                           : Qt::ItemIsDropEnabled;
}

void ListModel::reread()
{
    // A reset makes the view ask for everything again, but it also clears the view's selection and
    // current cell, which the caller has to set again.
    beginResetModel();
    endResetModel();
}

// The list is held by reference and must outlive the model; the header text is copied.
MasterModel::MasterModel(const MasterList& list, const QString& nameHeader, QObject* parent)
    : QAbstractTableModel(parent), list_(list), nameHeader_(nameHeader)
{
}

int MasterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(list_.rows().size());
}

int MasterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant MasterModel::data(const QModelIndex& index, int role) const
{
    // The row check covers an index from before the list became shorter.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= list_.rows().size())
        return {};
    const MasterRow& r = list_.rows()[index.row()];
    return index.column() == 0 ? r.code : r.name;
}

QVariant MasterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The name column's title comes from the constructor, so one model class can serve different
    // masters.
    return section == 0 ? QStringLiteral("コード") : nameHeader_;
}

void MasterModel::reread()
{
    // As in ListModel, the reset drops the view's selection.
    beginResetModel();
    endResetModel();
}

} // namespace lm::seibi
