#pragma once
// The older family's service rows: one row per vehicle with the per-part replacement schedule, the yearly
// mileage, the driving style, the wear values of this and the previous visit and the person in charge.
// Standard variant (14 parts): Fサービス7y0 in インデックス.mdb while the vehicle is on the board, else
// Fサービス in LM7y0データ.mdb. Custom variant (24 parts): F後日整備 in both databases.

#include "store/accessor_frame.h"
#include "store/record_fields.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

namespace lm
{

namespace dbname
{
inline const QString OlderFamily = QStringLiteral("LM7y0データ");
}

// The workspace alias under which the accessors attach LM7y0データ.mdb for a call. The workspace refuses a
// second open of an alias that another handle still holds, so a caller that opens the file before its
// transaction (to have it inside the transaction) releases its own handle once the transaction has begun.
inline const QString OlderFamilyAlias = QStringLiteral("OlderFamilyDb");

constexpr int Service7y0Parts = 14; // stored parts of the standard row
constexpr int AftMenteParts = 24;   // stored parts of the custom row

// The per-part arrays hold one element more than the row stores; that last element is never written,
// read or cleared by the accessors. 交換状態: 0 not due, 1 due now, 2 due later, 3-8 states the schedule
// engine keeps, 255 the part is not in the schedule.
struct Service7y0Rec {
    QString 車両ID; // display form; the column holds the stored form
    int32_t 平均距離 = 0;
    uint8_t 使用条件 = 0; // 0 soft, 1 normal, 2 hard driving
    std::array<uint8_t, Service7y0Parts + 1> 交換状態{};
    std::array<QDateTime, Service7y0Parts + 1> 前回点検日 = fields::zeroDates<Service7y0Parts + 1>();
    std::array<QDateTime, Service7y0Parts + 1> 交換予定日 = fields::zeroDates<Service7y0Parts + 1>();
    std::array<int32_t, Service7y0Parts + 1> 前回点検距離{};
    std::array<uint8_t, Service7y0Parts + 1> 予備値{};
    QDateTime 最終実行日 = dao::zeroDate();
    float 今回タイヤ残溝FL = 0, 今回タイヤ残溝FR = 0, 今回タイヤ残溝RL = 0, 今回タイヤ残溝RR = 0;
    float 今回パッドライニング残厚FL = 0, 今回パッドライニング残厚FR = 0, 今回パッドライニング残厚RL = 0,
          今回パッドライニング残厚RR = 0;
    float 前回タイヤ残溝FL = 0, 前回タイヤ残溝FR = 0, 前回タイヤ残溝RL = 0, 前回タイヤ残溝RR = 0;
    float 前回パッドライニング残厚FL = 0, 前回パッドライニング残厚FR = 0, 前回パッドライニング残厚RL = 0,
          前回パッドライニング残厚RR = 0;
    QString 担当者;
};

struct AftMenteRec {
    QString 車両ID;
    int32_t 平均距離 = 0;
    uint8_t 使用条件 = 0;
    std::array<uint8_t, AftMenteParts + 1> 交換状態{};
    std::array<QDateTime, AftMenteParts + 1> 前回点検日 = fields::zeroDates<AftMenteParts + 1>();
    std::array<QDateTime, AftMenteParts + 1> 交換予定日 = fields::zeroDates<AftMenteParts + 1>();
    std::array<int32_t, AftMenteParts + 1> 前回点検距離{};
    std::array<uint8_t, AftMenteParts + 1> 予備値{};
    QDateTime 最終実行日 = dao::zeroDate();
    float 今回タイヤ残溝F = 0, 今回タイヤ残溝R = 0, 今回パッド残厚F = 0, 今回パッド残厚R = 0;
    float 今回ライニング残厚F = 0, 今回ライニング残厚R = 0;
    float 前回タイヤ残溝F = 0, 前回タイヤ残溝R = 0, 前回パッド残厚F = 0, 前回パッド残厚R = 0;
    float 前回ライニング残厚F = 0, 前回ライニング残厚R = 0;
    QString 担当者;
};

// Modes 0 read, 1 write (add or update), 4 delete, 6 re-key (on the board: the インデックス.mdb row, then
// the LM7y0データ.mdb row; the result of the second). Any other mode changes nothing and answers 4. The
// database is chosen by the vehicle's Fインデックス row on every call; LM7y0データ.mdb is opened for the
// call only. No transaction of its own: a writing caller holds one on the workspace.
DbResult SKR_ServiceRec(int mode, Service7y0Rec& rec, int& ShowMsg, const QString& NewId = QString(),
                        const NotFoundFlag& ShowNotFound = std::nullopt);
DbResult AftMente_ServiceRec(int mode, AftMenteRec& rec, int& ShowMsg, const QString& NewId = QString(),
                             const NotFoundFlag& ShowNotFound = std::nullopt);

// The stored columns of the standard and of the custom row after 車両ID, as the accessors read and write
// them.
const fields::FieldList<Service7y0Rec>& SKR_ServiceFields();
const fields::FieldList<AftMenteRec>& AftMente_ServiceFields();

// Fサービス7y0 (インデックス.mdb), Fサービス (LM7y0データ.mdb) and F後日整備 (both), and the two
// replacement-interval tables of LM7y0データ.mdb.
QVector<schema::Table> OlderService_TableDecls();

// ---- replacement intervals ------------------------------------------------------------------------------
//
// LM7y0データ.mdb holds two interval tables of one layout: M交換時期, the standard table (14 rows, the
// parts of Fサービス in row order), and M交換時期（カスタム）, the shop's own (24 rows, row p being the part
// whose history part group p of every F後日整備 row keeps; a free position has an empty 部品名 and six
// zeros). Columns: 部品名, then months and km under each driving condition 使用条件 0 ソフト, 1 ノーマル,
// 2 ハード: 交換月数1, 交換走行距離1, 交換月数2, 交換走行距離2, 交換月数3, 交換走行距離3 (32-bit integers).
// Rows are used in their stored order; the interval screen changes them in place and never adds or
// removes one. The schedule engine reads M交換時期（カスタム） when PRTINIT's 診断書/整備スケジュール制限
// (SindanLimit) is 0, else M交換時期. The reference rows every new database receives name their parts
// with the words the engine matches: タイヤ, パッド, ライニング and プラグ, with (前) and (後) for the
// front and rear wear values (今回タイヤ残溝F/R, 今回パッド残厚F/R, 今回ライニング残厚F/R).
inline const QString TermTable = QStringLiteral("M交換時期");
inline const QString TermCustomTable = QStringLiteral("M交換時期（カスタム）");
constexpr int TermRows = Service7y0Parts;
constexpr int TermCustomRows = AftMenteParts;
constexpr int TermIntervals = 6;

// The interval table of a SindanLimit value: the custom one for 0, the standard one for 1 and 2, none
// for any other value.
QString Term_TableOf(int sindanLimit);
// Name of interval column i (0 交換月数1, 1 交換走行距離1, ... 5 交換走行距離3).
QString Term_ColumnName(int i);

struct TermRow {
    QString 部品名;
    std::array<int32_t, TermIntervals> intervals{}; // in column order
    bool operator==(const TermRow&) const = default;
};

} // namespace lm
