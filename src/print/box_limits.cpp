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
        // (様式12's of the business book (2007)) holding 17 characters at the smallest size.
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("その他点検(1～30)項目名"),
         17,
         Count::Chars,
         {Box::OtherCheckName},
         QStringLiteral("記録シート > その他点検, マスター > M目視８０ > 点検項目名称, e-CRB・TECSET > "
                        "その他点検の項目名")},
        // A special structure's name: the narrowest row (layout 15's lines, the cargo book of 大阪) holds 14
        // characters at the smallest size.
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("特殊点検(1～3)項目名・特殊な構造装置車1～"),
         14,
         Count::Chars,
         {Box::SpecialCheckName},
         QStringLiteral("記録シート > 特殊な構造および装置, マスター > M目視８１ > 点検項目名称")},
        // An advice line's name: the narrowest row (様式12's of the business book (2007)) holds 21
        // characters at the smallest size.
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("アドバイス(1～7)項目名"),
         21,
         Count::Chars,
         {Box::AdviceName},
         QStringLiteral("記録シート > メンテナンスに関するアドバイス, マスター > M目視８２ > 点検項目名称")},
        // A work line's name prints at a request line once its treatment is 依頼: 33 characters on the
        // narrowest book (様式8's of the cargo and business books), 35 on the instruction sheet.
        {QStringLiteral("記録簿"),
         QStringLiteral("依頼事項1～"),
         33,
         Count::Chars,
         {Box::WorkName},
         QStringLiteral("記録シート > 作業指示入力, マスター > 作業指示・依頼事項 > 作業名称")},
        {QStringLiteral("作業指示書"),
         QStringLiteral("依頼事項1～17"),
         35,
         Count::Chars,
         {Box::WorkName},
         QStringLiteral("記録シート > 作業指示入力, マスター > 作業指示・依頼事項 > 作業名称")},
        // A part's line: the narrowest column (様式12's of the business book (2007)) holds 17 full-width
        // characters at the smallest size, 34 columns (a part's name prints its katakana half-width).
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("部品名(1～)"),
         34,
         Count::Columns,
         {Box::PartName},
         QStringLiteral("記録シート > 交換部品入力, マスター > 交換部品 > 部品名称")},
        // The engine model: 19 columns of 'W' at the smallest size on 様式5's car book.
        {QStringLiteral("記録簿"),
         QStringLiteral("原動機型式A・B"),
         19,
         Count::Columns,
         {Box::EngineModel},
         QStringLiteral("受付 > 原動機型式, マスター > 車種 > 原動機型式, 車検証読取・QR > 原動機型式")},
        // The print settings' lines of the record books and the instruction sheet: the company's five
        // lines (様式12's of the business book (2007) 23 characters), the fifteen request lines and the ten
        // remark lines (35 and 37 on the narrowest books).
        {QStringLiteral("記録簿"),
         QStringLiteral("会社名1～5"),
         23,
         Count::Chars,
         {Box::BookCompany},
         QStringLiteral("印字設定 > 会社名")},
        {QStringLiteral("記録簿"),
         QStringLiteral("会社名1～5"),
         5,
         Count::Lines,
         {Box::BookCompany},
         QStringLiteral("印字設定 > 会社名")},
        // The estimate's four company lines: 69 mm from x 130, set down to 8 pt (24 full-width characters).
        {QStringLiteral("概算見積書"),
         QStringLiteral("印字会社名0～3"),
         24,
         Count::Chars,
         {Box::EstCompany},
         QStringLiteral("見積設定 > 印字する事業者の名称")},
        {QStringLiteral("概算見積書"),
         QStringLiteral("印字会社名0～3"),
         4,
         Count::Lines,
         {Box::EstCompany},
         QStringLiteral("見積設定 > 印字する事業者の名称")},
        // The certificate's and the register's five company lines (each line fitted to its item).
        {QStringLiteral("保安基準適合証・保適交付簿"),
         QStringLiteral("事業者名1～5"),
         5,
         Count::Lines,
         {Box::HotekiCompany},
         QStringLiteral("印字設定 > 保適関連 > 事業者の名称、事業場の名称と所在地")},
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("依頼欄1～15"),
         35,
         Count::Chars,
         {Box::BookRequestLines},
         QStringLiteral("印字設定 > 依頼事項欄")},
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("依頼欄1～15"),
         15,
         Count::Lines,
         {Box::BookRequestLines},
         QStringLiteral("印字設定 > 依頼事項欄")},
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("備考欄1～10"),
         37,
         Count::Chars,
         {Box::BookRemarkLines},
         QStringLiteral("印字設定 > 備考欄")},
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("備考欄1～10"),
         10,
         Count::Lines,
         {Box::BookRemarkLines},
         QStringLiteral("印字設定 > 備考欄")},
        // The tally sheet's remarks: four lines, each in its slot of 89 mm at 10 points (a wider line
        // would take the slot below).
        {QStringLiteral("保険料集計表"),
         QStringLiteral("備考"),
         25,
         Count::Chars,
         {Box::TallyRemarks},
         QStringLiteral("保険料集計 > 備考")},
        {QStringLiteral("保険料集計表"),
         QStringLiteral("備考"),
         4,
         Count::Lines,
         {Box::TallyRemarks},
         QStringLiteral("保険料集計 > 備考")},
        // The slip's address: 25 characters on its first line, the rest on its second of 50 columns.
        {QStringLiteral("重量税納付書"),
         QStringLiteral("使用者住所1・2"),
         50,
         Count::Chars,
         {Box::CustomerAddress},
         QStringLiteral("重量税 > 住所, 受付・顧客 > 使用者住所")},
        // The process lists' shop and clerk columns: 15 mm between their rules, 10 full-width characters
        // at the smallest size.
        {QStringLiteral("工程情報リスト"),
         QStringLiteral("受付店舗"),
         20,
         Count::Columns,
         {Box::ShopName},
         QStringLiteral("受付 > 受付店舗, マスター > 受付店舗")},
        {QStringLiteral("工程情報リスト"),
         QStringLiteral("受付者"),
         20,
         Count::Columns,
         {Box::ClerkName},
         QStringLiteral("受付 > 受付者, マスター > 受付者")},
        // The record books' staff: the chief's item, and the inspectors' (layout 12 joins up to three names
        // with 「、」 on its one line, the others print a name a line).
        {QStringLiteral("記録簿"),
         QStringLiteral("整備主任者"),
         20,
         Count::Columns,
         {Box::ChiefName},
         QStringLiteral("記録簿印刷 > 整備主任者, マスター > 整備主任者")},
        {QStringLiteral("記録簿"),
         QStringLiteral("検査員 (each name)"),
         20,
         Count::Columns,
         {Box::InspectorName},
         QStringLiteral("記録簿印刷 > 検査員1～3, マスター > 検査員")},
        // The word of a diesel's smoke seen prints in the small exhaust box's GSM: three full-width
        // characters at the smallest size on 様式12.
        {QStringLiteral("記録簿"),
         QStringLiteral("GSM"),
         3,
         Count::Chars,
         {Box::DieselVisualText},
         QStringLiteral("印字設定 > 視認文字(ディーゼル)")},
        // The print settings' texts, each in the items it prints in, as wide as the layouts' table of items
        // (print/layout_items) holds those items' values: the designation number of the certificate and the
        // register, the over-scale mark of a headlight, the wet-roller mark, the titles under the remarks,
        // the requester's 「same as the user」 text, the inspection kind's mark, the heard and seen words,
        // the lock word, the fuel tank's その他 line.
        {QStringLiteral("保適"),
         QStringLiteral("指定番号"),
         12,
         Count::Columns,
         {Box::DesignationNo},
         QStringLiteral("印字設定 > 保適関連 > 指定番号")},
        {QStringLiteral("保適交付簿"),
         QStringLiteral("指定番号"),
         12,
         Count::Columns,
         {Box::DesignationNo},
         QStringLiteral("印字設定 > 保適関連 > 指定番号")},
        {QStringLiteral("記録簿"),
         QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（左主灯）…（右副灯）"),
         4,
         Count::Columns,
         {Box::OverScaleText},
         QStringLiteral("印字設定 > 光度値オーバースケール")},
        {QStringLiteral("記録簿"),
         QStringLiteral("ローラー湿潤"),
         10,
         Count::Columns,
         {Box::WetRollerText},
         QStringLiteral("印字設定 > ブレーキローラー湿潤時")},
        {QStringLiteral("記録簿"),
         QStringLiteral("点検者・点検者1・作業者"),
         10,
         Count::Columns,
         {Box::BookTitleText},
         QStringLiteral("印字設定 > 備考欄のタイトル")},
        {QStringLiteral("記録簿"),
         QStringLiteral("依頼者氏名1・依頼者住所1"),
         50,
         Count::Columns,
         {Box::ClientSameText},
         QStringLiteral("印字設定 > 依頼者＝使用者の同一文字")},
        {QStringLiteral("記録簿"),
         QStringLiteral("点検種別(車検)・(定点)"),
         10,
         Count::Columns,
         {Box::InspectKindText},
         QStringLiteral("印字設定 > 点検種別に印字する文字")},
        // The words of a result seen or heard: one of up to three characters prints at the row's own item,
        // a longer one at its (文字) item, which holds five full-width characters at the smallest size on
        // the narrowest book (様式12's of the 2007 books).
        {QStringLiteral("記録簿"),
         QStringLiteral("補助前照灯(文字)"),
         5,
         Count::Chars,
         {Box::AuxVisualText},
         QStringLiteral("印字設定 > 視認文字(補助灯)")},
        {QStringLiteral("記録簿"),
         QStringLiteral("警音器(文字)・定常走行騒音(文字)・排気騒音(文字)"),
         5,
         Count::Chars,
         {Box::HearingText},
         QStringLiteral("印字設定 > 聴感文字")},
        // The word of a locked wheel prints in the lock boxes, three half-width columns (the shipped
        // "ﾛｯｸ") at the smallest size on the narrowest book (様式12's of the 2007 books).
        {QStringLiteral("記録簿"),
         QStringLiteral("ブレーキロック1～9・ブレーキロック軸1/3/5/7"),
         3,
         Count::Columns,
         {Box::LockText},
         QStringLiteral("印字設定 > ブレーキロック文字")},
        // The texts put in a headlight's value cells, and the unified not-applicable text put in every
        // value cell: the table gives those cells no width of their own, so they hold what the texts of
        // the same rows hold (補助前照灯(文字), 警音器(文字): 10 columns).
        {QStringLiteral("記録簿"),
         QStringLiteral("光度(右－主灯)…光軸(左－左右)"),
         10,
         Count::Columns,
         {Box::LampValueText, Box::NaText},
         QStringLiteral("印字設定 > すれ違い主灯・走行灯副灯・H測定不可・非該当文字")},
        // The new tyre's or pad's word in a tread or lining cell, where a depth such as 「12.5」 stands.
        {QStringLiteral("記録簿"),
         QStringLiteral("タイヤ溝・ライニング厚"),
         4,
         Count::Columns,
         {Box::NewTyreText},
         QStringLiteral("印字設定 > タイヤ/パッドの新品は")},
        {QStringLiteral("記録簿"),
         QStringLiteral("その他(任意文字)1行"),
         20,
         Count::Columns,
         {Box::FuelTankText},
         QStringLiteral("印字設定 > 燃料タンク印字対象車はその他欄へ")},
        // The target vehicles' text in its 73 mm box, shrunk down to the smallest fit size of 4 points.
        {QStringLiteral("保適"),
         QStringLiteral("対象自動車"),
         51,
         Count::Chars,
         {Box::TargetVehicleText},
         QStringLiteral("印字設定 > 保適関連 > 検査対象自動車")},
        // The order number: the record books' item holds the twelve full-width digits of a shop without a
        // link (the intake stores them full-width) at the item's size; the process list's column the same
        // set smaller.
        {QStringLiteral("記録簿"),
         QStringLiteral("オーダーNO"),
         24,
         Count::Columns,
         {Box::OrderNumber},
         QStringLiteral("受付 > 受注番号, 記録簿印刷 > 受注番号")},
        {QStringLiteral("工程情報リスト"),
         QStringLiteral("受注番号"),
         40,
         Count::Columns,
         {Box::OrderNumber},
         QStringLiteral("受付 > 受注番号")},
        // The JA form's union number and name, as wide as the layouts' table holds them.
        {QStringLiteral("自賠責共済申込書"),
         QStringLiteral("組合支所番号"),
         10,
         Count::Columns,
         {Box::JaBranchNo},
         QStringLiteral("印字設定 > 重量税・自賠責 > JA共済組合番号")},
        {QStringLiteral("自賠責共済申込書"),
         QStringLiteral("組合名"),
         30,
         Count::Columns,
         {Box::JaCoopName},
         QStringLiteral("印字設定 > 重量税・自賠責 > JA共済組合名称")},
        // The car model's maker and body from their masters, on the record books' items (over two lines
        // where the layout has them) at the smallest size the layout allows: 車名 holds 14 full-width
        // characters on the 愛知 books (様式8's 車名と型式 sets it smaller beside a 20-column model),
        // 車体形状
        // 14 on the association's 別表3 and 別表4.
        {QStringLiteral("記録簿"),
         QStringLiteral("車名"),
         14,
         Count::Chars,
         {Box::CarName},
         QStringLiteral("マスター > 車名 > 名称")},
        {QStringLiteral("記録簿"),
         QStringLiteral("車名"),
         28,
         Count::Columns,
         {Box::CarName},
         QStringLiteral("マスター > 車名 > 名称")},
        {QStringLiteral("記録簿"),
         QStringLiteral("車体形状"),
         14,
         Count::Chars,
         {Box::BodyShape},
         QStringLiteral("マスター > 車体形状 > 名称")},
        {QStringLiteral("記録簿"),
         QStringLiteral("車体形状"),
         28,
         Count::Columns,
         {Box::BodyShape},
         QStringLiteral("マスター > 車体形状 > 名称")},
        // The OCR sheets' addressee office, right-aligned in its item of 16 columns at 10 points (陸運支局名
        // on the registered sheets, 軽協名 on the light ones), set smaller down to the smallest size: 20
        // full-width characters print whole on every sheet, 24 are cut.
        {QStringLiteral("ＯＣＲ申請書"),
         QStringLiteral("陸運支局名・軽協名"),
         20,
         Count::Chars,
         {Box::OcrOfficeName},
         QStringLiteral("印字環境 > 継続検査関連 > 事業所名")},
        // The DM addressee's honorific follows the name, after a full-width blank, on the name's lines: the
        // label's two of 21 characters and the postcard's three of 16 keep for it what the widest name (25
        // characters) leaves, the label's 16 the fewer.
        {QStringLiteral("タックシール"),
         QStringLiteral("宛名1・宛名2"),
         16,
         Count::Chars,
         {Box::DmHonorific},
         QStringLiteral("印字環境 > ＤＭ > 宛名末尾に敬称を付加")},
        {QStringLiteral("ＤＭはがき"),
         QStringLiteral("宛名1～宛名3"),
         22,
         Count::Chars,
         {Box::DmHonorific},
         QStringLiteral("印字環境 > ＤＭ > 宛名末尾に敬称を付加")},
        // The car model's type: the record books split it over 型式2_1 and 型式2_2 at its dash (or after 8
        // characters, 12 on layout 14) within its first 20 columns, the lines of the instruction sheet the
        // same; a longer stored one goes to the second line whole, fitted there and named.
        {QStringLiteral("記録簿・作業指示書"),
         QStringLiteral("型式1・型式2_1・型式2_2"),
         20,
         Count::Columns,
         {Box::CarModelType},
         QStringLiteral("受付 > 型式, マスター > 車種 > 車両型式")},
        // The common name: the estimate's 車名 prints it after the maker (at the most its master takes) in
        // the vehicle block's 52 mm, set smaller down to the smallest size, and holds 40 columns of it there
        // (48 are cut); the chart's 通称名, the postcard's 車名 (with the model after it) and the DM list
        // hold
        // more.
        {QStringLiteral("見積書・請求書・納品書"),
         QStringLiteral("車名 (the maker and the common name)"),
         40,
         Count::Columns,
         {Box::CommonName},
         QStringLiteral("受付 > 通称名, マスター > 車種 > 通称名, カルテ > 車両通称名")},
        // The office of the registration number: the vehicle ID keeps its first four characters (the
        // plate's office, full-width), and every document prints the ID whole (保適, the record books, the
        // OCR sheets' four office boxes, the insurance application, the weight-tax slip, the lists).
        {QStringLiteral("登録番号を印字する帳票"),
         QStringLiteral("登録番号(支局名)"),
         4,
         Count::Chars,
         {Box::OfficeName},
         QStringLiteral("マスター > 陸運支局名 > 名称")},
        // The tally sheet's addressee, the insurer's formal name with 「  御中」 after it, bold from 14
        // points down to 9 before the No. box at x 160: 40 full-width characters.
        {QStringLiteral("保険料集計表"),
         QStringLiteral("宛先"),
         40,
         Count::Chars,
         {Box::InsurerFormalName},
         QStringLiteral("損保マスター > 正式名称, マスター > 損保会社 > 名称")},
        // The application's base location and special use: the form's box of 123 mm at 10 points, set
        // smaller down to the smallest size there, holds 85 full-width characters.
        {QStringLiteral("自賠責保険申込書・自賠責共済申込書"),
         QStringLiteral("使用の本拠地"),
         85,
         Count::Chars,
         {Box::BaseLocation},
         QStringLiteral(
             "マスター > 本拠地 > 名称, 損保関係 > 使用本拠地, 受付 > 使用本拠地, 自賠責 > 使用の本拠地")},
        {QStringLiteral("自賠責保険申込書"),
         QStringLiteral("特種車の用途"),
         85,
         Count::Chars,
         {Box::SpecialUse},
         QStringLiteral("マスター > 特種用途 > 名称")},
        // Boxes of lines whose lines the print fits to their items one by one (naming a cut): bound by
        // the lines the paper has. The weight-tax slip prints four company lines (重量税会社名1～4), the
        // OCR application's own sheet seven, its examinee's name and address two each.
        {QStringLiteral("重量税納付書"),
         QStringLiteral("重量税会社名1～4"),
         4,
         Count::Lines,
         {Box::WeightTaxAgent},
         QStringLiteral("印字環境 > 重量税・自賠責 > 備考欄または代理人名称")},
        {QStringLiteral("ＯＣＲ申請書（専用様式）"),
         QStringLiteral("事業者名1～7"),
         7,
         Count::Lines,
         {Box::OcrCompanyLines},
         QStringLiteral("印字環境 > 継続検査関連 > ＯＣＲ申請書の文字データ")},
        {QStringLiteral("ＯＣＲ申請書"),
         QStringLiteral("受検者氏名1・2"),
         2,
         Count::Lines,
         {Box::OcrExamineeName},
         QStringLiteral("印字環境 > 継続検査関連 > 氏名または名称")},
        {QStringLiteral("ＯＣＲ申請書"),
         QStringLiteral("受検者住所1・2"),
         2,
         Count::Lines,
         {Box::OcrExamineeAddress},
         QStringLiteral("印字環境 > 継続検査関連 > 住所")},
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

bool Box_HoldsLines(Box box, const QString& text)
{
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = flat.split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // an empty line after the last prints nothing
    if (const int most = Box_Limit(box).lines; most > 0 && lines.size() > most)
        return false;
    return std::all_of(lines.begin(), lines.end(),
                       [box](const QString& line) { return Box_Holds(box, line); });
}

QString Box_LinesRoom(Box box)
{
    if (Box_LimitBytes(box) <= 0)
        return QStringLiteral("%1行").arg(Box_Limit(box).lines);
    return QStringLiteral("1行") + Box_Room(box) + QStringLiteral("・%1行").arg(Box_Limit(box).lines);
}

QString Box_Room(Box box)
{
    return Text_RoomWords(Box_Limit(box).chars, Box_LimitBytes(box));
}

} // namespace lm::print
