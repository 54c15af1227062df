/*
 * Fills the paired master lists of the page, moves names between them and turns the chosen names
 * into ini keys. All of this works on s.masterList, where inner tab t has its left list in slot 2t
 * and its right list in slot 2t+1. Masters_Fill must run first, Masters_Command then edits the
 * right list of the current tab, and Masters_Keys joins the four right lists for the registration.
 * AddressDb_Make and MesInit_EcoCopy work on files alone and do not touch the snapshot.
 */
#include "setup/sysini_masters.h"
#include "base/files.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/dao/dao.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/schema_masters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::setup
{

namespace sysinit = settings::sysinit;

namespace
{

const QString kMastersTitle = QStringLiteral("動作環境");

// The master tables whose names the lists of inner tabs 1 to 3 offer.
const QString kListTables[3] = {QStringLiteral("M車名"), QStringLiteral("M車体形状"),
                                QStringLiteral("M支局名")};
// The keys of the four lists, by inner tab.
constexpr int kListKeys[4] = {sysinit::kCarModelDb, 52, 53, 54};

// A DaoError is not caught here; it passes to Masters_Fill, which reports it.
QStringList namesOf(dao::Database& db, const QString& table)
{
    QStringList names;
    dao::Recordset rs = db.openRecordset(table, dao::dbReadOnly);
    for (; !rs.eof(); rs.moveNext()) {
        // A row without a name gives no entry: an empty line could not be told from none.
        const QVariant v = rs.value(QStringLiteral("名称"));
        if (!v.isNull())
            names << v.toString();
    }
    rs.close();
    return names;
}

// Compares the exact text, so names that differ only in case both stay. A new name goes to the
// end.
void addName(QStringList& right, const QString& name)
{
    if (!right.contains(name, Qt::CaseSensitive))
        right << name;
}

} // namespace

QStringList ColonList_Split(const QString& value)
{
    // split returns at least one entry even for an empty value, so removeLast has something to
    // take off. "A:B:" gives A and B, "A:B" gives only A, and "" gives no entry.
    QStringList entries = value.split(u':');
    entries.removeLast(); // the text after the last ":" (empty for a well-formed value)
    return entries;
}

QString ColonList_Join(const QStringList& entries)
{
    // The last entry gets its ":" too, because ColonList_Split drops whatever follows the last
    // one. An entry must not contain ":" itself, or it would be read back as two.
    QString value;
    for (const QString& e : entries)
        value += e + u':';
    return value;
}

QStringList CarModel_Names(const QString& dataBaseDir)
{
    QStringList names;
    const QDir dir(cfgpath::join(dataBaseDir, QStringLiteral("車種")));
    for (const QString& file : Folder_Files(dir.path(), QStringLiteral("*.mdb"))) {
        // The cut at the first "." makes "a.b.mdb" into "a". Wheelbase tables are recognised by a
        // part of the name, the template only by its whole name.
        const QString name = file.section(u'.', 0, 0);
        if (name.contains(QStringLiteral("ホイールベース")) || name == QStringLiteral("新規用"))
            continue;
        names << name;
    }
    return names;
}

bool Masters_Fill(SysIniSnapshot& s)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    // Everything is emptied first, so that a failed read further down leaves empty left lists
    // rather than the names of an earlier fill.
    s.masterList = {};
    s.masterList[0] = CarModel_Names(s.ctx.DataBaseDir);
    // The stored list, not the one the loader completed: an empty list means every master of the folder,
    // and a registration of other settings must not turn it into the masters of today.
    for (int tab = 0; tab < 4; ++tab)
        s.masterList[size_t(2 * tab + 1)] = ColonList_Split(sys.key.S[kListKeys[tab]]);
    try {
        auto db =
            dao::Database::open(cfgpath::join(s.ctx.DataBaseDir, QStringLiteral("各種マスター.mdb")), true);
        // Tab 0 has its names from the folder, so the tables start at tab 1 and are shifted by
        // one: tab 2 reads kListTables[1] into slot 4.
        for (int tab = 1; tab < 4; ++tab)
            s.masterList[size_t(2 * tab)] = namesOf(*db, kListTables[tab - 1]);
        db->close();
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, kMastersTitle);
        DbError_Report(kMastersTitle);
        return false;
    }
    s.masterTab = 0;
    s.masterNotice.clear();
    return true;
}

void Masters_Command(SysIniSnapshot& s, int index, const QList<int>& selected)
{
    // Masters_TabChange stores the tab unchecked; the clamp keeps the two slot numbers within the
    // list array.
    const int tab = std::clamp(s.masterTab, 0, 3);
    const QStringList& left = s.masterList[size_t(2 * tab)];
    QStringList& right = s.masterList[size_t(2 * tab + 1)];
    switch (index) {
    case 0:
        // In the order of the left list, whatever the order of the selection.
        for (int i = 0; i < left.size(); ++i)
            if (selected.contains(i))
                addName(right, left[i]);
        break;
    case 1:
        for (const QString& name : left)
            addName(right, name);
        break;
    case 2:
        // Runs from the end because each removal shifts the entries behind it. With A, B, C and 0
        // and 2 selected, C goes first, then A, and B remains; going forward, C would have moved
        // to 1 and been missed.
        for (qsizetype i = right.size() - 1; i >= 0; --i)
            if (selected.contains(int(i)))
                right.removeAt(i);
        break;
    case 3:
        right.clear();
        break;
    default:
        break;
    }
}

void Masters_TabChange(SysIniSnapshot& s, int tab)
{
    s.masterTab = tab;
    // The first word is never used, since tab 0 has no notice; it keeps the index equal to the tab
    // number.
    static const char16_t* const words[4] = {u"", u"車名", u"形状", u"支局"};
    s.masterNotice = tab >= 1 && tab <= 3
                         ? QStringLiteral("      設定すると設定した") + QString::fromUtf16(words[tab]) +
                               QStringLiteral("しか選択できなくなります！")
                         : QString();
}

QList<ini::ProfileKey> Masters_Keys(const SysIniSnapshot& s)
{
    const QStringList& key = settings::sysIni().SysIniKey;
    // The address key is written with an empty value ahead of the four lists. A list without names
    // is likewise written as an empty value, so it is stored as empty and not skipped.
    QList<ini::ProfileKey> keys{{sysinit::kMasters, key.value(sysinit::kAddressDb), QString()}};
    for (int tab = 0; tab < 4; ++tab)
        keys.append({sysinit::kMasters, key.value(kListKeys[tab]),
                     ColonList_Join(s.masterList[size_t(2 * tab + 1)])});
    return keys;
}

QStringList AddressDb_Make(const QString& dataBaseDir, int cityCodeDigits)
{
    static const char16_t* const regions[10] = {u"北海道", u"東北", u"新潟", u"関東", u"中部",
                                                u"近畿",   u"中国", u"四国", u"九州", u"沖縄"};
    const QString folder = cfgpath::join(dataBaseDir, QStringLiteral("住所"));
    QStringList failed;
    const auto make = [&](const QString& name, const QString& templateName) {
        const QString file = cfgpath::join(folder, name + QStringLiteral(".mdb"));
        // An existing file counts as done and does not appear among the failures.
        if (QFileInfo::exists(file))
            return;
        const QString templ = cfgpath::join(folder, templateName);
        bool ok = false;
        if (QFileInfo::exists(templ)) {
            // A template that exists but cannot be copied counts as a failure; the tables are
            // created only where there is no template.
            ok = QFile::copy(templ, file);
        } else {
            try {
                // The folder itself may be missing, and the database file can only be created
                // inside an existing one.
                QDir().mkpath(folder);
                schema::Schema_CreateDatabase(file, schema::addressTables());
                ok = true;
            } catch (const dao::DaoError&) {
                ok = false;
            }
        }
        if (!ok)
            failed << file;
    };
    for (const char16_t* region : regions) {
        const QString name = QString::fromUtf16(region);
        make(name, QStringLiteral("新規.mdb"));
        // With 3 digits each region gets a second file, twenty in all instead of ten. A failure is
        // only noted, and the remaining regions are still made.
        if (cityCodeDigits == 3)
            make(QStringLiteral("新") + name, QStringLiteral("新新規.mdb"));
    }
    return failed;
}

bool MesInit_EcoCopy(const QString& from, const QString& toFolder)
{
    const QString to = cfgpath::join(toFolder, QFileInfo(from).fileName());
    const QString tmp = to + QStringLiteral(".new");
    // QFile::copy refuses to overwrite, so a leftover from an interrupted run would make the new
    // copy fail. QFile::rename refuses as well, which is why the old file is removed before the
    // new one takes its name.
    QFile::remove(tmp);
    // Copied beside the old one first, so that a failed copy leaves the old copy in place.
    const bool ok =
        QFile::copy(from, tmp) && (!QFileInfo::exists(to) || QFile::remove(to)) && QFile::rename(tmp, to);
    if (!ok) {
        QFile::remove(tmp);
        Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + QDir::toNativeSeparators(to) +
                            QStringLiteral("]を作成できません｡"),
                        kMastersTitle);
    }
    return ok;
}

} // namespace lm::setup
