/*
 * Keeps one vehicle's car-model row in F車種 by handing clear, read and write steps to the shared
 * row-table functions. Its column list is derived from the car-model columns, so the same
 * conversions serve both records. Reading walks those columns directly, because some rules must
 * run between columns, while writing adjusts the record first and then writes the whole list.
 * Shashu_ReadJobModel sits on top and turns to the car-model master when the vehicle has no row of
 * its own.
 */
#include "store/shashu_table.h"

#include "store/car_model_fields.h"
#include "store/job_row_access.h"

namespace lm
{

namespace
{

const QString kShashuTable = QStringLiteral("F車種");

using ShashuFields = fields::FieldList<ShashuRec>;

// The shared car-model columns as columns of the vehicle's record, which carries CarModelRec after 車両ID.
const ShashuFields& allFields()
{
    // Built once, on first use. The lambdas hold copies of the converters, and a ShashuRec passes
    // straight into them because it derives from CarModelRec.
    static const ShashuFields list = [] {
        ShashuFields out;
        for (const CarModelField& f : CarModel_Fields()) {
            const fields::Field<CarModelRec>& c = f.field;
            out << fields::custom<ShashuRec>(
                c.column, [read = c.read](ShashuRec& r, const QVariant& v) { read(r, v); },
                [write = c.write](const ShashuRec& r) { return write(r); });
        }
        return out;
    }();
    return list;
}

// Every stored column into its member (a Null leaves the member at its cleared value), with the size
// and side-slip rules where their columns have been read.
void readShashu(ShashuRec& rec, const dao::Recordset& rs)
{
    for (const CarModelField& f : CarModel_Fields()) {
        const QVariant v = rs.value(f.field.column.name);
        if (!v.isNull())
            f.field.read(rec, v);
        // Runs for a Null column too, so a rule tied to that column still applies to the cleared
        // value.
        CarModel_After(f.after, rec);
    }
}

void writeShashu(ShashuRec& rec, dao::RowCells& row)
{
    // Both adjustments change the caller's record and must precede writeFields, which takes its
    // values from it.
    if (rec.排気量kw != 0)
        rec.・燃料種類 = 6;
    // The stored limits always follow the centre form.
    CarModel_NormalizeSideSlip(rec, 1);
    fields::writeFields(rec, row, allFields());
}

} // namespace

const fields::FieldList<ShashuRec>& Shashu_Fields()
{
    return allFields();
}

void Shashu_Clear(ShashuRec& rec)
{
    // The ID is saved across the reset, as it is the key of the row being read.
    const QString id = rec.車両ID;
    rec = ShashuRec{};
    rec.車両ID = id;
    rec.車名コード = 9999;
    rec.形状コード = 9999;
    for (uint8_t* kind : {&rec.・種別, &rec.・前照灯数, &rec.・速度検出, &rec.・駐車位置, &rec.・軸操舵,
                          &rec.・エンジン, &rec.・燃料種類, &rec.・分離, &rec.オパシ車種})
        *kind = 9;
    CarModel_SideSlipDefaults(rec);
    CarModel_NormalizeSideSlip(rec, 0);
}

DbResult Shashu_ReadJobModel(const SharyoRec& sharyo, ShashuRec& shashu, CarModelRec& model, bool& own,
                             int& ShowMsg)
{
    // Set before the first read, so that each early return leaves it false.
    own = false;
    shashu.車両ID = sharyo.車両ID;
    const DbResult r = Shashu_Access(ModeRead, shashu, ShowMsg);
    if (r == DbOk) {
        ShashuRec_Sync(model, shashu);
        own = true;
        return DbOk;
    }
    // Only a missing row leads to the master. Any other failure is returned, so that it isn't
    // hidden behind a master model.
    if (r != DbNotFound)
        return r;
    // The lookup fills a local record, so `model` keeps its content when the lookup fails.
    CarModelRec query;
    query.車種コード = sharyo.車種コード;
    query.型式指定 = sharyo.型式指定;
    query.類別区分 = sharyo.類別区分;
    const DbResult m = CarModel_Lookup(CarModelRead, query, ShowMsg, sharyo.車種DB);
    if (m == DbOk)
        CarModelRec_Copy(model, query);
    return m;
}

namespace
{

RowTable shashuTable()
{
    RowTable t;
    t.table = kShashuTable;
    t.notFoundOnlyInHistory = true;
    return t;
}

// The clear and read steps of mode 0.
RowHandlers shashuReadHandlers(ShashuRec& rec)
{
    RowHandlers h;
    h.clear = [&rec] { Shashu_Clear(rec); };
    h.read = [&rec](const dao::Recordset& rs) { readShashu(rec, rs); };
    return h;
}

} // namespace

DbResult Shashu_Access(int mode, ShashuRec& rec, int& ShowMsg, const QString& NewId,
                       const NotFoundFlag& ShowNotFound)
{
    RowHandlers h = shashuReadHandlers(rec);
    // Only the write step is added here, as the clear and read steps are shared with
    // Shashu_ReadEach.
    h.write = [&rec](dao::RowCells& row) { writeShashu(rec, row); };
    return RowTable_Access(shashuTable(), mode, rec.車両ID, ShowMsg, NewId, ShowNotFound, h);
}

std::vector<EachRead> Shashu_ReadEach(std::vector<ShashuRec>& recs, const EachVehicles& vehicles)
{
    return RowTable_ReadEachRec<ShashuRec>(shashuTable(), recs, vehicles, shashuReadHandlers);
}

schema::Table Shashu_TableDecl()
{
    return fields::vehicleTable(kShashuTable, QStringLiteral("車両の車種"),
                                schema::InIndex | schema::InKakushu, allFields());
}

} // namespace lm
