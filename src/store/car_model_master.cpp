#include "store/car_model_master.h"

#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "store/master_paths.h"
#include "store/shashu_table.h"
#include "vehicle/value_formats.h"

#include <cmath>

namespace lm
{

namespace
{

const QString Table = QStringLiteral("M車種");

// ---- conversions of one column into its member -----------------------------------------------------------

double number(const QVariant& v)
{
    return vb::CDbl(v);
}

// "Column when below N, else N": a Null and any value of N or more give N.
int16_t cappedInt(const QVariant& v, int16_t cap)
{
    return (v.isNull() || number(v) >= cap) ? cap : vb::CInt(v);
}
int32_t cappedLong(const QVariant& v, int32_t cap)
{
    return (v.isNull() || number(v) >= cap) ? cap : vb::CLng(v);
}
float cappedSingle(const QVariant& v, float cap)
{
    return (v.isNull() || number(v) >= double(cap)) ? cap : vb::CSng(number(v));
}
// The second sizes: a missing or too large value gives 0.
int16_t limitedOrZero(const QVariant& v, int16_t limit)
{
    return (v.isNull() || number(v) >= limit) ? int16_t(0) : vb::CInt(v);
}
int16_t intOr(const QVariant& v, int16_t fallback)
{
    return v.isNull() ? fallback : vb::CInt(v);
}
int32_t longOr(const QVariant& v, int32_t fallback)
{
    return v.isNull() ? fallback : vb::CLng(v);
}
uint8_t byteOr(const QVariant& v, uint8_t fallback)
{
    return v.isNull() ? fallback : vb::CByte(v);
}
float singleOr(const QVariant& v, float fallback)
{
    return v.isNull() ? fallback : vb::CSng(number(v));
}
QString textOf(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

int16_t halfEvenTenth(int16_t v)
{
    return static_cast<int16_t>(vb::Round(v / 10.0));
}

// The default side-slip limits (measurement settings, [ｻｲﾄﾞｽﾘｯﾌﾟ]) as single-precision values.
std::array<float, 2> sideSlipDefaults()
{
    return {vb::CSng(CarModel_SideSlipLimit()[0]), vb::CSng(CarModel_SideSlipLimit()[1])};
}

// ---- a row into the record (modes 0 and 7) ----------------------------------------------------------------

void readSideSlip(const dao::Recordset& rs, CarModelRec& r)
{
    const auto limits = sideSlipDefaults();
    auto col = [&](const char* name) { return rs.value(QString::fromUtf8(name)); };
    r.SSTフラグ1_保安 = intOr(col("SSTフラグ1_保安"), 1);
    r.SST基準値1_保安 = singleOr(col("SST基準値1_保安"), limits[0]);
    r.SSTフラグ2_保安 = intOr(col("SSTフラグ2_保安"), 2);
    r.SST基準値2_保安 = singleOr(col("SST基準値2_保安"), limits[0]);
    r.SSTフラグ1_社内 = intOr(col("SSTフラグ1_社内"), 1);
    r.SST基準値1_社内 = singleOr(col("SST基準値1_社内"), limits[1]);
    r.SSTフラグ2_社内 = intOr(col("SSTフラグ2_社内"), 2);
    r.SST基準値2_社内 = singleOr(col("SST基準値2_社内"), limits[1]);
    CarModel_NormalizeSideSlip(r, 0);
}

void readRow(const dao::Recordset& rs, CarModelRec& r)
{
    auto col = [&](const char* name) { return rs.value(QString::fromUtf8(name)); };
    r.車名コード = intOr(col("車名コード"), 0);
    r.型式 = vb::StrConv(textOf(col("型式")), vb::vbNarrow);
    r.形状コード = intOr(col("形状コード"), 0);
    r.原動機型式 = textOf(col("原動機型式"));
    r.定員1 = cappedInt(col("定員1"), 99);
    r.定員2 = cappedInt(col("定員2"), 99);
    r.積載量1 = cappedLong(col("積載量1"), 99999);
    r.積載量2 = cappedLong(col("積載量2"), 99999);
    r.車両重量 = cappedLong(col("車両重量"), 99999);
    r.総重量1 = cappedLong(col("総重量1"), 999999);
    r.総重量2 = cappedLong(col("総重量2"), 999999);
    r.長さ = intOr(col("長さ"), 0);
    r.幅 = intOr(col("幅"), 0);
    r.高さ = intOr(col("高さ"), 0);
    CarModel_SizeRule(r.長さ, r.幅, r.高さ);
    CarModel_SplitDisplacement(textOf(col("排気量")), r.排気量, r.排気量kw);
    r.前前軸重 = cappedInt(col("前前軸重"), 32767);
    r.前後軸重 = cappedInt(col("前後軸重"), 32767);
    r.後前軸重 = cappedInt(col("後前軸重"), 32767);
    r.後後軸重 = cappedInt(col("後後軸重"), 32767);
    r.右灯高さ = cappedSingle(col("右灯高さ"), 999.8f);
    r.左灯高さ = cappedSingle(col("左灯高さ"), 999.8f);
    r.・種別 = byteOr(col("・種別"), 9);
    r.・前照灯数 = byteOr(col("・前照灯数"), 9);
    r.・速度検出 = byteOr(col("・速度検出"), 9);
    r.・駐車位置 = byteOr(col("・駐車位置"), 9);
    r.・軸操舵 = byteOr(col("・軸操舵"), 9);
    r.・エンジン = byteOr(col("・エンジン"), 9);
    r.・燃料種類 = byteOr(col("・燃料種類"), 9);
    r.・分離 = byteOr(col("・分離"), 9);
    r.装備2 = longOr(col("装備2"), 0);
    r.通称名 = textOf(col("通称名"));
    r.定員文字 = textOf(col("定員文字"));
    r.SST判定種別 = byteOr(col("SST判定種別"), 0);
    r.騒音規制年度 = textOf(col("騒音規制年度"));
    r.騒音判定基準 = byteOr(col("騒音判定基準"), 0);
    r.軸重不明 = {0, 0, 0, 0};
    r.長さ2 = limitedOrZero(col("長さ2"), 9999);
    r.幅2 = limitedOrZero(col("幅2"), 999);
    r.高さ2 = limitedOrZero(col("高さ2"), 999);
    r.オパシ車種 = byteOr(col("オパシ車種"), 9);
    readSideSlip(rs, r);
    r.定員3 = intOr(col("定員3"), r.定員3);
    r.積載量3 = longOr(col("積載量3"), r.積載量3);
    r.車両重量2 = longOr(col("車両重量2"), r.車両重量2);
    r.総重量3 = longOr(col("総重量3"), r.総重量3);
    r.四輪操舵 = intOr(col("四輪操舵"), r.四輪操舵);
    r.近接排気騒音基準値 = intOr(col("近接排気騒音基準値"), r.近接排気騒音基準値);
}

// ---- the record into a row (mode 1) -----------------------------------------------------------------------

void writeRow(dao::Recordset& rs, const CarModelRec& r)
{
    auto set = [&](const char* name, const QVariant& v) { rs.setValue(QString::fromUtf8(name), v); };
    if (r.車種コード != 0)
        set("車種コード", r.車種コード);
    set("車名コード", r.車名コード);
    set("型式", r.型式);
    set("形状コード", r.形状コード);
    set("原動機型式", r.原動機型式);
    set("定員1", r.定員1);
    set("定員2", r.定員2);
    set("積載量1", r.積載量1);
    set("積載量2", r.積載量2);
    set("車両重量", r.車両重量);
    set("総重量1", r.総重量1);
    set("総重量2", r.総重量2);
    set("長さ", r.長さ);
    set("幅", r.幅);
    set("高さ", r.高さ);
    set("排気量", r.排気量kw != 0 ? r.排気量 + QStringLiteral("kw") : r.排気量);
    set("前前軸重", r.前前軸重);
    set("前後軸重", r.前後軸重);
    set("後前軸重", r.後前軸重);
    set("後後軸重", r.後後軸重);
    set("右灯高さ", r.右灯高さ);
    set("左灯高さ", r.左灯高さ);
    set("・種別", r.・種別);
    set("・前照灯数", r.・前照灯数);
    set("・速度検出", r.・速度検出);
    set("・駐車位置", r.・駐車位置);
    set("・軸操舵", r.・軸操舵);
    set("・エンジン", r.・エンジン);
    set("・燃料種類", r.・燃料種類);
    set("・分離", r.・分離);
    set("装備2", r.装備2);
    set("通称名", r.通称名);
    set("定員文字", r.定員文字);
    set("型式指定", r.型式指定);
    set("類別区分", r.類別区分);
    set("SST判定種別", r.SST判定種別);
    set("騒音規制年度", r.騒音規制年度);
    set("騒音判定基準", r.騒音判定基準);
    set("軸重不明", QStringLiteral("0000")); // the axle flags are never kept in the master
    set("長さ2", r.長さ2);
    set("幅2", r.幅2);
    set("高さ2", r.高さ2);
    set("オパシ車種", r.オパシ車種);
    set("SSTフラグ1_保安", r.SSTフラグ1_保安);
    set("SST基準値1_保安", r.SST基準値1_保安);
    set("SSTフラグ2_保安", r.SSTフラグ2_保安);
    set("SST基準値2_保安", r.SST基準値2_保安);
    set("SSTフラグ1_社内", r.SSTフラグ1_社内);
    set("SST基準値1_社内", r.SST基準値1_社内);
    set("SSTフラグ2_社内", r.SSTフラグ2_社内);
    set("SST基準値2_社内", r.SST基準値2_社内);
    set("定員3", r.定員3);
    set("積載量3", r.積載量3);
    set("車両重量2", r.車両重量2);
    set("総重量3", r.総重量3);
    set("四輪操舵", r.四輪操舵);
    set("近接排気騒音基準値", r.近接排気騒音基準値);
}

// ---- mode 11: the model-wide values into every row of the type designation ----------------------------

bool differs(const QVariant& stored, const QVariant& member)
{
    if (member.typeId() == QMetaType::QString)
        return stored.toString() != member.toString();
    if (member.typeId() == QMetaType::Float)
        return vb::CSng(number(stored)) != member.toFloat();
    return number(stored) != member.toDouble();
}

bool propagateInto(dao::Recordset& rs, const CarModelRec& r)
{
    const std::pair<const char*, QVariant> modelWide[] = {
        {"車名コード", r.車名コード},
        {"形状コード", r.形状コード},
        {"原動機型式", r.原動機型式},
        {"・種別", r.・種別},
        {"・前照灯数", r.・前照灯数},
        {"・速度検出", r.・速度検出},
        {"・駐車位置", r.・駐車位置},
        {"・軸操舵", r.・軸操舵},
        {"・分離", r.・分離},
        {"SST判定種別", r.SST判定種別},
        {"SSTフラグ1_保安", r.SSTフラグ1_保安},
        {"SST基準値1_保安", r.SST基準値1_保安},
        {"SSTフラグ2_保安", r.SSTフラグ2_保安},
        {"SST基準値2_保安", r.SST基準値2_保安},
        {"SSTフラグ1_社内", r.SSTフラグ1_社内},
        {"SST基準値1_社内", r.SST基準値1_社内},
        {"SSTフラグ2_社内", r.SSTフラグ2_社内},
        {"SST基準値2_社内", r.SST基準値2_社内},
        {"定員3", r.定員3},
        {"積載量3", r.積載量3},
        {"車両重量2", r.車両重量2},
        {"総重量3", r.総重量3},
        {"四輪操舵", r.四輪操舵},
        {"近接排気騒音基準値", r.近接排気騒音基準値},
    };
    bool changed = false;
    rs.edit();
    for (const auto& [name, member] : modelWide) {
        const QString column = QString::fromUtf8(name);
        const QVariant stored = rs.value(column);
        if (!stored.isNull() && differs(stored, member)) {
            rs.setValue(column, member);
            changed = true;
        }
    }
    // Headlamp heights are learned only where the row has none yet.
    for (const auto& [name, member] :
         {std::pair{"右灯高さ", r.右灯高さ}, std::pair{"左灯高さ", r.左灯高さ}}) {
        const QString column = QString::fromUtf8(name);
        const QVariant stored = rs.value(column);
        if (!stored.isNull() && number(stored) == 0) {
            rs.setValue(column, member);
            changed = true;
        }
    }
    if (changed)
        rs.update();
    else
        rs.cancelUpdate();
    return changed;
}

DbResult propagate(dao::Database& db, CarModelRec& rec, const QString& carName)
{
    if (carName == NoDesignationCarName)
        return DbOk;
    CarModel_NormalizeSideSlip(rec, 0);
    auto rs = db.openRecordset(Table, dao::dbDenyWrite, {{QStringLiteral("型式指定"), rec.型式指定}});
    for (; !rs.eof(); rs.moveNext())
        propagateInto(rs, rec);
    return DbOk;
}

// ---- modes 2 and 3: first and last entry ------------------------------------------------------------------

QVariant aggregate(dao::Database& db, const QString& fn, const QString& where, const QVariantList& params)
{
    const QString sql =
        QStringLiteral("SELECT %1(\"%2\") AS \"Value\" FROM %3%4")
            .arg(fn, where.isEmpty() ? QStringLiteral("型式指定") : QStringLiteral("類別区分"),
                 db.qualified(Table), where);
    auto rs = db.openQuery(sql, params);
    return rs.eof() ? QVariant() : rs.value(0);
}

DbResult firstOrLast(dao::Database& db, CarModelRec& rec, bool last)
{
    const QString fn = last ? QStringLiteral("Max") : QStringLiteral("Min");
    const QVariant designation = aggregate(db, fn, QString(), {});
    rec.型式指定 = designation.isNull() ? (last ? QStringLiteral("90000") : QStringLiteral("00000"))
                                        : designation.toString();
    const QVariant category = aggregate(db, fn, QStringLiteral(" WHERE \"型式指定\" = ?"), {rec.型式指定});
    rec.類別区分 =
        category.isNull() ? (last ? QStringLiteral("999") : QStringLiteral("000")) : category.toString();
    return DbOk;
}

// ---- searching modes
// ----------------------------------------------------------------------------------------

// Finds the row of the keys: by the two texts (by 型式指定 alone in mode 7), then by 車種コード.
bool findModel(dao::Recordset& rs, const CarModelRec& rec, int mode)
{
    dao::Criteria byText{{QStringLiteral("型式指定"), rec.型式指定}};
    if (mode != CarModelReadAnyCategory)
        byText.append({QStringLiteral("類別区分"), rec.類別区分});
    if (rs.findFirst(byText))
        return true;
    const auto code = CarModel_Code(rec.型式指定, rec.類別区分);
    return code && rs.findFirst(QStringLiteral("車種コード"), *code);
}

DbResult search(dao::Database& db, int mode, CarModelRec& rec, bool showNotFound)
{
    const bool readOnly = mode == CarModelRead || mode == CarModelReadAnyCategory || mode == CarModelExists;
    auto rs = db.openRecordset(Table, readOnly ? dao::dbReadOnly : dao::dbDenyWrite);
    const bool found = findModel(rs, rec, mode);
    if (mode == CarModelWrite) {
        CarModel_NormalizeSideSlip(rec, 1);
        if (found)
            rs.edit();
        else
            rs.addNew();
        writeRow(rs, rec);
        rs.update();
        return DbOk;
    }
    if (mode == CarModelExists)
        return found ? DbOk : DbNotFound;
    if (found && (mode == CarModelRead || mode == CarModelReadAnyCategory)) {
        if (mode == CarModelReadAnyCategory)
            rec.類別区分 = textOf(rs.value(QStringLiteral("類別区分")));
        readRow(rs, rec);
        return DbOk;
    }
    if (found && mode == CarModelDelete) {
        rs.remove();
        return DbOk;
    }
    Master_NotFound(rec.型式指定 + u'-' + rec.類別区分 + QStringLiteral("が見つかりません｡"),
                    Table + QStringLiteral("エラー"), showNotFound);
    return DbNotFound;
}

MasterOpen carModelDb(const QString& carName)
{
    return Master_OpenByDataName(QStringLiteral("車種"), carName);
}

} // namespace

std::array<double, 2>& CarModel_SideSlipLimit()
{
    return settings::mesIni().SideSlipStd;
}

void CarModel_SizeRule(int16_t& length, int16_t& width, int16_t& height)
{
    if (length >= 1000 && (width >= 1000 || height >= 1000))
        length = halfEvenTenth(length);
    if (width >= 1000)
        width = halfEvenTenth(width);
    if (height >= 1000)
        height = halfEvenTenth(height);
}

void CarModel_SplitDisplacement(const QString& stored, QString& displacement, uint8_t& kw)
{
    const QString trimmed = vb::Trim(stored);
    if (trimmed.contains(QStringLiteral("kw"))) {
        kw = 1;
        displacement = trimmed.left(trimmed.size() - 2);
    } else {
        kw = 0;
        displacement = trimmed;
    }
}

std::optional<int32_t> CarModel_Code(const QString& 型式指定, const QString& 類別区分)
{
    bool okDesignation = false, okCategory = false;
    const qint64 designation = 型式指定.trimmed().toLongLong(&okDesignation);
    const qint64 category = 類別区分.trimmed().toLongLong(&okCategory);
    if (!okDesignation || !okCategory || designation < 0 || category < 0)
        return std::nullopt;
    const QString digits =
        QString::number(designation) + QStringLiteral("%1").arg(category, 4, 10, QChar(u'0'));
    bool ok = false;
    const qint64 code = digits.toLongLong(&ok);
    if (!ok || code > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(code);
}

void CarModel_NormalizeSideSlip(CarModelRec& r, int direction)
{
    int s1 = r.SSTフラグ1_保安, s2 = r.SSTフラグ2_保安, s3 = r.SSTフラグ1_社内, s4 = r.SSTフラグ2_社内;
    int c1 = r.SST中心フラグ_保安, c2 = r.SST中心フラグ_社内;
    SignedPairs_Normalize(s1, r.SST基準値1_保安, s2, r.SST基準値2_保安, s3, r.SST基準値1_社内, s4,
                          r.SST基準値2_社内, c1, r.SST中心値_保安, r.SST許容差_保安, c2, r.SST中心値_社内,
                          r.SST許容差_社内, direction);
    r.SSTフラグ1_保安 = int16_t(s1);
    r.SSTフラグ2_保安 = int16_t(s2);
    r.SSTフラグ1_社内 = int16_t(s3);
    r.SSTフラグ2_社内 = int16_t(s4);
    r.SST中心フラグ_保安 = int16_t(c1);
    r.SST中心フラグ_社内 = int16_t(c2);
}

DbResult CarModel_Lookup(int mode, CarModelRec& rec, int& ShowMsg, const QString& carName,
                         NotFoundFlag ShowNotFound)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    return Master_Run(carModelDb(carName), Table, ShowMsg, [&](dao::Database& db, MasterCall&) -> DbResult {
        switch (mode) {
        case CarModelFirst:
            return firstOrLast(db, rec, false);
        case CarModelLast:
            return firstOrLast(db, rec, true);
        case CarModelPropagate:
            return propagate(db, rec, carName);
        default:
            return search(db, mode, rec, showNotFound);
        }
    });
}

DbResult CarModel_UpdateDate(int mode, int32_t code, int& ShowMsg, const QString& carName,
                             NotFoundFlag /*ShowNotFound: no not-found message exists here*/)
{
    return Master_Run(carModelDb(carName), Table, ShowMsg, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(Table, dao::dbDenyWrite);
        if (rs.findFirst(QStringLiteral("車種コード"), code) && mode == 1) {
            rs.edit();
            rs.setValue(QStringLiteral("更新日"), QDateTime(env::today(), QTime(0, 0)));
            rs.update();
        }
        return DbOk;
    });
}

void CarModelRec_Copy(CarModelRec& dst, const CarModelRec& src)
{
    dst = src; // QString members copy as independent values
}

void ShashuRec_Sync(CarModelRec& car, ShashuRec& shashu, bool toShashu)
{
    CarModelRec& model = shashu; // the members after 車両ID
    if (toShashu)
        model = car;
    else
        car = model;
}

} // namespace lm
