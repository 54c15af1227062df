/*
 * Ties the members of HokenRec to the columns of F保険 through one field list and hands that list to
 * the shared row code. The single access, the read of several vehicles and the table declaration
 * all work from it, so a column added there reaches all three. 車両ID is not in the list, which
 * holds just the data columns. Apart from the list and the table name, both constant, nothing is
 * kept between calls.
 */
#include "store/hoken_table.h"

#include "store/job_row_access.h"

namespace lm
{

namespace
{

const QString kHokenTable = QStringLiteral("F保険");

using fields::field;
using HokenFields = fields::FieldList<HokenRec>;

const HokenFields& hokenFields()
{
    // Each entry pairs a column name with a member, and the compiler cannot tell whether the two
    // belong together: 保険期間自 and 保険期間至 are both QDateTime, so exchanged members would still build
    // and would store the start of the term under its end. The list is built on the first call and
    // lives until the program ends, so the returned reference stays valid.
    static const HokenFields list{
        field(QStringLiteral("車台番号"), &HokenRec::車台番号),
        field(QStringLiteral("車種"), &HokenRec::車種),
        field(QStringLiteral("完成検査日"), &HokenRec::完成検査日),
        field(QStringLiteral("車検満了日"), &HokenRec::車検満了日),
        field(QStringLiteral("保険期間自"), &HokenRec::保険期間自),
        field(QStringLiteral("保険期間至"), &HokenRec::保険期間至),
        field(QStringLiteral("証明書番号1"), &HokenRec::証明書番号1),
        field(QStringLiteral("保険会社名1"), &HokenRec::保険会社名1),
        field(QStringLiteral("保険契約者1"), &HokenRec::保険契約者1),
        field(QStringLiteral("証明書番号2"), &HokenRec::証明書番号2),
        field(QStringLiteral("保険会社名2"), &HokenRec::保険会社名2),
        field(QStringLiteral("保険契約者2"), &HokenRec::保険契約者2),
        field(QStringLiteral("証明書番号3"), &HokenRec::証明書番号3),
        field(QStringLiteral("保険会社名3"), &HokenRec::保険会社名3),
        field(QStringLiteral("保険契約者3"), &HokenRec::保険契約者3),
        field(QStringLiteral("継中構区分"), &HokenRec::継中構区分),
        field(QStringLiteral("標章"), &HokenRec::標章),
        field(QStringLiteral("残日数"), &HokenRec::残日数),
        field(QStringLiteral("標章発行日"), &HokenRec::標章発行日),
        field(QStringLiteral("最終申請日"), &HokenRec::最終申請日),
        field(QStringLiteral("整備依頼者名"), &HokenRec::整備依頼者名),
        field(QStringLiteral("整備依頼者住所"), &HokenRec::整備依頼者住所),
        field(QStringLiteral("初度登録"), &HokenRec::初度登録),
        field(QStringLiteral("車名"), &HokenRec::車名),
        field(QStringLiteral("型式"), &HokenRec::型式),
        field(QStringLiteral("営業保険料"), &HokenRec::営業保険料),
        // Never read; always written as 0, whatever the member holds.
        fields::custom<HokenRec>(
            {QStringLiteral("累計保険料ワーク"), dao::ColumnType::Currency},
            [](HokenRec&, const QVariant&) {}, [](const HokenRec&) { return QVariant(0); }),
        field(QStringLiteral("申込日"), &HokenRec::申込日),
        field(QStringLiteral("保険期間自控"), &HokenRec::保険期間自控),
        field(QStringLiteral("保険月数"), &HokenRec::保険月数),
        field(QStringLiteral("種別"), &HokenRec::種別),
        field(QStringLiteral("書損FLG"), &HokenRec::書損FLG),
        field(QStringLiteral("集計識別"), &HokenRec::集計識別),
        fields::custom<HokenRec>(
            {QStringLiteral("使用本拠地"), dao::ColumnType::Text},
            [](HokenRec& r, const QVariant& v) { r.使用本拠地 = vb::Trim(v.toString()); },
            [](const HokenRec& r) { return fields::Conv<QString>::to(r.使用本拠地); }),
        field(QStringLiteral("保険料車種"), &HokenRec::保険料車種),
        field(QStringLiteral("離島識別"), &HokenRec::離島識別),
        field(QStringLiteral("初度登録月無効"), &HokenRec::初度登録月無効),
        field(QStringLiteral("用途"), &HokenRec::用途),
        field(QStringLiteral("定員1"), &HokenRec::定員1),
        field(QStringLiteral("定員2"), &HokenRec::定員2),
        field(QStringLiteral("積載量1"), &HokenRec::積載量1),
        field(QStringLiteral("積載量2"), &HokenRec::積載量2),
        field(QStringLiteral("車両重量"), &HokenRec::車両重量),
        field(QStringLiteral("総重量1"), &HokenRec::総重量1),
        field(QStringLiteral("総重量2"), &HokenRec::総重量2),
        field(QStringLiteral("定員文字"), &HokenRec::定員文字),
        field(QStringLiteral("検査時走行距離"), &HokenRec::検査時走行距離),
    };
    return list;
}

} // namespace

const fields::FieldList<HokenRec>& Hoken_Fields()
{
    return hokenFields();
}

namespace
{

// Used by the single access and by the read of several vehicles, so that both run on the same
// table with the same clearOnReadMiss. Each call returns its own copy.
RowTable hokenTable()
{
    RowTable t;
    t.table = kHokenTable;
    t.clearOnReadMiss = false;
    return t;
}

} // namespace

DbResult Hoken_Access(int mode, HokenRec& rec, int& ShowMsg, const QString& NewId,
                      const NotFoundFlag& ShowNotFound, int FromHistory)
{
    return RowTable_AccessWithClear(hokenTable(), mode, rec, ShowMsg, NewId, ShowNotFound, hokenFields(),
                                    FromHistory);
}

std::vector<EachRead> Hoken_ReadEach(std::vector<HokenRec>& recs, const EachVehicles& vehicles)
{
    // The handlers are made for one record at a time from the list the single access uses, so a
    // vehicle read here gets the same conversions, such as the trimmed 使用本拠地.
    return RowTable_ReadEachRec<HokenRec>(hokenTable(), recs, vehicles,
                                          [](HokenRec& r) { return fieldHandlers(r, hokenFields()); });
}

schema::Table Hoken_TableDecl()
{
    // Taking the columns from the accessor's list keeps the declaration in step with what is read
    // and written. 累計保険料ワーク is therefore declared as well, since every write sends its 0.
    return fields::vehicleTable(kHokenTable, QStringLiteral("自賠責保険"),
                                schema::InIndex | schema::InKakushu, hokenFields());
}

} // namespace lm
