/*
 * Describes the columns of a car model as one ordered list, each tying a column name to a member
 * of CarModelRec and to its conversions. A field carries the plain conversion for the vehicle's
 * copy and, where the master differs, its own masterRead or masterWrite, plus a step to run after
 * it. The small builders at the top each stand for one way of treating a Null or an out-of-range
 * value, and build() strings them together. The plain field list and the master's columns are both
 * derived from that list, so a column added there reaches all of them.
 */
#include "store/car_model_fields.h"

#include "platform/vb/vb.h"

namespace lm
{

namespace
{

using F = CarModelField;
using T = dao::ColumnType;
using fields::Conv;

// A pointer to a member of CarModelRec, by which one builder can serve many columns of the same
// type.
template <class V> using Member = V CarModelRec::*;

// A plain column whose master read gives `onNull()` for a Null.
template <class V> F orDefault(const char* name, Member<V> m, std::function<V()> onNull, int size = 0)
{
    // The plain field stays as it is; only the master's read gets the default.
    F f{fields::field(QString::fromUtf8(name), m, size), {}, {}, CarModelAfter::None};
    // Both captures are copies, because the lambda lives on in the list long after this call.
    // onNull runs at each Null read, so a default that can change is taken as it stands then.
    f.masterRead = [m, onNull](CarModelRec& r, const QVariant& v) {
        r.*m = v.isNull() ? onNull() : Conv<V>::from(v);
    };
    return f;
}

// The case of a fixed default: the constant is wrapped in a function and handed to orDefault.
template <class V> F orValue(const char* name, Member<V> m, V onNull, int size = 0)
{
    return orDefault<V>(
        name, m, [onNull] { return onNull; }, size);
}

// "Column when below N, else N": a Null and any value of N or more give N.
template <class V> F capped(const char* name, Member<V> m, V cap)
{
    // With a cap of 99, 45 stays 45, while 99, 120 and Null all give 99.
    F f{fields::field(QString::fromUtf8(name), m), {}, {}, CarModelAfter::None};
    f.masterRead = [m, cap](CarModelRec& r, const QVariant& v) {
        // The size is compared as a double before the conversion to the member's type, so a number
        // too large for it never gets there: 70000 in an int16_t column capped at 32767 gives
        // 32767.
        r.*m = (v.isNull() || vb::CDbl(v) >= double(cap)) ? cap : Conv<V>::from(v);
    };
    return f;
}

// The second sizes: a Null or a value of `limit` or more gives 0.
F zeroAbove(const char* name, Member<int16_t> m, int16_t limit)
{
    // The limit itself already counts as too large: with 999, a stored 998 is kept and 999 gives
    // 0, where capped would give 999.
    F f{fields::field(QString::fromUtf8(name), m), {}, {}, CarModelAfter::None};
    f.masterRead = [m, limit](CarModelRec& r, const QVariant& v) {
        r.*m = (v.isNull() || vb::CDbl(v) >= limit) ? int16_t(0) : Conv<int16_t>::from(v);
    };
    return f;
}

// A column the master reads only when it holds a value: a Null leaves the member.
template <class V> F keepOnNull(const char* name, Member<V> m)
{
    // What the member holds after a Null depends on what it held before the read, so a record
    // reused for a second model keeps the first one's value unless it is reset.
    F f{fields::field(QString::fromUtf8(name), m), {}, {}, CarModelAfter::None};
    f.masterRead = [m](CarModelRec& r, const QVariant& v) {
        if (!v.isNull())
            r.*m = Conv<V>::from(v);
    };
    return f;
}

// A key of the master's search: written, never read back from the master.
F searchKey(const char* name, Member<QString> m, int size)
{
    // With masterRead left empty the member keeps the key the caller put there.
    return F{fields::field(QString::fromUtf8(name), m, size), {}, {}, CarModelAfter::None};
}

// Takes the field by value and returns it marked, so it can wrap any builder inside the list.
F withAfter(F f, CarModelAfter after)
{
    f.after = after;
    return f;
}

// Turns a Null into an empty text for the columns whose reads take the text apart or convert it.
QString fieldText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The numeric key: never read; the master writes it only when it is known (not 0).
F modelCode()
{
    F f{fields::field(QStringLiteral("車種コード"), &CarModelRec::車種コード), {}, {}, CarModelAfter::None};
    // Returning nullopt means there is no value to write, which differs from writing a Null or a
    // 0.
    f.masterWrite = [](const CarModelRec& r) -> std::optional<QVariant> {
        if (r.車種コード == 0)
            return std::nullopt;
        return Conv<int32_t>::to(r.車種コード);
    };
    return f;
}

// The model code comes back in half-width characters.
F modelName()
{
    // One lambda serves both the vehicle's copy and the master, so the two reads give the same
    // text. Writing stores the member unchanged.
    auto narrow = [](CarModelRec& r, const QVariant& v) { r.型式 = vb::StrConv(fieldText(v), vb::vbNarrow); };
    return F{fields::custom<CarModelRec>({QStringLiteral("型式"), T::Text}, narrow,
                                         [](const CarModelRec& r) { return Conv<QString>::to(r.型式); }),
             narrow,
             {},
             CarModelAfter::None};
}

// The number text, followed by "kw" for a rated output in kW.
F displacement()
{
    // One column feeds two members, the number text and the kW flag, and both reads share this
    // split.
    auto split = [](CarModelRec& r, const QVariant& v) {
        CarModel_SplitDisplacement(fieldText(v), r.排気量, r.排気量kw);
    };
    return F{fields::custom<CarModelRec>(
                 {QStringLiteral("排気量"), T::Text}, split,
                 [](const CarModelRec& r) {
                     // Joins the two members again: "55" with the flag set is stored as "55kw",
                     // "1998" with the flag 0 as "1998".
                     return Conv<QString>::to(r.排気量kw != 0 ? r.排気量 + QStringLiteral("kw") : r.排気量);
                 }),
             split,
             {},
             CarModelAfter::None};
}

// The four axle flags as one text of four digits ("0100") in the vehicle's copy; a stored text that is
// not four digits at its start is an error of the table. The master never keeps them: a read clears
// them and a write stores "0000".
F axleFlags()
{
    // This first pair of conversions is for the vehicle's copy; the master's own pair is set
    // further down.
    F f{fields::custom<CarModelRec>(
            {QStringLiteral("軸重不明"), T::Text, 4},
            [](CarModelRec& r, const QVariant& v) {
                const QString s = v.toString();
                // Checked before the characters are indexed; a longer text passes, and only its
                // first four characters are used.
                if (s.size() < 4)
                    throw vb::VbError(vb::ErrTypeMismatch);
                // "0100" gives 0, 1, 0, 0. Only the ASCII digits pass, so a full-width digit is
                // refused too. The flags are stored one by one, so an error at the third character
                // leaves the first two already replaced.
                for (int i = 0; i < 4; ++i) {
                    if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9'))
                        throw vb::VbError(vb::ErrTypeMismatch);
                    r.軸重不明[i] = uint8_t(s[i].unicode() - u'0');
                }
            },
            [](const CarModelRec& r) {
                // Each flag must stay within 0 to 9, or the text would no longer have one digit
                // per axle.
                QString s;
                for (uint8_t flag : r.軸重不明)
                    s += QString::number(flag);
                return QVariant(s);
            }),
        {},
        {},
        CarModelAfter::None};
    // Clears the flags even though the column's value is ignored, so those of a model read earlier
    // do not remain in the record.
    f.masterRead = [](CarModelRec& r, const QVariant&) { r.軸重不明 = {0, 0, 0, 0}; };
    f.masterWrite = [](const CarModelRec&) -> std::optional<QVariant> {
        return QVariant(QStringLiteral("0000"));
    };
    return f;
}

// A side-slip limit value whose Null gives the standard's default limit (0 safety, 1 in-house).
F sideSlipLimit(const char* name, Member<float> m, int standard)
{
    // The limit is looked up when a Null is read, not when the list is built: the list is made
    // once, and a limit changed later would otherwise go unnoticed.
    return orDefault<float>(name, m, [standard] { return vb::CSng(CarModel_SideSlipLimit()[standard]); });
}

// Column names must match the table's. To add a column, pick the builder by what a Null in the
// master should mean: a fixed value, the cap, 0, or the member left alone.
QVector<F> build()
{
    // Not the default of every uint8_t column: SST判定種別 and 騒音判定基準 read a Null as 0.
    constexpr uint8_t unknown = 9; // the code kinds' "not known"
    // The order matters for the fields marked with a later step. 高さ carries SizeRule because 長さ
    // and 幅 stand before it, and SST基準値2_社内 carries SideSlip as the last of the eight side-slip
    // columns. Moving one of those columns behind its marked field would let the step run before
    // that column is read.
    QVector<F> list{
        modelCode(),
        orValue<int16_t>("車名コード", &CarModelRec::車名コード, 0),
        modelName(),
        orValue<int16_t>("形状コード", &CarModelRec::形状コード, 0),
        orValue<QString>("原動機型式", &CarModelRec::原動機型式, QString()),
        capped<int16_t>("定員1", &CarModelRec::定員1, 99),
        capped<int16_t>("定員2", &CarModelRec::定員2, 99),
        capped<int32_t>("積載量1", &CarModelRec::積載量1, 99999),
        capped<int32_t>("積載量2", &CarModelRec::積載量2, 99999),
        capped<int32_t>("車両重量", &CarModelRec::車両重量, 99999),
        capped<int32_t>("総重量1", &CarModelRec::総重量1, 999999),
        capped<int32_t>("総重量2", &CarModelRec::総重量2, 999999),
        orValue<int16_t>("長さ", &CarModelRec::長さ, 0),
        orValue<int16_t>("幅", &CarModelRec::幅, 0),
        withAfter(orValue<int16_t>("高さ", &CarModelRec::高さ, 0), CarModelAfter::SizeRule),
        displacement(),
        capped<int16_t>("前前軸重", &CarModelRec::前前軸重, 32767),
        capped<int16_t>("前後軸重", &CarModelRec::前後軸重, 32767),
        capped<int16_t>("後前軸重", &CarModelRec::後前軸重, 32767),
        capped<int16_t>("後後軸重", &CarModelRec::後後軸重, 32767),
        capped<float>("右灯高さ", &CarModelRec::右灯高さ, kLampHeightUnknown),
        capped<float>("左灯高さ", &CarModelRec::左灯高さ, kLampHeightUnknown),
        orValue<uint8_t>("・種別", &CarModelRec::・種別, unknown),
        orValue<uint8_t>("・前照灯数", &CarModelRec::・前照灯数, unknown),
        orValue<uint8_t>("・速度検出", &CarModelRec::・速度検出, unknown),
        orValue<uint8_t>("・駐車位置", &CarModelRec::・駐車位置, unknown),
        orValue<uint8_t>("・軸操舵", &CarModelRec::・軸操舵, unknown),
        orValue<uint8_t>("・エンジン", &CarModelRec::・エンジン, unknown),
        orValue<uint8_t>("・燃料種類", &CarModelRec::・燃料種類, unknown),
        orValue<uint8_t>("・分離", &CarModelRec::・分離, unknown),
        orValue<int32_t>("装備2", &CarModelRec::装備2, 0),
        orValue<QString>("通称名", &CarModelRec::通称名, QString()),
        orValue<QString>("定員文字", &CarModelRec::定員文字, QString()),
        searchKey("型式指定", &CarModelRec::型式指定, 5),
        searchKey("類別区分", &CarModelRec::類別区分, 4),
        orValue<uint8_t>("SST判定種別", &CarModelRec::SST判定種別, 0),
        orValue<QString>("騒音規制年度", &CarModelRec::騒音規制年度, QString()),
        orValue<uint8_t>("騒音判定基準", &CarModelRec::騒音判定基準, 0),
        axleFlags(),
        zeroAbove("長さ2", &CarModelRec::長さ2, 9999),
        zeroAbove("幅2", &CarModelRec::幅2, 999),
        zeroAbove("高さ2", &CarModelRec::高さ2, 999),
        orValue<uint8_t>("オパシ車種", &CarModelRec::オパシ車種, unknown),
        orValue<int16_t>("SSTフラグ1_保安", &CarModelRec::SSTフラグ1_保安, 1),
        sideSlipLimit("SST基準値1_保安", &CarModelRec::SST基準値1_保安, 0),
        orValue<int16_t>("SSTフラグ2_保安", &CarModelRec::SSTフラグ2_保安, 2),
        sideSlipLimit("SST基準値2_保安", &CarModelRec::SST基準値2_保安, 0),
        orValue<int16_t>("SSTフラグ1_社内", &CarModelRec::SSTフラグ1_社内, 1),
        sideSlipLimit("SST基準値1_社内", &CarModelRec::SST基準値1_社内, 1),
        orValue<int16_t>("SSTフラグ2_社内", &CarModelRec::SSTフラグ2_社内, 2),
        withAfter(sideSlipLimit("SST基準値2_社内", &CarModelRec::SST基準値2_社内, 1),
                  CarModelAfter::SideSlip),
        keepOnNull<int16_t>("定員3", &CarModelRec::定員3),
        keepOnNull<int32_t>("積載量3", &CarModelRec::積載量3),
        keepOnNull<int32_t>("車両重量2", &CarModelRec::車両重量2),
        keepOnNull<int32_t>("総重量3", &CarModelRec::総重量3),
        keepOnNull<int16_t>("四輪操舵", &CarModelRec::四輪操舵),
        keepOnNull<int16_t>("近接排気騒音基準値", &CarModelRec::近接排気騒音基準値),
    };
    return list;
}

} // namespace

// Built at the first call and kept for the life of the program, so the reference and the fields in
// it may be held.
const QVector<CarModelField>& CarModel_Fields()
{
    static const QVector<CarModelField> list = build();
    return list;
}

// The same columns in the same order, but without the master's own reads and writes and without
// the later steps.
const fields::FieldList<CarModelRec>& CarModel_FieldList()
{
    // Filled by a lambda called on the spot, so the copying is done once, as part of the static's
    // initialization.
    static const fields::FieldList<CarModelRec> list = [] {
        fields::FieldList<CarModelRec> out;
        for (const CarModelField& f : CarModel_Fields())
            out << f.field;
        return out;
    }();
    return list;
}

// Runs the step a field is marked with; None does nothing. Both steps work on several members at
// once, so the members they use must already be filled.
void CarModel_After(CarModelAfter after, CarModelRec& rec)
{
    if (after == CarModelAfter::SizeRule)
        CarModel_SizeRule(rec.長さ, rec.幅, rec.高さ);
    else if (after == CarModelAfter::SideSlip)
        CarModel_NormalizeSideSlip(rec, 0);
}

QVector<schema::Column> CarModel_MasterColumns()
{
    QVector<schema::Column> cols;
    for (const CarModelField& f : CarModel_Fields())
        cols << f.field.column;
    // The update date is added here only: it has no member in the field list, so code that goes
    // through the fields neither reads nor writes it.
    cols << schema::Column{QStringLiteral("更新日"), T::Date, 0};
    return cols;
}

} // namespace lm
