// The completion-inspection section of the edition-1 record book, continued: headlights, speedometer,
// speed lamp, tyre run-out and side slip; horn, noise, exhaust gas and smoke; the lock marks, completion
// marks and the closing items.

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "platform/printer/print_device.h"
#include "print/hoteki_issue.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/certificate_line.h"
#include "recordbook/completion_sections.h"
#include "recordbook/model_values.h"
#include "recordbook/older_kake.h"
#include "recordbook/older_nuke_rules.h"

#include <cmath>

namespace lm::recordbook::older
{

namespace
{

// Stands in fields where a value does not apply; the shorter kFive serves the steady-running noise
// and the single opacity readings.
const QString kSix = QStringLiteral("------");
const QString kFive = QStringLiteral("-----");

// The selection mark of the section: wherever the form offers alternatives (tester or by eye, plus
// or minus, left or right), the chosen item receives this circle through kakeMark.
void circle(const QString& item)
{
    kakeMark(item, QStringLiteral("○"));
}

QString olderOneDecimal(double v)
{
    return FormatPattern(1, v);
}

// Callers pass a name ending in * to ask whether the layout has an item that begins so, or a full
// name to ask for that item. The found index is dropped because the answer alone decides what is
// drawn.
bool hasItemLike(const QString& pattern)
{
    int index = 0;
    return print::Layout_FindItem(pattern, index);
}

// A line or box between two items, drawn only when both exist.
void frameBetween(const QString& from, const QString& to, bool box = false)
{
    lineBetween(from, to, box);
}

// The strike of a field: the line in the default colour, the section's colour again afterwards.
void strike(const QString& prefix)
{
    // The prefix carries the open bracket and the digits close it: 右主灯光度欄(斜線 leads to the ends
    // 右主灯光度欄(斜線1) and 右主灯光度欄(斜線2). Without a matching item the function returns before it touches
    // the draw style or colour.
    if (!hasItemLike(prefix + QStringLiteral("*")))
        return;
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    lineBetween(prefix + QStringLiteral("1)"), prefix + QStringLiteral("2)"));
    print::Print_SetColor(print::kMagenta);
}

// Beam codes 2 and 3 both mean a dipped-beam measurement; code 3 additionally prints the
// no-cut-off mark in Kake_Headlights. Any other code is handled as driving beam.
bool dipped(int beam)
{
    return beam == 2 || beam == 3;
}

// The flags in HLT_OVS run left before right. For a dipped beam entries 0 and 1 belong to the
// sub-lamp items, because intensities prints dipped readings in the sub-lamp fields; otherwise
// entries 0 to 3 are main left, main right, sub left and sub right.
void olderOverScale(const KakePage& p, int beam)
{
    const KensaRec& k = p.c().kensa;
    const QString& text = p.cs().OverScaleText;
    const QString stem = QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（");
    const char* const dippedItems[2] = {"左副灯）", "右副灯）"};
    const char* const mainItems[4] = {"左主灯）", "右主灯）", "左副灯）", "右副灯）"};
    for (int e = 0; e < (dipped(beam) ? 2 : 4); ++e)
        if (k.HLT_OVS[size_t(e)] == 1)
            kakeMark(stem + QString::fromUtf8(dipped(beam) ? dippedItems[e] : mainItems[e]), text);
}

// Fills the four intensity fields. With a dipped beam the measured mainR and mainL move to the
// sub-lamp fields, and the main fields get a setting text or a strike; with a driving beam the
// main fields hold the readings and the sub fields depend on the lamp count code and the settings.
void intensities(const KakePage& p, int beam, const CompletionLamps& l)
{
    const CompletionSettings& s = p.cs();
    const int lamps = p.c().carModel.・前照灯数;
    if (dipped(beam)) {
        QString r, left;
        bool strikeMain = false;
        // PassingMain is tested first and so wins over PassingMainChubu, which counts only for
        // lamp code 1. If neither applies, both texts stay empty and the fields are struck.
        if (s.PassingMain == 1) {
            r = left = s.PassingMainText;
        } else if (s.PassingMainChubu == 1 && lamps == 1) {
            r = left = s.PassingMain4Text;
        } else {
            // No setting text for the main lamps: their fields are struck, as for a two-lamp system.
            strikeMain = true;
        }
        if (strikeMain) {
            strike(QStringLiteral("右主灯光度欄(斜線"));
            strike(QStringLiteral("左主灯光度欄(斜線"));
        }
        kakePut(QStringLiteral("光度(右－主灯)"), r);
        kakePut(QStringLiteral("光度(左－主灯)"), left);
        kakePut(QStringLiteral("光度(右－副灯)"), FormatPattern(0, l.mainR));
        kakePut(QStringLiteral("光度(左－副灯)"), FormatPattern(0, l.mainL));
        return;
    }
    kakePut(QStringLiteral("光度(右－主灯)"), FormatPattern(0, l.mainR));
    kakePut(QStringLiteral("光度(左－主灯)"), FormatPattern(0, l.mainL));
    QString r = FormatPattern(0, l.subR), left = FormatPattern(0, l.subL);
    // Each side is decided separately: once the main lamp reaches the standard, the sub lamp's
    // reading gives way to the setting text. A stored standard of 15000 becomes a limit of 150, so
    // a main reading of 150 switches to the text while 149 keeps the sub reading.
    if (lamps == 1 && s.Driving4 == 1) {
        const double limit = double(p.mes().HeadlightStd[0][1]) / 100;
        if (!(limit > l.mainR))
            r = s.Driving4SubText;
        if (!(limit > l.mainL))
            left = s.Driving4SubText;
    } else if (lamps == 0 && s.Driving2 == 1) {
        r.clear();
        left.clear();
        strike(QStringLiteral("右副灯光度欄(斜線"));
        strike(QStringLiteral("左副灯光度欄(斜線"));
    } else if (lamps == 0) {
        // Lamp code 0 without the Driving2 setting shows dashes instead of a strike. Other lamp
        // codes that reach this point keep their sub-lamp readings.
        r = left = kSix;
    }
    kakePut(QStringLiteral("光度(右－副灯)"), r);
    kakePut(QStringLiteral("光度(左－副灯)"), left);
}

// The sign of each deviation is printed as a mark and the number as its absolute value. A vertical
// value above zero gets the upward mark, while zero or below gets none.
void axes(const CompletionLamps& l)
{
    if (l.udR > 0)
        kakeMark(QStringLiteral("光軸(右－上下)(上)"), QStringLiteral("=== 上"));
    if (l.udL > 0)
        kakeMark(QStringLiteral("光軸(左－上下)(上)"), QStringLiteral("=== 上"));
    kakePut(QStringLiteral("光軸(右－上下)"), olderOneDecimal(std::abs(l.udR)));
    kakePut(QStringLiteral("光軸(左－上下)"), olderOneDecimal(std::abs(l.udL)));
    // Positive means left and negative means right; exactly zero circles neither side. For example
    // -3 circles the (右) item and prints the magnitude 3.
    const auto side = [](float v, const QString& stem) {
        if (v > 0)
            circle(stem + QStringLiteral("(左)"));
        else if (v < 0)
            circle(stem + QStringLiteral("(右)"));
    };
    side(l.lrR, QStringLiteral("光軸(右－左右)"));
    side(l.lrL, QStringLiteral("光軸(左－左右)"));
    kakePut(QStringLiteral("光軸(右－左右)"), olderOneDecimal(std::abs(l.lrR)));
    kakePut(QStringLiteral("光軸(左－左右)"), olderOneDecimal(std::abs(l.lrL)));
}

// The first measure code selects dashes (1), by eye (2) or tester (3); any other code prints
// nothing. The trailer test comes first, so a trailer gets dashes whatever its code.
void auxiliaryLamp(const KakePage& p)
{
    const int code = p.codes[0];
    if (code == 1 || p.trailer()) {
        kakePut(QStringLiteral("補助前照灯"), kSix);
    } else if (code == 2) {
        const QString& text = p.cs().AuxVisualText;
        circle(QStringLiteral("補助前照灯(視認)"));
        // The plain field takes up to three characters; a longer text goes to the separate text
        // item.
        kakePut(text.size() > 3 ? QStringLiteral("補助前照灯(文字)") : QStringLiteral("補助前照灯"), text);
    } else if (code == 3) {
        const int32_t v = p.c().kensa.補助前照灯;
        circle(QStringLiteral("補助前照灯(ﾃｽﾀ)"));
        // Kind 2 prints the stored value times 100, so 150 becomes 15000. The value is widened to
        // 64 bits before the multiplication, which therefore cannot overflow.
        kakePut(QStringLiteral("補助前照灯"),
                p.kind() == 2 ? QString::number(qint64(v) * 100) : FormatPattern(0, v));
    }
}

// One setting selects the number pattern for the horn, steady-running noise and exhaust noise
// alike, so the three readings share a format.
QString soundText(const KakePage& p, float level)
{
    return FormatPattern(p.mes().SoundFormat != 0 ? 9 : 0, level);
}

// Picks the item for the hearing text by its length: up to three characters go in the number field
// itself, longer ones in the item with (文字) appended.
QString byEar(const KakePage& p, const QString& item)
{
    return p.cs().HearingText.size() <= 3 ? item : item + QStringLiteral("(文字)");
}

// True when exhaust measurements do not apply: engine code 9, 排気量kw equal to 1, or a trailer. CO,
// HC and smoke then all show dashes.
bool restNoEngine(const KakePage& p)
{
    const CarModelRec& m = p.c().carModel;
    return m.・エンジン == 9 || m.排気量kw == 1 || p.trailer();
}

// These codes and those of restSmokeEngine do not overlap, and 9 is in neither because
// restNoEngine catches it earlier. A code in none of the lists prints no CO or HC, yet smoke still
// gets dashes.
bool restCoHcEngine(int code)
{
    return code == 0 || code == 1 || code == 2 || code == 5 || code == 6 || code == 7;
}

bool restSmokeEngine(int code)
{
    return code == 3 || code == 4 || code == 8 || code == 10 || code == 11 || code == 12;
}

// The by-eye result of smoke, also used for opacity. The plain field here takes up to four
// characters, one more than the hearing and auxiliary lamp texts.
void sight(const KakePage& p)
{
    const QString& text = p.cs().DieselVisualText;
    circle(QStringLiteral("黒煙(視認)"));
    kakePut(text.size() <= 4 ? QStringLiteral("黒煙") : QStringLiteral("黒煙(文字)"), text);
}

// Prints a tester result: main is the value for the summary field and r holds the three single
// readings in order. Both data sources in smoke end here, so the items and settings are applied
// the same way.
void olderSmokeBlock(const KakePage& p, const QString& main, const std::array<QString, 3>& r)
{
    circle(QStringLiteral("黒煙(単位)"));
    circle(QStringLiteral("黒煙(ﾃｽﾀ)"));
    kakePut(QStringLiteral("黒煙"), main);
    // The single readings are optional; with any other setting value only the summary and its two
    // circles are printed.
    if (p.mes().SmokeDisplay != 1)
        return;
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        kakePut(QStringLiteral("黒煙") + n + QStringLiteral("回目"), r[size_t(i)]);
        circle(QStringLiteral("黒煙") + n + QStringLiteral("回目単位"));
    }
    // Kind 8 ends after the readings; the other kinds also get a title for each reading and its
    // value again with a percent sign.
    if (p.kind() == 8)
        return;
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        kakePut(QStringLiteral("黒煙") + n + QStringLiteral("回目タイトル"),
                QStringLiteral("黒煙") + n + QStringLiteral("回目"));
        kakePut(QStringLiteral("黒煙") + n + QStringLiteral("回目%"), r[size_t(i)] + QStringLiteral("%"));
    }
}

// A reading that was not taken may be stored as an empty text or as exactly five spaces; both
// count as blank.
bool blankReading(const QString& s)
{
    return s.isEmpty() || s == QStringLiteral("     ");
}

// Prints opacity in the smoke fields. The summary value is the average when there is one, else the
// second reading, else the first, and the readings beside it are limited to match. failed is true
// when the exhaust verdict is 2 and changes how the summary is shown.
void olderOpacity(const KakePage& p, bool failed)
{
    const KensaRec& k = p.c().kensa;
    QString main;
    std::array<QString, 3> r;
    if (!blankReading(k.オパシ平均[1])) {
        main = formatText(11, k.オパシ平均[1]);
        r = {formatText(12, k.オパシ1回目[1]), formatText(12, k.オパシ2回目[1]),
             formatText(12, k.オパシ3回目[1])};
    } else if (!blankReading(k.オパシ2回目[1])) {
        main = formatText(11, k.オパシ2回目[1]);
        r = {formatText(12, k.オパシ1回目[1]), formatText(12, k.オパシ2回目[1]), QString()};
    } else {
        main = formatText(11, k.オパシ1回目[1]);
        r = {formatText(12, k.オパシ1回目[1]), QString(), QString()};
    }
    // Code 2 ends the block here, so neither the summary nor the dashes for the single readings
    // are printed.
    if (k.オパシ視認[1] == 2)
        return;
    const auto tester = [&] {
        circle(QStringLiteral("オパシ(単位)"));
        circle(QStringLiteral("黒煙(ﾃｽﾀ)"));
        kakePut(QStringLiteral("黒煙"), main);
    };
    // Ordinary case: no by-eye flag and no failed verdict. Measure code 1 prints the by-eye text;
    // otherwise the tester value is printed if an opacity meter is set as installed, and with
    // neither the summary field is left alone.
    if (k.オパシ視認[1] != 1 && !failed) {
        if (p.codes[5] == 1)
            sight(p);
        else if (p.mes().OpacityInstalled == 1)
            tester();
    } else if (p.c().carModel.・エンジン == 8) {
        // For engine code 8 the by-eye text occupies the smoke field, so the measured value moves
        // to the remarks item. Its unit is the reciprocal metre, printed as m and a separate -1.
        sight(p);
        kakePut(QStringLiteral("オパシ備考欄"), main);
        kakeMark(QStringLiteral("オパシ単位備考欄1"), QStringLiteral("m"));
        kakeMark(QStringLiteral("オパシ単位備考欄2"), QStringLiteral("-1"));
    } else {
        tester();
    }
    for (int i = 0; i < 3; ++i) {
        const QString item = QStringLiteral("オパシ") + QString::number(i + 1) + QStringLiteral("回目");
        // formatText returns a text that is no number unchanged, so five stored spaces are still
        // recognised as blank here. With just a first reading, item 1 shows it and items 2 and 3
        // show dashes.
        if (p.mes().OpacityPrint == 1 && !blankReading(r[size_t(i)])) {
            kakePut(item, r[size_t(i)]);
            circle(item + QStringLiteral("単位"));
        } else {
            kakePut(item, kFive);
        }
    }
}

// Picks the source of the smoke result in a fixed order: dashes where smoke does not apply, then
// opacity if it was measured, then the plain smoke values. Opacity must come before those because
// it uses the same summary field.
void smoke(const KakePage& p, int exhaust)
{
    const KensaRec& k = p.c().kensa;
    const settings::MesIniSettings& m = p.mes();
    const int engine = p.c().carModel.・エンジン;
    if (restNoEngine(p) || !restSmokeEngine(engine)) {
        kakePut(QStringLiteral("黒煙"), kSix);
        for (int i = 1; i <= 3; ++i)
            kakePut(QStringLiteral("黒煙%1回目").arg(i), kSix);
        return;
    }
    if (k.オパシ計測 != 0) {
        olderOpacity(p, exhaust == 2);
        return;
    }
    // Tester settings 0 and 2, or SmokeAllVehicles at 0, take the values from the 黒煙 fields and
    // follow the measure code. Otherwise the values stored under index 1 are used, and those need
    // a judged exhaust verdict.
    const bool byKey = m.SmokeTester == 0 || m.SmokeTester == 2 || m.SmokeAllVehicles == 0;
    if (byKey) {
        if (p.codes[5] == 1)
            sight(p);
        else if (p.codes[5] == 2)
            olderSmokeBlock(p, FormatPattern(int16_t(p.smokeAvgFmt), k.黒煙濃度),
                            {FormatPattern(int16_t(p.smokeFmt), k.黒煙1回目),
                             FormatPattern(int16_t(p.smokeFmt), k.黒煙2回目),
                             FormatPattern(int16_t(p.smokeFmt), k.黒煙3回目)});
    } else if (judged(exhaust)) {
        olderSmokeBlock(p, FormatPattern(int16_t(p.smokeAvgFmt), k.黒煙値[1]),
                        {FormatPattern(int16_t(p.smokeFmt), k.DS[1][0]),
                         FormatPattern(int16_t(p.smokeFmt), k.DS[1][1]),
                         FormatPattern(int16_t(p.smokeFmt), k.DS[1][2])});
    }
}

} // namespace

// The measuring method is marked before the trailer check, so it appears for trailers too. The
// lamp values then need a judged headlamp verdict, while the auxiliary lamp is handled last on
// every path.
void Kake_Headlights(const KakePage& p)
{
    const int beam = CompletionBeam(p.c().kensa);
    if (dipped(beam)) {
        kakeMark(QStringLiteral("Ｈ測定方法"), QStringLiteral("すれ違い灯"));
        circle(QStringLiteral("Ｈ測定方法(すれ違い灯)"));
        if (beam == 3)
            kakeMark(QStringLiteral("カットオフ"), QStringLiteral("ｶｯﾄｵﾌなし"));
    } else {
        // The wording for the driving beam depends on a setting; the circle on the method does
        // not.
        if (p.cs().DrivingBeamComment == 1)
            kakeMark(QStringLiteral("Ｈ測定方法"), QStringLiteral("走行灯"));
        circle(QStringLiteral("Ｈ測定方法(走行灯)"));
    }
    if (p.trailer()) {
        for (const char* item :
             {"取付高さ(右)", "取付高さ(左)", "光軸(右－上下)", "光軸(左－上下)", "光軸(右－左右)",
              "光軸(左－左右)", "光度(右－主灯)", "光度(左－主灯)", "光度(右－副灯)", "光度(左－副灯)"})
            kakePut(QString::fromUtf8(item), kSix);
    } else if (judged(p.verdict(VgHeadlamp))) {
        const CarModelRec& m = p.c().carModel;
        kakePut(QStringLiteral("取付高さ(右)"), lampHeightText(m.右灯高さ));
        kakePut(QStringLiteral("取付高さ(左)"), lampHeightText(m.左灯高さ));
        const CompletionLamps l = CompletionLamps_Of(p.c().kensa);
        axes(l);
        // Use class 4 leaves out the over-scale judgement but still prints axes and intensities.
        if (p.use() != 4)
            olderOverScale(p, beam);
        intensities(p, beam, l);
    }
    auxiliaryLamp(p);
}

// Prints speedometer error, needle deflection, speed lamp error, tyre run-out and side slip, in
// that order. Each block tests for a trailer itself, except tyre run-out, which follows its
// measure code alone.
void Kake_SpeedAndSlip(const KakePage& p)
{
    const RecordBookContext& c = p.c();
    if (p.trailer()) {
        kakePut(QStringLiteral("速度計の誤差"), kSix);
    } else if (judged(p.verdict(VgSpeedometer))) {
        if (p.speedoError > 0)
            circle(QStringLiteral("速度計の誤差(＋)"));
        else if (p.speedoError < 0)
            circle(QStringLiteral("速度計の誤差(－)"));
        // The tenths are rounded with halves to the even digit.
        const double e = std::nearbyint(std::abs(double(p.speedoError)) * 10) / 10;
        // The sign was taken from the unrounded error and circled above, so the number is printed
        // without one: -2.25 becomes 22.5 tenths, rounds to 22 and prints as 2.2 beside the (－)
        // circle.
        kakePut(QStringLiteral("速度計の誤差"), olderOneDecimal(e));
    }
    const CompletionSettings& s = p.cs();
    // With NeedleStrike at 0 the field gets a text: dashes for a trailer, words for codes 1 and 2,
    // the measured value for code 3, and an empty text for other codes. Any other setting strikes
    // the field instead, except for use class 4.
    if (s.NeedleStrike == 0) {
        const int code = p.codes[1];
        QString text;
        if (p.trailer())
            text = kSix;
        else if (code == 1)
            text = QStringLiteral("振れ無し");
        else if (code == 2)
            text = QStringLiteral("デジタル");
        else if (code == 3)
            text = olderOneDecimal(c.kensa.指示針);
        // In kind 1 the codes 1 and 2 send the text to the centred item, which suits words;
        // measured values use the normal number item.
        if (p.kind() == 1 && (code == 1 || code == 2))
            kakeMark(QStringLiteral("指示針の振れ(中央)"), text);
        else
            kakePut(QStringLiteral("指示針の振れ"), text);
    } else if (p.use() != 4) {
        strike(QStringLiteral("指示針の振れ(斜線"));
    }
    // The speed lamp reading is printed just for use classes 1 and 2 with measure code 2. Kinds 5
    // and 6 have the field for the other classes too, so it is filled with dashes there: use class
    // 3 in kind 5 gets dashes even with code 2.
    const bool applies = p.use() == 1 || p.use() == 2;
    const bool kind56 = p.kind() == 5 || p.kind() == 6;
    if (p.trailer()) {
        if (kind56 || applies)
            kakePut(QStringLiteral("速度表示灯の誤差"), kSix);
    } else if (applies && p.codes[6] == 2) {
        if (p.lampError > 0)
            circle(QStringLiteral("表示灯の誤差(＋)"));
        else if (p.lampError < 0)
            circle(QStringLiteral("表示灯の誤差(－)"));
        kakePut(QStringLiteral("速度表示灯の誤差"), olderOneDecimal(std::abs(p.lampError)));
    } else if (applies || kind56) {
        kakePut(QStringLiteral("速度表示灯の誤差"), kSix);
    }
    if (p.codes[7] == 1)
        circle(QStringLiteral("ﾀｲﾔの振れ(良)"));
    else if (p.codes[7] == 2)
        circle(QStringLiteral("ﾀｲﾔの振れ(否)"));
    if (p.trailer()) {
        kakePut(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)"), kSix);
    } else if (judged(p.verdict(VgSideSlip))) {
        const float s1 = c.kensa.SST[1][0], s2 = c.kensa.SST[1][1];
        // Steering code 0 prints one value with an IN or OUT circle; code 1 prints two values that
        // carry their direction as a letter. Other codes print no side slip.
        if (c.carModel.・軸操舵 == 0) {
            if (s1 > 0)
                circle(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(IN)"));
            else if (s1 < 0)
                circle(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(OUT)"));
            kakePut(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)"), olderOneDecimal(std::abs(s1)));
        } else if (c.carModel.・軸操舵 == 1) {
            // Ｉ is inward, Ｏ outward, so -1.5 reads Ｏ 1.5. Zero gets three spaces, the width of a
            // full-width letter plus a space in a fixed-pitch font, which keeps the numbers in
            // line.
            const auto signedText = [](float v) {
                const QString prefix = v > 0   ? QStringLiteral("Ｉ ")
                                       : v < 0 ? QStringLiteral("Ｏ ")
                                               : QStringLiteral("   ");
                return prefix + olderOneDecimal(std::abs(v));
            };
            kakePut(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1/2軸)"), signedText(s1));
            kakePut(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(2/2軸)"), signedText(s2));
        }
    }
}

// Prints horn, steady-running noise, exhaust noise, engine kind, CO and HC, and finally smoke. The
// noise items follow their measure codes, whereas CO, HC and part of the smoke output depend on
// the exhaust verdict fetched once here.
void Kake_HornNoiseExhaust(const KakePage& p)
{
    const RecordBookContext& c = p.c();
    const KensaRec& k = c.kensa;
    const CompletionSettings& s = p.cs();
    if (p.trailer()) {
        kakePut(QStringLiteral("警音器"), kSix);
    } else if (p.codes[3] == 1) {
        circle(QStringLiteral("警音器(聴感)"));
        kakePut(byEar(p, QStringLiteral("警音器")), s.HearingText);
    } else if (p.codes[3] == 2 || p.codes[3] == 3) {
        circle(QStringLiteral("警音器(ﾃｽﾀ)"));
        kakePut(QStringLiteral("警音器"), soundText(p, k.警音器));
    }
    if (p.trailer()) {
        kakePut(QStringLiteral("定常走行騒音"), kFive);
    } else if (c.carModel.騒音規制年度.trimmed() == QStringLiteral("相対値規制")) {
        if (hasItemLike(QStringLiteral("定常騒音(斜線*"))) {
            print::Print_DrawStyle(0);
            lineBetween(QStringLiteral("定常騒音(斜線1)"), QStringLiteral("定常騒音(斜線2)"));
        } else {
            kakePut(QStringLiteral("定常走行騒音"), kFive);
        }
    } else if (p.codes[4] == 1) {
        circle(QStringLiteral("定常騒音(聴感)"));
        kakePut(byEar(p, QStringLiteral("定常走行騒音")), s.HearingText);
    } else if (p.codes[4] == 2) {
        circle(QStringLiteral("定常騒音(ﾃｽﾀ)"));
        kakePut(QStringLiteral("定常走行騒音"), soundText(p, k.定常騒音));
    }
    // Code 1 is by ear and any other non-zero code prints the tester value. Code 0, a trailer or
    // 排気量kw equal to 1 leads to the dashes below.
    if (c.carModel.排気量kw != 1 && !p.trailer() && p.codes[2] != 0) {
        if (s.ExhaustNoiseTitle == 1)
            kakeMark(QStringLiteral("排気騒音ﾀｲﾄﾙ"), QStringLiteral("近接"));
        if (p.codes[2] == 1) {
            circle(QStringLiteral("排気騒音(聴感)"));
            kakePut(byEar(p, QStringLiteral("排気騒音")), s.HearingText);
        } else {
            circle(QStringLiteral("排気騒音(ﾃｽﾀ)"));
            kakePut(QStringLiteral("排気騒音"), soundText(p, k.排気騒音));
        }
    } else {
        kakePut(QStringLiteral("排気騒音"), kSix);
    }
    const int engine = c.carModel.・エンジン;
    if (!p.trailer()) {
        // Several engine codes share one circle: 0, 5 and 6 all mark (4). Codes other than these
        // five get no circle.
        if (engine == 0 || engine == 5 || engine == 6)
            circle(QStringLiteral("ｴﾝｼﾞﾝ種類(4)"));
        else if (engine == 1)
            circle(QStringLiteral("ｴﾝｼﾞﾝ種類(2)"));
        else if (engine == 2)
            circle(QStringLiteral("ｴﾝｼﾞﾝ種類(特)"));
    }
    const int exhaust = p.verdict(VgExhaust);
    if (restNoEngine(p) || restSmokeEngine(engine)) {
        kakePut(QStringLiteral("ＣＯ"), kSix);
        kakePut(QStringLiteral("ＨＣ"), kSix);
    } else if (restCoHcEngine(engine) && judged(exhaust)) {
        // A zero reading is not formatted directly; ZeroReading_Print receives the setting for
        // zero, the same pattern number and kakePut as the way to print. HC follows the same
        // scheme with its own setting and pattern 0.
        if (k.CO[1] != 0)
            kakePut(QStringLiteral("ＣＯ"), FormatPattern(2, k.CO[1]));
        else
            ZeroReading_Print(QStringLiteral("ＣＯ"), s.CoZero, 2, kakePut);
        if (k.HC[1] != 0)
            kakePut(QStringLiteral("ＨＣ"), FormatPattern(0, k.HC[1]));
        else
            ZeroReading_Print(QStringLiteral("ＨＣ"), s.HcZero, 0, kakePut);
    }
    smoke(p, exhaust);
}

void Kake_Closing(const KakePage& p)
{
    const RecordBookContext& c = p.c();
    const CompletionSettings& s = p.cs();
    const BookSettings& bs = c.settings;
    // The condition as a whole selects the alignment: right for kind 4, and for kind 5 with use
    // class 2; left otherwise.
    const int align = p.kind() == 4 || (p.kind() == 5 && p.use() == 2) ? print::AlignRight : print::AlignLeft;
    // SSCheck1 is shared: entries 0 to 8 are the lock marks, 9 the all-wheel lock and 10 the load
    // volume ratio further down. With AxleLockPrint on, entry 0 prints at ブレーキロック軸1, while entry 8
    // keeps the name ブレーキロック9 without 軸.
    for (int i = 0; i <= 8; ++i)
        if (c.controls.SSCheck1[size_t(i)])
            print::Print_ItemClip(QStringLiteral("ブレーキロック") +
                                      (i < 8 && s.AxleLockPrint != 0 ? QStringLiteral("軸") : QString()) +
                                      QString::number(i + 1),
                                  s.LockText, 0, align, 0, 0, false, -1);
    // The inspection marks are printed once they were imported or the 0x40 progress bit is set;
    // otherwise the items stay blank.
    if (c.EcoMarksImported || (uint32_t(c.index.進捗状況1) & 0x40u) != 0) {
        const bool v0 = bs.KirokuboVersion == 0;
        const QString prefix = v0 ? QStringLiteral("完検目視") : QStringLiteral("新完検目視");
        const bool marks = completionMarksForm(bs, c.sharyo.記録簿);
        const QString& codes = c.kensa.完検目視;
        // One character of the string belongs to each numbered item, counted from 1. The form
        // version sets the limit, 20 or 23, and a shorter string ends the loop sooner, so 18
        // characters give 18 marks.
        for (int n = 1; n <= (v0 ? 20 : 23) && n <= codes.size(); ++n)
            kakeMark(prefix + QStringLiteral("(%1)").arg(n), completionLookup(codes.at(n - 1), marks));
    }
    if (hasItemLike(QStringLiteral("ﾄﾗｸﾀ枠1")) && c.BodyShapeClass == 3 && s.TractorNr == 1) {
        frameBetween(QStringLiteral("ﾄﾗｸﾀ枠1"), QStringLiteral("ﾄﾗｸﾀ枠2"), true);
        frameBetween(QStringLiteral("ﾄﾗｸﾀ枠3"), QStringLiteral("ﾄﾗｸﾀ枠4"));
        // Style 2 is for the line between items 5 and 6 alone; it is set back to 0 at once so that
        // later lines do not inherit it.
        print::Print_DrawStyle(2);
        frameBetween(QStringLiteral("ﾄﾗｸﾀ枠5"), QStringLiteral("ﾄﾗｸﾀ枠6"));
        print::Print_DrawStyle(0);
        kakeMark(QStringLiteral("ﾄﾗｸﾀNR装置"), QStringLiteral("NR装置"));
        kakeMark(QStringLiteral("ﾄﾗｸﾀNR装置(不要)"), QStringLiteral("不要"));
        kakeMark(QStringLiteral("ﾄﾗｸﾀNR装置(確認済)"), QStringLiteral("機能確認済"));
    }
    // Kind 3 has its own NR device and recall marks. A disabled frame prints nothing, nor does an
    // option other than 0 or 1.
    if (p.kind() == 3) {
        if (c.controls.SSFrame1_17Enabled) {
            if (c.controls.SSOption3 == 0)
                circle(QStringLiteral("NR装置(有)"));
            else if (c.controls.SSOption3 == 1)
                circle(QStringLiteral("NR装置(無)"));
        }
        if (c.controls.SSFrame1_18Enabled) {
            if (c.controls.SSOption4 == 0)
                circle(QStringLiteral("リコール(対策済)"));
            else if (c.controls.SSOption4 == 1)
                circle(QStringLiteral("リコール(非該当)"));
        }
    }
    const DateField& date = c.controls.imDate1[3];
    if (date.holdsDate() && s.InspectionDateOff == 0) {
        // The year is the era year, not the calendar year, and each part has an item of its own.
        kakePut(QStringLiteral("検査年月日(年)"), FormatPattern(0, rules::eraYear(date.Value)));
        kakePut(QStringLiteral("検査年月日(月)"), FormatPattern(0, date.Value.month()));
        kakePut(QStringLiteral("検査年月日(日)"), FormatPattern(0, date.Value.day()));
    }
    // From here the default colour is current, until magenta is set again for the running test.
    print::Print_SetColor();
    if (c.carModel.・分離 != 9 && p.trailer()) {
        if (hasItemLike(QStringLiteral("分離ﾌﾞﾚｰｷ枠1")) && s.TrailerSeparate == 1) {
            const auto f = [](int n) { return QStringLiteral("分離ﾌﾞﾚｰｷ枠%1").arg(n); };
            frameBetween(f(1), f(2), true);
            // Item 1 to 2 is the box; the loop draws the inner lines between the pairs 3-4, 5-6,
            // 7-8 and 9-10.
            for (int n = 3; n <= 9; n += 2)
                frameBetween(f(n), f(n + 1));
            kakeMark(QStringLiteral("分離ﾌﾞﾚｰｷ"), QStringLiteral("分離ﾌﾞﾚｰｷ"));
            kakeMark(QStringLiteral("制動力"), QStringLiteral("制動力"));
            kakePut(QStringLiteral("分離ﾌﾞﾚｰｷ(Kg)"), FormatPattern(0, p.brake.separate));
            kakePut(QStringLiteral("分離ﾌﾞﾚｰｷ(%)"),
                    VehicleRatio_Text(p.brake, p.ratio(p.brake.separateRatio)));
            kakeMark(QStringLiteral("分離ﾌﾞﾚｰｷ(Kg単位)"), p.unit[0]);
            kakeMark(QStringLiteral("分離ﾌﾞﾚｰｷ(%単位)"), p.unit[1]);
            if (c.controls.SSCheck1[9])
                kakeMark(QStringLiteral("全輪ﾛｯｸ"), QStringLiteral("全輪ﾛｯｸ"));
        }
        // Outside the frame check, so the towing mark can be printed even when the layout has no
        // separate-brake frame.
        if (s.TrailerTowing == 1)
            kakeMark(QStringLiteral("牽引車"), QStringLiteral("牽引車"));
    }
    if (c.controls.SSCheck1[10] && hasItemLike(QStringLiteral("荷台容積比1"))) {
        frameBetween(QStringLiteral("荷台容積比1"), QStringLiteral("荷台容積比2"));
        kakePut(QStringLiteral("荷台容積比(積載量)"), loadTonnesText(c.carModel));
        kakeMark(QStringLiteral("荷台容積比"), QStringLiteral("荷台容積比"));
        kakeMark(QStringLiteral("荷台容積比(記号1)"), QStringLiteral("×"));
        kakeMark(QStringLiteral("荷台容積比(記号2)"), QStringLiteral("×"));
        kakeMark(QStringLiteral("荷台容積比(記号3)"), QStringLiteral("＝"));
        kakeMark(QStringLiteral("荷台容積比(記号4)"), QStringLiteral("≧"));
        // The required ratio printed after ≧ is 1.3 for classes 1 and 2 and 1.5 for the rest.
        const int cls = c.carModel.・種別;
        kakeMark(QStringLiteral("荷台容積比(基準値)"),
                 cls == 1 || cls == 2 ? QStringLiteral("1.3") : QStringLiteral("1.5"));
    }
    // When the inspector is to be written in by hand, the selection holds that wording instead of
    // a name, and it must not be printed.
    if (s.InspectorPrint == 1 && c.controls.Combo1[1] != QStringLiteral("手書き記入"))
        kakeMark(QStringLiteral("検査員"), c.controls.Combo1[1]);
    if (bs.IssueNoPrint == 1) {
        // Needs both the progress bit and a positive number. A limited certificate (HokenKeiChuKo
        // 5) uses its own item and skips the number fill.
        if ((uint32_t(c.index.進捗状況1) & 0x1000000u) != 0 && c.LastIssueNo > 0) {
            const bool limited = c.HokenKeiChuKo == 5;
            kakeMark(limited ? QStringLiteral("保安基準適合証№(限定)") : QStringLiteral("保安基準適合証№"),
                     issueNumberText(c.LastIssueNo, bs.JurisdictionBureau));
            circle(c.MarkIssued ? QStringLiteral("標章交付(有)") : QStringLiteral("標章交付(無)"));
            if (!limited)
                print::Hoteki_PrintNumberFill(c.sharyo.記録簿);
        }
    } else if (p.b.NumberFillAlone == 1) {
        // Reached when issue number printing is off; the number fill can then still be requested
        // by itself.
        print::Hoteki_PrintNumberFill(c.sharyo.記録簿);
    }
    const QDateTime applied = c.kensa.最終検査申請日;
    if (bs.LastApplicationPrint == 1 && rules::hasDate(applied))
        kakeMark(QStringLiteral("最終検査申請日"),
                 QStringLiteral("最終検査申請日 ") +
                     ImDate_Format(applied.date(), QStringLiteral("ggge年m月d日")));
    print::Print_SetColor(print::kMagenta);
    // A running test with code 1 prints its text and is never struck, even if the text is empty.
    // The strike below is for other codes.
    if (c.kensa.SMT走行テスト識別[1] == 1) {
        const QString& content = c.kensa.SMT走行テスト内容[1];
        if (!content.isEmpty()) {
            printer::PrintDevice* target = print::printState().PrtTarget;
            // The current font name is kept and restored after the lines, so the changed face does
            // not carry over to later items. Without a print target both font steps are skipped.
            const QString face = target ? target->style().fontName : QString();
            if (target)
                target->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
            // The layouts hold the running test's items for up to seven lines.
            Print_RunningTestLines(content.split(QStringLiteral("\r\n")).mid(0, 7));
            if (target)
                target->setFontName(face);
        }
    } else if (hasItemLike(QStringLiteral("走行テスト斜線*")) && s.RunningStrike == 1) {
        print::Print_DrawStyle(0);
        lineBetween(QStringLiteral("走行テスト斜線1"), QStringLiteral("走行テスト斜線2"));
    }
    // Leaves the default colour set for whatever is printed after this section.
    print::Print_SetColor();
}

} // namespace lm::recordbook::older
