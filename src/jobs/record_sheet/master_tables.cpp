/*
 * Builds the entries a master chooser offers by reading table names and descriptions from a
 * database and joining them as "name;Description". MasterTables_Load opens the database, runs the
 * work or the parts pass over the described tables, and closes it on the normal and the failing
 * path. The work pass just reads the sheet state, while the parts pass also refills s.partLinks
 * from BUHIN.ini, so listing parts changes the state. MasterEntry_Table reverses the joining for a
 * chosen entry.
 */
#include "jobs/record_sheet/master_tables.h"

#include "base/config_paths.h"
#include "platform/dao/dao.h"

namespace lm::seibi
{

namespace
{

QString entryOf(const QString& table, const QString& description)
{
    return table + u';' + description;
}

// Every table with its Description, in the database's order; tables without one are left out.
QVector<std::pair<QString, QString>> describedTables(dao::Database& db)
{
    QVector<std::pair<QString, QString>> out;
    for (const QString& table : db.tableNames()) {
        const QString d = db.tableDescription(table);
        if (!d.isEmpty())
            out.append({table, d});
    }
    return out;
}

QStringList workEntries(const SheetState& s, dao::Database& db)
{
    static const QStringList kNeverOffered = {
        QStringLiteral("M作業８６"), QStringLiteral("M作業８７"), QStringLiteral("M作業８８"),
        QStringLiteral("M作業８９"), QStringLiteral("M作業９０"), QStringLiteral("M作業９１"),
        QStringLiteral("M作業９２"), QStringLiteral("M作業９３"), QStringLiteral("M作業９５"),
        QStringLiteral("M作業９６"), QStringLiteral("M作業９７"), QStringLiteral("M作業９８"),
        QStringLiteral("M作業９９"), QStringLiteral("M目視８０"), QStringLiteral("M目視８１"),
        QStringLiteral("M目視８２")};
    const bool requestsOnly = s.inputMode == ModeIrai;
    const QString custom = QStringLiteral("カスタム");
    const auto tables = describedTables(db);
    QStringList out;
    for (const auto& [table, description] : tables) {
        // Tested first, so that in the other input modes this table is dropped here instead of
        // reaching the general branch below.
        if (table == QStringLiteral("M作業１３")) {
            if (s.inputMode == ModeSiji || requestsOnly)
                out << entryOf(table, description);
        } else if (!kNeverOffered.contains(table) && !description.contains(custom) && !requestsOnly) {
            out << entryOf(table, description);
        }
    }
    // A second pass puts the custom tables behind the ordinary ones; a request visit gets none of
    // them.
    if (!requestsOnly)
        for (const auto& [table, description] : tables)
            if (description.contains(custom))
                out << entryOf(table, description);
    return out;
}

QStringList partsEntries(SheetState& s, dao::Database& db)
{
    const auto tables = describedTables(db);
    const QString word = PartLink_KindWord(s.kind());
    const QString linked = QStringLiteral("関連付け"), custom = QStringLiteral("カスタム");
    QStringList out;
    for (const auto& [table, description] : tables) {
        // The empty word has to be ruled out first, because contains() is true for an empty string
        // and the first table would pass as the linked one.
        if (word.isEmpty() || !description.contains(word))
            continue;
        // The old links go just when a linked table is found; for a kind without one they stay as
        // they were.
        s.partLinks.clear();
        PartLinks_Read(s, cfgpath::join(s.set.DataDir, QStringLiteral("BUHIN.ini")),
                       PartLink_Section(s.kind()));
        if (!s.partLinks.isEmpty())
            out << entryOf(table, description);
        // The first match decides: if its links come out empty, no later table is tried.
        break;
    }
    // Descriptions with 関連付け are kept out of this pass and the next, so such a table can enter
    // through the pass above alone.
    for (const auto& [table, description] : tables)
        if (!description.contains(linked) && !description.contains(custom))
            out << entryOf(table, description);
    for (const auto& [table, description] : tables)
        if (description.contains(custom) && !description.contains(linked))
            out << entryOf(table, description);
    return out;
}

} // namespace

QString PartLink_Section(int kind)
{
    return PartLinks_Section(kind);
}

QString PartLink_KindWord(int kind)
{
    static const QString kWords[5] = {QStringLiteral("乗用"), QStringLiteral("貨物"),
                                      QStringLiteral("事業用"), QStringLiteral("オートバイ"),
                                      QStringLiteral("トレーラー")};
    // Kind 2 gives 事業用, while -1 or 5 gives the empty word that partsEntries takes as "no linked
    // table".
    return kind >= 0 && kind <= 4 ? kWords[kind] : QString();
}

void PartLinks_Read(SheetState& s, const QString& iniPath, const QString& section)
{
    s.partLinks = PartLinks_Marking(iniPath, section);
}

QStringList MasterTables_Load(SheetState& s, const QString& path, int list)
{
    // Opened outside the try: if this throws, there is nothing to close yet.
    auto db = dao::Database::openKept(path, true);
    QStringList entries;
    try {
        if (list == 0)
            entries = workEntries(s, *db);
        else if (list == 1)
            entries = partsEntries(s, *db);
    } catch (...) {
        // Closes before passing the same exception on, so the caller still sees the first cause.
        db->close();
        throw;
    }
    db->close();
    return entries;
}

QString MasterEntry_Table(const QString& entry)
{
    // Cuts at the first semicolon, so a description may contain more of them; an entry without one
    // comes back whole.
    return entry.section(u';', 0, 0);
}

} // namespace lm::seibi
