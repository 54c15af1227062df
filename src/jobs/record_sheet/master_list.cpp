/*
 * Keeps the rows of one master table, or the matches of a search, in memory for display. The
 * entries and the chosen index decide which table reload, search and promote work on, and each of
 * them opens the database just for its own run. setEntries clears the choice, so choose or
 * chooseInitial has to follow before there are rows. Whenever rows are loaded, the first becomes
 * current, or -1 if there are none.
 */
#include "jobs/record_sheet/master_list.h"

#include "base/text_helpers.h"
#include "jobs/record_sheet/master_tables.h"
#include "platform/dao/dao.h"
#include "store/item_master_rows.h"

namespace lm::seibi
{

namespace
{

// Opens the master for one operation; the list keeps no connection while the sheet waits.
struct Session {
    std::shared_ptr<dao::Database> db;
    explicit Session(const QString& path) : db(dao::Database::openKept(path)) {}
    ~Session()
    {
        // An exception leaving a destructor would end the program, so a failed close is swallowed
        // here.
        try {
            db->close();
        } catch (...) {
            // A failed close leaves nothing to undo.
        }
    }
};

} // namespace

MasterList::MasterList(int k, const QString& databasePath, bool orderByCode, bool learning)
    : path_(databasePath), learning_(learning)
{
    nameCol_ = k == 0 ? QStringLiteral("指示名") : QStringLiteral("部品名");
    orderCol_ = orderByCode ? QStringLiteral("コード") : nameCol_;
}

MasterList::~MasterList() = default;

void MasterList::setEntries(const QStringList& entries)
{
    // The chosen index and the rows belong to the old entries and are dropped with them.
    entries_ = entries;
    chosen_ = -1;
    rows_.clear();
    current_ = -1;
}

// An empty name means that nothing is chosen; reload then clears the list without opening the
// database.
QString MasterList::chosenTable() const
{
    return chosen_ >= 0 && chosen_ < entries_.size() ? MasterEntry_Table(entries_[chosen_]) : QString();
}

void MasterList::reload()
{
    const QString table = chosenTable();
    if (table.isEmpty()) {
        rows_.clear();
        current_ = -1;
        return;
    }
    Session session(path_);
    // With learning on, the priority comes first and the usual order column only decides between
    // equal priorities.
    const QString order =
        learning_ ? QStringLiteral("\"優先度\", ") + dao::quoteIdent(orderCol_) : dao::quoteIdent(orderCol_);
    const QString sql = QStringLiteral("SELECT * FROM ") + session.db->qualified(table) +
                        QStringLiteral(" ORDER BY ") + order;
    rows_.clear();
    dao::Recordset rs = session.db->openQuery(sql);
    for (; !rs.eof(); rs.moveNext())
        rows_.append({rs.value(QStringLiteral("コード")).toString(), rs.value(nameCol_).toString()});
    rs.close();
    current_ = rows_.isEmpty() ? -1 : 0;
}

void MasterList::choose(int index)
{
    chosen_ = index >= 0 && index < entries_.size() ? index : -1;
    reload();
}

void MasterList::chooseInitial(const QString& preferred)
{
    if (!preferred.isEmpty()) {
        // The first matching entry wins and stays chosen even if its table has no rows.
        for (int i = 0; i < entries_.size(); ++i)
            if (entries_[i] == preferred || MasterEntry_Table(entries_[i]) == preferred) {
                choose(i);
                return;
            }
    }
    choose(entries_.isEmpty() ? -1 : 0);
    if (rows_.isEmpty() && entries_.size() > 1)
        choose(1);
}

bool MasterList::search(const QString& rawText)
{
    const QString text = rawText.trimmed();
    if (text.isEmpty() || entries_.isEmpty())
        return false;
    const int n = int(entries_.size());
    // Replaces the rows with the matches alone; the full table returns with the next reload.
    const auto searchChosen = [&] {
        const QString table = chosenTable();
        Session session(path_);
        const QString name = dao::quoteIdent(nameCol_);
        const QString where = searchContains
                                  ? QStringLiteral("TRIM(") + name + QStringLiteral(") LIKE ? ESCAPE '\\'")
                                  : QStringLiteral("TRIM(") + name + QStringLiteral(") = ?");
        const QString order = learning_ ? QStringLiteral("\"優先度\", ") + name : name;
        const QString sql = QStringLiteral("SELECT * FROM ") + session.db->qualified(table) +
                            QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY ") + order;
        rows_.clear();
        dao::Recordset rs =
            session.db->openQuery(sql, {searchContains ? QVariant(Text_LikeContains(text)) : QVariant(text)});
        for (; !rs.eof(); rs.moveNext())
            rows_.append({rs.value(QStringLiteral("コード")).toString(), rs.value(nameCol_).toString()});
        rs.close();
        current_ = rows_.isEmpty() ? -1 : 0;
        return !rows_.isEmpty();
    };
    // Wraps around: with 3 entries, index 2 is followed by 0.
    const auto next = [&] { chosen_ = chosen_ < 0 ? 0 : (chosen_ + 1) % n; };
    bool found = false;
    // With 3 entries and 1 chosen, a changed text tries 1, 2, 0. Repeating the same text tries 2,
    // 0, 1, so it moves on to matches in other tables before coming back.
    for (int pass = 1; pass <= n && !found; ++pass) {
        if (!(searchTextChanged && pass == 1))
            next();
        found = searchChosen();
    }
    // After a failed search from table 1 the choice stands on 0. One more step returns to 1, where
    // the list shows its empty result.
    if (searchTextChanged && !found) {
        next();
        searchChosen();
    }
    searchTextChanged = false;
    return found;
}

void MasterList::promote(const QString& code)
{
    const QString table = chosenTable();
    const QString wanted = code.trimmed();
    if (table.isEmpty())
        return;
    // The block closes its session before reload opens another.
    try {
        Session session(path_);
        ItemMaster_Promote(*session.db, table, wanted);
    } catch (const std::exception&) {
        // The priority is only an order of the list: a failure leaves the table as it was.
    }
    try {
        reload();
    } catch (const std::exception&) {
        // A failed reload may already have cleared or partly filled the rows, so rows and current
        // index are reset together.
        rows_.clear();
        current_ = -1;
    }
    // If the code is not found, the current row stays as reload set it.
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].code.trimmed() == wanted) {
            current_ = i;
            break;
        }
}

} // namespace lm::seibi
