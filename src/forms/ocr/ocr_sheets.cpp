// The traits of the three registered-vehicle OCR sheets: sheet no. 1 (OCRForm1), sheet no. 3
// (OCRForm3_2005) and the special sheet no. 3 (OCRForm3S).

#include "forms/ocr/ocr_load.h"
#include "forms/ocr/ocr_print_rows.h"
#include "forms/ocr/ocr_traits.h"

namespace lm::forms
{

namespace
{

// Box, panel and mark numbers here are indices in the sheet's position table, and the same numbers
// recur in the entry settings and in the print rows. Renumbering a control means changing every
// place that names it.
OcrSheetTraits makeSheet1()
{
    OcrSheetTraits t;
    t.screen = ScreenId::OCRForm1;
    t.caption = QStringLiteral("ＯＣＲ申請書 (１号)");
    t.tableFile = QStringLiteral("OCRForm1.tsv");
    t.layoutName = QStringLiteral("OCR(1号)");
    t.certItem = QStringLiteral("証明書指示1");
    t.failureTitle = QStringLiteral("OCR申請書(1号)印字");
    t.topDivisor = 4;
    t.plateTagsAtLoad = true;
    t.plateFill = OcrPlateFill::InFill;
    // Box 17 is the one tableA prints at NOx.
    t.hideWithCertificate = {{ocrctl::Caption, 87}, {ocrctl::Box, 17}};
    // These boxes, 216 to 224, are the ones tableA prints from 証明書指示1 through 登録識別情報, together
    // with the mark cells of the last six.
    t.hideWithoutCertificate = ocrrow::run(ocrctl::Caption, 175, 188) + ocrrow::run(ocrctl::Box, 216, 224) +
                               ocrrow::run(ocrctl::Mark, 219, 224);
    t.layoutAdditions = {
        {QStringLiteral("区分マーク"), {QStringLiteral("区分マーク          , 12,  56.00,  49.80")}},
        {QStringLiteral("電子保適"), {QStringLiteral("電子保適            ,  8, 226.25, 173.50")}, true}};
    t.fill = OcrFill_Sheet1;
    // The count has to agree with the area digits in the position table, which are compared with
    // the selected page, and with the three entries each in tabCaptions and tabFocus.
    t.tabCount = 3;
    t.tabCaptions = {QStringLiteral("OCR - ①"), QStringLiteral("OCR - ②"), QStringLiteral("住所・氏名欄")};
    t.commandTips = {QStringLiteral("ＯＣＲ申請書（第１号様式）の印字を行ないます。"),
                     QStringLiteral("ＯＣＲ申請書印字処理を中断します。"),
                     QStringLiteral("ＯＣＲ申請書（第１号様式）の印刷プレビュー")};
    t.codeBoxes = 2;
    // One entry per application kind, in index order, so its eleven entries match the eleven kinds
    // the KindTick row looks through. Each entry holds the codes for the two code boxes, and an
    // empty one has no code.
    t.kindCodes = {{},
                   {{}, QStringLiteral("4")},
                   {{}, QStringLiteral("5")},
                   {},
                   {},
                   {},
                   {{}, QStringLiteral("3")},
                   {},
                   {},
                   {},
                   {QStringLiteral("1"), QStringLiteral("1")}};
    // The reverse of kindCodes, from the code read as a number to the kind: an empty first box and
    // "4" give 4, which is kind 1, and "1" with "1" give 11, which is kind 10. A change to one
    // list needs the matching change in the other.
    t.wayBack = {{3, 6}, {4, 1}, {5, 2}, {11, 10}};
    // The first three ranges are the last 22 boxes of the three addresses. The owner's address
    // starts at box 41; 12 code boxes and 2 chome boxes fill 41 to 54, which leaves 55 to 76. The
    // same sum from 104 gives 118 to 139, and from 141 it gives 155 to 176. The fourth range is
    // 登録識別情報.
    t.markedBoxes = {{55, 76}, {118, 139}, {155, 176}, {219, 224}};
    // Both ranges are the 20 boxes of a printed name: 21 to 40 for the owner and 83 to 102 for the
    // user.
    t.nameBoxes = {{21, 40}, {83, 102}};
    t.boxExits = {{215, {ocrctl::Date, 0}}, {218, {}}};
    t.backspaceStays = 82;
    t.boxesWithoutExitKey = {218};
    t.datesWithoutExitKey = {0};
    t.firstBoxAfterText0 = 0;
    t.comboEnterTarget = {ocrctl::Text1, 11};
    t.tabFocus = {
        {{ocrctl::Text1, 0}}, {{ocrctl::Box, 82}, {ocrctl::Box, 140}}, ocrrow::run(ocrctl::Text1, 1, 5)};
    t.captionNeedsEnabled = true;
    t.captionFocusesBox = true;
    t.captionTrimmed = true;
    t.pairCodeBox = 0;
    t.markClick = OcrMarkClick::ToggleOrWhite;
    // The first panel, 52, is also mileageFirst and the first number given to tailRows, and the
    // box below is its second; the three settings have to move together.
    t.odometerPanels = {52, 55};
    t.odometerBox = 185;
    // The ranges follow the panels of the print rows: 0 to 11 the plate, 12 to 34 the 23
    // characters of the chassis number, 35 to 42 the 希望 number, and 52 to 57 the mileage. Panels
    // 43 to 51, which hold 型式指定番号 and 類別区分番号, belong to no range.
    t.editPanels = {{{0, 11}, 0}, {{12, 34}, 2}, {{35, 42}, 1}, {{52, 57}, 3}};
    // The number is the imText1 index, with a name on each odd field and its address on the next
    // even one; the flag is true for the names. Fields 9 and 10 are not listed here although the
    // Applicant row prints them.
    t.parties = {{1, QStringLiteral("新所有者の氏名"), true}, {2, QStringLiteral("新所有者の住所"), false},
                 {3, QStringLiteral("使用者の氏名"), true},   {4, QStringLiteral("使用者の住所"), false},
                 {5, QStringLiteral("旧所有者の氏名"), true}, {6, QStringLiteral("旧所有者の住所"), false}};
    t.partyRules = OcrPartyRules::OwnerCodes;
    t.plateFirst = 0;
    t.kiboFirst = 35;
    t.chassisKind = 4;
    t.mileageFirst = 52;
    t.confirmLine = QStringLiteral("ＯＣＲ申請書(１号様式)を印字します。");
    t.paperIndex = 4;
    t.paperName = QStringLiteral("OCR(1号2005)");
    t.formPosX = 5;
    t.formPosY = 4;
    t.areaWarning = true;
    t.previewReturnsToTab = true;
    t.noteSheet = 2;
    t.certUpperPreset = 2;
    t.certLowerPreset = 3;

    QVector<OcrPrintRow>& a = t.tableA;
    // Rows are drawn in the order they are appended, and tableA goes out in the OCR box font.
    a << ocrrow::text(QStringLiteral("１０２０の次"), OcrFrom::Text1, 0)
      << ocrrow::way(QStringLiteral("申請書チェック"), OcrWay::KindTick, 0, 11)
      << ocrrow::boxes(QStringLiteral("業務種別"), OcrFrom::Box, 0, 2, 6);
    const char16_t* singles[] = {u"手数料",
                                 u"補助シート",
                                 u"番号指示(種別)",
                                 u"番号指示(用途1)",
                                 u"番号指示(用途2)",
                                 u"番号指示(標板1)",
                                 u"番号指示(標板2)",
                                 u"有効期間",
                                 u"出張",
                                 u"備考1",
                                 u"備考2",
                                 u"処理1",
                                 u"処理2",
                                 u"例外",
                                 u"制限解除",
                                 u"NOx",
                                 u"NOx･PM"};
    // The position in the array decides the box: entry 0 reads box 2 and entry 16 reads box 18.
    // Inserting a name in the middle shifts every later item to another box, and the loop limit
    // has to equal the length of the array.
    for (int i = 0; i < 17; ++i)
        a << ocrrow::box(QString::fromUtf16(singles[i]), 2 + i);
    a << ocrrow::box(QStringLiteral("証明書指示1"), 216) << ocrrow::box(QStringLiteral("証明書指示2"), 217)
      << ocrrow::box(QStringLiteral("車台番号変更"), 19)
      << ocrrow::boxes(QStringLiteral("所有者コード"), OcrFrom::Box, 77, 5, 6)
      << ocrrow::box(QStringLiteral("登録識別情報通知"), 218)
      << ocrrow::boxes(QStringLiteral("登録識別情報"), OcrFrom::Box, 219, 6, 6)
      << ocrrow::marks(QStringLiteral("登録識別情報マーク"), 219, 6)
      << ocrrow::boxes(QStringLiteral("希望区分"), OcrFrom::Panel, 35, 3, 6)
      << ocrrow::text(QStringLiteral("希望かな"), OcrFrom::Panel, 38)
      << ocrrow::boxes(QStringLiteral("希望４桁番号"), OcrFrom::Panel, 39, 4, 6);
    // Unlike the other two sheets, which use Plated, this one prints its plate rows whatever
    // CurChukoShinki says.
    ocrrow::plateRows(a, OcrWhen::Always);
    // Shared by the owner and user rows below, so they print together or not at all; the base
    // location rows that follow them are given no such condition.
    const OcrWhen c = OcrWhen::ChukoPrint;
    // The marks use the same numbers as the chassis panels, 12 to 34. Marks that belong to boxes
    // start at 55, so the two uses of the mark numbers do not meet.
    a << ocrrow::boxes(QStringLiteral("車台番号"), OcrFrom::Panel, 12, 23, 6)
      << ocrrow::marks(QStringLiteral("車台番号マーク"), 12, 23)
      << ocrrow::box(QStringLiteral("所有権留保解除"), 20, c)
      << ocrrow::boxes(QStringLiteral("OCR所有者氏名"), OcrFrom::Box, 21, 20, 11, c);
    // Takes boxes 41 to 76, directly before 所有者コード at 77; the user's address likewise takes 104 to
    // 139 and the base location 141 to 176.
    ocrrow::addressRows(a, QStringLiteral("所有者住所"), 41, c);
    a << ocrrow::box(QStringLiteral("所有者氏名同じ"), 82, c)
      << ocrrow::boxes(QStringLiteral("OCR使用者氏名"), OcrFrom::Box, 83, 20, 11, c)
      << ocrrow::box(QStringLiteral("所有者住所同じ"), 103, c);
    ocrrow::addressRows(a, QStringLiteral("使用者住所"), 104, c);
    a << ocrrow::box(QStringLiteral("使用本拠同じ"), 140);
    ocrrow::addressRows(a, QStringLiteral("使用本拠住所"), 141);
    a << ocrrow::boxes(QStringLiteral("型式指定番号"), OcrFrom::Panel, 43, 5, 6)
      << ocrrow::boxes(QStringLiteral("類別区分番号"), OcrFrom::Panel, 48, 4, 6)
      << ocrrow::box(QStringLiteral("塗装色"), 177) << ocrrow::box(QStringLiteral("輸入車製作元号"), 178)
      << ocrrow::boxes(QStringLiteral("輸入車製作年月日"), OcrFrom::Box, 179, 6, 6);
    ocrrow::tailRows(a, 52, 185, 186, 188);

    QVector<OcrPrintRow>& b = t.tableB;
    // Rows of this table print in the common font. Check box numbers run one behind the field
    // numbers: SSCheck1(0) governs field 1 and SSCheck1(3) governs field 4.
    b << ocrrow::dateAndOffice();
    // The owner's check boxes stand beside the new owner's fields and decide whether they print, with or
    // without the owner section (中古新規印字 governs the owner and user boxes, the user's and the former
    // owner's lines); the former owner's lines print with the owner section.
    b << ocrrow::name(QStringLiteral("新所有者氏名"), 1, 57, OcrWhen::Check1, 0)
      << ocrrow::name(QStringLiteral("新所有者住所"), 2, 75, OcrWhen::Check1, 1)
      << ocrrow::name(QStringLiteral("使用者氏名"), 3, 57, OcrWhen::ChukoPrintCheck1, 2)
      << ocrrow::name(QStringLiteral("旧所有者氏名"), 5, 57, OcrWhen::ChukoPrint)
      << ocrrow::name(QStringLiteral("旧所有者住所"), 6, 75, OcrWhen::ChukoPrint)
      << ocrrow::way(QStringLiteral("OCR会社名"), OcrWay::Company, 0, 4, OcrWhen::Remark, 68)
      << OcrPrintRow{QStringLiteral("使用の本拠の位置"),
                     OcrWay::Text,
                     OcrFrom::Combo,
                     0,
                     1,
                     0,
                     OcrWhen::ComboPrints,
                     0,
                     {}}
      << ocrrow::cut(QStringLiteral("登録の原因"), OcrFrom::Text1, 11, 30)
      << ocrrow::way(QStringLiteral("登録日"), OcrWay::EraDate, 1)
      << ocrrow::way(QStringLiteral("受検者"), OcrWay::Applicant, 9, 1, OcrWhen::Always, 140)
      << ocrrow::name(QStringLiteral("使用者住所"), 4, 75, OcrWhen::ChukoPrintCheck1, 3)
      << ocrrow::cut(QStringLiteral("番号標交付の理由"), OcrFrom::Text1, 12, 70) << ocrrow::tick();
    return t;
}

OcrSheetTraits makeSheet3()
{
    OcrSheetTraits t;
    t.screen = ScreenId::OCRForm3_2005;
    t.caption = QStringLiteral("ＯＣＲ申請書 (３号)");
    t.tableFile = QStringLiteral("OCRForm3_2005.tsv");
    t.layoutName = QStringLiteral("OCR(3号2005)");
    t.certItem = QStringLiteral("証明書指示");
    t.failureTitle = QStringLiteral("OCR申請書(3号)印字");
    t.topDivisor = 10;
    t.plateTagsAtLoad = true;
    t.plateFill = OcrPlateFill::Plated;
    // Box 15 is printed at NOx and box 9, in the list below, at 証明書指示, so the pair plays the same
    // part as on sheet no. 1 under other numbers.
    t.hideWithCertificate = {{ocrctl::Caption, 71}, {ocrctl::Box, 15}};
    t.hideWithoutCertificate =
        ocrrow::run(ocrctl::Caption, 94, 99) + QVector<OcrControlRef>{{ocrctl::Box, 9}};
    t.layoutAdditions = {
        {QStringLiteral("区分マーク"), {QStringLiteral("区分マーク          , 12,  62.00,  67.30")}},
        {QStringLiteral("電子保適"), {QStringLiteral("電子保適            ,  8, 147.50,  98.25")}, true}};
    t.fill = OcrFill_Sheet3;
    t.tabCount = 2;
    t.tabCaptions = {QStringLiteral("OCR"), QStringLiteral("住所・氏名欄")};
    t.commandTips = {QStringLiteral("継続検査申請書（第３号様式）の印字を行ないます。"),
                     QStringLiteral("継続検査申請書印字処理を中断します。"),
                     QStringLiteral("継続検査申請書（第３号様式）の印刷プレビュー")};
    // With a single code box, the second code of each kindCodes entry stays empty.
    t.codeBoxes = 1;
    const QString three = QStringLiteral("3"), five = QStringLiteral("5");
    // Ten entries for the ten kinds of the KindTick row. Some codes are shared: kinds 3, 5 and 7
    // all give 3, and kinds 8 and 9 both give 5.
    t.kindCodes = {{QStringLiteral("1"), {}},
                   {},
                   {QStringLiteral("4"), {}},
                   {three, {}},
                   {QStringLiteral("2"), {}},
                   {three, {}},
                   {},
                   {three, {}},
                   {five, {}},
                   {five, {}}};
    // Only codes that belong to one kind can lead back: 1 to kind 0, 2 to kind 4 and 4 to kind 2.
    // Codes 3 and 5 are left out because several kinds share them.
    t.wayBack = {{1, 0}, {2, 4}, {4, 2}};
    t.boxExits = {{47, {ocrctl::Date, 0}}};
    t.datesWithoutExitKey = {0};
    t.firstBoxAfterText0 = 0;
    t.comboEnterTarget = {ocrctl::Command, 0};
    t.tabFocus = {{{ocrctl::Text1, 0}}, ocrrow::run(ocrctl::Text1, 1, 5)};
    t.odometerPanels = {35, 38};
    t.odometerBox = 47;
    // The 希望 number sits at 42 to 49 on this sheet and the mileage at 35 to 40, the reverse of
    // their order on sheet no. 1, so the ranges cannot be copied between the sheets.
    t.editPanels = {{{0, 11}, 0}, {{12, 34}, 2}, {{42, 49}, 1}, {{35, 40}, 3}};
    // Fields 5 and 6 are missing from the list because they are the examinee's name and address,
    // printed by the Applicant row. The 請求者 entries carry a further false, and their print rows
    // name no check box.
    t.parties = {
        {1, QStringLiteral("所有者の氏名"), true},        {2, QStringLiteral("所有者の住所"), false},
        {3, QStringLiteral("使用者の氏名"), true},        {4, QStringLiteral("使用者の住所"), false},
        {7, QStringLiteral("請求者の氏名"), true, false}, {8, QStringLiteral("請求者の住所"), false, false},
        {9, QStringLiteral("請求者の氏名"), true, false}, {10, QStringLiteral("請求者の住所"), false, false}};
    t.plateFirst = 0;
    t.kiboFirst = 42;
    t.chassisKind = 5;
    t.mileageFirst = 35;
    t.confirmLine = QStringLiteral("ＯＣＲ申請書(３号様式)を印字します。");
    t.paperIndex = 5;
    t.paperName = QStringLiteral("OCR(3号2005)");
    t.formPosX = 3;
    t.formPosY = 2;
    t.noteSheet = 1;
    t.certUpperPreset = 1;

    QVector<OcrPrintRow>& a = t.tableA;
    a << ocrrow::text(QStringLiteral("１０３０の次"), OcrFrom::Text1, 0)
      << ocrrow::way(QStringLiteral("申請書チェック"), OcrWay::KindTick, 0, 10);
    const char16_t* singles[] = {u"業務種別", u"手数料", u"種別",     u"用途1", u"用途2",
                                 u"標板1",    u"標板2",  u"有効期間", u"出張"};
    // The first nine names read boxes 0 to 8. Box 9 is 証明書指示 and is added on its own further down,
    // which is why the next loop starts at 10.
    for (int i = 0; i < 9; ++i)
        a << ocrrow::box(QString::fromUtf16(singles[i]), i);
    const char16_t* later[] = {u"登録証明", u"処理1", u"処理2", u"例外", u"制限解除", u"NOx", u"NOx･PM"};
    for (int i = 0; i < 7; ++i)
        a << ocrrow::box(QString::fromUtf16(later[i]), 10 + i);
    a << ocrrow::box(QStringLiteral("証明書指示"), 9)
      << ocrrow::boxes(QStringLiteral("希望区分"), OcrFrom::Panel, 42, 3, 6)
      << ocrrow::text(QStringLiteral("希望かな"), OcrFrom::Panel, 45)
      << ocrrow::boxes(QStringLiteral("希望４桁番号"), OcrFrom::Panel, 46, 4, 6);
    // Plate rows are left out while CurChukoShinki is true; the 希望 rows above them carry no such
    // condition.
    ocrrow::plateRows(a, OcrWhen::Plated);
    a << ocrrow::boxes(QStringLiteral("車台番号"), OcrFrom::Panel, 12, 23, 6)
      << ocrrow::marks(QStringLiteral("車台マーク"), 12, 23);
    ocrrow::tailRows(a, 35, 47, 17, 19);

    QVector<OcrPrintRow>& b = t.tableB;
    // Each party field has its own check box, so a name can print without its address and the
    // other way round.
    b << ocrrow::dateAndOffice() << ocrrow::name(QStringLiteral("所有者氏名"), 1, 85, OcrWhen::Check1, 0)
      << ocrrow::name(QStringLiteral("所有者住所"), 2, 102, OcrWhen::Check1, 1)
      << ocrrow::name(QStringLiteral("使用者氏名"), 3, 85, OcrWhen::Check1, 2)
      << ocrrow::name(QStringLiteral("使用者住所"), 4, 102, OcrWhen::Check1, 3)
      << ocrrow::way(QStringLiteral("受検者"), OcrWay::Applicant, 5, 1, OcrWhen::Always, 188)
      << ocrrow::name(QStringLiteral("請求者氏名1"), 7, 85)
      << ocrrow::name(QStringLiteral("請求者住所1"), 8, 102)
      << ocrrow::name(QStringLiteral("請求者氏名2"), 9, 85)
      << ocrrow::name(QStringLiteral("請求者住所2"), 10, 102)
      << ocrrow::cut(QStringLiteral("交付理由"), OcrFrom::Text1, 11, 110)
      << OcrPrintRow{QStringLiteral("使用の本拠の位置"),
                     OcrWay::Text,
                     OcrFrom::Combo,
                     0,
                     1,
                     0,
                     OcrWhen::ComboPrints,
                     0,
                     {}}
      << ocrrow::way(QStringLiteral("OCR会社名"), OcrWay::Company, 0, 4, OcrWhen::Remark, 84)
      << ocrrow::text(QStringLiteral("車両登録番号"), OcrFrom::CarId, 0) << ocrrow::tick();
    return t;
}

OcrSheetTraits makeSheet3S()
{
    OcrSheetTraits t;
    t.screen = ScreenId::OCRForm3S;
    t.caption = QStringLiteral("ＯＣＲ申請書 (専用３号)");
    t.tableFile = QStringLiteral("OCRForm3S.tsv");
    t.layoutName = QStringLiteral("OCR(専用3号)");
    t.certItem = QStringLiteral("証明書指示");
    t.failureTitle = QStringLiteral("OCR申請書(専用3号)印字");
    t.topDivisor = 10;
    t.plateFill = OcrPlateFill::Always;
    // Box 8 is printed at NOx and box 41, in the list below, at 証明書指示.
    t.hideWithCertificate = {{ocrctl::Caption, 24}, {ocrctl::Box, 8}};
    t.hideWithoutCertificate =
        ocrrow::run(ocrctl::Caption, 34, 39) + QVector<OcrControlRef>{{ocrctl::Box, 41}};
    // Each entry pairs an item name with the layout lines that belong to it, and one name can
    // stand for several lines: OCR会社名7 brings 5 and 6 along, and 法人代表者 brings the 法人名称 items. 法人名称
    // and 法人名称2 share the height 111.0, so a name on one line sits where the second of two lines
    // would, with 法人名称1 4 above and the representative 4 below.
    t.layoutAdditions = {
        {QStringLiteral("区分マーク"), {QStringLiteral("区分マーク          , 12,  58.50,  46.50")}},
        {QStringLiteral("OCR会社名7"),
         {QStringLiteral("OCR会社名5         ,  10,     233,   143.5"),
          QStringLiteral("OCR会社名6         ,  10,     233,   148.5"),
          QStringLiteral("OCR会社名7         ,  10,     233,   153.5")}},
        {QStringLiteral("法人代表者"),
         {QStringLiteral("法人名称           ,  12,      40,   111.0"),
          QStringLiteral("法人名称1          ,  12,      40,   107.0"),
          QStringLiteral("法人名称2          ,  12,      40,   111.0"),
          QStringLiteral("法人代表者         ,  12,      40,   115.0")}},
        {QStringLiteral("電子保適"), {QStringLiteral("電子保適            ,  8,  27.00, 155.25")}, true}};
    t.fill = OcrFill_Sheet3S;
    // Without tabs, the controls count as being on the shown page and the sheet state keeps a
    // single frame, entry 0; tabCaptions and tabFocus are therefore not set.
    t.tabCount = 0;
    t.commandTips = {QStringLiteral("継続検査申請書（専用５号様式）の印字を行ないます。"),
                     QStringLiteral("継続検査申請書印字処理を中断します。"),
                     QStringLiteral("継続検査申請書（専用５号様式）の印刷プレビュー")};
    t.boxExits = {{40, {ocrctl::Date, 0}}};
    // The boxes used by the print rows start at 1 on this sheet, not at 0 as on the other two.
    t.firstBoxAfterText0 = 1;
    t.checkEnablesFields = false;
    t.odometerPanels = {35, 38};
    t.odometerBox = 40;
    // There are only seven chassis panels, 12 to 18, matching the seven boxes of the 車台番号 row, and
    // no ranges for the plate or the 希望 number.
    t.editPanels = {{{12, 18}, 2}, {{35, 40}, 3}};
    t.parties = {{3, QStringLiteral("使用者の氏名"), true}, {4, QStringLiteral("使用者の住所"), false}};
    t.partyRules = OcrPartyRules::CorpUser;
    t.chassisKind = 6;
    t.chassisMidForm = false;
    t.chassisDigitsOnly = true;
    t.mileageFirst = 35;
    t.officeList = false;
    t.confirmLine = QStringLiteral("ＯＣＲ申請書(専用３号様式)を印字します。");
    t.paperIndex = 6;
    t.paperName = QStringLiteral("OCR(専用3号2005)");
    t.formPosX = 1;
    t.formPosY = 0;
    t.storesRepresentative = true;
    t.noteSheet = 0;
    t.certUpperPreset = 0;

    QVector<OcrPrintRow>& a = t.tableA;
    a << ocrrow::text(QStringLiteral("１３４０の次"), OcrFrom::Text1, 0);
    const char16_t* singles[] = {u"手数料", u"有効期間", u"出張", u"処理1", u"処理2",
                                 u"例外",   u"制限解除", u"NOx",  u"NOx･PM"};
    // Entry 0 reads box 1 and entry 8 reads box 9.
    for (int i = 0; i < 9; ++i)
        a << ocrrow::box(QString::fromUtf16(singles[i]), 1 + i);
    a << ocrrow::box(QStringLiteral("証明書指示"), 41);
    ocrrow::plateRows(a, OcrWhen::Plated);
    a << ocrrow::boxes(QStringLiteral("車台番号"), OcrFrom::Panel, 12, 7, 6)
      << ocrrow::marks(QStringLiteral("車台マーク"), 12, 7);
    ocrrow::tailRows(a, 35, 40, 10, 12);

    ocrrow::corpUserApplicantRows(t.tableB);
    return t;
}

} // namespace

const QVector<print::ScreenPlace>& OcrSheetTraits::places() const
{
    // The table is read on first use and then kept, so later calls return the same list. An empty
    // result is not remembered as read, and the next call loads again.
    if (placesRead.isEmpty())
        placesRead = print::ScreenPlaces_Load(QStringLiteral(":/screens/") + tableFile);
    return placesRead;
}

const OcrSheetTraits& ocrSheet1()
{
    // Built once, on the first call, and kept until the program ends. OcrSheetState stores only a
    // pointer to its traits, so they have to outlive every state made from them.
    static const OcrSheetTraits t = makeSheet1();
    return t;
}

const OcrSheetTraits& ocrSheet3()
{
    static const OcrSheetTraits t = makeSheet3();
    return t;
}

const OcrSheetTraits& ocrSheet3S()
{
    static const OcrSheetTraits t = makeSheet3S();
    return t;
}

} // namespace lm::forms
