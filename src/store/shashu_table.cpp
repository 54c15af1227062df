#include "store/shashu_table.h"

#include "store/job_row_access.h"

namespace lm
{

namespace
{

const QString kTable = QStringLiteral("F車種");

using Fields = fields::FieldList<ShashuRec>;

// A column of a member that the record takes from CarModelRec.
template <class T> fields::Field<ShashuRec> col(const char* name, T CarModelRec::*member)
{
    return fields::field<ShashuRec, T>(QString::fromUtf8(name), static_cast<T ShashuRec::*>(member));
}

// Columns up to 高さ, which the read step rescales.
const Fields& dimensionFields()
{
    static const Fields list{
        col("車種コード", &CarModelRec::車種コード),
        col("車名コード", &CarModelRec::車名コード),
        fields::custom<ShashuRec>(
            {QStringLiteral("型式"), dao::ColumnType::Text},
            [](ShashuRec& r, const QVariant& v) { r.型式 = vb::StrConv(v.toString(), vb::vbNarrow); },
            [](const ShashuRec& r) { return fields::Conv<QString>::to(r.型式); }),
        col("形状コード", &CarModelRec::形状コード),
        col("原動機型式", &CarModelRec::原動機型式),
        col("定員1", &CarModelRec::定員1),
        col("定員2", &CarModelRec::定員2),
        col("積載量1", &CarModelRec::積載量1),
        col("積載量2", &CarModelRec::積載量2),
        col("車両重量", &CarModelRec::車両重量),
        col("総重量1", &CarModelRec::総重量1),
        col("総重量2", &CarModelRec::総重量2),
        col("長さ", &CarModelRec::長さ),
        col("幅", &CarModelRec::幅),
        col("高さ", &CarModelRec::高さ),
    };
    return list;
}

// The number text, followed by "kw" for a rated output in kW.
fields::Field<ShashuRec> displacementField()
{
    return fields::custom<ShashuRec>(
        {QStringLiteral("排気量"), dao::ColumnType::Text},
        [](ShashuRec& r, const QVariant& v) {
            CarModel_SplitDisplacement(v.toString(), r.排気量, r.排気量kw);
        },
        [](const ShashuRec& r) {
            return fields::Conv<QString>::to(r.排気量kw != 0 ? r.排気量 + QStringLiteral("kw") : r.排気量);
        });
}

const Fields& equipmentFields()
{
    static const Fields list{
        col("前前軸重", &CarModelRec::前前軸重),
        col("前後軸重", &CarModelRec::前後軸重),
        col("後前軸重", &CarModelRec::後前軸重),
        col("後後軸重", &CarModelRec::後後軸重),
        col("右灯高さ", &CarModelRec::右灯高さ),
        col("左灯高さ", &CarModelRec::左灯高さ),
        col("・種別", &CarModelRec::・種別),
        col("・前照灯数", &CarModelRec::・前照灯数),
        col("・速度検出", &CarModelRec::・速度検出),
        col("・駐車位置", &CarModelRec::・駐車位置),
        col("・軸操舵", &CarModelRec::・軸操舵),
        col("・エンジン", &CarModelRec::・エンジン),
        col("・燃料種類", &CarModelRec::・燃料種類),
        col("・分離", &CarModelRec::・分離),
        col("装備2", &CarModelRec::装備2),
        col("通称名", &CarModelRec::通称名),
        col("定員文字", &CarModelRec::定員文字),
        col("型式指定", &CarModelRec::型式指定),
        col("類別区分", &CarModelRec::類別区分),
        col("SST判定種別", &CarModelRec::SST判定種別),
        col("騒音規制年度", &CarModelRec::騒音規制年度),
        col("騒音判定基準", &CarModelRec::騒音判定基準),
    };
    return list;
}

// The four axle flags as one text of four digits ("0100"); a stored text that is not four digits at the
// start is an error of the table.
fields::Field<ShashuRec> axleFlagsField()
{
    return fields::custom<ShashuRec>(
        {QStringLiteral("軸重不明"), dao::ColumnType::Text, 4},
        [](ShashuRec& r, const QVariant& v) {
            const QString s = v.toString();
            if (s.size() < 4)
                throw vb::VbError(vb::ErrTypeMismatch);
            for (int i = 0; i < 4; ++i) {
                if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9'))
                    throw vb::VbError(vb::ErrTypeMismatch);
                r.軸重不明[i] = uint8_t(s[i].unicode() - u'0');
            }
        },
        [](const ShashuRec& r) {
            QString s;
            for (uint8_t flag : r.軸重不明)
                s += QString::number(flag);
            return QVariant(s);
        });
}

const Fields& sideSlipFields()
{
    static const Fields list{
        col("長さ2", &CarModelRec::長さ2),
        col("幅2", &CarModelRec::幅2),
        col("高さ2", &CarModelRec::高さ2),
        col("オパシ車種", &CarModelRec::オパシ車種),
        col("SSTフラグ1_保安", &CarModelRec::SSTフラグ1_保安),
        col("SST基準値1_保安", &CarModelRec::SST基準値1_保安),
        col("SSTフラグ2_保安", &CarModelRec::SSTフラグ2_保安),
        col("SST基準値2_保安", &CarModelRec::SST基準値2_保安),
        col("SSTフラグ1_社内", &CarModelRec::SSTフラグ1_社内),
        col("SST基準値1_社内", &CarModelRec::SST基準値1_社内),
        col("SSTフラグ2_社内", &CarModelRec::SSTフラグ2_社内),
        col("SST基準値2_社内", &CarModelRec::SST基準値2_社内),
    };
    return list;
}

const Fields& laterFields()
{
    static const Fields list{
        col("定員3", &CarModelRec::定員3),
        col("積載量3", &CarModelRec::積載量3),
        col("車両重量2", &CarModelRec::車両重量2),
        col("総重量3", &CarModelRec::総重量3),
        col("四輪操舵", &CarModelRec::四輪操舵),
        col("近接排気騒音基準値", &CarModelRec::近接排気騒音基準値),
    };
    return list;
}

// Every column in table order.
const Fields& allFields()
{
    static const Fields list = dimensionFields() + Fields{displacementField()} + equipmentFields() +
                               Fields{axleFlagsField()} + sideSlipFields() + laterFields();
    return list;
}

void readRecord(ShashuRec& rec, const dao::Recordset& rs)
{
    fields::readFields(rec, rs, dimensionFields());
    CarModel_SizeRule(rec.長さ, rec.幅, rec.高さ);
    fields::readFields(rec, rs, Fields{displacementField()});
    fields::readFields(rec, rs, equipmentFields());
    fields::readFields(rec, rs, Fields{axleFlagsField()});
    fields::readFields(rec, rs, sideSlipFields());
    CarModel_NormalizeSideSlip(rec, 0);
    fields::readFields(rec, rs, laterFields());
}

void writeRecord(ShashuRec& rec, dao::Recordset& rs)
{
    if (rec.排気量kw != 0)
        rec.・燃料種類 = 6;
    // The stored limits always follow the centre form.
    CarModel_NormalizeSideSlip(rec, 1);
    fields::writeFields(rec, rs, allFields());
}

} // namespace

void Shashu_Clear(ShashuRec& rec)
{
    const QString id = rec.車両ID;
    rec = ShashuRec{};
    rec.車両ID = id;
    rec.車名コード = 9999;
    rec.形状コード = 9999;
    for (uint8_t* kind : {&rec.・種別, &rec.・前照灯数, &rec.・速度検出, &rec.・駐車位置, &rec.・軸操舵,
                          &rec.・エンジン, &rec.・燃料種類, &rec.・分離, &rec.オパシ車種})
        *kind = 9;
    const std::array<double, 2>& limit = CarModel_SideSlipLimit();
    rec.SSTフラグ1_保安 = 1;
    rec.SST基準値1_保安 = vb::CSng(limit[0]);
    rec.SSTフラグ2_保安 = 2;
    rec.SST基準値2_保安 = vb::CSng(limit[0]);
    rec.SSTフラグ1_社内 = 1;
    rec.SST基準値1_社内 = vb::CSng(limit[1]);
    rec.SSTフラグ2_社内 = 2;
    rec.SST基準値2_社内 = vb::CSng(limit[1]);
    CarModel_NormalizeSideSlip(rec, 0);
}

DbResult Shashu_Access(int mode, ShashuRec& rec, int& ShowMsg, const QString& NewId,
                       const NotFoundFlag& ShowNotFound)
{
    RowTable t;
    t.table = kTable;
    t.notFoundOnlyInHistory = true;
    RowHandlers h;
    h.clear = [&rec] { Shashu_Clear(rec); };
    h.read = [&rec](const dao::Recordset& rs) { readRecord(rec, rs); };
    h.write = [&rec](dao::Recordset& rs) { writeRecord(rec, rs); };
    return RowTable_Access(t, mode, rec.車両ID, ShowMsg, NewId, ShowNotFound, h);
}

schema::Table Shashu_TableDecl()
{
    return fields::vehicleTable(kTable, QStringLiteral("車両の車種"), schema::InIndex | schema::InKakushu,
                                allFields());
}

} // namespace lm
