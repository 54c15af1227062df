// Speedometer, needle swing, speed-indicator lamp, tyre run-out and side slip; horn, steady running noise
// and exhaust noise; the towing-vehicle remark and the load-bed volume ratio of a dump truck.

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_text.h"
#include "recordbook/completion_sections.h"
#include "recordbook/model_values.h"
#include "store/kensa_record.h"

#include <cmath>

namespace lm::recordbook
{

namespace
{

// Prints the speed, side-slip and noise results of a completion page, plus the towing remark and
// load-bed frame. The three entry points take values and result codes from the prepared page and
// choose by layout family between text, circles and strikes. Signed measurements are split: the
// size prints as a plain figure and the direction as a circle or a word beside it. Where a row
// does not apply, layout 19 generally strikes it and other layouts write the not-applicable text.
// Nothing is stored between the steps, so each decides from the page alone.
const QString kSpeedRing = QStringLiteral("○");
const QString kNeedle = QStringLiteral("指示針の振れ");
const QString kLamp = QStringLiteral("速度表示灯の誤差");

QString oneDecimal(double v)
{
    return FormatPattern(1, v);
}

// Layout numbers are compared only within the general family, so on layouts 5 and 19 this is false
// whatever numbers are listed.
bool isGeneral(const CompletionPage& p, std::initializer_list<int> layouts)
{
    if (p.family != CompletionFamily::General)
        return false;
    for (int k : layouts)
        if (p.kind() == k)
            return true;
    return false;
}

void speedometerError(const CompletionPage& p)
{
    if (p.trailer()) {
        if (p.is19())
            strikeField(QStringLiteral("速度計の誤差"));
        else
            valueAt(QStringLiteral("速度計の誤差"), NotApplicableText(p.s()));
        return;
    }
    // Without a judged verdict the field stays blank, circle included. Trailers were dealt with
    // above because they need their filler regardless of a verdict.
    if (!judged(p.verdict(VgSpeedometer)))
        return;
    if (p.speedError > 0)
        labelAt(QStringLiteral("速度計の誤差(＋)"), kSpeedRing);
    else if (p.speedError < 0)
        labelAt(QStringLiteral("速度計の誤差(－)"), kSpeedRing);
    // Tenths rounded half to even, as the runtime rounds.
    const float tenths = p.speedError * 10.0f;
    // An error of 1.25 makes 12.5 tenths, which rounds to the even 12 and prints as 1.2, while
    // 1.75 makes 17.5 and prints as 1.8. The sign is dropped here because the circle already
    // carries it.
    valueAt(QStringLiteral("速度計の誤差"), oneDecimal(std::abs(vb::Round(double(tenths), 0)) / 10));
}

QString needleText(const CompletionPage& p, bool naInstead)
{
    // The not-applicable text outranks the needle code; an unlisted code yields an empty text.
    if (p.trailer() || naInstead)
        return NotApplicableText(p.s());
    switch (p.codes[1]) {
    case 1:
        return QStringLiteral("振れ無し");
    case 2:
        return QStringLiteral("デジタル");
    case 3:
        return oneDecimal(p.ctx.kensa.指示針);
    default:
        return {};
    }
}

void needleSwing(const CompletionPage& p)
{
    const int strikeSetting = p.c().NeedleStrike;
    const int unified = p.s().NaUnified;
    // Layout 19 never receives a needle value: the field is struck, or left alone when the setting
    // is 0 and the vehicle is not a trailer.
    if (p.is19()) {
        if (strikeSetting != 0 || p.trailer())
            strikeField(kNeedle);
        return;
    }
    // With the unified not-applicable wording on, strike setting 1 writes that wording instead of
    // drawing a line.
    const bool naInstead = strikeSetting == 1 && unified == 1;
    if (strikeSetting == 0 || naInstead) {
        const QString text = needleText(p, naInstead);
        const int code = p.codes[1];
        const bool noSwingOrDigital = code == 1 || code == 2;
        // Layouts 1 and 14 have a centred item for the fixed words, while a measured swing goes to
        // the ordinary item. Layout 14 also compares the text, so a not-applicable text goes to
        // its ordinary item; layout 1 centres that text too when the code is 1 or 2.
        if (isGeneral(p, {1}) && noSwingOrDigital)
            labelAt(QStringLiteral("指示針の振れ(中央)"), text);
        else if (isGeneral(p, {14}) && noSwingOrDigital &&
                 (text == QStringLiteral("振れ無し") || text == QStringLiteral("デジタル")))
            valueAt(QStringLiteral("指示針の振れ(中央)"), text);
        else
            valueAt(kNeedle, text);
        return;
    }
    if (p.ctx.VehicleCategory() == 4) {
        // Layouts 7 and 21 strike a trailer's needle field without searching for it; a layout that
        // lacks either end item gets no line.
        if (isGeneral(p, {7, 21}))
            strikeBetween(kNeedle + QStringLiteral("(斜線1)"), kNeedle + QStringLiteral("(斜線2)"));
        return;
    }
    strikeField(kNeedle);
}

void lampValues(const CompletionPage& p)
{
    if (p.lampError > 0)
        labelAt(QStringLiteral("表示灯の誤差(＋)"), kSpeedRing);
    else if (p.lampError < 0)
        labelAt(QStringLiteral("表示灯の誤差(－)"), kSpeedRing);
    valueAt(kLamp, oneDecimal(std::abs(p.lampError)));
}

void speedLamp(const CompletionPage& p)
{
    // Code 2 is the only one that prints a measured lamp error. The families then differ in what
    // else they ask: layout 19 ignores the category, while layout 5 and the general layouts accept
    // a value only for categories 1 and 2.
    const bool measured = p.codes[6] == 2;
    const int cat = p.ctx.VehicleCategory();
    const bool goods = cat == 1 || cat == 2;
    const QString na = NotApplicableText(p.s());
    if (p.is19()) {
        if (!p.trailer() && measured)
            lampValues(p);
        else
            strikeField(kLamp);
        return;
    }
    if (p.is5()) {
        if (!p.trailer() && goods && measured)
            lampValues(p);
        else
            valueAt(kLamp, na);
        return;
    }
    // For other categories most general layouts leave the field untouched: category 0 on layout 9
    // prints nothing, but on layout 6 it prints the not-applicable text.
    if (!p.trailer()) {
        if (goods && measured)
            lampValues(p);
        else if (goods || isGeneral(p, {6, 14, 20}))
            valueAt(kLamp, na);
        return;
    }
    if (isGeneral(p, {6, 20}) || goods || cat == 4)
        valueAt(kLamp, na);
}

void tyreRunOut(const CompletionPage& p)
{
    if (p.codes[7] == 1)
        labelAt(QStringLiteral("ﾀｲﾔの振れ(良)"), kSpeedRing);
    else if (p.codes[7] == 2)
        labelAt(QStringLiteral("ﾀｲﾔの振れ(否)"), kSpeedRing);
}

// The direction word of a slip on two steering axles: by layout, nothing for zero.
QString slipWord(const CompletionPage& p, float slip)
{
    // Layouts 10 and 14 get no word because sideSlip circles the direction for them; a word as
    // well would show it twice.
    if (slip == 0 || isGeneral(p, {10, 14}))
        return {};
    if (isGeneral(p, {7, 15, 18}))
        return slip > 0 ? QStringLiteral("イン ") : QStringLiteral("アウト ");
    return slip > 0 ? QStringLiteral("Ｉ ") : QStringLiteral("Ｏ ");
}

void sideSlip(const CompletionPage& p)
{
    const QString na = NotApplicableText(p.s());
    if (p.trailer()) {
        if (p.is19())
            strikeField(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"));
        else
            valueAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)"), na);
        return;
    }
    if (!judged(p.verdict(VgSideSlip)))
        return;
    const float s1 = p.ctx.kensa.SST[1][0], s2 = p.ctx.kensa.SST[1][1];
    const int cat = p.ctx.VehicleCategory();
    const QString first = QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1/2軸)"), second = QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(2/2軸)");
    // A positive slip is inward and a negative one outward; zero circles neither.
    const auto circles = [](float s, const QString& in, const QString& out) {
        if (s > 0)
            labelAt(in, QStringLiteral("○"));
        else if (s < 0)
            labelAt(out, QStringLiteral("○"));
    };
    // 0 stands for one steering axle and 1 for two. Any other value prints no side slip.
    switch (p.ctx.carModel.・軸操舵) {
    case 0:
        if (cat != 0 && isGeneral(p, {9})) {
            // Layout 9 writes a single axle into the first of the two-axle items and marks the
            // second not applicable. At zero, three spaces take the place of the full-width letter
            // and its space, the same width in a fixed-pitch font.
            const QString word = s1 > 0   ? QStringLiteral("Ｉ ")
                                 : s1 < 0 ? QStringLiteral("Ｏ ")
                                          : QStringLiteral("   ");
            valueAt(first, oneDecimal(std::abs(s1)) + word);
            valueAt(second, na);
            return;
        }
        circles(s1, QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(IN)"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(OUT)"));
        valueAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)"), oneDecimal(std::abs(s1)));
        if (isGeneral(p, {10, 14}) && (cat == 1 || cat == 2))
            valueAt(second, na);
        return;
    case 1:
        if (isGeneral(p, {10, 14})) {
            circles(s1, QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(IN)"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(OUT)"));
            circles(s2, QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ2(IN)"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ2(OUT)"));
        }
        // A first slip of -1.5 prints on layout 7 as 1.5 followed by アウト, and on layout 10 as 1.5
        // alone with the OUT circle.
        valueAt(first, oneDecimal(std::abs(s1)) + slipWord(p, s1));
        valueAt(second, oneDecimal(std::abs(s2)) + slipWord(p, s2));
        return;
    default:
        return;
    }
}

bool relativeRegulation(const CompletionPage& p)
{
    // Trimming lets a value padded with blanks in the record still match.
    return p.ctx.carModel.騒音規制年度.trimmed() == QStringLiteral("相対値規制");
}

void hearingResult(const CompletionPage& p, const QString& row, const QString& circleItem)
{
    labelAt(circleItem, kSpeedRing);
    const QString& text = p.c().HearingText;
    // A text of more than three characters goes to the row's separate text item, as with the
    // auxiliary headlamp.
    valueAt(text.size() > 3 ? row + QStringLiteral("(文字)") : row, text);
}

void testerResult(const CompletionPage& p, const QString& row, const QString& circleItem, float level,
                  bool wholeDb)
{
    // wholeDb forces pattern 0 whatever SoundFormat says. Only the exhaust noise of a vehicle
    // under relative-value regulation asks for it; horn and steady noise follow the setting.
    const QString text = FormatPattern(p.mes().SoundFormat == 0 || wholeDb ? 0 : 9, level);
    labelAt(circleItem, kSpeedRing);
    valueAt(row, text);
}

} // namespace

void Kake_Speedometer(const CompletionPage& p)
{
    speedometerError(p);
    needleSwing(p);
    speedLamp(p);
    tyreRunOut(p);
    sideSlip(p);
}

void Kake_Noise(const CompletionPage& p)
{
    const KensaRec& k = p.ctx.kensa;
    const QString na = NotApplicableText(p.s());
    const QString horn = QStringLiteral("警音器");
    if (p.trailer()) {
        if (p.is19())
            strikeField(horn);
        else
            valueAt(horn, na);
    } else if (p.codes[3] == 1) {
        // Code 1 is a result by ear and codes 2 and 3 come from the tester; other codes leave the
        // horn row empty.
        hearingResult(p, horn, QStringLiteral("警音器(聴感)"));
    } else if (p.codes[3] == 2 || p.codes[3] == 3) {
        testerResult(p, horn, QStringLiteral("警音器(ﾃｽﾀ)"), k.警音器, false);
    }

    const QString steady = QStringLiteral("定常走行騒音");
    const bool relative = relativeRegulation(p);
    // Unlike the horn, being a trailer is not enough here: the code must be 3 as well. Otherwise a
    // trailer goes on through the same tests as other vehicles.
    if (p.codes[4] == 3 && p.trailer()) {
        if (p.is19())
            strikeField(QStringLiteral("定常騒音"));
        else
            valueAt(steady, na);
    } else if (relative) {
        // The row is struck if possible. When strikeField reports false, the layout is searched
        // for the stroke items, and the not-applicable text is written only if those are absent
        // too.
        if (!strikeField(QStringLiteral("定常騒音"))) {
            int i = 0;
            if (!print::Layout_FindItem(QStringLiteral("定常騒音(斜線*"), i))
                valueAt(steady, na);
        }
    } else if (p.codes[4] == 1) {
        hearingResult(p, steady, QStringLiteral("定常騒音(聴感)"));
    } else if (p.codes[4] == 2) {
        testerResult(p, steady, QStringLiteral("定常騒音(ﾃｽﾀ)"), k.定常騒音, false);
    }

    const QString exhaust = QStringLiteral("排気騒音");
    // After this test the remaining codes are split in two: 1 is a result by ear, and every other
    // value prints the tester's level.
    if (p.ctx.carModel.排気量kw == 1 || p.trailer() || p.codes[2] == 0) {
        if (p.is19())
            strikeField(exhaust);
        else
            valueAt(exhaust, na);
        return;
    }
    // The title is printed only past the early return, so a row marked not applicable does not
    // carry it.
    if (p.c().ExhaustNoiseTitle == 1)
        labelAt(QStringLiteral("排気騒音ﾀｲﾄﾙ"), QStringLiteral("近接"));
    if (p.codes[2] == 1)
        hearingResult(p, exhaust, QStringLiteral("排気騒音(聴感)"));
    else
        testerResult(p, exhaust, QStringLiteral("排気騒音(ﾃｽﾀ)"), k.排気騒音, relative);
}

void Kake_TowingAndLoadBed(const CompletionPage& p)
{
    const CarModelRec& m = p.ctx.carModel;
    if (p.trailer() && m.・分離 != 9 && p.c().TrailerTowing == 1)
        labelAt(QStringLiteral("牽引車"), QStringLiteral("牽引車"));
    // The first stroke item is looked up before anything is drawn, so a layout without the
    // load-bed frame gets none of its signs even when the box is ticked.
    if (!p.ctx.controls.SSCheck1[10] || print::findPrintItem(QStringLiteral("荷台容積比1")) == 0)
        return;
    strikeBetween(QStringLiteral("荷台容積比1"), QStringLiteral("荷台容積比2"));
    // Of the whole formula only the load and the threshold below are filled in; the other items
    // are its heading and the signs between the figures.
    valueAt(QStringLiteral("荷台容積比(積載量)"), loadTonnesText(m));
    labelAt(QStringLiteral("荷台容積比"), QStringLiteral("荷台容積比"));
    labelAt(QStringLiteral("荷台容積比(記号1)"), QStringLiteral("×"));
    labelAt(QStringLiteral("荷台容積比(記号2)"), QStringLiteral("×"));
    labelAt(QStringLiteral("荷台容積比(記号3)"), QStringLiteral("＝"));
    labelAt(QStringLiteral("荷台容積比(記号4)"), QStringLiteral("≧"));
    // Kinds 1 and 2 are held against 1.3 and every other kind against 1.5. The threshold is only
    // printed; no comparison is made here.
    labelAt(QStringLiteral("荷台容積比(基準値)"),
            m.・種別 == 1 || m.・種別 == 2 ? QStringLiteral("1.3") : QStringLiteral("1.5"));
}

} // namespace lm::recordbook
