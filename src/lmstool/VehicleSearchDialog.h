#pragma once
// The vehicle search of the progress board: finds a vehicle by registration, user or requester among the
// customers of the history and of the board, and tells which work the user chose for it.

#include <QDialog>
#include <QString>
#include <QVector>

class QLineEdit;
class QTableWidget;

namespace lm
{

// One vehicle found: its ID in stored and display form, its user, requester and chassis number.
struct VehicleHit {
    QString carIdDb, carIdDisp, user, requester, chassis;
};

// The vehicles whose registration, user, requester or chassis number contains `text` (all with an empty
// text), from F顧客 and F車両 of 各種データ.mdb and インデックス.mdb (the board's copy wins), each vehicle
// once, in order of the stored vehicle ID.
QVector<VehicleHit> VehicleSearch_Find(const QString& text);

class VehicleSearchDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VehicleSearchDialog(QWidget* parent = nullptr);
    void setSindanLimit(int limit) { sindanLimit_ = limit; }

    // The action chosen: 2 certificate data, 3 after-maintenance, 4 chart, 5 diagnosis, 6 new job,
    // 7 history chart; 0 when closed without a choice.
    int actionCode() const { return action_; }
    QString searchCarId() const { return carIdDb_; }
    QString carIdDisp() const { return carIdDisp_; }

    // Runs the search for the filter text and fills the list.
    void search();
    // Chooses an action for the selected vehicle (6 needs none).
    void choose(int action);
    QTableWidget* list() const { return list_; }
    QLineEdit* filter() const { return filter_; }

private:
    QLineEdit* filter_ = nullptr;
    QTableWidget* list_ = nullptr;
    QVector<VehicleHit> hits_;
    int sindanLimit_ = 0;
    int action_ = 0;
    QString carIdDb_, carIdDisp_;
};

} // namespace lm
