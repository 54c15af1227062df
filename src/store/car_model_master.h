#pragma once
// The car-model master: one database per car name (車種\<car name>.mdb, table M車種) holding the technical
// data of every model the shop has met, and the record CarModelRec of one row. The vehicle's own copy
// (F車種, ShashuRec) carries the same members in the same order after its 車両ID.

#include "store/accessor_frame.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

namespace lm
{

// The values of one car model, in the column order of M車種.
struct CarModelRec {
    int32_t 車種コード = 0; // 型式指定 digits followed by 類別区分 as four digits
    int16_t 車名コード = 0;
    QString 型式;
    int16_t 形状コード = 0;
    QString 原動機型式;
    int16_t 定員1 = 0;
    int16_t 定員2 = 0;
    int32_t 積載量1 = 0;
    int32_t 積載量2 = 0;
    int32_t 車両重量 = 0;
    int32_t 総重量1 = 0;
    int32_t 総重量2 = 0;
    int16_t 長さ = 0;
    int16_t 幅 = 0;
    int16_t 高さ = 0;
    QString 排気量;       // number text without its unit
    uint8_t 排気量kw = 0; // 1: 排気量 is a motor output in kW
    int16_t 前前軸重 = 0;
    int16_t 前後軸重 = 0;
    int16_t 後前軸重 = 0;
    int16_t 後後軸重 = 0;
    float 右灯高さ = 0;
    float 左灯高さ = 0;
    uint8_t ・種別 = 0;
    uint8_t ・前照灯数 = 0;
    uint8_t ・速度検出 = 0;
    uint8_t ・駐車位置 = 0;
    uint8_t ・軸操舵 = 0;
    uint8_t ・エンジン = 0;
    uint8_t ・燃料種類 = 0;
    uint8_t ・分離 = 0;
    int32_t 装備2 = 0;
    QString 通称名;
    QString 定員文字;
    QString 型式指定; // key: five digits
    QString 類別区分; // key: up to four digits
    uint8_t SST判定種別 = 0;
    QString 騒音規制年度;
    uint8_t 騒音判定基準 = 0;
    std::array<uint8_t, 4> 軸重不明{};
    int16_t 長さ2 = 0;
    int16_t 幅2 = 0;
    int16_t 高さ2 = 0;
    uint8_t オパシ車種 = 0;
    int16_t SSTフラグ1_保安 = 0; // side-slip limits as stored: sign flag (1 イン, 2 アウト) and value
    float SST基準値1_保安 = 0;
    int16_t SSTフラグ2_保安 = 0;
    float SST基準値2_保安 = 0;
    int16_t SSTフラグ1_社内 = 0;
    float SST基準値1_社内 = 0;
    int16_t SSTフラグ2_社内 = 0;
    float SST基準値2_社内 = 0;
    int16_t SST中心フラグ_保安 = 0; // the same ranges as centre and half-width (no columns)
    float SST中心値_保安 = 0;
    float SST許容差_保安 = 0;
    int16_t SST中心フラグ_社内 = 0;
    float SST中心値_社内 = 0;
    float SST許容差_社内 = 0;
    int16_t 定員3 = 0;
    int32_t 積載量3 = 0;
    int32_t 車両重量2 = 0;
    int32_t 総重量3 = 0;
    int16_t 四輪操舵 = 0;
    int16_t 近接排気騒音基準値 = 0;
};

// An axle weight that a brake ratio can be taken over: 0 or less is no weight, and 32767 is what the
// master reads when it holds none.
constexpr bool AxleWeight_Known(int weight)
{
    return weight >= 1 && weight < 32767;
}

// The vehicle weight (kg) and the lamp height (cm) the master reads when it holds none: shown as an empty
// box, kept as they are when stored.
inline constexpr int32_t kVehicleWeightUnknown = 99999;
// The capacity, loads and gross weights the master reads when it holds none.
inline constexpr int32_t kCapacityUnknown = 99, kLoadUnknown = 99999, kGrossWeightUnknown = 999999;
inline constexpr double kLampHeightUnknown = 999.8;
// An axle weight the master reads when it holds none.
inline constexpr int32_t kAxleWeightUnknown = 32767;
// Whether a lamp height read from the master is one it holds (the marker is kept in single precision).
constexpr bool LampHeight_Known(double height)
{
    return height < kLampHeightUnknown - 0.05;
}

// Whether a capacity, load or weight read from the master is one it holds: below the value (`unknown`, one
// of the constants above) it reads when it holds none.
constexpr bool CarModel_ValueKnown(int64_t value, int64_t unknown)
{
    return value < unknown;
}

// A capacity, load or weight of the car model as every screen and document shows it: nothing when the
// master does not hold it (`unknown`, one of the constants above), else the value.
constexpr std::optional<int64_t> CarModel_ShownValue(int64_t value, int64_t unknown)
{
    return CarModel_ValueKnown(value, unknown) ? std::optional<int64_t>(value) : std::nullopt;
}
// A second (bracketed) capacity, load or weight as shown: nothing, brackets included, when the vehicle has
// none (0) or the master does not hold it.
constexpr std::optional<int64_t> CarModel_ShownSecond(int64_t value, int64_t unknown)
{
    return value != 0 ? CarModel_ShownValue(value, unknown) : std::nullopt;
}
// An axle weight as shown: nothing when the master holds none (32767) or the vehicle has no such axle
// (0: a middle axle of a two-axle car), else the weight.
constexpr std::optional<int64_t> AxleWeight_Shown(int64_t weight)
{
    return weight > 0 && weight < 32767 ? std::optional<int64_t>(weight) : std::nullopt;
}

// ---- value rules of a read --------------------------------------------------------------------------------

// Sizes kept in millimetres come back in centimetres: 長さ is divided by 10 when it and 幅 or 高さ are 1000
// or more; then 幅 and 高さ each when 1000 or more. Half to even.
void CarModel_SizeRule(int16_t& length, int16_t& width, int16_t& height);

// The stored 排気量 text split into the number text and the kW flag ("60kw" -> "60", 1).
void CarModel_SplitDisplacement(const QString& stored, QString& displacement, uint8_t& kw);

// The stored 車種コード of a model: the digits of 型式指定 without leading zeros followed by 類別区分 as
// four digits. nullopt when the keys are not numbers or the code does not fit 32 bits.
std::optional<int32_t> CarModel_Code(const QString& 型式指定, const QString& 類別区分);

// The side-slip members between their stored pairs and their centre form (direction 0: pairs to
// centre, ordering each pair lower limit first; other: centre to pairs).
void CarModel_NormalizeSideSlip(CarModelRec& rec, int direction);

// ---- the accessor
// -------------------------------------------------------------------------------------------

// Modes of CarModel_Lookup.
enum CarModelMode : int {
    CarModelRead = 0,
    CarModelWrite = 1,
    CarModelFirst = 2,
    CarModelLast = 3,
    CarModelDelete = 4,
    CarModelReadAnyCategory = 7,
    CarModelExists = 8,
    CarModelPropagate = 11,
};

// The database name of the models without a type-designation number.
inline const QString NoDesignationCarName = QStringLiteral("該当なし");

// Reads, writes, numbers, deletes or propagates one model of 車種\<carName>.mdb (modes above). A car name
// that cannot be a file name is refused as an unopened database. ShowMsg (-1: report errors) is cleared when
// the user abandons the lock wait. Sets AccDbName to carName and AccTblName to "M車種".
DbResult CarModel_Lookup(int mode, CarModelRec& rec, int& ShowMsg, const QString& carName,
                         NotFoundFlag ShowNotFound = std::nullopt);

// Writes the columns `columns` of `rec` into the master's model of `rec`'s keys (in 車種\<carName>.mdb),
// read and written in one transaction of the master: every other column stays as stored, whatever another
// workstation wrote there. A model the master lacks is added as `rec`; a record without a type-designation
// number names no model and is refused (4, nothing written). With `carryShared` the model-wide columns
// among `columns` are carried to the other classification numbers of the type designation too (as mode 11
// carries them), in the same transaction. ShowMsg as CarModel_Lookup.
DbResult CarModel_WriteColumns(const CarModelRec& rec, const QStringList& columns, int& ShowMsg,
                               const QString& carName, bool carryShared = false);

// Stamps 更新日 of the row with this 車種コード with today's date (mode 1); other modes only search.
DbResult CarModel_UpdateDate(int mode, int32_t code, int& ShowMsg, const QString& carName,
                             NotFoundFlag ShowNotFound = std::nullopt);

// The default side-slip limits of a model without stored limits: (0) the safety standard, (1) the
// in-house standard, as the measurement settings hold them ([ｻｲﾄﾞｽﾘｯﾌﾟ] 合格基準値 and 合格基準値(社)).
std::array<double, 2>& CarModel_SideSlipLimit();
// The side-slip members of a model without stored limits: judgement kind 0, and for each standard the
// flags 1 and 2, each with that standard's default limit.
void CarModel_SideSlipDefaults(CarModelRec& rec);

// ---- the values one type designation shares
// ----------------------------------------------------------------

// One column carried from a model to the other classification numbers of its type designation.
struct CarModelShared {
    QString column;
    QVariant value;
    bool onlyIntoZero = false; // written only into rows that hold exactly 0 there (headlamp heights)
};

// The columns CarModel_Lookup mode 11 carries, with the record's values (side-slip limits as stored).
QVector<CarModelShared> CarModel_AccessorShared(const CarModelRec& rec);

// Carries `values` into every row of M車種 whose 型式指定 is `designation` (only the rows whose 類別区分 is
// one of `categories` when they are given), in one transaction of the database: every row changes or none. A
// row is written only where a value differs; with `keepNull` a stored Null stays as it is. Returns the number
// of rows changed; throws dao::DaoError.
int CarModel_PropagateShared(dao::Database& db, const QString& designation,
                             const QVector<CarModelShared>& values, bool keepNull,
                             const std::optional<QStringList>& categories = std::nullopt);

// Copies every member, the axle flags and the computed side-slip members included.
void CarModelRec_Copy(CarModelRec& dst, const CarModelRec& src);

// The vehicle's F車種 record: 車両ID and the members of CarModelRec (store/shashu_table.h).
struct ShashuRec;
// toShashu false: the car-model members of `shashu` into `car`; true: `car` into `shashu`. 車両ID is
// never touched.
void ShashuRec_Sync(CarModelRec& car, ShashuRec& shashu, bool toShashu = false);

// The vehicle's F車両 record (store/sharyo_table.h).
struct SharyoRec;
// The keys by which the master knows the vehicle's model (車種コード, 型式指定, 類別区分 of its vehicle
// record) into `model`, where the vehicle record has a type-designation number: a vehicle's own copy of its
// model may not carry them.
void CarModel_KeysOf(const SharyoRec& vehicle, CarModelRec& model);
// The car model a job works with: the job's own F車種 copy (read into `shashu`), or for a job without one
// the master's model of the vehicle record's 車種コード, 型式指定 and 類別区分 in its 車種DB. A failure is
// thrown as DbError with the accessor's database and table.
void JobCarModel_Read(const QString& carId, const SharyoRec& vehicle, ShashuRec& shashu, CarModelRec& model);

// The master's own writes of a renumbering or a clean-up, inside the caller's transaction, each on the rows
// its key names as stored then (the columns and tables are the program's, never input):
// - the row at `rowid` of M車種 in `db` takes the model code and the two numbers;
void CarModelMaster_SetKey(dao::Database& db, qint64 rowid, int code, const QString& type,
                           const QString& category);
// - every row of `table` (F車両, F車種, F予約 of a job file) that names the model by `type` and `category`
//   takes the new code and numbers; nothing else of those rows changes;
void CarModelJobs_Rekey(dao::Database& db, const QString& table, const QVariant& type,
                        const QVariant& category, int code, const QString& newType,
                        const QString& newCategory);
// - the rows at `rowids` of M車種 take the common name 通称名 (the listed rows of a unification).
void CarModelMaster_SetCommonName(dao::Database& db, const QVector<qint64>& rowids, const QString& name);

} // namespace lm
