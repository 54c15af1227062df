/*
 * Turns the chosen car name, number range or search inputs into a query over one model table,
 * keeps the matching row ids in key order, and reads the rows themselves only when they are
 * needed. A choice or condition search stores its query in ListSql, and CarList_Load then runs it
 * and sets the count, title and buttons. A position in the list is an index into rowIds, so grid
 * pages and full rows can be fetched only after a load. One panel serves both adding and
 * searching: PanelTag separates the two, and SearchMode tells the number search from the condition
 * search. Before an add, the key is looked for in each listed database that exists, not just the
 * one on screen.
 */
#include "masters/car_model_list.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "masters/car_model_rules.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "settings/sysinit_settings.h"
#include "store/car_model_master.h"
#include "store/db_wait.h"
#include "store/master_paths.h"

#include <QFile>

namespace lm::masters
{

namespace
{

const QString kListTable = QStringLiteral("M車種");
const QString kSearchTitle = QStringLiteral("車種マスター検索");
const QString kAddTitle = QStringLiteral("車種マスター追加");
using lm::vb::kCrLf;
// Size of one cached grid page, and so also the upper limit of bound parameters in one readPage
// statement.
constexpr int kPageRows = 100;

// Callers must bind the query's own parameters first and those of the extra test after them,
// because the placeholders come in that order.
QString whereOf(const CmListQuery& q, const QString& extra = QString())
{
    QStringList parts;
    // The brackets matter because a condition query may be joined by OR: "a OR b" with extra "e"
    // becomes "(a OR b) AND e". Without them the extra test would bind to b alone.
    if (!q.where.isEmpty())
        parts << u'(' + q.where + u')';
    if (!extra.isEmpty())
        parts << extra;
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

// Row ids of the query's rows that also meet `extra`, in list order.
QVector<qint64> keysOn(dao::Database& db, const CmListQuery& query, const QString& extra,
                       const QVariantList& extraParams)
{
    // One pass of one statement straight into the list: a list of every model must not keep a value of
    // each row on the way.
    QVector<qint64> ids;
    db.eachRow(QStringLiteral("SELECT rowid FROM ") + db.qualified(kListTable) + whereOf(query, extra) +
                   QStringLiteral(" ORDER BY \"型式指定\", \"類別区分\""),
               query.params + extraParams, QString(),
               [&](const dao::StoredCell* cells, const QVector<dao::detail::FieldInfo>&) {
                   // A rowid held as a whole number is taken directly from the cell; only another
                   // storage kind goes through a QVariant.
                   ids << (cells[0].kind == dao::StoredCell::Whole ? cells[0].whole
                                                                   : cells[0].value().toLongLong());
               });
    return ids;
}

// The same on the list's own connection.
QVector<qint64> rowIdsWhere(const CmList& list, const QString& extra, const QVariantList& extraParams)
{
    // The ids come from the database as it is now, so they may include a row that was added after
    // the list was loaded.
    auto db = CmList_Open(list.carName, true);
    const QVector<qint64> ids = keysOn(*db, list.query, extra, extraParams);
    db->close();
    return ids;
}

// Pads to the five digits of a designation, since keys are compared as text: "123" becomes
// "00123". Blank input stays empty so that callers can report it as missing, and longer text is
// not cut.
QString format5(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? t : t.rightJustified(5, u'0');
}

// The same for the four digits of a classification: "12" becomes "0012".
QString format4(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? t : t.rightJustified(4, u'0');
}

void showStatus(CmSnapshot& s, const QString& text)
{
    s.v.Status = text;
}

void endPanel(CmSnapshot& s)
{
    s.v.PanelVisible = false;
    s.v.Frame1Enabled = true;
    s.v.Frame2Enabled = true;
    s.v.Focus = CmField{CmControl::TDBGrid1, 0};
}

// The hook is optional, and an empty list (current is -1) shows nothing.
void showCurrent(CmSnapshot& s, CmList& list, const CmListHooks& hooks)
{
    if (hooks.showCurrent && list.current >= 0)
        hooks.showCurrent(s, list);
}

// Steps of a choice change that load the list (the car name or the range changed).
bool choiceChanged(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks, bool carName)
{
    // Until CmFlow_Open has finished, a choice change loads nothing and counts as successful.
    if (s.s.FirstActivate)
        return true;
    // Row_Disp does nothing while the display is held, so the hold ends before the load. A
    // designation waiting for an add is dropped as well, because it belongs to the choice being
    // left.
    s.s.DisplayHold = false;
    s.s.PendingTypeNo.clear();
    Input_Clear(s, env);
    if (carName) {
        // A new car name starts from its full range, and button 0 is not offered for
        // kCmNoDesignation.
        s.v.SSCommand1Enabled[0] = s.s.CarName != kCmNoDesignation;
        s.s.Range = 0;
    }
    // Going back to the full range also ends a search; a narrower range leaves SearchMode as it
    // was. Panel_Open relies on this order and sets its mode only after calling Range_Change.
    if (s.s.Range == 0)
        s.s.SearchMode = 0;
    s.s.ListSql = CmList_RangeQuery(s.s.Range);
    const bool loaded = CarList_Load(s, env, list, hooks);
    if (s.v.Frame2Enabled)
        s.v.Focus = CmField{CmControl::TDBGrid1, 0};
    // The button changes only after a load that gave rows; after a failed or empty one it keeps
    // its former visibility.
    if (loaded && list.count() > 0)
        s.v.SSCommand4Visible = s.s.CarName == kCmNoDesignation;
    return loaded;
}

// Checks the typed key and, when it is free, opens the entry fields for a new model. No row is
// written here: the key goes into SSPanel1 and the designation into PendingTypeNo. After a refusal
// the panel stays open, with the focus on the field to correct.
void addCheck(CmSnapshot& s, const CmEnv& env)
{
    const QString typeNo = format5(s.f.ImText3[0]);
    const QString classNo = format4(s.f.ImText3[1]);
    if (typeNo.isEmpty()) {
        Msg_Exclamation(QStringLiteral("型式指定番号が入力されていません！"), kAddTitle, 0);
        s.v.Focus = CmField{CmControl::ImText3, 0};
        return;
    }
    if (classNo.isEmpty()) {
        Msg_Exclamation(QStringLiteral("類別区分番号が入力されていません！"), kAddTitle, 0);
        s.v.Focus = CmField{CmControl::ImText3, 1};
        return;
    }
    const QString key =
        QStringLiteral("型式指定･類別区分番号 [") + typeNo + u'-' + classNo + QStringLiteral("] は");
    // The comparison is numeric and excludes the limit itself: 89999 passes, 90000 is refused.
    if (vb::Val(typeNo) > 89999) {
        Msg_Critical(key + QStringLiteral("システム管理コードのため追加できません！"), kAddTitle, 0);
        s.v.Focus = CmField{CmControl::ImText3, 0};
        return;
    }
    showStatus(s, QStringLiteral("型式･類別の重複チェック中です｡ しばらくお待ち下さい｡"));
    const CmDuplicate dup = KeyDup_Find(typeNo, classNo);
    // Both Found and Unchecked stop the add. Their status text stays only until the end of the
    // method, where text and colour are reset for either outcome.
    if (dup.kind != CmDuplicate::Free) {
        // A database that is held or cannot be read may hold the key: the add waits until it can be asked.
        showStatus(s, dup.kind == CmDuplicate::Found
                          ? QStringLiteral("指定した型式･類別は既に登録されています｡")
                          : QStringLiteral("型式･類別の重複を確認できません｡"));
        s.v.StatusRed = true;
        Msg_Exclamation(KeyDup_Text(dup, typeNo, classNo), kAddTitle, 0);
        s.v.Focus = CmField{CmControl::ImText3, 0};
    } else {
        Input_Clear(s, env);
        s.f.SSPanel1 = {typeNo, classNo};
        s.s.PendingTypeNo = typeNo;
        s.v.PanelVisible = false;
        s.v.Frame1Enabled = true;
        s.v.Frame2Enabled = true;
        s.v.Focus = CmField{CmControl::imText1, 2};
    }
    s.v.StatusRed = false;
    showStatus(s, QString());
}

void conditionSearch(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks)
{
    // The classification, ImText3[1], takes no part here; Panel_Open hides its field for this
    // search.
    const auto& in = s.f.ImText3;
    const bool none = in[0].trimmed().isEmpty() && in[2].trimmed().isEmpty() && in[3].trimmed().isEmpty() &&
                      in[4].trimmed().isEmpty();
    if (none) {
        Msg_Exclamation(QStringLiteral("条件が指定されていません！") + kCrLf +
                            QStringLiteral("全てのデータを表示します｡"),
                        kSearchTitle + QStringLiteral("条件設定"), 0);
        // Range 0 resets SearchMode, so the load that follows counts as a plain full list and not
        // as a search without result.
        Range_Change(s, env, list, hooks, 0);
        return;
    }
    // Only the designation is padded, because it is matched exactly. The other texts are matched
    // anywhere in their column, where added zeros would lose hits.
    s.s.ListSql = CmList_ConditionQuery(format5(in[0]), in[2].trimmed(), in[3].trimmed(), in[4].trimmed(),
                                        s.s.SearchJoin);
    CarList_Load(s, env, list, hooks);
}

// Moves the current position to the row with the typed key and leaves the loaded list as it is.
// False means the position has not moved, and Panel_Run then shows no row anew.
bool numberSearch(CmSnapshot& s, CmList& list)
{
    const QString typeNo = format5(s.f.ImText3[0]);
    const QString classNo = format4(s.f.ImText3[1]);
    const QString title = kSearchTitle + QStringLiteral("条件設定");
    if (typeNo.isEmpty()) {
        Msg_Exclamation(QStringLiteral("型式指定番号を入力して下さい！") + kCrLf +
                            QStringLiteral("頭の[0]は入力不要です｡"),
                        title, 0);
        return false;
    }
    if (classNo.isEmpty()) {
        Msg_Exclamation(QStringLiteral("類別区分番号を入力して下さい！") + kCrLf +
                            QStringLiteral("頭の[0]は入力不要です｡"),
                        title, 0);
        return false;
    }
    int found = -1;
    try {
        found = CmList_Find(list, typeNo, classNo);
    } catch (const std::exception& e) {
        Msg_Exclamation(Cm_ErrorText(e), QStringLiteral("車種マスター(") + s.s.CarName + u')', 0);
        return false;
    }
    if (found < 0) {
        Msg_Exclamation(QStringLiteral("型式指定･類別区分[") + typeNo + u'-' + classNo +
                            QStringLiteral("] は登録されていません！"),
                        kSearchTitle, 0);
        return false;
    }
    list.current = found;
    return true;
}

} // namespace

// A database error carries its own description; the text of any other exception is read as UTF-8.
QString Cm_ErrorText(const std::exception& e)
{
    if (const auto* dao = dynamic_cast<const dao::DaoError*>(&e))
        return dao->description();
    return QString::fromUtf8(e.what());
}

// Reads the shape names and the available car names before it touches the choice. If either read
// fails, FirstActivate keeps its value and the empty result tells the caller that the screen
// cannot start.
std::optional<QHash<int, QString>> CmFlow_Open(CmSnapshot& s)
{
    QHash<int, QString> shapes;
    try {
        shapes = CmList_ShapeNames();
        s.s.CarNames = CmList_CarNames();
    } catch (const std::exception& e) {
        Msg_Exclamation(Cm_ErrorText(e), QStringLiteral("各種マスター(M車体形状)"));
        return std::nullopt;
    }
    // With no database present the list is empty and value(0) gives an empty name instead of
    // failing.
    s.s.CarName = s.s.CarNames.value(0);
    s.s.FirstActivate = false;
    return shapes;
}

// ---- the rows
// ------------------------------------------------------------------------------------------------

QString CmList_Path(const QString& carName)
{
    // A name that does not pass the check gives an empty path, which CmList_CarNames uses to drop
    // it.
    const MasterOpen how = Master_OpenByDataName(QStringLiteral("車種"), carName);
    return how.nameChecked ? how.path : QString();
}

std::shared_ptr<dao::Database> CmList_Open(const QString& carName, bool readOnly)
{
    MasterOpen how = Master_OpenByDataName(QStringLiteral("車種"), carName);
    // The open itself is set not to wait for a lock. A caller that wants to wait does so
    // beforehand, as Row_Disp does with Db_WaitUnlocked.
    how.waitLock = false;
    how.readOnly = readOnly;
    bool cancelled = false;
    return Master_Open(how, cancelled);
}

// Reads the columns as they are stored now, for CmRow_Write to compare with what it read earlier.
// Empty when the row has been deleted meanwhile.
std::optional<RowValues> CmRow_Stored(dao::Database& db, qint64 rowid, const QStringList& columns)
{
    auto rs = db.openQuery(QStringLiteral("SELECT * FROM ") + db.qualified(kListTable) +
                               QStringLiteral(" WHERE rowid = ?"),
                           {rowid}, kListTable);
    if (rs.eof())
        return std::nullopt;
    return Row_ValuesIn(rs, columns);
}

namespace
{

// The grid's columns of one page of rows, in list order (a row gone meanwhile stays empty).
QVector<CmGridRow> readPage(dao::Database& db, const QVector<qint64>& ids)
{
    // An IN query returns its rows in no promised order, so they are collected by id and put into
    // list order afterwards.
    QHash<qint64, CmGridRow> byId;
    QStringList marks;
    QVariantList params;
    for (qint64 id : ids) {
        marks << QStringLiteral("?");
        params << id;
    }
    db.eachRow(
        QStringLiteral("SELECT rowid, \"型式指定\", \"類別区分\", \"型式\", \"原動機型式\", \"通称名\", "
                       "\"形状コード\" FROM ") +
            db.qualified(kListTable) + QStringLiteral(" WHERE rowid IN (") + marks.join(u',') + u')',
        params, kListTable, [&](const dao::StoredCell* cells, const QVector<dao::detail::FieldInfo>& fields) {
            // The cells arrive in storage form; the field information turns each into the value
            // type of its column.
            const auto value = [&](int i) {
                return dao::detail::fromStorage(cells[i].value(), fields.at(i));
            };
            CmGridRow r;
            r.rowid = value(0).toLongLong();
            r.型式指定 = value(1);
            r.類別区分 = value(2);
            r.型式 = value(3);
            r.原動機型式 = value(4);
            r.通称名 = value(5);
            r.形状コード = value(6);
            byId.insert(r.rowid, r);
        });
    QVector<CmGridRow> rows;
    // A deleted row still takes its place, with only its rowid set. Leaving it out would shift the
    // later rows of the page to wrong positions.
    for (qint64 id : ids) {
        CmGridRow r = byId.value(id);
        r.rowid = id;
        rows << r;
    }
    return rows;
}

} // namespace

CmGridRow CmList::gridRow(int position) const
{
    if (position < 0 || position >= count())
        return {};
    // Position 250 is on page 2, which holds positions 200 to 299, and is entry 50 there.
    const int page = position / kPageRows;
    auto it = pages_.find(page);
    // A page is read on first use, on a connection of its own, and then served from memory until
    // the list is read again. A change in the database does not show in the grid before that,
    // unlike in CmList_Row.
    if (it == pages_.end()) {
        auto db = CmList_Open(carName, true);
        const QVector<CmGridRow> rows = readPage(*db, rowIds.mid(page * kPageRows, kPageRows));
        db->close();
        it = pages_.insert(page, rows);
    }
    return it->value(position % kPageRows);
}

void CmList::keepPage(int page, const QVector<CmGridRow>& rows) const
{
    pages_.insert(page, rows);
}

// Range 0 sets no condition, range 1 covers 0 to 4999, and each later range covers one thousand: 2
// gives 5000 to 5999, 3 gives 6000 to 6999. The bounds are texts, which sort like numbers only
// when all have the same width.
CmListQuery CmList_RangeQuery(int range)
{
    CmListQuery q;
    q.range = range;
    if (range == 0)
        return q;
    const int low = range == 1 ? 0 : (range + 3) * 1000;
    const int high = range == 1 ? 4999 : low + 999;
    q.where = QStringLiteral("\"型式指定\" BETWEEN ? AND ?");
    q.params = {Cm_Code5(low), Cm_Code5(high)};
    return q;
}

// Each input that is not empty adds one test together with its parameter, so placeholders and
// values stay in step. With no input at all the condition is empty and would list every row;
// conditionSearch handles that case before calling.
CmListQuery CmList_ConditionQuery(const QString& typeNo, const QString& model, const QString& engine,
                                  const QString& commonName, const QString& join)
{
    CmListQuery q;
    q.condition = true;
    QStringList tests;
    if (!typeNo.isEmpty()) {
        tests << QStringLiteral("\"型式指定\" = ?");
        q.params << typeNo;
        // This flag, byModel and conditionCount do not affect the query; CarList_Load uses them to
        // decide whether button 5 is available.
        q.byDesignation = true;
    }
    const std::pair<QString, QString> texts[] = {{QStringLiteral("型式"), model},
                                                 {QStringLiteral("原動機型式"), engine},
                                                 {QStringLiteral("通称名"), commonName}};
    for (const auto& [column, text] : texts) {
        if (text.isEmpty())
            continue;
        const QString c = dao::quoteIdent(column);
        // Rows with a Null or empty column never match. The backslash is declared as escape
        // character so that a pattern can hold % or _ as plain characters.
        tests << u'(' + c + QStringLiteral(" IS NOT NULL AND ") + c + QStringLiteral(" <> '' AND ") + c +
                     QStringLiteral(" LIKE ? ESCAPE '\\')");
        q.params << Text_LikeContains(text);
        if (column == QStringLiteral("型式"))
            q.byModel = true;
    }
    q.conditionCount = int(tests.size());
    // The join arrives with spaces around it and is trimmed for the test; anything other than AND
    // counts as OR.
    q.where = tests.join(join.trimmed() == QStringLiteral("AND") ? QStringLiteral(" AND ")
                                                                 : QStringLiteral(" OR "));
    return q;
}

// 12345 gives "登録件数 = 12,345件".
QString CmList_CountText(int count)
{
    return QStringLiteral("登録件数 = ") + vb::Format(count, QStringLiteral("###,###,##0")) +
           QStringLiteral("件");
}

// The old rows and cached pages go before the database is opened. If the open or the read throws,
// no row of the former car name is left under the new one.
void CmList_Read(CmList& list, const QString& carName, const CmListQuery& query)
{
    list.carName = carName;
    list.query = query;
    list.forgetPages();
    list.rowIds.clear();
    list.current = -1;
    // The keys and the first page that the grid shows at once, on one connection.
    auto db = CmList_Open(carName, true);
    list.rowIds = keysOn(*db, query, QString(), {});
    if (!list.rowIds.isEmpty())
        list.keepPage(0, readPage(*db, list.rowIds.mid(0, kPageRows)));
    db->close();
    list.current = list.rowIds.isEmpty() ? -1 : 0;
}

// Reads all columns of the row afresh, so the result is current even when the grid page is older.
// Empty for a position outside the list or a row deleted since the load.
std::optional<CmRow> CmList_Row(const CmList& list, int position)
{
    if (position < 0 || position >= list.count())
        return std::nullopt;
    auto db = CmList_Open(list.carName, true);
    std::optional<CmRow> row;
    {
        // SELECT * does not return the rowid, so it is asked for separately as column 0 and the
        // loop over the values starts at 1. The inner block ends the record set before the
        // connection closes.
        auto rs = db->openQuery(QStringLiteral("SELECT rowid AS \"rowid\", * FROM ") +
                                    db->qualified(kListTable) + QStringLiteral(" WHERE rowid = ?"),
                                {list.rowIds[position]}, kListTable);
        if (!rs.eof()) {
            row = CmRow{};
            row->rowid = rs.value(0).toLongLong();
            for (int i = 1; i < rs.fieldCount(); ++i)
                row->values.insert(rs.fieldName(i), rs.value(i));
        }
    }
    db->close();
    return row;
}

// Gives the position within the loaded list, or -1. The two key texts are tried first, and the
// model code only when they match nothing.
int CmList_Find(const CmList& list, const QString& typeNo, const QString& classNo)
{
    QVector<qint64> ids =
        rowIdsWhere(list, QStringLiteral("\"型式指定\" = ? AND \"類別区分\" = ?"), {typeNo, classNo});
    if (ids.isEmpty()) {
        if (const auto code = CarModel_Code(typeNo, classNo))
            ids = rowIdsWhere(list, QStringLiteral("\"車種コード\" = ?"), {*code});
    }
    // A row added since the load is found in the database but not in rowIds, and so gives -1 too.
    return ids.isEmpty() ? -1 : int(list.rowIds.indexOf(ids.first()));
}

// Only rows that also meet the list's current query are returned, in no set order.
QStringList CmList_CategoriesOf(const CmList& list, const QString& typeNo)
{
    auto db = CmList_Open(list.carName, true);
    QStringList out;
    {
        auto rs = db->openQuery(QStringLiteral("SELECT \"類別区分\" FROM ") + db->qualified(kListTable) +
                                    whereOf(list.query, QStringLiteral("\"型式指定\" = ?")),
                                list.query.params + QVariantList{typeNo});
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString();
    }
    db->close();
    return out;
}

// ---- loading the list ------------------------------------------------------------------------------------

bool CarList_Load(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks)
{
    showStatus(s, QStringLiteral("車種マスターを読み込んでいます｡ しばらくお待ち下さい｡"));
    const CmListQuery& q = s.s.ListSql;
    // True only if every listed row is sure to meet the designation or model test: that test
    // stands alone or is joined by AND. Model OR common name gives false, since a row may match by
    // its common name only. It is worked out here because an empty result sets the join back to OR
    // below.
    const bool unify = q.condition && (q.byDesignation || q.byModel) &&
                       (s.s.SearchJoin == QStringLiteral(" AND ") || q.conditionCount == 1);
    try {
        CmList_Read(list, s.s.CarName, q);
    } catch (const std::exception& e) {
        // After a failed read the list is left empty with a count of 0, so no position points at a
        // row.
        showStatus(s, QString());
        list.rowIds.clear();
        list.current = -1;
        s.s.ListCount = 0;
        Msg_Exclamation(Cm_ErrorText(e), QStringLiteral("車種マスター(") + s.s.CarName + u')', 0);
        return false;
    }
    s.s.ListCount = list.count();
    // An empty result also empties the panel inputs, except the classification while it is hidden.
    if (list.count() == 0) {
        for (int i = 0; i < 5; ++i)
            if (i != 1 || s.f.ImText3_1Visible)
                s.f.ImText3[size_t(i)].clear();
        SSOption3_Click(s, 0);
        // A search without hits falls back to the full list, which runs this method once more.
        // SearchMode is 0 by then, so an empty table ends with a count of zero and not in another
        // round.
        if (s.s.SearchMode != 0) {
            Msg_Exclamation(QStringLiteral("指定した条件を満たすデータは存在しません！") + kCrLf +
                                QStringLiteral("全データ表示モードに切り換えます｡"),
                            kSearchTitle, 0);
            s.s.SearchMode = 0;
            return Range_Change(s, env, list, hooks, 0);
        }
    }
    s.v.CountText = CmList_CountText(s.s.ListCount);
    showStatus(s, QString());
    const bool narrowed = s.s.Range != 0 || s.s.SearchMode != 0;
    // Panel_Open looks for 絞り込み in this title to tell whether the list is narrowed, so a change of
    // wording must be made in both places.
    s.v.ListTitle = QStringLiteral("【 一覧 】 （") +
                    (narrowed ? QStringLiteral("絞り込み") : QStringLiteral("全データ")) +
                    QStringLiteral("表示モード）");
    s.v.SSCommand1Enabled[5] = unify;
    for (int i = 1; i <= 4; ++i)
        s.v.SSCommand1Enabled[size_t(i)] = true;
    showCurrent(s, list, hooks);
    return true;
}

bool CarName_Change(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks)
{
    s.s.CarName = s.s.CarName.trimmed();
    return choiceChanged(s, env, list, hooks, true);
}

bool Range_Change(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks, int range)
{
    s.s.Range = range;
    return choiceChanged(s, env, list, hooks, false);
}

// ---- the panel
// ---------------------------------------------------------------------------------------------

void Panel_Open(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks, int index)
{
    // Index 0 opens the panel for an add, 3 for the number search and 4 for the condition search;
    // others are ignored.
    if (index != 0 && index != 3 && index != 4)
        return;
    // The number search looks only within the current query, so a narrowed list could hide an
    // existing key. The reload must come before SearchMode is set, because it resets it to 0.
    if (index != 4 && s.v.ListTitle.contains(QStringLiteral("絞り込み")))
        Range_Change(s, env, list, hooks, 0);
    if (index == 3)
        s.s.SearchMode = 2;
    else if (index == 4)
        s.s.SearchMode = 1;
    s.v.PanelTag = index == 0 ? QStringLiteral("追加") : QStringLiteral("検索");
    s.f.ImText3_1Visible = index != 4;
    s.v.Frame1Enabled = false;
    s.v.Frame2Enabled = false;
    s.v.PanelVisible = true;
    s.v.Focus = CmField{CmControl::ImText3, 0};
}

// Typed texts and SearchMode stay as they are, and the focus is not moved.
void Panel_Cancel(CmSnapshot& s)
{
    s.v.PanelVisible = false;
    s.v.Frame1Enabled = true;
    s.v.Frame2Enabled = true;
}

void Panel_Clear(CmSnapshot& s)
{
    for (int i = 0; i < 5; ++i)
        if (i != 1 || s.f.ImText3_1Visible)
            s.f.ImText3[size_t(i)].clear();
    SSOption3_Click(s, 0);
    s.v.Focus = CmField{CmControl::ImText3, 0};
}

void Panel_Run(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks)
{
    // The add closes the panel itself, and only when the key is free, so endPanel must not run for
    // it.
    if (s.v.PanelTag == QStringLiteral("追加")) {
        addCheck(s, env);
        return;
    }
    // The row found or loaded shows once the panel has closed and the entry frame is open again.
    bool moved = false;
    if (s.s.SearchMode == 1) {
        conditionSearch(s, env, list, hooks);
        moved = true;
    } else if (s.s.SearchMode == 2) {
        moved = numberSearch(s, list);
    }
    // Row_Disp returns at once while Frame1Enabled is false, so the frames are opened before the
    // row is shown. The showCurrent call made during a condition load came while they were still
    // closed. A number search that finds nothing closes the panel as well.
    endPanel(s);
    if (moved)
        showCurrent(s, list, hooks);
}

// The spaces belong to the value: CarList_Load compares the join with " AND " exactly.
void SSOption3_Click(CmSnapshot& s, int index)
{
    s.f.SSOption3 = index;
    s.s.SearchJoin = index == 0 ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
}

// ---- the key checks
// ------------------------------------------------------------------------------------------

QStringList CmList_CarNames()
{
    // "A:B:" splits into A, B and an empty text. Even an empty setting gives one entry, so there
    // is always a last one to remove.
    QStringList names = settings::sysIni().CarModelDbList.split(u':');
    names.removeLast(); // the text after the last colon is no name
    QStringList there;
    for (const QString& name : names) {
        // A name whose file is missing is left out, both from the choice on screen and from the
        // duplicate check.
        const QString path = CmList_Path(name);
        if (!path.isEmpty() && QFile::exists(path))
            there << name;
    }
    return there;
}

QHash<int, QString> CmList_ShapeNames()
{
    QHash<int, QString> names;
    auto db = dao::Database::openKept(Master_FilePath(QStringLiteral("各種マスター.mdb")), true);
    {
        auto rs = db->openQuery(QStringLiteral("SELECT \"コード\", \"名称\" FROM \"M車体形状\""), {},
                                QStringLiteral("M車体形状"));
        for (; !rs.eof(); rs.moveNext())
            names.insert(rs.value(0).toInt(), rs.value(1).toString());
    }
    db->close();
    return names;
}

// Asks the databases in the order of the setting and stops at the first that holds the key or
// cannot be asked. Unchecked therefore says nothing about the databases after it.
CmDuplicate KeyDup_Find(const QString& typeNo, const QString& classNo)
{
    // When the two texts give no model code, the search goes by the texts alone.
    const std::optional<int> code = CarModel_Code(typeNo, classNo);
    // Each database on its connection kept between calls (dao::Database::openKept): asked again, it costs
    // its lock-file entry and a look at its identity, not an open and its schema read.
    const auto found = [&](dao::Database& db) {
        // The key by its two texts (the unique index), failing that by the model code.
        auto rs = db.openQuery(QStringLiteral("SELECT 1 FROM ") + db.qualified(kListTable) +
                                   QStringLiteral(" WHERE (\"型式指定\" = ? AND \"類別区分\" = ?)") +
                                   (code ? QStringLiteral(" OR \"車種コード\" = ?") : QString()) +
                                   QStringLiteral(" LIMIT 1"),
                               code ? QVariantList{typeNo, classNo, *code} : QVariantList{typeNo, classNo});
        return !rs.eof();
    };
    // A database that is not there holds nothing; one that another computer holds, whose wait the user
    // gave up or that cannot be read may hold the key.
    for (const QString& name : CmList_CarNames()) {
        try {
            MasterOpen how = Master_OpenByDataName(QStringLiteral("車種"), name);
            how.readOnly = true;
            bool cancelled = false;
            const std::shared_ptr<dao::Database> db = Master_Open(how, cancelled);
            if (!db)
                return {CmDuplicate::Unchecked, name};
            const bool held = found(*db);
            db->close();
            if (held)
                return {CmDuplicate::Found, name};
        } catch (const std::exception&) {
            return {CmDuplicate::Unchecked, name};
        }
    }
    return {};
}

// Every kind other than Found gets the text for a check that could not be made, so this is meant
// only for a result that is not Free.
QString KeyDup_Text(const CmDuplicate& duplicate, const QString& typeNo, const QString& classNo)
{
    const QString key = QStringLiteral("型式指定･類別区分番号 [") + typeNo + u'-' + classNo + u']';
    if (duplicate.kind == CmDuplicate::Found)
        return key + QStringLiteral(" は") + kCrLf + u'[' + duplicate.carName +
               QStringLiteral("] に登録されています｡") + kCrLf +
               QStringLiteral("重複しない型式指定･類別区分を指定して下さい｡");
    return key + QStringLiteral(" の重複を") + kCrLf + u'[' + duplicate.carName +
           QStringLiteral("] で確認できないため追加できません｡") + kCrLf +
           QStringLiteral("他の端末の処理が終わってから追加し直して下さい｡");
}

// True means the action may go on. The key is taken from the panels above the entry fields, and
// only 89999-9999 of kCmNoDesignation is refused, with the classification also recognised as
// "999". Kind 1 words the refusal for a save, any other for a deletion.
bool SysCode_Guard(const CmSnapshot& s, int kind)
{
    const QString& type = s.f.SSPanel1[0];
    const QString& category = s.f.SSPanel1[1];
    if (s.s.CarName != kCmNoDesignation || type != QStringLiteral("89999") ||
        (category != QStringLiteral("9999") && category != QStringLiteral("999")))
        return true;
    const bool save = kind == 1;
    Msg_Critical(QStringLiteral("型式指定･類別区分番号 [") + type + u'-' + category + QStringLiteral("] は") +
                     QStringLiteral("システム管理コードのため") +
                     (save ? QStringLiteral("登録") : QStringLiteral("削除")) + QStringLiteral("できません｡"),
                 save ? QStringLiteral("車種ﾏｽﾀｰ更新") : QStringLiteral("車種ﾏｽﾀｰ削除"), 0);
    return false;
}

} // namespace lm::masters
