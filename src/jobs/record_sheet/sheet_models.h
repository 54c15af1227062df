#pragma once
// Table models of the sheet's grids: the work and parts lists served from the sheet state's rows (five
// columns: 番号, コード, 記号/部品名, 作業名/数量, 処置/識別) and a master list's rows (コード, name).

#include "jobs/record_sheet/master_list.h"
#include "jobs/record_sheet/sheet_state.h"

#include <QAbstractTableModel>

namespace lm::seibi
{

class ListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // list 0: work, 1: parts.
    ListModel(const SheetState& state, int list, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The grid reads its rows again.
    void reread();
    // The text of a cell as the grid shows it.
    QString cellText(int row, int column) const;

private:
    const SheetState& s_;
    int list_;
};

class MasterModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    MasterModel(const MasterList& list, const QString& nameHeader, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void reread();

private:
    const MasterList& list_;
    QString nameHeader_;
};

} // namespace lm::seibi
