#include "print/marks.h"

#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"

namespace lm::print
{

namespace
{

QString glyph(char16_t c)
{
    return QString(QChar(c));
}

QString concatTable(const QVector<MarkEntry>& entries, bool words)
{
    QString out;
    for (const MarkEntry& e : entries)
        out += e.code + (words ? e.word : e.mark);
    return out;
}

const MarkEntry* findEntry(QChar code, bool withCompletion)
{
    for (const MarkEntry& e : markCodeEntries())
        if (e.code == code)
            return &e;
    if (withCompletion)
        for (const MarkEntry& e : completionMarkEntries())
            if (e.code == code)
                return &e;
    return nullptr;
}

// The inner mark of the composed ring for a one-character mark.
QString composedInner(const QString& mark)
{
    const QChar c = mark.at(0);
    return isMarkGlyph(c) && c.unicode() != kFirstMarkGlyph ? markGlyphInner(c) : QStringLiteral("○");
}

// The second character of a composed dismantled word.
QString composedWordTail(const QString& word)
{
    static const QStringList kWords = {QStringLiteral("分良"), QStringLiteral("分交"), QStringLiteral("分修"),
                                       QStringLiteral("分調"), QStringLiteral("分締"), QStringLiteral("分清"),
                                       QStringLiteral("分給")};
    return kWords.contains(word) ? word.mid(1, 1) : QStringLiteral("分");
}

} // namespace

const QVector<MarkEntry>& markCodeEntries()
{
    static const QVector<MarkEntry> entries = {
        {u'ﾚ', QStringLiteral("レ"), QStringLiteral("良好")},
        {u'a', QStringLiteral("レ"), QStringLiteral("良好")},
        {u'_', QStringLiteral("×"), QStringLiteral("交換")},
        {u'b', QStringLiteral("×"), QStringLiteral("交換")},
        {u'$', QStringLiteral("△"), QStringLiteral("修理")},
        {u'c', QStringLiteral("△"), QStringLiteral("修理")},
        {u'A', QStringLiteral("Ａ"), QStringLiteral("調整")},
        {u'd', QStringLiteral("Ａ"), QStringLiteral("調整")},
        {u'T', QStringLiteral("Ｔ"), QStringLiteral("締付")},
        {u'e', QStringLiteral("Ｔ"), QStringLiteral("締付")},
        {u'C', QStringLiteral("Ｃ"), QStringLiteral("清掃")},
        {u'f', QStringLiteral("Ｃ"), QStringLiteral("清掃")},
        {u'L', QStringLiteral("Ｌ"), QStringLiteral("給油")},
        {u'g', QStringLiteral("Ｌ"), QStringLiteral("給油")},
        {u'&', QStringLiteral("Ｐ"), QStringLiteral("省略")},
        {u'r', QStringLiteral("Ｐ"), QStringLiteral("省略")},
        {u' ', QStringLiteral("　"), QStringLiteral("　　")},
        {u'q', QStringLiteral("　"), QStringLiteral("　　")},
        {u'/', QStringLiteral("／"), QStringLiteral("／　")},
        {u'p', QStringLiteral("／"), QStringLiteral("／　")},
        {u':', QStringLiteral("○"), QStringLiteral("分解")},
        {u'o', QStringLiteral("○"), QStringLiteral("分解")},
        {u'h', glyph(0xE6DC), QStringLiteral("分良")},
        {u'i', glyph(0xE6DD), QStringLiteral("分交")},
        {u'j', glyph(0xE6DE), QStringLiteral("分修")},
        {u'k', glyph(0xE6DF), QStringLiteral("分調")},
        {u'l', glyph(0xE6E0), QStringLiteral("分締")},
        {u'm', glyph(0xE6E1), QStringLiteral("分清")},
        {u'n', glyph(0xE6E2), QStringLiteral("分給")},
    };
    return entries;
}

const QVector<MarkEntry>& completionMarkEntries()
{
    static const QVector<MarkEntry> entries = [] {
        const QString lower = QStringLiteral("suvwxyz");
        const QStringList words = {QStringLiteral("分良"), QStringLiteral("分交"), QStringLiteral("分修"),
                                   QStringLiteral("分調"), QStringLiteral("分締"), QStringLiteral("分清"),
                                   QStringLiteral("分給")};
        QVector<MarkEntry> out;
        for (const QString& codes : {lower, lower.toUpper()})
            for (int i = 0; i < 7; ++i)
                out.append({codes.at(i), glyph(char16_t(0xE6DC + i)), words.at(i)});
        return out;
    }();
    return entries;
}

QString MarkCodeTable()
{
    return concatTable(markCodeEntries(), false);
}

QString CompletionGlyphTable()
{
    return concatTable(completionMarkEntries(), false);
}

QString MarkWordTable()
{
    return concatTable(markCodeEntries(), true);
}

QString CompletionMarkTable()
{
    return concatTable(completionMarkEntries(), true);
}

QString markOfCode(QChar code, bool withCompletion)
{
    const MarkEntry* e = findEntry(code, withCompletion);
    return e ? e->mark : QString();
}

QString wordOfCode(QChar code, bool withCompletion)
{
    const MarkEntry* e = findEntry(code, withCompletion);
    return e ? e->word : QString();
}

bool isMarkGlyph(QChar c)
{
    return c.unicode() >= kFirstMarkGlyph && c.unicode() <= kLastMarkGlyph;
}

QString markGlyphInner(QChar c)
{
    // The shape table of the glyphs: the ring is common; this is what sits inside it.
    static const QString kInner[] = {QString(),
                                     QStringLiteral("レ"),
                                     QStringLiteral("×"),
                                     QStringLiteral("△"),
                                     QStringLiteral("Ａ"),
                                     QStringLiteral("Ｔ"),
                                     QStringLiteral("Ｃ"),
                                     QStringLiteral("Ｌ")};
    return isMarkGlyph(c) ? kInner[c.unicode() - kFirstMarkGlyph] : QString();
}

void Print_Marks(const QString& itemName, QString& mark, bool composed)
{
    const QString kept = mark;
    const int i = findPrintItem(itemName);
    PrintState& s = printState();
    if (i == 0 || !s.PrtTarget || kept.isEmpty()) {
        mark = kept;
        return;
    }
    printer::PrintDevice& t = *s.PrtTarget;
    const LoadedLayout& l = loadedLayout();
    const double size = l.LayoutSize[i];
    const double x = l.LayoutX[i] + s.PrtOfsX;
    const double y = l.LayoutY[i] - s.PrtOfsY;
    const QString ring = QStringLiteral("○");
    if (composed && kept.size() == 1) {
        t.setFontSize(size * 1.75);
        t.setColor(toQColor(kMagenta));
        outputText(x - textWidthMm(ring) / 3.5, y - t.textHeight(ring) / 4, ring);
        const QString inner = composedInner(kept);
        t.setFontSize(size);
        t.setColor(toQColor(s.PrtColor));
        outputText(x - textWidthMm(inner) / 8, y - t.textHeight(inner) / 10, inner);
    } else if (composed) {
        const QString head = QStringLiteral("分");
        t.setFontSize(size);
        t.setColor(toQColor(kMagenta));
        outputText(x - textWidthMm(head) / 2, y, head);
        const QString tail = composedWordTail(kept);
        t.setColor(toQColor(s.PrtColor));
        outputText(x + textWidthMm(tail) / 2, y, tail);
    } else if (kept == ring || (kept.size() == 1 && isMarkGlyph(kept.at(0)))) {
        t.setFontSize(size * 1.5);
        t.setColor(toQColor(s.PrtColor));
        outputText(x - textWidthMm(kept) / 4, y - t.textHeight(kept) / 4, kept);
    } else {
        t.setFontSize(size);
        t.setColor(toQColor(s.PrtColor));
        const double left = kept.size() == 1 ? x : x - textWidthMm(kept) / 4;
        outputText(left, y, kept);
    }
    mark = kept;
}

} // namespace lm::print
