/*
 * Reads the premium, insurer, e-JIBAI and office masters and reorders the premium classes. The
 * read functions hand Master_Read a callback that opens a recordset and fills a local captured by
 * reference, which is returned afterwards. The premium functions first check the table name, and
 * Premium_Read the period column too, and give an empty result or false without opening the
 * database when a name is unknown. PremiumClass_MoveToTop opens the database itself, because its
 * two passes over the rows must share one transaction, and turns DAO errors into DbError.
 */
#include "forms/insurance/insurance_masters.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/master_paths.h"

namespace lm::forms
{

namespace
{

const QString kPremiumDb = QStringLiteral("保険料");
const QString kMasterDb = QStringLiteral("各種マスター");
const QString kEJibaiDb = QStringLiteral("自賠責(eJIBAI)");

// Only the names the program knows reach a query as table or column names.
bool knownTable(const QString& table)
{
    return table == kPremiumTable || table == kRevisedPremiumTable;
}

bool knownPeriod(const QString& column)
{
    static const QStringList columns{QStringLiteral("1ヶ月"),  QStringLiteral("12ヶ月"),
                                     QStringLiteral("13ヶ月"), QStringLiteral("24ヶ月"),
                                     QStringLiteral("25ヶ月"), QStringLiteral("36ヶ月"),
                                     QStringLiteral("37ヶ月")};
    return columns.contains(column);
}

// Limits a query to one island kind, so a 優先度 order read with it is the order within that kind.
dao::Criteria ofKind(int islandKind)
{
    return {{QStringLiteral("離島識別"), islandKind}};
}

// Moves to the first row of the class, its stored name compared in the one form (a row saved with blanks
// around its name before names were stored so is found too). False when there is none.
bool toClass(dao::Recordset& rs, const QString& className)
{
    const QString wanted = PremiumClass_Name(className);
    // The search starts at the current row and does not rewind, so callers pass a freshly opened
    // recordset. Opened in 優先度 order, it yields the foremost of several rows with the same name.
    for (; !rs.eof(); rs.moveNext())
        if (PremiumClass_Name(rs.value(QStringLiteral("車種")).toString()) == wanted)
            return true;
    return false;
}

} // namespace

QString PremiumClass_Name(const QString& name)
{
    return vb::TrimAll(name);
}

QString PremiumTable_Wanted(const QDate& start, double revisionSerial)
{
    if (!start.isValid() || vb::IsZeroDate(revisionSerial))
        return kPremiumTable;
    // The revision day itself already belongs to the new table: with a revision on 1 April, a
    // start on 1 April takes M保険料新 and one on 31 March takes M保険料.
    return start >= vb::dateOf(revisionSerial) ? kRevisedPremiumTable : kPremiumTable;
}

QStringList PremiumClasses_Read(const QString& table, int islandKind)
{
    QStringList classes;
    if (!knownTable(table))
        return classes;
    Master_Read(kPremiumDb, kPremiumDb, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(table, dao::dbReadOnly, ofKind(islandKind), QStringLiteral("優先度"));
        // Names are returned as stored, blanks included; toClass puts both sides into the one
        // form, so such a name still finds its row.
        for (; !rs.eof(); rs.moveNext())
            classes << rs.value(QStringLiteral("車種")).toString();
        return DbOk;
    });
    return classes;
}

std::optional<double> Premium_Read(const QString& table, int islandKind, const QString& className,
                                   const QString& periodText)
{
    std::optional<double> premium;
    // Trimmed first, since the same text is checked against the list and then used as the column
    // name. The period list's 該当ﾅｼ is no column and therefore reads nothing.
    const QString column = periodText.trimmed();
    if (!knownTable(table) || !knownPeriod(column))
        return premium;
    Master_Read(kPremiumDb, kPremiumDb, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(table, dao::dbReadOnly, ofKind(islandKind), QStringLiteral("優先度"));
        // Without a matching row the optional stays empty, which keeps a missing class apart from
        // a premium of 0.
        if (toClass(rs, className))
            premium = rs.value(column).toDouble(); // an empty cell counts 0
        return DbOk;
    });
    return premium;
}

std::optional<QString> PremiumClass_Code(const QString& table, int islandKind, const QString& className)
{
    std::optional<QString> code;
    if (!knownTable(table))
        return code;
    Master_Read(kPremiumDb, kPremiumDb, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(table, dao::dbReadOnly, ofKind(islandKind), QStringLiteral("優先度"));
        // A row without a code gives an empty text, not an empty optional, so the caller can tell
        // it from a missing class.
        if (toClass(rs, className))
            code = rs.value(QStringLiteral("車種コード")).toString();
        return DbOk;
    });
    return code;
}

bool PremiumClass_MoveToTop(const QString& table, int islandKind, const QString& className)
{
    if (!knownTable(table))
        return false;
    MasterOpen how;
    how.path = Master_Path(QString(), kPremiumDb);
    how.dbName = kPremiumDb;
    how.inWorkspace = true; // one transaction of the workspace
    how.alias = QStringLiteral("premium");
    // Master_Open gives no database both when the user stops waiting and when opening fails; this
    // flag tells the two apart below.
    bool cancelled = false;
    std::shared_ptr<dao::Database> db;
    try {
        db = Master_Open(how, cancelled);
    } catch (const dao::DaoError& e) {
        // A lock held elsewhere is reported as DbLocked, any other DAO error while opening as
        // DbNotOpened.
        throw DbError::fromResult(e.number() == dao::ErrCannotLock ? DbLocked : DbNotOpened, kPremiumDb,
                                  table);
    }
    if (!db) {
        if (cancelled)
            return false; // the user gave up the wait: the order stays
        throw DbError::fromResult(DbNotOpened, kPremiumDb, table);
    }
    bool moved = false;
    try {
        dao::Transaction t = DaoWs().beginTrans();
        // dbDenyWrite keeps other users from changing the table while it is open here; otherwise
        // the positions counted in the first pass could be out of date in the second.
        auto rs = db->openRecordset(table, dao::dbDenyWrite, ofKind(islandKind), QStringLiteral("優先度"));
        // The island kind's rows are numbered 1 … n first, then the chosen class leads them.
        int position = 0, chosen = 0;
        for (rs.rewind(); !rs.eof(); rs.moveNext()) {
            ++position;
            // Only rows whose number is off are written: 0, 2, 2, 7 becomes 1, 2, 3, 4 and the
            // second row is left alone.
            if (rs.value(QStringLiteral("優先度")).toInt() != position) {
                rs.edit();
                rs.setValue(QStringLiteral("優先度"), position);
                rs.update();
            }
            // The test on 0 makes the first of several rows with the same name the chosen one.
            if (chosen == 0 && PremiumClass_Name(rs.value(QStringLiteral("車種")).toString()) ==
                                   PremiumClass_Name(className))
                chosen = position;
        }
        // 0 means the class was not found and 1 that it already leads; neither needs a second
        // pass.
        if (chosen > 1) {
            rs.moveFirst();
            // Walks the rows in the order they were opened in, up to the chosen one. With chosen =
            // 3 the rows numbered 1, 2, 3 get 2, 3, 1, and those from 4 on keep their numbers.
            for (int p = 1; p <= chosen; ++p, rs.moveNext()) {
                rs.edit();
                rs.setValue(QStringLiteral("優先度"), p == chosen ? 1 : p + 1);
                rs.update();
            }
        }
        rs.close();
        t.commit();
        // True also for a class that already led. For a missing class the result is false, though
        // the renumbering has been committed all the same.
        moved = chosen != 0;
    } catch (const dao::DaoError& e) {
        // The transaction and the recordset are already destroyed when this handler runs. An error
        // from closing is dropped so that the first one reaches the caller.
        try {
            db->close();
        } catch (const std::exception&) {
        }
        throw DbError::fromResult(Frame_ResultOf(e), kPremiumDb, table);
    }
    // The move is committed by now, so a failing close must not report it as failed.
    try {
        db->close();
    } catch (const std::exception&) {
    }
    return moved;
}

QVector<InsurerRow> Insurers_Read()
{
    QVector<InsurerRow> rows;
    const QString table = QStringLiteral("M損保");
    Master_Read(kMasterDb, kMasterDb, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(table, dao::dbReadOnly, {}, QStringLiteral("優先度"));
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant name = rs.value(QStringLiteral("損保会社名"));
            // Only a Null name is skipped; a name stored as an empty text stays in the list.
            if (name.isNull())
                continue;
            InsurerRow r;
            r.name = name.toString();
            r.formalName = rs.value(QStringLiteral("正式社名")).toString();
            for (int n = 1; n <= 4; ++n)
                r.agencyCodes << rs.value(QStringLiteral("代理店コード") + QString::number(n)).toString();
            r.code = rs.value(QStringLiteral("損保会社コード")).toString();
            rows << r;
        }
        return DbOk;
    });
    return rows;
}

QStringList Insurer_AgencyCodes(const QString& name)
{
    // Four empty texts from the start, so a caller may index 0 to 3 even when the insurer is not
    // found.
    QStringList codes(4);
    const QString table = QStringLiteral("M損保");
    Master_Read(
        kMasterDb, QStringLiteral("各種ﾏｽﾀｰ"), table, [&](dao::Database& db, MasterCall&) -> DbResult {
            auto rs = db.openRecordset(table, dao::dbReadOnly);
            // The name is compared as given, without trimming, unlike in EJibaiCode_Of.
            if (rs.findFirst(QStringLiteral("損保会社名"), name))
                for (int n = 1; n <= 4; ++n)
                    codes[n - 1] = rs.value(QStringLiteral("代理店コード") + QString::number(n)).toString();
            return DbOk;
        });
    return codes;
}

QVector<QPair<QString, QString>> EJibaiTable_Read(const QString& table)
{
    QVector<QPair<QString, QString>> rows;
    Master_Read(kEJibaiDb, kEJibaiDb, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(table, dao::dbReadOnly);
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant name = rs.value(QStringLiteral("名称"));
            if (!name.isNull())
                rows.append({name.toString(), rs.value(QStringLiteral("コード")).toString()});
        }
        return DbOk;
    });
    return rows;
}

QString EJibaiCode_Of(const QString& table, const QString& name)
{
    // Stays empty both when no row matches and when the matching row has no code.
    QString code;
    Master_Read(kEJibaiDb, kEJibaiDb, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(table, dao::dbReadOnly);
        if (rs.findFirst(QStringLiteral("名称"), name.trimmed()))
            code = rs.value(QStringLiteral("コード")).toString();
        return DbOk;
    });
    return code;
}

std::optional<QString> OfficeCode_Of(const QString& name)
{
    std::optional<QString> code;
    const QString table = QStringLiteral("M支局名");
    Master_Read(kMasterDb, kMasterDb, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(table, dao::dbReadOnly);
        // Reports the missing row to Master_Read as DbNotFound, where the other lookups here
        // return DbOk, and leaves the code without a value.
        if (!rs.findFirst(QStringLiteral("名称"), name))
            return DbNotFound;
        code = rs.value(QStringLiteral("コード")).toString();
        return DbOk;
    });
    return code;
}

} // namespace lm::forms
