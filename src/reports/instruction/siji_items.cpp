/*
 * Chooses the layout of the work-instruction sheet and builds the tables of marks and named items
 * that it prints. SijiItem_Set takes the mark string from SijiItem_MarkString, pairs its
 * characters by position with the lines of the item list, appends the special-structure, other and
 * advice rows, and finally converts the codes to printable marks. It needs the job's form kind,
 * index row and inspection record to be read beforehand.
 */
#include "reports/instruction/siji_items.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "print/item_list_file.h"
#include "print/kiroku_style.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "print/report_layouts.h"
#include "recordbook/record_book_context.h"
#include "settings/item_lists.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"

#include <QFileInfo>

namespace lm::reports
{

namespace
{

// The mark of a code as the sheet prints it: the character after the code's first place in the table
// (an empty code takes the table's second character); a code not in the table prints a blank.
QString converted(const QString& code, const QString& table)
{
    // In a table "1A2B" the code "2" is found at 2 and prints "B". A code found at the very end
    // has no character after it and prints a blank too.
    const qsizetype at = table.indexOf(code);
    return at < 0 || at + 1 >= table.size() ? QStringLiteral(" ") : table.mid(at + 1, 1);
}

} // namespace

SijiLayoutChoice SijiLayout_Choose(int kind, int version, int kirokuboKind, int itemLayout,
                                   const QString& posDir, const QString& bmpDir)
{
    // Layout and paper start as the standard names and are replaced separately. A two-column
    // layout whose picture is absent therefore keeps the standard paper name, and an absent
    // position file leaves both names standard and only sets the flag.
    SijiLayoutChoice c;
    const QString name = print::instructionLayoutName(kind, version, kirokuboKind);
    c.layout = c.paper = name;
    if (itemLayout == 1) {
        const QString suffix = version > 1 ? QStringLiteral("(縦印字)") : QStringLiteral("(2列15行)");
        if (QFileInfo::exists(posDir + u'/' + name + suffix + QStringLiteral(".txt"))) {
            c.layout = name + suffix;
            if (QFileInfo::exists(bmpDir + u'/' + name + suffix + QStringLiteral(".gif")))
                c.paper = name + suffix;
        } else {
            c.missingTwoColumn = true;
        }
    }
    return c;
}

QString SijiLayout_TwoColumnMessage()
{
    return QStringLiteral("指示項目を1行2列で印字するために必要なポジションファイルが\r\n"
                          "インストールされていません｡ 標準仕様の1行3列で印字します｡");
}

void SijiLayout_TellTwoColumns()
{
    Msg_Info(SijiLayout_TwoColumnMessage(), QStringLiteral("指示書印字"));
}

void SijiDefault_Add(const QString& layout, int kind, int kirokuboVersion, int kirokuboKind,
                     bool userVariantA, int beppyo5Special)
{
    for (const print::UpgradeGroup& group :
         print::instructionDefaultGroups(kind, kirokuboVersion, kirokuboKind, userVariantA, beppyo5Special))
        print::Layout_AddItems(layout, group.checkItem, group.lines);
}

SijiItemSettings SijiItemSettings::current(int kind)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    SijiItemSettings s;
    s.kirokuboVersion = p.KirokuboVersion();
    s.kirokuboKind = p.KirokuboKind();
    // The mark mode is looked up for kinds 0 to 4 only; another kind takes 0, the mark table.
    s.markMode = kind >= 0 && kind <= 4 ? p.MarkMode(kind) : 0;
    s.colourSwap = recordbook::BookSettings_FromLoaded().ColourSwap;
    s.dataDir = settings::paths().DataDir;
    return s;
}

QString SijiItem_MarkString(const SijiJob& job, const SijiItemSettings& s)
{
    const bool results = (uint32_t(job.index.進捗状況1) & print::prog1::MaintResults) != 0;
    const QString marks = results ? job.kensa.整備結果 : job.kensa.入検目視;
    print::StyleLengths lengths;
    // The kind is tested first, so kinds above 2 return the plain string without their lengths
    // being looked up.
    if (job.kind > 2 ||
        !print::kirokuStyleLengths(job.kind, s.kirokuboVersion, s.kirokuboKind, false, lengths) ||
        !lengths.obd)
        return marks;
    QString obd = results ? job.kensa.OBD診断整備結果 : job.kensa.OBD診断入検目視;
    if (obd.isEmpty())
        obd = QStringLiteral(" ");
    // The OBD mark is inserted, not substituted: with main 3 and severe 2, "ABCDE" becomes "ABC",
    // the OBD mark, "DE". The marks behind it move one place on, and SijiItem_Set matches them to
    // list lines by that new position. A blank keeps the place when there is no OBD mark.
    return marks.left(lengths.main) + obd.left(1) + marks.right(lengths.severe);
}

void SijiItem_Set(SijiJob& job, const SijiItemSettings& s)
{
    const int k = job.kind;
    const QString list = settings::instructionItemListName(k, s.kirokuboVersion);
    if (list.isEmpty())
        throw SijiItemError(QStringLiteral("記録簿の様式に合う項目リストがありません｡"));
    job.itemList = list + QStringLiteral(".tbl");
    QVector<print::ItemListLine> lines;
    if (!print::ItemList_Read(settings::itemListPath(s.dataDir, job.itemList), lines))
        throw SijiItemError(QStringLiteral("ﾌｧｲﾙ[") + job.itemList + QStringLiteral("]が開けません｡"));
    // These counts also fill `extras`, which takes special + 2 * other rows: 12 normally, 13 for
    // kind 1 on version 4, and 16 for kind 4 from version 2 on. That last case uses kSijiExtraRows
    // completely, so a higher count needs a larger array.
    const int special = k == 1 && s.kirokuboVersion == 4 ? 3 : 2;
    const int other = k == 4 && s.kirokuboVersion >= 2 ? 7 : 5;
    // The table's rows: the list's lines, the special-structure and other items, the advice items.
    if (lines.size() + special + 2 * other > kSijiMarkRows)
        throw SijiItemError(
            QStringLiteral("ﾌｧｲﾙ[") + job.itemList +
            QStringLiteral("]の項目が%1行を超えています｡").arg(kSijiMarkRows - special - 2 * other));
    const QString marks = SijiItem_MarkString(job, s);
    const QString colour = s.colourSwap == 0 ? QStringLiteral("R") : QStringLiteral("B");
    // The earlier checks throw before this point, so a failed call leaves the old marks and extras
    // in place. From here both tables are rebuilt from nothing, and a repeated call adds no
    // duplicates.
    job.marks.clear();
    for (int i = 0; i < lines.size(); ++i)
        job.marks.append({lines[i].name, marks.mid(i, 1), lines[i].number, colour});
    job.extras = {};
    // Runs on through all three loops, so the extras stand in the order special, other, advice
    // without gaps.
    int extra = 0;
    for (int j = 1; j <= special; ++j) {
        const QString code = job.kensa.特殊点検記号.mid(j - 1, 1);
        job.marks.append(
            {QStringLiteral("特殊な構造点検(%1)記号").arg(j), code, print::kAfterMainItems, colour});
        job.extras[size_t(extra++)] = {QStringLiteral("特殊な構造点検(%1)項目名").arg(j),
                                       job.kensa.特殊点検名[size_t(j - 1)], code};
    }
    for (int j = 1; j <= other; ++j) {
        const QString code = job.kensa.その他点検記号.mid(j - 1, 1);
        job.marks.append({QStringLiteral("その他点検(%1)記号").arg(j), code, print::kAfterMainItems, colour});
        job.extras[size_t(extra++)] = {QStringLiteral("その他点検(%1)項目名").arg(j),
                                       job.kensa.その他点検名[size_t(j - 1)], code};
    }
    // The advice items are counted as mark rows but hold none: their rows stay empty.
    for (int j = 1; j <= other; ++j) {
        job.extras[size_t(extra++)] = {QStringLiteral("アドバイス(%1)項目名").arg(j),
                                       job.kensa.アドバイス[size_t(j - 1)], QString()};
        job.marks.append(SijiMarkRow{});
    }
    job.markCount = int(job.marks.size());
    const QString table = s.markMode != 0 ? print::MarkWordTable() : print::MarkCodeTable();
    // Only `marks` is converted; the codes copied into `extras` above stay as stored.
    for (SijiMarkRow& row : job.marks) {
        // A code of 255 ends the conversion: the rows after it keep their codes.
        if (row.mark == QString(QChar(0xFF)))
            break;
        row.mark = converted(row.mark, table);
    }
}

} // namespace lm::reports
