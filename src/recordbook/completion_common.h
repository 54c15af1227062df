#pragma once
// What every step of the completion part shares: the page being printed (context, layout family and the
// values worked out before the first item), the two print forms, the colours, the not-applicable text,
// the strike-through of a field, and the number formats of the brake block.

#include "recordbook/record_book_context.h"

#include <QString>
#include <array>
#include <functional>

namespace lm::recordbook
{

// The routine a layout number runs: layout 5 and layout 19 have their own variants.
enum class CompletionFamily { General, Layout5, Layout19 };
CompletionFamily completionFamilyOf(int kirokuboKind);
// Whether the completion section of layout `kirokuboKind` prints the NR device and recall answers (the
// forms of layouts 3, 5, 10, 11 and 14): the print screen offers their frames only there.
bool Completion_PrintsNrRecall(int kirokuboKind);

// The eight two-bit measuring codes of 測定キー (code k in bits 2k and 2k+1).
struct MeasureCodes {
    std::array<int, 8> code{};
    static MeasureCodes of(int32_t key);
    int operator[](int k) const { return code[size_t(k)]; }
};

// The completion verdict of a group (1 pass, 2 fail; 0 and 3 no result) and the measured beam.
int CompletionVerdict(const KensaRec& k, int group);
int CompletionBeam(const KensaRec& k);
// Whether a verdict code is a result (1 or 2).
inline bool judged(int code)
{
    return code == 1 || code == 2;
}

// The braking-force values of one axle in the page unit.
struct BrakeAxleValue {
    float right = 0, left = 0, diff = 0;
    qint64 weight = 0;
    float diffRatio = 0, sumRatio = 0;
    // The master holds the axle's weight: its ratios are printed (none over the master's "unknown").
    bool weightKnown = true;
    bool measured = false; // a force of the axle was measured
    // An axle the master lists only with its "not held" weight and no force measured: left out of the
    // test, it prints as an axle the vehicle does not have.
    bool untested() const { return !weightKnown && !measured; }
};

// Texts of the unit fields: 0 force unit, 1 ratio unit, 2-5 the marks of the kg and N fields.
using BrakeUnitLabels = std::array<QString, 6>;

struct BrakePageValues {
    std::array<BrakeAxleValue, 4> axle;
    float total = 0, totalRatio = 0;
    float parking = 0, parkingRatio = 0;
    float separate = 0, separateRatio = 0;
    // The master holds the vehicle weight: the total, parking and separate ratios are printed.
    bool vehicleWeightKnown = true;
    std::array<std::array<float, 11>, 2> stdTable{};
    BrakeUnitLabels unitLabels;
    float lockStd = 0;
};

// Everything worked out before the first item of the page.
struct CompletionPage {
    const RecordBookContext& ctx;
    CompletionFamily family;
    BrakePageValues brake;
    float speedError = 0; // 40 - the speed shown at 40 km/h
    float lampError = 0;
    MeasureCodes codes;

    const BookSettings& s() const { return ctx.settings; }
    const CompletionSettings& c() const { return ctx.completion; }
    const settings::MesIniSettings& mes() const { return ctx.completion.mes; }
    int kind() const { return ctx.settings.KirokuboKind; }
    bool trailer() const { return ctx.BodyShapeKind() == 1; }
    bool is5() const { return family == CompletionFamily::Layout5; }
    bool is19() const { return family == CompletionFamily::Layout19; }
    int verdict(int group) const { return CompletionVerdict(ctx.kensa, group); }
};

// The page values, the speed errors and the measuring codes. Weight sums are taken in 64 bits, so no
// weight the records can hold stops the page.
CompletionPage CompletionPage_Prepare(const RecordBookContext& ctx);
BrakePageValues BrakePageValues_Compute(const RecordBookContext& ctx);

// Whether the brake block prints: the main brake (the parking brake) was judged, or it was measured but
// could not be judged over a weight the car model does not hold. Every measured force prints then; only
// the ratios over an unknown weight stay empty.
bool MainBrake_Printed(const RecordBookContext& ctx, const BrakePageValues& b);
bool ParkingBrake_Printed(const RecordBookContext& ctx, const BrakePageValues& b);
// A ratio over the vehicle weight as printed: nothing while the master does not hold the weight.
QString VehicleRatio_Text(const BrakePageValues& b, const QString& ratio);

// "------", or the configured text when the not-applicable texts are unified (even when empty).
QString NotApplicableText(const BookSettings& s);

// The stored completion readings of the head lamps: up-down and left-right of the right and left lamp,
// the intensities of the right sub, right main, left main and left sub lamp.
struct CompletionLamps {
    float udR, udL, lrR, lrL;
    int subR, mainR, mainL, subL;
};
CompletionLamps CompletionLamps_Of(const KensaRec& k);
// A zero CO or HC reading by its setting: 0 in the item's own pattern `wholePattern` (0), 0.0 (1), or
// "0.01以下" centred at the item (2); `put` prints the first two.
void ZeroReading_Print(const QString& item, int setting, int wholePattern,
                       const std::function<void(const QString& item, const QString& text)>& put);

// Value form: right-aligned, ending at the item. Label form: left-aligned, nothing for an empty text.
void valueAt(const QString& item, const QString& text);
void labelAt(const QString& item, const QString& text);

// The two print colours.
void highlightColour();
void defaultColour();

// A line (or a box) in the current style between the positions of two layout items; nothing unless
// both items exist. True when drawn.
bool lineBetween(const QString& from, const QString& to, bool box = false);
// One solid line between two layout items (offsets already in their positions). Both end items must
// exist: a field with a missing end draws nothing. True when drawn.
bool strikeBetween(const QString& from, const QString& to);
// Strikes the field F through when the layout has an item matching F + "(斜線*": a line from
// F(斜線1) to F(斜線2).
bool strikeField(const QString& field);

// Number formats of the brake block. FormatBrake takes pattern 7 as "#0.000" only when the N-unit
// decimals setting is exactly 1; RatioPattern gives the pattern of a brake ratio (1 for kg; 7 or 10 for N).
QString FormatBrake(int index, double value, int nDecimals);
int RatioPattern(int brakeUnit, int nDecimals);
QString FormatRatio(const CompletionPage& p, float ratio);
// A force or weight in whole units.
QString FormatWhole(double value);
// A Single in its shortest decimal text (8 gives "8", 0.78 gives "0.78").
QString SingleText(float value);

} // namespace lm::recordbook
