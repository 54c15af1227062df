/*
 * Finds, reads, writes, deletes and numbers the rows of the car-model table M車種, one database per
 * car name, and carries shared values across the rows of one type designation. Public calls open
 * the database through Master_Run, which hands it to a mode function or lambda; columns then pass
 * between row and record by the shared list of CarModel_Fields. A record holds its side-slip
 * limits both as stored pairs and in centre form, so CarModel_NormalizeSideSlip has to run before
 * pairs are written or shared. The last functions supply a job with its model and rewrite keys or
 * names inside a transaction the caller holds.
 */
#include "store/car_model_master.h"

#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "store/car_model_fields.h"
#include "store/job_db.h"
#include "store/master_paths.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "vehicle/value_formats.h"

#include <cmath>

namespace lm
{

namespace
{

const QString kCarModelTable = QStringLiteral("M車種");

// Both callers rule out a stored Null before they convert.
double number(const QVariant& v)
{
    return vb::CDbl(v);
}

// A Null cell reads as empty text, so such a row passes a category filter only when the list
// itself holds an empty text.
QString modelText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// A half goes to the even neighbour: 1695 gives 169.5 and then 170, while 1685 gives 168.5 and
// then 168.
int16_t halfEvenTenth(int16_t v)
{
    return static_cast<int16_t>(vb::Round(v / 10.0));
}

// ---- a row into the record (modes 0 and 7) and the record into a row (mode 1), by the shared list -----

void readCarModel(const dao::Recordset& rs, CarModelRec& r)
{
    // The order of the list matters: a rule works on members read earlier, as the size rule needs
    // 長さ and 幅 in the record by the time 高さ is read.
    for (const CarModelField& f : CarModel_Fields()) {
        if (f.masterRead)
            f.masterRead(r, rs.value(f.field.column.name));
        // Runs even for a column the master does not read, since the rule belongs to the position
        // in the list and not to the read.
        CarModel_After(f.after, r);
    }
}

void writeCarModel(dao::Recordset& rs, const CarModelRec& r)
{
    for (const CarModelField& f : CarModel_Fields()) {
        // A field without a master rule falls back to the write it shares with the vehicle's copy.
        // An empty result skips setValue, so an edited row keeps what it has in that column.
        const std::optional<QVariant> v = f.masterWrite ? f.masterWrite(r) : f.field.write(r);
        if (v)
            rs.setValue(f.field.column.name, *v);
    }
}

// ---- mode 11: the model-wide values into every row of the type designation ----------------------------

bool differs(const QVariant& stored, const QVariant& member)
{
    // Null is settled first, because the conversions below would otherwise have to turn it into a
    // number.
    if (stored.isNull())
        return !member.isNull();
    if (member.typeId() == QMetaType::QString)
        return stored.toString() != member.toString();
    // Both sides are compared in single precision. A stored double 0.1 and a float member 0.1
    // differ when compared as doubles, and the row would count as changed on each run.
    if (member.typeId() == QMetaType::Float)
        return vb::CSng(number(stored)) != member.toFloat();
    return number(stored) != member.toDouble();
}

// The shared values into the current row; true when the row changed.
bool propagateInto(dao::Recordset& rs, const QVector<CarModelShared>& values, bool keepNull)
{
    bool changed = false;
    rs.edit();
    for (const CarModelShared& v : values) {
        const QVariant stored = rs.value(v.column);
        // With onlyIntoZero a stored 0 takes the value, while a stored 65 or Null stays, whatever
        // keepNull says. Other columns are written when they differ, and a stored Null is filled
        // only if keepNull is false.
        const bool write = v.onlyIntoZero ? !stored.isNull() && number(stored) == 0
                                          : !(keepNull && stored.isNull()) && differs(stored, v.value);
        if (write) {
            rs.setValue(v.column, v.value);
            changed = true;
        }
    }
    // The edit was opened before anything was compared, so a row without a difference has to be
    // released by cancelUpdate; the return value feeds the caller's count of changed rows.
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
    // Direction 0 puts the lower limit of each pair first. It has to come before
    // CarModel_AccessorShared, which copies the pairs as they stand at that moment.
    CarModel_NormalizeSideSlip(rec, 0);
    CarModel_PropagateShared(db, rec.型式指定, CarModel_AccessorShared(rec), true);
    return DbOk;
}

// ---- modes 2 and 3: first and last entry ------------------------------------------------------------------

QVariant aggregate(dao::Database& db, const QString& fn, const QString& where, const QVariantList& params)
{
    // The function name goes into the SQL text and is only ever Min or Max from firstOrLast; the
    // designation is bound as a parameter. Without a condition the designation is aggregated, with
    // one the category.
    const QString sql =
        QStringLiteral("SELECT %1(\"%2\") AS \"Value\" FROM %3%4")
            .arg(fn, where.isEmpty() ? QStringLiteral("型式指定") : QStringLiteral("類別区分"),
                 db.qualified(kCarModelTable), where);
    auto rs = db.openQuery(sql, params);
    return rs.eof() ? QVariant() : rs.value(0);
}

// Fills only the two key texts and leaves the rest of the record alone. The category is sought
// within the designation just found, so the pair names an existing row; an empty table gives 00000
// and 000, or 90000 and 999.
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
    // The code finds a row whose key texts are padded differently: "01234" with "5" and "1234"
    // with "0005" both give 12340005. If either key is not a number, there is no code and the
    // search ends without a row.
    const auto code = CarModel_Code(rec.型式指定, rec.類別区分);
    return code && rs.findFirst(QStringLiteral("車種コード"), *code);
}

DbResult search(dao::Database& db, int mode, CarModelRec& rec, bool showNotFound)
{
    // Modes that change the table open it with dbDenyWrite before the search, so the row found is
    // still the one edited or removed afterwards.
    const bool readOnly = mode == CarModelRead || mode == CarModelReadAnyCategory || mode == CarModelExists;
    auto rs = db.openRecordset(kCarModelTable, readOnly ? dao::dbReadOnly : dao::dbDenyWrite);
    const bool found = findModel(rs, rec, mode);
    if (mode == CarModelWrite) {
        // Direction 1 rebuilds the pairs from the centre form, in the caller's record too. A
        // caller that changed only the pairs must first run direction 0, or the change is
        // overwritten here.
        CarModel_NormalizeSideSlip(rec, 1);
        if (found)
            rs.edit();
        else
            rs.addNew();
        writeCarModel(rs, rec);
        rs.update();
        return DbOk;
    }
    // Returns ahead of the message below, so a check for existence stays silent when there is no
    // row.
    if (mode == CarModelExists)
        return found ? DbOk : DbNotFound;
    if (found && (mode == CarModelRead || mode == CarModelReadAnyCategory)) {
        // The search ignored the category in this mode, so the record takes it from the row that
        // was found.
        if (mode == CarModelReadAnyCategory)
            rec.類別区分 = modelText(rs.value(QStringLiteral("類別区分")));
        readCarModel(rs, rec);
        return DbOk;
    }
    if (found && mode == CarModelDelete) {
        rs.remove();
        return DbOk;
    }
    Master_NotFound(rec.型式指定 + u'-' + rec.類別区分 + QStringLiteral("が見つかりません｡"),
                    kCarModelTable + QStringLiteral("エラー"), showNotFound);
    return DbNotFound;
}

MasterOpen carModelDb(const QString& carName)
{
    return Master_OpenByDataName(QStringLiteral("車種"), carName);
}

} // namespace

// Returns a reference into the measurement settings, so an assignment through it changes the
// limits for every later reader.
std::array<double, 2>& CarModel_SideSlipLimit()
{
    return settings::mesIni().SideSlipStd;
}

// Both flags of a standard get the same limit, which makes the range symmetrical: a limit of 5
// allows 5 to either side. The centre members are not set here; they need
// CarModel_NormalizeSideSlip with direction 0 before the record is written.
void CarModel_SideSlipDefaults(CarModelRec& rec)
{
    const std::array<double, 2>& limit = CarModel_SideSlipLimit();
    rec.SST判定種別 = 0;
    rec.SSTフラグ1_保安 = 1;
    rec.SST基準値1_保安 = vb::CSng(limit[0]);
    rec.SSTフラグ2_保安 = 2;
    rec.SST基準値2_保安 = vb::CSng(limit[0]);
    rec.SSTフラグ1_社内 = 1;
    rec.SST基準値1_社内 = vb::CSng(limit[1]);
    rec.SSTフラグ2_社内 = 2;
    rec.SST基準値2_社内 = vb::CSng(limit[1]);
}

void CarModel_SizeRule(int16_t& length, int16_t& width, int16_t& height)
{
    // Length has to be judged while the other two are still in millimetres. 4695, 1695 and 1450
    // become 470, 170 and 145; with width and height divided first, 4695 would stay. A length of
    // 1200 beside 250 and 380 is already in centimetres and is kept.
    if (length >= 1000 && (width >= 1000 || height >= 1000))
        length = halfEvenTenth(length);
    if (width >= 1000)
        width = halfEvenTenth(width);
    if (height >= 1000)
        height = halfEvenTenth(height);
}

void CarModel_SplitDisplacement(const QString& stored, QString& displacement, uint8_t& kw)
{
    // Outer spaces must go before the unit is cut, since the cut takes the last two characters:
    // "60kw " would otherwise lose "w" and the space. The match is case-sensitive, so only a
    // lower-case unit sets the flag.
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
    // Empty text fails the conversion and is refused here like any other non-number. A negative
    // number is refused because its sign would end up among the joined digits.
    if (!okDesignation || !okCategory || designation < 0 || category < 0)
        return std::nullopt;
    // The padding keeps the parts apart: 1234 and 5 give 12340005, whereas plain joining would
    // give 12345, the same as 123 and 45.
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
    // The flags are int16_t members but the pair routine works on int, so they travel through
    // locals. They must be copied back, or flags and values would no longer belong together.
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
    // Worked out before Master_Run, which receives ShowMsg by itself and may clear it during the
    // lock wait.
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    return Master_Run(carModelDb(carName), kCarModelTable, ShowMsg,
                      [&](dao::Database& db, MasterCall&) -> DbResult {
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

DbResult CarModel_WriteColumns(const CarModelRec& rec, const QStringList& columns, int& ShowMsg,
                               const QString& carName, bool carryShared)
{
    if (rec.型式指定.trimmed().isEmpty())
        return DbNotFound;
    // Works on a copy, so the caller's record keeps its own pairs.
    CarModelRec model = rec;
    // The stored limits always follow the centre form.
    CarModel_NormalizeSideSlip(model, 1);
    return Master_Run(carModelDb(carName), kCarModelTable, ShowMsg,
                      [&](dao::Database& db, MasterCall&) -> DbResult {
                          // One transaction spans the search, the write and the carrying to other
                          // rows; the commit comes only after all three have succeeded.
                          dao::Transaction t = db.beginTrans();
                          auto rs = db.openRecordset(kCarModelTable, dao::dbDenyWrite);
                          if (findModel(rs, model, CarModelRead)) {
                              rs.edit();
                              for (const CarModelField& f : CarModel_Fields()) {
                                  // Only names in the field list can match, so an unknown name in
                                  // `columns` is passed over without an error.
                                  if (!columns.contains(f.field.column.name))
                                      continue;
                                  const std::optional<QVariant> v =
                                      f.masterWrite ? f.masterWrite(model) : f.field.write(model);
                                  if (v)
                                      rs.setValue(f.field.column.name, *v);
                              }
                          } else {
                              // A new row takes every column and not just the requested ones, as
                              // nothing is stored that the others could keep.
                              rs.addNew();
                              writeCarModel(rs, model);
                          }
                          rs.update();
                          if (carryShared && carName != NoDesignationCarName) {
                              QVector<CarModelShared> carried;
                              // Narrows the shared values to the requested columns, so a save of
                              // one column cannot spread the others to rows it was not meant for.
                              for (const CarModelShared& v : CarModel_AccessorShared(model))
                                  if (columns.contains(v.column))
                                      carried << v;
                              if (!carried.isEmpty())
                                  CarModel_PropagateShared(db, model.型式指定, carried, true);
                          }
                          t.commit();
                          return DbOk;
                      });
}

DbResult CarModel_UpdateDate(int mode, int32_t code, int& ShowMsg, const QString& carName,
                             NotFoundFlag /*ShowNotFound: no not-found message exists here*/)
{
    return Master_Run(carModelDb(carName), kCarModelTable, ShowMsg,
                      [&](dao::Database& db, MasterCall&) -> DbResult {
                          auto rs = db.openRecordset(kCarModelTable, dao::dbDenyWrite);
                          // The search runs in each mode, but only mode 1 writes. A missing row is
                          // no failure: the result is DbOk either way.
                          if (rs.findFirst(QStringLiteral("車種コード"), code) && mode == 1) {
                              rs.edit();
                              rs.setValue(QStringLiteral("更新日"), QDateTime(env::today(), QTime(0, 0)));
                              rs.update();
                          }
                          return DbOk;
                      });
}

QVector<CarModelShared> CarModel_AccessorShared(const CarModelRec& r)
{
    // The type of each value decides how differs compares it: QString as text, float in single
    // precision, the rest as double. A member passed in another type would change that comparison.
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
    QVector<CarModelShared> out;
    for (const auto& [name, value] : modelWide)
        out.push_back({QString::fromUtf8(name), value});
    // Headlamp heights are learned only where the row has none yet.
    out.push_back({QStringLiteral("右灯高さ"), r.右灯高さ, true});
    out.push_back({QStringLiteral("左灯高さ"), r.左灯高さ, true});
    return out;
}

int CarModel_PropagateShared(dao::Database& db, const QString& designation,
                             const QVector<CarModelShared>& values, bool keepNull,
                             const std::optional<QStringList>& categories)
{
    dao::Transaction t = db.beginTrans();
    auto rs = db.openRecordset(kCarModelTable, dao::dbDenyWrite, {{QStringLiteral("型式指定"), designation}});
    int changed = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // No list means every row of the designation, an empty list means none. The match is by
        // exact text, so "5" does not select a row that stores "0005".
        if (categories && !categories->contains(modelText(rs.value(QStringLiteral("類別区分")))))
            continue;
        if (propagateInto(rs, values, keepNull))
            ++changed;
    }
    rs.close();
    t.commit();
    return changed;
}

void CarModelRec_Copy(CarModelRec& dst, const CarModelRec& src)
{
    dst = src; // QString members copy as independent values
}

void ShashuRec_Sync(CarModelRec& car, ShashuRec& shashu, bool toShashu)
{
    // ShashuRec derives from CarModelRec, and assigning through this base reference copies the
    // base members only, which is what leaves 車両ID untouched.
    CarModelRec& model = shashu; // the members after 車両ID
    if (toShashu)
        model = car;
    else
        car = model;
}

void CarModel_KeysOf(const SharyoRec& vehicle, CarModelRec& model)
{
    // The three keys are taken together or not at all, since a mixture of two sources could name a
    // different model.
    if (vehicle.型式指定.trimmed().isEmpty())
        return;
    model.車種コード = vehicle.車種コード;
    model.型式指定 = vehicle.型式指定;
    model.類別区分 = vehicle.類別区分;
}

void JobCarModel_Read(const QString& carId, const SharyoRec& vehicle, ShashuRec& shashu, CarModelRec& model)
{
    // The database and table names are shared state of the last access, so this has to run
    // directly after the call whose result it checks.
    const auto check = [](DbResult r) {
        if (r != DbOk)
            throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
    };
    int quiet = 0;
    shashu.車両ID = carId;
    const DbResult own = Shashu_Access(ModeRead, shashu, quiet);
    if (own == DbOk) {
        ShashuRec_Sync(model, shashu);
        return;
    }
    // Only a missing copy leads on to the master. Any other failure is thrown, so that a read
    // error is not hidden behind the master's values.
    if (own != DbNotFound)
        check(own);
    // Read into a local record first, so a failed lookup throws before anything in `model` has
    // changed. In this case `shashu` does not receive the master's values.
    CarModelRec master;
    master.車種コード = vehicle.車種コード;
    master.型式指定 = vehicle.型式指定;
    master.類別区分 = vehicle.類別区分;
    check(CarModel_Lookup(CarModelRead, master, quiet, vehicle.車種DB));
    CarModelRec_Copy(model, master);
}

// The row is addressed by rowid because its keys are what changes. The code is stored as given, so
// it must agree with CarModel_Code of the new texts, or findModel's search by code misses the row.
void CarModelMaster_SetKey(dao::Database& db, qint64 rowid, int code, const QString& type,
                           const QString& category)
{
    db.execute(
        QStringLiteral("UPDATE ") + db.qualified(kCarModelTable) +
            QStringLiteral(" SET \"車種コード\" = ?, \"型式指定\" = ?, \"類別区分\" = ? WHERE rowid = ?"),
        {code, type, category, rowid});
}

void CarModelJobs_Rekey(dao::Database& db, const QString& table, const QVariant& type,
                        const QVariant& category, int code, const QString& newType,
                        const QString& newCategory)
{
    // Placeholders are filled by position: the new values first, then the old keys. In SQL a
    // comparison with Null is never true, so rows with a Null key, or a call with one, change
    // nothing.
    db.execute(QStringLiteral("UPDATE ") + db.qualified(table) +
                   QStringLiteral(" SET \"車種コード\" = ?, \"型式指定\" = ?, \"類別区分\" = ? "
                                  "WHERE \"型式指定\" = ? AND \"類別区分\" = ?"),
               {code, newType, newCategory, type, category});
}

void CarModelMaster_SetCommonName(dao::Database& db, const QVector<qint64>& rowids, const QString& name)
{
    // Limits the placeholders of one statement to 500 row ids and the name: 1200 ids run as 500,
    // 500 and 200, an empty list runs nothing. Only the caller's transaction makes the parts
    // succeed or fail together.
    constexpr int chunk = 500;
    for (qsizetype at = 0; at < rowids.size(); at += chunk) {
        const QVector<qint64> part = rowids.mid(at, chunk);
        QVariantList params{name};
        for (qint64 id : part)
            params << id;
        db.execute(QStringLiteral("UPDATE ") + db.qualified(kCarModelTable) +
                       QStringLiteral(" SET \"通称名\" = ? WHERE rowid IN (") +
                       QStringList(part.size(), QStringLiteral("?")).join(u',') + u')',
                   params);
    }
}

} // namespace lm
