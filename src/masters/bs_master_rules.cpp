/*
 * Decides how one maintenance screen treats four kinds of item master, picked by formMode: 1
 * parts, 2 visual check items, 3 requests, otherwise work. Table names carry much of the logic,
 * since the number at their end tells which tables are offered and what may be done with them. The
 * BsMst_ functions mostly work out answers from the settings and table names, while the BsMstFlow_
 * functions act on the shared BsScreen, give messages and return what the screen does next. A
 * category is chosen into CurTable first; BsMstFlow_Switch then loads it, and BsMstFlow_Read
 * reloads it after a change.
 */
#include "masters/bs_master_rules.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "store/db_error.h"
#include "store/db_wait.h"

#include "store/item_master_rows.h"
#include "store/row_edit.h"

#include "platform/dao/dao.h"
#include "platform/dao/dao_values.h"
#include "platform/vb/vb.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/item_master_rows.h"

namespace lm::masters
{

namespace
{

namespace sk = settings::sysinit;

// The name with its ASCII digits widened, as the program writes table numbers.
QString wideDigits(const QString& name)
{
    // Works on a copy and shifts only 0-9, so "M作業86" becomes "M作業８６" and a name in either width
    // compares alike.
    QString out = name;
    for (QChar& c : out)
        if (c >= u'0' && c <= u'9')
            c = QChar(c.unicode() - u'0' + u'０');
    return out;
}

// Both ends count, and `low` and `high` must be written with wide digits because only `name` is
// widened. The order is that of strings, not numbers: a longer name such as "M目視８１２" also lies
// between "M目視８０" and "M目視８２".
bool between(const QString& name, const char16_t* low, const char16_t* high)
{
    const QString n = wideDigits(name);
    return n >= QString::fromUtf16(low) && n <= QString::fromUtf16(high);
}

// The number of a table from its last two characters (either width); -1 when they are no digits.
int tableNumber(const QString& name)
{
    // "M作業８６" gives 86. "M作業5" gives -1, because its last two characters are "業5"; the size test
    // turns away a name of a single character.
    QString digits = name.right(2);
    for (QChar& c : digits)
        if (c >= u'０' && c <= u'９')
            c = QChar(c.unicode() - u'０' + u'0');
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && digits.size() == 2 ? n : -1;
}

bool isVisualItemTable(const QString& name)
{
    // The length of 5 keeps out longer names that sort inside the range.
    return between(name, u"M目視８０", u"M目視８２") && name.size() == 5;
}

// The mark work tables of the record-book edition (and the two-wheeler book's).
bool markTableOfEdition(int number, int version, bool twoWheelBook)
{
    // Leaving 96 aside, version 4 and up takes 86-88 and 90-92, version 3 takes 89-92, version 2
    // takes 91-93 and 95, and lower versions take 97-99. Table 96 depends on the two-wheeler book
    // alone, whatever the version.
    if (number == 96)
        return twoWheelBook;
    if (number >= 86 && number <= 88)
        return version >= 4;
    if (number == 90)
        return version >= 3;
    if (number == 89)
        return version == 3;
    if (number == 93 || number == 95)
        return version == 2;
    if (number == 91 || number == 92)
        return version >= 2;
    if (number >= 97 && number <= 99)
        return version < 2;
    return false;
}

QString entryOf(const TableInfo& t)
{
    // BsMst_Preselect and BsMstFlow_Switch cut the table name back out at the first semicolon, so
    // the name must stay in front.
    return t.name + u';' + t.description;
}

int sysInt(int key)
{
    const auto& k = settings::sysIni().key;
    // A key past the end of the list reads as 0, so a shorter settings list acts like an unset
    // value. Only the upper end is tested: keys must not be negative.
    return key < k.I.size() ? k.I[key] : 0;
}

QString sysText(int key)
{
    const auto& k = settings::sysIni().key;
    return key < k.S.size() ? k.S[key] : QString();
}

} // namespace

BsSettings BsSettings::current(int formMode)
{
    BsSettings s;
    s.formMode = formMode;
    // A code length of 0 or less counts as not set and becomes 15.
    const auto digits = [](int v) { return v > 0 ? v : 15; };
    s.workCodeDigits = digits(sysInt(sk::kWorkCodeDigits));
    s.partsCodeDigits = digits(sysInt(sk::kPartsCodeDigits));
    s.workMstOrder = sysInt(sk::kWorkMstOrder);
    s.partsMstOrder = sysInt(sk::kPartsMstOrder);
    s.workMstTable = sysText(sk::kWorkMstTable);
    s.partsMstTable = sysText(sk::kPartsMstTable);
    s.workAutoAdd = sysInt(sk::kWorkAutoAdd);
    s.hhcType = settings::sysIni().HhcType();
    s.kirokuboVersion = settings::prtIni().KirokuboVersion();
    s.twoWheelBook = settings::prtIni().NirinLayoutExists;
    // An empty setting must not overwrite the file name that BsSettings starts with; the same
    // holds for the parts file below.
    if (!settings::sysIni().SagyoMstFile.isEmpty())
        s.sagyoMstFile = settings::sysIni().SagyoMstFile;
    if (!settings::sysIni().BuhinMstFile.isEmpty())
        s.buhinMstFile = settings::sysIni().BuhinMstFile;
    return s;
}

BsMode BsMst_Mode(int formMode)
{
    switch (formMode) {
    case 1:
        // The fields are filled by position, so their order here must follow the declaration of
        // BsMode. Modes 2 and 3 leave the price texts empty, and BsMst_LoadRows hands that empty
        // price column on to the load.
        return {QStringLiteral("部品マスター保守"),
                true,
                QStringLiteral("部品コード"),
                QStringLiteral("部品名称"),
                QStringLiteral("部品単価"),
                QStringLiteral("部品名"),
                QStringLiteral("単価"),
                QStringLiteral("部品名称")};
    case 2:
        return {QStringLiteral("目視点検項目マスター保守"),
                false,
                QStringLiteral("項目コード"),
                QStringLiteral("点検項目"),
                QString(),
                QStringLiteral("指示名"),
                QString(),
                QStringLiteral("点検項目")};
    case 3:
        return {QStringLiteral("依頼事項マスター保守"),
                false,
                QStringLiteral("項目コード"),
                QStringLiteral("点検項目"),
                QString(),
                QStringLiteral("指示名"),
                QString(),
                QStringLiteral("点検項目")};
    default:
        return {QStringLiteral("作業マスター保守"),
                false,
                QStringLiteral("作業コード"),
                QStringLiteral("作業指示"),
                QStringLiteral("作業工賃"),
                QStringLiteral("指示名"),
                QStringLiteral("工賃"),
                QStringLiteral("作業指示")};
    }
}

QString BsMst_MasterFile(const BsSettings& s)
{
    return s.formMode == 1 ? s.buhinMstFile : s.sagyoMstFile;
}

bool BsMst_IsMarkWorkTable(const QString& table)
{
    // Two ranges are used because 94 is not a mark table: "M作業９４" stays an ordinary work category.
    return between(table, u"M作業８６", u"M作業９３") || between(table, u"M作業９５", u"M作業９９");
}

bool BsMst_IsRecordBookPartsTable(const QString& table)
{
    return between(table, u"M部品９５", u"M部品９９");
}

QStringList BsMst_Categories(const BsSettings& s, const QVector<TableInfo>& tables)
{
    QStringList out;
    for (const TableInfo& t : tables) {
        // A table without a description is not offered in any mode.
        if (t.description.isEmpty())
            continue;
        switch (s.formMode) {
        case 0:
            // Mark tables are held back here and can only come in through the second pass below.
            if (!BsMst_IsMarkWorkTable(t.name) && !isVisualItemTable(t.name))
                out << entryOf(t);
            break;
        case 1:
            if (!t.description.contains(QStringLiteral("関連付け")))
                out << entryOf(t);
            break;
        case 2:
            // Table 82 is offered only when hhcType is not 0; 80 and 81 do not depend on it.
            if (isVisualItemTable(t.name) && (tableNumber(t.name) != 82 || s.hhcType != 0))
                out << entryOf(t);
            break;
        case 3:
            if (wideDigits(t.name) == QStringLiteral("M作業１３"))
                out << entryOf(t);
            break;
        default:
            break;
        }
    }
    // A separate pass puts the mark tables after all ordinary categories, and only those that
    // belong to the record-book edition in use.
    if (s.formMode == 0 && s.workAutoAdd == 1)
        for (const TableInfo& t : tables)
            if (!t.description.isEmpty() && BsMst_IsMarkWorkTable(t.name) &&
                markTableOfEdition(tableNumber(t.name), s.kirokuboVersion, s.twoWheelBook))
                out << entryOf(t);
    return out;
}

int BsMst_Preselect(const BsSettings& s, const QStringList& entries)
{
    // Modes 2 and 3 have no preset table, so they start on the first entry. So does a preset table
    // that is no longer among the entries.
    const QString wanted = s.formMode == 0 ? s.workMstTable : s.formMode == 1 ? s.partsMstTable : QString();
    if (!wanted.isEmpty())
        for (int i = 0; i < entries.size(); ++i)
            if (dao::normalizedName(entries[i].section(u';', 0, 0)) == dao::normalizedName(wanted))
                return i;
    // -1 stands for no selection when there is nothing to choose from.
    return entries.isEmpty() ? -1 : 0;
}

QString BsMst_SortField(const BsSettings& s)
{
    // Only the value 1 sorts by code; any other value, 0 included, sorts by name.
    if (s.formMode == 1)
        return s.partsMstOrder == 1 ? QStringLiteral("コード") : QStringLiteral("部品名");
    return s.workMstOrder == 1 ? QStringLiteral("コード") : QStringLiteral("指示名");
}

QString BsMst_ListCaption(const QString& orderWord)
{
    return QStringLiteral(" 【 一覧 （") + orderWord + QStringLiteral("順に表示中）】");
}

std::optional<BsSort> BsMst_HeaderClick(int formMode, int column)
{
    if (column == 0)
        return BsSort{QStringLiteral("コード"), QStringLiteral("コード")};
    if (column != 1)
        return std::nullopt;
    if (formMode == 1)
        return BsSort{QStringLiteral("部品名"), QStringLiteral("部品名")};
    // The two texts differ only in mode 2, where the table's column is 指示名 but the clerk reads
    // 項目名.
    return BsSort{QStringLiteral("指示名"),
                  formMode == 2 ? QStringLiteral("項目名") : QStringLiteral("指示名")};
}

QString BsMst_CountText(int count)
{
    return QStringLiteral("登録件数 = ") + vb::Format(double(count), QStringLiteral("#####0")) +
           QStringLiteral("件");
}

BsButtons BsMst_CategoryButtons(int formMode, const QString& table)
{
    BsButtons b;
    if (formMode == 1) {
        // The record-book parts tables lose only the delete button; adding and changing stay as
        // BsButtons sets them.
        b.remove = !BsMst_IsRecordBookPartsTable(table);
        return b;
    }
    // Rows of a mark table are edited straight in the boxes, so the three buttons go off together
    // with the boxes opening.
    if (BsMst_IsMarkWorkTable(table)) {
        b.change = b.remove = b.add = false;
        b.boxesEditable = true;
    }
    return b;
}

bool BsMst_MarkChangeEnabled(const QString& name, double price, const QString& loadedName, double loadedPrice)
{
    // An empty name blocks the change even when the price differs. Names are compared as they
    // stand, so an added space counts as a change.
    return !name.isEmpty() && (price != loadedPrice || name != loadedName);
}

MasterRows BsMst_LoadRows(const QString& path, const QString& table, const QString& sortField,
                          const BsMode& mode)
{
    return MasterRows_Load({path, table, mode.nameColumn, mode.priceColumn, {sortField}, QString()});
}

MasterEntry::Request BsMst_EntryRequest(const BsSettings& s, const QString& table, int operation,
                                        const MasterRow& current, bool flagsShown)
{
    MasterEntry::Request r;
    // Used only by mode 2 below; a name without a number at its end gives -1 and falls to kind 17,
    // as 82 does.
    const int number = tableNumber(table);
    switch (s.formMode) {
    case 1:
        r.kind = 1;
        r.title = QStringLiteral("交換部品");
        r.codeMax = s.partsCodeDigits;
        r.nameCaption = QStringLiteral("部品名称");
        r.nameColumn = QStringLiteral("部品名");
        r.priceCaption = QStringLiteral("部品単価");
        r.priceColumn = QStringLiteral("単価");
        r.nameBox = print::Box::PartName;
        break;
    case 2:
        r.kind = number == 80 ? 15 : number == 81 ? 16 : 17;
        // M目視８０ holds the other checks' names, M目視８１ the special structures', M目視８２ the advice
        // lines': each prints.
        r.nameBox = number == 80   ? print::Box::OtherCheckName
                    : number == 81 ? print::Box::SpecialCheckName
                                   : print::Box::AdviceName;
        r.title = QStringLiteral("目視点検項目");
        r.codeMax = s.workCodeDigits;
        r.nameCaption = QStringLiteral("点検項目名称");
        r.nameColumn = QStringLiteral("指示名");
        break;
    case 3:
        r.kind = 2;
        r.title = QStringLiteral("依頼事項");
        r.codeMax = s.workCodeDigits;
        r.nameBox = print::Box::WorkName;
        r.nameCaption = QStringLiteral("作業名称");
        r.nameColumn = QStringLiteral("指示名");
        r.priceCaption = QStringLiteral("作業工賃");
        r.priceColumn = QStringLiteral("工賃");
        break;
    default:
        r.kind = 0;
        r.title = QStringLiteral("作業指示");
        r.codeMax = s.workCodeDigits;
        r.nameBox = print::Box::WorkName;
        r.nameCaption = QStringLiteral("作業名称");
        r.nameColumn = QStringLiteral("指示名");
        r.priceCaption = QStringLiteral("作業工賃");
        r.priceColumn = QStringLiteral("工賃");
        break;
    }
    r.masterFile = BsMst_MasterFile(s);
    // Every kind gets the table shown: a new row goes into the category the clerk is looking at.
    r.table = table;
    r.operation = operation;
    // A new row starts from the defaults of the request; changing and deleting start from the
    // current row. The flags go along only for a change, and only for kinds 15 and 16.
    if (operation != MasterEntry::Add) {
        r.code = current.code;
        r.name = current.name;
        r.price = s.formMode == 2 ? 0 : current.price;
        if (operation == MasterEntry::Change && flagsShown && (r.kind == 15 || r.kind == 16))
            r.flags = current.flags;
    }
    return r;
}

std::optional<QString> BsMst_Position(int operation, const MasterEntry::Answer& answer,
                                      const QString& codeBox)
{
    // After a deletion the code no longer exists, so there is nothing to stand on. A finished add
    // or change stands on the answer's code, which may differ from the one in the box; an
    // unfinished operation goes back to the box's code.
    if (operation == MasterEntry::Delete)
        return answer.done ? std::nullopt : std::optional<QString>(codeBox);
    return answer.done ? answer.code : codeBox;
}

BsWriteOutcome BsMst_ChangeMarkWork(const QString& path, const QString& table, const QString& code,
                                    const QString& name, qint64 price, const std::optional<MasterRow>& listed)
{
    ItemMasterRow row{code, name, price, std::nullopt};
    std::optional<ItemMasterRow> shown;
    // The row as the list showed it goes along with the new values; when the code was not in the
    // list, `shown` stays empty.
    if (listed)
        shown = ItemMasterRow{listed->code, listed->name, listed->price, std::nullopt};
    const ItemRowOutcome out =
        ItemMaster_ChangeRow({path, table, QStringLiteral("指示名"), QStringLiteral("工賃")}, row, shown);
    switch (out.result) {
    case ItemRowResult::Done:
        return {BsWrite::Done, QString()};
    case ItemRowResult::NotFound:
        return {BsWrite::NotFound, QString()};
    case ItemRowResult::Changed:
        // The refusal names the row by its trimmed code, for example コード [12].
        return {BsWrite::Changed, Row_RefusalText(RowGuard{RowGuard::Changed},
                                                  QStringLiteral("コード [") + code.trimmed() + u']')};
    default:
        return {BsWrite::Failed, out.message};
    }
}

bool BsMst_LoadFailed(const MasterRows& loaded, const BsMode& mode)
{
    // A table in use does not count as a failure here, because BsMstFlow_Switch deals with it by
    // dropping the category instead of closing the screen.
    if (loaded.ok || loaded.inUse)
        return false;
    Msg_Exclamation(loaded.error + vb::kCrLf + QStringLiteral("作業を中断します｡"),
                    mode.caption + QStringLiteral("(CSComboBox1_Click)"));
    return true;
}

void BsMst_TellInUse(const QString& table, const BsMode& mode)
{
    Msg_Exclamation(QStringLiteral("他の処理で[") + table + QStringLiteral("]が使用されているため") +
                        QStringLiteral("ｵｰﾌﾟﾝできませんでした｡") + vb::kCrLf +
                        QStringLiteral("分類ﾘｽﾄから削除します｡"),
                    mode.caption + QStringLiteral("(CSComboBox1_Click)"));
}

const MasterRow* BsMst_ListedRow(const BsScreen& s, const QString& code)
{
    // Null codes are skipped because a null QString equals an empty one, and an empty code box
    // would otherwise match such a row. The first match wins. The pointer leads into s.rows and
    // must not be used after the rows are read again.
    for (const MasterRow& r : s.rows)
        if (!r.code.isNull() && r.code.trimmed() == code.trimmed())
            return &r;
    return nullptr;
}

QString BsMst_NameToWrite(const BsScreen& s)
{
    // While the box still holds keptName, the name of the listed row is written instead of the
    // box's text, so a difference between the two is not stored as a change. Without a listed row
    // the box's text is taken.
    if (s.boxes.name == s.keptName)
        if (const MasterRow* listed = BsMst_ListedRow(s, s.boxes.code))
            return listed->name;
    return s.boxes.name;
}

ScreenOutcome<BsControl> BsMstFlow_ChangeMarkWork(BsScreen& s, const QString& path, const QString& code,
                                                  const QString& name, qint64 price)
{
    const QString title = QStringLiteral("目視記号による作業指示の変更");
    // This wait comes before the question, so the clerk is not asked about a change that cannot
    // start yet.
    if (Db_WaitUnlocked(path) == 0)
        return {};
    ScreenOutcome<BsControl> toGrid;
    // Serves both the answer No and the end of the change, so the focus lands on the list either
    // way.
    toGrid.request.focus = Control<BsControl>{BsControl::TDBGrid1};
    if (Msg_Question(QStringLiteral("このデータを変更しますか？"), title) != AnsYes)
        return toGrid;
    // The row is copied for the call, and the pointer is not used after BsMstFlow_Read replaces
    // s.rows.
    const MasterRow* listed = BsMst_ListedRow(s, code);
    const BsWriteOutcome out = BsMst_ChangeMarkWork(
        path, s.CurTable, code, name, price, listed ? std::optional<MasterRow>(*listed) : std::nullopt);
    if (out.result == BsWrite::Failed)
        Msg_Exclamation(out.error, title);
    // This case leaves early: the busy flags stay set and the list is not read, since a reload
    // would take the clerk out of the edit.
    if (out.result == BsWrite::Changed) {
        // What was typed stays in the fields.
        Msg_Exclamation(out.error, title);
        return {};
    }
    // The other results, Failed included, end the edit and read the list again, so it shows what
    // is stored. standOn is set before the read so that it is in place when the reload is asked
    // for.
    s.AddBusy = s.ChangeBusy = s.DeleteBusy = false;
    s.standOn = code;
    ScreenOutcome<BsControl> read = BsMstFlow_Read(s, path);
    // After a failed read the outcome closes the screen and is passed on untouched; the focus is
    // added only when the screen stays.
    if (!read.closes())
        read.request.focus = toGrid.request.focus;
    return read;
}

std::optional<QStringList> BsMstFlow_Categories(const BsScreen& s, const QString& masterPath)
{
    try {
        return BsMst_Categories(s.set, MasterTables_Read(masterPath));
    } catch (const dao::DaoError&) {
        // chopped(4) takes off an ending such as .mdb, so the file name must have at least four
        // characters.
        Err_Raise(DbNotOpened, BsMst_MasterFile(s.set).chopped(4), QString());
        DbError_Report(s.mode.caption + QStringLiteral("(Form_Active)"));
        // nullopt means the tables could not be read; an empty list means they were read and none
        // fits the mode.
        return std::nullopt;
    }
}

bool BsMst_WaitFree(const QString& path)
{
    return Db_WaitUnlocked(path) != 0;
}

bool BsMst_FlagsShown(const BsSettings& set, const QString& table)
{
    // Table 82 has no flags. This agrees with BsMst_EntryRequest, which passes flags only for
    // kinds 15 and 16, the tables 80 and 81.
    return set.formMode == 2 && set.kirokuboVersion >= 2 &&
           (table.endsWith(QStringLiteral("８０")) || table.endsWith(QStringLiteral("８１")));
}

namespace
{

// The rows read into the state, or the close after the failure's message.
std::optional<ScreenOutcome<BsControl>> takeRows(BsScreen& s, const MasterRows& loaded)
{
    // The check comes before the assignment, so a failed load leaves the earlier rows in place.
    if (BsMst_LoadFailed(loaded, s.mode))
        return ScreenOutcome<BsControl>::close();
    s.rows = loaded.rows;
    return std::nullopt;
}

} // namespace

ScreenOutcome<BsControl> BsMstFlow_Read(BsScreen& s, const QString& path)
{
    // Reads the same table again and replaces only the rows; count, ShownListIndex and flagsShown
    // are set by BsMstFlow_Switch.
    if (const auto failed = takeRows(s, BsMst_LoadRows(path, s.CurTable, s.SortField, s.mode)))
        return *failed;
    ScreenOutcome<BsControl> out;
    out.request.reload = true;
    return out;
}

ScreenOutcome<BsControl> BsMstFlow_Switch(BsScreen& s, const QString& path,
                                          const std::function<bool(const QString& path)>& wait)
{
    // The caller supplies the wait; when it gives up, nothing in the state has been changed by
    // this function.
    if (!wait(path))
        return {};
    MasterRows loaded = BsMst_LoadRows(path, s.CurTable, s.SortField, s.mode);
    ScreenOutcome<BsControl> out;
    out.request.reload = true;
    if (loaded.inUse) {
        BsMst_TellInUse(s.CurTable, s.mode);
        if (s.FirstActivate) {
            // The entry stays at the first activation, with an empty list.
            s.rows.clear();
            s.count = 0;
            s.ShownListIndex = s.listIndex;
            return out;
        }
        // The index may be -1 or out of step with the list, and then nothing is removed.
        if (s.listIndex >= 0 && s.listIndex < s.categories.size())
            s.categories.removeAt(s.listIndex);
        if (s.categories.isEmpty()) {
            // Nothing left to read: the rows shown stay as they were.
            s.listIndex = -1;
            return {};
        }
        // One further load is tried, on the first category left. CurTable must be taken from that
        // entry first, because the load and the flags below depend on it.
        s.listIndex = 0;
        s.CurTable = s.categories.first().section(u';', 0, 0);
        loaded = BsMst_LoadRows(path, s.CurTable, s.SortField, s.mode);
    }
    if (const auto failed = takeRows(s, loaded))
        return *failed;
    s.count = loaded.count;
    // ShownListIndex follows the selection only once the rows are taken, so a load that closes the
    // screen does not move it.
    s.ShownListIndex = s.listIndex;
    s.flagsShown = BsMst_FlagsShown(s.set, s.CurTable);
    // The focus goes to the list only after a load that succeeded.
    if (loaded.ok)
        out.request.focus = Control<BsControl>{BsControl::TDBGrid1};
    return out;
}

} // namespace lm::masters
