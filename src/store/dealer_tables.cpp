/*
 * Each service opens its master database for one short piece of work. The dealer lookup and the
 * two conversions hand a lambda to Master_Run, and the conversions share convert(), whose empty
 * result their callers turn into a default code or an empty name. The insurer reordering opens the
 * database itself and answers with a plain bool instead of a message. Insurer_Lead begins the
 * workspace transaction first, then calls Insurer_MoveToTop inside it and lets that bool choose
 * between commit and rollback.
 */
#include "store/dealer_tables.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/job_db.h"
#include "store/master_paths.h"
#include "store/record_fields.h"

#include <stdexcept>

namespace lm
{

namespace
{

const QString MasterDb = QStringLiteral("各種マスター");
const QString DealerTable = QStringLiteral("Mディーラー");
const QString ConvDb = QStringLiteral("各種変換");

MasterOpen convDb()
{
    MasterOpen how;
    how.path = Master_Path(QString(), ConvDb);
    how.dbName = ConvDb;
    how.waitLock = false;
    how.readOnly = true;
    return how;
}

// A conversion: finds `key` in column `from` of `table` and gives column `to`, or nothing.
std::optional<QVariant> convert(const QString& table, const QString& from, const QVariant& key,
                                const QString& to)
{
    std::optional<QVariant> result;
    int ShowMsg = -1; // the conversions always report their failures
    Master_Run(convDb(), table, ShowMsg, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(table, dao::dbReadOnly);
        if (rs.findFirst(from, key)) {
            const QVariant v = rs.value(to);
            // A row whose target column is Null counts as a failure, not as a missing row: the
            // throw leaves the lambda before `result` is set.
            if (v.isNull())
                throw std::runtime_error("Null conversion value");
            result = v;
        }
        return DbOk;
    });
    return result;
}

// The code as a byte, or nullopt when it is not a number from 0 to 255.
std::optional<uint8_t> asByte(const QVariant& code)
{
    // The exception is the range test itself; callers put their default in through value_or.
    try {
        return vb::CByte(code);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

DbResult Dealer_Lookup(int mode, DealerRec& rec, int& ShowMsg, NotFoundFlag ShowNotFound)
{
    // Settled before the run, because Master_Run takes ShowMsg by a reference it could write to.
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    MasterOpen how;
    how.path = Master_Path(QString(), MasterDb);
    how.dbName = MasterDb;
    return Master_Run(how, DealerTable, ShowMsg, [&](dao::Database& db, MasterCall&) -> DbResult {
        // A write denies other writers from the search on, so that no one can add the same コード
        // between findFirst and update.
        auto rs = db.openRecordset(DealerTable, mode == 0 ? dao::dbReadOnly : dao::dbDenyWrite);
        const bool found = rs.findFirst(QStringLiteral("コード"), rec.コード);
        // `rec` is filled on a hit; a read that finds nothing leaves its name and address as they
        // were.
        if (mode == 0 && found) {
            rec.名称 = rs.value(QStringLiteral("名称")).toString();
            rec.住所 = rs.value(QStringLiteral("住所")).toString();
            return DbOk;
        }
        if (mode == 1) {
            fields::editOrAdd(rs, found, QStringLiteral("コード"), rec.コード);
            rs.setValue(QStringLiteral("名称"), rec.名称);
            rs.setValue(QStringLiteral("住所"), rec.住所);
            rs.update();
            return DbOk;
        }
        Master_NotFound(QString::number(rec.コード) + QStringLiteral("が見つかりません｡"), DealerTable,
                        showNotFound);
        return DbNotFound;
    });
}

uint8_t Conv_CodeLookup(const QString& table, const QVariant& code, uint8_t reverse, uint8_t defaultCode)
{
    // With code "300" and defaultCode 9 the search runs for 9, and a row for 9 still converts it;
    // the 9 itself comes back when there is no such row.
    const uint8_t key = asByte(code).value_or(defaultCode);
    const QString from = reverse == 0 ? QStringLiteral("コード2") : QStringLiteral("コード1");
    const QString to = reverse == 0 ? QStringLiteral("コード1") : QStringLiteral("コード2");
    const auto found = convert(table, from, int(key), to);
    if (!found)
        return defaultCode;
    // The converted value must be a byte too: a row that holds 300 gives defaultCode.
    return asByte(*found).value_or(defaultCode);
}

QString Conv_NameLookup(const QString& table, const QString& name, uint8_t reverse)
{
    const QString from = reverse == 0 ? QStringLiteral("名称2") : QStringLiteral("名称1");
    const QString to = reverse == 0 ? QStringLiteral("名称1") : QStringLiteral("名称2");
    const auto found = convert(table, from, name, to);
    return found ? found->toString() : QString();
}

bool Insurer_MoveToTop(const QString& dbName, const QString& tableName, const QString& insurerName)
{
    if (!MasterName_IsSafe(dbName))
        return false;
    MasterOpen how;
    how.path = Master_Path(QString(), dbName);
    how.dbName = dbName;
    how.inWorkspace = true; // the caller's transaction makes the reordering one change
    how.alias = QStringLiteral("insurer");
    try {
        bool cancelled = false;
        auto db = Master_Open(how, cancelled);
        if (!db)
            return false;
        bool moved = false;
        try {
            auto rs = db->openRecordset(tableName, dao::dbDenyWrite, {}, QStringLiteral("優先度"));
            // Renumber the list 1, 2, 3 ... in its present order, then find the chosen insurer.
            int position = 0;
            int chosen = 0;
            for (rs.rewind(); !rs.eof(); rs.moveNext()) {
                // Rows are edited while walking in 優先度 order. Values 2, 2, 5 become 1, 2, 3, which
                // closes gaps and parts duplicates without changing the sequence.
                rs.edit();
                rs.setValue(QStringLiteral("優先度"), ++position);
                rs.update();
                // Names are compared without surrounding blanks, and the first match wins when a
                // name is listed twice.
                if (chosen == 0 &&
                    vb::Trim(rs.value(QStringLiteral("損保会社名")).toString()) == vb::Trim(insurerName))
                    chosen = position;
            }
            if (chosen != 0) {
                // Those ahead of the chosen one move down one place; the chosen one becomes first.
                rs.moveFirst();
                // With the chosen insurer third, places 1, 2, 3 receive 2, 3, 1; rows behind it
                // keep their numbers, so the loop stops there.
                for (int p = 1; p <= chosen; ++p, rs.moveNext()) {
                    rs.edit();
                    rs.setValue(QStringLiteral("優先度"), p == chosen ? 1 : p + 1);
                    rs.update();
                }
                moved = true;
            }
        } catch (const std::exception&) {
            // Rows changed before the failure stay in the open transaction until the caller rolls
            // it back.
            moved = false;
        }
        try {
            db->close();
        } catch (const std::exception&) {
        }
        return moved;
    } catch (const std::exception&) {
        return false;
    }
}

bool Insurer_Lead(const QString& insurerName)
{
    try {
        dao::Transaction tr = DaoWs().beginTrans();
        if (Insurer_MoveToTop(QStringLiteral("各種マスター"), QStringLiteral("M損保"), insurerName)) {
            tr.commit();
            return true;
        }
        // Also needed when the insurer was not found, since the renumbering has been written by
        // then.
        tr.rollback();
    } catch (const std::exception&) {
        // The transaction guard has rolled back.
    }
    return false;
}

} // namespace lm
