// Exhaust gas of the completion part: the small exhaust box (CO, HC, GSM), the engine-kind mark, the CO
// and HC rows of petrol engines, and the smoke of diesel engines as density in percent or as opacity
// with its readings and standard line.

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/print_text.h"
#include "recordbook/completion_sections.h"
#include "store/kensa_record.h"

namespace lm::recordbook
{

namespace
{

const QString kRing = QStringLiteral("○");
const QString kSmoke = QStringLiteral("黒煙");

// The kind decides which rows apply. NotSet is treated as not applicable throughout. Other gets no
// CO or HC text and nothing in the small box, but its smoke rows are marked not applicable like
// those of a petrol engine.
enum class Engine { Petrol, Diesel, NotSet, Other };
Engine engineOf(int code)
{
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
        return Engine::Petrol;
    case 3:
    case 4:
    case 8:
    case 10:
    case 11:
    case 12:
        return Engine::Diesel;
    case 9:
        return Engine::NotSet;
    default:
        return Engine::Other;
    }
}

// The state of the exhaust rows, worked out once.
struct Exhaust {
    // False for a trailer or a car model whose 排気量kw is 1; the exhaust items are then not
    // applicable whatever the engine code says.
    bool printable;
    Engine engine;
    int engineCode;
    bool recorded;
    // Measuring code 5: 1 means the smoke was judged by sight, 2 that a value was measured. With 0
    // or 3 the branches that go by this code print no result.
    int smokeKey;
    // The main value and the single readings have separate format settings, so the two may show
    // different decimals.
    int smokeValueFormat, smokeReadingFormat;
    // A visual-result text of more than four characters goes to the item 黒煙(文字); one of up to four
    // fits the ordinary smoke item.
    QString sightItem;
};
Exhaust exhaustOf(const CompletionPage& p)
{
    const CarModelRec& m = p.ctx.carModel;
    const settings::MesIniSettings& mes = p.mes();
    // The values follow the member order of Exhaust. The two formats are both int and adjacent, so
    // swapping them would compile unnoticed.
    return {m.排気量kw != 1 && !p.trailer(),
            engineOf(m.・エンジン),
            m.・エンジン,
            judged(p.verdict(VgExhaust)),
            p.codes[5],
            mes.SmokeAverageDisplay == 1 ? 8 : 1,
            mes.SmokeUnit == 0 ? 8 : 1,
            p.c().DieselVisualText.size() > 4 ? QStringLiteral("黒煙(文字)") : kSmoke};
}

// A reading counts as blank when it is empty or exactly five spaces; spaces of another length are
// taken as a reading.
bool blank(const QString& t)
{
    return t.isEmpty() || t == QStringLiteral("     ");
}

// A stored reading in a format; a text that is not a number (a blank reading) passes unchanged.
QString formatText(int index, const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? FormatPattern(int16_t(index), v) : text;
}

// The not-applicable text of the exhaust box: layout 5 chooses it by the record-book category.
QString boxNa(const CompletionPage& p)
{
    if (!p.is5())
        return NotApplicableText(p.s());
    // Categories 0 and 1 use four dashes instead of six. A category outside 0 to 2 gives an empty
    // text, which valueAt skips, so the box stays empty.
    switch (p.ctx.VehicleCategory()) {
    case 0:
    case 1:
        return p.s().NaUnified == 0 ? QStringLiteral("----") : p.s().NaText;
    case 2:
        return NotApplicableText(p.s());
    default:
        return {};
    }
}

// Picks the one text of the GSM item. The record first decides between opacity and density; then a
// tester setting combined with SmokeAllVehicles can print the measured value whatever the
// measuring code is. Otherwise code 1 gives the visual text, code 2 the value, and other codes an
// empty text that is not printed.
QString gsmText(const CompletionPage& p, const Exhaust& e)
{
    const KensaRec& k = p.ctx.kensa;
    const settings::MesIniSettings& mes = p.mes();
    const QString& sight = p.c().DieselVisualText;
    const int tester = mes.SmokeTester;
    if (k.オパシ計測 != 0) {
        const QString avg = formatText(11, k.オパシ平均[1]);
        if (tester != 0 && tester != 1 && mes.SmokeAllVehicles != 0)
            return avg;
        return e.smokeKey == 1 ? sight : e.smokeKey == 2 ? avg : QString();
    }
    // This path prints 黒煙値, while the path by measuring code prints 黒煙濃度; smokeDensity makes the
    // same distinction, so box and rows have to change together.
    if (tester != 0 && tester != 2 && mes.SmokeAllVehicles != 0)
        return FormatPattern(int16_t(e.smokeValueFormat), k.黒煙値[1]);
    if (e.smokeKey == 1)
        return sight;
    return e.smokeKey == 2 ? FormatPattern(int16_t(e.smokeValueFormat), k.黒煙濃度) : QString();
}

void sightResult(const CompletionPage& p, const Exhaust& e)
{
    labelAt(QStringLiteral("黒煙(視認)"), kRing);
    valueAt(e.sightItem, p.c().DieselVisualText);
}

void naReadings(const CompletionPage& p)
{
    for (int n = 1; n <= 3; ++n)
        valueAt(kSmoke + QString::number(n) + QStringLiteral("回目"), NotApplicableText(p.s()));
}

void coAndHc(const CompletionPage& p, const Exhaust& e)
{
    // Tested before the verdict, so a trailer or an unset engine is marked not applicable even
    // when nothing was judged. Layout 19 strikes the fields through instead of printing a text.
    if (!e.printable || e.engine == Engine::NotSet || e.engine == Engine::Diesel) {
        if (p.is19()) {
            strikeField(QStringLiteral("ＣＯ"));
            strikeField(QStringLiteral("ＨＣ"));
        } else {
            valueAt(QStringLiteral("ＣＯ"), NotApplicableText(p.s()));
            valueAt(QStringLiteral("ＨＣ"), NotApplicableText(p.s()));
        }
        return;
    }
    // A petrol engine without a pass or fail leaves both items empty, so that a missing test does
    // not read as a zero.
    if (e.engine != Engine::Petrol || !e.recorded)
        return;
    const KensaRec& k = p.ctx.kensa;
    if (k.CO[1] != 0)
        valueAt(QStringLiteral("ＣＯ"), FormatPattern(2, k.CO[1]));
    else
        ZeroReading_Print(QStringLiteral("ＣＯ"), p.c().CoZero, 2, valueAt);
    if (k.HC[1] != 0)
        valueAt(QStringLiteral("ＨＣ"), FormatPattern(0, k.HC[1]));
    else
        ZeroReading_Print(QStringLiteral("ＨＣ"), p.c().HcZero, 0, valueAt);
}

// The screening value and threshold of the car model's opacity kind; no line for a kind outside the
// table (the rest of the page still prints).
void opacityStandardLine(const CompletionPage& p)
{
    if (p.c().ThresholdLine != 1 || p.is5())
        return;
    const int kind = p.ctx.shashu.オパシ車種;
    // The range check has to come before the cast to size_t, where -1 would become a huge index.
    if (kind < 0 || kind > 5)
        return;
    // Row 0 holds the screening values and row 1 the thresholds, with one column for each opacity
    // kind.
    const auto& table = p.mes().OpacityStd[0];
    labelAt(QStringLiteral("オパシ基準値"), QStringLiteral("スクリーニング値=") +
                                                vb::Format(table[0][size_t(kind)], QStringLiteral("#0.00")) +
                                                QStringLiteral("m-1以下  閾値=") +
                                                vb::Format(table[1][size_t(kind)], QStringLiteral("#0.00")) +
                                                QStringLiteral("m-1以下"));
}

void opacity(const CompletionPage& p, const Exhaust& e)
{
    const KensaRec& k = p.ctx.kensa;
    labelAt(QStringLiteral("ディーゼル排ガス単位(m-1)"), kRing);
    // The main value comes from the average, else the second reading, else the first. With a blank
    // average and a second reading of 0.42, v is 0.42 in pattern 11 and r[2] stays empty, so the
    // third item gets the not-applicable text.
    QString v, r[3];
    if (!blank(k.オパシ平均[1])) {
        v = formatText(11, k.オパシ平均[1]);
        r[0] = formatText(12, k.オパシ1回目[1]);
        r[1] = formatText(12, k.オパシ2回目[1]);
        r[2] = formatText(12, k.オパシ3回目[1]);
    } else if (!blank(k.オパシ2回目[1])) {
        v = formatText(11, k.オパシ2回目[1]);
        r[0] = formatText(12, k.オパシ1回目[1]);
        r[1] = formatText(12, k.オパシ2回目[1]);
    } else {
        // If the first reading is blank too, formatText hands the blank text through unchanged and
        // no number is made up.
        v = formatText(11, k.オパシ1回目[1]);
        r[0] = formatText(12, k.オパシ1回目[1]);
    }
    const int sight = k.オパシ視認[1];
    // A visual code of 2 ends the block after the unit ring: no value, no readings and no standard
    // line.
    if (sight == 2)
        return;
    // Captures v by reference, so it may only be called after the fallback above has chosen the
    // value.
    const auto meter = [&] {
        labelAt(QStringLiteral("オパシ(単位)"), kRing);
        labelAt(QStringLiteral("黒煙(ﾃｽﾀ)"), kRing);
        valueAt(kSmoke, v);
    };
    // Without a visual code of 1 and without a failed verdict, the measuring code decides: 1
    // prints the visual result, and anything else prints the meter value only where an opacity
    // meter is installed.
    if (sight != 1 && p.verdict(VgExhaust) != 2) {
        if (e.smokeKey == 1)
            sightResult(p, e);
        else if (p.mes().OpacityInstalled == 1)
            meter();
    } else if (e.engineCode == 8) {
        // Engine code 8 keeps the visual result in the main field and moves the measured value to
        // the remarks, with its unit split over two items for "m" and "-1".
        sightResult(p, e);
        valueAt(QStringLiteral("オパシ備考欄"), v);
        labelAt(QStringLiteral("オパシ単位備考欄1"), QStringLiteral("m"));
        labelAt(QStringLiteral("オパシ単位備考欄2"), QStringLiteral("-1"));
    } else {
        meter();
    }
    const QString na = NotApplicableText(p.s());
    if (p.mes().OpacityPrint == 1) {
        if (p.family == CompletionFamily::General && p.kind() == 21)
            labelAt(QStringLiteral("オパシ(タイトル)"), kRing);
        if (p.is5())
            labelAt(QStringLiteral("オパシ(タイトル)"),
                    QStringLiteral("オパシ1回目") + QString(11, u' ') + QStringLiteral("オパシ2回目") +
                        QString(11, u' ') + QStringLiteral("オパシ3回目"));
        // Each reading is checked by itself, so a partly filled series mixes values and
        // not-applicable texts; a missing reading gets no unit mark.
        for (int n = 0; n < 3; ++n) {
            const QString item = QStringLiteral("オパシ") + QString::number(n + 1) + QStringLiteral("回目");
            if (blank(r[n])) {
                valueAt(item, na);
                continue;
            }
            valueAt(item, r[n]);
            labelAt(item + QStringLiteral("単位"), p.is5() ? QStringLiteral("m-1") : kRing);
        }
    } else {
        for (int n = 1; n <= 3; ++n)
            valueAt(QStringLiteral("オパシ") + QString::number(n) + QStringLiteral("回目"), na);
    }
    opacityStandardLine(p);
}

// Value and readings are parameters because they come as a pair from one of two sources: 黒煙値 with
// DS, or 黒煙濃度 with the three entered readings.
void smokeBlock(const CompletionPage& p, const Exhaust& e, float value, const std::array<float, 3>& readings)
{
    labelAt(QStringLiteral("黒煙(単位)"), kRing);
    labelAt(QStringLiteral("黒煙(ﾃｽﾀ)"), kRing);
    valueAt(kSmoke, FormatPattern(int16_t(e.smokeValueFormat), value));
    // The main value has been printed by now; this setting governs only the title and the three
    // single readings.
    if (p.mes().SmokeDisplay != 1)
        return;
    if (p.family == CompletionFamily::General && p.kind() == 21)
        labelAt(QStringLiteral("黒煙(タイトル)"), kRing);
    if (p.is5())
        labelAt(QStringLiteral("黒煙(タイトル)"), QStringLiteral("黒煙1回目") + QString(15, u' ') +
                                                      QStringLiteral("黒煙2回目") + QString(15, u' ') +
                                                      QStringLiteral("黒煙3回目"));
    for (int n = 0; n < 3; ++n) {
        const QString item = kSmoke + QString::number(n + 1) + QStringLiteral("回目");
        valueAt(item, FormatPattern(int16_t(e.smokeReadingFormat), readings[size_t(n)]));
        labelAt(item + QStringLiteral("単位"), p.is5() ? QStringLiteral("％") : kRing);
    }
}

void smokeDensity(const CompletionPage& p, const Exhaust& e)
{
    const KensaRec& k = p.ctx.kensa;
    const settings::MesIniSettings& mes = p.mes();
    labelAt(QStringLiteral("ディーゼル排ガス単位(%)"), kRing);
    const std::array<float, 3> entered = {k.黒煙1回目, k.黒煙2回目, k.黒煙3回目};
    if (mes.SmokeTester != 0 && mes.SmokeTester != 2) {
        // With SmokeAllVehicles set the measuring code is ignored, but a pass or fail is required.
        // The branches by code below do not look at the verdict.
        if (mes.SmokeAllVehicles != 0) {
            if (e.recorded)
                smokeBlock(p, e, k.黒煙値[1], {k.DS[1][0], k.DS[1][1], k.DS[1][2]});
        } else if (e.smokeKey == 1) {
            sightResult(p, e);
        } else if (e.smokeKey == 2) {
            smokeBlock(p, e, k.黒煙濃度, entered);
        }
        return;
    }
    if (e.smokeKey == 1) {
        sightResult(p, e);
        // Only this route, with tester setting 0 or 2, fills the reading items after a visual
        // result; layout 19 leaves them empty.
        if (!p.is19())
            naReadings(p);
    } else if (e.smokeKey == 2) {
        smokeBlock(p, e, k.黒煙濃度, entered);
    }
}

} // namespace

void Kake_ExhaustBox(const CompletionPage& p)
{
    // Set before the layout 19 exit, so the colour changes on that layout too, although it has no
    // box; moving the call down would change what is printed next.
    highlightColour();
    if (p.is19())
        return;
    const Exhaust e = exhaustOf(p);
    const QString na = boxNa(p);
    const QString co = QStringLiteral("CO"), hc = QStringLiteral("HC"), gsm = QStringLiteral("GSM");
    if (!e.printable || e.engine == Engine::NotSet) {
        valueAt(co, na);
        valueAt(hc, na);
        valueAt(gsm, na);
        return;
    }
    if (e.engine == Engine::Petrol) {
        if (e.recorded) {
            // The box prints a zero in its normal pattern; the CoZero and HcZero settings apply
            // only to the rows in coAndHc.
            valueAt(co, FormatPattern(2, p.ctx.kensa.CO[1]));
            valueAt(hc, FormatPattern(0, p.ctx.kensa.HC[1]));
        }
        // Smoke does not apply to a petrol engine, so this is printed whether or not the exhaust
        // was judged.
        valueAt(gsm, na);
        return;
    }
    if (e.engine == Engine::Diesel) {
        valueAt(co, na);
        valueAt(hc, na);
        if (e.recorded)
            valueAt(gsm, gsmText(p, e));
    }
}

void Kake_ExhaustRows(const CompletionPage& p)
{
    const Exhaust e = exhaustOf(p);
    // The mark depends on the engine code alone and not on printable, so a car model with 排気量kw 1
    // still gets it. Diesel codes have no mark here.
    if (!p.trailer()) {
        const int c = e.engineCode;
        if (c == 0 || c == 5 || c == 6)
            labelAt(QStringLiteral("ｴﾝｼﾞﾝ種類(4)"), kRing);
        else if (c == 1)
            labelAt(QStringLiteral("ｴﾝｼﾞﾝ種類(2)"), kRing);
        else if (c == 2)
            labelAt(QStringLiteral("ｴﾝｼﾞﾝ種類(特)"), kRing);
    }
    coAndHc(p, e);
    // Takes in each engine kind except diesel, Other included. Layout 19 strikes both smoke and
    // opacity through, while the other layouts write the not-applicable text into the density
    // items only.
    if (!e.printable || e.engine != Engine::Diesel) {
        if (p.is19()) {
            strikeField(kSmoke);
            strikeField(QStringLiteral("オパシ"));
        } else {
            valueAt(kSmoke, NotApplicableText(p.s()));
            naReadings(p);
        }
        return;
    }
    // A record holds its smoke result either as opacity or as density, and this flag picks the one
    // block that prints; gsmText tests the same flag, which keeps the box in step with the rows.
    if (p.ctx.kensa.オパシ計測 != 0)
        opacity(p, e);
    else
        smokeDensity(p, e);
}

} // namespace lm::recordbook
