#pragma once
// F予約: the workshop reservation of a vehicle. It lives only in 各種データ.mdb.

#include "store/accessor_frame.h"
#include "store/record_fields.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace lm
{

struct YoyakuRec {
    QString 車両ID;
    QDateTime 予約日 = dao::zeroDate();
    QDateTime 入庫予定日 = dao::zeroDate();
    QDateTime 入庫予定時刻 = dao::zeroDate();
    uint8_t 入庫方法 = 0;
    uint8_t 代車 = 0;
    QString 受付者;
    QString 使用者;
    QString 使用者住所;
    QString 依頼者;
    QString 依頼者住所;
    QString 依頼者郵便番号;
    QString 依頼者電話;
    QString MailAdrs;
    QString 車両No;
    uint8_t 検査 = 0;
    QDateTime 初度登録 = dao::zeroDate();
    int32_t 走行距離 = 0;
    QDateTime 車検満了日 = dao::zeroDate();
    int32_t 車種コード = 0;
    int16_t 車名コード = 0;
    QString 型式;
    QString メモ;
    uint8_t 入庫 = 0;
    QString 型式指定;
    QString 類別区分;
};

// Modes 0 read, 1 write, 4 delete, 6 re-key; always on 各種データ.mdb.
DbResult Yoyaku_Access(int mode, YoyakuRec& rec, int& ShowMsg, const QString& NewId = QString(),
                       const NotFoundFlag& ShowNotFound = std::nullopt);

// The data columns of F予約 after 車両ID, as the accessor reads and writes them.
const fields::FieldList<YoyakuRec>& Yoyaku_Fields();

schema::Table Yoyaku_TableDecl();

// A booking made whole, inside the caller's transaction (a booking registered on the reservation screen, a
// mail's request): every column is the booking's own, so nothing of the row it replaces is kept, and that
// row is judged here, never from an earlier read. The vehicle's row as stored now is read again and
// handed to `before` (nothing when none is stored), which refuses by throwing and runs the steps that go
// with the booking (the old row of a moved booking deleted); only then is `booking` written. A failing
// read or write throws WriteFailed.
void Yoyaku_Book(YoyakuRec& booking, const std::function<void(const std::optional<YoyakuRec>& now)>& before);

} // namespace lm
