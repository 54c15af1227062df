/*
 * Builds the mark column of a record book as parallel tables of rows. Marks_Prepare finds and
 * reads the item list, checks the row count, and then runs three passes over one MarkTables:
 * itemRows adds a row per list item, checkRows appends the special and other checks with their
 * names, and convert replaces stored codes by printed text. Two check boxes of the print
 * selection, acceptance and intermediate, steer all three passes. The marks and marks2 tables must
 * stay equal in length because convert walks both with one index. Conversion comes last, since
 * colours and classes are worked out from the raw codes.
 */
#include "recordbook/book_marks.h"

#include "print/item_list_file.h"
#include "print/kiroku_style.h"
#include "print/marks.h"
#include "settings/item_lists.h"

#include <QFileInfo>

namespace lm::recordbook
{

namespace
{

using print::BookCodeSet;
using print::MarkForm;

// Positions count from 1. A position outside the string gives an empty string, so a mark string
// shorter than the item list leaves the later rows unmarked: "ABC" gives "C" at 3 and nothing at
// 4.
QString charAt(const QString& s, int i)
{
    return i >= 1 && i <= s.size() ? QString(s.at(i - 1)) : QString();
}

// Which boxes of the print-data selection choose the mark column.
struct Selection {
    bool accept = false; // A: acceptance results
    bool middle = false; // M: intermediate results
};
Selection selectionOf(const RecordBookContext& ctx)
{
    return {ctx.controls.SSCheck0[3], ctx.controls.SSCheck0[4]};
}

// With the swap on, "R" becomes "B" and every other code becomes "R".
QString colour(const RecordBookContext& ctx, const QString& code)
{
    if (ctx.settings.ColourSwap == 0)
        return code;
    return code == QStringLiteral("R") ? QStringLiteral("B") : QStringLiteral("R");
}

void itemRows(const RecordBookContext& ctx, const QVector<print::ItemListLine>& list, MarkTables& t)
{
    const Selection sel = selectionOf(ctx);
    // Item i of the list takes character i of these strings, so the list must follow the order of
    // the marks, including the inserted OBD position.
    const QString p = Marks_WithObd(ctx, ctx.kensa.入検目視, ctx.kensa.OBD診断入検目視);
    const QString q = Marks_WithObd(ctx, ctx.kensa.整備結果, ctx.kensa.OBD診断整備結果);
    const int inspect = ctx.sharyo.検査;
    for (int i = 1; i <= list.size(); ++i) {
        const print::ItemListLine& line = list.at(i - 1);
        MarkRow row{line.name, QString(), line.number, QString(), -1};
        MarkRow row2{line.name, QString(), line.number, QString(), -1};
        if (sel.accept && !sel.middle) {
            row.mark = charAt(p, i);
            row.colour = colour(ctx, QStringLiteral("R"));
        } else if (sel.middle && !sel.accept) {
            // Inspection 3 with AcceptVisual 0 shows the acceptance code in the main column;
            // otherwise the maintenance code goes there. The second column gets the maintenance
            // code in both cases.
            row.mark = inspect == 3 && ctx.settings.AcceptVisual == 0 ? charAt(p, i) : charAt(q, i);
            row.colour = colour(ctx, QStringLiteral("B"));
            row2.mark = charAt(q, i);
        } else if (sel.accept && sel.middle) {
            row.mark = charAt(q, i);
            // With both boxes on, the colour tells whether maintenance changed the code. For p
            // "ab" and q "ac", item 1 is "R" and item 2 is "B", before any colour swap.
            row.colour =
                colour(ctx, charAt(p, i) == charAt(q, i) ? QStringLiteral("R") : QStringLiteral("B"));
        } else {
            // With neither box on the row is blanked, name included, but still appended so that
            // both tables keep the same length.
            row = MarkRow{};
        }
        // The class must come from the stored code, which convert later overwrites. A row without
        // a mark keeps -1.
        if (!row.mark.isEmpty())
            row.cls = print::bookMarkClass(row.mark.at(0));
        t.marks.append(row);
        t.marks2.append(row2);
    }
}

// The special-structure and other-check rows and their names.
void checkRows(const RecordBookContext& ctx, MarkTables& t)
{
    // The acceptance box alone sets the colour here; unlike the item rows, these rows do not
    // compare two codes.
    const bool accept = ctx.controls.SSCheck0[3];
    const QString c = colour(ctx, accept ? QStringLiteral("R") : QStringLiteral("B"));
    const int s = Marks_SpecialCount(ctx), n = Marks_OtherCount(ctx);
    for (int j = 1; j <= s; ++j) {
        QString code = charAt(ctx.kensa.特殊点検記号, j);
        t.marks.append({QStringLiteral("特殊な構造点検(%1)記号").arg(j),
                        code.isEmpty() ? QStringLiteral(" ") : code, print::kAfterMainItems, c, -1});
        // The second table gets a row with an empty mark, which keeps the indexes aligned and
        // which convert passes over.
        t.marks2.append({t.marks.last().item, QString(), print::kAfterMainItems, QString(), -1});
        t.names.append(
            {QStringLiteral("特殊な構造点検(%1)項目名").arg(j), ctx.kensa.特殊点検名[size_t(j - 1)]});
    }
    int lines = 0;
    for (int j = 1; j <= n; ++j) {
        QString code = charAt(ctx.kensa.その他点検記号, j);
        t.marks.append({QStringLiteral("その他点検(%1)記号").arg(j),
                        code.isEmpty() ? QStringLiteral(" ") : code, print::kAfterMainItems, c, -1});
        t.marks2.append({t.marks.last().item, QString(), print::kAfterMainItems, QString(), -1});
        // The guard keeps the index inside the 30 stored names; a higher row would get an empty
        // name.
        const QString name = j <= 30 ? ctx.kensa.その他点検名[size_t(j - 1)] : QString();
        t.names.append({QStringLiteral("その他点検(%1)項目名").arg(j), name});
        if (!name.trimmed().isEmpty())
            ++lines;
    }
    // Only a periodic-inspection sheet asks about the other checks.
    const BookSettings& st = ctx.settings;
    const int inspect = ctx.sharyo.検査;
    const bool periodicSheet = !(inspect == 0 || inspect == 3 || (inspect == 4 && st.SheetKind == 99) ||
                                 (inspect == 5 && st.OtherSheetKind == 99));
    // Inspection 4 counts only with sheet kind 7 and a book kind other than 0. With three named
    // checks, sheet 7 and book kind 1 give OtherCheckLines 3, while sheet 99 gives 0.
    const bool excluded = inspect == 4 && (st.SheetKind != 7 || ctx.sharyo.記録簿 == 0);
    t.OtherCheckLines = periodicSheet && !excluded ? lines : 0;

    // Advice lines, except on the layouts whose name rows are other checks only.
    const int layout = st.KirokuboKind;
    if (layout == 11 || layout == 14)
        return;
    // Seven advice texts are stored, so a request beyond them returns an empty string, as rows
    // above 7 need.
    const auto advice = [&](int k) {
        return k >= 1 && k <= 7 ? ctx.kensa.アドバイス[size_t(k - 1)] : QString();
    };
    const int kind = ctx.sharyo.記録簿;
    // The wheel-nut reminder needs its box both ticked and enabled, and a book kind other than 0.
    const bool wheelNut = kind != 0 && ctx.controls.SSCheck1_11 && ctx.controls.SSCheck1_11Enabled;
    // The reminder takes the first line and moves the advice down by one. With n = 3 the lines are
    // the reminder, advice 1 and advice 2, and advice 3 is not printed. Book kind 4 gets an
    // unnamed empty first row instead of the reminder, with the same shift.
    for (int k = 1; k <= n; ++k) {
        NameRow row{QStringLiteral("アドバイス(%1)項目名").arg(k), QString()};
        if (!wheelNut)
            row.text = advice(k);
        else if (k == 1)
            row = kind == 4 ? NameRow{}
                            : NameRow{row.item, QStringLiteral("ﾎｲｰﾙﾅｯﾄ/ﾎﾞﾙﾄの増し締め確認して下さい")};
        else
            row.text = advice(k - 1);
        t.names.append(row);
    }
}

QString convertOne(const QString& mark, BookCodeSet set, MarkForm form)
{
    return mark.isEmpty() ? mark : print::bookMarkText(mark.at(0), set, form);
}

// The printed text of the acceptance marks alone under 記録簿受入目視 0: only good, left out and not
// applicable survive.
QString acceptOnly(const RecordBookContext& ctx, const QString& mark, bool limited)
{
    if (mark.isEmpty())
        return mark;
    // The letters p, a and r count as the same three results only when input is limited. So "a"
    // prints 良 or レ with the limit on and a blank with it off.
    const QChar c = mark.at(0);
    const bool words = ctx.settings.MarkMode[size_t(qBound(0, int(ctx.sharyo.記録簿), 4))] == 1;
    if (c == u'/' || (limited && c == u'p'))
        return QStringLiteral("／");
    if (c == u'ﾚ' || (limited && c == u'a'))
        return words ? QStringLiteral("良") : QStringLiteral("レ");
    if (c == u'&' || (limited && c == u'r'))
        return words ? QStringLiteral("省") : QStringLiteral("Ｐ");
    return QStringLiteral(" ");
}

void convert(const RecordBookContext& ctx, MarkTables& t)
{
    const Selection sel = selectionOf(ctx);
    const BookSettings& st = ctx.settings;
    const int kind = qBound(0, int(ctx.sharyo.記録簿), 4);
    const MarkForm form = st.MarkMode[size_t(kind)] != 0 ? MarkForm::Word : MarkForm::Mark;
    const bool sk = ctx.sharyo.検査 == 3;
    for (int i = 0; i < t.marks.size(); ++i) {
        MarkRow& row = t.marks[i];
        MarkRow& row2 = t.marks2[i];
        // A mark of character 0xFF in either table ends the pass; that row and all later ones keep
        // their stored codes.
        if (row.mark == QString(QChar(0xFF)) || row2.mark == QString(QChar(0xFF)))
            break;
        if (sel.accept && !sel.middle) {
            // AcceptVisual 0 and 1 are the two converted cases; with any other value the
            // acceptance marks stay as stored.
            if (st.AcceptVisual == 0)
                row.mark = acceptOnly(ctx, row.mark, st.MarkInputLimit == 1);
            else if (st.AcceptVisual == 1 && st.MarkInputLimit == 1)
                row.mark = convertOne(row.mark, BookCodeSet::Full, form);
            else if (st.AcceptVisual == 1)
                row.mark = convertOne(row.mark, BookCodeSet::Accept,
                                      form == MarkForm::Word ? MarkForm::AcceptWord : MarkForm::Mark);
        } else if (sel.middle && !sel.accept) {
            const BookCodeSet set = st.AcceptVisual == 0 ? BookCodeSet::MaintI : BookCodeSet::MaintII;
            row.mark = convertOne(row.mark, set, form);
            // Class 0 marks are blanked for these two types. The test uses the class saved by
            // itemRows because the mark itself is already printed text here.
            if ((st.HhcType == 5 || st.HhcType == 6) && row.cls == 0)
                row.mark = QStringLiteral(" ");
            // The second mark is converted for inspection 3 only; for other inspections it keeps
            // its stored code.
            if (sk && !row2.mark.isEmpty())
                row2.mark = convertOne(row2.mark, set, form);
        } else if (sel.accept && sel.middle) {
            row.mark = convertOne(row.mark, BookCodeSet::Full, form);
            if (sk && !row2.mark.isEmpty())
                row2.mark = convertOne(row2.mark, BookCodeSet::Full, form);
        }
    }
}

} // namespace

QString Marks_ListPath(const RecordBookContext& ctx)
{
    const QString name = settings::bookMarkListFile(ctx.sharyo.記録簿, ctx.settings.KirokuboVersion,
                                                    ctx.settings.KirokuboKind);
    if (name.isEmpty())
        return {};
    return settings::itemListPath(ctx.dataDir, name);
}

// Layouts 11 and 14 have no special-structure rows. Elsewhere the count is 2, or 3 for book kind 1
// in version 4.
int Marks_SpecialCount(const RecordBookContext& ctx)
{
    const int layout = ctx.settings.KirokuboKind;
    if (layout == 11 || layout == 14)
        return 0;
    return ctx.sharyo.記録簿 == 1 && ctx.settings.KirokuboVersion == 4 ? 3 : 2;
}

// Layouts 11 and 14 look the count up by book kind, so kind 2 gives 9 or 22. A kind outside 0 to 4
// falls through to the general rule, as do the other layouts: 7 for kind 4, otherwise 5 in version
// 4 and 3 in the rest.
int Marks_OtherCount(const RecordBookContext& ctx)
{
    static const int kLayout11[5] = {6, 4, 9, 30, 7};
    static const int kLayout14[5] = {19, 24, 22, 30, 19};
    const int layout = ctx.settings.KirokuboKind;
    const int kind = ctx.sharyo.記録簿;
    if ((layout == 11 || layout == 14) && kind >= 0 && kind <= 4)
        return layout == 11 ? kLayout11[kind] : kLayout14[kind];
    if (kind == 4)
        return 7;
    return ctx.settings.KirokuboVersion == 4 ? 5 : 3;
}

QString Marks_WithObd(const RecordBookContext& ctx, const QString& marks, const QString& obdCode)
{
    print::StyleLengths len;
    if (!print::kirokuStyleLengths(ctx.sharyo.記録簿, ctx.settings.KirokuboVersion, ctx.settings.KirokuboKind,
                                   false, len) ||
        !len.obd)
        return marks;
    // An empty code becomes a blank, so that the items after it do not move up one position.
    const QString code = obdCode.isEmpty() ? QStringLiteral(" ") : obdCode.left(1);
    // The marks are expected to be the main and severe items back to back. With lengths 3 and 2,
    // "abcde" and code "x" give "abcxde".
    return marks.left(len.main) + code + marks.right(len.severe);
}

MarkTables Marks_Prepare(const RecordBookContext& ctx)
{
    const QString path = Marks_ListPath(ctx);
    if (path.isEmpty())
        throw RecordBookError(QStringLiteral("記録簿の種類に合う点検項目ファイルがありません｡"));
    QVector<print::ItemListLine> list;
    if (!QFileInfo::exists(path) || !print::ItemList_Read(path, list))
        throw RecordBookError(QStringLiteral("点検項目ファイル[") + QFileInfo(path).fileName() +
                              QStringLiteral("]が読み込めません｡"));
    // Advice lines are left out of the sum because they go into the names table. A list of 60
    // items with 2 special and 3 other checks needs 65 rows.
    const int rows = int(list.size()) + Marks_SpecialCount(ctx) + Marks_OtherCount(ctx);
    if (rows > kMarkRowLimit)
        throw RecordBookError(QStringLiteral("点検項目ファイル[") + QFileInfo(path).fileName() +
                              QStringLiteral("]の項目が多すぎます｡(") + QString::number(rows) +
                              QStringLiteral("行)"));
    MarkTables t;
    t.marks.reserve(rows);
    itemRows(ctx, list, t);
    checkRows(ctx, t);
    convert(ctx, t);
    return t;
}

} // namespace lm::recordbook
