#pragma once
// The two result lists of the direct-mail screen: the vehicles found and, for later maintenance, the
// part schedule of the vehicle current in the upper list. A click on a mark cell (column 0) toggles the
// row's mark once and puts the current cell back to column 1, so that the next click toggles again;
// moving to another vehicle has its schedule read again.

#include "mail/dm_results.h"

#include <QObject>
#include <QVector>
#include <functional>

class QTableView;
class QModelIndex;
class QWidget;

namespace lm
{
class RowsModel;
}

namespace lm::mail
{

// The text of a part's mail state: 0 "未発行", 1 "発行", 2 "送信", 3 "発行/送信"; other values as they are.
QString DmIssue_Text(const QVariant& issue);
// The mark of a row after a click: 1 becomes 0, any other value 1.
int DmMark_Toggle(int mark);

class DmResultGrids : public QObject
{
    Q_OBJECT
public:
    // `fill` reads the schedule of a vehicle row into the shown parts.
    using FillFn = std::function<void(int row)>;
    DmResultGrids(QWidget* parent, QVector<DmRow>& rows, QVector<DmPart>& parts, QVector<DmPart>& partsOut,
                  FillFn fill);

    QTableView* vehicles() const { return views_[0]; }
    QTableView* partsView() const { return views_[1]; }
    // Caption of the due-date column.
    void setDueCaption(const QString& caption);
    // The tables were refilled: both lists read them again and start at row 0, column 1.
    void reload();
    // The part list was refilled (its names): the lower list reads it again.
    void reloadParts();
    // The vehicle row current in the upper list, -1 for none.
    int currentVehicle() const;

private:
    void vehicleChanged(const QModelIndex& current, const QModelIndex& previous);
    void partChanged(const QModelIndex& current, const QModelIndex& previous);
    void toColumnOne();

    QVector<DmRow>& rows_;
    QVector<DmPart>& parts_;
    QVector<DmPart>& partsOut_;
    FillFn fill_;
    QTableView* views_[2] = {};
    RowsModel* models_[2] = {};
    bool moving_ = false; // the handlers' own moves of the current cell
};

} // namespace lm::mail
