#include "masters/link_list_print.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "platform/printer/print_device.h"
#include "platform/vb/vb.h"
#include "print/pages_print.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/paper_sizes.h"

#include <cmath>

namespace lm::masters
{

namespace
{

const QString kPaper = QStringLiteral("部品関連付けデータ");
const QString kConfirmTitle = QStringLiteral("部品関連付けデータ印字確認");
const QString kSetPaper = Paper_SetPrompt(QStringLiteral("A3(縦)"));

void text(float x, float y, const QString& s, int align = print::AlignLeft, int size = 10)
{
    print::Print_TextAt(size, x, y, s, false, align);
}

// A text at size 10 kept within `width` mm: set smaller, cut only below the smallest size, the cut named.
void fitted(float x, float y, const QString& s, const QString& label, float width = 90)
{
    print::Print_TextFitted(10, x, y, s, width, false, print::AlignLeft, label);
}

// The part code's column: from its x to the part name's, less a gap, so that a long code never runs
// into the name.
constexpr float kCodeX = 26.5f, kNameX = 50, kColumnGap = 1;

} // namespace

LinkListPages LinkList_Pages(double heightMm, int links)
{
    LinkListPages p;
    // The rounding of the stored height goes to the even neighbour at a half, as the runtime rounds.
    p.rowsPerPage = std::max(1, int(std::nearbyint(heightMm - 50)) / 6);
    p.pageCount = links / p.rowsPerPage + (links % p.rowsPerPage ? 1 : 0);
    return p;
}

void LinkList_Font()
{
    if (printer::PrintDevice* t = print::printState().PrtTarget) {
        t->setFontName(QStringLiteral("ＭＳ ゴシック"));
        t->setFontSize(30);
        t->setFontSize(10);
    }
}

bool LinkList_PrintPage(LinkListDoc& doc)
{
    const int count = int(doc.rows.size());
    if (doc.page == 1) {
        const auto& t = settings::paperSizeTbl();
        doc.pages = LinkList_Pages(t[0].Height > 0 ? t[0].Height : 420, count);
    }
    const int per = doc.pages.rowsPerPage;
    const int first = per * (doc.page - 1);
    const bool lastPage = count - first <= per;
    const int last = lastPage ? count : first + per;
    print::Print_SetColor(print::kBlack);
    text(70, 10,
         QStringLiteral("☆ ☆ ☆ ☆ ☆ 部 品 関 連 付 け デ ー タ ") + u'(' +
             vb::Format(double(doc.page), QStringLiteral("##0")) + u'/' +
             vb::Format(double(doc.pages.pageCount), QStringLiteral("##0")) + u')' +
             QStringLiteral(" ☆ ☆ ☆ ☆ ☆"),
         print::AlignLeft, 14);
    text(20, 20, QStringLiteral("記録簿の種類 : "));
    const std::pair<float, const char16_t*> heads[] = {{25, u"部品コード"},
                                                       {75, u"部品名"},
                                                       {145, u"目視番号"},
                                                       {190, u"目視項目名"},
                                                       {260, u"印字する記号"}};
    for (const auto& [x, head] : heads)
        text(x, 28, QString::fromUtf16(head));
    print::Print_SetColor();
    text(48, 20, doc.kindText);
    text(240, 20, vb::FormatDate(QDateTime(doc.today, QTime()), QStringLiteral("yyyy 年 mm 月 dd 日")));
    for (int i = first; i < last; ++i) {
        const LinkRow& r = doc.rows[i];
        const float y = 35 + 6.0f * float(i - first);
        fitted(kCodeX, y, r.link.code, QStringLiteral("部品コード"), kNameX - kCodeX - kColumnGap);
        fitted(kNameX, y, r.link.name, QStringLiteral("部品名"));
        text(153, y, vb::Format(double(r.link.position + 1), QStringLiteral("##0")), print::AlignRight);
        fitted(165, y, r.itemName, QStringLiteral("点検項目"));
        text(269, y, r.markChar);
    }
    print::Print_EndDoc();
    return lastPage;
}

bool LinkList_SelectPaper()
{
    if (!print::Printer_Select(0, kPaper, 0, 0))
        return false;
    LinkList_Font();
    return true;
}

bool LinkList_Print(LinkListDoc& doc)
{
    if (Msg_Exclamation(doc.section + QStringLiteral("の部品関連付けデータを印字します。") +
                            QStringLiteral("\r\n") + kSetPaper,
                        kConfirmTitle, 1) != AnsOk)
        return true;
    const print::PrintTargetScope paper;
    if (!LinkList_SelectPaper())
        return false;
    doc.page = 1;
    while (!LinkList_PrintPage(doc)) {
        ++doc.page;
        Msg_Exclamation(QString::number(doc.page) + QStringLiteral("枚目の部品関連付けデータを印字します。") +
                            QStringLiteral("\r\n") + kSetPaper,
                        kConfirmTitle);
        if (!LinkList_SelectPaper())
            return false;
    }
    return true;
}

} // namespace lm::masters
