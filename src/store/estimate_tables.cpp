/*
 * Stores an estimate as one header row and the lines of five tables that share its 見積No, and
 * proposes the numbers. Reading runs from EstimateReader through loadInto, which builds the
 * estimate aside and hands it over when complete. Saving runs from Estimate_Save through saveIn,
 * which checks the source, writes the header and then the lines in one workspace transaction. The
 * setting in SYSINIT.ini gives a mere proposal; freeNumber settles the number of a new estimate
 * inside that transaction. Estimate_Save does not touch the setting: moving it past a stored
 * number is the work of EstimateNo_Advance. The name of the table in work is kept up to date along
 * the way, so that an error can name it.
 */
#include "store/estimate_tables.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/mitsumori_settings.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "store/master_paths.h"
#include "store/row_edit.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace lm
{

namespace
{

using T = dao::ColumnType;

const QString DbName = QStringLiteral("概算見積");
const QString HeaderTable = QStringLiteral("D概算見積");
const QString NoColumn = QStringLiteral("見積No");
const QString TaxCorrectionColumn = QStringLiteral("消費税調整");
const QString SaveTitle = QStringLiteral("概算見積書");

schema::Column estimateColumn(const char* name, T type = T::Text, int size = 0)
{
    return schema::Column{QString::fromUtf8(name), type, size};
}

// A line table, searched by its estimate number.
schema::Table lineTable(const char* name, QVector<schema::Column> columns)
{
    // The number goes in the last list of the declaration, where the header table has 車両ID, and
    // not where the header has its own 見積No: many lines share one estimate number.
    columns.prepend(estimateColumn("見積No", T::Long));
    return schema::Table{QString::fromUtf8(name), QString::fromUtf8(name), 0, columns, {}, {{NoColumn}}};
}

QVector<schema::Column> feeColumns()
{
    return {estimateColumn("非課税", T::Integer), estimateColumn("項目名"), estimateColumn("金額", T::Long)};
}

schema::Table masterTable(const char* name, const char* description, QVector<schema::Column> columns)
{
    return schema::Table{QString::fromUtf8(name), QString::fromUtf8(description), 0, columns, {}, {}};
}

MasterOpen saveOpen()
{
    MasterOpen how;
    how.path = Master_Path(QString(), DbName);
    how.dbName = DbName;
    how.inWorkspace = true; // the header and the lines commit together
    how.alias = QStringLiteral("gaisan");
    return how;
}

QString sysinitPath()
{
    return cfgpath::join(settings::paths().DataDir, settings::sysinit::kFileName);
}

// The setting 見積No. changed under SYSINIT.ini's lock on what the file holds now (another workstation's
// advance, a number the settings screen set): `next` is handed that value and gives the one to write,
// which memory then holds. The setting only proposes: a failed write leaves the table's own check to keep
// numbers distinct, and memory takes `next` of its own value.
int32_t changeSetting(const std::function<int32_t(const QString& now)>& next)
{
    namespace sk = settings::sysinit;
    QString& memory = settings::mitsumoriIni().EstimateNo;
    // Stays empty when the callback is not run, which is how the fallback below is chosen.
    std::optional<int32_t> written;
    ini::EditProfileKeys(sysinitPath(), [&](const ini::ProfileView& file) {
        written = next(file.text(sk::kEstimate, sk::kEstimateNo, memory));
        return QList<ini::ProfileKey>{{sk::kEstimate, sk::kEstimateNo, QString::number(*written)}};
    });
    // value_or evaluates its argument in any case, so `next` also runs on the value in memory when
    // the file has already given a number. It must therefore be a pure calculation without side
    // effects.
    const int32_t number = written.value_or(next(memory));
    memory = QString::number(number);
    return number;
}

QVariant dateValue(const QDate& d)
{
    // An unset date is stored as Null, and dateOf turns Null back into an invalid date.
    return d.isValid() ? QVariant(d) : QVariant();
}

QDate dateOf(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDateTime().date();
}

EstAmount amountOf(const QVariant& v)
{
    // Blank text counts as no amount, like Null, and never reaches CLng. The difference between no
    // amount and 0 does not survive a save, which writes 0 for both.
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return std::nullopt;
    return vb::CLng(v);
}

int16_t flagOf(const QVariant& v)
{
    return v.isNull() ? int16_t(0) : vb::CInt(v);
}

double numberOf(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

EstimateHeader headerOf(const dao::Recordset& rs)
{
    EstimateHeader h;
    h.見積No = rs.value(NoColumn).isNull() ? 0 : vb::CLng(rs.value(NoColumn));
    h.車両ID = rs.value(QStringLiteral("車両ID")).toString();
    h.車両No = rs.value(QStringLiteral("車両No")).toString();
    h.顧客名 = rs.value(QStringLiteral("顧客名")).toString();
    h.担当者 = rs.value(QStringLiteral("担当者")).toString();
    h.整備分類 = flagOf(rs.value(QStringLiteral("整備分類")));
    h.走行距離 =
        rs.value(QStringLiteral("走行距離")).isNull() ? 0 : vb::CLng(rs.value(QStringLiteral("走行距離")));
    h.発行回数 = flagOf(rs.value(QStringLiteral("発行回数")));
    h.発行年月日 = dateOf(rs.value(QStringLiteral("発行年月日")));
    h.発行時刻 = rs.value(QStringLiteral("発行時刻")).toString();
    h.受付年月日 = dateOf(rs.value(QStringLiteral("受付年月日")));
    // A file of an older step has no correction column until the step gives it one.
    if (rs.ordinalOf(TaxCorrectionColumn) >= 0)
        h.消費税調整 = flagOf(rs.value(TaxCorrectionColumn));
    return h;
}

dao::Recordset linesOf(dao::Database& db, const QString& table, int32_t number)
{
    // No column holds the place of a line, so the order of insertion (rowid) stands for it;
    // writeLines adds the lines in the order of their vectors.
    return db.openQuery(
        QStringLiteral("SELECT * FROM %1 WHERE \"見積No\" = ? ORDER BY rowid").arg(db.qualified(table)),
        {number}, table);
}

QVector<EstFeeLine> readFeeLines(dao::Database& db, const QString& table, int32_t number)
{
    QVector<EstFeeLine> out;
    for (dao::Recordset rs = linesOf(db, table, number); !rs.eof(); rs.moveNext())
        out.push_back({flagOf(rs.value(QStringLiteral("非課税"))),
                       rs.value(QStringLiteral("項目名")).toString(),
                       amountOf(rs.value(QStringLiteral("金額")))});
    return out;
}

// Reads the header and then the five line tables. `call` belongs to the caller, who can still read
// from it, after an exception, which table was in work.
DbResult loadInto(dao::Database& db, MasterCall& call, int32_t number, const QString& carIdDb,
                  StoredEstimate& out)
{
    call.table = HeaderTable;
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE \"見積No\" = ?").arg(db.qualified(HeaderTable));
    QVariantList params{number};
    // With a vehicle given, a number that belongs to another vehicle is answered as not found; an
    // empty ID accepts the number alone.
    if (!carIdDb.isEmpty()) {
        sql += QStringLiteral(" AND \"車両ID\" = ?");
        params << carIdDb;
    }
    dao::Recordset head = db.openQuery(sql + QStringLiteral(" ORDER BY rowid LIMIT 1"), params, HeaderTable);
    if (head.eof())
        return DbNotFound;
    StoredEstimate e;
    e.header = headerOf(head);
    // The indexes 0 to 4 below mean basic, expenses, maintenance, other and discounts. They depend
    // on the order in Estimate_LineTables, and writeLines uses the same ones.
    const QStringList& tables = Estimate_LineTables();
    call.table = tables[0];
    e.basic = readFeeLines(db, call.table, number);
    call.table = tables[1];
    e.expenses = readFeeLines(db, call.table, number);
    call.table = tables[2];
    // The values are given by position, so they must follow the order of the fields in
    // EstMaintLine.
    for (dao::Recordset rs = linesOf(db, call.table, number); !rs.eof(); rs.moveNext())
        e.maint.push_back(
            {rs.value(QStringLiteral("項目名")).toString(), amountOf(rs.value(QStringLiteral("技術料"))),
             numberOf(rs.value(QStringLiteral("数量"))), amountOf(rs.value(QStringLiteral("単価"))),
             numberOf(rs.value(QStringLiteral("部品代"))), flagOf(rs.value(QStringLiteral("部品コード")))});
    call.table = tables[3];
    for (dao::Recordset rs = linesOf(db, call.table, number); !rs.eof(); rs.moveNext()) {
        EstOtherLine l;
        l.非課税 = flagOf(rs.value(QStringLiteral("非課税")));
        // Null stays apart from 0 here, unlike the flags read through flagOf: a line without 区分 is
        // loaded and saved again without one.
        const QVariant kind = rs.value(QStringLiteral("区分"));
        if (!kind.isNull())
            l.区分 = vb::CInt(kind);
        l.項目名 = rs.value(QStringLiteral("項目名")).toString();
        l.技術料 = amountOf(rs.value(QStringLiteral("技術料")));
        l.数量 = numberOf(rs.value(QStringLiteral("数量")));
        l.単価 = amountOf(rs.value(QStringLiteral("単価")));
        l.部品代 = numberOf(rs.value(QStringLiteral("部品代")));
        e.other.push_back(l);
    }
    call.table = tables[4];
    e.discounts = readFeeLines(db, call.table, number);
    call.table = HeaderTable;
    // Handed over last, so that a failure in any table leaves the caller's estimate untouched.
    out = std::move(e);
    return DbOk;
}

// ---- save

// The first number from `proposal` on that no header holds, wrapping to 1 past the limit.
int32_t freeNumber(dao::Database& db, int32_t proposal, int32_t limit)
{
    // A proposal outside 1 to `limit`, such as one made when the number had more digits, starts
    // the search at 1.
    if (proposal < 1 || proposal > limit)
        proposal = 1;
    // Finds the lowest free number of a range by walking the stored ones in ascending order. From
    // 5 with 5, 6 and 8 stored, the candidate moves to 6, then 7; 8 is greater than 7, so 7 is
    // free.
    const auto scan = [&](int32_t from, int32_t to) -> std::optional<int32_t> {
        // Wider than the stored type, because the limit can be the largest int32_t and the
        // candidate may step one past it.
        int64_t candidate = from;
        dao::Recordset rs = db.openQuery(
            QStringLiteral("SELECT DISTINCT \"見積No\" FROM %1 WHERE \"見積No\" >= ? AND \"見積No\" <= ? "
                           "ORDER BY \"見積No\"")
                .arg(db.qualified(HeaderTable)),
            {from, to});
        for (; !rs.eof(); rs.moveNext()) {
            const int64_t taken = rs.value(0).toLongLong();
            if (taken > candidate)
                break;
            if (taken == candidate)
                ++candidate;
        }
        // The whole range is taken: with 98 and 99 stored, a scan from 98 to 99 ends with
        // candidate 100.
        if (candidate > to)
            return std::nullopt;
        return int32_t(candidate);
    };
    if (const auto n = scan(proposal, limit))
        return *n;
    // The second pass covers the numbers below the proposal; a proposal of 1 has already covered
    // the full range.
    if (proposal > 1)
        if (const auto n = scan(1, proposal - 1))
            return *n;
    // Every number of the range is stored: the save cannot take one.
    throw dao::DaoError(3022, QStringLiteral("no free estimate number"));
}

// Fills a row that the caller has put into edit or addNew; the caller also calls update. `editing`
// matters for a blank requester alone.
void setHeader(dao::Recordset& rs, const EstimateHeader& h, bool editing)
{
    rs.setValue(QStringLiteral("車両ID"), h.車両ID);
    rs.setValue(QStringLiteral("発行年月日"), dateValue(h.発行年月日));
    rs.setValue(QStringLiteral("発行時刻"), h.発行時刻);
    rs.setValue(NoColumn, h.見積No);
    rs.setValue(QStringLiteral("整備分類"), h.整備分類);
    rs.setValue(QStringLiteral("受付年月日"), dateValue(h.受付年月日));
    rs.setValue(QStringLiteral("走行距離"), h.走行距離);
    rs.setValue(QStringLiteral("担当者"), h.担当者);
    rs.setValue(QStringLiteral("発行回数"), h.発行回数);
    // A blank requester keeps the name a row holds (a new row stays without one).
    if (!h.顧客名.trimmed().isEmpty())
        rs.setValue(QStringLiteral("顧客名"), h.顧客名);
    else if (!editing)
        rs.setValue(QStringLiteral("顧客名"), QVariant());
    rs.setValue(QStringLiteral("車両No"), h.車両No);
    rs.setValue(TaxCorrectionColumn, h.消費税調整);
}

void writeFeeLines(dao::Database& db, const QString& table, int32_t number, const QVector<EstFeeLine>& lines)
{
    // An empty list leaves the table unopened.
    if (lines.isEmpty())
        return;
    dao::Recordset rs = db.openRecordset(table);
    for (const EstFeeLine& l : lines) {
        rs.addNew();
        rs.setValue(NoColumn, number);
        rs.setValue(QStringLiteral("非課税"), l.非課税);
        rs.setValue(QStringLiteral("項目名"), l.項目名);
        rs.setValue(QStringLiteral("金額"), l.金額.value_or(0));
        rs.update();
    }
}

// `table` is the caller's variable and is set before each step, so that after an exception the
// message names the right table. `e` is changed as well: the recalculated 部品代 goes back into its
// lines. The lines are only added here, so old ones must be gone before the call.
void writeLines(dao::Database& db, QString& table, int32_t number, StoredEstimate& e)
{
    const QStringList& tables = Estimate_LineTables();
    table = tables[0];
    writeFeeLines(db, table, number, e.basic);
    table = tables[1];
    writeFeeLines(db, table, number, e.expenses);
    table = tables[2];
    if (!e.maint.isEmpty()) {
        dao::Recordset rs = db.openRecordset(table);
        for (EstMaintLine& l : e.maint) {
            // The parts cost is the stored quantity times the stored unit price.
            l.部品代 = l.数量 * l.単価.value_or(0);
            rs.addNew();
            rs.setValue(NoColumn, number);
            rs.setValue(QStringLiteral("項目名"), l.項目名);
            rs.setValue(QStringLiteral("技術料"), l.技術料.value_or(0));
            rs.setValue(QStringLiteral("数量"), l.数量);
            rs.setValue(QStringLiteral("単価"), l.単価.value_or(0));
            rs.setValue(QStringLiteral("部品代"), l.部品代);
            rs.setValue(QStringLiteral("部品コード"), l.部品コード);
            rs.update();
        }
    }
    table = tables[3];
    if (!e.other.isEmpty()) {
        dao::Recordset rs = db.openRecordset(table);
        for (EstOtherLine& l : e.other) {
            // 数量 2.5 at 単価 300 gives 750; a line without a unit price gives 0, whatever 部品代 it
            // came with.
            l.部品代 = l.数量 * l.単価.value_or(0);
            rs.addNew();
            rs.setValue(NoColumn, number);
            rs.setValue(QStringLiteral("非課税"), l.非課税);
            rs.setValue(QStringLiteral("区分"), l.区分 ? QVariant(*l.区分) : QVariant());
            rs.setValue(QStringLiteral("項目名"), l.項目名);
            rs.setValue(QStringLiteral("技術料"), l.技術料.value_or(0));
            rs.setValue(QStringLiteral("数量"), l.数量);
            rs.setValue(QStringLiteral("単価"), l.単価.value_or(0));
            rs.setValue(QStringLiteral("部品代"), l.部品代);
            rs.update();
        }
    }
    table = tables[4];
    writeFeeLines(db, table, number, e.discounts);
}

void report(DbResult result, const QString& table)
{
    // The error is set first because DbError_Report is given nothing but the title.
    Err_Raise(result, DbName, table);
    DbError_Report(SaveTitle);
}

// How a save ended when no exception was thrown. The two refusals are decided before anything is
// written.
enum class Saved { Yes, SourceGone, ChangedElsewhere };

// Writes the estimate in a transaction of its own on the shared workspace, so `db` must have been
// opened in that workspace, as saveOpen asks. Each return before the commit abandons the
// transaction. `e` receives the final number and parts costs even if a later step fails, so the
// caller passes a copy.
Saved saveIn(dao::Database& db, QString& table, int mode, int32_t sourceNo, StoredEstimate& e, int digits,
             const StoredEstimate* opened)
{
    table = HeaderTable;
    // Begun before the checks, so that the estimate examined and the estimate replaced belong to
    // the same transaction.
    dao::Transaction t = DaoWs().beginTrans();
    // Number and vehicle must both match: a number that now belongs to another vehicle counts as
    // gone.
    const dao::Criteria source{{NoColumn, sourceNo}, {QStringLiteral("車両ID"), e.header.車両ID}};
    // A copy needs its source to exist too, although it reads nothing more from it; other modes
    // have no source to look for.
    if (mode == EstSaveChange || mode == EstSaveCopy) {
        dao::Recordset rs = db.openRecordset(HeaderTable, dao::dbReadOnly, source);
        if (rs.eof())
            return Saved::SourceGone;
    }
    // Without `opened` there is nothing to compare with, and the change overwrites what is stored.
    if (mode == EstSaveChange && opened) {
        // The change replaces the whole estimate: it goes only over the estimate the screen loaded.
        MasterCall call{HeaderTable, DbName};
        StoredEstimate now;
        // An estimate that cannot be read back counts as changed, just like one with a different
        // header or line.
        if (loadInto(db, call, sourceNo, e.header.車両ID, now) != DbOk || !(now == *opened))
            return Saved::ChangedElsewhere;
    }
    if (mode == EstSaveChange) {
        // A change keeps its number, whatever number the given header holds.
        e.header.見積No = sourceNo;
        dao::Recordset rs = db.openRecordset(HeaderTable, 0, source);
        rs.edit();
        setHeader(rs, e.header, true);
        rs.update();
        rs.close();
        // The old lines go and the new set is written below, so added, removed and reordered lines
        // need no matching. Should the writing fail, the uncommitted transaction takes the
        // deletions back with it.
        for (const QString& lines : Estimate_LineTables()) {
            table = lines;
            db.execute(QStringLiteral("DELETE FROM %1 WHERE \"見積No\" = ?").arg(db.qualified(lines)),
                       {sourceNo});
        }
        table = HeaderTable;
    } else {
        // The number is taken here, inside the transaction that the unique index backs.
        e.header.見積No = freeNumber(db, e.header.見積No, EstimateNo_Limit(EstimateNo_Digits(digits)));
        dao::Recordset rs = db.openRecordset(HeaderTable);
        rs.addNew();
        setHeader(rs, e.header, false);
        rs.update();
    }
    // Must follow both branches above, since each of them settles the number that the lines carry.
    writeLines(db, table, e.header.見積No, e);
    table = HeaderTable;
    t.commit();
    return Saved::Yes;
}

// Serves the destructor as well, from which no exception may escape, and accepts an empty pointer.
void closeQuietly(const std::shared_ptr<dao::Database>& db)
{
    try {
        if (db)
            db->close();
    } catch (const std::exception&) {
        // detaching never fails a save
    }
}

} // namespace

// The order is a contract: loadInto and writeLines pick the tables by position. A reordering here
// without one there would send lines to the wrong table.
const QStringList& Estimate_LineTables()
{
    static const QStringList kTables{QStringLiteral("D基本料金"), QStringLiteral("D諸費用"),
                                     QStringLiteral("D整備料金"), QStringLiteral("Dその他"),
                                     QStringLiteral("D値引き")};
    return kTables;
}

QVector<schema::Table> Estimate_TableDecls()
{
    // The first three header columns stand where the first files had them; the others follow.
    schema::Table header{HeaderTable,
                         QStringLiteral("概算見積"),
                         0,
                         {estimateColumn("車両ID", T::Text, 12), estimateColumn("見積No", T::Long),
                          estimateColumn("車両No", T::Text, 15), estimateColumn("顧客名"),
                          estimateColumn("担当者"), estimateColumn("整備分類", T::Integer),
                          estimateColumn("走行距離", T::Long), estimateColumn("発行回数", T::Integer),
                          estimateColumn("発行年月日", T::Date), estimateColumn("発行時刻", T::Text, 5),
                          estimateColumn("受付年月日", T::Date), estimateColumn("消費税調整", T::Integer)},
                         {{NoColumn}},
                         {{QStringLiteral("車両ID")}}};
    const QVector<schema::Column> maint{estimateColumn("項目名"),
                                        estimateColumn("技術料", T::Long),
                                        estimateColumn("数量", T::Double),
                                        estimateColumn("単価", T::Long),
                                        estimateColumn("部品代", T::Double),
                                        estimateColumn("部品コード", T::Integer)};
    const QVector<schema::Column> other{estimateColumn("非課税", T::Integer),
                                        estimateColumn("区分", T::Integer),
                                        estimateColumn("項目名"),
                                        estimateColumn("技術料", T::Long),
                                        estimateColumn("数量", T::Double),
                                        estimateColumn("単価", T::Long),
                                        estimateColumn("部品代", T::Double)};
    // This order is independent of the one in Estimate_LineTables, which is the one that reading
    // and saving go by.
    return {header,
            lineTable("D基本料金", feeColumns()),
            lineTable("D整備料金", maint),
            lineTable("D諸費用", feeColumns()),
            lineTable("D値引き", feeColumns()),
            lineTable("Dその他", other),
            masterTable("M基本料金", "基本料金",
                        {estimateColumn("項目名"), estimateColumn("金額", T::Long),
                         estimateColumn("非課税", T::Integer)}),
            masterTable("M諸費用", "諸費用",
                        {estimateColumn("項目名"), estimateColumn("金額", T::Long),
                         estimateColumn("非課税", T::Integer)}),
            masterTable("Mその他", "その他",
                        {estimateColumn("項目名"), estimateColumn("技術料", T::Long),
                         estimateColumn("数量", T::Double), estimateColumn("単価", T::Long),
                         estimateColumn("非課税", T::Integer)}),
            masterTable("M値引き", "値引き",
                        {estimateColumn("項目名"), estimateColumn("金額", T::Long),
                         estimateColumn("非課税", T::Integer)}),
            masterTable("M担当者", "担当者", {estimateColumn("担当者名")})};
}

// ---- numbers

int EstimateNo_Digits(int setting)
{
    // A setting of 0 is taken as 2 and one of 12 as 10.
    return std::clamp(setting, 2, 10);
}

int32_t EstimateNo_Limit(int digits)
{
    // Calculated in 64 bits: 4 digits give 9999, while 10 digits would give 9999999999, which is
    // cut to 2147483647, the largest number the column type int32_t can pass on.
    int64_t limit = 1;
    for (int i = 0; i < EstimateNo_Digits(digits); ++i)
        limit *= 10;
    return int32_t(std::min<int64_t>(limit - 1, std::numeric_limits<int32_t>::max()));
}

int32_t EstimateNo_Next(int64_t number, int digits)
{
    const int64_t next = number + 1;
    // With 4 digits 9998 is followed by 9999 and 9999 by 1; a negative result also goes to 1.
    return next > EstimateNo_Limit(digits) || next < 1 ? 1 : int32_t(next);
}

QString EstimateNo_Text(int64_t number, int digits, int format)
{
    // The digits are clamped as they are for the limit, so that the printed width and the range of
    // numbers agree.
    return settings::estimateNumberText(number, EstimateNo_Digits(digits), format);
}

int32_t EstimateNo_Propose(const QString& setting, int32_t highest, int digits)
{
    const double value = vb::Val(setting);
    // A setting above the highest stored number is proposed as it stands, otherwise the highest
    // plus one: with 100 stored, "120" gives 120 and "100" gives 101. The cap of 4.0e9 keeps a
    // huge setting within what the cast can hold and is still above any limit, so such a setting
    // ends at 1.
    const int64_t e = value > highest ? int64_t(std::min(value, 4.0e9)) : int64_t(highest) + 1;
    return e > EstimateNo_Limit(digits) || e < 1 ? 1 : int32_t(e);
}

int32_t EstimateNo_Highest()
{
    int32_t highest = 0;
    Master_Read(DbName, DbName, HeaderTable, [&](dao::Database& db, MasterCall&) -> DbResult {
        dao::Recordset rs = db.openQuery(
            QStringLiteral("SELECT Max(\"見積No\") AS MaxValue FROM %1").arg(db.qualified(HeaderTable)));
        // Max over an empty table gives one row with Null, hence the second test; 0 then makes the
        // first proposal 1 when the setting is empty.
        highest = rs.eof() || rs.value(0).isNull() ? 0 : vb::CLng(rs.value(0));
        return DbOk;
    });
    return highest;
}

// Writes the proposal itself to the setting, not the number after it. Nothing is held for the
// caller: a second call before a save can return the same number, and freeNumber decides at the
// save.
int32_t EstimateNo_Reserve()
{
    // Queried before changeSetting, so that SYSINIT.ini is not kept locked during a database read.
    const int32_t highest = EstimateNo_Highest();
    const int digits = settings::mitsumoriIni().EstimateDigits;
    return changeSetting([&](const QString& now) { return EstimateNo_Propose(now, highest, digits); });
}

void EstimateNo_Advance(int32_t stored)
{
    const int digits = settings::mitsumoriIni().EstimateDigits;
    // A setting already past the stored number (another workstation's advance, a number set ahead on the
    // settings screen) stays.
    changeSetting([&](const QString& now) {
        const double value = vb::Val(now);
        // After storing 120, a setting of 125 stays and one of 120 becomes 121. A setting above
        // the limit is dropped in favour of the number after the stored one.
        return value > stored && value <= EstimateNo_Limit(digits) ? int32_t(value)
                                                                   : EstimateNo_Next(stored, digits);
    });
}

// ---- estimates

namespace
{

QVector<EstimateHeader> listIn(dao::Database& db, const QString& carIdDb)
{
    QVector<EstimateHeader> out;
    // Estimates issued on the same day follow their time, and those with equal times the order of
    // insertion.
    for (dao::Recordset rs = db.openQuery(
             QStringLiteral(
                 "SELECT * FROM %1 WHERE \"車両ID\" = ? ORDER BY \"発行年月日\", \"発行時刻\", rowid")
                 .arg(db.qualified(HeaderTable)),
             {carIdDb}, HeaderTable);
         !rs.eof(); rs.moveNext())
        out.push_back(headerOf(rs));
    return out;
}

} // namespace

EstimateReader::EstimateReader()
{
    try {
        db_ = dao::Database::open(Master_Path(QString(), DbName), true);
    } catch (const dao::DaoError& e) {
        // The constructor throws instead of leaving a reader without a database, so list and load
        // can use db_ without a test.
        throw DbError::fromResult(e.isLockError() ? DbLocked : DbNotOpened, DbName, HeaderTable);
    }
}

EstimateReader::~EstimateReader()
{
    closeQuietly(db_);
}

// Failures come out as DbError, whereas load returns them as a result code; callers of the two
// need different handling.
QVector<EstimateHeader> EstimateReader::list(const QString& carIdDb)
{
    try {
        return listIn(*db_, carIdDb);
    } catch (const dao::DaoError& e) {
        throw DbError::fromResult(Frame_ResultOf(e), DbName, HeaderTable);
    } catch (const std::exception&) {
        throw DbError::fromResult(DbTableError, DbName, HeaderTable);
    }
}

DbResult EstimateReader::load(int32_t number, StoredEstimate& out, const QString& carIdDb)
{
    // Declared outside the try block, so that the table reached before an exception is still known
    // below.
    MasterCall call{HeaderTable, DbName};
    DbResult r = DbOk;
    try {
        r = loadInto(*db_, call, number, carIdDb, out);
    } catch (const dao::DaoError& e) {
        r = Frame_ResultOf(e);
    } catch (const std::exception&) {
        r = DbTableError;
    }
    // Set after a success as well, when the table is the header again.
    storeState().AccDbName = DbName;
    storeState().AccTblName = call.table;
    return r;
}

// Opens and closes the database for this one list; a DbError from either step goes on to the
// caller.
QVector<EstimateHeader> Estimate_List(const QString& carIdDb)
{
    EstimateReader reader;
    return reader.list(carIdDb);
}

DbResult Estimate_Load(int32_t number, StoredEstimate& out, const QString& carIdDb)
{
    try {
        EstimateReader reader;
        return reader.load(number, out, carIdDb);
    } catch (const DbError& e) {
        storeState().AccDbName = DbName;
        storeState().AccTblName = HeaderTable;
        // Takes the base off the error number again, so that a failed opening returns the same
        // kind of code as a failed load.
        return e.number() - ErrBase;
    }
}

// Returns true once the estimate is committed. Failures and refusals are told to the user here, so
// the caller shows no message of its own; giving up the lock wait is the silent case.
bool Estimate_Save(int mode, int32_t sourceNo, StoredEstimate& est, int digits, const StoredEstimate* opened)
{
    std::shared_ptr<dao::Database> db;
    try {
        bool cancelled = false;
        db = Master_Open(saveOpen(), cancelled);
        if (cancelled)
            return false; // the user gave up waiting: nothing written, nothing more to say
    } catch (const dao::DaoError& e) {
        report(e.isLockError() ? DbLocked : DbNotOpened, HeaderTable);
        return false;
    }
    // The save works on a copy: after a failure `est` still has its old number and parts costs,
    // and the screen can try again with it.
    StoredEstimate work = est;
    QString table = HeaderTable;
    Saved saved = Saved::Yes;
    DbResult failed = DbOk;
    try {
        saved = saveIn(*db, table, mode, sourceNo, work, digits, opened);
    } catch (const dao::DaoError& e) {
        failed = Frame_ResultOf(e);
    } catch (const std::exception&) {
        failed = DbTableError; // a value that does not fit its column
    }
    // Closed before any message box below, so that the shared database is not kept open while the
    // user reads.
    closeQuietly(db);
    if (failed != DbOk) {
        report(failed, table);
        return false;
    }
    if (saved == Saved::SourceGone) {
        Msg_Exclamation(QStringLiteral("該当するﾃﾞｰﾀが存在しません。"), SaveTitle, 0);
        return false;
    }
    if (saved == Saved::ChangedElsewhere) {
        // Filled by hand just to obtain the refusal text used for changed rows; no row guard ran
        // here.
        RowGuard refused;
        refused.outcome = RowGuard::Changed;
        Msg_Exclamation(Row_RefusalText(refused, QStringLiteral("見積No[%1]").arg(sourceNo)), SaveTitle, 0);
        return false;
    }
    est = std::move(work);
    return true;
}

// ---- masters

QVector<EstItemRow> EstItems_Read(int group)
{
    // The positions are the group numbers. Group 2 has no item master in this list, and value()
    // also gives an empty name for a number outside the list, so both return no rows.
    static const QStringList kMasters{QStringLiteral("M基本料金"), QStringLiteral("M諸費用"), QString(),
                                      QStringLiteral("Mその他"), QStringLiteral("M値引き")};
    const QString table = kMasters.value(group);
    QVector<EstItemRow> rows;
    if (table.isEmpty())
        return rows;
    const bool other = group == 3;
    Master_Read(DbName, DbName, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        for (dao::Recordset rs = db.openQuery(
                 QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db.qualified(table)), {}, table);
             !rs.eof(); rs.moveNext()) {
            EstItemRow r;
            r[0] = rs.value(QStringLiteral("非課税"));
            r[1] = rs.value(QStringLiteral("項目名"));
            // Place 2 holds the amount in each group, under another column name in group 3. Places
            // 3 and 4 are filled for group 3 alone and otherwise keep their initial values.
            r[2] = rs.value(other ? QStringLiteral("技術料") : QStringLiteral("金額"));
            if (other) {
                r[3] = rs.value(QStringLiteral("数量"));
                r[4] = rs.value(QStringLiteral("単価"));
            }
            rows.push_back(r);
        }
        return DbOk;
    });
    return rows;
}

QStringList EstPersons_Read()
{
    const QString table = QStringLiteral("M担当者");
    QStringList names;
    Master_Read(DbName, DbName, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        for (dao::Recordset rs = db.openQuery(
                 QStringLiteral("SELECT \"担当者名\" FROM %1 ORDER BY rowid").arg(db.qualified(table)));
             !rs.eof(); rs.moveNext())
            names << rs.value(0).toString();
        return DbOk;
    });
    return names;
}

// The header is the one estimate table with the vehicle's ID; the lines hang on 見積No and need no
// change. No transaction is begun here, so joining this to other changes is up to the caller. An
// `oldKey` without estimates changes nothing.
void Estimates_Rekey(dao::Database& db, const QString& oldKey, const QString& newKey, const QString& newId)
{
    db.execute(QStringLiteral("UPDATE %1 SET \"車両ID\" = ?, \"車両No\" = ? WHERE \"車両ID\" = ?")
                   .arg(db.qualified(QStringLiteral("D概算見積"))),
               {newKey, newId, oldKey});
}

} // namespace lm
