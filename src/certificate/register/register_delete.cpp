/*
 * Deletes a range of register rows, or resets the whole register, and then reads back which
 * numbers remain. The range delete walks the numbers one by one: it reads the row and its
 * vehicle's insurance data, deletes the row, and lowers the issue count if the vehicle has no
 * other row. Rows whose count could not follow are collected and named in one message at the end,
 * also when a database error stops the run.
 */
#include "certificate/register/register_delete.h"

#include "base/messages.h"
#include "certificate/register/register_rules.h"
#include "platform/dao/dao_error.h"
#include "platform/env/prompter.h"
#include "print/hoteki_issue.h"
#include "store/daicho_table.h"
#include "store/db_error.h"
#include "store/hoken_table.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QStringList>

namespace lm::certificate
{

namespace
{

const QString kDeleteTitle = QStringLiteral("台帳データ削除");

[[noreturn]] void raiseDeleteFailure(DbResult r)
{
    // The message names the database and table held in the store state at this moment, so call
    // this before another access replaces them.
    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

// Deletes one register row in its own transaction.
void deleteRow(int32_t number)
{
    try {
        dao::Transaction trans = DaoWs().beginTrans();
        DaichoRec rec;
        rec.交付番号 = number;
        int quiet = 0;
        const DbResult r = Daicho_Access(ModeDelete, rec, quiet, QString(), 0);
        // A row that is already gone counts as deleted, and the transaction is committed as usual.
        if (r != DbOk && r != DbNotFound) {
            trans.rollback();
            throw DbError::fromResult(r, QStringLiteral("台帳"), QStringLiteral("F台帳"));
        }
        trans.commit();
    } catch (const dao::DaoError& e) {
        throw DbError::fromResult(Frame_ResultOf(e), QStringLiteral("台帳"), QStringLiteral("F台帳"));
    }
}

// The numbers whose monthly count did not change, with the reason, as one notice.
struct CountNotice {
    QStringList noInsurance, fileFailed;
    void show() const
    {
        QStringList lines;
        if (!noInsurance.isEmpty())
            lines << QStringLiteral("交付番号 ") + noInsurance.join(QStringLiteral("、")) +
                         QStringLiteral(
                             " は車両の保険データがないため、交付実績台数を変更せずに削除しました｡");
        if (!fileFailed.isEmpty())
            lines << QStringLiteral("交付番号 ") + fileFailed.join(QStringLiteral("、")) +
                         QStringLiteral(" は削除しましたが、交付実績ﾌｧｲﾙを更新できなかったため交付実績台数は"
                                        "変更されていません｡");
        if (lines.isEmpty())
            return;
        lines << QStringLiteral("必要に応じて交付実績を手動で修正して下さい｡");
        Msg_Exclamation(lines.join(QStringLiteral("\r\n")), kDeleteTitle);
    }
};

} // namespace

bool Register_ConfirmDelete(int32_t startNo, int32_t endNo)
{
    int buttons = 256;
    return Msg_Question(QStringLiteral("削除する適合証交付番号は") + Register_RangeText(startNo, endNo) +
                            QStringLiteral("です。\r\n削除に連動して交付実績台数も変更されます。\r\n"
                                           "削除したデータは復旧できません。\r\n削除してよろしいですか？"),
                        QStringLiteral("保安基準適合証交付ﾃﾞｰﾀ削除確認"), buttons) == AnsYes;
}

bool Register_NumberRange(int32_t& firstNo, int32_t& lastNo, const QString& title)
{
    try {
        // Mode 2 yields the lowest number and mode 3 the highest. If the second read fails,
        // firstNo has already been replaced.
        for (const int mode : {2, 3}) {
            DaichoRec rec;
            int quiet = 0;
            if (const DbResult r = Daicho_Access(mode, rec, quiet, QString(), 0, false, false, true);
                r != DbOk)
                raiseDeleteFailure(r);
            (mode == 2 ? firstNo : lastNo) = rec.交付番号;
        }
        return true;
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(title);
        return false;
    }
}

bool Daicho_DeleteRange(int32_t startNo, int32_t endNo, int32_t& firstNo, int32_t& lastNo)
{
    QString question = QStringLiteral("指定した範囲の適合証交付番号") + QString::number(startNo);
    if (startNo != endNo)
        question += QStringLiteral("から") + QString::number(endNo) + QStringLiteral("まで");
    int buttons = 256;
    // Declining counts as success and leaves firstNo and lastNo as the caller passed them.
    if (Msg_Question(question + QStringLiteral("のデータを削除しますか？\r\n"),
                     QStringLiteral("データ削除確認"), buttons) != AnsYes)
        return true;
    CountNotice notice;
    try {
        // The counter is wider than the numbers: with endNo at 2147483647 a 32-bit counter would
        // overflow before the loop could end.
        for (int64_t n = startNo; n <= endNo; ++n) {
            const int32_t number = int32_t(n);
            int quiet = 0;
            DaichoRec row;
            row.交付番号 = number;
            DbResult r = Daicho_Access(ModeRead, row, quiet, QString(), 0);
            // Gaps in the range are passed over without a notice.
            if (r == DbNotFound)
                continue;
            if (r != DbOk)
                raiseDeleteFailure(r);
            const QString carId = RegNo_Convert(row.車両ID, 0);
            HokenRec hoken;
            hoken.車両ID = carId;
            // Read before the delete, because the count update further down needs the vehicle's
            // class, sticker and application kind.
            r = Hoken_Access(ModeRead, hoken, quiet, QString(), 0);
            if (r != DbOk && r != DbNotFound)
                raiseDeleteFailure(r);
            // A certificate whose vehicle lost its insurance row is deleted all the same: it could never
            // be deleted otherwise. Its count cannot be found, so it stays.
            const bool insured = r == DbOk;
            deleteRow(number);
            if (!insured) {
                notice.noInsurance << QString::number(number);
                continue;
            }
            // The counts lose the certificate once the vehicle has no register row left.
            DaichoRec newest;
            newest.車両ID = carId;
            // This look-up must come after the delete, or it would find the row just removed. If a
            // vehicle has numbers 5 and 8 and both are deleted, 5 leaves the count alone and 8
            // changes it.
            r = Daicho_Access(ModeExists, newest, quiet, QString(), 0);
            if (r == DbOk)
                continue;
            if (r != DbNotFound)
                raiseDeleteFailure(r);
            try {
                // The row is already deleted and committed here, so a failure of the count file is
                // only noted and the loop goes on.
                print::Daicho_RegisterIssued(hoken.車種, hoken.標章, hoken.継中構区分, row);
            } catch (const print::HotekiFileError&) {
                notice.fileFailed << QString::number(number);
            } catch (const std::out_of_range&) {
                notice.fileFailed << QString::number(number);
            }
        }
    } catch (const DbError& e) {
        // Shown before the error, so that the rows deleted so far with an unchanged count are
        // still named.
        notice.show();
        e.raise();
        DbError_Report(kDeleteTitle);
        return false;
    }
    notice.show();
    return Register_NumberRange(firstNo, lastNo, kDeleteTitle);
}

bool Register_BulkReset()
{
    // A result of 0 means that no reset took place.
    if (print::Hoteki_ResetNumber(0) == 0)
        return false;
    int32_t firstNo = 0, lastNo = 0;
    // The reset counts as complete only when the highest number reads back as 0.
    return Register_NumberRange(firstNo, lastNo, kDeleteTitle) && lastNo == 0;
}

} // namespace lm::certificate
