#include "print/box_limits.h"

#include "base/text_helpers.h"
#include "platform/codepage/codepage.h"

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
        // The insurer of an insurance row: two lines, each set smaller down to the smallest size within
        // the width four characters take at the line's own size, 9 full-width characters a line there.
        {QStringLiteral("保適"),
         QStringLiteral("保険会社(上/中/下)2行1・2行2"),
         36,
         Count::Columns,
         {Box::InsurerName},
         QStringLiteral("損保マスター > 損保会社名(略称)")},
        // The user's name: the certificate's one line or two lines of its name block.
        {QStringLiteral("保適"),
         QStringLiteral("使用者氏名1行 / 2行1・2行2"),
         50,
         Count::Columns,
         {Box::CertificateUser, Box::CustomerName},
         QStringLiteral("保適 > 使用者, 受付・顧客・予約 > 使用者, 車検証読取・QR・ai21 > 使用者")},
        // The record book's name line: 25 characters on the general layouts.
        {QStringLiteral("記録簿"),
         QStringLiteral("使用者氏名"),
         25,
         Count::Chars,
         {Box::CustomerName},
         QStringLiteral("受付・顧客・予約 > 使用者, 依頼者, 車検証読取・QR・ai21 > 使用者, 所有者, 依頼者")},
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
         QStringLiteral("受付・顧客・予約 > 使用者住所, 依頼者住所, 車検証読取・QR・ai21 > 住所")},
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
        // The chassis number: the application's 18 columns and 2 beside them, the slip's one line of 20.
        {QStringLiteral("自賠責保険申込書"),
         QStringLiteral("車台番号1・2"),
         20,
         Count::Columns,
         {Box::Chassis},
         QStringLiteral("受付 > 車台番号, 自賠責 > 車台番号, 車検証読取・QR・ai21 > 車台番号")},
        {QStringLiteral("重量税納付書"),
         QStringLiteral("車台番号"),
         20,
         Count::Columns,
         {Box::Chassis},
         QStringLiteral("受付 > 車台番号")},
        // The holder's address over three lines of 17 characters (the last one fitted), the name over two.
        {QStringLiteral("自賠責保険申込書"),
         QStringLiteral("保険契約者住所31～33"),
         51,
         Count::Chars,
         {Box::InsuranceAddress, Box::CustomerAddress},
         QStringLiteral("自賠責 > 住所, 受付・顧客 > 依頼者住所")},
        {QStringLiteral("自賠責保険申込書"),
         QStringLiteral("保険契約者氏名1・2"),
         34,
         Count::Chars,
         {Box::InsuranceName, Box::CustomerName},
         QStringLiteral("自賠責 > 氏名, 受付・顧客 > 依頼者")},
        {QStringLiteral("自賠責保険申込書"),
         QStringLiteral("保険契約者フリガナ"),
         40,
         Count::Columns,
         {Box::InsuranceKana},
         QStringLiteral("自賠責 > フリガナ")},
        {QStringLiteral("自賠責共済申込書"),
         QStringLiteral("法人代表者"),
         30,
         Count::Columns,
         {Box::InsuranceRep},
         QStringLiteral("自賠責 > 法人代表者")},
        // The estimate's line names at 10 points, stored full-width: a basic fee's from x 14, another
        // maintenance's from x 20 with 「 (依頼)」 after it, both to the rule at x 121; an expense's and a
        // discount's in their boxes' 36 mm.
        {QStringLiteral("見積書・請求書・納品書"),
         QStringLiteral("明細の項目名(基本料金)"),
         30,
         Count::Chars,
         {Box::EstBasicName},
         QStringLiteral("見積 > 項目登録, 見積設定 > 項目名")},
        {QStringLiteral("見積書・請求書・納品書"),
         QStringLiteral("明細の項目名(その他の整備)"),
         24,
         Count::Chars,
         {Box::EstOtherName},
         QStringLiteral("見積 > 項目登録, 見積設定 > 項目名")},
        {QStringLiteral("見積書・請求書・納品書"),
         QStringLiteral("諸費用の項目名"),
         10,
         Count::Chars,
         {Box::EstExpenseName},
         QStringLiteral("見積 > 項目登録, 見積設定 > 項目名")},
        {QStringLiteral("見積書・請求書・納品書"),
         QStringLiteral("値引きの項目名"),
         10,
         Count::Chars,
         {Box::EstDiscountName},
         QStringLiteral("見積 > 項目登録, 見積設定 > 項目名")},
        // The OCR sheets' parties over their two lines at 10 points: the narrowest, sheet no. 1's, 57 mm a
        // name line and 75 mm an address line.
        {QStringLiteral("ＯＣＲ申請書"),
         QStringLiteral("新所有者氏名1・2"),
         32,
         Count::Chars,
         {Box::OcrName},
         QStringLiteral("ＯＣＲ申請書 > 氏名又は名称")},
        {QStringLiteral("ＯＣＲ申請書"),
         QStringLiteral("新所有者住所1・2"),
         42,
         Count::Chars,
         {Box::OcrAddress},
         QStringLiteral("ＯＣＲ申請書 > 住所")},
        // An other check's name: its row of the record books and of the instruction sheet, the narrowest
        // (the 2021 cargo sheet's and the older books') holding 20 characters set smaller.
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("その他点検(1～30)項目名"),
         20,
         Count::Chars,
         {Box::OtherCheckName},
         QStringLiteral("記録シート > その他点検, e-CRB・TECSET > その他点検の項目名")},
        // The slip's address: 25 characters on its first line, the rest on its second of 50 columns.
        {QStringLiteral("重量税納付書"),
         QStringLiteral("使用者住所1・2"),
         50,
         Count::Chars,
         {Box::CustomerAddress},
         QStringLiteral("重量税 > 住所, 受付・顧客 > 使用者住所")},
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

QString Box_Head(Box box, const QString& text)
{
    const BoxLimit limit = Box_Limit(box);
    QString head = text;
    if (const int bytes = Box_LimitBytes(box); bytes > 0)
        head = cp932::leftBytes(head, bytes);
    if (limit.chars > 0 && head.size() > limit.chars)
        head = head.left(limit.chars);
    return head;
}

bool Box_Holds(Box box, const QString& text)
{
    return Box_Head(box, text).size() == text.size();
}

QString Box_Room(Box box)
{
    return Text_RoomWords(Box_Limit(box).chars, Box_LimitBytes(box));
}

} // namespace lm::print
