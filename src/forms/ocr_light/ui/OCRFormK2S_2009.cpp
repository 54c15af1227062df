/*
 * Describes one light-vehicle sheet and fills its state for a job. The shared light traits come
 * first, this sheet's own values overwrite them, and the print rows are then appended to two
 * tables. The finished description also carries the fill step, which hands the work to the fill
 * shared under the corporate-user rules. Control and panel numbers tie the traits, the print rows
 * and the fill together, so a number changed in one place has to change in the others.
 */
#include "forms/ocr_light/ui/OCRFormK2S_2009.h"

#include "forms/ocr/ocr_load.h"
#include "forms/ocr/ocr_print_rows.h"
#include "forms/ocr_light/ui/ocr_light.h"

namespace lm::forms
{

namespace
{

OcrSheetTraits makeK2SSheet()
{
    // The base has to come first, because later assignments replace some of its values:
    // plateMarkFirst goes from 3 to 0 and chassisMidForm from true to false.
    OcrSheetTraits t = OcrLight_BaseTraits();
    t.screen = ScreenId::OCRFormK2S_2009;
    t.caption = QStringLiteral("ＯＣＲ申請書 (専用２号) 軽自動車");
    t.tableFile = QStringLiteral("OCRFormK2S_2009.tsv");
    t.layoutName = QStringLiteral("OCR(軽専用2号2009)");
    t.layoutName2019 = QStringLiteral("OCR(軽専用2号2019)");
    t.certItem = QStringLiteral("証明書指示");
    t.failureTitle = QStringLiteral("軽OCR申請書(専用2号)印字");
    // Its registration number comes from the job's vehicle ID only.
    t.plateTagsAtLoad = false;
    t.plateFill = OcrPlateFill::Always;
    t.plateMarkFirst = 0;
    t.kiboMarkFirst = -1;
    // Box 8 is the certificate instruction: it is hidden here, printed by its row in tableA and
    // passed to OcrFill_CorpUser. The three numbers must stay equal.
    t.hideWithoutCertificate =
        ocrrow::run(ocrctl::Caption, 40, 43) + QVector<OcrControlRef>{{ocrctl::Box, 8}};
    t.layoutAdditions = {
        {QStringLiteral("OCR会社名7"),
         {QStringLiteral("OCR会社名5         ,  10,     233,   143.5"),
          QStringLiteral("OCR会社名6         ,  10,     233,   148.5"),
          QStringLiteral("OCR会社名7         ,  10,     233,   153.5")}},
        {QStringLiteral("法人代表者"),
         {QStringLiteral("法人名称           ,  12,      40,    87.0"),
          QStringLiteral("法人名称1          ,  12,      40,    83.0"),
          QStringLiteral("法人名称2          ,  12,      40,    87.0"),
          QStringLiteral("法人代表者         ,  12,      40,    91.0")}},
        {QStringLiteral("電子保適"), {QStringLiteral("電子保適            ,  8,  17.00, 167.25")}, true}};
    t.fill = OcrFill_SheetK2S;
    t.tabCount = 0;
    t.commandTips = {QStringLiteral("継続検査申請書（軽専用第２号様式）の印字を行ないます。"),
                     QStringLiteral("継続検査申請書印字処理を中断します。"),
                     QStringLiteral("継続検査申請書（軽専用第２号様式）の印刷プレビュー")};
    t.datesWithoutExitKey = {};
    t.boxExits = {{40, {ocrctl::Date, 0}}};
    t.firstBoxAfterText0 = 1;
    t.downFromText0 = 1;
    t.checkEnablesFields = false;
    t.odometerPanels = {35, 38};
    t.odometerBox = 40;
    t.editPanels = {{{12, 18}, 2}, {{35, 40}, 3}};
    t.parties = {{3, QStringLiteral("使用者の氏名"), true}, {4, QStringLiteral("使用者の住所"), false}};
    t.partyRules = OcrPartyRules::CorpUser;
    t.plateFirst = -1;
    // The chassis number takes panels 12 to 18 here, 7 places. The first range of editPanels and
    // the 7 boxes and 7 marks printed from 12 cover the same span.
    t.chassisFirst = 12;
    t.chassisKind = 10;
    t.chassisMidForm = false;
    t.mileageFirst = 35;
    t.officeList = false;
    t.confirmLine = QStringLiteral("ＯＣＲ申請書(軽専用２号様式)を印字します。");
    t.paperIndex = 10;
    t.paperName = QStringLiteral("OCR(専用2号2009)");
    t.paperName2019 = QStringLiteral("OCR(専用2号2019)");
    t.formPosX = 55;
    t.formPosY = 54;
    t.previewOfsX = 1.0f;
    t.previewOfsY = -4.2f;
    t.storesRepresentative = true;
    t.noteSheet = 6;
    t.certUpperPreset = 4;

    QVector<OcrPrintRow>& a = t.tableA;
    a << ocrrow::text(QStringLiteral("１３４０の次"), OcrFrom::Text1, 0)
      << ocrrow::box(QStringLiteral("車両提示"), 1) << ocrrow::box(QStringLiteral("手数料"), 2)
      << ocrrow::box(QStringLiteral("証明書指示"), 8) << ocrrow::box(QStringLiteral("処理1"), 3)
      << ocrrow::box(QStringLiteral("処理2"), 4) << ocrrow::box(QStringLiteral("例外"), 5)
      << ocrrow::box(QStringLiteral("制限解除"), 6);
    ocrrow::plateRows(a, OcrWhen::Plated);
    a << ocrrow::box(QStringLiteral("小板"), 7)
      << ocrrow::boxes(QStringLiteral("車台番号"), OcrFrom::Panel, 12, 7, 6)
      << ocrrow::marks(QStringLiteral("車台マーク"), 12, 7);
    ocrrow::tailRows(a, 35, 40, 10, 12);

    ocrrow::corpUserApplicantRows(t.tableB);
    return t;
}

} // namespace

const OcrSheetTraits& ocrSheetK2S()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const OcrSheetTraits t = makeK2SSheet();
    return t;
}

void OcrFill_SheetK2S(OcrSheetState& st, const OcrSettings& cfg)
{
    OcrFill_CorpUser(st, cfg, 8);
}

} // namespace lm::forms
