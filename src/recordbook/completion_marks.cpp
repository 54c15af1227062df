// The marks of the completion part: wheel-lock texts, the 23 completion visual marks, the tractor's
// noise-reduction frame, the NR and recall answers; then the inspector names and the running test.

#include "print/layout_file.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/completion_sections.h"

#include <QHash>

namespace lm::recordbook
{

namespace
{

// Turns the check boxes, option answers, visual codes and free text of a completion page into
// printed marks and names. A visual code is looked up in a fixed table that pairs each code with a
// mark and a word, and the book settings decide by vehicle category which of the two prints.
// Inspector names are collected by the same routine whether the layout gives them separate lines
// or one. The colour, font and line style belong to the shared print state, so the steps that
// change them set them back before later steps print.
struct CompletionMark {
    QString mark; // marks form
    QString word; // words form: the first character of the word
};

// Every completion code and what it prints. The dismantled-and-then results share the glyphs of the
// ordinary dismantled codes h to n; in the words form every dismantled code prints 分.
const QHash<QChar, CompletionMark>& completionMarkMap()
{
    static const QHash<QChar, CompletionMark> map = [] {
        QHash<QChar, CompletionMark> m;
        // Every character of the code string becomes a key of its own, so ﾚ and a lead to the same
        // pair. QHash::insert replaces an existing key, so a character listed twice would keep
        // only its last entry.
        const auto add = [&m](const QString& codes, const QString& mark, const QString& word) {
            for (QChar c : codes)
                m.insert(c, {mark, word});
        };
        add(QStringLiteral("ﾚa"), QStringLiteral("レ"), QStringLiteral("良"));
        add(QStringLiteral("_b"), QStringLiteral("×"), QStringLiteral("交"));
        add(QStringLiteral("$c"), QStringLiteral("△"), QStringLiteral("修"));
        add(QStringLiteral("Ad"), QStringLiteral("Ａ"), QStringLiteral("調"));
        add(QStringLiteral("Te"), QStringLiteral("Ｔ"), QStringLiteral("締"));
        add(QStringLiteral("Cf"), QStringLiteral("Ｃ"), QStringLiteral("清"));
        add(QStringLiteral("Lg"), QStringLiteral("Ｌ"), QStringLiteral("給"));
        add(QStringLiteral("&r"), QStringLiteral("Ｐ"), QStringLiteral("省"));
        // A blank result prints a full-width space, which is not the same as an unknown code:
        // completionLookup returns an empty string for that.
        add(QStringLiteral(" q"), QString(QChar(0x3000)), QString(QChar(0x3000)));
        add(QStringLiteral("/p"), QStringLiteral("／"), QStringLiteral("／"));
        add(QStringLiteral(":o"), QStringLiteral("○"), QStringLiteral("分"));
        const QString dismantled[7] = {QStringLiteral("hsS"), QStringLiteral("iuU"), QStringLiteral("jvV"),
                                       QStringLiteral("kwW"), QStringLiteral("lxX"), QStringLiteral("myY"),
                                       QStringLiteral("nzZ")};
        // The glyph follows from the position in the list: h, s and S (n = 0) take kFirstMarkGlyph
        // + 1, and n, z and Z (n = 6) take kFirstMarkGlyph + 7. Reordering the list would change
        // the printed marks.
        for (int n = 0; n < 7; ++n)
            add(dismantled[n], QString(QChar(char16_t(print::kFirstMarkGlyph + 1 + n))),
                QStringLiteral("分"));
        return m;
    }();
    return map;
}

void lockMarks(const CompletionPage& p)
{
    const int cat = p.ctx.VehicleCategory();
    const bool rightAligned = p.is5() ? cat == 2 : (p.family == CompletionFamily::General && p.kind() == 4);
    for (int i = 0; i < 10; ++i) {
        if (!p.ctx.controls.SSCheck1[size_t(i)])
            continue;
        // Only the first eight boxes switch names with the axle setting. Box 0 prints at ブレーキロック軸1
        // or ブレーキロック1, while box 8 is ブレーキロック9 under either setting.
        const QString item = QStringLiteral("ブレーキロック") +
                             (i < 8 && p.c().AxleLockPrint != 0 ? QStringLiteral("軸") : QString()) +
                             QString::number(i + 1);
        print::Print_ItemClip(item, p.c().LockText, 0, rightAligned ? print::AlignRight : print::AlignLeft, 0,
                              0, false, -1);
    }
}

void visualMarks(const CompletionPage& p)
{
    // The codes print only once marks have been imported or bit 0x40 of the progress status is
    // set; without either, even a filled code string is passed over.
    if (!p.ctx.EcoMarksImported && (uint32_t(p.ctx.index.進捗状況1) & 0x40u) == 0)
        return;
    const bool marks = completionMarksForm(p.s(), p.ctx.VehicleCategory());
    const QString& codes = p.ctx.kensa.完検目視;
    // Item numbers start at 1 and string positions at 0, hence pos - 1. A short string ends the
    // loop early, and characters after the 23rd are ignored.
    for (int pos = 1; pos <= 23 && pos <= codes.size(); ++pos)
        labelAt(QStringLiteral("新完検目視(") + QString::number(pos) + QStringLiteral(")"),
                completionLookup(codes.at(pos - 1), marks));
}

void tractorFrame(const CompletionPage& p)
{
    int index = 0;
    // The first frame item serves as a probe for whether the layout has a tractor frame; the index
    // it returns is not used further.
    if (!print::Layout_FindItem(QStringLiteral("ﾄﾗｸﾀ枠1"), index) || p.ctx.BodyShapeKind() != 3 ||
        p.c().TractorNr != 1)
        return;
    const auto frame = [](int n) { return QStringLiteral("ﾄﾗｸﾀ枠") + QString::number(n); };
    lineBetween(frame(1), frame(2), true);
    strikeBetween(frame(3), frame(4));
    // Style 2 is meant for this one line. The run sets style 0 only at its start, so without the
    // reset below later lines would be drawn in style 2 as well.
    print::Print_DrawStyle(2);
    lineBetween(frame(5), frame(6));
    print::Print_DrawStyle(0);
    labelAt(QStringLiteral("ﾄﾗｸﾀNR装置"), QStringLiteral("NR装置"));
    labelAt(QStringLiteral("ﾄﾗｸﾀNR装置(不要)"), QStringLiteral("不要"));
    labelAt(QStringLiteral("ﾄﾗｸﾀNR装置(確認済)"), QStringLiteral("機能確認済"));
}

void nrAndRecall(const CompletionPage& p)
{
    if (!Completion_PrintsNrRecall(p.kind()))
        return;
    const BookControls& c = p.ctx.controls;
    // A disabled frame prints no answer even if its option holds a value, and an option other than
    // 0 or 1 circles neither side.
    if (c.SSFrame1_17Enabled) {
        if (c.SSOption3 == 0)
            labelAt(QStringLiteral("NR装置(有)"), QStringLiteral("○"));
        else if (c.SSOption3 == 1)
            labelAt(QStringLiteral("NR装置(無)"), QStringLiteral("○"));
    }
    if (c.SSFrame1_18Enabled) {
        if (c.SSOption4 == 0)
            labelAt(QStringLiteral("リコール(対策済)"), QStringLiteral("○"));
        else if (c.SSOption4 == 1)
            labelAt(QStringLiteral("リコール(非該当)"), QStringLiteral("○"));
    }
}

} // namespace

QString completionLookup(QChar code, bool marksForm)
{
    // constFind leaves the shared table unchanged for an unknown code, where a non-const
    // operator[] would insert an entry.
    const auto it = completionMarkMap().constFind(code);
    if (it == completionMarkMap().constEnd())
        return {};
    return marksForm ? it->mark : it->word;
}

bool completionMarksForm(const BookSettings& s, int category)
{
    // This range check must come before the index below: a negative category cast to size_t would
    // become a huge position outside MarkMode.
    if (category < 0 || category > 4)
        return true;
    return s.MarkMode[size_t(category)] == 0;
}

QStringList inspectorLines(const QString& box1, const QString& box2, const QString& box3)
{
    const QString handwritten = QStringLiteral("手書き記入");
    // The first box always supplies an entry, even an empty one, so the list holds one to three
    // names and the first line stays reserved for that box. The other boxes are added only if
    // something remains without the handwritten remark. remove() changes its string, so it works
    // on copies.
    QStringList names{QString(box1).remove(handwritten)};
    for (const QString* box : {&box2, &box3})
        if (!QString(*box).remove(handwritten).isEmpty())
            names << *box;
    return names;
}

QString inspectorJoin(const QString& box1, const QString& box2, const QString& box3)
{
    return inspectorLines(box1, box2, box3).join(QStringLiteral("、"));
}

void Kake_LockMarksAndVisual(const CompletionPage& p)
{
    lockMarks(p);
    visualMarks(p);
    tractorFrame(p);
    nrAndRecall(p);
}

void Kake_Inspectors(const CompletionPage& p)
{
    if (p.c().InspectorPrint != 1)
        return;
    if (p.c().InspectorRed == 1)
        highlightColour();
    const BookControls& c = p.ctx.controls;
    const int k = p.kind();
    const bool centred = p.family == CompletionFamily::General && (k == 14 || k == 15 || k == 18);
    const int align = centred ? print::AlignCenter : print::AlignLeft;
    // A layout with a line for each name prints them one under another; one without (様式12, a shop's
    // older layout) joins them on its one line.
    int second = 0;
    // Having a second name line is what tells the two kinds of layout apart; the index itself is
    // not needed.
    if (print::Layout_FindItem(QStringLiteral("検査員2"), second)) {
        const QStringList names = inspectorLines(c.Combo1[1], c.Combo1[2], c.Combo1[3]);
        const QString items[3] = {QStringLiteral("検査員"), QStringLiteral("検査員2"),
                                  QStringLiteral("検査員3")};
        // items has three elements, which is enough because inspectorLines never returns more than
        // three names.
        for (qsizetype n = 0; n < names.size(); ++n)
            print::Print_ItemClip(items[n], names[n], 0, align, 0, 0, false, -1);
    } else {
        print::Print_ItemClip(QStringLiteral("検査員"), inspectorJoin(c.Combo1[1], c.Combo1[2], c.Combo1[3]),
                              0, align, 0, 0, false, -1);
    }
    defaultColour();
}

void Kake_RunningTest(const CompletionPage& p)
{
    highlightColour();
    const KensaRec& k = p.ctx.kensa;
    const BookControls& c = p.ctx.controls;
    bool anyLock = false;
    // Only the first eight boxes count here, the same ones that lockMarks can name by axle.
    for (size_t i = 0; i < 8; ++i)
        anyLock = anyLock || c.SSCheck1[i];
    const bool lockLayout = p.family == CompletionFamily::General && (p.kind() == 15 || p.kind() == 18);
    // The three outcomes exclude each other in this order: recorded test text, locked trailer
    // axles, strike. A record flagged as tested but with empty text prints nothing and does not
    // fall through to the strike.
    if (k.SMT走行テスト識別[1] == 1) {
        if (!k.SMT走行テスト内容[1].isEmpty()) {
            // The target may be null, so each use is guarded. Its font name is saved here and put
            // back after the lines, otherwise later items would print in the test's font.
            printer::PrintDevice* target = print::printState().PrtTarget;
            const QString face = target ? target->style().fontName : QString();
            if (target)
                target->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
            // The field holds seven lines at most, as the measuring-key screen tells the clerk: the
            // first seven print.
            constexpr qsizetype kMaxLines = 7;
            // split keeps empty parts, so a blank line uses up one of the seven; with nine lines
            // the last two are dropped.
            const QStringList lines = k.SMT走行テスト内容[1].split(QStringLiteral("\r\n")).mid(0, kMaxLines);
            Print_RunningTestLines(lines);
            if (target)
                target->setFontName(face);
        }
    } else if (lockLayout && p.trailer() && p.c().AxleLockPrint == 1 && anyLock) {
        static const QString axles[4] = {QStringLiteral("前前"), QStringLiteral("前後"),
                                         QStringLiteral("後前"), QStringLiteral("後後")};
        // n counts printed axles rather than positions, so the lines close up: with boxes 0 and 4
        // ticked, 前前 goes to 走行テスト4-1 and 後前 to 走行テスト4-2.
        int n = 0;
        for (int a = 0; a < 4; ++a)
            if (c.SSCheck1[size_t(2 * a)])
                labelAt(QStringLiteral("走行テスト4-") + QString::number(++n),
                        axles[a] + QStringLiteral("軸") + p.c().LockText);
    } else if (p.c().RunningStrike == 1) {
        int index = 0;
        if (print::Layout_FindItem(QStringLiteral("走行テスト斜線*"), index))
            strikeBetween(QStringLiteral("走行テスト斜線1"), QStringLiteral("走行テスト斜線2"));
    }
    defaultColour();
}

} // namespace lm::recordbook
