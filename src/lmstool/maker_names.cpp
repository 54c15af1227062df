/*
 * Brings a car or body-shape name into the form of the code lists, finds its code there, and
 * offers an unknown name for registration. The outcome travels through the shared codeSelection(),
 * where an empty SelName after a search means that the name was not found. Two further functions
 * propose a free code and append a row to the kind's table, both from one scan of the codes in
 * use.
 */
#include "lmstool/maker_names.h"

#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/car_db_list.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/code_tables.h"
#include "store/dealer_tables.h"
#include "store/master_paths.h"
#include "vehicle/vehicle_names.h"

#include <QFile>
#include <QSet>

namespace lm
{

namespace
{

// The declaration of a name kind whose database exists; nullptr otherwise.
const CodeTableDecl* nameTable(const QString& kind)
{
    const CodeTableDecl* decl = CodeTable_Find(kind);
    if (!decl || !QFile::exists(Master_FilePath(decl->database)))
        return nullptr;
    return decl;
}

// What one pass over a table yields: its codes and its highest priority, which stays 0 when the
// table is empty or has no priority column.
struct TableUse {
    QSet<int> codes;
    int lastPriority = 0;
};

TableUse tableUse(dao::Database& db, const CodeTableDecl& decl)
{
    TableUse use;
    dao::Recordset rs = db.openRecordset(decl.table, dao::dbReadOnly);
    for (; !rs.eof(); rs.moveNext()) {
        use.codes.insert(rs.value(decl.codeColumn).toInt());
        if (!decl.priorityColumn.isEmpty())
            use.lastPriority = std::max(use.lastPriority, rs.value(decl.priorityColumn).toInt());
    }
    rs.close();
    return use;
}

std::optional<QString> conversion(const QString& kind, const QString& name)
{
    // An empty hit becomes nullopt, so that no conversion is told apart from a converted name.
    const QString hit = Conv_NameLookup(kind, name, 0);
    return hit.isEmpty() ? std::nullopt : std::optional<QString>(hit);
}

// Adds the name to 使用車種DB as SYSINIT.ini holds it now, and loads the settings again.
void carDbList_Add(const QString& name)
{
    // The settings in memory are read again only after the edit reports success and when a data
    // folder is set.
    if (settings::CarDbList_Edit([&](const QString& now) { return CarDbList_Appended(now, name); }) &&
        !settings::paths().DataDir.isEmpty())
        settings::SysIni_Read();
}

} // namespace

int CodeTable_NextFreeCode(const QString& kind)
{
    const CodeTableDecl* decl = nameTable(kind);
    if (!decl)
        return -1;
    try {
        auto db = dao::Database::openKept(Master_FilePath(decl->database), true);
        const TableUse use = tableUse(*db, *decl);
        db->close();
        // Gaps are filled first: with codes 1, 2 and 4 in use the result is 3, and an empty table
        // gives 1.
        int code = 1;
        while (use.codes.contains(code))
            ++code;
        return code;
    } catch (const std::exception&) {
        return -1;
    }
}

QString CodeTable_AddName(const QString& kind, int code, const QString& name)
{
    const CodeTableDecl* decl = nameTable(kind);
    if (!decl)
        return QStringLiteral("%1の登録先がありません｡").arg(kind);
    try {
        auto db = dao::Database::openKept(Master_FilePath(decl->database));
        // The code is looked for and the row added in one transaction: another workstation adding the same
        // code meanwhile is seen.
        dao::Transaction t = db->beginTrans();
        // The scan must stay inside the transaction, as both the duplicate check and the new
        // priority rest on it.
        const TableUse use = tableUse(*db, *decl);
        if (use.codes.contains(code)) {
            t.rollback();
            db->close();
            return QStringLiteral("ｺｰﾄﾞ %1 は既に使用されています｡\r\n別のｺｰﾄﾞを指定して下さい｡").arg(code);
        }
        dao::Recordset rs = db->openRecordset(decl->table);
        rs.addNew();
        rs.setValue(decl->codeColumn, code);
        rs.setValue(decl->nameColumn, name);
        // One above the highest priority puts the row last; the first row of an empty table gets
        // 1.
        if (!decl->priorityColumn.isEmpty())
            rs.setValue(decl->priorityColumn, use.lastPriority + 1);
        if (!decl->numberColumn.isEmpty())
            rs.setValue(decl->numberColumn, 0);
        rs.update();
        rs.close();
        t.commit();
        db->close();
        return {};
    } catch (const std::exception& e) {
        return QStringLiteral("%1を登録できませんでした｡\r\n").arg(kind) + QString::fromUtf8(e.what());
    }
}

bool CodeList_FindName(const QString& kind, const QString& name)
{
    // SelKind is set before the table is checked, so it changes even when false is returned, while
    // the other fields keep their earlier values.
    CodeSelection& sel = codeSelection();
    sel.SelKind = kind;
    if (!nameTable(kind))
        return false;
    const QString wanted = vb::Trim(name);
    for (const CodeEntry& e : CodeList_Entries(kind, true)) {
        if (vb::Trim(e.name) != wanted)
            continue;
        CodeText_Cut(kind, e.codeText, CodeList_WorkCodeDigits(), sel.SelCode, sel.SelNo);
        sel.SelName = e.name;
        sel.SelText2 = e.codeText;
        return true;
    }
    // Clears what an earlier search left. True here means only that the list could be searched;
    // callers must look at SelName to learn whether the name was found.
    sel.SelCode = 0;
    sel.SelNo = 0;
    sel.SelName.clear();
    sel.SelText2.clear();
    return true;
}

QString CarDbList_Appended(const QString& list, const QString& name)
{
    // Each entry ends with a colon, and the one put in front lets the first entry match too. With
    // "A:B:", adding "B" changes nothing and "C" gives "A:B:C:"; "AB:" does not count as holding
    // "B".
    if ((u':' + list).contains(u':' + name + u':'))
        return list;
    return list + name + u':';
}

bool MakerName_Normalize(const QString& kind, QString& name, const NameRegistrationOpener& registration)
{
    // The caller's name is overwritten with the cleaned form, and stays so even when the function
    // returns false.
    name = MakerName_Clean(kind, name, conversion);
    if (!CodeList_FindName(kind, name))
        return false;
    if (!codeSelection().SelName.isEmpty())
        return true;

    if (!registration)
        return false;
    const NameRegistration given = registration({kind, name, settings::sysIni().LinkSystemName()});
    if (given.code == -1)
        return false;
    // The dialog refuses such a name already; the list and the file path must never take one.
    const QString dbName = vb::Trim(given.name);
    if (given.dbFlag != 0 && MasterName_IsSafe(dbName))
        carDbList_Add(dbName);
    // The search above has already set SelKind and emptied SelText2, so only the code, number and
    // name are filled in from the registration.
    CodeSelection& sel = codeSelection();
    sel.SelCode = given.code;
    sel.SelNo = 0;
    sel.SelName = given.name;
    return true;
}

} // namespace lm
