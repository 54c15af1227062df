/*
 * Stores and loads ready-made sets of work items and parts, one row of Mセット per set, with the
 * items packed into fixed-width text columns. The items form two groups of 15, slots 0 to 14 and
 * 15 to 29, and each group has one work, one part and one quantity column. A read unpacks the row
 * and then fetches the item names from separate master files; a write packs everything first and
 * then changes the row. SetMaster_Save reads the stored set, asks the caller's check and writes
 * through SetMaster_Access, all inside the caller's transaction.
 */
#include "store/set_master.h"

#include "store/write_check.h"

#include "platform/vb/vb.h"
#include "settings/sysinit_settings.h"
#include "store/master_paths.h"
#include "store/record_fields.h"

#include <cmath>
#include <stdexcept>

namespace lm
{

namespace
{

const QString kSetMasterDb = QStringLiteral("セットマスター");
const QString kSetTable = QStringLiteral("Mセット");
constexpr int ItemWidth = 17; // two digits of table number, 15 characters of code
constexpr int CodeWidth = 15;
constexpr int QtyWidth = 4;

// Ordinal positions of the item columns.
int workColumn(int g)
{
    // The work columns are adjacent (5 and 6); after them parts (7 and 9) alternate with
    // quantities (8 and 10).
    return 5 + g;
}
int partColumn(int g)
{
    return 7 + 2 * g;
}
int qtyColumn(int g)
{
    return 8 + 2 * g;
}

QString textOf(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

QString packedOrThrow(const std::optional<QString>& text)
{
    if (!text)
        throw std::invalid_argument("set item cannot be stored");
    return *text;
}

void readPattern(const dao::Recordset& rs, SetRec& rec)
{
    const QVariant kind = rs.value(QStringLiteral("種別"));
    // Tested before `rec` is changed. Only 種別 is refused when Null; the text columns read Null as
    // an empty string.
    if (kind.isNull())
        throw std::runtime_error("Null 種別");
    rec.種別 = vb::CByte(kind);
    rec.受入目視記号 = textOf(rs.value(QStringLiteral("受入目視記号")));
    rec.シビア目視記号 = textOf(rs.value(QStringLiteral("シビア目視記号")));
    rec.完検目視記号 = textOf(rs.value(QStringLiteral("完検目視記号")));
    // Unpacking also resets slots without an item, so slots 0 to 29 keep no code or quantity from
    // an earlier read.
    for (int g = 0; g < 2; ++g) {
        SetItems_Unpack(textOf(rs.value(workColumn(g))), g, rec.SagyoTblNo, rec.SagyoCode);
        SetItems_Unpack(textOf(rs.value(partColumn(g))), g, rec.BuhinTblNo, rec.BuhinCode);
        SetQty_Unpack(textOf(rs.value(qtyColumn(g))), g, rec.BuhinQty);
    }
    rec.OBD診断目視記号 = textOf(rs.value(QStringLiteral("OBD診断目視記号")));
}

void writePattern(dao::Recordset& rs, const SetRec& rec, bool found)
{
    // Everything is encoded before the row is touched, so a refused value changes nothing.
    QStringList work, parts, qty;
    for (int g = 0; g < 2; ++g) {
        work << packedOrThrow(SetItems_Pack(rec.SagyoTblNo, rec.SagyoCode, g));
        parts << packedOrThrow(SetItems_Pack(rec.BuhinTblNo, rec.BuhinCode, g));
        qty << packedOrThrow(SetQty_Pack(rec.BuhinCode, rec.BuhinQty, g));
    }
    // Opens the edit on the found row or on a new one; the values set below are stored only by
    // update().
    fields::editOrAdd(rs, found, QStringLiteral("テーブル名"), rec.テーブル名);
    rs.setValue(QStringLiteral("種別"), rec.種別);
    rs.setValue(QStringLiteral("受入目視記号"), rec.受入目視記号);
    rs.setValue(QStringLiteral("シビア目視記号"), rec.シビア目視記号);
    rs.setValue(QStringLiteral("完検目視記号"), rec.完検目視記号);
    for (int g = 0; g < 2; ++g) {
        rs.setValue(workColumn(g), work[g]);
        rs.setValue(partColumn(g), parts[g]);
        rs.setValue(qtyColumn(g), qty[g]);
    }
    rs.setValue(QStringLiteral("OBD診断目視記号"), rec.OBD診断目視記号);
    rs.update();
}

// The stored name of a master table, whatever the width of its digits.
QString storedTableName(dao::Database& db, const QString& name)
{
    const QString wanted = dao::normalizedName(name);
    for (const QString& t : db.tableNames()) {
        if (dao::normalizedName(t) == wanted)
            return t;
    }
    return name; // opening it reports the missing table
}

// Fills the names of the items from their master; unknown codes are marked, not counted out.
struct NameLookup {
    QString file;
    // These point into the caller's SetRec: tblNo and code are read, name, known and count are
    // filled.
    const std::array<uint8_t, SetItemSlots>* tblNo;
    const std::array<QString, SetItemSlots>* code;
    std::array<QString, SetItemSlots>* name;
    std::array<bool, SetItemSlots>* known;
    int16_t* count;
    QString (*tableOf)(uint8_t);
    QString nameColumn;
};

void lookUpNames(const NameLookup& n, MasterCall& call)
{
    // `call` is set before each open, so when something throws it names the master file and table
    // in use, not Mセット.
    call.dbName = n.file;
    call.table.clear();
    std::shared_ptr<dao::Database> db;
    try {
        MasterOpen how;
        how.path = Master_FilePath(n.file);
        how.waitLock = false;
        how.readOnly = true;
        bool cancelled = false;
        db = Master_Open(how, cancelled);
    } catch (const std::exception&) {
        throw DbError::fromResult(DbNotOpened, n.file, QString());
    }
    int16_t items = 0;
    for (int e = 0; e < SetItemsPerColumn * 2; ++e) {
        // An unknown code keeps its place with an empty name, never the name of an earlier pattern.
        (*n.known)[e] = false;
        (*n.name)[e].clear();
        if ((*n.code)[e].isEmpty())
            continue;
        ++items;
        call.table = storedTableName(*db, n.tableOf((*n.tblNo)[e]));
        // Codes unpacked from a column still carry their fill blanks, hence the Trim before the
        // search.
        auto rs = db->openRecordset(call.table, dao::dbReadOnly,
                                    {{QStringLiteral("コード"), vb::Trim((*n.code)[e])}});
        if (!rs.eof()) {
            (*n.name)[e] = textOf(rs.value(n.nameColumn));
            (*n.known)[e] = true;
        }
    }
    *n.count = items;
    db->close();
}

QString fileOr(const QString& given, const QString& configured, const QString& fallback)
{
    if (!given.isEmpty())
        return given;
    return configured.isEmpty() ? fallback : configured;
}

DbResult readSetNames(SetRec& rec, const SetMasterFiles& given, MasterCall& call)
{
    const auto& sys = settings::sysIni();
    const SetMasterFiles files{fileOr(given.sagyo, sys.SagyoMstFile, QStringLiteral("作業マスター.mdb")),
                               fileOr(given.buhin, sys.BuhinMstFile, QStringLiteral("部品マスター.mdb"))};
    // Work names come first: if the parts master then fails, `rec` already holds the new work
    // names and count.
    lookUpNames({files.sagyo, &rec.SagyoTblNo, &rec.SagyoCode, &rec.SagyoName, &rec.SagyoKnown,
                 &rec.SagyoCount, &SetMaster_WorkTable, QStringLiteral("指示名")},
                call);
    lookUpNames({files.buhin, &rec.BuhinTblNo, &rec.BuhinCode, &rec.BuhinName, &rec.BuhinKnown,
                 &rec.BuhinCount, &SetMaster_PartTable, QStringLiteral("部品名")},
                call);
    return DbOk;
}

} // namespace

std::optional<QString> SetItems_Pack(const std::array<uint8_t, SetItemSlots>& tblNo,
                                     const std::array<QString, SetItemSlots>& code, int group)
{
    QString text;
    for (int i = 0; i < SetItemsPerColumn; ++i) {
        const int e = group * SetItemsPerColumn + i;
        // Slots without a code are left out, so gaps close up: codes in slots 0 and 2 are read
        // back into slots 0 and 1.
        if (code[e].isEmpty())
            continue;
        if (tblNo[e] > 99)
            return std::nullopt;
        // Table 5 with code "A1" gives "05A1" and 13 blanks: 17 characters, the step by which
        // SetItems_Unpack moves on.
        text += QStringLiteral("%1").arg(tblNo[e], 2, 10, QChar(u'0'));
        text += code[e].left(CodeWidth).leftJustified(CodeWidth, u' ');
    }
    return text;
}

void SetItems_Unpack(const QString& text, int group, std::array<uint8_t, SetItemSlots>& tblNo,
                     std::array<QString, SetItemSlots>& code)
{
    for (int i = 0; i < SetItemsPerColumn; ++i) {
        const int e = group * SetItemsPerColumn + i;
        // Past the end of the text mid() returns an empty string, so a short or empty column ends
        // in cleared slots.
        const QString c = text.mid(ItemWidth * i + 2, CodeWidth);
        if (c.isEmpty()) {
            // Zeroed along with the code because SetRec_SameStored compares table numbers in slots
            // without a code too.
            tblNo[e] = 0;
            code[e].clear();
        } else {
            tblNo[e] = vb::CByte(QVariant(text.mid(ItemWidth * i, 2)));
            code[e] = c;
        }
    }
}

std::optional<QString> SetQty_Pack(const std::array<QString, SetItemSlots>& code,
                                   const std::array<float, SetItemSlots>& qty, int group)
{
    QString text;
    for (int i = 0; i < SetItemsPerColumn; ++i) {
        const int e = group * SetItemsPerColumn + i;
        if (code[e].isEmpty())
            continue;
        // The exact comparison holds because -1 is a marker that SetQty_Unpack assigns as it
        // stands, not a calculated value.
        if (qty[e] == -1.0f) {
            text += QString(QtyWidth, u' ');
            continue;
        }
        // 1.5 gives "01.5". 99.96 rounds to "100.0", which has five characters and is refused
        // although the value is below 100.
        const QString q = vb::Format(double(qty[e]), QStringLiteral("00.0"));
        if (qty[e] < 0 || q.size() != QtyWidth)
            return std::nullopt;
        text += q;
    }
    // Cuts the blanks of trailing parts without a quantity: 2, -1, -1 is stored as "02.0", and
    // SetQty_Unpack reads the missing end as -1.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

void SetQty_Unpack(const QString& text, int group, std::array<float, SetItemSlots>& qty)
{
    for (int i = 0; i < SetItemsPerColumn; ++i) {
        // Field i belongs to the i-th stored part, matching the codes only after SetItems_Unpack
        // has closed their gaps too. Slots without a part also get -1 here, not the 0 of a new
        // SetRec.
        const QString q = text.mid(QtyWidth * i, QtyWidth).trimmed();
        qty[group * SetItemsPerColumn + i] = q.isEmpty() ? -1.0f : vb::CSng(vb::CDbl(q));
    }
}

QString SetMaster_WorkTable(uint8_t tblNo)
{
    const QString prefix = (tblNo >= 80 && tblNo <= 82) ? QStringLiteral("M目視") : QStringLiteral("M作業");
    return prefix + QStringLiteral("%1").arg(tblNo, 2, 10, QChar(u'0'));
}

QString SetMaster_PartTable(uint8_t tblNo)
{
    return QStringLiteral("M部品") + QStringLiteral("%1").arg(tblNo, 2, 10, QChar(u'0'));
}

bool SetRec_SameStored(const SetRec& a, const SetRec& b)
{
    // The arrays are compared over their full length, unused slots included. The counts and known
    // flags stay out, as SetMaster_Stored does not fill them.
    return a.テーブル名 == b.テーブル名 && a.種別 == b.種別 && a.受入目視記号 == b.受入目視記号 &&
           a.シビア目視記号 == b.シビア目視記号 && a.完検目視記号 == b.完検目視記号 &&
           a.OBD診断目視記号 == b.OBD診断目視記号 && a.SagyoTblNo == b.SagyoTblNo &&
           a.SagyoCode == b.SagyoCode && a.BuhinTblNo == b.BuhinTblNo && a.BuhinCode == b.BuhinCode &&
           a.BuhinQty == b.BuhinQty;
}

DbResult SetMaster_Access(int mode, SetRec& rec, int& ShowMsg, NotFoundFlag ShowNotFound,
                          const SetMasterFiles& files)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    MasterOpen how;
    how.path = Master_Path(QString(), kSetMasterDb);
    how.dbName = kSetMasterDb;
    how.readOnly = mode == 0;
    how.inWorkspace = mode != 0; // changes belong to the caller's transaction
    how.alias = QStringLiteral("setmaster");
    return Master_Run(how, kSetTable, ShowMsg, [&](dao::Database& db, MasterCall& call) -> DbResult {
        // A change opens the table with dbDenyWrite, so other users cannot alter it between the
        // search and the update.
        auto rs = db.openRecordset(kSetTable, mode == 0 ? dao::dbReadOnly : dao::dbDenyWrite);
        const bool found = rs.findFirst(QStringLiteral("テーブル名"), rec.テーブル名);
        if (mode == 1) {
            writePattern(rs, rec, found);
            return DbOk;
        }
        // A mode other than 0, 1 and 4 ends in the not-found branch even when the row exists.
        if (found && mode == 0)
            readPattern(rs, rec);
        else if (found && mode == 4)
            rs.remove();
        else
            Master_NotFound(rec.テーブル名 + QStringLiteral("が見つかりません｡"), kSetTable, showNotFound);
        rs.close();
        return mode == 0 ? readSetNames(rec, files, call) : DbOk;
    });
}

std::optional<SetRec> SetMaster_Stored(const QString& テーブル名)
{
    MasterOpen how;
    how.path = Master_Path(QString(), kSetMasterDb);
    how.dbName = kSetMasterDb;
    // Nothing is written here, but the read has to see the same transaction in which
    // SetMaster_Save then writes.
    how.inWorkspace = true;
    how.alias = QStringLiteral("setmaster");
    std::optional<SetRec> stored;
    int show = -1;
    const DbResult r = Master_Run(how, kSetTable, show, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(kSetTable, dao::dbReadOnly);
        if (rs.findFirst(QStringLiteral("テーブル名"), テーブル名)) {
            stored.emplace();
            // readPattern does not read the key column, so the name comes from the argument.
            stored->テーブル名 = テーブル名;
            readPattern(rs, *stored);
        }
        rs.close();
        return DbOk;
    });
    // Throws after a failed read; otherwise the empty `stored` would pass for a set that does not
    // exist.
    Write_Check(r);
    return stored;
}

DbResult SetMaster_Save(SetRec& rec, const std::function<QString(const std::optional<SetRec>& now)>& refusal,
                        QString& refused)
{
    // DbOk comes back for a refusal as well as for a completed write, so callers must look at
    // `refused` to tell them apart.
    refused = refusal(SetMaster_Stored(rec.テーブル名));
    if (!refused.isEmpty())
        return DbOk;
    int show = -1;
    return SetMaster_Access(1, rec, show);
}

} // namespace lm
