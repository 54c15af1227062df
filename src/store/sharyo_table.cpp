#include "store/sharyo_table.h"

#include <array>

#include "settings/ehoteki_settings.h"
#include "settings/key_values.h"
#include "settings/prtinit_settings.h"
#include "store/job_row_access.h"

namespace lm
{

namespace
{

const QString kSharyoTable = QStringLiteral("F車両");
const QString kModelDbEnd = QStringLiteral(".MDB");
constexpr int kSlots = 5;

using fields::field;
using SharyoFields = fields::FieldList<SharyoRec>;

QString slotName(const char* base, int slot)
{
    return QString::fromUtf8(base) + QString::number(slot);
}

// The inspection mileage stored for a slot: the visit's mileage unless the odometer was replaced or an
// inspection mileage of its own was entered.
int32_t storedInspectionMileage(const SharyoRec& r, int slot)
{
    return (r.ODOメーター交換[slot] != 0 || r.検査時走行距離[slot] != 0) ? r.検査時走行距離[slot]
                                                                         : r.走行距離[slot];
}

fields::Field<SharyoRec> inspectionMileageField(int slot)
{
    // Read after the mileages and the odometer flags (see readRecord); written derived.
    return fields::custom<SharyoRec>(
        {slotName("検査時走行距離", slot), dao::ColumnType::Long}, [](SharyoRec&, const QVariant&) {},
        [slot](const SharyoRec& r) { return QVariant(storedInspectionMileage(r, slot)); });
}

fields::Field<SharyoRec> odometerField()
{
    return fields::custom<SharyoRec>(
        {QStringLiteral("ODOメーター交換"), dao::ColumnType::Text, kSlots},
        [](SharyoRec& r, const QVariant& v) {
            const QString s = v.toString();
            for (int i = 1; i <= kSlots; ++i) {
                const QChar c = i <= s.size() ? s[i - 1] : QChar();
                r.ODOメーター交換[i] =
                    (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? uint8_t(c.unicode() - u'0') : 0;
            }
        },
        [](const SharyoRec& r) {
            QString s;
            for (int i = 1; i <= kSlots; ++i)
                s += r.ODOメーター交換[i] == 1 ? QLatin1Char('1') : QLatin1Char('0');
            return QVariant(s);
        });
}

// The 39 data columns in table order.
const SharyoFields& sharyoFields()
{
    static const SharyoFields list = [] {
        SharyoFields l{field(QStringLiteral("自事"), &SharyoRec::自事),
                       field(QStringLiteral("用途"), &SharyoRec::用途),
                       field(QStringLiteral("記録簿"), &SharyoRec::記録簿),
                       fields::custom<SharyoRec>(
                           {QStringLiteral("検査"), dao::ColumnType::Byte},
                           [](SharyoRec& r, const QVariant& v) {
                               const uint8_t k = vb::CByte(v);
                               r.検査 = (k == 1 || k == 2) ? 4 : k;
                           },
                           [](const SharyoRec& r) { return QVariant(int(r.検査)); }),
                       field(QStringLiteral("交付日"), &SharyoRec::交付日),
                       field(QStringLiteral("初度登録"), &SharyoRec::初度登録),
                       field(QStringLiteral("車台番号"), &SharyoRec::車台番号),
                       field(QStringLiteral("最終走行距離"), &SharyoRec::走行距離, 0)};
        for (int i = 1; i <= kSlots; ++i)
            l << field(slotName("走行距離", i), &SharyoRec::走行距離, i);
        l << field(QStringLiteral("車検満了日"), &SharyoRec::車検満了日)
          << field(QStringLiteral("車種コード"), &SharyoRec::車種コード)
          << fields::custom<SharyoRec>(
                 {QStringLiteral("車種DB"), dao::ColumnType::Text},
                 [](SharyoRec& r, const QVariant& v) { r.車種DB = vb::Trim(v.toString()); },
                 [](const SharyoRec& r) { return fields::Conv<QString>::to(r.車種DB); })
          << field(QStringLiteral("型式指定"), &SharyoRec::型式指定)
          << field(QStringLiteral("類別区分"), &SharyoRec::類別区分);
        for (int i = 1; i <= kSlots; ++i)
            l << inspectionMileageField(i);
        l << field(QStringLiteral("速度判定種別"), &SharyoRec::速度判定種別)
          << field(QStringLiteral("適合証交付番号"), &SharyoRec::適合証交付番号)
          << field(QStringLiteral("適合証交付日"), &SharyoRec::適合証交付日)
          << field(QStringLiteral("標章交付有無"), &SharyoRec::標章交付有無)
          << field(QStringLiteral("標章交付日"), &SharyoRec::標章交付日)
          << field(QStringLiteral("最終検査申請日"), &SharyoRec::最終検査申請日)
          << field(QStringLiteral("初度登録月無効"), &SharyoRec::初度登録月無効) << odometerField()
          << field(QStringLiteral("旧ナンバープレート"), &SharyoRec::旧ナンバープレート)
          << field(QStringLiteral("識別灯種"), &SharyoRec::識別灯種)
          << field(QStringLiteral("次回点検"), &SharyoRec::次回点検)
          << field(QStringLiteral("燃料タンク数"), &SharyoRec::燃料タンク数)
          << field(QStringLiteral("タンク容量1"), &SharyoRec::タンク容量1)
          << field(QStringLiteral("タンク容量2"), &SharyoRec::タンク容量2)
          << field(QStringLiteral("記録簿その他"), &SharyoRec::記録簿その他)
          << field(QStringLiteral("電子保適"), &SharyoRec::電子保適);
        return l;
    }();
    return list;
}

void dropModelDbEnding(QString& name)
{
    if (name.endsWith(kModelDbEnd, Qt::CaseSensitive))
        name.chop(kModelDbEnd.size());
}

// The read step after the listed columns are read: `valueOf(name)` gives a column's value as
// Recordset::value gives it.
void finishRead(SharyoRec& rec, const std::function<QVariant(const QString&)>& valueOf)
{
    dropModelDbEnding(rec.車種DB);
    // A stored inspection mileage below the visit's mileage stands only where the odometer was replaced.
    static const std::array<QString, kSlots + 1> names = [] {
        std::array<QString, kSlots + 1> n;
        for (int i = 1; i <= kSlots; ++i)
            n[size_t(i)] = slotName("検査時走行距離", i);
        return n;
    }();
    for (int i = 1; i <= kSlots; ++i) {
        rec.検査時走行距離[i] = rec.走行距離[i];
        const QVariant v = valueOf(names[size_t(i)]);
        if (v.isNull())
            continue;
        const int32_t stored = vb::CLng(v);
        if (rec.ODOメーター交換[i] != 0 || stored >= rec.走行距離[i])
            rec.検査時走行距離[i] = stored;
    }
}

void readRecord(SharyoRec& rec, const dao::Recordset& rs)
{
    fields::readFields(rec, rs, sharyoFields());
    finishRead(rec, [&rs](const QString& name) { return rs.value(name); });
}

// readRecord of a row handed over as cells.
void readRecordCells(SharyoRec& rec, const dao::StoredCell* cells, const dao::Recordset& rs)
{
    fields::readCells(rec, cells, rs, sharyoFields());
    finishRead(rec, [&](const QString& name) {
        const int at = rs.ordinalOf(name);
        if (at < 0)
            return rs.value(name); // throws: no such column
        return dao::detail::fromStorage(cells[at].value(), rs.fieldInfos().at(at));
    });
}

void writeRecord(SharyoRec& rec, dao::RowCells& row)
{
    dropModelDbEnding(rec.車種DB);
    fields::writeFields(rec, row, sharyoFields());
}

} // namespace

const fields::FieldList<SharyoRec>& Sharyo_Fields()
{
    return sharyoFields();
}

void Sharyo_Clear(SharyoRec& rec)
{
    SharyoRec cleared;
    cleared.車両ID = rec.車両ID;
    const int oneTank = settings::prt1IntOr(settings::prtinit::c1::kFuelTankOne, 0);
    cleared.燃料タンク数 =
        int16_t(oneTank == 1 ? 1 : settings::prt1IntOr(settings::prtinit::c1::kFuelTankCount, 2));
    cleared.タンク容量1 =
        int16_t(cleared.燃料タンク数 < 1 ? 0 : settings::prt1IntOr(settings::prtinit::c1::kFuelTankCap1, 0));
    cleared.タンク容量2 =
        int16_t(cleared.燃料タンク数 < 2 ? 0 : settings::prt1IntOr(settings::prtinit::c1::kFuelTankCap2, 0));
    if (settings::prt1IntOr(settings::prtinit::c1::kOtherColumn, 1) == 1)
        cleared.記録簿その他 = QString(10, QChar(0xFF0D));
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    cleared.電子保適 = (e.Operation == 2 && e.DefaultElectronic == 1) ? 1 : 0;
    rec = cleared;
}

namespace
{

RowTable sharyoTable()
{
    RowTable t;
    t.table = kSharyoTable;
    return t;
}

// The clear and read steps of mode 0.
RowHandlers sharyoReadHandlers(SharyoRec& rec)
{
    RowHandlers h;
    h.clear = [&rec] { Sharyo_Clear(rec); };
    h.read = [&rec](const dao::Recordset& rs) { readRecord(rec, rs); };
    h.readCells = [&rec](const dao::StoredCell* cells, const dao::Recordset& rs) {
        readRecordCells(rec, cells, rs);
    };
    return h;
}

} // namespace

DbResult Sharyo_Access(int mode, SharyoRec& rec, int& ShowMsg, const QString& NewId,
                       const NotFoundFlag& ShowNotFound)
{
    RowHandlers h = sharyoReadHandlers(rec);
    h.write = [&rec](dao::RowCells& row) { writeRecord(rec, row); };
    return RowTable_Access(sharyoTable(), mode, rec.車両ID, ShowMsg, NewId, ShowNotFound, h);
}

std::vector<EachRead> Sharyo_ReadEach(std::vector<SharyoRec>& recs, const EachVehicles& vehicles)
{
    return RowTable_ReadEachRec<SharyoRec>(sharyoTable(), recs, vehicles, sharyoReadHandlers);
}

schema::Table Sharyo_TableDecl()
{
    return fields::vehicleTable(kSharyoTable, QStringLiteral("車両"), schema::InIndex | schema::InKakushu,
                                sharyoFields());
}

} // namespace lm
