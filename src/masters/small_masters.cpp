/*
 * Drives the small code masters from one table of kinds, looked up by kind number for the list,
 * the columns, the button rules, the row copy and the queries. That table is built on first use
 * and not changed afterwards. A change of kind goes through SmallMaster_Switch, which waits on the
 * database, takes the marker-file hold through SmTableHold and then updates the caller's list and
 * shown kind. The hold has to be refreshed while it is kept, or another workstation may clear it
 * as stale. The car-name check only reads, across several databases.
 */
#include "masters/small_masters.h"

#include "base/share_markers.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/box_limits.h"
#include "settings/mesinit_settings.h"
#include "store/job_db.h"
#include "store/master_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::masters
{

namespace
{

// SmallMaster_HoldPath cuts the last four characters off these names, so each has to end in a dot
// and three letters.
const QString kVarious = QStringLiteral("各種マスター.mdb");
const QString kEJibai = QStringLiteral("自賠責(eJIBAI).mdb");

// Gives the list and the dialog the same table name and leaves textCode false, so
// SmallMaster_CodeCriteria parses the code as a number. A kind that differs changes the returned
// copy, as the branch and the dealer do in buildKinds.
SmallMasterKind numericKind(int kind, const char* caption, const char* table, int codeMax, int nameLength,
                            int masterNo, const char* title, int raise = 720)
{
    SmallMasterKind k;
    k.kind = kind;
    k.caption = QString::fromUtf8(caption);
    k.tableCode = QString::fromUtf8(table);
    k.dbFile = kVarious;
    k.codeMax = codeMax;
    k.nameLength = nameLength;
    k.raise = raise;
    k.masterNo = masterNo;
    k.dialogTitle = QString::fromUtf8(title);
    k.dialogTable = k.tableCode;
    return k;
}

// A kind whose names print: its name box takes what the items it feeds hold.
SmallMasterKind printedKind(SmallMasterKind k, print::Box box)
{
    // The box's byte limit replaces the length the kind came with, so a nameLength given in
    // buildKinds to a kind wrapped in this call has no effect.
    k.nameBox = box;
    k.nameLength = print::Box_LimitBytes(box);
    return k;
}

SmallMasterKind weightTaxKind(int kind, const char* caption, const char* table)
{
    // Master number 0, the empty title and the cleared dialog table belong together: these kinds
    // have no entry dialog, and WeightTax_Change writes their amounts. The largest code is 0
    // because rows are found by the text in 車種, not by a number.
    SmallMasterKind k = numericKind(kind, caption, table, 0, 30, 0, "", 180);
    k.group = SmKindGroup::WeightTax;
    k.dialogTable.clear();
    return k;
}

// The caption doubles as table name and dialog title, so rewording a caption here also changes
// which table is opened. Codes are text, so a search for "01" keeps its leading zero.
SmallMasterKind eLinkKind(int kind, const char* caption, int codeLength, int nameLength, int masterNo,
                          bool eJibaiOnly, int raise = 720)
{
    SmallMasterKind k;
    k.kind = kind;
    k.caption = QString::fromUtf8(caption);
    k.tableCode = k.caption;
    k.dbFile = kEJibai;
    k.eJibaiOnly = eJibaiOnly;
    k.group = SmKindGroup::ELink;
    k.textCode = true;
    k.codeLength = codeLength;
    k.nameLength = nameLength;
    k.raise = raise;
    k.masterNo = masterNo;
    k.dialogTitle = k.caption;
    k.dialogTable = k.tableCode;
    return k;
}

// The kinds have to be appended in the order of their numbers without a gap, because
// SmallMaster_Kind uses the number as the index into this vector.
QVector<SmallMasterKind> buildKinds()
{
    QVector<SmallMasterKind> kinds;
    // The office prints inside the registration number, which keeps its first characters only.
    SmallMasterKind branch =
        printedKind(numericKind(0, "陸運支局名", "M支局名", 0, 8, 3, "支局名"), print::Box::OfficeName);
    // The branch starts as a numeric kind but is searched by text; its largest code stays 0 and
    // the limit is four characters instead.
    branch.textCode = true;
    branch.codeLength = 4;
    // The maker and the body print on the record books (from the car model's codes).
    kinds << branch << printedKind(numericKind(1, "車名", "M車名", 32767, 0, 4, "車名"), print::Box::CarName);
    SmallMasterKind shape = printedKind(numericKind(2, "車体形状", "M車体形状", 32767, 0, 5, "車体形状", 180),
                                        print::Box::BodyShape);
    shape.group = SmKindGroup::CodeNameExtra;
    // A dealer's name and address are the owner's or user's an address code fills in (intake, chart,
    // booking): they take what a customer's name and address boxes take.
    SmallMasterKind dealer =
        printedKind(numericKind(3, "ディーラー(所有者)", "Mﾃﾞｨｰﾗｰ", 99999, 50, 6, "ディーラー(所有者)", 0),
                    print::Box::CustomerName);
    dealer.extraBox = print::Box::CustomerAddress;
    dealer.group = SmKindGroup::CodeNameExtra;
    // The dialog gets the name in full-width kana while tableCode keeps the half-width form, so
    // the two fields are not interchangeable for this kind.
    dealer.dialogTable = QStringLiteral("Mディーラー");
    kinds << shape << dealer;
    kinds << weightTaxKind(4, "重量税(エコカー)", "M重量税本則税率")
          << weightTaxKind(5, "重量税(エコカー以外)", "M重量税13年未満")
          << weightTaxKind(6, "重量税(13年経過)", "M重量税13年経過")
          << weightTaxKind(7, "重量税(18年経過)", "M重量税18年経過");
    // The staff and shop names print on the process lists and the record books: each takes what its items
    // hold.
    SmallMasterKind shop =
        printedKind(numericKind(8, "受付店舗", "M受付店舗", 32767, 0, 7, "受付店舗"), print::Box::ShopName);
    shop.variantCaption = QStringLiteral("車庫名");
    SmallMasterKind clerk =
        printedKind(numericKind(9, "受付者", "M受付者", 32767, 0, 8, "受付者"), print::Box::ClerkName);
    clerk.variantCaption = QStringLiteral("局番号");
    kinds << shop << clerk
          << printedKind(numericKind(10, "検査員", "M検査員", 32767, 0, 9, "検査員"),
                         print::Box::InspectorName)
          << printedKind(numericKind(11, "整備主任者", "M整備主任者", 32767, 0, 10, "整備主任者"),
                         print::Box::ChiefName);
    // The e-JIBAI names: a vehicle class names the premium tab's code only (it never prints); an insurer's
    // becomes the formal name the premium tally is addressed to; a base location and a special use print
    // on the insurance application.
    kinds << eLinkKind(12, "損保車種", 3, 50, 11, true)
          << printedKind(eLinkKind(13, "損保会社", 2, 50, 12, true), print::Box::InsurerFormalName)
          << printedKind(eLinkKind(14, "本拠地", 3, 30, 13, false, 180), print::Box::BaseLocation)
          << printedKind(eLinkKind(15, "特種用途", 2, 50, 14, false), print::Box::SpecialUse);
    return kinds;
}

// The range has to match the numbers handed to weightTaxKind in buildKinds; the group field is not
// consulted here.
bool isWeightTax(int kind)
{
    return kind >= 4 && kind <= 7;
}

} // namespace

const SmallMasterKind& SmallMaster_Kind(int kind)
{
    // Built by the first call and shared afterwards, so the returned reference stays good while
    // the program runs. A number outside the range is drawn to the nearer end: -1 gives kind 0 and
    // 20 gives kind 15. A caller that may have no kind has to test for -1 itself.
    static const QVector<SmallMasterKind> kinds = buildKinds();
    return kinds.at(qBound(0, kind, 15));
}

QVector<SmKindEntry> SmallMaster_List(int eJibaiLink, bool userVariantA)
{
    // Positions and kind numbers part after the first eight entries. With eJibaiLink 1, kind 14
    // stands at position 10; without it, kinds 12 and 13 are left out and kind 14 stands at
    // position 8. SmallMaster_PositionOf turns a kind back into its position.
    QVector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
    if (eJibaiLink == 1)
        order << 12 << 13;
    order << 14 << 15 << 8 << 9 << 10 << 11;
    QVector<SmKindEntry> list;
    for (int kind : order) {
        const SmallMasterKind& k = SmallMaster_Kind(kind);
        // Only the caption follows the variant; the kind and the table code stay the same, so
        // look-ups by kind are not affected.
        const bool variant = userVariantA && !k.variantCaption.isEmpty();
        list << SmKindEntry{variant ? k.variantCaption : k.caption, kind, k.tableCode};
    }
    return list;
}

int SmallMaster_PositionOf(const QVector<SmKindEntry>& list, int kind)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].kind == kind)
            return i;
    return -1;
}

SmRaisedLayout LowerArea_Raise(const SmDesignLayout& d, int dy)
{
    SmRaisedLayout r;
    r.line0Y = d.entryLineY - dy;
    r.line1Y = r.line0Y + 20;
    r.btnTop = d.btnTop - dy;
    r.closeBtnTop = d.closeBtnTop - dy;
    r.entryFrameH = d.entryFrameH - dy;
    r.listFrameTop = d.listFrameTop - dy;
    r.outerFrameH = d.outerFrameH - dy;
    r.formH = d.formH - dy;
    return r;
}

std::optional<bool> SmallMaster_ChangeRule(int kind, SmField field, const QVariant& value,
                                           const QVariant& storedAmount)
{
    // Certain fixed entries turn the buttons off while they stand in a field. For kind 1, 9999 in
    // Number0 gives false, while 100 or an empty field gives true; for kind 3 the same field gives
    // nullopt, which a caller must not treat as false.
    switch (field) {
    case SmField::Text2:
        return value.toString() != QStringLiteral("9999");
    case SmField::Text1_0:
        if (kind == 0)
            return value.toString() != QStringLiteral("中古新規");
        if (kind == 1 || kind == 2)
            return value.toString() != QStringLiteral("該当なし");
        return std::nullopt;
    case SmField::Number0:
        if (kind == 1 || kind == 2)
            return value.isNull() || value.toLongLong() != 9999;
        return std::nullopt;
    case SmField::Number1:
    case SmField::Number2:
        if (!isWeightTax(kind))
            return std::nullopt;
        // Without a current row there is no stored amount to differ from: 変更 stays off.
        if (storedAmount.isNull() || value.isNull())
            return false;
        // Compared as numbers, so typed text and a stored number can match. With 8200 stored, 8300
        // gives true and going back to 8200 gives false again.
        return value.toDouble() != storedAmount.toDouble();
    default:
        return std::nullopt;
    }
}

QString SmallMaster_TidyName(int kind, const QString& text)
{
    // Trimming comes before the widening, so a car name is converted without its outer blanks. Qt
    // counts the full-width blank as a space too, so that one is dropped as well.
    const QString trimmed = text.trimmed();
    return kind == 1 ? vb::StrConv(trimmed, vb::vbWide) : trimmed;
}

SmEntryFields SmallMaster_RowCopy(int kind, const QVariantList& cells)
{
    SmEntryFields f;
    // The first column is the code or key, so a Null there is taken as no row. The fields keep
    // their default empty values.
    if (cells.isEmpty() || cells.at(0).isNull()) {
        f.cleared = true;
        // A weight-tax kind changes a row only: 変更 stays off with none.
        f.disableChange = isWeightTax(kind);
        return f;
    }
    // A row shorter than the kind's columns gives null for the missing cells, and text() turns
    // null into an empty string, so the cases below need no size checks.
    auto cell = [&](int i) { return i < cells.size() ? cells.at(i) : QVariant(); };
    auto text = [&](int i) { return cell(i).isNull() ? QString() : cell(i).toString(); };
    switch (kind) {
    case 0:
        f.text2 = text(0);
        f.text1[0] = text(1);
        break;
    case 2:
        // The third column of a body shape holds a code, not a text to show, so it is set aside
        // for the caller to turn into a name. The fall through then fills number and name as for
        // the other numbered kinds.
        f.shapeKindCode = text(2).trimmed();
        [[fallthrough]];
    case 1:
    case 8:
    case 9:
    case 10:
    case 11:
        f.number[0] = cell(0);
        f.text1[0] = text(1);
        break;
    case 3:
        f.number[0] = cell(0);
        f.text1[0] = text(1);
        f.text1[1] = text(2);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        // The amounts go to number[1] and number[2], the slots SmallMaster_ChangeRule knows as
        // Number1 and Number2. 変更 starts off because the fields equal the stored row until an
        // amount is edited.
        f.text1[0] = text(0);
        f.number[1] = cell(1);
        f.number[2] = cell(2);
        f.disableChange = true;
        break;
    case 14:
        // Only the JA code is special to kind 14; its code and name are filled by the default
        // case, which has to stay directly below.
        f.text1[2] = text(2);
        [[fallthrough]];
    default:
        f.text1[0] = text(0);
        f.text1[1] = text(1);
        break;
    }
    return f;
}

QStringList SmallMaster_Columns(int kind)
{
    // The order of the names has to agree with the cell numbers SmallMaster_RowCopy reads, for
    // instance 車種, 自家用, 営業用 as cells 0, 1 and 2 of a weight-tax row.
    switch (SmallMaster_Kind(kind).group) {
    case SmKindGroup::CodeName:
        return {QStringLiteral("コード"), QStringLiteral("名称")};
    case SmKindGroup::CodeNameExtra:
        return {QStringLiteral("コード"), QStringLiteral("名称"),
                kind == 2 ? QStringLiteral("種類") : QStringLiteral("住所")};
    case SmKindGroup::WeightTax:
        return {QStringLiteral("車種"), QStringLiteral("自家用"), QStringLiteral("営業用")};
    case SmKindGroup::ELink:
        if (kind == 14)
            return {QStringLiteral("コード"), QStringLiteral("名称"), QStringLiteral("JAコード")};
        return {QStringLiteral("コード"), QStringLiteral("名称")};
    }
    return {};
}

QString RecCount_Text(qint64 count)
{
    return QStringLiteral("登録件数 = ") + QString::number(count) + QStringLiteral("件");
}

QString SmallMaster_TableName(const dao::Database& db, int kind)
{
    // The list writes the dealer table in half-width katakana: names match as the engine matched them.
    const QString wanted = dao::normalizedName(SmallMaster_Kind(kind).tableCode);
    // The database's own spelling is returned, so the SQL built from it names an existing table.
    // Without a match the table code comes back unchanged, and the failure is left to the query
    // that uses it.
    for (const QString& name : db.tableNames())
        if (dao::normalizedName(name) == wanted)
            return name;
    return SmallMaster_Kind(kind).tableCode;
}

qint64 SmallMaster_Count(dao::Database& db, int kind)
{
    // The table name comes from the kind table, never from input.
    dao::Recordset rs = db.openQuery(QStringLiteral("SELECT Count(*) AS [Total Cnt] FROM ") +
                                     db.qualified(SmallMaster_TableName(db, kind)));
    return rs.eof() ? 0 : rs.value(0).toLongLong();
}

QString SmallMaster_CommandTitle(const QString& caption, const QString& tag)
{
    return caption + QStringLiteral("マスター") + tag;
}

dao::Criteria SmallMaster_CodeCriteria(int kind, const QString& code)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        return {};
    // A text code goes into the search as given, blanks included; the trimmed copy serves only the
    // test for empty and the number parse.
    if (SmallMaster_Kind(kind).textCode)
        return {{QStringLiteral("コード"), code}};
    bool ok = false;
    // Text that is no whole number gives empty criteria, not a search for 0: " 12 " finds code 12,
    // while "12a" finds nothing to search by.
    const qint64 n = c.toLongLong(&ok);
    if (!ok)
        return {};
    return {{QStringLiteral("コード"), n}};
}

namespace
{

// True when `column` of `table` in the database at `path` holds `value` (read-only, closed again).
bool namedIn(const QString& path, const QString& table, const QString& column, const QVariant& value)
{
    auto db = dao::Database::openKept(path, true);
    bool found = false;
    {
        // The recordset ends with this inner block, before the database it reads from is closed.
        dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly, {{column, value}});
        found = !rs.eof();
    }
    db->close();
    return found;
}

// True when a model of any car-model database of the folder names the car-name code. Files of the folder
// that hold no model table (the wheelbases) are passed over.
bool modelsName(int code)
{
    // The file name "x" is a dummy: only the folder of the resulting path is used.
    const QString folder = QFileInfo(Master_Path(QStringLiteral("車種"), QStringLiteral("x"))).absolutePath();
    const QString models = QStringLiteral("M車種");
    for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.mdb")}, QDir::Files)) {
        auto db = dao::Database::openKept(file.absoluteFilePath(), true);
        bool found = false;
        if (db->tableNames().contains(models)) {
            // One row is enough to prove use, so the query stops at the first match, and the loop
            // then opens no further file.
            dao::Recordset rs = db->openQuery(QStringLiteral("SELECT 1 FROM ") + db->qualified(models) +
                                                  QStringLiteral(" WHERE \"車名コード\" = ? LIMIT 1"),
                                              {code});
            found = !rs.eof();
        }
        db->close();
        if (found)
            return true;
    }
    return false;
}

} // namespace

bool CarNameInUse_Check(const QString& name, std::optional<int> code)
{
    const QString vehicles = QStringLiteral("F車両");
    const QString carDb = QStringLiteral("車種DB");
    bool inUse = namedIn(JobDb_Path(dbname::Index), vehicles, carDb, name);
    // The call stands before "|| inUse" so that the database is read even when the name was
    // already found. An unreadable database thus throws instead of being hidden by an earlier hit;
    // swapping the operands would lose that.
    inUse = namedIn(JobDb_Path(dbname::Kakushu), vehicles, carDb, name) || inUse;
    if (settings::mesIni().BrakeTesters == 1)
        inUse = namedIn(Master_Path(QStringLiteral("車種"), QStringLiteral("ホイールベース")),
                        QStringLiteral("Mホイールベース"), QStringLiteral("車名"), name) ||
                inUse;
    // A car-model database named after the car would lose its name as well.
    if (MasterName_IsSafe(name.trimmed()) &&
        QFileInfo::exists(Master_Path(QStringLiteral("車種"), name.trimmed())))
        inUse = true;
    // The code is looked up only when the name itself was found nowhere, and only if the caller
    // passed one.
    if (inUse || !code)
        return inUse;
    // Vehicles, reservations and models that name the car by its code would show no car name.
    const QString byCode = QStringLiteral("車名コード");
    // These stop at the first hit, and the scan that opens the car-model files one by one comes
    // last.
    return namedIn(JobDb_Path(dbname::Index), QStringLiteral("F車種"), byCode, *code) ||
           namedIn(JobDb_Path(dbname::Kakushu), QStringLiteral("F車種"), byCode, *code) ||
           namedIn(JobDb_Path(dbname::Kakushu), QStringLiteral("F予約"), byCode, *code) || modelsName(*code);
}

QString SmallMaster_HoldPath(int kind)
{
    const SmallMasterKind& k = SmallMaster_Kind(kind);
    const QString base = k.dbFile.left(k.dbFile.size() - 4); // without ".mdb"
    // The normalized name keeps the marker independent of how the table is spelled. Each kind has
    // a marker of its own, so two workstations can hold different tables of the same database at
    // once.
    return Master_FilePath(base + u'_' + dao::normalizedName(k.tableCode) + QStringLiteral(".use"));
}

SmTableHold::~SmTableHold()
{
    release();
}

void SmTableHold::take(int kind)
{
    // The former hold goes first, even when the same kind is asked for again. After a throw no
    // table is held and kind() is -1.
    release();
    const QString path = SmallMaster_HoldPath(kind);
    const QByteArray me = env::computerName().toUtf8() + "\r\n";
    // The second round is for a stale marker: the first meets it and clears it, the second tries
    // to create a new one. If another computer creates its marker in between, the second round
    // meets that one and the hold is refused.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const MarkerCreate made = ShareMarker_Create(path, me);
        if (made == MarkerCreate::Created) {
            path_ = path;
            kind_ = kind;
            return;
        }
        if (made == MarkerCreate::Failed)
            break;
        const std::optional<QStringList> holder = ShareMarker_Read(path);
        if (holder && !holder->isEmpty() &&
            holder->first().compare(env::computerName(), Qt::CaseInsensitive) == 0) {
            // Our own marker, left when this computer stopped with the window open.
            ShareMarker_Touch(path, me);
            path_ = path;
            kind_ = kind;
            return;
        }
        if (!ShareMarker_ClearStale(path, StaleSeconds))
            break;
    }
    // A marker that could not be created ends here just like one held by another computer, so a
    // caller sees 3008 in both cases.
    throw dao::DaoError(3008, QStringLiteral("table in use: %1").arg(SmallMaster_Kind(kind).tableCode));
}

void SmTableHold::release()
{
    // Only a path that take has stored is removed, so a refused take cannot delete another
    // computer's marker. Clearing the path makes a second release, such as the destructor's, do
    // nothing.
    if (!path_.isEmpty())
        QFile::remove(path_);
    path_.clear();
    kind_ = -1;
}

void SmTableHold::refresh()
{
    // Does nothing without a hold. While one is kept, calls have to come more often than
    // StaleSeconds, or the take of another workstation may clear the marker.
    if (!path_.isEmpty())
        ShareMarker_Touch(path_, env::computerName().toUtf8() + "\r\n");
}

QString SmallMaster_InUseMessage(const QString& tableCode)
{
    return QStringLiteral("他の処理で[") + tableCode +
           QStringLiteral("]が使用されている為､ｵｰﾌﾟﾝ出来ませんでした｡\r\n") +
           QStringLiteral("種類ﾘｽﾄから削除します｡");
}

SmSwitch SmallMaster_Switch(QVector<SmKindEntry>& list, int position, SmShown& shown, SmTableHold& hold,
                            const std::function<bool(const QString& dbPath)>& wait)
{
    // Choosing the shown position again leaves the hold alone, so the marker is not removed and
    // made anew.
    if (position < 0 || position >= list.size() || position == shown.position)
        return SmSwitch::Unchanged;
    const int kind = list[position].kind;
    // The wait comes before take because take drops the present hold at once; giving up here
    // leaves both the old hold and the shown kind as they were.
    if (wait && !wait(Master_FilePath(SmallMaster_Kind(kind).dbFile)))
        return SmSwitch::Cancelled; // the shown kind stays the one acted on
    try {
        hold.take(kind);
        shown = {position, kind, true};
        return SmSwitch::Switched;
    } catch (const dao::DaoError& e) {
        if (e.number() != 3008)
            throw;
    }
    // The entries behind the removed one move up by one: after position 3 is dropped, the former
    // position 4 is position 3. The caller has to rebuild what it shows from the changed list.
    list.removeAt(position);
    hold.release();
    // Writable starts as false and turns true only once the first entry's hold is taken. If that
    // table is in use too, it is still shown and stays in the list. An empty list leaves kind at
    // -1.
    shown = {0, list.isEmpty() ? -1 : list[0].kind, false};
    if (!list.isEmpty()) {
        try {
            hold.take(list[0].kind);
            shown.writable = true;
        } catch (const dao::DaoError& e) {
            if (e.number() != 3008)
                throw;
        }
    }
    return SmSwitch::Dropped;
}

std::optional<SmRefusal> WeightTax_Check(const QVariant& privateUse, const QVariant& businessUse)
{
    // Only a null amount is refused; an entered 0 passes. When both are missing, the private-use
    // field is named first.
    if (privateUse.isNull())
        return SmRefusal{QStringLiteral("自家用の重量税額を入力して下さい｡"), 1};
    if (businessUse.isNull())
        return SmRefusal{QStringLiteral("営業用の重量税額を入力して下さい｡"), 2};
    return std::nullopt;
}

bool WeightTax_Change(dao::Database& db, int kind, const QString& key, int privateUse, int businessUse)
{
    if (!isWeightTax(kind))
        return false;
    // Both amounts are set in one edit and committed together, so a row does not end up with one
    // new and one old amount. A missing key returns before anything is edited.
    dao::Transaction t = db.beginTrans();
    dao::Recordset rs =
        db.openRecordset(SmallMaster_Kind(kind).tableCode, 0, {{QStringLiteral("車種"), key}});
    if (rs.eof())
        return false;
    rs.edit();
    rs.setValue(QStringLiteral("自家用"), privateUse);
    rs.setValue(QStringLiteral("営業用"), businessUse);
    rs.update();
    rs.close();
    t.commit();
    return true;
}

} // namespace lm::masters
