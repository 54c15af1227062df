#include "print/box_limits.h"

#include <algorithm>

namespace lm::print
{

const QVector<PrintedItem>& PrintedItems()
{
    static const QVector<PrintedItem> kItems{
        // The certificate number prints over one or two lines of the insurance row, 20 columns in all.
        {QStringLiteral("保適"),
         QStringLiteral("証書番号(上/中/下)"),
         20,
         Count::Columns,
         {Box::CertificateNumber},
         QStringLiteral("保適 > 証書番号")},
        // The user's name: the certificate's one line or two lines of its name block.
        {QStringLiteral("保適"),
         QStringLiteral("使用者氏名1行 / 2行1・2行2"),
         50,
         Count::Columns,
         {Box::CertificateUser, Box::CustomerName},
         QStringLiteral("保適 > 使用者, 受付・顧客 > 使用者")},
        // The record book's name line: 25 characters on the general layouts.
        {QStringLiteral("記録簿"),
         QStringLiteral("使用者氏名"),
         25,
         Count::Chars,
         {Box::CustomerName},
         QStringLiteral("受付・顧客 > 使用者, 依頼者")},
        // The estimate's requester, 「様」 after it, before the company block at x 130.
        {QStringLiteral("見積書・請求書・納品書"),
         QStringLiteral("依頼者"),
         25,
         Count::Chars,
         {Box::CustomerName},
         QStringLiteral("受付・顧客 > 依頼者")},
        // The record book's address lines (and the estimate's two address lines of 80 mm).
        {QStringLiteral("記録簿"),
         QStringLiteral("使用者住所1・2 / 依頼者住所1～4"),
         50,
         Count::Chars,
         {Box::CustomerAddress},
         QStringLiteral("受付・顧客 > 使用者住所, 依頼者住所")},
        // The postcard's message side: 15 lines of 24 characters, 10 for later maintenance.
        {QStringLiteral("ＤＭはがき"),
         QStringLiteral("本文"),
         15,
         Count::Lines,
         {Box::DmMessage},
         QStringLiteral("ＤＭ > お客様へのﾒｯｾｰｼﾞ")},
        {QStringLiteral("ＤＭはがき(後日整備)"),
         QStringLiteral("本文"),
         10,
         Count::Lines,
         {Box::DmMessageLater},
         QStringLiteral("ＤＭ > お客様へのﾒｯｾｰｼﾞ(後日整備)")},
    };
    return kItems;
}

BoxLimit Box_Limit(Box box)
{
    BoxLimit limit;
    const auto least = [](int& held, int capacity) {
        held = held == 0 ? capacity : std::min(held, capacity);
    };
    for (const PrintedItem& item : PrintedItems()) {
        if (!item.fedBy.contains(box))
            continue;
        least(item.count == Count::Chars     ? limit.chars
              : item.count == Count::Columns ? limit.columns
                                             : limit.lines,
              item.capacity);
    }
    return limit;
}

int Box_LimitBytes(Box box)
{
    const BoxLimit limit = Box_Limit(box);
    if (limit.columns > 0 && limit.chars > 0)
        return std::min(limit.columns, 2 * limit.chars);
    return limit.columns > 0 ? limit.columns : 2 * limit.chars;
}

} // namespace lm::print
