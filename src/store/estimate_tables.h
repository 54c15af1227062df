#pragma once
// The estimate database 概算見積.mdb: its tables (the estimate headers D概算見積, the five line tables
// and the item masters), the estimate numbers (proposal, limit, advance, display pattern) and the save
// and reload of one estimate. A save writes the header and every line in one transaction of the
// workspace and takes the number inside it under the unique index on D概算見積.見積No, so that two
// workstations never store one number. Lines read back in the order they were written.

#include "store/db_error.h"
#include "store/schema.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace lm
{

namespace dao
{
class Database;
}

// The tables of 概算見積.mdb as the schema creates them (headers, lines, item masters, persons).
QVector<schema::Table> Estimate_TableDecls();
// The schema step of 概算見積.mdb: 2 gave the headers and lines every column, their indexes and the item
// masters; 3 gave the headers the stored tax correction 消費税調整.
constexpr int EstimateDbVersion = 3;

// One estimate header (D概算見積).
struct EstimateHeader {
    int32_t 見積No = 0;
    QString 車両ID; // stored form
    QString 車両No;
    QString 顧客名; // left as stored when blank
    QString 担当者;
    int16_t 整備分類 = 0;
    int32_t 走行距離 = 0;
    int16_t 発行回数 = 0;
    QDate 発行年月日;
    QString 発行時刻; // "hh:mm"
    QDate 受付年月日;
    // The one-yen correction of the shown tax the clerk made before the estimate was handed over (-1, 0 or
    // +1 yen on the tax the lines give), so that a reprint shows the same tax and total. An estimate
    // stored before the column existed reads as no correction.
    int16_t 消費税調整 = 0;
    friend bool operator==(const EstimateHeader&, const EstimateHeader&) = default;
};

// An amount as stored: whole yen without tax, or none (Null).
using EstAmount = std::optional<int32_t>;

// A line of D基本料金, D諸費用 or D値引き.
struct EstFeeLine {
    int16_t 非課税 = 0;
    QString 項目名;
    EstAmount 金額;
    friend bool operator==(const EstFeeLine&, const EstFeeLine&) = default;
};
// A line of D整備料金.
struct EstMaintLine {
    QString 項目名;
    EstAmount 技術料;
    double 数量 = 0;
    EstAmount 単価;
    double 部品代 = 0;
    int16_t 部品コード = 0;
    friend bool operator==(const EstMaintLine&, const EstMaintLine&) = default;
};
// A line of Dその他; 区分 0 依頼, 1 提案, none for neither.
struct EstOtherLine {
    int16_t 非課税 = 0;
    std::optional<int16_t> 区分;
    QString 項目名;
    EstAmount 技術料;
    double 数量 = 0;
    EstAmount 単価;
    double 部品代 = 0;
    friend bool operator==(const EstOtherLine&, const EstOtherLine&) = default;
};

// One estimate with its lines, group by group.
struct StoredEstimate {
    EstimateHeader header;
    QVector<EstFeeLine> basic;     // D基本料金
    QVector<EstFeeLine> expenses;  // D諸費用
    QVector<EstMaintLine> maint;   // D整備料金
    QVector<EstOtherLine> other;   // Dその他
    QVector<EstFeeLine> discounts; // D値引き
    friend bool operator==(const StoredEstimate&, const StoredEstimate&) = default;
};

// ---- numbers

// The digits of a number: the setting raised to 2, at most 10.
int EstimateNo_Digits(int setting);
// The largest number of that many digits within the 32-bit column: min(10^digits - 1, 2147483647).
int32_t EstimateNo_Limit(int digits);
// The number after `number`: + 1, or 1 past the limit.
int32_t EstimateNo_Next(int64_t number, int digits);
// A number as shown: padded with zeros to its digits (format 0) or without them.
QString EstimateNo_Text(int64_t number, int digits, int format);
// The proposal for a new estimate: the setting when it is above the highest stored number, else that
// number + 1; 1 past the limit. A setting that is not a number counts as 0.
int32_t EstimateNo_Propose(const QString& setting, int32_t highest, int digits);
// The highest stored 見積No (0 when there is none). Throws DbError (source 概算見積, table D概算見積).
int32_t EstimateNo_Highest();
// Proposes the number of a new estimate from the table and the setting 見積No. (as SYSINIT.ini holds it
// now) and writes it back to the setting, in memory and in SYSINIT.ini. Throws DbError.
int32_t EstimateNo_Reserve();
// After a new estimate was stored under `stored`: the setting becomes the number after it, in memory and
// in SYSINIT.ini, unless SYSINIT.ini holds a number past `stored` already (that one stays). Both work on
// the file as it stands under its lock.
void EstimateNo_Advance(int32_t stored);

// ---- estimates

// Reads of stored estimates on one read-only connection, for the reads of one action (or of many in a
// row): the connection is opened once and closed with the reader.
class EstimateReader
{
public:
    // Opens 概算見積.mdb for reading. Throws DbError (source 概算見積, table D概算見積).
    EstimateReader();
    ~EstimateReader();
    EstimateReader(const EstimateReader&) = delete;
    EstimateReader& operator=(const EstimateReader&) = delete;

    // The vehicle's estimates (stored ID) in the order 発行年月日, 発行時刻. Throws DbError.
    QVector<EstimateHeader> list(const QString& carIdDb);
    // The estimate of that number (the vehicle's, when `carIdDb` is given): header and lines in the order
    // they were written. 4 when there is no such header; 2 or 9 on a failure (AccDbName and AccTblName
    // name the table).
    DbResult load(int32_t number, StoredEstimate& out, const QString& carIdDb = QString());

private:
    std::shared_ptr<dao::Database> db_;
};

// One read each, on a reader of its own.
QVector<EstimateHeader> Estimate_List(const QString& carIdDb);
// 1 when the database does not open.
DbResult Estimate_Load(int32_t number, StoredEstimate& out, const QString& carIdDb = QString());

// Save modes: a new estimate, a change under its own number, a copy under a new number.
enum EstimateSaveMode : int { EstSaveNew = 0, EstSaveChange = 2, EstSaveCopy = 3 };

// Stores the estimate: mode 0 and 3 add a header under the number of est.header.見積No or, when that is
// taken (by another workstation meanwhile, or met again after the wrap), the next free one up to the limit
// of `digits`; mode 2 rewrites the header of `sourceNo` in place and replaces its lines; mode 3 needs the
// estimate `sourceNo` of the vehicle to exist. A change given the estimate as its screen loaded it
// (`opened`) is refused when the stored estimate is no longer that one (another workstation changed it
// meanwhile): nothing is written and the clerk is told, so that the screen keeps what was typed. Header and
// lines are written in one transaction: a failure leaves nothing. est.header.見積No holds the stored number
// afterwards. True when stored; false after the message (the source estimate gone:
// "該当するﾃﾞｰﾀが存在しません。"; a database error through DbError_Report under "概算見積書"), or without one
// when the user gave up waiting for the database.
bool Estimate_Save(int mode, int32_t sourceNo, StoredEstimate& est, int digits,
                   const StoredEstimate* opened = nullptr);

// ---- masters

// One row of an item master, as the pick list reads it: 非課税, 項目名, 金額 or 技術料, 数量, 単価 (Null
// where the master has none, and 数量 and 単価 for the masters without them).
using EstItemRow = std::array<QVariant, 5>;
// The item master of a line group (0 M基本料金, 1 M諸費用, 3 Mその他, 4 M値引き) in table order. Throws
// DbError (source 概算見積, the table).
QVector<EstItemRow> EstItems_Read(int group);
// 担当者名 of M担当者 in table order. Throws DbError.
QStringList EstPersons_Read();

// Names of the line tables, in the groups' order.
const QStringList& Estimate_LineTables();

// A vehicle's number change over its estimates: every D概算見積 row of `oldKey` (stored form) takes
// `newKey` and the display form `newId` in 車両No; nothing else of them changes. Inside the caller's
// transaction.
void Estimates_Rekey(dao::Database& db, const QString& oldKey, const QString& newKey, const QString& newId);

} // namespace lm
