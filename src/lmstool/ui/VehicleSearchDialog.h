#pragma once
// The vehicle search: finds a vehicle by registration, user or requester among the customers of the history
// and of the board. Called from the progress board (caller kind 0) it tells which work the user chose for
// the vehicle; called from a screen that needs a vehicle (1 the after-maintenance screens, 2 the vehicle
// chart, 4 the estimate) it only picks one. With the service-schedule switch on, the list tells which
// vehicles have a stored service schedule of the schedule variant (the diagnosis-limit setting).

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
    bool scheduled = false; // a service schedule is stored (filled with the schedule switch on)
};

// Callers of the search.
enum VehicleSearchCaller : int {
    SearchFromBoard = 0,
    SearchFromAfterMaintenance = 1,
    SearchFromChart = 2,
    SearchFromEstimate = 4,
};

// The vehicles whose registration, user, requester or chassis number contains `text` (all with an empty
// text), from F顧客 and F車両 of 各種データ.mdb and インデックス.mdb (the board's copy wins), each vehicle
// once, in order of the stored vehicle ID.
QVector<VehicleHit> VehicleSearch_Find(const QString& text);

// Marks the hits whose vehicle has a stored service schedule: Fサービス of サクレム(D).mdb or Fサービス4300
// of the board with VintraMode 0; otherwise the older family's rows of the variant (1 Fサービス /
// Fサービス7y0, 0 F後日整備) of LM7y0データ.mdb or of the board.
void VehicleSearch_MarkScheduled(QVector<VehicleHit>& hits, int vintraMode, int variant);

class VehicleSearchDialog : public QDialog
{
    Q_OBJECT
public:
    // The caller kind decides the buttons: the board's actions, or one 選択 for the other callers.
    explicit VehicleSearchDialog(QWidget* parent = nullptr, int callerKind = SearchFromBoard);
    void setSindanLimit(int limit) { sindanLimit_ = limit; }
    void setScheduleSwitch(bool on);
    void setScheduleVariant(int variant) { scheduleVariant_ = variant; }
    int callerKind() const { return callerKind_; }

    // The action chosen: 2 certificate data, 3 after-maintenance, 4 chart, 5 diagnosis, 6 new job,
    // 7 history chart; 0 when closed without a choice.
    int actionCode() const { return action_; }
    // For the callers other than the board: 0 when a vehicle was picked, 1 when none was.
    int resultCode() const { return action_ == kPicked ? 0 : 1; }
    QString searchCarId() const { return carIdDb_; }
    QString carIdDisp() const { return carIdDisp_; }

    // Runs the search for the filter text and fills the list.
    void search();
    // Chooses an action for the selected vehicle (6 needs none); the other callers' 選択 is kPicked.
    void choose(int action);
    static constexpr int kPicked = 1;
    QTableWidget* list() const { return list_; }
    QLineEdit* filter() const { return filter_; }

private:
    QLineEdit* filter_ = nullptr;
    QTableWidget* list_ = nullptr;
    QVector<VehicleHit> hits_;
    int callerKind_ = SearchFromBoard;
    int sindanLimit_ = 0;
    bool scheduleSwitch_ = false;
    int scheduleVariant_ = 0;
    int action_ = 0;
    QString carIdDb_, carIdDisp_;
};

} // namespace lm
