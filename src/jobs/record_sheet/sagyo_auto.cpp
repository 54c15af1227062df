/*
 * Turns inspection marks into work instructions by looking up an item's three-digit code in the
 * master table of its kind and edition. Both entry points do nothing when AutoSiji is 0; otherwise
 * they read the whole table into a hash and return the result of that read. SagyoAuto_AddAll fills
 * the record arrays in s.sagyo and leaves reporting to its caller, while SagyoAuto_Add edits the
 * list rows in s.sagyoRows and reports a failed read itself. Each has its own set of marks that
 * mean no work.
 */
#include "jobs/record_sheet/sagyo_auto.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "jobs/record_sheet/mark_display.h"
#include "jobs/record_sheet/sheet_lists.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

#include <QFile>
#include <QHash>

namespace lm::seibi
{

namespace
{

// Holds the code as stored, blanks included; the trimmed form serves as the hash key.
struct Entry {
    QString code;
    QString name;
};

// The instructions of the table by their code; the DbResult of the read.
DbResult readTable(const SheetState& s, QHash<QString, Entry>& out, QString& table)
{
    // Set before anything can fail, because SagyoAuto_Add names the table in its error report.
    table = SagyoAuto_Table(s.kind(), s.set.KirokuboVersion);
    const QString path = cfgpath::join(s.set.DataBaseDir, s.set.SagyoMstFile);
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::openKept(path, true);
    } catch (const dao::DaoError&) {
        return DbNotOpened;
    }
    DbResult result = DbOk;
    try {
        dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly);
        for (; !rs.eof(); rs.moveNext()) {
            const QString code = rs.value(QStringLiteral("コード")).toString();
            // The trimmed key lets a stored "012   " be found as "012". When a code occurs twice,
            // the later record replaces the earlier one.
            out.insert(code.trimmed(), {code, rs.value(QStringLiteral("指示名")).toString()});
        }
        rs.close();
    } catch (const dao::DaoError& e) {
        // Three error numbers count as locked, others as a table error. Rows read before the
        // failure stay in out, so callers must check the result before using it.
        result = e.number() == 3008 || e.number() == 3027 || e.number() == 3262 ? DbLocked : DbTableError;
    }
    try {
        db->close();
    } catch (...) {
        // Closing errors are not the caller's.
    }
    return result;
}

QString threeDigits(int n)
{
    // 12 becomes "012"; a number above 999 keeps all its digits.
    return QStringLiteral("%1").arg(n, 3, 10, QChar(u'0'));
}

bool noWorkAtOpening(const SheetState& s, QChar mark)
{
    if (mark == u'ﾚ' || mark == u'/' || mark == u'&')
        return true;
    // A blank mark counts as work when AutoSijiBlank is not 0.
    return mark == u' ' && s.set.AutoSijiBlank == 0;
}

bool noWorkForItem(const SheetState& s, const QString& mark)
{
    if (mark.isEmpty())
        return true;
    // Wider than the set used at opening: a, r, q and p also mean no work when a single item
    // changes.
    static const QStringList kNoWork = {QStringLiteral("ﾚ"), QStringLiteral("&"), QStringLiteral("/"),
                                        QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("q"),
                                        QStringLiteral("p")};
    if (kNoWork.contains(mark))
        return true;
    return mark == QStringLiteral(" ") && s.set.AutoSijiBlank == 0;
}

} // namespace

QString SagyoAuto_Table(int kind, int version)
{
    static const char* const kTables[5][4] = {{"M作業９７", "M作業９１", "M作業９１", "M作業８６"},
                                              {"M作業９８", "M作業９２", "M作業９２", "M作業８７"},
                                              {"M作業９９", "M作業９３", "M作業８９", "M作業８８"},
                                              {"M作業９６", "M作業９６", "M作業９６", "M作業９６"},
                                              {"M作業９５", "M作業９５", "M作業９０", "M作業９０"}};
    if (kind < 0 || kind > 4)
        return {};
    // Versions 1 and below share the first column, 4 and above the last. Kind 2 with version 3
    // reads row 2, column 2: M作業８９.
    const int col = version <= 1 ? 0 : version == 2 ? 1 : version == 3 ? 2 : 3;
    return QString::fromUtf8(kTables[kind][col]);
}

DbResult SagyoAuto_AddAll(SheetState& s, int& lines)
{
    if (s.set.AutoSiji == 0)
        return DbOk;
    QHash<QString, Entry> entries;
    QString table;
    const DbResult r = readTable(s, entries, table);
    if (r != DbOk)
        return r;
    for (int g = 0; g < kGroupCount; ++g) {
        const QString& marks = s.AcceptMarks[size_t(g)];
        // p counts from 1 inside the group. Once lines reaches LineCount the remaining marks are
        // passed over without a message.
        for (int p = 1; p <= marks.size() && lines < LineCount; ++p) {
            const QChar mark = marks.at(p - 1);
            if (noWorkAtOpening(s, mark))
                continue;
            // The group's start offset turns the position into the item number: with a start of
            // 20, the third mark is item 23 and is looked up as "023".
            const auto it = entries.constFind(threeDigits(p + s.groupStart[size_t(g)]));
            if (it == entries.constEnd())
                continue;
            s.sagyo.コード[size_t(lines)] = it->code;
            s.sagyo.処置[size_t(lines)] = QString(mark);
            s.sagyo.指示名[size_t(lines)] = it->name;
            // "A" is the code that SagyoTreat_Word shows as 今回.
            s.sagyo.区分[size_t(lines)] = QStringLiteral("A");
            ++lines;
        }
    }
    return DbOk;
}

DbResult SagyoAuto_Add(SheetState& s, int item, const QString& mark)
{
    if (s.set.AutoSiji == 0)
        return DbOk;
    QHash<QString, Entry> entries;
    QString table;
    const DbResult r = readTable(s, entries, table);
    if (r != DbOk) {
        Err_Raise(r, QStringLiteral("作業ﾏｽﾀｰ"), table);
        DbError_Report(QStringLiteral("作業指示追加"));
        return r;
    }
    // A code the table does not hold yields an Entry with empty strings, which the name check
    // further down relies on.
    const Entry entry = entries.value(threeDigits(item));
    int found = -1;
    for (int i = 0; i < s.sagyoRows.size(); ++i) {
        const SagyoRow& row = s.sagyoRows[i];
        const QString code = row.code.trimmed();
        // Codes are compared as numbers, so "012" and "12" both match item 12. The name must agree
        // too, and a row set to 依頼 is passed over, so it is neither changed nor removed here.
        if (!code.isEmpty() && vb::IsNumeric(code) && vb::ValInt(code) == item && row.name == entry.name &&
            row.treat != QStringLiteral("依頼")) {
            found = i;
            break;
        }
    }
    const bool noWork = noWorkForItem(s, mark);
    if (found >= 0) {
        if (noWork) {
            // Makes the removed row's place the current one, so the row that moves up into it is
            // selected afterwards.
            s.sagyoCurrent = found;
            SagyoRow_Remove(s, found);
            if (s.sagyoCurrent < 0 && !s.sagyoRows.isEmpty())
                s.sagyoCurrent = int(s.sagyoRows.size()) - 1;
            s.SijiListChanged = true;
        } else {
            // The mark code and its display text have to change together; code, name and treatment
            // stay as the user left them.
            s.sagyoRows[found].markCode = mark;
            s.sagyoRows[found].mark = MarkText_FromCode(s, mark);
        }
        return DbOk;
    }
    if (noWork)
        return DbOk;
    // A full list is told to the user but still returns DbOk, since the result speaks for the
    // master read alone.
    if (s.sagyoRows.size() >= kListRows) {
        Msg_Critical(QStringLiteral("これ以上は作業指示を追加できません｡"), QStringLiteral("作業指示追加"));
        return DbOk;
    }
    if (entry.name.isEmpty())
        return DbOk;
    SagyoRow row;
    row.no = int(s.sagyoRows.size()) + 1;
    row.code = entry.code;
    row.markCode = mark;
    row.mark = MarkText_FromCode(s, mark);
    row.name = entry.name;
    row.treat = QStringLiteral("今回");
    s.sagyoRows.append(row);
    s.sagyoCurrent = int(s.sagyoRows.size()) - 1;
    return DbOk;
}

} // namespace lm::seibi
