/*
 * Describes the reservation's columns once and uses that list both for row access and for the
 * table's declaration, so the two cannot drift apart. Yoyaku_Book builds on the accessor: it reads
 * the stored row, lets the caller judge it, then writes, with failures thrown as WriteFailed. It
 * opens no transaction, so the caller must hold one for the three steps to stand or fall together.
 */
#include "store/yoyaku_table.h"

#include "store/job_row_access.h"
#include "store/write_check.h"

namespace lm
{

namespace
{

const QString kYoyakuTable = QStringLiteral("F予約");

using fields::field;
using YoyakuFields = fields::FieldList<YoyakuRec>;

const YoyakuFields& yoyakuFields()
{
    // Built at the first call and shared by all later ones. 車両ID is left out because it is the
    // row's key and is passed separately. A member added to YoyakuRec is neither stored nor
    // declared as a column until it is listed here.
    static const YoyakuFields list{
        field(QStringLiteral("予約日"), &YoyakuRec::予約日),
        field(QStringLiteral("入庫予定日"), &YoyakuRec::入庫予定日),
        field(QStringLiteral("入庫予定時刻"), &YoyakuRec::入庫予定時刻),
        field(QStringLiteral("入庫方法"), &YoyakuRec::入庫方法),
        field(QStringLiteral("代車"), &YoyakuRec::代車),
        field(QStringLiteral("受付者"), &YoyakuRec::受付者),
        field(QStringLiteral("使用者"), &YoyakuRec::使用者),
        field(QStringLiteral("使用者住所"), &YoyakuRec::使用者住所),
        field(QStringLiteral("依頼者"), &YoyakuRec::依頼者),
        field(QStringLiteral("依頼者住所"), &YoyakuRec::依頼者住所),
        field(QStringLiteral("依頼者郵便番号"), &YoyakuRec::依頼者郵便番号),
        field(QStringLiteral("依頼者電話"), &YoyakuRec::依頼者電話),
        field(QStringLiteral("MailAdrs"), &YoyakuRec::MailAdrs),
        field(QStringLiteral("車両No"), &YoyakuRec::車両No),
        field(QStringLiteral("検査"), &YoyakuRec::検査),
        field(QStringLiteral("初度登録"), &YoyakuRec::初度登録),
        field(QStringLiteral("走行距離"), &YoyakuRec::走行距離),
        field(QStringLiteral("車検満了日"), &YoyakuRec::車検満了日),
        field(QStringLiteral("車種コード"), &YoyakuRec::車種コード),
        field(QStringLiteral("車名コード"), &YoyakuRec::車名コード),
        field(QStringLiteral("型式"), &YoyakuRec::型式),
        fields::asMemo(field(QStringLiteral("メモ"), &YoyakuRec::メモ)),
        field(QStringLiteral("入庫"), &YoyakuRec::入庫),
        field(QStringLiteral("型式指定"), &YoyakuRec::型式指定),
        field(QStringLiteral("類別区分"), &YoyakuRec::類別区分),
    };
    return list;
}

} // namespace

const fields::FieldList<YoyakuRec>& Yoyaku_Fields()
{
    return yoyakuFields();
}

DbResult Yoyaku_Access(int mode, YoyakuRec& rec, int& ShowMsg, const QString& NewId,
                       const NotFoundFlag& ShowNotFound)
{
    RowTable t;
    t.table = kYoyakuTable;
    t.indexCopy = false;
    t.notFoundFromKey = true;
    // The handlers are made for this very `rec`, so a read fills the caller's record and a write
    // takes its values from there.
    return RowTable_Access(t, mode, rec.車両ID, ShowMsg, NewId, ShowNotFound,
                           fieldHandlers(rec, yoyakuFields()));
}

schema::Table Yoyaku_TableDecl()
{
    schema::Table t =
        fields::vehicleTable(kYoyakuTable, QStringLiteral("予約"), schema::InKakushu, yoyakuFields());
    // The month screen, the lists and the slot counts search by the planned arrival day.
    t.indexes << QStringList{QStringLiteral("入庫予定日")};
    return t;
}

void Yoyaku_Book(YoyakuRec& booking, const std::function<void(const std::optional<YoyakuRec>& now)>& before)
{
    // A record of its own, so that reading the stored row does not overwrite the booking about to
    // be written.
    YoyakuRec now;
    now.車両ID = booking.車両ID;
    int msg = 0;
    const DbResult r = Yoyaku_Access(ModeRead, now, msg, QString(), 0);
    // No row is the normal case of a first booking. Any other result but 0 throws here, before
    // `before` has run any of its steps.
    if (r != DbNotFound)
        Write_Check(r);
    // If this throws, the write below is not reached and the stored row stays unreplaced.
    before(r == DbNotFound ? std::nullopt : std::optional<YoyakuRec>(now));
    // Reset because the read took the flag by reference and may have changed it.
    msg = 0;
    Write_Check(Yoyaku_Access(ModeWrite, booking, msg));
}

} // namespace lm
