/*
 * Ties the members of HotekiRec to the columns of F保適 and leaves the work on the rows to the
 * shared row code. The accessor and the table declaration use the same field list, so a column
 * added to it reaches both, and Hoteki_Fields gives other code that list too.
 */
#include "store/hoteki_table.h"

#include "store/job_row_access.h"

namespace lm
{

namespace
{

const QString kHotekiTable = QStringLiteral("F保適");

using fields::field;
using HotekiRecFields = fields::FieldList<HotekiRec>;

const HotekiRecFields& hotekiFields()
{
    // The inspectors and their dates are five numbered pairs of columns in the one row, so a sixth
    // pair would take two new members and two new entries here. Built once, on the first call.
    static const HotekiRecFields list{
        field(QStringLiteral("交付番号"), &HotekiRec::交付番号),
        field(QStringLiteral("適合証交付日"), &HotekiRec::適合証交付日),
        field(QStringLiteral("申請種別"), &HotekiRec::申請種別),
        field(QStringLiteral("交付者ID"), &HotekiRec::交付者ID),
        field(QStringLiteral("検査員ID1"), &HotekiRec::検査員ID1),
        field(QStringLiteral("検査日1"), &HotekiRec::検査日1),
        field(QStringLiteral("検査員ID2"), &HotekiRec::検査員ID2),
        field(QStringLiteral("検査日2"), &HotekiRec::検査日2),
        field(QStringLiteral("検査員ID3"), &HotekiRec::検査員ID3),
        field(QStringLiteral("検査日3"), &HotekiRec::検査日3),
        field(QStringLiteral("検査員ID4"), &HotekiRec::検査員ID4),
        field(QStringLiteral("検査日4"), &HotekiRec::検査日4),
        field(QStringLiteral("検査員ID5"), &HotekiRec::検査員ID5),
        field(QStringLiteral("検査日5"), &HotekiRec::検査日5),
        field(QStringLiteral("自賠責紙電子1"), &HotekiRec::自賠責紙電子1),
        field(QStringLiteral("自賠責紙電子2"), &HotekiRec::自賠責紙電子2),
        field(QStringLiteral("自賠責紙電子3"), &HotekiRec::自賠責紙電子3),
        field(QStringLiteral("距離計表示"), &HotekiRec::距離計表示),
        field(QStringLiteral("距離計単位"), &HotekiRec::距離計単位),
        field(QStringLiteral("自重計確認"), &HotekiRec::自重計確認),
        fields::asMemo(field(QStringLiteral("備考"), &HotekiRec::備考)),
        field(QStringLiteral("申請結果"), &HotekiRec::申請結果),
    };
    return list;
}

} // namespace

const fields::FieldList<HotekiRec>& Hoteki_Fields()
{
    return hotekiFields();
}

DbResult Hoteki_Access(int mode, HotekiRec& rec, int& ShowMsg, const QString& NewId,
                       const NotFoundFlag& ShowNotFound, int FromHistory)
{
    // Filled anew for each call, so no setting carries over from one access to the next.
    RowTable t;
    t.table = kHotekiTable;
    t.clearOnReadMiss = false;
    return RowTable_AccessWithClear(t, mode, rec, ShowMsg, NewId, ShowNotFound, hotekiFields(), FromHistory);
}

schema::Table Hoteki_TableDecl()
{
    return fields::vehicleTable(kHotekiTable, QStringLiteral("保安基準適合証"),
                                schema::InIndex | schema::InKakushu, hotekiFields());
}

} // namespace lm
