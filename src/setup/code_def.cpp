/*
 * Turns the code-association values of SYSINIT.ini into tables a clerk can edit and turns the
 * tables back into values. CodeDef_ReadRegulations has to fill the regulations before
 * CodeDef_CriteriaLists or the symbol lists have anything to show. CodeDef_Select then loads one
 * rule from the settings in memory into the snapshot and takes a baseline of it. Edits change the
 * snapshot, and CodeDef_Register writes the keys built from it and reads the settings again. Lists
 * 0 to 3 are rule tables, 4 and 5 the symbols of one regulation slot, 6 and 7 the criteria shown
 * beside them.
 */
#include "setup/code_def.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/codepage/codepage.h"
#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/registration.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/job_db.h"

#include <QFileInfo>

namespace lm::setup
{

namespace
{

namespace sysinit = settings::sysinit;

const QString kCodeDefTitle = QStringLiteral("各種コードの関連付け");
using lm::vb::kCrLf;

QStringList words(std::initializer_list<const char16_t*> list)
{
    QStringList out;
    for (const char16_t* w : list)
        out << QString::fromUtf16(w);
    return out;
}

const QStringList& kinds()
{
    static const QStringList k = words({u"普通", u"小型", u"軽", u"大特", u"*"});
    return k;
}
const QStringList& uses()
{
    static const QStringList u =
        words({u"乗用", u"貨物", u"乗合", u"特種", u"幼児専用", u"建設機械", u"二輪", u"*"});
    return u;
}

// List 3's columns: 自/事 0, かな 1, kinds 2-6, uses 7-14, その他 15.
constexpr int kKindFirst0 = 1, kKindFirst3 = 2, kUseFirst3 = 7, kOther3 = 15;

QStringList shikibetsuKeys()
{
    // The built-in key list stands in while fewer than 18 names are loaded. The highest index
    // CodeDef_KeyIndex gives for a valid selection is 16, so each selection finds its name either
    // way.
    const QStringList& loaded = settings::sysIni().ShikibetsuKey;
    return loaded.size() >= 18 ? loaded : settings::splitKeys(sysinit::kShikibetsuKeyList);
}

QString sysinitPath()
{
    return cfgpath::join(settings::paths().DataDir, sysinit::kFileName);
}

// The check cells of a set field: one per caption, "1" when the caption occurs in the field.
QStringList checks(const QString& field, const QStringList& captions)
{
    QStringList out;
    for (const QString& c : captions)
        out << (field.contains(c) ? QStringLiteral("1") : QStringLiteral("0"));
    return out;
}

// The captions of the ticked cells of a row from `first`, joined by "&".
QString ticked(const QStringList& row, int first, const QStringList& captions)
{
    // row.value gives an empty string beyond the end of a short row, so a missing cell counts as
    // not ticked.
    QStringList on;
    for (int i = 0; i < captions.size(); ++i)
        if (row.value(first + i) == QStringLiteral("1"))
            on << captions[i];
    return on.join(u'&');
}

// The items of a value: the texts in front of each ":".
QStringList items(const QString& value)
{
    // Every item must end in ":". "A:B:" splits into A, B and an empty rest, and dropping the rest
    // leaves A and B; in "A:B" the B is dropped.
    QStringList parts = value.split(u':');
    parts.removeLast(); // after the last ":" (all of a value without one)
    return parts;
}

QString symbols(const QVector<QStringList>& rows)
{
    QString out;
    for (const QStringList& r : rows)
        out += r.value(0) + u':';
    return out;
}

QVector<QStringList> symbolRows(const QString& value)
{
    QVector<QStringList> rows;
    if (value == QStringLiteral("(none)"))
        return rows;
    for (const QString& item : items(value))
        rows << QStringList{item};
    return rows;
}

// Reads SYSINIT.ini into memory again after a write: the operating settings, then the rules.
void reload()
{
    settings::SysIni_Read();
    settings::ShikibetsuIni_Read();
}

// The defaults the clerk chose to return to: a choice of that moment over whatever the file holds.
bool writeDefaults(const QList<ini::ProfileKey>& keys)
{
    if (ini::WriteChoiceKeys(keys, sysinitPath()).ok()) {
        reload();
        return true;
    }
    settings::IniWrite_Failed(sysinitPath(), kCodeDefTitle);
    return false;
}

// The eight keys of a slot in their order: symbols, opacity symbols, the six fuels.
void slotKeys(QList<ini::ProfileKey>& keys, int slot, const QString& marks, const QString& opacity,
              const std::array<int, 6>& fuel)
{
    keys << ini::ProfileKey{sysinit::kHaigas, settings::haigasKey(slot, sysinit::kHaigasMarks), marks}
         << ini::ProfileKey{sysinit::kHaigas, settings::haigasKey(slot, sysinit::kHaigasOpacityMarks),
                            opacity};
    for (int f = 0; f < 6; ++f)
        keys << ini::ProfileKey{sysinit::kHaigas, settings::haigasKey(slot, sysinit::kHaigasFuels[f]),
                                QString::number(fuel[size_t(f)])};
}

int selectionOffset(int list)
{
    // The rule keys of the four lists lie one after another, and each offset is the number of
    // selections in the lists before: 2, then 2 + 7 = 9, then 9 + 4 = 13. Position 2 of list 3 is
    // therefore key 15.
    const int offsets[4] = {0, 2, 9, 13};
    return list >= 0 && list < 4 ? offsets[list] : 0;
}

} // namespace

const QStringList& CodeDef_Columns(int list)
{
    // Built once, at the first call. The order of kinds() and uses() fixes the column numbers that
    // kKindFirst0, kKindFirst3, kUseFirst3 and kOther3 rely on, so a caption added to either list
    // shifts those constants.
    static const std::array<QStringList, kCodeLists> columns = [] {
        std::array<QStringList, kCodeLists> c;
        c[0] = QStringList{QStringLiteral("かな")} + kinds();
        c[1] = c[2] = QStringList{QStringLiteral("区分")};
        c[3] = QStringList{QStringLiteral("自/事"), QStringLiteral("かな")} + kinds() + uses() +
               QStringList{QStringLiteral("その他")};
        c[4] = c[5] = QStringList{QStringLiteral(" 車両型式  識別記号")};
        c[6] = words({u"排気ガス規制名", u"HC(ppm)", u"CO(%)"});
        c[7] = words({u"排気ガス規制名", u"黒煙(%)", u"ｽｸﾘｰﾆﾝｸﾞ値(m-1)", u"閾値(m-1)"});
        return c;
    }();
    return columns[size_t(std::clamp(list, 0, kCodeLists - 1))];
}

bool CodeDef_IsCheck(int list, int column)
{
    // Tick cells hold "1" or "0". In list 3 they are columns 2 to 14; columns 0, 1 and 15 hold
    // other values and are handled by CodeDef_CellEdit.
    if (list == 0)
        return column >= kKindFirst0;
    if (list == 3)
        return column >= kKindFirst3 && column < kOther3;
    return false;
}

const QStringList& CodeDef_Selections(int list)
{
    // The position in a list is also the position of its key, so the order here must follow the
    // key order of SYSINIT.ini. The caption also becomes the field name of the key when it is
    // registered.
    static const std::array<QStringList, 4> sel = {
        words({u"自家用", u"事業用"}),
        words({u"乗用", u"貨物", u"乗合", u"特種", u"幼児専用", u"建設機械", u"二輪"}),
        words({u"普通", u"小型", u"軽", u"大特"}),
        words({u"自家用乗用", u"自家用貨物", u"事業用", u"オートバイ"})};
    return sel[size_t(std::clamp(list, 0, 3))];
}

int CodeDef_KeyIndex(int list, int position)
{
    return selectionOffset(list) + position;
}

int CodeDef_RegisterButton(int list)
{
    // Lists 4 and 5 share button 24, because both symbol tables belong to the same slot and are
    // written together.
    return 20 + std::min(list, 4);
}

QVector<QStringList> CodeRule_Parse(int list, const QString& value)
{
    // A list 0 item such as "あ,普通&軽" becomes the row あ, 1, 0, 1, 0, 0: the text before the first
    // comma, then one cell for each kind. An item without a comma keeps its text and gets no
    // ticks.
    QVector<QStringList> rows;
    for (const QString& item : items(value)) {
        if (list == 0) {
            const qsizetype comma = item.indexOf(u',');
            const QString kana = comma < 0 ? item : item.left(comma);
            const QString kindField = comma < 0 ? QString() : item.mid(comma + 1);
            rows << (QStringList{kana} + checks(kindField, kinds()));
        } else if (list == 3) {
            // Four fields between the first four commas, the condition after them (it may hold commas).
            QStringList f = item.split(u',');
            // Padding to five fields makes f[0] to f[3] exist for short items, and leaves the
            // condition empty when the item has none.
            while (f.size() < 5)
                f << QString();
            const QString condition = f.mid(4).join(u',');
            // The first mark found wins, in the order 自, 事, *. A field with none of them gives an
            // empty cell, and CodeRule_Build leaves out a row whose first cell is empty.
            const QString jiji = f[0].contains(u'自')   ? QStringLiteral("0")
                                 : f[0].contains(u'事') ? QStringLiteral("1")
                                 : f[0].contains(u'*')  ? QStringLiteral("2")
                                                        : QString();
            rows << (QStringList{jiji, f[1]} + checks(f[2], kinds()) + checks(f[3], uses()) +
                     QStringList{condition});
        } else {
            rows << QStringList{item};
        }
    }
    return rows;
}

QString CodeRule_Build(int list, const QVector<QStringList>& rows)
{
    // The reverse of CodeRule_Parse. Each item is closed by ":", which the parser needs to see the
    // last one. A list 3 row with 自/事 "0", no かな, the ticks 普通 and 乗用 and no condition gives
    // "自,,普通,乗用,:".
    QString out;
    for (const QStringList& r : rows) {
        if (list == 0) {
            if (r.value(0).isEmpty())
                continue;
            out += r.value(0) + u',' + ticked(r, kKindFirst0, kinds()) + u':';
        } else if (list == 3) {
            const QString jiji = r.value(0);
            if (jiji.isEmpty())
                continue;
            const QString mark = jiji == QStringLiteral("0")   ? QStringLiteral("自")
                                 : jiji == QStringLiteral("1") ? QStringLiteral("事")
                                                               : QStringLiteral("*");
            out += mark + u',' + r.value(1) + u',' + ticked(r, kKindFirst3, kinds()) + u',' +
                   ticked(r, kUseFirst3, uses()) + u',' + r.value(kOther3) + u':';
        } else {
            if (r.value(0).isEmpty())
                continue;
            out += r.value(0) + u':';
        }
    }
    return out;
}

std::optional<QVector<RegulationEntry>> CodeDef_Regulations(const QVector<std::pair<int, QString>>& engines,
                                                            const QVector<QString>& opacity)
{
    if (engines.size() < 9 || opacity.isEmpty())
        return std::nullopt;
    QVector<RegulationEntry> out;
    // Engine rows 3 and 4 are passed over, so the third index e = 2 is followed by e = 3 from row
    // 5. This e, not the table row, is kept in the entry, since CodeDef_CriteriaLists uses it to
    // find the HC and CO values.
    const int positions[6] = {0, 1, 2, 5, 6, 7};
    for (int e = 0; e < 6; ++e) {
        const auto& [code, name] = engines[positions[e]];
        if (code < 9)
            out.append({name, false, e});
    }
    int row = 0;
    for (const QString& name : opacity) {
        if (name != QStringLiteral("該当なし") && !name.contains(QStringLiteral("予備")))
            out.append({name, true, row});
        // Skipped names are counted as well, so the row stays the place in the opacity table. If
        // the first name is 該当なし, the next regulation has row 1.
        ++row;
    }
    // Twelve slots: a regulation beyond them has no keys to be kept under.
    if (out.size() > 12)
        out.resize(12);
    return out;
}

std::optional<ScreenOutcome<>> CodeDef_ReadRegulations(CodeDefSnapshot& s)
{
    QVector<std::pair<int, QString>> engines;
    QVector<QString> opacity;
    DbResult failure = DbOk;
    std::shared_ptr<dao::Database> db;
    // The inner try gives a failed opening its own result, DbNotOpened, apart from errors met
    // while reading. Since db is declared outside, it can be closed after success and failure
    // alike, when the recordsets are already gone.
    try {
        try {
            db = DaoWs().openDatabase(Db_CompletePath(QStringLiteral("各種コード")), QStringLiteral("kcodes"),
                                      true);
        } catch (const dao::DaoError&) {
            throw DbError::fromResult(DbNotOpened, QString(), QString());
        }
        dao::Recordset e =
            db->openRecordset(QStringLiteral("エンジン"), dao::dbReadOnly, {}, QStringLiteral("エンジン"));
        for (; !e.eof(); e.moveNext())
            engines.append(
                {e.value(QStringLiteral("エンジン")).toInt(), e.value(QStringLiteral("項目名")).toString()});
        e.close();
        dao::Recordset o =
            db->openRecordset(QStringLiteral("オパシメーター"), dao::dbReadOnly, {}, QStringLiteral("車種"));
        for (; !o.eof(); o.moveNext())
            opacity.append(o.value(QStringLiteral("項目名")).toString());
        o.close();
    } catch (const DbError& e) {
        // The thrown number carries ErrBase on top of the result, so it is taken off to compare
        // and raise the result again below.
        failure = e.number() - ErrBase;
    } catch (const dao::DaoError& e) {
        const int n = e.number();
        failure = n == 3262 || n == 3027 || n == 3008 ? DbLocked : DbTableError;
    } catch (const std::exception&) {
        failure = DbTableError;
    }
    if (db) {
        try {
            db->close();
        } catch (const std::exception&) {
            // closing never fails the reading
        }
    }
    std::optional<QVector<RegulationEntry>> entries;
    if (failure == DbOk) {
        entries = CodeDef_Regulations(engines, opacity);
        if (!entries)
            failure = DbTableError; // too few rows for the regulation slots
    }
    if (failure != DbOk) {
        Err_Raise(failure, QStringLiteral("各種ｺｰﾄﾞ"), QStringLiteral("エンジン"));
        DbError_Report(QStringLiteral("各種ｺｰﾄﾞﾃﾞｰﾀﾍﾞｰｽ読込みｴﾗｰ"));
        return ScreenOutcome<>::close();
    }
    s.regulations = *entries;
    // No outcome means success and the screen goes on; an outcome is returned only on failure, and
    // then it closes the screen.
    return std::nullopt;
}

void CodeDef_CriteriaLists(CodeDefSnapshot& s)
{
    const settings::MesIniSettings& m = settings::mesIni(0);
    s.tables[6].clear();
    s.tables[7].clear();
    for (const RegulationEntry& r : s.regulations) {
        // The clamp keeps the index within 0 to 5 whatever row the entry carries, because opacity
        // rows are not limited to six when they are collected.
        const size_t i = size_t(std::clamp(r.row, 0, 5));
        if (!r.opacity) {
            s.tables[6] << QStringList{r.name + u' ', vb::Format(m.HcStd[0][i], QStringLiteral("####0")),
                                       vb::Format(m.CoStd[0][i], QStringLiteral("#0.00"))};
            continue;
        }
        // With the average display set to 1 the smoke value is shown in whole percent, otherwise
        // with one decimal.
        const QString smokePattern =
            m.SmokeAverageDisplay == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0");
        s.tables[7] << QStringList{r.name + u' ', vb::Format(m.SmokeStd[0][i], smokePattern),
                                   vb::Format(double(m.OpacityStd[0][0][i]), QStringLiteral("0.000")),
                                   vb::Format(double(m.OpacityStd[0][1][i]), QStringLiteral("0.000"))};
    }
}

namespace
{

// The keys a tab's 登録 writes (button 20-24), each named by the selection it belongs to; nothing for a tab
// without a selection.
std::optional<QList<ini::ProfileKey>> registerKeys(const CodeDefSnapshot& s, int button)
{
    QList<ini::ProfileKey> keys;
    // Buttons 20 to 23 stand for lists 0 to 3. Button 22 with position 1 writes the key at index 9
    // + 1 = 10, its value built from the whole table and not just the current row.
    if (button >= 20 && button <= 23) {
        const int list = button - 20;
        const int position = s.selection[size_t(list)];
        if (position < 0)
            return std::nullopt;
        keys << ini::ProfileKey{
            sysinit::kShikibetsu, shikibetsuKeys().value(CodeDef_KeyIndex(list, position)),
            CodeRule_Build(list, s.tables[size_t(list)]), CodeDef_Selections(list).value(position)};
    } else if (button == 24) {
        // There are twelve slots of keys, so a position from 12 on has nowhere to be written. One
        // registration writes all eight keys of the slot, with both symbol tables and the fuels.
        const int position = s.selection[4];
        if (position < 0 || position >= 12)
            return std::nullopt;
        slotKeys(keys, position, symbols(s.tables[4]), symbols(s.tables[5]), s.fuel);
        for (ini::ProfileKey& k : keys)
            k.field = s.regulations.value(position).name;
    } else {
        return std::nullopt;
    }
    return keys;
}

// The baseline of a tab: what its 登録 would write as the selection shows it now.
void takeShown(CodeDefSnapshot& s, int tab)
{
    // The baseline is built by the same function that registers, so the two can be compared key by
    // key. A tab without a selection gets an empty baseline.
    const std::optional<QList<ini::ProfileKey>> keys = registerKeys(s, 20 + tab);
    s.shown[size_t(tab)] = keys ? ini::Baseline(sysinitPath(), *keys) : ini::Baseline();
}

} // namespace

void CodeDef_Select(CodeDefSnapshot& s, int list, int position)
{
    if (position < 0 || list < 0 || list > 4)
        return;
    s.selection[size_t(list)] = position;
    const settings::ShikibetsuSettings& rules = settings::shikibetsuIni();
    if (list < 4) {
        // The rows come from the settings in memory and replace the table, so edits not yet
        // registered are lost when another selection is made.
        s.tables[size_t(list)] =
            CodeRule_Parse(list, rules.ShikibetsuRules[size_t(CodeDef_KeyIndex(list, position))]);
        s.currentRow[size_t(list)] = s.tables[size_t(list)].isEmpty() ? -1 : 0;
        // Has to follow the filling of the table, because the baseline is built from the rows in
        // it.
        takeShown(s, list);
        return;
    }
    if (position >= s.regulations.size())
        return;
    const settings::HaigasRelation& h = rules.Haigas;
    const size_t slot = size_t(position);
    s.fuel = h.fuel[slot];
    s.tables[4] = symbolRows(h.marks[slot]);
    s.tables[5].clear();
    // The opacity symbols are loaded only for an opacity regulation. For the others table 5 stays
    // empty, and registering then writes an empty value for that key.
    s.opacityEnabled = s.regulations[position].opacity;
    if (s.opacityEnabled)
        s.tables[5] = symbolRows(h.opacityMarks[slot]);
    s.currentRow[4] = s.tables[4].isEmpty() ? -1 : 0;
    s.currentRow[5] = s.tables[5].isEmpty() ? -1 : 0;
    takeShown(s, 4);
}

void CodeDef_Toggle(CodeDefSnapshot& s, int list, int row, int column, bool on)
{
    // CodeDef_IsCheck accepts only lists 0 and 3, and it is asked first, so the table index that
    // follows is in range.
    if (!CodeDef_IsCheck(list, column) || row < 0 || row >= s.tables[size_t(list)].size())
        return;
    QStringList& r = s.tables[size_t(list)][row];
    r[column] = on ? QStringLiteral("1") : QStringLiteral("0");
    if (!on)
        return;
    // The kinds (and in list 3 separately the uses): "*" stands for all, so it excludes the others.
    const int first = list == 0 ? kKindFirst0 : column < kUseFirst3 ? kKindFirst3 : kUseFirst3;
    const int count = list == 0 || column < kUseFirst3 ? int(kinds().size()) : int(uses().size());
    // The "*" is the last column of its group. For the kinds of list 3 first is 2, count 5 and
    // star 6: ticking 6 clears 2 to 5, while ticking 2 clears only 6. The uses run from 7 to 14 in
    // the same way. Unticking has returned above and changes no other cell.
    const int star = first + count - 1;
    for (int c = first; c < first + count; ++c)
        if (c != column && (column == star || c == star))
            r[c] = QStringLiteral("0");
}

void CodeDef_OtherEnter(CodeDefSnapshot& s, int row, const QString& text)
{
    if (row < 0 || row >= s.tables[3].size())
        return;
    // The condition is stored in half-width form, whichever width was typed.
    s.tables[3][row][kOther3] = vb::StrConv(text, vb::vbNarrow);
}

void CodeDef_FuelClick(CodeDefSnapshot& s, int box)
{
    // Fuel boxes 0 and 1 are petrol and light oil. When both are set, the box just clicked is
    // cleared again, so the earlier choice stays.
    if (s.fuel[0] == 1 && s.fuel[1] == 1) {
        Msg_Exclamation(QStringLiteral("ガソリンと軽油は同時指定できません！") + kCrLf +
                            QStringLiteral("指定を取り消して元の状態に戻します｡"),
                        QStringLiteral("燃料の指定が間違っています！"));
        s.fuel[size_t(box)] = 0;
    }
}

std::optional<QString> CodeEntry_Refusal(int list, const QString& text)
{
    // The rules live in SYSINIT.ini, a CP932 file.
    if (const QString c = cp932::unencodable(text); !c.isEmpty())
        return QStringLiteral("「") + c + QStringLiteral("」は関連付け設定に使えません｡");
    // A ":" would end the item early and a line break would end the line of the file. The comma
    // separates fields in lists 0 and 3 only, so the other lists may use it in their text.
    const bool fields = list == 0 || list == 3;
    const bool bad = text.contains(u':') || text.contains(u'\r') || text.contains(u'\n') ||
                     (fields && text.contains(u','));
    if (!bad)
        return std::nullopt;
    return fields ? QStringLiteral("「:」「,」と改行は関連付け設定に使えません｡")
                  : QStringLiteral("「:」と改行は関連付け設定に使えません｡");
}

bool CodeDef_Register(CodeDefSnapshot& s, int button)
{
    const std::optional<QList<ini::ProfileKey>> keys = registerKeys(s, button);
    if (!keys)
        return false;
    // The loader reads a value of up to 7999 bytes: a longer one would come back cut.
    for (const ini::ProfileKey& k : *keys)
        if (cp932::encode(k.value).size() > 7999) {
            Msg_Exclamation(QStringLiteral("関連付け設定が長すぎるため登録できません｡"), kCodeDefTitle);
            return false;
        }
    // Only what this tab changed since its selection was shown: another workstation's rules stay.
    ini::Baseline& shown = s.shown[size_t(button - 20)];
    const ini::WriteReport r = ini::WriteFiles({ini::FileWrite{sysinitPath(), *keys, &shown}});
    if (!settings::Registration_Told(r, kCodeDefTitle, {&shown}))
        return false;
    // The baseline takes over the outcome only after the registration has gone through. On a
    // refusal it stays as it was, so CodeDef_Unsaved still sees the difference.
    shown.settle(r);
    reload();
    return true;
}

bool CodeDef_CellEdit(CodeDefSnapshot& s, int list, int row, int column, const QString& value)
{
    if (list != 3 || row < 0 || row >= s.tables[3].size())
        return false;
    // The two text columns are checked, since their content goes into the value as typed. The edit
    // changes only the table in memory; it reaches the file through CodeDef_Register.
    if (column == 1 || column == 15) {
        if (const auto refusal = CodeEntry_Refusal(3, value)) {
            Msg_Exclamation(*refusal, QStringLiteral("関連付け設定の変更"));
            return false;
        }
    }
    if (column == 15)
        CodeDef_OtherEnter(s, row, value);
    else
        s.tables[3][row][column] = value;
    return true;
}

bool CodeDef_Unsaved(const CodeDefSnapshot& s)
{
    for (int tab = 0; tab < int(s.shown.size()); ++tab) {
        const std::optional<QList<ini::ProfileKey>> keys = registerKeys(s, 20 + tab);
        // A tab without a valid selection has no keys and therefore counts as unchanged.
        if (keys && s.shown[size_t(tab)].differs(*keys))
            return true;
    }
    return false;
}

namespace
{
// Asks, changes the table, and registers it; a refused or failed 登録 gives the table its rows back.
bool changeAndRegister(CodeDefSnapshot& s, int list, const QString& question, const QString& title,
                       const std::function<void(QVector<QStringList>&, int& current)>& change)
{
    int buttons = 4;
    if (Msg_Question(question, title, buttons) != 6)
        return false;
    // Both the rows and the current row are copied before the change, because CodeDef_Register
    // builds its value from the snapshot and the change must be in place before it is known
    // whether the writing succeeds.
    const QVector<QStringList> rows = s.tables[size_t(list)];
    const int current = s.currentRow[size_t(list)];
    change(s.tables[size_t(list)], s.currentRow[size_t(list)]);
    if (CodeDef_Register(s, CodeDef_RegisterButton(list)))
        return true;
    s.tables[size_t(list)] = rows;
    s.currentRow[size_t(list)] = current;
    return false;
}

bool entryRefused(int list, const QString& text, const QString& title)
{
    if (const auto refusal = CodeEntry_Refusal(list, text)) {
        Msg_Exclamation(*refusal, title);
        return true;
    }
    return false;
}

// The column the dialog's text goes to: かな in lists 0 and 3, the only column elsewhere.
int textColumn(int list)
{
    return list == 0 ? 0 : list == 3 ? 1 : 0;
}
} // namespace

bool CodeDef_Add(CodeDefSnapshot& s, int list, const QString& text)
{
    const QString title = QStringLiteral("関連付け設定の追加");
    // The text "@" ends the call without any message; refused text has already been reported by
    // entryRefused.
    if (text == QStringLiteral("@") || entryRefused(list, text, title))
        return false;
    return changeAndRegister(s, list, QStringLiteral("関連付け設定を追加しますか？"), title,
                             [&](QVector<QStringList>& rows, int& current) {
                                 QStringList row;
                                 // Each column gets a cell, "0" for a tick and empty text
                                 // elsewhere, then the typed text goes in. In list 3 the 自/事 cell
                                 // starts empty, and CodeRule_Build leaves the row out of the
                                 // value until it is set.
                                 for (int c = 0; c < CodeDef_Columns(list).size(); ++c)
                                     row << (CodeDef_IsCheck(list, c) ? QStringLiteral("0") : QString());
                                 row[textColumn(list)] = text;
                                 rows << row;
                                 current = int(rows.size()) - 1;
                             });
}

bool CodeDef_Change(CodeDefSnapshot& s, int list, int column, const QString& text)
{
    const QString title = QStringLiteral("関連付け設定の変更");
    const int row = s.currentRow[size_t(list)];
    // The row is checked here so that the change below can index it directly, and only the text
    // column can be changed this way.
    if (row < 0 || row >= s.tables[size_t(list)].size() || column != textColumn(list))
        return false;
    if (text == QStringLiteral("@") || entryRefused(list, text, title))
        return false;
    return changeAndRegister(s, list, QStringLiteral("関連付け設定を変更しますか？"), title,
                             [&](QVector<QStringList>& rows, int& current) { rows[current][column] = text; });
}

bool CodeDef_Delete(CodeDefSnapshot& s, int list)
{
    const int row = s.currentRow[size_t(list)];
    if (row < 0 || row >= s.tables[size_t(list)].size())
        return false;
    return changeAndRegister(s, list, QStringLiteral("関連付け設定を削除しますか？"),
                             QStringLiteral("関連付け設定の削除"),
                             [](QVector<QStringList>& rows, int& current) {
                                 rows.removeAt(current);
                                 // Keeps the current row valid: deleting row 2 of three gives
                                 // min(2, 1) = 1, and deleting the only row gives min(0, -1) = -1,
                                 // which means no row.
                                 current = std::min(current, int(rows.size()) - 1);
                             });
}

bool CodeDef_Defaults(CodeDefSnapshot& s)
{
    int buttons = 4;
    if (Msg_Question(QStringLiteral("各種コード関連付けデータをデフォルト値に戻します｡") + kCrLf +
                         QStringLiteral("現在設定されている内容は失われますが構いませんか？"),
                     QStringLiteral("初期設定確認"), buttons) != 6)
        return false;
    // Checked before anything is worked out, so a missing SysDefault.ini leaves both the settings
    // and the file untouched.
    if (!QFileInfo::exists(cfgpath::join(settings::paths().DataDir, QStringLiteral("SysDefault.ini")))) {
        Msg_Critical(QStringLiteral("デフォルト設定ファイルが存在しないため初期化できません！"),
                     QStringLiteral("デフォルト設定ファイルエラー"));
        return false;
    }
    // The defaults are worked out on a copy: memory changes only by the reading after the write.
    const settings::ShikibetsuSettings before = settings::shikibetsuIni();
    const QStringList keyNames = shikibetsuKeys();
    QList<ini::ProfileKey> keys;
    for (int i = 0; i <= 15; ++i) {
        // Puts the default into the shared settings, from which the next statement reads it; this
        // is why the settings were copied beforehand.
        settings::ShikibetsuDefault_Get(i);
        keys << ini::ProfileKey{sysinit::kShikibetsu, keyNames.value(i),
                                settings::shikibetsuIni().ShikibetsuRules[size_t(i)]};
    }
    for (int slot = 0; slot < settings::kHaigasCategories; ++slot) {
        settings::HaigasDefault_Get(slot);
        const settings::HaigasRelation& h = settings::shikibetsuIni().Haigas;
        slotKeys(keys, slot, h.marks[size_t(slot)], h.opacityMarks[size_t(slot)], h.fuel[size_t(slot)]);
    }
    // Restored before the write, so a failed write leaves memory as it was; after a successful one
    // writeDefaults reads the file again.
    settings::shikibetsuIni() = before;
    if (!writeDefaults(keys))
        return false;
    // Shows the first selection of each list from the settings just read, which also renews the
    // baselines.
    for (int list = 0; list <= 4; ++list)
        CodeDef_Select(s, list, 0);
    return true;
}

} // namespace lm::setup
