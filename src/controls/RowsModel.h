#pragma once
// A read-only grid model over rows that a screen keeps in its own values: column captions, the number of
// rows and one function that gives a cell's value for a role. The screen rereads it after a change.

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

namespace lm
{

class RowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using CellFn = std::function<QVariant(int row, int column, int role)>;
    RowsModel(QStringList headers, std::function<int()> rows, CellFn cell, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A caption set at run time.
    void setHeader(int section, const QString& caption);
    // The rows changed: the grid reads them again.
    void reread();

private:
    QStringList headers_;
    std::function<int()> rows_;
    CellFn cell_;
};

} // namespace lm
