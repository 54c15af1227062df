/*
 * Describes the sheet that carries the full vehicle data and fills it from the job, the customer
 * and the car model. The traits and print rows are set up once; the fill then writes captions into
 * numbered panels and boxes, and the rows name those same numbers for printing. Car-model figures
 * pass through helpers that cut them into one character per panel and leave unknown values empty.
 * In the fill, reading the mileage has to come before composing its text. The numbering is the
 * contract between the two halves: moving a panel means changing the traits, the row and the fill
 * alike.
 */
#include "forms/ocr_light/ui/OCRFormK2_2009.h"

#include "forms/ocr/ocr_load.h"
#include "forms/ocr/ocr_print_rows.h"
#include "forms/ocr_light/ui/ocr_light.h"
#include "platform/vb/vb.h"
#include "store/car_model_master.h"

namespace lm::forms
{

namespace
{

// The values the car-model master keeps for a figure it does not know.
constexpr int kUnknownCapacity = 99;
constexpr int kUnknownWeight = 99999;
constexpr int kUnknownAxle = 32767;

OcrSheetTraits makeK2Sheet()
{
    OcrSheetTraits t = OcrLight_BaseTraits();
    t.screen = ScreenId::OCRFormK2_2009;
    t.caption = QStringLiteral("ＯＣＲ申請書 (２号) 軽自動車");
    t.tableFile = QStringLiteral("OCRFormK2_2009.tsv");
    t.layoutName = QStringLiteral("OCR(軽2号2009)");
    t.layoutName2019 = QStringLiteral("OCR(軽2号2019)");
    t.certItem = QStringLiteral("証明書指示");
    t.failureTitle = QStringLiteral("軽OCR申請書(2号)印字");
    // The 2009 paper without the certificate instruction lacks it and the newer fuel codes; "99 その他"
    // takes the place of the first of them.
    t.hideWithoutCertificate = ocrrow::run(ocrctl::Caption, 60, 61) + ocrrow::run(ocrctl::Caption, 150, 153) +
                               QVector<OcrControlRef>{{ocrctl::Box, 25}};
    t.moveWithoutCertificate = {{{ocrctl::Caption, 101}, {ocrctl::Caption, 150}}};
    t.fill = OcrFill_SheetK2;
    t.tabCount = 3;
    t.tabCaptions = {QStringLiteral("OCR - ①"), QStringLiteral("OCR - ②"), QStringLiteral("氏名・住所欄")};
    t.commandTips = {QStringLiteral("軽ＯＣＲ申請書（第２号様式）の印字を行ないます。"),
                     QStringLiteral("軽ＯＣＲ申請書印字処理を中断します。"),
                     QStringLiteral("軽ＯＣＲ申請書（第２号様式）の印刷プレビュー")};
    // Boxes 50 to 72 are the 23 places of the serial number, printed below as 23 boxes and 23
    // marks from 50.
    t.markedBoxes = {{50, 72}};
    // The first part of the modification notice number is the issuing office's name, printed 11 mm apart
    // as the office name is.
    t.nameBoxes = {{126, 129}};
    t.hyphenMarks = true;
    t.markClick = OcrMarkClick::ToggleOrWhiteAll;
    t.captionTrimmed = true;
    t.pairCodeBox = 23;
    t.pairFocusSecond = true;
    t.boxExits = {{24, {}}, {156, {ocrctl::Date, 0}}};
    t.backspaceStays = 50;
    t.boxesWithoutExitKey = {24};
    t.firstBoxAfterText0 = 0;
    t.downFromText0 = 0;
    t.tabFocus = {{{ocrctl::Text1, 0}},
                  {{ocrctl::Box, 50}},
                  {{ocrctl::Text1, 1}, {ocrctl::Text1, 2}, {ocrctl::Text1, 5}}};
    // Four panels, 12 to 15, hold one mileage digit each. OcrFill_SheetK2 writes them and the 走行距離
    // row prints them, so the span is repeated in mileageFirst and editPanels.
    t.odometerPanels = {12, 15};
    t.odometerBox = 122;
    t.odometerBoxHides = true;
    t.workshopPanels = {0, -1};
    t.editPanels = {{{0, 11}, 0}, {{95, 114}, 2}, {{75, 82}, 1}, {{12, 15}, 3}, {{83, 84}, 3}};
    t.parties = {{1, QStringLiteral("使用者の氏名"), true}, {2, QStringLiteral("使用者の住所"), false}};
    t.kiboFirst = 75;
    t.chassisFirst = 95;
    t.chassisKind = 8;
    t.mileageFirst = 12;
    t.confirmLine = QStringLiteral("軽ＯＣＲ申請書(２号様式)を印字します。");
    t.confirmTitle = QStringLiteral("軽ＯＣＲ申請書印字確認");
    t.paperIndex = 8;
    t.paperName = QStringLiteral("OCR(軽2号2009)");
    t.paperName2019 = QStringLiteral("OCR(軽2号2019)");
    t.formPosX = 51;
    t.formPosY = 50;
    t.previewOfsX = 1.5f;
    t.previewOfsY = -3.2f;
    t.previewReturnsToTab = true;
    t.noteSheet = 4;
    t.certUpperPreset = 6;

    QVector<OcrPrintRow>& a = t.tableA;
    a << ocrrow::literal(QStringLiteral("検査証記入チェック"), QStringLiteral("ﾚ"), OcrWhen::Kind, 0)
      << ocrrow::literal(QStringLiteral("新規検査等チェック"), QStringLiteral("ﾚ"), OcrWhen::Kind, 1)
      << ocrrow::text(QStringLiteral("００２０の次"), OcrFrom::Text1, 0);
    // The position in this array is the box number: 業務種別 is Box 0 and 制限解除 is Box 12. Inserting or
    // reordering a name shifts the boxes of the names after it, and the loop count of 13 must
    // follow the length.
    const char16_t* singles[] = {u"業務種別", u"手数料", u"補助シート", u"シート順位", u"備考欄",
                                 u"用途1",    u"用途2",  u"標板1",      u"標板2",      u"処理1",
                                 u"処理2",    u"例外",   u"制限解除"};
    for (int i = 0; i < 13; ++i)
        a << ocrrow::box(QString::fromUtf16(singles[i]), i);
    a << ocrrow::box(QStringLiteral("証明書指示"), 25) << ocrrow::box(QStringLiteral("車台変更"), 13);
    ocrrow::kiboRows(a, 75);
    ocrrow::plateRows(a, OcrWhen::Plated, 3);
    a << ocrrow::box(QStringLiteral("小板"), 14)
      << ocrrow::boxes(QStringLiteral("車台番号"), OcrFrom::Panel, 95, 20, 6)
      << ocrrow::marks(QStringLiteral("車台番号マーク"), 95, 20)
      << ocrrow::boxes(QStringLiteral("形状コード"), OcrFrom::Box, 15, 3, 6)
      << ocrrow::boxes(QStringLiteral("車名コード"), OcrFrom::Box, 18, 3, 6)
      << ocrrow::text(QStringLiteral("乗車定員"), OcrFrom::Panel, 43)
      << ocrrow::text(QStringLiteral("（乗車定員）"), OcrFrom::Panel, 44)
      << ocrrow::boxes(QStringLiteral("最大積載量"), OcrFrom::Panel, 45, 2, 6)
      << ocrrow::boxes(QStringLiteral("（最大積載量）"), OcrFrom::Panel, 48, 2, 6)
      << ocrrow::boxes(QStringLiteral("車両重量"), OcrFrom::Panel, 51, 3, 6)
      << ocrrow::boxes(QStringLiteral("長さ"), OcrFrom::Panel, 63, 3, 6)
      << ocrrow::boxes(QStringLiteral("幅"), OcrFrom::Panel, 66, 3, 6)
      << ocrrow::boxes(QStringLiteral("高さ"), OcrFrom::Panel, 69, 3, 6)
      << ocrrow::boxes(QStringLiteral("前々軸重"), OcrFrom::Panel, 55, 3, 6)
      << ocrrow::boxes(QStringLiteral("後々軸重"), OcrFrom::Panel, 59, 3, 6)
      << ocrrow::boxes(QStringLiteral("車両型式"), OcrFrom::Panel, 16, 15, 6)
      << ocrrow::marks(QStringLiteral("車両型式マーク"), 16, 15)
      << ocrrow::box(QStringLiteral("車両型式の末尾"), 21)
      << ocrrow::boxes(QStringLiteral("原動機型式"), OcrFrom::Panel, 31, 12, 6)
      << ocrrow::marks(QStringLiteral("原動機型式マーク"), 31, 12)
      << ocrrow::box(QStringLiteral("原動機型式の末尾"), 22)
      << ocrrow::boxes(QStringLiteral("燃料"), OcrFrom::Box, 23, 2, 6)
      << ocrrow::boxes(QStringLiteral("総排気量"), OcrFrom::Panel, 72, 3, 6)
      << ocrrow::boxes(QStringLiteral("シリアル番号"), OcrFrom::Box, 50, 23, 6)
      << ocrrow::marks(QStringLiteral("シリアル番号マーク"), 50, 23)
      << ocrrow::boxes(QStringLiteral("職権打刻位置"), OcrFrom::Box, 73, 3, 6)
      << ocrrow::box(QStringLiteral("検査事項等コード"), 76);
    // Five codes of three boxes each, back to back: n = 1 starts at Box 77, n = 5 at 89 and ends
    // at 91, just before 定期点検 in Box 92.
    for (int n = 1; n <= 5; ++n)
        a << ocrrow::boxes(QStringLiteral("検査事項等コード") + QString::number(n), OcrFrom::Box,
                           77 + 3 * (n - 1), 3, 6);
    a << ocrrow::box(QStringLiteral("定期点検"), 92) << ocrrow::box(QStringLiteral("受検形態"), 93);
    ocrrow::deviceRows(a, 94);
    a << ocrrow::boxes(QStringLiteral("走行距離"), OcrFrom::Panel, 12, 4, 6, OcrWhen::Check2, 1)
      << ocrrow::box(QStringLiteral("走行距離?"), 122, OcrWhen::Check2, 1)
      << ocrrow::box(QStringLiteral("改造自動車"), 123);
    // Four lines of four boxes: n = 1 starts at Box 141 and n = 4 at 153. The last box is 156, the
    // one that boxExits leads on to the first date.
    for (int n = 1; n <= 4; ++n)
        a << ocrrow::boxes(QStringLiteral("改造内容") + QString::number(n), OcrFrom::Box, 141 + 4 * (n - 1),
                           4, 6);
    a << ocrrow::boxes(QStringLiteral("改造通知番号"), OcrFrom::Box, 124, 2, 6)
      << ocrrow::boxes(QStringLiteral("軽検"), OcrFrom::Box, 126, 4, 11)
      << ocrrow::boxes(QStringLiteral("第号"), OcrFrom::Box, 130, 4, 6)
      << ocrrow::box(QStringLiteral("改造通知元号"), 134)
      << ocrrow::boxes(QStringLiteral("改造通知年月日"), OcrFrom::Box, 135, 6, 6);

    QVector<OcrPrintRow>& b = t.tableB;
    b << ocrrow::dateAndOffice(QStringLiteral("軽協名"))
      << ocrrow::literal(QStringLiteral("DUMMY(絶対取るな)"), QStringLiteral(" "))
      << ocrrow::name(QStringLiteral("申請者氏名"), 1, 75, OcrWhen::PlatedOrChuko, 0)
      << ocrrow::name(QStringLiteral("申請者住所"), 2, 80, OcrWhen::PlatedOrChuko, 1)
      << ocrrow::way(QStringLiteral("受検者"), OcrWay::Applicant, 3, 1, OcrWhen::Always, 88)
      << ocrrow::text(QStringLiteral("変更事項"), OcrFrom::Text1, 5) << ocrrow::tick();
    return t;
}

// `value` right-aligned in `width` characters (only its last ones kept), then its first `keep`.
QString rightIn(qint64 value, int width, int keep)
{
    // The padding keeps short values in their column, and the cut drops digits without rounding.
    // With width 4 and keep 3, 850 becomes " 850" and then " 85"; 1234 becomes "123".
    return (QString(width, u' ') + QString::number(value)).right(width).left(keep);
}

// Spreads the text over consecutive panels, one character each; a padding blank is stored as a
// space. Index 0 stands for panel 43, so firstPanel must be at least 43 and the text must end by
// panel 74, since nothing here checks the bounds.
void put(QStringList& captions, int firstPanel, const QString& text)
{
    for (int k = 0; k < text.size(); ++k)
        captions[firstPanel - 43 + k] = QString(text.at(k));
}

} // namespace

const OcrSheetTraits& ocrSheetK2()
{
    static const OcrSheetTraits t = makeK2Sheet();
    return t;
}

QString OcrModel_Shown(const QString& model, bool& modified)
{
    // Trimming comes before the suffix test, as a trailing blank would hide the mark: "ABC改 " has
    // to end in 改 to give "ABC" and true.
    QString m = model.trimmed();
    modified = false;
    if (m.endsWith(u'改')) {
        m.chop(1);
        modified = true;
    } else if (m.endsWith(QStringLiteral("ｶｲ")) || m.endsWith(QStringLiteral("カイ"))) {
        // Both kana spellings are two characters long, whereas 改 is one.
        m.chop(2);
        modified = true;
    }
    return m;
}

QStringList OcrShogen_Captions(const CarModelRec& m)
{
    // 32 empty captions, one for each panel from 43 to 74.
    QStringList c(32);
    // Each of these panels follows the digits of a payload or weight and supplies their last
    // place. A payload of 350 puts "3" and "5" in 45 and 46, and the 0 in 47 completes it. The
    // zeros stand even when the figure is unknown.
    for (int fixed : {47, 50, 54, 58, 62})
        c[fixed - 43] = QStringLiteral("0");
    // The first capacity is left out only at 99, so a stored 0 shows as "0"; the second must also
    // be above 0. Either one goes whole into a single panel.
    if (m.定員1 != kUnknownCapacity)
        c[0] = QString::number(m.定員1);
    if (m.定員2 > 0 && m.定員2 != kUnknownCapacity)
        c[1] = QString::number(m.定員2);
    // Payloads in tens of kilograms, weights in tens of kilograms (their last digit is the fixed 0).
    if (m.積載量1 > 0 && m.積載量1 != kUnknownWeight)
        put(c, 45, rightIn(m.積載量1, 3, 2));
    if (m.積載量2 > 0 && m.積載量2 != kUnknownWeight)
        put(c, 48, rightIn(m.積載量2, 3, 2));
    if (m.車両重量 != kUnknownWeight)
        put(c, 51, rightIn(m.車両重量, 4, 3));
    if (m.前前軸重 != kUnknownAxle)
        put(c, 55, rightIn(m.前前軸重, 4, 3));
    if (m.後後軸重 != kUnknownAxle)
        put(c, 59, rightIn(m.後後軸重, 4, 3));
    // Sizes have no fixed 0 behind them, so their three last digits are kept in full: 147 for the
    // width fills panels 66, 67 and 68.
    const int16_t sizes[] = {m.長さ, m.幅, m.高さ};
    for (int k = 0; k < 3; ++k)
        if (sizes[k] > 0)
            put(c, 63 + 3 * k, rightIn(sizes[k], 3, 3));
    // The displacement in litres, shown in hundredths: the sheet's point stands after the first panel.
    bool numeric = false;
    // An empty or non-numeric text clears the flag and leaves panels 72 to 74 empty. "0.66"
    // becomes 66, is formatted as "066" and reads 0.66 across the three panels.
    const double litres = m.排気量.trimmed().toDouble(&numeric);
    if (numeric)
        put(c, 72, vb::Format(litres * 100, QStringLiteral("000")).left(3));
    return c;
}

void OcrFill_SheetK2(OcrSheetState& st, const OcrSettings& cfg)
{
    using namespace ocrctl;
    const SharyoRec& v = st.sharyo;
    // The chassis number goes into the state before OcrFill_Chassis runs, because that step is
    // given nothing but the state.
    st.EditChassisNo = v.車台番号;
    OcrFill_Chassis(st);
    OcrFill_ReadMileage(st);
    const QString mileage = OcrMileage_Text(st.LastMileage, st.VisitMileage);
    // A position beyond the end of the text gives an empty string, so a short mileage clears the
    // panels it does not reach.
    for (int i = 0; i < 4; ++i)
        st.setSSPanel2(12 + i, mileage.mid(i, 1));
    // These adapters let the shared character filler write into this sheet's state. They hold a
    // reference to st, so they must not outlive this call; the filler's third argument is not used
    // here.
    const print::OcrControls panels{Panel, [&st](int i, const QString& s, bool) { st.setSSPanel2(i, s); }};
    const print::OcrLabels marks{[&st](int i, quint32 colour) { st.setLabel3(i, colour); }};
    bool modified = false;
    const QString model = OcrModel_Shown(st.carModel.型式, modified);
    // The cut-off modification mark survives as "1" in Box 21, which the 車両型式の末尾 row prints.
    if (modified)
        st.setImText2(21, QStringLiteral("1"));
    // The vehicle model has 15 places, panels 16 to 30, and the engine model 12, panels 31 to 42.
    // The vehicle data follows from 43, so a longer span would run into the next field.
    print::Ocr_FillCharBoxes(model, 15, panels, 16, &marks, 16);
    print::Ocr_FillCharBoxes(st.carModel.原動機型式, 12, panels, 31, &marks, 31);
    const QStringList shogen = OcrShogen_Captions(st.carModel);
    // Empty captions are written too, so a figure the car model lacks does not keep an earlier
    // caption.
    for (int i = 0; i < shogen.size(); ++i)
        st.setSSPanel2(43 + i, shogen[i]);
    OcrFill_Office(st);
    st.setText1(1, st.kokyaku.使用者);
    st.setText1(2, st.kokyaku.使用者住所);
    // A job without plates names its applicant only where the settings print it.
    const bool applicant = !st.CurChukoShinki || cfg.chukoShinkiPrint != 0;
    // Index k pairs a tick with its field: Check1(0) goes with the name in Text1(1), Check1(1)
    // with the address in Text1(2). The texts stay filled even when both are disabled.
    for (int k = 0; k < 2; ++k) {
        st.setCheck(Check1, k, applicant ? 1 : 0);
        st.at(Check1, k).Enabled = applicant;
        st.at(Text1, k + 1).Enabled = applicant;
    }
    OcrLight_Examinee(st, cfg, 3);
    // Whatever hides Box 25 on paper without the certificate instruction must have run before this
    // fill, because the visible state decides here whether the preset is written.
    if (st.at(Box, 25).Visible)
        st.setImText2(25, cfg.certUpper);
    st.setCheck(Check2, 0, v.電子保適 != 0 ? 1 : 0);
}

} // namespace lm::forms
