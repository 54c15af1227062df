#include "store/sharyo_table.h"

#include <array>
#include <limits>
#include <optional>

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

// A stored mileage of a column's value as Recordset::value gives it.
std::optional<int32_t> mileageOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return vb::CLng(v);
}

fields::Field<SharyoRec> inspectionMileageField(int slot)
{
    // Read after the mileages and the odometer flags (see readRecord, which settles every slot once the row
    // is read); written derived. Taken as it is from a value the field wrote, so that a merge of rows keeps
    // the slot as stored now where the edit left it alone.
    return fields::boundBy<SharyoRec>(
        fields::custom<SharyoRec>(
            {slotName("検査時走行距離", slot), dao::ColumnType::Long},
            [slot](SharyoRec& r, const QVariant& v) {
                if (const std::optional<int32_t> m = mileageOf(v))
                    r.検査時走行距離[size_t(slot)] = *m;
            },
            [slot](const SharyoRec& r) { return QVariant(storedInspectionMileage(r, slot)); }),
        [slot](const SharyoRec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
            return fields::Conv<int32_t>::bind(storedInspectionMileage(r, slot), i, c);
        });
}

// The odometer flags of the slots as the column keeps them: "1" for a replaced odometer, else "0".
int odometerChars(const SharyoRec& r, char* out)
{
    for (int i = 1; i <= kSlots; ++i)
        out[i - 1] = r.ODOメーター交換[i] == 1 ? '1' : '0';
    return kSlots;
}

fields::Field<SharyoRec> odometerField()
{
    fields::Field<SharyoRec> f = fields::custom<SharyoRec>(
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
            char chars[kSlots];
            return QVariant(QString::fromLatin1(chars, odometerChars(r, chars)));
        });
    return fields::boundBy<SharyoRec>(
        std::move(f), [](const SharyoRec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
            return fields::bindAscii(i, c, kSlots, [&](char* out) { return odometerChars(r, out); });
        });
}

// The 39 data columns in table order.
const SharyoFields& sharyoFields()
{
    static const SharyoFields list = [] {
        SharyoFields l{field(QStringLiteral("自事"), &SharyoRec::自事),
                       field(QStringLiteral("用途"), &SharyoRec::用途),
                       field(QStringLiteral("記録簿"), &SharyoRec::記録簿),
                       fields::boundBy<SharyoRec>(
                           fields::custom<SharyoRec>(
                               {QStringLiteral("検査"), dao::ColumnType::Byte},
                               [](SharyoRec& r, const QVariant& v) {
                                   const uint8_t k = vb::CByte(v);
                                   r.検査 = (k == 1 || k == 2) ? 4 : k;
                               },
                               [](const SharyoRec& r) { return QVariant(int(r.検査)); }),
                           [](const SharyoRec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
                               return fields::Conv<uint8_t>::bind(r.検査, i, c);
                           }),
                       field(QStringLiteral("交付日"), &SharyoRec::交付日),
                       field(QStringLiteral("初度登録"), &SharyoRec::初度登録),
                       field(QStringLiteral("車台番号"), &SharyoRec::車台番号),
                       field(QStringLiteral("最終走行距離"), &SharyoRec::走行距離, 0)};
        for (int i = 1; i <= kSlots; ++i)
            l << field(slotName("走行距離", i), &SharyoRec::走行距離, i);
        l << field(QStringLiteral("車検満了日"), &SharyoRec::車検満了日)
          << field(QStringLiteral("車種コード"), &SharyoRec::車種コード)
          << fields::boundBy<SharyoRec>(
                 fields::custom<SharyoRec>(
                     {QStringLiteral("車種DB"), dao::ColumnType::Text},
                     [](SharyoRec& r, const QVariant& v) { r.車種DB = vb::Trim(v.toString()); },
                     [](const SharyoRec& r) { return fields::Conv<QString>::to(r.車種DB); }),
                 [](const SharyoRec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
                     return fields::Conv<QString>::bind(r.車種DB, i, c);
                 })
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

// The columns of the stored inspection mileages, by slot (1-based).
const std::array<QString, kSlots + 1>& inspectionMileageNames()
{
    static const std::array<QString, kSlots + 1> names = [] {
        std::array<QString, kSlots + 1> n;
        for (int i = 1; i <= kSlots; ++i)
            n[size_t(i)] = slotName("検査時走行距離", i);
        return n;
    }();
    return names;
}

// The read step after the listed columns are read: `stored(slot)` gives the slot's stored inspection
// mileage as vb::CLng takes the column's value as Recordset::value gives it, nothing for Null.
void finishRead(SharyoRec& rec, CallRef<std::optional<int32_t>(int slot)> stored)
{
    dropModelDbEnding(rec.車種DB);
    // A stored inspection mileage below the visit's mileage stands only where the odometer was replaced.
    for (int i = 1; i <= kSlots; ++i) {
        rec.検査時走行距離[i] = rec.走行距離[i];
        const std::optional<int32_t> mileage = stored(i);
        if (!mileage)
            continue;
        if (rec.ODOメーター交換[i] != 0 || *mileage >= rec.走行距離[i])
            rec.検査時走行距離[i] = *mileage;
    }
}

void readRecord(SharyoRec& rec, const dao::Recordset& rs)
{
    fields::readFields(rec, rs, sharyoFields());
    finishRead(rec, [&rs](int slot) { return mileageOf(rs.value(inspectionMileageNames()[size_t(slot)])); });
}

// readRecord of a row handed over as cells (with `room`, into the room of the texts: fields::TextRoom).
void readRecordCells(SharyoRec& rec, const dao::StoredCell* cells, const dao::Recordset& rs,
                     fields::TextRoom<SharyoRec>* room = nullptr)
{
    const SharyoFields& list = sharyoFields();
    fields::readCells(rec, cells, rs, list, room);
    // The mileage columns' places in the row, found as the list's columns are.
    static const std::array<int, kSlots + 1> listed = [&list] {
        std::array<int, kSlots + 1> at{};
        for (int slot = 1; slot <= kSlots; ++slot)
            for (int i = 0; i < list.size(); ++i)
                if (list[i].column.name == inspectionMileageNames()[size_t(slot)])
                    at[size_t(slot)] = i;
        return at;
    }();
    const QVector<int> at = fields::listOrdinals(rs, list);
    finishRead(rec, [&](int slot) -> std::optional<int32_t> {
        const int a = at[listed[size_t(slot)]];
        if (a < 0 || a >= rs.fieldCount())
            return mileageOf(rs.value(inspectionMileageNames()[size_t(slot)])); // throws: no such column
        const dao::StoredCell& c = cells[a];
        const dao::detail::FieldInfo& info = rs.fieldInfos().at(a);
        // A whole number of the column's own kind is its mileage as it is.
        if (fields::cellAsStored(c, info) && c.kind == dao::StoredCell::Whole &&
            c.whole >= std::numeric_limits<int32_t>::min() && c.whole <= std::numeric_limits<int32_t>::max())
            return int32_t(c.whole);
        return mileageOf(dao::detail::fromStorage(c.value(), info));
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
    if (settings::prt1IntOr(settings::prtinit::c1::kOtherColumn, 1) == 1) {
        // One text of ten dashes shared by every cleared record (a vehicle's read clears one each time).
        static const QString dashes(10, QChar(0xFF0D));
        cleared.記録簿その他 = dashes;
    }
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    cleared.電子保適 = (e.Operation == 2 && e.DefaultElectronic == 1) ? 1 : 0;
    rec = std::move(cleared);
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
    h.clearAndReadCells = [&rec](const dao::StoredCell* cells, const dao::Recordset& rs,
                                 const std::function<void()>& clear) {
        fields::TextRoom<SharyoRec> room(rec, sharyoFields());
        clear();
        readRecordCells(rec, cells, rs, &room);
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
