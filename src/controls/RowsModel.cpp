/*
 * Serves a grid from two functions supplied by the screen and stores only the captions itself.
 * Both functions are called anew at each query and must not be empty, since calling an empty
 * std::function throws. After the rows change, reread has to be called for attached views to
 * notice.
 */
#include "controls/RowsModel.h"

namespace lm
{

RowsModel::RowsModel(QStringList headers, std::function<int()> rows, CellFn cell, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), rows_(std::move(rows)),
      cell_(std::move(cell))
{
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : rows_();
}

int RowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    return cell_(index.row(), index.column(), role);
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void RowsModel::setHeader(int section, const QString& caption)
{
    if (section < 0 || section >= headers_.size() || headers_[section] == caption)
        return;
    headers_[section] = caption;
    Q_EMIT headerDataChanged(Qt::Horizontal, section, section);
}

void RowsModel::reread()
{
    // A reset also drops the views' selection and current cell.
    beginResetModel();
    endResetModel();
}

} // namespace lm
