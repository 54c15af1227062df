/*
 * Reads, writes, deletes and re-keys a vehicle's service row, which lives in インデックス.mdb or in
 * LM7y0データ.mdb. The public accessors pass a record, its field list and its table names to
 * olderAccess, which probes the index to pick the database and lets runOlderPass open it, run the
 * mode and turn exceptions into results. The field lists tie record members to columns and also
 * feed the table declarations, so a change to a list changes both the access and the schema. The
 * remaining functions name the replacement-interval tables and their columns.
 */
#include "store/older_service.h"

#include "store/job_row_access.h"

namespace lm
{

namespace
{

using fields::atOrdinal;
using fields::field;

// The standard row has a different table name in each database, while the custom row uses one name
// in both.
const QString kStdBoard = QStringLiteral("Fサービス7y0");
const QString kStdOlder = QStringLiteral("Fサービス");
const QString kCustom = QStringLiteral("F後日整備");

// Turns a 0-based part index into the two-digit column suffix: 0 gives "01", 13 gives "14".
QString partNo(int i)
{
    return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// 平均距離 and 使用条件 by name, the part block by position (five columns per part from position 3),
// then 最終実行日, the wear values and 担当者 by name.
template <class Rec, int Parts>
fields::FieldList<Rec> olderFields(const QVector<std::pair<QString, float Rec::*>>& wear)
{
    fields::FieldList<Rec> l{field(QStringLiteral("平均距離"), &Rec::平均距離),
                             field(QStringLiteral("使用条件"), &Rec::使用条件)};
    // The loop stops at Parts although the arrays have Parts + 1 elements. The last element
    // therefore has no field, which is what keeps it out of reading, writing and clearing.
    for (int i = 0; i < Parts; ++i) {
        // Part 0 takes positions 3 to 7 and part 1 takes 8 to 12; the last standard part (i = 13)
        // takes 68 to 72 and the last custom one (i = 23) 118 to 122. Another column per part
        // would need a new factor here and new offsets below.
        const int at = 3 + 5 * i;
        l << atOrdinal(field(QStringLiteral("交換状態") + partNo(i), &Rec::交換状態, i), at)
          << atOrdinal(field(QStringLiteral("前回点検日") + partNo(i), &Rec::前回点検日, i), at + 1)
          << atOrdinal(field(QStringLiteral("交換予定日") + partNo(i), &Rec::交換予定日, i), at + 2)
          << atOrdinal(field(QStringLiteral("前回点検距離") + partNo(i), &Rec::前回点検距離, i), at + 3)
          << atOrdinal(field(QStringLiteral("予備値") + partNo(i), &Rec::予備値, i), at + 4);
    }
    l << field(QStringLiteral("最終実行日"), &Rec::最終実行日);
    for (const auto& [name, member] : wear)
        l << field(name, member);
    l << field(QStringLiteral("担当者"), &Rec::担当者, 50);
    return l;
}

// Built on the first call and kept for the life of the program, so callers may hold the reference.
const fields::FieldList<Service7y0Rec>& standardFields()
{
    using R = Service7y0Rec;
    static const fields::FieldList<R> list = olderFields<R, Service7y0Parts>({
        {QStringLiteral("今回タイヤ残溝FL"), &R::今回タイヤ残溝FL},
        {QStringLiteral("今回タイヤ残溝FR"), &R::今回タイヤ残溝FR},
        {QStringLiteral("今回タイヤ残溝RL"), &R::今回タイヤ残溝RL},
        {QStringLiteral("今回タイヤ残溝RR"), &R::今回タイヤ残溝RR},
        {QStringLiteral("今回パッドライニング残厚FL"), &R::今回パッドライニング残厚FL},
        {QStringLiteral("今回パッドライニング残厚FR"), &R::今回パッドライニング残厚FR},
        {QStringLiteral("今回パッドライニング残厚RL"), &R::今回パッドライニング残厚RL},
        {QStringLiteral("今回パッドライニング残厚RR"), &R::今回パッドライニング残厚RR},
        {QStringLiteral("前回タイヤ残溝FL"), &R::前回タイヤ残溝FL},
        {QStringLiteral("前回タイヤ残溝FR"), &R::前回タイヤ残溝FR},
        {QStringLiteral("前回タイヤ残溝RL"), &R::前回タイヤ残溝RL},
        {QStringLiteral("前回タイヤ残溝RR"), &R::前回タイヤ残溝RR},
        {QStringLiteral("前回パッドライニング残厚FL"), &R::前回パッドライニング残厚FL},
        {QStringLiteral("前回パッドライニング残厚FR"), &R::前回パッドライニング残厚FR},
        {QStringLiteral("前回パッドライニング残厚RL"), &R::前回パッドライニング残厚RL},
        {QStringLiteral("前回パッドライニング残厚RR"), &R::前回パッドライニング残厚RR},
    });
    return list;
}

// Unlike the standard row, this one keeps wear per axle (F, R) instead of per wheel, and pads and
// linings in separate columns.
const fields::FieldList<AftMenteRec>& customFields()
{
    using R = AftMenteRec;
    static const fields::FieldList<R> list = olderFields<R, AftMenteParts>({
        {QStringLiteral("今回タイヤ残溝F"), &R::今回タイヤ残溝F},
        {QStringLiteral("今回タイヤ残溝R"), &R::今回タイヤ残溝R},
        {QStringLiteral("今回パッド残厚F"), &R::今回パッド残厚F},
        {QStringLiteral("今回パッド残厚R"), &R::今回パッド残厚R},
        {QStringLiteral("今回ライニング残厚F"), &R::今回ライニング残厚F},
        {QStringLiteral("今回ライニング残厚R"), &R::今回ライニング残厚R},
        {QStringLiteral("前回タイヤ残溝F"), &R::前回タイヤ残溝F},
        {QStringLiteral("前回タイヤ残溝R"), &R::前回タイヤ残溝R},
        {QStringLiteral("前回パッド残厚F"), &R::前回パッド残厚F},
        {QStringLiteral("前回パッド残厚R"), &R::前回パッド残厚R},
        {QStringLiteral("前回ライニング残厚F"), &R::前回ライニング残厚F},
        {QStringLiteral("前回ライニング残厚R"), &R::前回ライニング残厚R},
    });
    return list;
}

// The clear value of a column of the given type: 0, the zero date or an empty text.
QVariant clearValue(dao::ColumnType type)
{
    // The numeric column types share the default branch.
    switch (type) {
    case dao::ColumnType::Date:
        return QVariant(dao::zeroDate());
    case dao::ColumnType::Text:
    case dao::ColumnType::Memo:
        return QVariant(QString());
    default:
        return QVariant(0);
    }
}

// Every stored member back to its clear value; 車両ID and the unstored last array element stay.
template <class Rec> void clearStored(Rec& rec, const fields::FieldList<Rec>& list)
{
    // Goes through the field's own read step, as if the clear value had come from a row, so each
    // member gets it in its own type.
    for (const fields::Field<Rec>& f : list)
        f.read(rec, clearValue(f.column.type));
}

// The two table names of one row layout; runOlderPass takes the one that belongs to the database
// it opens.
struct Variant {
    QString boardTable; // in インデックス.mdb
    QString olderTable; // in LM7y0データ.mdb
};

// The frame's one-row modes on the table of one pass: the part columns are found by position through
// the field list; a miss of mode 6 answers 4, and the clear step leaves the unstored last part.
template <class Rec>
DbResult runMode(dao::Database& db, int mode, Rec& rec, const QString& NewId, bool showNotFound,
                 const QString& table, bool onBoard, const fields::FieldList<Rec>& list)
{
    RowTable t;
    t.table = table;
    t.rekeyMissNotFound = true;
    RowHandlers h = fieldHandlers(rec, list);
    // Replaces the clear step of the handlers. The lambda holds references to rec and list, which
    // outlive h because h is used only within this call.
    h.clear = [&rec, &list] { clearStored(rec, list); };
    return RowTable_Mode(t, !onBoard, mode, rec.車両ID, NewId, showNotFound, h, db);
}

// One pass on インデックス.mdb (onBoard) or LM7y0データ.mdb: open, run the mode, map errors to results,
// report a failure when ShowMsg is -1, and leave the names of the pass.
template <class Rec>
DbResult runOlderPass(bool onBoard, const Variant& v, int mode, Rec& rec, const QString& NewId,
                      bool showNotFound, int& ShowMsg, const fields::FieldList<Rec>& list)
{
    const QString dbName = onBoard ? dbname::Index : dbname::OlderFamily;
    const QString table = onBoard ? v.boardTable : v.olderTable;
    std::shared_ptr<dao::Database> db;
    // The インデックス.mdb handle is a shared one fetched from JobDb_Handle, while LM7y0データ.mdb is
    // opened here under its alias. Failure on either side leaves db null and meets the same check
    // below.
    if (onBoard) {
        if (IndexDB_Open(ShowMsg) == DbOk)
            db = JobDb_Handle(JobDb::Index);
    } else {
        try {
            db = DaoWs().openDatabase(JobDb_Path(dbname::OlderFamily), OlderFamilyAlias);
        } catch (const dao::DaoError&) {
            db.reset();
        }
    }
    if (!db) {
        Frame_Fail(DbNotOpened, dbName, table, ShowMsg);
        return DbNotOpened;
    }
    DbResult r = DbOk;
    try {
        r = runMode(*db, mode, rec, NewId, showNotFound, table, onBoard, list);
    } catch (const dao::DaoError& e) {
        r = Frame_ResultOf(e);
    } catch (const vb::VbError&) {
        r = DbTableError; // a stored value that does not fit its member
    }
    // Only the handle opened by this pass is closed; the shared one stays open. The close stands
    // after the try block so that it also runs when the mode failed with a mapped error, since a
    // handle still holding the alias would make the next open fail.
    if (!onBoard)
        db->close();
    // A missing row is an ordinary answer and is not reported as a failure here.
    if (r != DbOk && r != DbNotFound)
        Frame_Fail(r, dbName, table, ShowMsg);
    storeState().AccDbName = dbName;
    storeState().AccTblName = table;
    return r;
}

// Runs one pass, or two for a re-key of a vehicle on the board. In mode 6 with the vehicle found
// by the probe, the first pass changes インデックス.mdb; if it ends in DbOk or DbNotFound, the loop goes
// round again with first = false and changes LM7y0データ.mdb, whose result is returned.
template <class Rec>
DbResult olderAccess(int mode, Rec& rec, int& ShowMsg, const QString& NewId, const NotFoundFlag& ShowNotFound,
                     const Variant& v, const fields::FieldList<Rec>& list)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    for (bool first = true;; first = false) {
        // The in-progress check reports its own failures and leaves its names.
        const IndexProbe probe = Index_Probe(rec.車両ID);
        if (probe.result != DbOk && probe.result != DbNotFound)
            return probe.result;
        // DbNotFound from the probe means that the vehicle is not on the board, so LM7y0データ.mdb is
        // used. On the second round first is false, which forces that database whatever the probe
        // finds and ends the loop.
        const bool onBoard = first && probe.result == DbOk;
        const DbResult r = runOlderPass(onBoard, v, mode, rec, NewId, showNotFound, ShowMsg, list);
        // Leaves after a single pass unless this was the board half of a re-key; an error in that
        // half also ends the call, so the second database is not touched.
        if (!(onBoard && mode == ModeRekey) || (r != DbOk && r != DbNotFound))
            return r;
    }
}

} // namespace

const fields::FieldList<Service7y0Rec>& SKR_ServiceFields()
{
    return standardFields();
}

const fields::FieldList<AftMenteRec>& AftMente_ServiceFields()
{
    return customFields();
}

DbResult SKR_ServiceRec(int mode, Service7y0Rec& rec, int& ShowMsg, const QString& NewId,
                        const NotFoundFlag& ShowNotFound)
{
    return olderAccess(mode, rec, ShowMsg, NewId, ShowNotFound, Variant{kStdBoard, kStdOlder},
                       standardFields());
}

DbResult AftMente_ServiceRec(int mode, AftMenteRec& rec, int& ShowMsg, const QString& NewId,
                             const NotFoundFlag& ShowNotFound)
{
    return olderAccess(mode, rec, ShowMsg, NewId, ShowNotFound, Variant{kCustom, kCustom}, customFields());
}

QString Term_TableOf(int sindanLimit)
{
    // A value other than 0, 1 or 2 gives a null string, so a caller must test the name before
    // using it in a query.
    if (sindanLimit == 0)
        return TermCustomTable;
    return sindanLimit == 1 || sindanLimit == 2 ? TermTable : QString();
}

QString Term_ColumnName(int i)
{
    // Even indexes are months and odd ones distances, with two columns per driving condition: i =
    // 3 gives 交換走行距離 and 3 / 2 + 1 = 2, so 交換走行距離2.
    return (i % 2 == 0 ? QStringLiteral("交換月数") : QStringLiteral("交換走行距離")) +
           QString::number(i / 2 + 1);
}

QVector<schema::Table> OlderService_TableDecls()
{
    const QString std = QStringLiteral("サービス(旧型)");
    const QString custom = QStringLiteral("後日整備(旧型)");
    // One column list serves both interval tables, which keeps their layouts equal.
    QVector<schema::Column> terms{{QStringLiteral("部品名"), dao::ColumnType::Text, 50}};
    for (int i = 0; i < TermIntervals; ++i)
        terms << schema::Column{Term_ColumnName(i), dao::ColumnType::Long, 0};
    // The standard layout needs a declaration per database because its names differ; the custom
    // table is declared once with both database flags.
    return {fields::vehicleTable(kStdBoard, std, schema::InIndex, standardFields()),
            fields::vehicleTable(kStdOlder, std, schema::InOlderFamily, standardFields()),
            fields::vehicleTable(kCustom, custom, schema::InIndex | schema::InOlderFamily, customFields()),
            schema::Table{TermTable, QStringLiteral("交換時期(標準)"), schema::InOlderFamily, terms, {}},
            schema::Table{
                TermCustomTable, QStringLiteral("交換時期(カスタム)"), schema::InOlderFamily, terms, {}}};
}

} // namespace lm
