// Headlamps of the completion part: mounting heights, aim deviations with their direction marks,
// intensities of the main and sub lamps (or the passing beam), the measuring method, the over-scale
// remarks and the auxiliary headlamp, for two- and four-lamp systems, the single lamp of a two-wheeler,
// unmeasurable headlamps and trailers.

#include "base/text_helpers.h"
#include "recordbook/completion_sections.h"
#include "recordbook/model_values.h"
#include "store/kensa_record.h"

#include <cmath>

namespace lm::recordbook
{

namespace
{

// Prints the headlamp rows of one completion page. Kake_Headlamps derives the beam from the
// inspection record and then takes one path: a fixed text for lamps that could not be measured, or
// the method marks followed by the trailer fillers, the rows for two or four lamps, or the row of
// a single lamp. The auxiliary headlamp follows on either path. The steps only read the page and
// its record; what they share is the set of item names below, by which values, labels and strikes
// are placed on the layout.
const QString kHeightR = QStringLiteral("取付高さ(右)"), kHeightL = QStringLiteral("取付高さ(左)");
const QString kUdR = QStringLiteral("光軸(右－上下)"), kUdL = QStringLiteral("光軸(左－上下)");
const QString kLrR = QStringLiteral("光軸(右－左右)"), kLrL = QStringLiteral("光軸(左－左右)");
const QString kMainR = QStringLiteral("光度(右－主灯)"), kMainL = QStringLiteral("光度(左－主灯)");
const QString kSubR = QStringLiteral("光度(右－副灯)"), kSubL = QStringLiteral("光度(左－副灯)");
const QString kMethod = QStringLiteral("Ｈ測定方法");
const QString kLampRing = QStringLiteral("○");

QString one(double v)
{
    return FormatPattern(1, v);
}

// Beams 2 and 3 both count as passing beams; 3 additionally brings up the no-cut-off remark in
// methodMarks. Any other code is handled as a driving beam.
bool passing(int beam)
{
    return beam == 2 || beam == 3;
}

void unmeasurable(const CompletionPage& p)
{
    const CarModelRec& m = p.ctx.carModel;
    valueAt(kHeightR, lampHeightText(m.右灯高さ));
    valueAt(kHeightL, lampHeightText(m.左灯高さ));
    // The deviations and main intensities all receive the same configured text, so no figure from
    // the record appears for these lamps; only the mounting heights, which come from the car
    // model, stay real.
    for (const QString& item : {kUdR, kUdL, kLrR, kLrL, kMainR, kMainL})
        valueAt(item, p.c().UnmeasurableText);
    if (p.is19()) {
        strikeField(QStringLiteral("右副灯光度欄"));
        strikeField(QStringLiteral("左副灯光度欄"));
        return;
    }
    const QString sub = p.ctx.shashu.・前照灯数 == 1 ? p.c().UnmeasurableText : QStringLiteral("------");
    valueAt(kSubR, sub);
    valueAt(kSubL, sub);
}

void methodMarks(const CompletionPage& p, int beam)
{
    // Layout 19 has its own short rule: beam 3 notes the missing cut-off, a driving beam fills the
    // method item with equals signs, and beam 2 prints nothing.
    if (p.is19()) {
        if (beam == 3)
            labelAt(QStringLiteral("カットオフ"), QStringLiteral("ｶｯﾄｵﾌなし"));
        else if (!passing(beam))
            labelAt(kMethod, QStringLiteral("========"));
        return;
    }
    if (passing(beam)) {
        if (p.family == CompletionFamily::General && p.kind() == 21) {
            labelAt(QStringLiteral("カットオフ有(右)"), kLampRing);
            labelAt(QStringLiteral("カットオフ有(左)"), kLampRing);
            if (beam == 3) {
                labelAt(QStringLiteral("カットオフ無(右)"), kLampRing);
                labelAt(QStringLiteral("カットオフ無(左)"), kLampRing);
            }
            return;
        }
        labelAt(kMethod, QStringLiteral("すれ違い灯"));
        labelAt(QStringLiteral("Ｈ測定方法(すれ違い灯)"), kLampRing);
        if (beam == 3)
            labelAt(QStringLiteral("カットオフ"), QStringLiteral("ｶｯﾄｵﾌなし"));
        return;
    }
    // The word is optional by setting, while the circle below it is printed for a driving beam
    // either way.
    if (p.c().DrivingBeamComment == 1)
        labelAt(kMethod, QStringLiteral("走行灯"));
    labelAt(QStringLiteral("Ｈ測定方法(走行灯)"), kLampRing);
}

void trailerLamps(const CompletionPage& p)
{
    if (p.is19()) {
        // These are plain char literals, so fromUtf8 gives the right item names only while the
        // compiler emits narrow strings as UTF-8.
        for (const char* f : {"右主灯(取付高さ)欄", "左主灯(取付高さ)欄", "右主灯光軸(上下)欄",
                              "左主灯光軸(上下)欄", "右主灯光軸(左右)欄", "左主灯光軸(左右)欄",
                              "右主灯光度欄", "左主灯光度欄", "右副灯光度欄", "左副灯光度欄"})
            strikeField(QString::fromUtf8(f));
        return;
    }
    const QString na = NotApplicableText(p.s());
    for (const QString& item : {kHeightR, kHeightL, kUdR, kUdL, kLrR, kLrL, kMainR, kMainL, kSubR, kSubL})
        valueAt(item, na);
}

// "=== 上" for an upward aim, then the deviation without sign.
void upDown(const QString& item, float ud)
{
    // The callers print the absolute value, so this mark is the only trace of the sign: +1.5 and
    // -1.5 show the same figure, and the downward one simply has no mark.
    if (ud > 0)
        labelAt(item + QStringLiteral("(上)"), QStringLiteral("=== 上"));
}
// "○" at the direction of a left/right aim (positive is to the left).
void leftRight(const QString& item, float lr)
{
    // A deviation of exactly zero leaves both directions without a circle.
    if (lr > 0)
        labelAt(item + QStringLiteral("(左)"), kLampRing);
    else if (lr < 0)
        labelAt(item + QStringLiteral("(右)"), kLampRing);
}

// The flags in HLT_OVS are ordered left before right and main before sub. A passing beam uses only
// the first two and sends them to the sub-lamp items, because twoOrFourLamps prints passing
// intensities in the sub row. Flag 0 thus lands on the left main lamp for a driving beam and on
// the left sub lamp for a passing beam.
void overScale(const CompletionPage& p, int beam, int elements)
{
    static const QString passingItems[2] = {QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（左副灯）"),
                                            QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（右副灯）")};
    static const QString drivingItems[4] = {
        QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（左主灯）"), QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（右主灯）"),
        QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（左副灯）"), QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（右副灯）")};
    // For a passing beam the elements argument has no effect; a driving beam checks 4 flags, or 2
    // when oneLamp calls.
    const int n = passing(beam) ? 2 : elements;
    for (int e = 0; e < n; ++e)
        if (p.ctx.kensa.HLT_OVS[size_t(e)] == 1)
            labelAt(passing(beam) ? passingItems[e] : drivingItems[e], p.c().OverScaleText);
}

void passingMainRow(const CompletionPage& p)
{
    const CompletionSettings& c = p.c();
    QString text;
    // PassingMain outranks PassingMainChubu, which is looked at only when the first is not 1. If
    // neither applies, the text stays empty and both items are still written with it.
    if (c.PassingMain == 1) {
        text = p.s().NaUnified == 0 ? c.PassingMainText : p.s().NaText;
    } else if (c.PassingMainChubu == 1) {
        if (p.ctx.carModel.・前照灯数 == 1) {
            text = c.PassingMain4Text;
        } else if (p.ctx.carModel.・前照灯数 == 0) {
            if (p.s().NaUnified == 0) {
                strikeField(QStringLiteral("右主灯光度欄"));
                strikeField(QStringLiteral("左主灯光度欄"));
            } else {
                text = p.s().NaText;
            }
        }
    }
    valueAt(kMainR, text);
    valueAt(kMainL, text);
}

void drivingSubRow(const CompletionPage& p, const CompletionLamps& l)
{
    const CompletionSettings& c = p.c();
    const int lamps = p.ctx.carModel.・前照灯数;
    if (lamps == 1) {
        // Dividing as double keeps the fraction of the limit. With a standard of 12050 the limit
        // is 120.5: a main value of 121 reaches it, so the sub lamp shows the configured text when
        // Driving4 is 1, while a main value of 120 lets the sub lamp's own figure print.
        const double limit = double(p.mes().HeadlightStd[0][1]) / 100;
        const auto sub = [&](int subValue, int mainValue) {
            if (c.Driving4 == 1 && !(limit > mainValue))
                return c.Driving4SubText;
            return FormatWhole(subValue);
        };
        valueAt(kSubR, sub(l.subR, l.mainR));
        valueAt(kSubL, sub(l.subL, l.mainL));
    } else if (lamps == 0) {
        // On two-lamp vehicles there is no sub lamp to report, so the settings only choose between
        // the not-applicable text and a strike.
        if (c.Driving2 == 0 || (c.Driving2 == 1 && p.s().NaUnified == 1)) {
            valueAt(kSubR, NotApplicableText(p.s()));
            valueAt(kSubL, NotApplicableText(p.s()));
        } else {
            strikeField(QStringLiteral("右副灯光度欄"));
            strikeField(QStringLiteral("左副灯光度欄"));
        }
    }
}

void twoOrFourLamps(const CompletionPage& p, int beam)
{
    const CarModelRec& m = p.ctx.carModel;
    const CompletionLamps l = CompletionLamps_Of(p.ctx.kensa);
    valueAt(kHeightR, lampHeightText(m.右灯高さ));
    valueAt(kHeightL, lampHeightText(m.左灯高さ));
    upDown(kUdR, l.udR);
    upDown(kUdL, l.udL);
    valueAt(kUdR, one(std::abs(l.udR)));
    valueAt(kUdL, one(std::abs(l.udL)));
    leftRight(kLrR, l.lrR);
    leftRight(kLrL, l.lrL);
    valueAt(kLrR, one(std::abs(l.lrR)));
    valueAt(kLrL, one(std::abs(l.lrL)));
    if (p.ctx.VehicleCategory() != 4)
        overScale(p, beam, 4);
    // A passing beam's measured intensities are held in the main fields of the record values but
    // belong in the sub row; the main row then gets whatever passingMainRow chooses.
    if (passing(beam)) {
        passingMainRow(p);
        valueAt(kSubR, FormatWhole(l.mainR));
        valueAt(kSubL, FormatWhole(l.mainL));
    } else {
        valueAt(kMainR, FormatWhole(l.mainR));
        valueAt(kMainL, FormatWhole(l.mainL));
        drivingSubRow(p, l);
    }
}

void oneLamp(const CompletionPage& p, int beam)
{
    const CarModelRec& m = p.ctx.carModel;
    const CompletionLamps l = CompletionLamps_Of(p.ctx.kensa);
    const QString na = NotApplicableText(p.s());
    // 1 means the lamp is entered on the right and 0 on the left, with the opposite side marked
    // not applicable. Any other value writes no side at all, though the over-scale check still
    // runs.
    const int side = p.mes().TwoWheelSingleLamp;
    if (side == 1) {
        valueAt(kHeightR, lampHeightText(m.右灯高さ));
        valueAt(kHeightL, na);
        upDown(kUdR, l.udR);
        valueAt(kUdR, one(std::abs(l.udR)));
        valueAt(kUdL, na);
        leftRight(kLrR, l.lrR);
        valueAt(kLrR, one(std::abs(l.lrR)));
        valueAt(kLrL, na);
    } else if (side == 0) {
        valueAt(kHeightR, na);
        valueAt(kHeightL, lampHeightText(m.左灯高さ));
        upDown(kUdL, l.udL);
        valueAt(kUdR, na);
        valueAt(kUdL, one(std::abs(l.udL)));
        leftRight(kLrL, l.lrL);
        valueAt(kLrR, na);
        valueAt(kLrL, one(std::abs(l.lrL)));
    }
    overScale(p, beam, 2);
    // Under a passing beam the configured main-lamp text stands in for the measured intensity.
    const auto lit = [&](int value) { return passing(beam) ? p.c().PassingMainText : FormatWhole(value); };
    if (side == 1) {
        valueAt(kMainR, lit(l.mainR));
        valueAt(kMainL, na);
    } else if (side == 0) {
        valueAt(kMainL, lit(l.mainL));
        valueAt(kMainR, na);
    }
}

void auxiliary(const CompletionPage& p)
{
    const int code = p.codes[0];
    // Code 1 and trailers both mean there is nothing to report. Codes other than 1, 2 and 3 leave
    // the field untouched on a vehicle that is not a trailer.
    if (code == 1 || p.trailer()) {
        if (p.is19())
            strikeField(QStringLiteral("補助前照灯"));
        else
            valueAt(QStringLiteral("補助前照灯"), NotApplicableText(p.s()));
    } else if (code == 2) {
        labelAt(QStringLiteral("補助前照灯(視認)"), kLampRing);
        const QString& text = p.c().AuxVisualText;
        // Texts longer than three characters go to a separate text item; the default 良好 has two
        // and stays in the ordinary one.
        valueAt(text.size() > 3 ? QStringLiteral("補助前照灯(文字)") : QStringLiteral("補助前照灯"), text);
    } else if (code == 3) {
        labelAt(QStringLiteral("補助前照灯(ﾃｽﾀ)"), kLampRing);
        QString text = FormatWhole(p.ctx.kensa.補助前照灯);
        const int k = p.kind();
        // These layouts' forms read the auxiliary lamp in hundreds of candela.
        if (p.family == CompletionFamily::General && (k == 2 || k == 14 || k == 15 || k == 18))
            text = QString::number(qint64(text.toDouble()) * 100);
        valueAt(QStringLiteral("補助前照灯"), text);
    }
}

} // namespace

void Kake_Headlamps(const CompletionPage& p)
{
    const KensaRec& k = p.ctx.kensa;
    const int beam = CompletionBeam(k);
    // Both flags must be set, and layout 5 ignores them and always takes the measured path.
    if (!p.is5() && k.H測定不可 == 1 && k.H測定不可視認チェック == 1) {
        unmeasurable(p);
    } else {
        methodMarks(p, beam);
        // The method marks above need no verdict, and neither do the trailer fillers; only the
        // lamp rows wait for a judged headlamp result.
        const bool result = judged(p.verdict(VgHeadlamp));
        if (p.trailer())
            trailerLamps(p);
        else if (p.ctx.carModel.・前照灯数 != 2 && result)
            twoOrFourLamps(p, beam);
        else if (p.ctx.carModel.・前照灯数 == 2 && result)
            oneLamp(p, beam);
    }
    auxiliary(p);
}

} // namespace lm::recordbook
