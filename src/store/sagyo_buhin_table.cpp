#include "store/sagyo_buhin_table.h"

#include "platform/dao/dao_error.h"
#include "store/job_row_access.h"
#include "store/line_layout.h"
#include "vehicle/vehicle_id.h"

#include <array>

namespace lm
{

namespace
{

constexpr int kTablesWithLines = 4;
constexpr int kTables = 5;
constexpr int kVisits = 5;

// What differs between the two twin families.
struct LineFamily {
    LineFamily(const QString& name, JobDb db) : table(name), history(db)
    {
        for (int n = 1; n <= kTables; ++n)
            tables[size_t(n - 1)] = table + QString::number(n);
    }
    QString table;                       // family name: "F作業", "F部品"
    JobDb history;                       // database of the visits not in progress
    std::array<QString, kTables> tables; // the family's tables, "F作業1" to "F作業5", spelt once
};

const LineFamily kWork{QStringLiteral("F作業"), JobDb::Sagyo};
const LineFamily kParts{QStringLiteral("F部品"), JobDb::Buhin};

// The family's table n (from 1).
const QString& tableName(const LineFamily& f, int n)
{
    return f.tables.at(size_t(n - 1));
}

int codeColumn(int group)
{
    return 4 * group + 1;
}

// The tables a mode works on, the name of the one in hand kept for the error report.
struct Pass {
    const LineFamily& family;
    int mode;
    QString key;        // stored form of the vehicle ID
    QString newKey;     // stored form of NewId (mode 6)
    QString current;    // table being processed
    bool board = false; // the pass works on インデックス.mdb
};

dao::Recordset openPassTable(dao::Database& d, Pass& p, int n)
{
    p.current = tableName(p.family, n);
    return d.openRecordset(p.current, p.mode == ModeRead ? dao::dbReadOnly : dao::dbDenyWrite);
}

bool findVisit(dao::Recordset& rs, const QString& key, int visit)
{
    rs.findFirst(QStringLiteral("車両ID"), key + QString::number(visit));
    return !rs.noMatch();
}

// A group's code column that holds no line (null or empty): its lines stay empty, whatever the other two
// columns hold.
bool holdsNoLine(const dao::StoredCell& codes)
{
    return codes.kind == dao::StoredCell::Null ||
           ((codes.kind == dao::StoredCell::Text || codes.kind == dao::StoredCell::Blob) && codes.size == 0);
}

// The columns a read of a line table takes, three a group: the group's code, action and text where the
// code holds a line, else Null. A row holds every group, most of them empty, and an empty group's columns
// are never used: the engine does not take them from the row (each text it takes is a copy). Whether the
// code holds a line is asked by its length, not by a comparison, which would take the column's collation.
const dao::Recordset::TakenColumns& lineColumns()
{
    static const dao::Recordset::TakenColumns columns{
        QStringLiteral("lines"), [](const QVector<dao::detail::FieldInfo>& fields) {
            const int last = codeColumn(LineGroups - 1) + 2;
            if (fields.size() <= last)
                throw dao::DaoError(dao::ErrItemNotFound,
                                    QStringLiteral("列 %1 はこのコレクションにありません。").arg(last));
            QStringList list;
            for (int g = 0; g < LineGroups; ++g) {
                const int c = codeColumn(g);
                const QString& code = fields.at(c).quoted;
                const QString holdsLine = QStringLiteral("CASE WHEN length(%1) THEN ").arg(code);
                list << holdsLine + code + QStringLiteral(" END")
                     << holdsLine + fields.at(c + 1).quoted + QStringLiteral(" END")
                     << holdsLine + fields.at(c + 2).quoted + QStringLiteral(" END");
            }
            return list.join(QStringLiteral(", "));
        }};
    return columns;
}

// A visit's lines, table by table until one has no row for it. Each row's columns are taken as the engine
// holds them, those of the groups that hold lines only (lineColumns): only such a group becomes texts.
template <class Rec> DbResult readVisit(dao::Database& d, Pass& p, Rec& rec)
{
    lines::clearLines(rec);
    const dao::Criteria visit{{QStringLiteral("車両ID"), p.key + QString::number(rec.入庫回数)}};
    for (int n = 1; n <= kTablesWithLines; ++n) {
        dao::Recordset rs = openPassTable(d, p, n);
        const dao::Recordset::Take took =
            rs.findFirstTaking(visit, lineColumns(), [&](const dao::StoredCell* cells, int) {
                for (int g = 0; g < LineGroups; ++g) {
                    const dao::StoredCell* group = cells + 3 * g;
                    if (!holdsNoLine(group[0]))
                        lines::unpackGroup(rec, n, g, {group[0].value(), group[1].value(), group[2].value()});
                }
            });
        if (took == dao::Recordset::Take::NoMatch)
            return n == 1 ? DbNotFound : DbOk;
        if (took == dao::Recordset::Take::Found) {
            for (int g = 0; g < LineGroups; ++g) {
                const int c = codeColumn(g);
                lines::unpackGroup(rec, n, g, {rs.value(c), rs.value(c + 1), rs.value(c + 2)});
            }
        }
    }
    return DbOk;
}

template <class Rec> DbResult writeVisit(dao::Database& d, Pass& p, Rec& rec)
{
    for (int n = 1; n <= kTablesWithLines; ++n) {
        p.current = tableName(p.family, n);
        // The line columns of the table are written whole: the row's place is searched, not its values.
        // A visit new on the board starts with empty lines (in the caller's record too): from this table
        // on, nothing of an earlier visit's work is carried into it.
        d.writeByKey(
            p.current, QStringLiteral("車両ID"), p.key + QString::number(rec.入庫回数),
            [&](dao::RowCells& row) {
                for (int g = 0; g < LineGroups; ++g) {
                    const lines::GroupColumns cols = lines::packGroup(rec, n, g);
                    const int c = codeColumn(g);
                    row.setValue(c, cols.codes);
                    row.setValue(c + 1, cols.actions);
                    row.setValue(c + 2, cols.texts);
                }
            },
            [&](dao::RowCells&) {
                if (p.board)
                    lines::clearLines(rec);
            });
    }
    return DbOk;
}

DbResult deleteVisit(dao::Database& d, Pass& p, int visit)
{
    for (int n = 1; n <= kTablesWithLines; ++n) {
        dao::Recordset rs = openPassTable(d, p, n);
        if (findVisit(rs, p.key, visit))
            rs.remove();
    }
    return DbOk;
}

// Modes 5 and 6 on one database: every visit of every table. Mode 5 answers 4 when nothing was deleted.
DbResult allVisits(dao::Database& d, Pass& p)
{
    DbResult result = DbNotFound;
    for (int n = 1; n <= kTables; ++n) {
        dao::Recordset rs = openPassTable(d, p, n);
        for (int v = 1; v <= kVisits; ++v) {
            const bool found = findVisit(rs, p.key, v);
            if (p.mode == ModeRekey) {
                if (found) {
                    rs.edit();
                    rs.setValue(QStringLiteral("車両ID"), p.newKey + QString::number(v));
                    rs.update();
                }
                result = DbOk;
            } else if (found) {
                rs.remove();
                result = DbOk;
            }
        }
    }
    return result;
}

template <class Rec> DbResult passWork(dao::Database& d, Pass& p, Rec& rec)
{
    try {
        switch (p.mode) {
        case ModeRead:
            return readVisit(d, p, rec);
        case ModeWrite:
            return writeVisit(d, p, rec);
        case ModeDelete:
            return deleteVisit(d, p, rec.入庫回数);
        case ModeDeleteAll:
        case ModeRekey:
            return allVisits(d, p);
        default:
            return DbOk;
        }
    } catch (const vb::VbError&) {
        // Stored data that breaks the layout, or lines that do not fit it.
        throw DbError::fromResult(DbTableError, QString(), p.current);
    }
}

// One pass on one database; a failure is reported (when ShowMsg is -1) under the table in hand.
template <class Rec> DbResult runPartsPass(JobDb db, Pass& p, Rec& rec, int& ShowMsg, PassFailure& failure)
{
    p.current = tableName(p.family, 1);
    p.board = db == JobDb::Index;
    const DbResult r = Row_Run(
        db, p.family.table, ShowMsg, [&](dao::Database& d) { return passWork(d, p, rec); }, &p.current);
    if (r != DbOk && r != DbNotFound)
        failure = {JobDb_Name(db), p.current, false};
    return r;
}

// A line value that the layout cannot hold: result 2, reported naming the table, field and line.
DbResult refuseMisfit(JobDb db, const LineFamily& family, const lines::Misfit& misfit, int ShowMsg)
{
    const QString table = tableName(family, misfit.line / LinesPerTable + 1);
    StoreState& st = storeState();
    st.AccDbName = JobDb_Name(db);
    st.AccTblName = family.table;
    if (ShowMsg == -1) {
        currentError() = ErrState{dao::ErrFieldTooSmall, st.AccDbName,
                                  QStringLiteral("ﾃｰﾌﾞﾙ[%1]の[%2]に入らない値があります｡(%3行目)")
                                      .arg(table, misfit.field)
                                      .arg(misfit.line + 1)};
        DbError_Report(st.AccDbName + QStringLiteral(" データベース"));
    }
    return DbTableError;
}

template <class Rec>
DbResult lineAccess(const LineFamily& family, int mode, Rec& rec, int& ShowMsg, const QString& NewId,
                    const NotFoundFlag& ShowNotFound)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    StoreState& st = storeState();
    Pass p{family, mode, RegNo_Convert(rec.車両ID, 1), RegNo_Convert(NewId, 1), QString()};
    const bool probes = st.UseIndexDB == -1;
    const bool everyVisit = mode == ModeDeleteAll || mode == ModeRekey;

    // Database of a pass; nullopt after a failed probe (result in `failed`, names set).
    // Deleting or re-keying every visit reaches the board copy whatever slot the record names.
    auto choose = [&](bool firstPass, DbResult& failed) {
        return Row_PassDb(
            probes, rec.車両ID, family.table, family.history, firstPass,
            [&](uint8_t visit) { return everyVisit || visit == rec.入庫回数; }, failed);
    };

    if (everyVisit) {
        QVector<JobDb> preopen;
        if (probes)
            preopen << JobDb::Index;
        preopen << family.history;
        return Rekey_InTransaction(preopen, family.table, ShowMsg, [&](int& quiet, PassFailure& failure) {
            for (bool first = true;; first = false) {
                DbResult failed = DbOk;
                const std::optional<JobDb> db = choose(first, failed);
                if (!db) {
                    failure = {dbname::Index, family.table, true};
                    return failed;
                }
                const DbResult r = runPartsPass(*db, p, rec, quiet, failure);
                if ((r != DbOk && r != DbNotFound) || *db != JobDb::Index)
                    return r;
            }
        });
    }

    DbResult failed = DbOk;
    const std::optional<JobDb> db = choose(true, failed);
    if (!db)
        return failed;
    if (mode == ModeWrite) {
        // Nothing is written when a line would break the layout of the lines after it.
        const lines::Misfit misfit = lines::firstMisfit(rec);
        if (misfit.line >= 0)
            return refuseMisfit(*db, family, misfit, ShowMsg);
    }
    PassFailure failure;
    const DbResult r = runPartsPass(*db, p, rec, ShowMsg, failure);
    if (r == DbNotFound && showNotFound) {
        Frame_NotFound(rec.車両ID, family.table, true);
        lines::clearLines(rec);
    }
    return r;
}

// Columns of one family table: the key, then per group code, action, text and a spare column.
schema::Table familyTable(const LineFamily& f, int n, const QString& actionName, int actionWidth,
                          const QString& textName, int databases)
{
    schema::Table t;
    t.name = tableName(f, n);
    t.databases = databases;
    t.columns << schema::Column{QStringLiteral("車両ID"), dao::ColumnType::Text, 13};
    for (int g = 1; g <= LineGroups; ++g) {
        const QString no = QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0'));
        t.columns << schema::Column{QStringLiteral("コード") + no, dao::ColumnType::Text, 48}
                  << schema::Column{actionName + no, dao::ColumnType::Text, actionWidth}
                  << schema::Column{textName + no, dao::ColumnType::Memo, 0}
                  << schema::Column{QStringLiteral("予備") + no, dao::ColumnType::Text, 0};
    }
    t.uniqueKeys << QStringList{QStringLiteral("車両ID")};
    return t;
}

// Every table of a family, under one description.
QVector<schema::Table> familyTables(const LineFamily& f, const QString& description,
                                    const QString& actionName, int actionWidth, const QString& textName,
                                    int databases)
{
    QVector<schema::Table> out;
    for (int n = 1; n <= kTables; ++n) {
        schema::Table t = familyTable(f, n, actionName, actionWidth, textName, databases);
        t.description = description;
        out << t;
    }
    return out;
}

// One column of every line: its name without the line's number, and the array member that holds it.
template <class Rec, class Array> struct LineColumn {
    QString name;
    Array Rec::*member;
};

// The columns of the lines in the table's order: the line's columns one after another, each named with
// the line's number (区分1, コード1, …, 区分2, …).
template <class Rec, class... Arrays>
fields::FieldList<Rec> lineFields(const LineColumn<Rec, Arrays>&... columns)
{
    fields::FieldList<Rec> l;
    for (int i = 0; i < LineCount; ++i) {
        const QString n = QString::number(i + 1);
        (l << ... << fields::field(columns.name + n, columns.member, i));
    }
    return l;
}

} // namespace

const fields::FieldList<SagyoRec>& Sagyo_LineFields()
{
    static const fields::FieldList<SagyoRec> list =
        lineFields(LineColumn{QStringLiteral("区分"), &SagyoRec::区分},
                   LineColumn{QStringLiteral("コード"), &SagyoRec::コード},
                   LineColumn{QStringLiteral("処置"), &SagyoRec::処置},
                   LineColumn{QStringLiteral("指示名"), &SagyoRec::指示名});
    return list;
}

const fields::FieldList<BuhinRec>& Buhin_LineFields()
{
    static const fields::FieldList<BuhinRec> list =
        lineFields(LineColumn{QStringLiteral("区分"), &BuhinRec::区分},
                   LineColumn{QStringLiteral("コード"), &BuhinRec::コード},
                   LineColumn{QStringLiteral("数量"), &BuhinRec::数量},
                   LineColumn{QStringLiteral("部品名"), &BuhinRec::部品名});
    return list;
}

DbResult Sagyo_Access(int mode, SagyoRec& rec, int& ShowMsg, const QString& NewId,
                      const NotFoundFlag& ShowNotFound)
{
    return lineAccess(kWork, mode, rec, ShowMsg, NewId, ShowNotFound);
}

DbResult Buhin_Access(int mode, BuhinRec& rec, int& ShowMsg, const QString& NewId,
                      const NotFoundFlag& ShowNotFound)
{
    return lineAccess(kParts, mode, rec, ShowMsg, NewId, ShowNotFound);
}

QVector<schema::Table> Sagyo_TableDecls()
{
    return familyTables(kWork, QStringLiteral("作業明細"), QStringLiteral("処置"), 3,
                        QStringLiteral("指示名"), schema::InIndex | schema::InSagyo);
}

QVector<schema::Table> Buhin_TableDecls()
{
    return familyTables(kParts, QStringLiteral("部品明細"), QStringLiteral("数量"), 12,
                        QStringLiteral("部品名"), schema::InIndex | schema::InBuhin);
}

} // namespace lm
