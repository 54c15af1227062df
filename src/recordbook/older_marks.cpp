/*
 * Builds the mark tables and note texts of the edition-1 record book from the inspection item list
 * and the stored result strings. MarkTbl_Make reads the list, pairs line j with character j of
 * each string, and appends five rows for special and other inspections. Translation into printed
 * marks comes last, because the colour choice compares the stored codes. MarkList_Check runs the
 * same reading beforehand, so a list it reports as faulty is one on which MarkTbl_Make would
 * throw.
 */
#include "print/older_marks.h"
#include "print/item_list_file.h"
#include "recordbook/older_book.h"
#include "settings/item_lists.h"

#include <QFileInfo>

namespace lm::recordbook::older
{

namespace
{

using print::OlderMarkTable;

// Positions count from 1. A string shorter than the list yields an empty text, not an error.
QString olderCharAt(const QString& s, int position)
{
    return position >= 1 && position <= s.size() ? QString(s.at(position - 1)) : QString();
}

QString swapped(const QString& colour, bool swap)
{
    if (!swap)
        return colour;
    return colour == QStringLiteral("R") ? QStringLiteral("B") : QStringLiteral("R");
}

bool readList(const OlderBook& b, QVector<print::ItemListLine>& lines, QString& error)
{
    const QString path = MarkList_Path(b);
    // The default name only fills the error message when the style has no list; that file is not
    // opened.
    const QString file = path.isEmpty() ? QStringLiteral("NewITM(新).tbl") : QFileInfo(path).fileName();
    if (path.isEmpty() || !QFileInfo::exists(path) || !print::ItemList_Read(path, lines)) {
        error = QStringLiteral("点検項目ファイル[") + file + QStringLiteral("]が読み込めません｡");
        return false;
    }
    // A list of exactly kMarkListLimit lines is still accepted.
    if (lines.size() > kMarkListLimit) {
        error = QStringLiteral("点検項目ファイル[") + file + QStringLiteral("]の項目が多すぎます｡(") +
                QString::number(lines.size()) + QStringLiteral("行)");
        return false;
    }
    return true;
}

// How the mark column is translated for the choice: a table, the restricted acceptance rule, or as stored.
enum class Translation { None, Table, Restricted };
struct Rule {
    Translation how = Translation::None;
    OlderMarkTable table = OlderMarkTable::Word;
};

// Chooses by VisualDataChoice first and AcceptVisual second, then wordForm takes the first or
// second table of the pair. For example choice 1 with AcceptVisual 0 gives A in word form and B in
// symbol form. Combinations not listed keep the stored codes.
Rule ruleOf(const OlderBook& b, bool wordForm, int inputLimit)
{
    const int accept = b.ctx.settings.AcceptVisual;
    const auto pick = [wordForm](OlderMarkTable word, OlderMarkTable symbol) {
        return Rule{Translation::Table, wordForm ? word : symbol};
    };
    switch (b.VisualDataChoice) {
    case 2:
        return pick(OlderMarkTable::Word, OlderMarkTable::Code);
    case 1:
        return accept == 0 ? pick(OlderMarkTable::A, OlderMarkTable::B)
                           : pick(OlderMarkTable::C, OlderMarkTable::D);
    case 0:
        if (accept == 0)
            return {Translation::Restricted};
        if (accept == 1)
            return inputLimit == 1 ? pick(OlderMarkTable::Word, OlderMarkTable::Code)
                                   : pick(OlderMarkTable::E, OlderMarkTable::F);
        return {};
    default:
        return {};
    }
}

bool isFiller(const QString& code)
{
    return code.size() == 1 && code.at(0) == QChar(print::kMarkFiller);
}

} // namespace

QString MarkList_Path(const OlderBook& b)
{
    const QString name = settings::styleItemListName(b.ctx.sharyo.記録簿, 1, 0);
    if (name.isEmpty())
        return {};
    return settings::itemListPath(b.ctx.dataDir, name + QStringLiteral(".tbl"));
}

// Returns an empty text when the list can be used, otherwise the message to show.
QString MarkList_Check(const OlderBook& b)
{
    QVector<print::ItemListLine> lines;
    QString error;
    readList(b, lines, error);
    return error;
}

OlderMarks MarkTbl_Make(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    const KensaRec& k = c.kensa;
    QVector<print::ItemListLine> lines;
    QString error;
    if (!readList(b, lines, error))
        throw RecordBookError(error);
    const bool swap = c.settings.ColourSwap != 0;
    const bool sakurem = c.sharyo.検査 == 3;
    const int choice = b.VisualDataChoice;
    OlderMarks t;
    const int n = int(lines.size());
    // Five rows follow the list. With n = 60, rows 60 and 61 hold the special inspections and rows
    // 62 to 64 the others.
    t.MarkTbl.resize(n + 5);
    t.MarkTbl2.resize(n + 5);
    // With a choice outside 0 to 2 the main rows stay empty, names included, while the five extra
    // rows are still filled.
    for (int j = 1; j <= n && choice >= 0 && choice <= 2; ++j) {
        const QString& name = lines[j - 1].name;
        const int v = lines[j - 1].number;
        const QString acc = olderCharAt(k.入検目視, j), maint = olderCharAt(k.整備結果, j);
        MarkRow& r = t.MarkTbl[j - 1];
        MarkRow& r2 = t.MarkTbl2[j - 1];
        r.item = r2.item = name;
        r.number = r2.number = v;
        if (choice == 0) {
            r.mark = acc;
            r.colour = QStringLiteral("R");
        } else if (choice == 1) {
            r.mark = sakurem && c.settings.AcceptVisual == 0 ? acc : maint;
            r.colour = QStringLiteral("B");
            // The second table gets main marks for this choice alone; for the others they stay
            // empty.
            r2.mark = maint;
        } else {
            r.mark = maint;
            // R here means the maintenance result equals the acceptance result, and B that it
            // differs.
            r.colour = maint == acc ? QStringLiteral("R") : QStringLiteral("B");
        }
        r.colour = swapped(r.colour, swap);
    }
    const QString extraColour = swapped(choice == 0 ? QStringLiteral("R") : QStringLiteral("B"), swap);
    const auto extra = [&](int row, const QString& item, const QString& code) {
        MarkRow& r = t.MarkTbl[row];
        r.item = t.MarkTbl2[row].item = item;
        r.mark = code.isEmpty() ? QStringLiteral(" ") : code;
        r.number = t.MarkTbl2[row].number = print::kAfterMainItems;
        r.colour = extraColour;
    };
    for (int s = 1; s <= 2; ++s)
        extra(n + s - 1, QStringLiteral("特殊な構造点検(%1)記号").arg(s), olderCharAt(k.特殊点検記号, s));
    for (int o = 1; o <= 3; ++o)
        extra(n + 1 + o, QStringLiteral("その他点検(%1)記号").arg(o), olderCharAt(k.その他点検記号, o));
    t.MarkCount = n + 5;

    for (int s = 0; s < 2; ++s)
        t.NoteTbl.append({QStringLiteral("特殊な構造点検(%1)項目名").arg(s + 1), k.特殊点検名[size_t(s)]});
    for (int o = 0; o < 3; ++o)
        t.NoteTbl.append({QStringLiteral("その他点検(%1)項目名").arg(o + 1), k.その他点検名[size_t(o)]});
    for (int a = 0; a < 3; ++a)
        t.NoteTbl.append({QStringLiteral("アドバイス(%1)項目名").arg(a + 1), k.アドバイス[size_t(a)]});
    // Entries 5 to 7 are the advice lines, after two special and three other names. The wheel-nut
    // reminder takes the first line, so the first two advices move down and the third drops out.
    if (c.sharyo.記録簿 != 0 && c.controls.SSCheck1_11 && c.controls.SSCheck1_11Enabled) {
        t.NoteTbl[5].text = QStringLiteral("ﾎｲｰﾙﾅｯﾄ/ﾎﾞﾙﾄの増し締め確認して下さい");
        t.NoteTbl[6].text = k.アドバイス[0];
        t.NoteTbl[7].text = k.アドバイス[1];
    }

    // Clamped to 0 to 4 because it indexes MarkMode.
    const int kind = qBound(0, int(c.sharyo.記録簿), 4);
    const bool wordForm = c.settings.MarkMode[size_t(kind)] != 0;
    const int handheld = c.settings.HhcType;
    const int inputLimit = handheld == 5 || handheld == 6 ? 1 : c.settings.MarkInputLimit;
    const Rule rule = ruleOf(b, wordForm, inputLimit);
    if (rule.how == Translation::None)
        return t;
    const bool second = sakurem && (choice == 1 || choice == 2);
    // A filler mark in either table ends the loop for both, and the later rows keep their stored
    // codes.
    for (int row = 0; row < t.MarkCount; ++row) {
        MarkRow& r = t.MarkTbl[row];
        if (isFiller(r.mark))
            break;
        r.mark = rule.how == Translation::Restricted
                     ? print::olderRestrictedMark(r.mark, wordForm, inputLimit == 1)
                     : print::olderMarkText(rule.table, r.mark);
        if (!second)
            continue;
        MarkRow& r2 = t.MarkTbl2[row];
        if (isFiller(r2.mark))
            break;
        // Empty second marks stay empty. The table is valid here, since the restricted rule arises
        // for choice 0 only.
        if (!r2.mark.isEmpty())
            r2.mark = print::olderMarkText(rule.table, r2.mark);
    }
    return t;
}

} // namespace lm::recordbook::older
