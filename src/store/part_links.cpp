/*
 * Keeps numbered lists of linked parts in sections of an INI file, in step with the part rows of a
 * parts database. Adding, changing a mark and deleting share one path: TableChange opens a
 * transaction on the database, then edit reads the section under the file's lock and hands it to
 * the command's plan, which changes the table and collects the keys to write. The transaction is
 * committed after the file is written, and other outcomes roll it back. Readers go through
 * PartLinks_Load, which applies the same rules to the section, and small lookup functions turn
 * category and mark numbers into names.
 */
#include "store/part_links.h"

#include "base/config_paths.h"
#include "base/ini_access.h"
#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/registration.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/db_wait.h"

#include <limits>
#include <optional>

namespace lm
{

namespace
{

const QString kTitle = QStringLiteral("関連付け部品マスター");
const QString kSource = QStringLiteral("部品マスター");
// Default for a missing key, so an entry without its 部品コード key reads as "NotFound" and differs
// from one whose key is there but blank.
const QString kNotFound = QStringLiteral("NotFound");
// An empty value that the writer keeps as "key=" (a null one would delete the key).
const QString kBlank = QStringLiteral("");

// Entry numbers start at 1 and are not padded: 部品コード with 3 gives 部品コード3.
QString keyOf(const char16_t* word, int n)
{
    return QString::fromUtf16(word) + QString::number(n);
}

// The keys of entry n (1-based) holding `link`, or blanked when `link` is null.
void entryKeys(QList<ini::ProfileKey>& keys, const QString& section, int n, const PartLink* link)
{
    // A blanked entry keeps its four keys, with empty texts and 0 for the two numbers.
    keys << ini::ProfileKey{section, keyOf(u"部品コード", n), link ? link->code : kBlank}
         << ini::ProfileKey{section, keyOf(u"部品名", n), link ? link->name : kBlank}
         << ini::ProfileKey{section, keyOf(u"目視番号", n), QString::number(link ? link->position : 0)}
         << ini::ProfileKey{section, keyOf(u"記号", n), QString::number(link ? link->markNo : 0)};
}

// The section's entries 1 to 登録数, by the reading rules of PartLinks_Load, from `text` (trimmed, with
// "NotFound" for a missing key) and `number` (the profile routine's integer read).
template <class Text, class Number>
QVector<PartLink> readSection(const QString& section, Text text, Number number)
{
    QVector<PartLink> links;
    const int count = number(section, QStringLiteral("登録数"));
    // A missing or non-positive 登録数 gives an empty list, and so does one above 32767, which keeps
    // a damaged count from driving a huge loop.
    if (count <= 0 || count > std::numeric_limits<int16_t>::max())
        return links;
    links.reserve(count);
    for (int n = 1; n <= count; ++n) {
        PartLink l;
        l.code = text(section, keyOf(u"部品コード", n));
        l.name = text(section, keyOf(u"部品名", n));
        l.position = number(section, keyOf(u"目視番号", n));
        l.markNo = number(section, keyOf(u"記号", n));
        // Derived and not stored: a mark number outside the known range leaves the text empty, and
        // PartLinks_Marking relies on that.
        l.mark = LinkMarkCode(l.markNo);
        links << l;
    }
    return links;
}

// The first entry that is `shown` as the screen showed it (code, part name, item; the mark too when
// `withMark`); -1 when the section holds none.
int entryOf(const QVector<PartLink>& entries, const PartLink& shown, bool withMark)
{
    // With identical entries the first one is taken. The index returned is 0-based, one less than
    // the number in the key names.
    for (int i = 0; i < entries.size(); ++i) {
        const PartLink& l = entries[i];
        if (l.code == shown.code && l.name == shown.name && l.position == shown.position &&
            (!withMark || l.markNo == shown.markNo))
            return i;
    }
    return -1;
}

// The table change of a link command, on its own connection inside one transaction, kept open until the
// file has been written so that a refused file write takes the table change back. Failures are reported
// only after the file's lock has been let go.
class TableChange
{
public:
    // Waits for the parts master and opens its transaction.
    LinkChange open(const PartLinkPlace& place)
    {
        place_ = place;
        // A wait that ends in 0 returns before anything is opened, so there is nothing to undo and
        // no message from here.
        if (Db_WaitUnlocked(place.partsMaster) == 0)
            return LinkChange::GivenUp;
        try {
            db_ = dao::Database::open(place.partsMaster);
        } catch (const dao::DaoError&) {
            return fail(DbNotOpened);
        }
        try {
            trans_.emplace(db_->beginTrans());
        } catch (const dao::DaoError& e) {
            return fail(e.isLockError() ? DbLocked : DbTableError);
        }
        return LinkChange::Done;
    }
    // Adds the part's row when the table has none.
    bool ensureRow(const QString& code, const QString& name)
    {
        // The table is opened with dbDenyWrite so that no other user can add the same code between
        // the search and the addNew.
        return guarded([&] {
            dao::Recordset rs = db_->openRecordset(place_.partsTable, dao::dbDenyWrite);
            // An existing row stays as it is: its name is not overwritten and its price is kept.
            // Only a new row starts with price 0.
            if (!rs.findFirst(QStringLiteral("コード"), code)) {
                rs.addNew();
                rs.setValue(QStringLiteral("コード"), code);
                rs.setValue(QStringLiteral("部品名"), name);
                rs.setValue(QStringLiteral("単価"), 0);
                rs.update();
            }
            rs.close();
        });
    }
    bool removeRow(const QString& code)
    {
        return guarded([&] {
            dao::Recordset rs = db_->openRecordset(place_.partsTable, dao::dbDenyWrite);
            // A row that is already gone counts as success, because the wanted state is reached.
            if (rs.findFirst(QStringLiteral("コード"), code))
                rs.remove();
            rs.close();
        });
    }
    // Under the file's lock, `plan` decides on the section as the file holds it and fills the keys to
    // write (changing the table through this object); then the file is written and the table committed.
    // Anything but Done from the plan writes nothing and takes the table change back.
    template <class Plan> LinkChange edit(Plan plan)
    {
        // Stays Failed if the callback below is never run.
        LinkChange planned = LinkChange::Failed;
        ini::WriteReport written;
        const bool wrote = ini::EditProfileKeys(
            place_.file,
            [&](const ini::ProfileView& view) {
                // The entries are read again from the locked file, not taken from the screen,
                // because another user may have changed the section since it was shown. The
                // trimming is done here because readSection expects trimmed text.
                const QVector<PartLink> now = readSection(
                    place_.section,
                    [&](const QString& section, const QString& key) {
                        return vb::Trim(view.text(section, key, kNotFound));
                    },
                    [&](const QString& section, const QString& key) { return view.number(section, key, 0); });
                QList<ini::ProfileKey> keys;
                planned = plan(now, keys);
                // A table error recorded by guarded overrides whatever the plan answered, so no
                // keys are written for a change that did not reach the table.
                if (failure_ != DbOk)
                    planned = LinkChange::Failed;
                return planned == LinkChange::Done ? keys : QList<ini::ProfileKey>();
            },
            &written);
        // Tested before the write result so that a database error is reported as such. The file's
        // lock is free by now, so showing a message is possible.
        if (failure_ != DbOk)
            return fail(failure_);
        if (!wrote) {
            // Rolls back and closes before the message, so that the database is not held while the
            // user reads it.
            end();
            // A part name BUHIN.ini (CP932) cannot hold is named with its character; nothing is written.
            Msg_Exclamation(
                written.status == ini::WriteStatus::Unencodable
                    ? settings::Unencodable_Text(written.refused.key, written.character, place_.file)
                    : QStringLiteral("ﾌｧｲﾙ[") + place_.file + QStringLiteral("]に書き込めません｡") +
                          QStringLiteral("\r\n") + QStringLiteral("作業を中断します｡"),
                kTitle);
            return LinkChange::Failed;
        }
        // Stale, for example, ends here without a message; the caller learns of it from the
        // result.
        if (planned != LinkChange::Done) {
            end();
            return planned;
        }
        try {
            trans_->commit();
        } catch (const dao::DaoError& e) {
            return fail(e.isLockError() ? DbLocked : DbTableError);
        }
        end();
        return LinkChange::Done;
    }
    // Covers the paths that leave without reaching edit. After an earlier end() it does nothing,
    // since both members are already empty.
    ~TableChange() { end(); }

private:
    template <class Work> bool guarded(Work work)
    {
        // Runs a table step inside the file callback. A DaoError is stored in failure_ instead of
        // passing through ini::EditProfileKeys, and edit reports it later.
        try {
            work();
        } catch (const dao::DaoError& e) {
            failure_ = e.isLockError() ? DbLocked : DbTableError;
            return false;
        }
        return true;
    }
    void end()
    {
        // The transaction goes first because it belongs to the open connection. Dropping it
        // uncommitted takes the table change back; after a commit nothing is left to undo.
        trans_.reset();
        if (db_)
            db_->close();
        db_.reset();
    }
    LinkChange fail(DbResult result)
    {
        // The transaction is undone and the database closed before the error is raised and shown.
        end();
        Err_Raise(result, kSource, place_.partsTable);
        DbError_Report(kTitle);
        return LinkChange::Failed;
    }

    PartLinkPlace place_;
    std::shared_ptr<dao::Database> db_;
    // Optional because it can start only after the database is open and must end before the close.
    std::optional<dao::Transaction> trans_;
    // Set by guarded and read by edit; DbOk means that no table step has failed.
    DbResult failure_ = DbOk;
};

} // namespace

QString PartLinks_Section(int category)
{
    // The index is the category number, and the order must match the tables in
    // PartLinks_PartsTable, since PartLinks_Place pairs both by the same number.
    static const QString kSections[kPartLinkCategories] = {
        QStringLiteral("自家用乗用"), QStringLiteral("自家用貨物"), QStringLiteral("事業用"),
        QStringLiteral("二輪"), QStringLiteral("トレーラー")};
    return category >= 0 && category < kPartLinkCategories ? kSections[category] : QString();
}

QString PartLinks_PartsTable(int category)
{
    // The table numbers do not rise with the category: category 0 is ９７, but 3 is ９６ and 4 is ９５.
    // The digits are full-width and part of the names.
    static const QString kTables[kPartLinkCategories] = {
        QStringLiteral("M部品９７"), QStringLiteral("M部品９８"), QStringLiteral("M部品９９"),
        QStringLiteral("M部品９６"), QStringLiteral("M部品９５")};
    return category >= 0 && category < kPartLinkCategories ? kTables[category] : QString();
}

QString PartLinks_File(const QString& dataDir)
{
    return cfgpath::join(dataDir, QStringLiteral("BUHIN.ini"));
}

QString LinkMarkChar(int mark)
{
    // The mark number indexes this list and those of LinkMarkWord and LinkMarkCode, so the three
    // must keep one order. U+E6DD lies in the private use area and shows properly only in a font
    // that defines it.
    static const QString kChars[kLinkMarks] = {QStringLiteral("×"), QString(QChar(0xE6DD)),
                                               QStringLiteral("Ｌ")};
    return mark >= 0 && mark < kLinkMarks ? kChars[mark] : QString();
}

QString LinkMarkWord(int mark)
{
    static const QString kWords[kLinkMarks] = {QStringLiteral("交換"), QStringLiteral("分解･交換"),
                                               QStringLiteral("給油(水)")};
    return mark >= 0 && mark < kLinkMarks ? kWords[mark] : QString();
}

QString LinkMarkCode(int mark)
{
    static const QString kCodes[kLinkMarks] = {QStringLiteral("_"), QStringLiteral("i"), QStringLiteral("L")};
    return mark >= 0 && mark < kLinkMarks ? kCodes[mark] : QString();
}

// The reverse of LinkMarkChar, by exact comparison: the full-width Ｌ gives 2, while the half-width
// L used as a stored code gives -1, as does an empty text.
int LinkMark_OfChar(const QString& markChar)
{
    for (int m = 0; m < kLinkMarks; ++m)
        if (!markChar.isEmpty() && LinkMarkChar(m) == markChar)
            return m;
    return -1;
}

QVector<PartLink> PartLinks_Load(const QString& file, const QString& section)
{
    // Every entry from one version of the file.
    const ini::HeldFile held(file);
    return readSection(
        section, [&](const QString& s, const QString& key) { return IniStr_Get(s, key, kNotFound, file); },
        [&](const QString& s, const QString& key) { return ini::GetPrivateProfileInt(s, key, 0, file); });
}

QVector<PartLink> PartLinks_Marking(const QString& file, const QString& section)
{
    // Entries with an unknown mark number are left out, so an index in the result is not an entry
    // number: with mark numbers 0, 7 and 2, entry 3 ends up at index 1.
    QVector<PartLink> out;
    for (const PartLink& l : PartLinks_Load(file, section))
        if (!l.mark.isEmpty())
            out << l;
    return out;
}

PartLinkPlace PartLinks_Place(int category)
{
    // A blank setting falls back to the default file name.
    const QString buhin = settings::sysIni().BuhinMstFile.isEmpty() ? QStringLiteral("部品マスター.mdb")
                                                                    : settings::sysIni().BuhinMstFile;
    // A category out of range gives an empty section and table name, so callers pass a valid one.
    return {PartLinks_File(settings::paths().DataDir), PartLinks_Section(category),
            cfgpath::join(settings::paths().DataBaseDir, buhin), PartLinks_PartsTable(category)};
}

LinkChange PartLinks_Add(const PartLinkPlace& place, const PartLink& added)
{
    TableChange t;
    const LinkChange r = t.open(place);
    if (r != LinkChange::Done)
        return r;
    return t.edit([&](const QVector<PartLink>& now, QList<ini::ProfileKey>& keys) {
        // An entry with the same name and item counts as present whatever its code or mark, and
        // the answer is Stale.
        for (const PartLink& l : now)
            if (l.name == added.name && l.position == added.position)
                return LinkChange::Stale;
        if (!t.ensureRow(added.code, added.name))
            return LinkChange::Failed;
        // The new entry goes behind the last one: with four entries, 登録数 becomes 5 and the keys
        // ending in 5 are written. Earlier entries are not touched.
        const int n = int(now.size()) + 1;
        keys << ini::ProfileKey{place.section, QStringLiteral("登録数"), QString::number(n)};
        entryKeys(keys, place.section, n, &added);
        return LinkChange::Done;
    });
}

LinkChange PartLinks_SetMark(const PartLinkPlace& place, const PartLink& shown, int markNo)
{
    TableChange t;
    const LinkChange r = t.open(place);
    if (r != LinkChange::Done)
        return r;
    return t.edit([&](const QVector<PartLink>& now, QList<ini::ProfileKey>& keys) {
        // The mark is compared too, so an entry whose mark was changed since the screen was filled
        // gives Stale instead of being overwritten.
        const int row = entryOf(now, shown, true);
        if (row < 0)
            return LinkChange::Stale;
        // Puts the part's row back if the table no longer has it, using the code and name from the
        // file.
        if (!t.ensureRow(now[row].code, now[row].name))
            return LinkChange::Failed;
        // The index is 0-based and the key 1-based: row 2 writes 記号3, and no other key changes.
        keys << ini::ProfileKey{place.section, keyOf(u"記号", row + 1), QString::number(markNo)};
        return LinkChange::Done;
    });
}

LinkChange PartLinks_Delete(const PartLinkPlace& place, const PartLink& shown)
{
    TableChange t;
    const LinkChange r = t.open(place);
    if (r != LinkChange::Done)
        return r;
    return t.edit([&](const QVector<PartLink>& now, QList<ini::ProfileKey>& keys) {
        const int row = entryOf(now, shown, true);
        if (row < 0)
            return LinkChange::Stale;
        int sameCode = 0;
        // Counts how many entries use the code, the one being deleted included. The part's row
        // goes only when the count is 1: a part linked to two items keeps its row when one link is
        // deleted.
        for (const PartLink& l : now)
            sameCode += l.code == shown.code ? 1 : 0;
        if (sameCode == 1 && !t.removeRow(shown.code))
            return LinkChange::Failed;
        // Entries must stay numbered without gaps, because readers count from 1 to 登録数. Deleting B
        // from A, B, C writes 登録数 = 2, A as entry 1 and C as entry 2.
        QVector<PartLink> rest = now;
        rest.removeAt(row);
        keys << ini::ProfileKey{place.section, QStringLiteral("登録数"), QString::number(rest.size())};
        for (int m = 0; m < rest.size(); ++m)
            entryKeys(keys, place.section, m + 1, &rest[m]);
        // The old last number is now unused and is blanked: entry 3 in that example. When the only
        // entry is deleted, the loop writes nothing and entry 1 is blanked here.
        entryKeys(keys, place.section, int(now.size()), nullptr);
        return LinkChange::Done;
    });
}

} // namespace lm
