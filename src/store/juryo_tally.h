#pragma once
// The weight-tax tally table F重量税集計 (重量税集計.mdb): one row per vehicle with its latest weight-tax
// payment slip, handed over to the stamp tally program, which counts the rows and marks them counted.

#include "platform/vb/vb.h"
#include "store/accessor_frame.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace lm
{

struct JuryoShukeiRec {
    QString 車両ID;                     // display form; the column holds the stored form
    QDateTime 印字日 = dao::zeroDate(); // dates: the zero date when there is none
    QDateTime 集計日 = dao::zeroDate();
    QDateTime 提出日 = dao::zeroDate();
    QDateTime 車検満了日 = dao::zeroDate();
    QDateTime 完成検査日 = dao::zeroDate();
    QDateTime 最終申請日 = dao::zeroDate();
    uint8_t 識別 = 0; // 0 not yet counted, 1 counted by the tally program
    QString 受付店舗;
    QString 受注番号;
    QString 使用者;
    QString 使用者住所;
    uint8_t 有効期間 = 0;
    uint8_t 自事 = 0;
    uint8_t 区分 = 0;
    uint8_t 検査 = 0;
    uint8_t 種別 = 0;
    QString 車名;
    QString 型式;
    QString 車台番号;
    int32_t 車両重量 = 0;
    int32_t 総重量1 = 0;
    int32_t 総重量2 = 0;
    vb::Currency 重量税額;
    QString 重量税印紙;
    QString 登録印紙;
    float 減税率 = 0;
    uint8_t 旧ナンバープレート = 0;
};

// The table F重量税集計 as the schema creates it, from the accessor's own field list.
schema::Table JuryoShukei_TableDecl();

// Every member but 車両ID to its cleared value: zero dates, zeros and empty texts.
void JuryoShukeiRec_Clear(JuryoShukeiRec& rec);

// Mode 0 reads the vehicle's row, 1 adds or updates it, 4 deletes it, 6 re-keys it to NewId (display
// form); other modes change nothing and give 4. The database stays open until AllDB_Close; writes
// belong to the caller's workspace transaction. AccDbName "重量税集計", AccTblName "F重量税集計".
DbResult JuryoShukei_Access(int mode, JuryoShukeiRec& rec, int& ShowMsg, const QString& NewId,
                            NotFoundFlag ShowNotFound = std::nullopt);

} // namespace lm
