/*
 * Describes the sheet for continued and temporary inspection, the re-issues and the inspection
 * records, and fills it for a job. The traits link the application kinds to the code in the first
 * box and give the numbers that the print rows and the fill share. The fill first settles the
 * kind, which depends on whether the job is one without plates, and then goes on to the chassis,
 * mileage, workshop, office, parties and examinee. The company lines and the certificate preset
 * are written only under their own conditions.
 */
#include "forms/ocr_light/ui/OCRFormK3_2009.h"

#include "base/text_helpers.h"
#include "forms/ocr/ocr_load.h"
#include "forms/ocr/ocr_print_rows.h"
#include "forms/ocr_light/ui/ocr_light.h"

namespace lm::forms
{

namespace
{

OcrSheetTraits makeK3Sheet()
{
    OcrSheetTraits t = OcrLight_BaseTraits();
    t.screen = ScreenId::OCRFormK3_2009;
    t.caption = QStringLiteral("ＯＣＲ申請書 (３号) 軽自動車");
    t.tableFile = QStringLiteral("OCRFormK3_2009.tsv");
    t.layoutName = QStringLiteral("OCR(軽3号2009)");
    t.layoutName2019 = QStringLiteral("OCR(軽3号2019)");
    t.certItem = QStringLiteral("証明書指示");
    t.failureTitle = QStringLiteral("OCR申請書(3号2009)印字");
    t.hideWithoutCertificate = {{ocrctl::Caption, 23},
                                {ocrctl::Caption, 24},
                                {ocrctl::Caption, 31},
                                {ocrctl::Caption, 32},
                                {ocrctl::Box, 14}};
    t.layoutAdditions = {
        {QStringLiteral("電子保適"), {QStringLiteral("電子保適            ,  8, 113.50,  84.25")}, true}};
    t.fill = OcrFill_SheetK3;
    t.tabCount = 2;
    t.tabCaptions = {QStringLiteral("OCR"), QStringLiteral("住所・氏名欄")};
    t.commandTips = {QStringLiteral("継続検査申請書（第３号様式）の印字を行ないます。"),
                     QStringLiteral("継続検査申請書印字処理を中断します。"),
                     QStringLiteral("継続検査申請書（第３号様式）の印刷プレビュー")};
    // 業務種別 and the application kinds keep step: 2 継続検査, 3 臨時検査; the re-issues write 9, the
    // certificate of inspection records 7.
    t.codeBoxes = 1;
    const QString reissue = QStringLiteral("9");
    // The list position is the number of the Kind option, so entries must not be moved. Option 0
    // writes 2, option 4 writes 3, option 7 writes 7, and options 2, 3, 5 and 6 share 9. Option 1
    // has an empty entry.
    t.kindCodes = {{QStringLiteral("2"), {}},
                   {},
                   {reissue, {}},
                   {reissue, {}},
                   {QStringLiteral("3"), {}},
                   {reissue, {}},
                   {reissue, {}},
                   {QStringLiteral("7"), {}}};
    // The way back from a typed code to its option: 2 selects Kind 0 and 3 selects Kind 4. A 9
    // could mean any of four options, so it has no entry.
    t.wayBack = {{2, 0}, {3, 4}};
    t.boxExits = {{47, {ocrctl::Date, 0}}};
    t.firstBoxAfterText0 = 0;
    t.downFromText0 = 1;
    t.tabFocus = {{{ocrctl::Text1, 0}}, ocrrow::run(ocrctl::Text1, 1, 5)};
    t.odometerPanels = {35, 38};
    t.odometerBox = 47;
    // The ranges repeat the spans used elsewhere: 12 to 31 are the 20 chassis panels from
    // chassisFirst, and 42 is also kiboFirst. A moved field has to be changed in both places.
    t.editPanels = {{{0, 11}, 0}, {{12, 31}, 2}, {{42, 49}, 1}, {{35, 40}, 3}};
    t.parties = {{1, QStringLiteral("使用者の氏名"), true},
                 {2, QStringLiteral("使用者の住所"), false},
                 {3, QStringLiteral("所有者の氏名"), true},
                 {4, QStringLiteral("所有者の住所"), false}};
    t.kiboFirst = 42;
    t.chassisFirst = 12;
    t.chassisKind = 9;
    t.mileageFirst = 35;
    t.confirmLine = QStringLiteral("ＯＣＲ申請書(３号様式)を印字します。");
    t.paperIndex = 9;
    t.paperName = QStringLiteral("OCR(軽3号2009)");
    t.paperName2019 = QStringLiteral("OCR(軽3号2019)");
    t.formPosX = 53;
    t.formPosY = 52;
    t.previewOfsX = 1.0f;
    t.previewOfsY = -5.2f;
    t.noteSheet = 5;
    t.certUpperPreset = 5;

    QVector<OcrPrintRow>& a = t.tableA;
    a << ocrrow::text(QStringLiteral("００３０の次"), OcrFrom::Text1, 0);
    // As the index is passed straight on as the box number, 業務種別 must stay first: it is the code
    // box that kindCodes writes. The thirteen names cover Box 0 to Box 12.
    const char16_t* singles[] = {u"業務種別", u"車両提示", u"手数料",  u"再交付", u"証明書",
                                 u"用途1",    u"用途2",    u"標板1",   u"標板2",  u"処理1",
                                 u"処理2",    u"例外",     u"制限解除"};
    for (int i = 0; i < 13; ++i)
        a << ocrrow::box(QString::fromUtf16(singles[i]), i);
    a << ocrrow::box(QStringLiteral("証明書指示"), 14);
    ocrrow::kiboRows(a, 42);
    a << ocrrow::boxes(QStringLiteral("車台番号"), OcrFrom::Panel, 12, 20, 6)
      << ocrrow::marks(QStringLiteral("車台マーク"), 12, 20);
    ocrrow::plateRows(a, OcrWhen::Plated, 3);
    a << ocrrow::box(QStringLiteral("小板"), 13)
      << ocrrow::boxes(QStringLiteral("整備工場1"), OcrFrom::Panel, 58, 2, 6, OcrWhen::Check2, 2)
      << ocrrow::boxes(QStringLiteral("整備工場2"), OcrFrom::Panel, 60, 5, 6, OcrWhen::Check2, 2)
      << ocrrow::box(QStringLiteral("定期点検"), 17) << ocrrow::box(QStringLiteral("受検形態"), 18);
    ocrrow::deviceRows(a, 19);
    a << ocrrow::boxes(QStringLiteral("走行距離"), OcrFrom::Panel, 35, 4, 6, OcrWhen::Check2, 1)
      << ocrrow::box(QStringLiteral("走行距離?"), 47, OcrWhen::Check2, 1);

    QVector<OcrPrintRow>& b = t.tableB;
    // The four name and address rows for Text1(1) to Text1(4) depend on Check1(0) to Check1(3) in
    // the same order. The fill sets these four ticks at its end.
    b << ocrrow::dateAndOffice(QStringLiteral("軽協名"))
      << ocrrow::literal(QStringLiteral("DUMMY(絶対取るな)"), QStringLiteral(" "))
      << ocrrow::name(QStringLiteral("申請者氏名"), 1, 70, OcrWhen::Check1, 0)
      << ocrrow::name(QStringLiteral("申請者住所"), 2, 75, OcrWhen::Check1, 1)
      << ocrrow::name(QStringLiteral("請求者氏名"), 3, 70, OcrWhen::Check1, 2)
      << ocrrow::name(QStringLiteral("請求者住所"), 4, 75, OcrWhen::Check1, 3)
      << ocrrow::cut(QStringLiteral("交付理由"), OcrFrom::Text1, 11, 75)
      << ocrrow::way(QStringLiteral("受検者"), OcrWay::Applicant, 5, 1, OcrWhen::Always, 180)
      << ocrrow::way(QStringLiteral("OCR会社名"), OcrWay::Company, 0, 4, OcrWhen::Remark, 90)
      << ocrrow::cut(QStringLiteral("変更事項"), OcrFrom::Text1, 14, 75) << ocrrow::tick();
    return t;
}

} // namespace

const OcrSheetTraits& ocrSheetK3()
{
    static const OcrSheetTraits t = makeK3Sheet();
    return t;
}

void OcrFill_SheetK3(OcrSheetState& st, const OcrSettings& cfg)
{
    const SharyoRec& v = st.sharyo;
    // For a job without plates the first kind is switched off, and the vehicle's use goes into Box
    // 5 and its private or business use into Box 6. Infant vehicles get no special code here, as
    // the last argument is false.
    if (st.CurChukoShinki) {
        st.setCheck(ocrctl::Kind, 0, 0);
        OcrLight_UseBoxes(st, 5, 6, false);
    } else {
        // 継続検査, which writes its 2 into 業務種別.
        st.setCheck(ocrctl::Kind, 0, 1);
    }
    st.EditChassisNo = v.車台番号;
    OcrFill_Chassis(st);
    OcrFill_Mileage(st, 35, 6);
    OcrFill_Workshop(st);
    OcrFill_Office(st);
    st.setText1(1, st.kokyaku.依頼者);
    st.setText1(2, st.kokyaku.依頼者住所);
    st.setText1(3, st.kokyaku.使用者);
    st.setText1(4, st.kokyaku.使用者住所);
    OcrLight_Examinee(st, cfg, 5);
    // The company lines are shared out over two fields, Text1(12) and Text1(13). With another
    // remark setting both fields keep what they held.
    if (cfg.remark == 1) {
        st.setText1(12, Text_JoinLines(cfg.company, 2));
        st.setText1(13, Text_JoinLines(cfg.company, 4, 3));
    }
    // Box 14 is hidden on paper without the certificate instruction, so its visible state must be
    // settled before this point.
    if (st.at(ocrctl::Box, 14).Visible)
        st.setImText2(14, cfg.certUpper);
    // Each party row starts out ticked, whatever the kind of job.
    for (int k = 0; k < 4; ++k)
        st.setCheck(ocrctl::Check1, k, 1);
    st.setCheck(ocrctl::Check2, 0, v.電子保適 != 0 ? 1 : 0);
}

} // namespace lm::forms
