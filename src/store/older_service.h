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

// Fサービス7y0 (インデックス.mdb), Fサービス (LM7y0データ.mdb) and F後日整備 (both).
QVector<schema::Table> OlderService_TableDecls();

} // namespace lm
