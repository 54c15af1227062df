#pragma once
// Dates and classes derived from a vehicle's data: the headlight beam of its inspection, the validity of
// a new inspection certificate, the next periodic inspection and the severe-condition mark.
// Dates are plain dates; the zero date (1899-12-30, or an invalid QDate) stands for no date.

#include <QDate>
#include <QString>
#include <array>

namespace lm
{

// Record-book kinds (記録簿 of the vehicle record).
enum RecordBookKind : int {
    RecordBookPrivatePassenger = 0, // 自家用乗用
    RecordBookPrivateCargo = 1,     // 自家用貨物
    RecordBookBusiness = 2,         // 事業用
    RecordBookMotorcycle = 3,       // オートバイ
    RecordBookTrailer = 4           // トレーラー
};

// Body-form kinds as the screens derive them from the body shape.
enum BodyFormKind : int { BodyFormTrailer = 1, BodyFormTwoWheeled = 2 };

// 種別 code of light vehicles (軽).
constexpr int ShubetsuLight = 2;

// Headlight beam of the inspection (識別灯種): 0 undetermined, 1 high, 2 low, 255 none.
enum HeadlightBeam : int { BeamUndetermined = 0, BeamHigh = 1, BeamLow = 2, BeamNone = 255 };

QDate noDate();
bool isNoDate(const QDate& date);

// The first registration and the beam member of the vehicle record.
struct BeamRecord {
    QDate firstRegistration;      // 初度登録
    int firstRegMonthUnknown = 0; // 初度登録月無効: 0 month known, 1 only the year
    int beam = BeamUndetermined;  // 識別灯種, set by YearMonth_Range
};

// Sets `record.beam` and returns its text: "Hi", "Lo", "？" (undetermined) or "－" (none).
QString YearMonth_Range(BeamRecord& record, int shubetsuCode, int bodyFormKind);

// The date moved forward by the certificate validity of the kind, or the zero date.
QDate Manryo_NextDate(const QDate& date, int recordBookKind, int shubetsuCode = 0);

// The next periodic-inspection date on or after `today`, stepping at least once from `lastInspection`.
QDate Tenken_NextDate(const QDate& lastInspection, int recordBookKind, const QDate& today);

// Expiry of a certificate issued on `today`.
QDate Inspection_ValidFromToday(int recordBookKind, int shubetsuCode, const QDate& today);

// The date `months` calendar months on (back when negative), keeping the day of the month; a day the
// target month lacks, or a date on the last day of its month, gives the target month's last day.
QDate Months_Add(const QDate& date, int months);

// What the severe-condition check reads of the job records.
struct MileageHistory {
    int visit = 1;                     // 入庫回数, 1..6
    long lastMileage = 0;              // 最終走行距離
    QDate firstRegistration;           // 初度登録
    QDate lastReception;               // 最終受付日
    std::array<QDate, 5> receptions{}; // 受付日1..受付日５
    std::array<long, 5> mileages{};    // 走行距離1..走行距離5
};

struct SevereConditionResult {
    bool severe = false;
    long average = 0; // annual average mileage in km
    QString message;  // filled when the caller asked to show it and the vehicle is severe
};

QString severeConditionTitle();

// Annual average mileage and the severe-condition verdict (below 1500 or from 20000 km a year). Where no
// average can be computed (a later visit in the previous visit's month, a mileage below the previous
// visit's, a visit number outside 1..6, a
// missing date) the vehicle is not marked severe and the average is 0.
SevereConditionResult SevereCondition_Check(const MileageHistory& history, bool show);

} // namespace lm
