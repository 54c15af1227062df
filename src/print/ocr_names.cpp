#include "print/ocr_names.h"

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/ocr_boxes.h"
#include "print/print_text.h"

namespace lm::print
{

namespace
{

using lm::vb::kCrLf;

void printAt(const QString& item, const QString& text)
{
    Print_ItemClip(item, text, 0, AlignLeft, 0, 0, false);
}

bool hasItem(const QString& name)
{
    int index = 0;
    return Layout_FindItem(name, index);
}

} // namespace

void Ocr_OwnerName_Split(const OcrSheet& form, const QString& itemName, int index, float width, int repIndex)
{
    const QString typed = form.imText1(index);
    const QString t = Text_SqueezeBlanks(typed);
    const QString one = itemName + QStringLiteral("1"), two = itemName + QStringLiteral("2");
    const qsizetype p = t.indexOf(kCrLf);
    if (p >= 0) {
        if (hasItem(one)) {
            printAt(one, t.left(p));
            printAt(two, t.mid(p + 2));
        } else {
            printAt(itemName, t);
        }
    } else {
        QString rest;
        const QString head = Text_FitWidth(t, width, rest);
        const qsizetype q = findThreeBlanks(typed);
        if (!hasItem(one)) {
            printAt(itemName, t);
        } else if (q >= 0) {
            printAt(one, Text_SqueezeBlanks(typed.left(q)));
            printAt(two, Text_SqueezeBlanks(typed.mid(q + 3)));
        } else if (!rest.isEmpty()) {
            printAt(one, head);
            printAt(two, rest);
        } else {
            printAt(itemName, t);
        }
    }
    if (itemName == QStringLiteral("法人名称") && repIndex >= 0)
        printAt(QStringLiteral("法人代表者"), form.imText1(repIndex));
}

void Ocr_PrintApplicant(const OcrSheet& form, int index)
{
    const QString name = form.imText1(index);
    const qsizetype p = name.indexOf(kCrLf);
    if (p < 0) {
        printAt(QStringLiteral("受検者氏名"), name);
    } else {
        printAt(QStringLiteral("受検者氏名1"), name.left(p));
        printAt(QStringLiteral("受検者氏名2"), name.mid(p + 2));
    }
    const QString address = form.imText1(index + 1);
    const qsizetype a = address.indexOf(kCrLf);
    if (a < 0) {
        printAt(QStringLiteral("受検者住所"), address);
    } else if (address.left(a).trimmed().isEmpty() && form.formName() == QStringLiteral("OCRForm1")) {
        printAt(QStringLiteral("受検者住所1"), address.mid(a + 2));
    } else {
        printAt(QStringLiteral("受検者住所1"), address.left(a));
        printAt(QStringLiteral("受検者住所2"), address.mid(a + 2));
    }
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
