#pragma once
// The completion-inspection section of the edition-1 record book, passage by passage: the values worked
// out before the first item, and the passages in their print order.

#include "recordbook/completion_common.h"
#include "recordbook/older_sections.h"

#include <array>

namespace lm::recordbook::older
{

struct KakePage {
    explicit KakePage(const OlderBook& book) : b(book) {}
    const OlderBook& b;
    BrakePageValues brake; // per-axle forces and ratios, parking, separate brake, the standards
    float sumKnown = 0;    // forces of the axles whose weight is known
    float totalRatio = 0;
    float speedoError = 0, lampError = 0;
    MeasureCodes codes;
    int smokeFmt = 1, smokeAvgFmt = 1;
    QString dash;                // where a value does not apply
    std::array<QString, 6> unit; // 0 force, 1 ratio, 2 and 4 kg/% marks, 3 and 5 N/N-per-kg marks
    float allLockLimit = 0;

    const RecordBookContext& c() const { return b.ctx; }
    const CompletionSettings& cs() const { return b.ctx.completion; }
    const settings::MesIniSettings& mes() const { return b.ctx.completion.mes; }
    int kind() const { return b.ctx.settings.KirokuboKind; }
    int use() const { return b.ctx.sharyo.記録簿; }
    bool trailer() const { return b.ctx.BodyShapeClass == 1; }
    int unitCode() const { return b.ctx.BrakeUnit(); }
    int verdict(int group) const { return CompletionVerdict(b.ctx.kensa, group); }
    QString ratio(float value) const;
};

KakePage KakePage_Prepare(const OlderBook& b);

// The unit texts by brake unit and layout, and the (a, b) pair of the N marks; false when the layout
// prints no N marks for the use class.
std::array<QString, 6> KakeUnitTexts(int unit, int kirokuboKind);
bool KakeNMarks(int kirokuboKind, int use, int& a, int& b);

void Kake_ExhaustBox(const KakePage& p);
void Kake_DateAndMileage(const KakePage& p);
void Kake_Axles(const KakePage& p);
void Kake_Totals(const KakePage& p);
void Kake_Headlights(const KakePage& p);
void Kake_SpeedAndSlip(const KakePage& p);
void Kake_HornNoiseExhaust(const KakePage& p);
void Kake_Closing(const KakePage& p);

// A number text in a pattern; a text that is no number as it is.
QString formatText(int index, const QString& text);

// mark and put of the completion section.
void kakeMark(const QString& item, const QString& text);
void kakePut(const QString& item, const QString& text);

} // namespace lm::recordbook::older
