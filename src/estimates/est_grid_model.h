#pragma once
// The grids of the estimate screen read the line tables as they stand: one table model per grid over the
// screen's EstModel (rows as EstGridRows says, the cells formatted as the grid shows them). The screen
// tells a grid when its table changed.

#include "estimates/est_lines.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace lm::estimates
{

class EstGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Grid k (0 to 10) of the model.
    EstGridModel(const EstModel& model, int grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The table changed (its rows, its cells): the grid reads it again.
    void refresh();
    // The columns the grid does not show.
    QVector<int> hiddenColumns() const;
    // The text a cell shows.
    QString cellText(int row, int column) const;

private:
    const EstModel& model_;
    int grid_;
};

// The caption of a sum of the maintenance block (Label1 12 基本料金, 13 整備技術料, 14 整備部品代, 15
// 値引き), with "(税込)" when the estimate shows its amounts tax included.
QString EstTotal_Caption(int label, bool taxIncluded);

} // namespace lm::estimates
