#pragma once
// The certificate screen's first filling: the fields and the working state from the job's records, with
// the defaults and derivations of each field, in the order the screen has always filled them. The
// derivations are plain functions of their own; the entry rules the filling runs (mileage, insurance
// rows, vehicle class, ODO exchange, focus, insurance end, final-application date) and the electronic
// certificate's steps are reached through hooks, so the filling runs on the snapshot alone.

#include "base/screen_outcome.h"
#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

namespace lm::dao
{
class Database;
}

namespace lm::certificate
{

// The title of every message of the opening.
inline const QString kHotekiTitle = QStringLiteral("保安基準適合証印字");

// ---- derivations -----------------------------------------------------------------------------------------

// 車種区分 (list position 0-10) from ・種別 of the car model, the 用途 code and the body-shape number.
int KindClass_Derive(int shubetsu, int useCode, int bodyShapeNo);

// 検査日 on opening: the stored completion date, or today when there is none or when more than one
// calendar-month boundary lies between it and today.
QDate InspectionDate_Initial(const QDate& stored, const QDate& today);

// The years to go back from the current insurance expiry to the insurance start of a plated vehicle:
// record-book kinds 1, 2, 4 one year; 0 and 3 three years when 35 or 36 month boundaries lie between the
// first registration and the current certificate expiry, else two; any other kind two.
int InsuranceStart_Years(int recordBookKind, const QDate& firstRegistration, const QDate& currentExpiry);

// 自重計の枠を印字する for a dump truck whose gross weight (either value) is 8000 kg or more.
bool WeighBox_Ticked(bool isDumpTruck, int32_t grossWeight1, int32_t grossWeight2);

// The items of 区分 for a vehicle without plates (kinds 1-4) or with plates (kinds 0, 5, 6), and the item
// that a stored kind selects (-1 none).
QStringList AppKind_Items(bool noPlates);
int AppKind_ItemOf(int appKind, bool noPlates);

// The items of 車種区分 ("0;普通貨物" ... "10;その他").
QStringList KindClass_Items();

// Runs `work` on M損保 of 各種マスター.mdb opened read-only. Throws DbError (source "各種ﾏｽﾀｰ", description
// "M損保"): result 1 when 各種マスター.mdb cannot be opened, 9 when the table is locked, else 2.
void Insurers_Run(const std::function<void(dao::Database&, const QString& table)>& work);

// 損保会社名 of M損保 in 優先度 order (rows without a name left out). Throws DbError as Insurers_Run.
QStringList Insurers_Read();

// ---- values the car model does not know
// --------------------------------------------------------------------

// The value the car model's master holds for a capacity, load or gross weight it does not know, for the
// number fields 2 (second capacity), 3/4 (loads) and 5/6 (gross weights); nothing for the others.
std::optional<int32_t> Hoteki_UnknownMarker(size_t index);
// Whether number field `index` holds no known value: it holds the master's "unknown" value itself, or it
// holds none (0, as the filling leaves it) while the car model holds that value. Paper prints it empty.
bool Hoteki_ValueUnknown(const HotekiSnapshot& snap, size_t index);
// The same for the seating capacity (a plain number in ImText5; a capacity formula is always known).
bool Hoteki_SeatsUnknown(const HotekiSnapshot& snap);
// The value of number field `index` with an unknown one read as 0 (no value).
int32_t Hoteki_KnownValue(const HotekiSnapshot& snap, size_t index);

// ---- the rules and steps the filling runs -----------------------------------------------------------------

// What an electronic-certificate step answers: not built into this program yet, done, or the user declined
// to go on (the opening then closes the screen).
enum class StepAnswer { NotBuilt, Done, Declined };

struct HotekiLoadHooks {
    // Entry rules of the screen (unset: the rule does nothing).
    std::function<void(HotekiSnapshot&)> Mileage_Leave;            // leaving 距離計
    std::function<void(HotekiSnapshot&, int row)> LvChoice2_Leave; // leaving a paper/electronic choice
    std::function<void(HotekiSnapshot&, const HotekiSettings&)> KindClass_Select; // selecting 車種区分
    std::function<void(HotekiSnapshot&, int value)> Odo_Click; // clicking ODOメーター交換
    std::function<void(HotekiSnapshot&)> Focus_FirstMissing;
    std::function<void(HotekiSnapshot&)> InsuranceEnd_Set;
    std::function<void(HotekiSnapshot&, const HotekiSettings&)> FinalDate_Calc;
    std::function<void(HotekiSnapshot&, const HotekiSettings&)> FinalDate_CalcByPlan;
    // The measurement check before a certificate (7: the screen closes).
    std::function<int(HotekiSnapshot&)> Measure_Check;
    // The e-JIBAI return import, run first when the link is on.
    std::function<StepAnswer(HotekiSnapshot&)> EJibai_Import;
    // The electronic certificate: the missing-inspector warning, the inspector and issuer permissions,
    // the approvals with the 電子 state, and the state of a stored electronic certificate.
    std::function<StepAnswer(HotekiSnapshot&)> Inspector_Warn;
    std::function<StepAnswer(HotekiSnapshot&)> Permissions_Check;
    std::function<StepAnswer(HotekiSnapshot&)> Approvals_Restore;
    std::function<StepAnswer(HotekiSnapshot&)> StoredElectronic_Show;
};

// The part of the opening before any record is read: the kind items, the plate, designation number and
// workshop lines, the issue date (today), the requester's address field, the issue-number format and the
// insurer lists. Sets the state's flags back to their opening values.
void HotekiLoad_Prepare(HotekiSnapshot& snap, const HotekiSettings& set, const QStringList& insurers);

// The first activation: reads the job's records and fills every field; the outcome stays. A record that
// cannot be read is reported (DbError_Report, title "保安基準適合証印字") and the outcome closes the
// screen; so does a refused measurement check, a refused question of the electronic steps or a refused
// issue-number reset. Every shared database is closed at the end.
ScreenOutcome<HotekiControl> Hoteki_Load(HotekiSnapshot& snap, const HotekiSettings& set,
                                         const HotekiLoadHooks& hooks);

// Over the screen the opening has filled: a demo installed without a keychain left a note beside the
// electronic certificate's approvers in `dbFolder`; the first opening of a run says why they are missing
// ("電子保適"), later ones say nothing. A screen the opening closes is not told (its caller skips it).
void HotekiLoad_TellMissingSamples(const QString& dbFolder);

} // namespace lm::certificate
