#pragma once
// The weight-tax tally row of a printed slip and the registration stamps: whether the print writes the
// row (asking before it overwrites the row of an earlier slip), the columns it writes, the stamp list of
// M登録印紙 and the stamp each inspection place and application method takes, and the row's inspection
// code.

#include "base/screen_outcome.h"
#include "store/juryo_tally.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace lm::forms
{

// What the print does with the tally row.
struct TallyPlan {
    bool write = false;        // the row is written
    bool setPrintDate = false; // 印字日 = now
    bool resetStamp = false;   // 集計日 empty, 提出日 = the submission date, 識別 0
};

// What the decision needs of the job and the settings.
struct TallyJob {
    bool linkOn = false;      // JuryoTallyOn
    int mode = 0;             // the screen's mode
    int lightTally = 0;       // TaxInit.ini [基本設定] 軽自動車集計
    bool slipPrinted = false; // 進捗状況1 has the weight-tax bit
    QString carId;
};
// Decides before the print confirmation: reads the stored row when a slip was printed before (a locked
// row stops the print, another failure closes the screen) and asks the user the questions of a reprint.
// Nothing: the print goes on; else how the screen goes on (it stays after a lock, closes after another
// failure). The row read is left in `stored` (cleared when there is none).
std::optional<ScreenOutcome<>> Tally_Decide(const TallyJob& job, TallyPlan& plan, JuryoShukeiRec& stored,
                                            const QDateTime& now);

// The slip's values that the row records.
struct TallyValues {
    QString carId;
    QDateTime now;
    QDate submission; // invalid: none
    QString branch;   // 拠点リスト名
    QString orderNo;
    QString user, address;
    int years = 0, use = 0, cls = 0, inspection = 0;
    uint8_t sizeClass = 0; // the car model's ・種別
    QString carName, model, chassis;
    int32_t vehicleWeight = 0, gross1 = 0, gross2 = 0;
    int64_t tax = 0;
    QString stamp; // the chosen stamp's face value as digits
    QDateTime expiry, lastApplication;
    uint8_t oldPlate = 0;
};
// The row to write: the stored row (kept columns) with the print's columns and the plan's dates.
JuryoShukeiRec Tally_Row(const JuryoShukeiRec& stored, const TallyPlan& plan, const TallyValues& v);

// The stamp list: the face values of M登録印紙 in ascending order, shown "#,###円". Exactly the
// messages of an empty list or of more than three rows are the caller's. A failure is thrown as DbError
// (source 重量税集計, M登録印紙).
QStringList StampList_Load();
// "印紙代が登録されていません！" for none, "印紙代が3種類以上登録されています！" for more than three,
// empty for a list the screen takes.
QString StampList_Fault(int count);
// The stamp's place in the list: 持込 0, 指定 with OSS 1, 指定 at the counter 2.
int Stamp_Position(bool designated, bool counterApplication);
// The face value of a shown stamp ("1,500円") as plain digits ("1500").
QString Stamp_Digits(const QString& shown);

// The row's 検査: with the inspection-place frame (関東 slips of registered vehicles) the place and the
// plates decide (plated 指定 0, 持込 1; without plates 指定 2, 持込 3); otherwise the inspection-kind box.
int Tally_InspectionCode(bool placeFrame, bool noPlates, bool designated, int kindBox);

} // namespace lm::forms
