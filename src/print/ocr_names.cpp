#include "print/ocr_names.h"

#include "base/screen_id.h"
#include "base/text_helpers.h"
#include "platform/printer/page_check.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/ocr_boxes.h"
#include "print/print_target.h"
#include "print/print_text.h"

namespace lm::print
{

namespace
{

using lm::vb::kCrLf;

bool hasItem(const QString& name)
{
    int index = 0;
    return Layout_FindItem(name, index);
}

// The font size of an item of the loaded layout (0 when it has none).
float itemSize(const QString& name)
{
    int index = 0;
    return Layout_FindItem(name, index) ? loadedLayout().LayoutSize[index] : 0.0f;
}

// The size of the two lines "1" and "2" of an item: their own, or smaller where a line of that size would
// reach the line below it.
float twoLineSize(const QString& one, const QString& two)
{
    float size = itemSize(one);
    printer::PrintDevice* t = printState().PrtTarget;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, s = 0;
    Layout_ItemPos(one, x1, y1, s);
    Layout_ItemPos(two, x2, y2, s);
    const double pitch = double(y2) - double(y1) - printer::kPaperTouchMm;
    if (!t || pitch <= 0)
        return size;
    t->setFontSize(size);
    while (size - 0.25f >= kSmallestFitSize && t->textHeight(QStringLiteral("あ")) > pitch) {
        size -= 0.25f;
        t->setFontSize(size);
    }
    return size;
}

// A name or address given on one line or over the item's lines "1" and "2": at the line break typed, at
// a run of three blanks, or where the text outgrows `width` in the lines' own font size. Every line keeps
// to `width` (set smaller when it is wider); without the two-line items the text stands on one line. A
// text on one line with an item printed `below` it (a corporate body's representative) is no taller than
// the room down to that item.
void printSplit(const QString& typed, const QString& itemName, float width, const QString& below = {})
{
    const QString t = Text_SqueezeBlanks(typed);
    const QString one = itemName + QStringLiteral("1"), two = itemName + QStringLiteral("2");
    const float oneLineSize = below.isEmpty() || !hasItem(below) ? 0.0f : twoLineSize(itemName, below);
    if (!hasItem(one)) {
        Ocr_PrintFitted(itemName, t, width, oneLineSize);
        return;
    }
    const float size = twoLineSize(one, two);
    const auto both = [&](const QString& first, const QString& second) {
        Ocr_PrintFitted(one, first, width, size);
        Ocr_PrintFitted(two, second, width, size);
    };
    const qsizetype p = t.indexOf(kCrLf);
    if (p >= 0) {
        both(t.left(p), t.mid(p + 2));
        return;
    }
    const qsizetype q = findThreeBlanks(typed);
    if (q >= 0) {
        both(Text_SqueezeBlanks(typed.left(q)), Text_SqueezeBlanks(typed.mid(q + 3)));
        return;
    }
    QString rest;
    Text_FitWidth(t, width, rest, itemSize(one));
    if (rest.isEmpty()) {
        Ocr_PrintFitted(itemName, t, width, oneLineSize);
        return;
    }
    // Split in the size the two lines print in; a rest the second line cannot hold even at the smallest
    // size takes the first line down with it (Text_ShrinkTogether), only then is it cut (and named).
    const QString head = Text_FitWidth(t, width, rest, size);
    const LinesTogether lines = Text_ShrinkTogether(t, {head, rest}, {width, width}, size);
    Ocr_PrintFitted(one, lines.lines.value(0), width, lines.size);
    Ocr_PrintFitted(two, lines.lines.value(1), width, lines.size);
}

} // namespace

void Ocr_PrintFitted(const QString& itemName, const QString& text, float width, float size)
{
    if (size <= 0)
        size = itemSize(itemName);
    if (size <= 0 || text.isEmpty())
        return;
    if (width <= 0 || text.trimmed().isEmpty()) {
        Print_ItemClip(itemName, text, 0, AlignLeft, 0, 0, false, size);
        return;
    }
    Print_FitFontSize(itemName, text, size, width, AlignLeft);
}

void Ocr_OwnerName_Split(const OcrSheet& form, const QString& itemName, int index, float width, int repIndex)
{
    const bool withRepresentative = itemName == QStringLiteral("法人名称") && repIndex >= 0;
    const QString representative = QStringLiteral("法人代表者");
    printSplit(form.imText1(index), itemName, width, withRepresentative ? representative : QString());
    if (withRepresentative)
        Ocr_PrintFitted(representative, form.imText1(repIndex), width);
}

void Ocr_PrintApplicant(const OcrSheet& form, int index, float width)
{
    printSplit(form.imText1(index), QStringLiteral("受検者氏名"), width);
    const QString address = form.imText1(index + 1);
    const qsizetype a = address.indexOf(kCrLf);
    // Sheet no. 1's address without its first line starts on the first line.
    if (a >= 0 && address.left(a).trimmed().isEmpty() && form.formName() == ScreenId_Name(ScreenId::OCRForm1))
        printSplit(address.mid(a + 2), QStringLiteral("受検者住所"), width);
    else
        printSplit(address, QStringLiteral("受検者住所"), width);
}

bool CorpName_Check(const QString& name)
{
    static const QStringList kMarks = {
        QStringLiteral("(株)"),     QStringLiteral("㈱"),       QStringLiteral("(有)"),
        QStringLiteral("㈲"),       QStringLiteral("(名)"),     QStringLiteral("(資)"),
        QStringLiteral("(同)"),     QStringLiteral("(医)"),     QStringLiteral("(財)"),
        QStringLiteral("(一財)"),   QStringLiteral("(公財)"),   QStringLiteral("(社)"),
        QStringLiteral("(一社)"),   QStringLiteral("(公社)"),   QStringLiteral("(宗)"),
        QStringLiteral("(学)"),     QStringLiteral("(福)"),     QStringLiteral("(相)"),
        QStringLiteral("(特非)"),   QStringLiteral("(独)"),     QStringLiteral("(地独)"),
        QStringLiteral("(弁)"),     QStringLiteral("(中)"),     QStringLiteral("(行)"),
        QStringLiteral("(司)"),     QStringLiteral("(税)"),     QStringLiteral("(大)"),
        QStringLiteral("(営)"),     QStringLiteral("(出)"),     QStringLiteral("(連)"),
        QStringLiteral("(共済)"),   QStringLiteral("(協組)"),   QStringLiteral("(生命)"),
        QStringLiteral("(海上)"),   QStringLiteral("(火災)"),   QStringLiteral("(健保)"),
        QStringLiteral("(国保)"),   QStringLiteral("(国保連)"), QStringLiteral("(社保)"),
        QStringLiteral("(厚年)"),   QStringLiteral("(従組)"),   QStringLiteral("(労組)"),
        QStringLiteral("(生協)"),   QStringLiteral("(食販協)"), QStringLiteral("(国協連)"),
        QStringLiteral("(農協連)"), QStringLiteral("(経済連)"), QStringLiteral("(共済連)"),
        QStringLiteral("(漁協)"),   QStringLiteral("(漁連)"),   QStringLiteral("(職安)"),
        QStringLiteral("(社協)"),   QStringLiteral("(特養)"),   QStringLiteral("(責)"),
        QStringLiteral("会社"),     QStringLiteral("法人"),     QStringLiteral("NPO")};
    const QString n = vb::StrConv(name.toUpper(), vb::vbNarrow);
    for (const QString& mark : kMarks)
        if (n.contains(mark))
            return true;
    return false;
}

} // namespace lm::print
