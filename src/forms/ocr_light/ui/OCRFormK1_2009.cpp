/*
 * Describes one light-vehicle application sheet as data and fills a newly opened one from its
 * vehicle and customer records. The traits are built once and shared by reference; they hold box
 * and panel numbers, focus and key rules, two tables of print rows, and a pointer to the fill
 * function. The fill writes texts, boxes and checks into the sheet's state, taking the party box
 * numbers back from those same traits. Many numbers therefore occur several times, in the traits,
 * the print rows and the fill, and have to be changed together.
 */
#include "forms/ocr_light/ui/OCRFormK1_2009.h"

#include "forms/ocr/ocr_load.h"
#include "forms/ocr/ocr_parties.h"
#include "forms/ocr/ocr_print_rows.h"
#include "forms/ocr_light/ui/ocr_light.h"
#include "print/ocr_boxes.h"

namespace lm::forms
{

namespace
{

// The user's (first) and the owner's (second) name and address boxes, the same-as boxes 90, 111 and 150
// and the base location's boxes.
OcrPartyBoxes partyBoxes()
{
    // The owner... fields hold the first party's boxes and the user... fields the second's,
    // whatever the names suggest: firstKind is 使用者, and the fill puts k.使用者 into the boxes from
    // ownerName (28) and k.依頼者 into those from userName (91).
    OcrPartyBoxes b;
    b.ownerName = 28;
    b.ownerAddress = 48;
    b.userSame = 90;
    b.userName = 91;
    b.userAddressSame = 111;
    b.userAddress = 112;
    b.baseSame = 150;
    b.baseAddress = 151;
    b.firstKind = QStringLiteral("使用者");
    b.secondKind = QStringLiteral("所有者");
    b.chomeWidth = {16, 14, 14};
    b.sameFillsSecond = true;
    b.baseField = 2;
    b.basePrefectureParty = kFirstParty;
    return b;
}

// Starts from the traits common to the light sheets and overrides what differs here, so a trait
// not assigned below keeps its base value. The print rows are appended to the tables the base
// hands over.
OcrSheetTraits makeK1Sheet()
{
    OcrSheetTraits t = OcrLight_BaseTraits();
    t.screen = ScreenId::OCRFormK1_2009;
    t.caption = QStringLiteral("ＯＣＲ申請書 (１号) 軽自動車");
    t.tableFile = QStringLiteral("OCRFormK1_2009.tsv");
    t.layoutName = QStringLiteral("OCR(軽1号2009)");
    t.layoutName2019 = QStringLiteral("OCR(軽1号2019)");
    t.certItem = QStringLiteral("証明書指示1");
    t.failureTitle = QStringLiteral("軽OCR申請書(1号)印字");
    // The newer papers have two certificate-instruction boxes under one caption, the older 2009 one box 13.
    t.hideWithCertificate = {{ocrctl::Caption, 106}};
    // Box 84 can be hidden by this list, which is why the fill tests Visible before writing a
    // certificate preset into it.
    t.hideWithoutCertificate =
        ocrrow::run(ocrctl::Caption, 121, 124) + QVector<OcrControlRef>{{ocrctl::Box, 84}};
    t.layoutAdditions = {
        {QStringLiteral("電子保適"), {QStringLiteral("電子保適            ,  8, 195.50, 174.00")}, true}};
    t.fill = OcrFill_SheetK1;
    t.tabCount = 3;
    t.tabCaptions = {QStringLiteral("OCR - ①"), QStringLiteral("OCR - ②"), QStringLiteral("氏名・住所欄")};
    t.commandTips = {QStringLiteral("軽ＯＣＲ申請書（第１号様式）の印字を行ないます。"),
                     QStringLiteral("軽ＯＣＲ申請書印字処理を中断します。"),
                     QStringLiteral("軽ＯＣＲ申請書（第１号様式）の印刷プレビュー")};
    // The six application kinds act as one choice; only 新規検査 writes a business kind.
    t.codeBoxes = 1;
    t.kindCodes = {{QStringLiteral("1"), {}}, {}, {}, {}, {}, {}};
    t.kindOffEmpties = true;
    t.kindFocusesCode = true;
    // Each range is the tail of one address block and begins 14 boxes after its first box: 48 + 14
    // = 62, 112 + 14 = 126, 151 + 14 = 165. The fill disables the marks of the first two ranges by
    // the same numbers.
    t.markedBoxes = {{62, 83}, {126, 147}, {165, 186}};
    t.nameBoxes = {{28, 47}, {91, 110}};
    t.markClick = OcrMarkClick::ToggleNonNumeric;
    t.captionNeedsEnabled = true;
    t.boxExits = {{83, {ocrctl::Box, 0}}, {244, {ocrctl::Date, 0}}};
    t.backspaceStays = 90;
    t.boxesWithoutExitKey = {83, 207};
    t.firstBoxAfterText0 = 0;
    t.downFromText0 = -1;
    t.comboEnterTarget = {ocrctl::Command, 0};
    // Page 1 starts on the owner's boxes when they print, else on the base location's.
    t.tabFocus = {
        {{ocrctl::Text1, 0}}, {{ocrctl::Box, 90}, {ocrctl::Box, 150}}, ocrrow::run(ocrctl::Text1, 1, 5)};
    t.odometerPanels = {49, 52};
    t.odometerBox = 207;
    // These ranges agree with the starts given below and with table A: the chassis number has
    // panels 12 to 31, 20 in all, and the mileage begins at 49. Panels 32 to 40, type designation
    // and category, belong to no range.
    t.editPanels = {{{0, 11}, 0}, {{12, 31}, 2}, {{41, 48}, 1}, {{49, 54}, 3}};
    // The numbers are Text1 indexes. The fill writes 1 to 4, and table B prints 1 to 8 by the same
    // numbers.
    t.parties = {{1, QStringLiteral("使用者の氏名"), true},   {2, QStringLiteral("使用者の住所"), false},
                 {3, QStringLiteral("所有者の氏名"), true},   {4, QStringLiteral("所有者の住所"), false},
                 {5, QStringLiteral("旧使用者の氏名"), true}, {6, QStringLiteral("旧使用者の住所"), false},
                 {7, QStringLiteral("旧所有者の氏名"), true}, {8, QStringLiteral("旧所有者の住所"), false}};
    t.partyRules = OcrPartyRules::OwnerCodes;
    t.partyBoxes = partyBoxes();
    t.kiboFirst = 41;
    t.chassisFirst = 12;
    t.chassisKind = 7;
    // Sheet no. 1 takes the chassis number as typed (its boxes show it upper-cased) and all its digits.
    t.chassisUpper = false;
    t.chassisDigitsOnly = false;
    t.mileageFirst = 49;
    t.confirmLine = QStringLiteral("軽ＯＣＲ申請書(１号様式)を印字します。");
    t.confirmTitle = QStringLiteral("軽ＯＣＲ申請書印字確認");
    t.paperIndex = 7;
    t.paperName = QStringLiteral("OCR(軽1号2009)");
    t.paperName2019 = QStringLiteral("OCR(軽1号2019)");
    t.formPosX = 49;
    t.formPosY = 48;
    t.previewOfsX = 2.0f;
    t.previewOfsY = -4.2f;
    t.noteSheet = 3;
    t.certUpperPreset = 8; // OCR証明初期値(軽1右): the right (or only) box 13
    t.certLowerPreset = 7; // OCR証明初期値(軽1左): the left box 84

    QVector<OcrPrintRow>& a = t.tableA;
    a << ocrrow::text(QStringLiteral("００１０の次"), OcrFrom::Text1, 0);
    const char16_t* singles[] = {u"業務種別", u"車両提示", u"手数料",   u"補助シート", u"用途1",
                                 u"用途2",    u"標板1",    u"標板2",    u"備考欄",     u"処理1",
                                 u"処理2",    u"例外",     u"制限解除", u"証明書指示"};
    // The position in singles is the box number, so the order of the names matters: 業務種別 is box 0
    // and 証明書指示 box 13.
    for (int i = 0; i < 14; ++i)
        a << ocrrow::box(QString::fromUtf16(singles[i]), i);
    // Box 13 gets a second row here, under the name used where there are two certificate boxes;
    // the loop above has already added it as 証明書指示.
    a << ocrrow::box(QStringLiteral("証明書指示1"), 13) << ocrrow::box(QStringLiteral("証明書指示2"), 84)
      << ocrrow::box(QStringLiteral("小板"), 14);
    ocrrow::kiboRows(a, 41);
    ocrrow::plateRows(a, OcrWhen::RegNoPlated, 3);
    a << ocrrow::boxes(QStringLiteral("車台番号"), OcrFrom::Panel, 12, 20, 6)
      << ocrrow::marks(QStringLiteral("車台マーク"), 12, 20)
      << ocrrow::box(QStringLiteral("車台番号変更"), 15)
      << ocrrow::boxes(QStringLiteral("所有者コード"), OcrFrom::Box, 22, 5, 6)
      << ocrrow::box(QStringLiteral("使用者"), 27) << ocrrow::box(QStringLiteral("流通確認"), 16)
      << ocrrow::boxes(QStringLiteral("販売店コード1"), OcrFrom::Box, 17, 2, 6)
      << ocrrow::boxes(QStringLiteral("販売店コード2"), OcrFrom::Box, 19, 3, 6);
    // Put on the rows of both parties' names and addresses. The base location's rows are added
    // without it.
    const OcrWhen c = OcrWhen::ChukoPrint;
    a << ocrrow::boxes(QStringLiteral("OCR使用者氏名"), OcrFrom::Box, 28, 20, 11, c);
    ocrrow::addressRows(a, QStringLiteral("使用者住所"), 48, c);
    a << ocrrow::box(QStringLiteral("所有者氏名同じ"), 90, c)
      << ocrrow::boxes(QStringLiteral("OCR所有者氏名"), OcrFrom::Box, 91, 20, 11, c)
      << ocrrow::box(QStringLiteral("所有者住所同じ"), 111, c);
    ocrrow::addressRows(a, QStringLiteral("所有者住所"), 112, c);
    a << ocrrow::box(QStringLiteral("使用本拠同じ"), 150);
    ocrrow::addressRows(a, QStringLiteral("使用本拠住所"), 151);
    a << ocrrow::box(QStringLiteral("使用者?"), 27)
      << ocrrow::boxes(QStringLiteral("型式指定番号"), OcrFrom::Panel, 32, 5, 6)
      << ocrrow::boxes(QStringLiteral("類別区分番号"), OcrFrom::Panel, 37, 4, 6)
      << ocrrow::boxes(QStringLiteral("走行距離"), OcrFrom::Panel, 49, 4, 6, OcrWhen::Check2, 1)
      << ocrrow::box(QStringLiteral("走行距離?"), 207, OcrWhen::Check2, 1)
      << ocrrow::boxes(QStringLiteral("整備工場1"), OcrFrom::Panel, 58, 2, 6, OcrWhen::Check2, 2)
      << ocrrow::boxes(QStringLiteral("整備工場2"), OcrFrom::Panel, 60, 5, 6, OcrWhen::Check2, 2)
      << ocrrow::box(QStringLiteral("車体塗色"), 187) << ocrrow::box(QStringLiteral("車製作元号"), 200)
      << ocrrow::boxes(QStringLiteral("車製作年月日"), OcrFrom::Box, 201, 6, 6)
      << ocrrow::box(QStringLiteral("定期点検"), 215) << ocrrow::box(QStringLiteral("受検形態"), 216);
    ocrrow::deviceRows(a, 217);

    QVector<OcrPrintRow>& b = t.tableB;
    // The last argument of these four rows, 0 to 3, is the text number less one and corresponds to
    // Check1 0 to 3, which the fill ticks when this printing is on. The former parties' rows, 5 to
    // 8, carry no such condition.
    const OcrWhen named = OcrWhen::ChukoPrintCheck1;
    b << ocrrow::dateAndOffice(QStringLiteral("軽協名"))
      << ocrrow::literal(QStringLiteral("DUMMY(絶対取るな)"), QStringLiteral(" "))
      << ocrrow::name(QStringLiteral("使用者氏名"), 1, 65, named, 0)
      << ocrrow::name(QStringLiteral("使用者住所"), 2, 75, named, 1)
      << ocrrow::name(QStringLiteral("所有者氏名"), 3, 65, named, 2)
      << ocrrow::name(QStringLiteral("所有者住所"), 4, 75, named, 3)
      << ocrrow::cut(QStringLiteral("変更事項"), OcrFrom::Text1, 11, 36)
      << ocrrow::name(QStringLiteral("旧使用者氏名"), 5, 65)
      << ocrrow::name(QStringLiteral("旧使用者住所"), 6, 75)
      << ocrrow::name(QStringLiteral("旧所有者氏名"), 7, 65)
      << ocrrow::name(QStringLiteral("旧所有者住所"), 8, 75)
      << ocrrow::way(QStringLiteral("受検者"), OcrWay::Applicant, 9, 1, OcrWhen::Always, 82)
      << ocrrow::tick();
    return t;
}

// Both ends are included, and numbers the sheet has no control for are skipped. Only Enabled
// changes; a text already filled in stays.
void disable(OcrSheetState& st, const QString& control, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (st.has(control, i))
            st.at(control, i).Enabled = false;
}

} // namespace

const OcrSheetTraits& ocrSheetK1()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const OcrSheetTraits t = makeK1Sheet();
    return t;
}

// Texts 1 and 2 must be set before 3 and 4, because the second party is compared with the first
// through the state, not through the record.
void OcrFill_SheetK1(OcrSheetState& st, const OcrSettings& cfg)
{
    const SharyoRec& v = st.sharyo;
    const KokyakuRec& k = st.kokyaku;
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    if (st.CurChukoShinki)
        OcrLight_UseBoxes(st, 4, 5, true);
    st.EditChassisNo = v.車台番号;
    OcrFill_Chassis(st);
    OcrFill_TypeDesignation(st, 32);
    OcrFill_Office(st);
    // The user's and the owner's sections print only with 中古新規印字; their marks stay grey otherwise.
    const quint32 colour = cfg.chukoShinkiPrint == 1 ? print::kLabelMarked : kLabelGray;
    st.setText1(1, k.使用者);
    print::Ocr_FillBoxes(st, st.imText1(1), b.nameCount, b.ownerName);
    st.setText1(2, k.使用者住所);
    OcrAddress_Code(st, st.imText1(2), b.firstKind, kFirstParty, b.ownerAddress, colour);
    st.setText1(3, k.依頼者);
    // Two empty names are equal too, so without the isEmpty test a customer with no names would
    // get the same-as mark. When the names match, box 90 becomes "1" and the name boxes from 91
    // are not filled here.
    if (st.imText1(3) == st.imText1(1) && !st.imText1(3).isEmpty()) {
        st.setImText2(b.userSame, QStringLiteral("1"));
    } else {
        st.setImText2(b.userSame, QString());
        print::Ocr_FillBoxes(st, st.imText1(3), b.nameCount, b.userName);
    }
    st.setText1(4, k.依頼者住所);
    // Decided apart from the name: two people at one address leave box 90 empty and set box 111 to
    // "1".
    if (st.imText1(4) == st.imText1(2) && !st.imText1(4).isEmpty()) {
        st.setImText2(b.userAddressSame, QStringLiteral("1"));
    } else {
        st.setImText2(b.userAddressSame, QString());
        OcrAddress_Code(st, st.imText1(4), b.secondKind, kSecondParty, b.userAddress, colour);
    }
    if (cfg.chukoShinkiPrint == 1) {
        for (int i = 0; i < 4; ++i)
            st.setCheck(ocrctl::Check1, i, 1);
    } else {
        // Runs after the filling, so the disabled boxes still hold their texts. 28 to 83 covers
        // the first party's name and address, 90 to 147 the second's with both same-as boxes; the
        // gap keeps certificate box 84 usable, and the base location from 150 on is untouched.
        disable(st, ocrctl::Box, 28, 83);
        disable(st, ocrctl::Box, 90, 147);
        disable(st, ocrctl::Mark, 62, 83);
        disable(st, ocrctl::Mark, 126, 147);
        disable(st, ocrctl::Text1, 1, 4);
        disable(st, ocrctl::Check1, 0, 3);
    }
    // The base location: the prefecture found in the user's address, coded unless the address lies there.
    if (!st.BaseLocation.isEmpty()) {
        st.at(ocrctl::Combo, 0).Text = st.BaseLocation;
        const QString base = st.text(ocrctl::Combo, 0);
        // A prefix test, and an empty string is a prefix of every address, so the outer check on
        // BaseLocation matters. With 東京都 as base and an address beginning 東京都, box 150 becomes "1"
        // and no address is coded.
        if (k.使用者住所.startsWith(base)) {
            st.setImText2(b.baseSame, QStringLiteral("1"));
        } else {
            st.setImText2(b.baseSame, QString());
            OcrAddress_Code(st, base, QStringLiteral("使用本拠地"), kBase, b.baseAddress);
        }
    }
    OcrLight_Examinee(st, cfg, 9);
    OcrFill_Workshop(st);
    OcrFill_Mileage(st, 49, 6);
    if (st.at(ocrctl::Box, 84).Visible)
        st.setImText2(84, cfg.certLower);
    if (st.at(ocrctl::Box, 13).Visible)
        st.setImText2(13, cfg.certUpper);
    st.setCheck(ocrctl::Check2, 0, v.電子保適 != 0 ? 1 : 0);
}

} // namespace lm::forms
