/*
 * Moves the base locations and fees between the settings, the table of the master database and the
 * thirty rows of the screen. For display, BaseRows_Fill builds the rows and gathers the keys to
 * add, which BaseRows_Repair then writes. For registering, BaseRows_Check comes first,
 * BaseRows_Collect closes the gaps, and BaseRegister_Keys turns the collected rows into the keys
 * to write. The rows belong to the caller and are passed in each time.
 */
#include "forms/insurance/base_locations.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/sysinit_keys.h"
#include "store/db_error.h"
#include "store/master_paths.h"

namespace lm::forms
{

namespace
{

namespace sk = settings::sysinit;

// A code as the field shows it: `digits` wide with leading zeros.
QString codeText(int code, int digits)
{
    // The width is a minimum: 7 at three digits gives 007, while 1234 stays 1234.
    return QStringLiteral("%1").arg(code, digits, 10, QLatin1Char('0'));
}

// A stored or typed code: a whole number of digits only (blanks around it allowed).
std::optional<int> wholeNumber(const QString& text)
{
    // An empty text counts as 0, not as an error, so a row without a code passes the check. Signs,
    // decimal points and full-width digits give nullopt.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    // Digits alone may still exceed an int: 2147483648 fails here and is reported like any other
    // unreadable code.
    const int v = t.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Returns the first entry of that name, or null when there is none. The pointer leads into the
// caller's table and holds only while that table is unchanged. Only the wanted name is trimmed,
// the table's names are compared as they were read.
const BaseLocationEntry* entryOf(const QVector<BaseLocationEntry>& table, const QString& name)
{
    const QString wanted = vb::Trim(name);
    for (const BaseLocationEntry& e : table)
        if (e.name == wanted)
            return &e;
    return nullptr;
}

// The field text of a stored code, or of the table's code when none is stored; `repair` tells that the
// table's code was taken.
QString shownCode(int stored, const QString& tableCode, int digits, bool& repair)
{
    // Cleared on each call, because BaseRows_Fill uses one flag for both codes of a row.
    repair = false;
    if (stored != 0)
        return codeText(stored, digits);
    // An empty table code would read as 0, so it is tested separately and shows an empty field
    // instead of zeros. With nothing stored and "7" in the table, three digits give 007 and set
    // the repair flag.
    const auto fromTable = wholeNumber(tableCode);
    if (tableCode.trimmed().isEmpty() || !fromTable)
        return QString();
    repair = true;
    return codeText(*fromTable, digits);
}

} // namespace

// The index is not checked and has to lie within the key list. The reference stays good for the
// whole run, since the list is split once and kept.
const QString& JibaiKey(int index)
{
    static const QStringList keys = settings::splitKeys(sk::kJibaiKeyList);
    return keys[index];
}

// The rows are gathered through the callback that Master_Read runs on the opened database. A
// record whose name is Null cannot be matched or picked and is passed over.
QVector<BaseLocationEntry> BaseLocationTable_Read()
{
    QVector<BaseLocationEntry> rows;
    const QString table = QStringLiteral("本拠地");
    const QString db = QStringLiteral("自賠責(eJIBAI)");
    Master_Read(db, db, table, [&](dao::Database& d, MasterCall&) -> DbResult {
        auto rs = d.openRecordset(table, dao::dbReadOnly);
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant name = rs.value(QStringLiteral("名称"));
            if (name.isNull())
                continue;
            rows.append({name.toString(), rs.value(QStringLiteral("コード")).toString(),
                         rs.value(QStringLiteral("JAコード")).toString()});
        }
        return DbOk;
    });
    return rows;
}

// An empty name between two colons is kept, so the following names stay on their rows: "A::B:"
// gives A, an empty name and B.
QStringList BaseLocations_Split(const QString& setting)
{
    QStringList names;
    int from = 0;
    while (names.size() < kBaseRows) {
        const int colon = setting.indexOf(u':', from);
        if (colon < 0)
            break;
        names << setting.mid(from, colon - from);
        from = colon + 1;
    }
    return names;
}

// Built on the JA key of the same row, so both keys of a row share their number.
QString BaseKey_EJibai(int n)
{
    return BaseKey_Ja(n) + sk::kEJibaiSuffix;
}

QString BaseKey_Ja(int n)
{
    // Row 1 is at place 5 of the key list and row 30 at place 34.
    return JibaiKey(4 + n);
}

BaseFill BaseRows_Fill(const QString& setting, const std::array<int, kBaseRows>& ejCodes,
                       const std::array<int, kBaseRows>& jaCodes, const QVector<BaseLocationEntry>& table,
                       const QStringList& keysInFile)
{
    BaseFill f;
    auto inFile = [&](const QString& key) {
        // Key names in an INI file do not differ by case, so a key in other letters counts as
        // present.
        for (const QString& k : keysInFile)
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    const QStringList names = BaseLocations_Split(setting);
    // The split yields at most kBaseRows names, which keeps the index inside the arrays. Rows
    // after the last name stay blank even when codes are stored for them.
    for (int i = 0; i < names.size(); ++i) {
        BaseRow& r = f.rows[size_t(i)];
        r.name = names[i];
        const BaseLocationEntry* e = entryOf(table, r.name);
        bool repair = false;
        // The e-JIBAI code is shown with three digits and the JA code with two. The repair writes
        // the plain number, so 007 on the screen becomes 7 in the file. Reading the shown code
        // back cannot fail there, because the flag is set only when digits were produced.
        r.ejCode = shownCode(ejCodes[size_t(i)], e ? e->code : QString(), 3, repair);
        // The found code is shown; its key is written only where the file has none, never over a value.
        if (repair && !inFile(BaseKey_EJibai(i + 1)))
            f.repairs << ini::ProfileKey{sk::kJibai, BaseKey_EJibai(i + 1),
                                         QString::number(*wholeNumber(r.ejCode))};
        r.jaCode = shownCode(jaCodes[size_t(i)], e ? e->jaCode : QString(), 2, repair);
        if (repair && !inFile(BaseKey_Ja(i + 1)))
            f.repairs << ini::ProfileKey{sk::kJibai, BaseKey_Ja(i + 1),
                                         QString::number(*wholeNumber(r.jaCode))};
    }
    return f;
}

bool BaseRows_Repair(const QList<ini::ProfileKey>& repairs, const QString& sysinitPath)
{
    // Nothing to repair counts as success, and the file is not opened.
    if (repairs.isEmpty())
        return true;
    // Judged again under the file's lock on what it holds now: a key another workstation wrote since the
    // fill keeps its value.
    return ini::EditProfileKeys(sysinitPath, [&](const ini::ProfileView& now) {
        QList<ini::ProfileKey> missing;
        for (const ini::ProfileKey& k : repairs)
            if (!now.value(k.section, k.key))
                missing << k;
        return missing;
    });
}

bool BaseJaCode_Enabled(const QString& name, bool jaMode)
{
    return jaMode && !vb::TrimAll(name).isEmpty();
}

// With rows 0 to 4 filled, field 9 leads to row 5, so picking leaves no gap. A field outside the
// rows and an empty screen both lead to row 0. The result never lies beyond k, so it is a valid
// row.
int PickRow_For(const BaseRows& rows, int k)
{
    if (k < 0 || k >= kBaseRows)
        return 0;
    if (!rows[size_t(k)].name.isEmpty())
        return k;
    for (int i = k - 1; i >= 0; --i)
        if (!rows[size_t(i)].name.isEmpty())
            return i + 1;
    return 0;
}

// Overwrites whatever the rows held from pickRow on and leaves pickRow advanced, so the next pick
// continues below. Starting at 28 with three entries, rows 28 and 29 are filled, one entry is
// refused and pickRow stays at 30, where later picks are refused as well.
PickTake Pick_Take(BaseRows& rows, int& pickRow, const QVector<BaseLocationEntry>& chosen, bool jaMode)
{
    PickTake t;
    for (const BaseLocationEntry& e : chosen) {
        if (pickRow >= kBaseRows) {
            ++t.refused;
            continue;
        }
        BaseRow& r = rows[size_t(pickRow)];
        r.name = e.name;
        r.ejCode = e.code;
        if (jaMode)
            r.jaCode = e.jaCode;
        ++pickRow;
    }
    if (t.refused > 0)
        t.message = QStringLiteral("使用の本拠地は%1件までです｡\r\n").arg(kBaseRows) +
                    QStringLiteral("選択された本拠地のうち%1件は設定できませんでした｡").arg(t.refused);
    return t;
}

// Returns the first refusal only, going down the rows with the e-JIBAI code before the JA code,
// and the fees last. Rows without a name are checked too.
std::optional<BaseRefusal> BaseRows_Check(const BaseRows& rows, const std::optional<double>& fee,
                                          const std::optional<double>& transferFee)
{
    for (int i = 0; i < kBaseRows; ++i) {
        const BaseRow& r = rows[size_t(i)];
        // Field numbers follow the row: in the third row (i = 2) the e-JIBAI code is field 32 and
        // the JA code field 62.
        if (!wholeNumber(r.ejCode))
            return BaseRefusal{QStringLiteral("%1行目のe-JIBAIコードは数字で入力して下さい｡").arg(i + 1),
                               30 + i};
        if (!wholeNumber(r.jaCode))
            return BaseRefusal{QStringLiteral("%1行目のJAコードは数字で入力して下さい｡").arg(i + 1), 60 + i};
    }
    if (!fee)
        return BaseRefusal{QStringLiteral("代理店手数料を入力して下さい｡"), 90};
    if (!transferFee)
        return BaseRefusal{QStringLiteral("振込手数料を入力して下さい｡"), 91};
    return std::nullopt;
}

// Works on a copy and leaves the given rows as they are. With rows 0 and 2 filled, row 2 moves to
// 1 and moved is set. Empty rows at the end do not set it, since they are passed over before the
// comparison.
BaseRows BaseRows_Collect(const BaseRows& rows, bool& moved)
{
    BaseRows out;
    int k = 0;
    moved = false;
    for (int i = 0; i < kBaseRows; ++i) {
        if (rows[size_t(i)].name.isEmpty())
            continue;
        moved |= k != i;
        out[size_t(k++)] = rows[size_t(i)];
    }
    return out;
}

QString BaseRegister_Question(bool moved)
{
    if (moved)
        return QStringLiteral("本拠地の登録されていない項目が途中にあるので並び替え後、\r\n") +
               QStringLiteral("登録します｡ 登録してよろしいですか？");
    return QStringLiteral("表示されている内容を登録してよろしいですか？");
}

QString BaseLocations_Join(const BaseRows& rows)
{
    QString joined;
    for (const BaseRow& r : rows)
        if (!r.name.isEmpty())
            joined += r.name + u':';
    // The colon after the last name is needed, because BaseLocations_Split drops text that no
    // colon ends.
    return joined;
}

QList<ini::ProfileKey> BaseRegister_Keys(const BaseRows& collected, double fee, double transferFee)
{
    QList<ini::ProfileKey> keys{{sk::kJibai, JibaiKey(0), BaseLocations_Join(collected)}};
    // All thirty rows are written, the blank ones with 0, so that no code of a removed row stays
    // in the file. BaseRows_Fill takes 0 as "none stored".
    for (int n = 1; n <= kBaseRows; ++n) {
        const BaseRow& r = collected[size_t(n - 1)];
        keys << ini::ProfileKey{sk::kJibai, BaseKey_EJibai(n),
                                QString::number(wholeNumber(r.ejCode).value_or(0))}
             << ini::ProfileKey{sk::kJibai, BaseKey_Ja(n),
                                QString::number(wholeNumber(r.jaCode).value_or(0))};
    }
    // The fees are stored as whole numbers, with decimals cut off and not rounded: 1500.7 becomes
    // 1500.
    keys << ini::ProfileKey{sk::kJibai, JibaiKey(1), QString::number(qint64(fee))}
         << ini::ProfileKey{sk::kJibai, JibaiKey(2), QString::number(qint64(transferFee))};
    return keys;
}

} // namespace lm::forms
