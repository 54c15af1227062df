/*
 * Prints the remaining tread and lining by walking wheel numbers 0 to 7, two per axle, left before
 * right. At each step WheelPos_Text() gives the item suffix and tells whether the axle exists, a
 * colour function sets the print colour, and the value then goes to its item. On layout 14, except
 * for body-shape class 2, the loops step by axle and axleValue() prints the smallest candidate.
 * The colour is shared printer state, so it is set before the values of each step.
 */
#include "recordbook/tyre_lining.h"

#include "base/text_helpers.h"
#include "print/layout_items.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"

namespace lm::recordbook
{

namespace
{

const char16_t* const kTyreAxles[4] = {u"前前", u"前後", u"後前", u"後後"};

bool tyreUpperMono(const RecordBookContext& ctx)
{
    return ctx.settings.MonoPrint == 0 && ctx.settings.UpperHalfMono == 1;
}

bool oneManPlain(const RecordBookContext& ctx)
{
    return ctx.kensa.一人車検 == 1 && ctx.settings.UserVariantB;
}

void setHighlight(bool on)
{
    if (on)
        print::Print_SetColor(bookRed());
    else
        print::Print_SetColor();
}

// The plain-colour cases come first and override the rest. Otherwise red is the rule; with input
// timing 1 and PadTiming 3 only a missing axle stays red and a measured value prints in the
// default colour.
void treadColour(const RecordBookContext& ctx, bool absent)
{
    if (oneManPlain(ctx) || ctx.settings.TreadPlain == 1 || tyreUpperMono(ctx))
        setHighlight(false);
    else if (ctx.kensa.タイヤ入力タイミング == 1 && ctx.settings.PadTiming == 3)
        setHighlight(absent);
    else
        setHighlight(true);
}

// Unlike the treads, linings need PadTiming 3 to print red at all. With input timing 0 the linings
// are then all red, with another timing only those of a missing axle.
void liningColour(const RecordBookContext& ctx, bool absent)
{
    if (oneManPlain(ctx) || tyreUpperMono(ctx))
        setHighlight(false);
    else if (ctx.kensa.パッド入力タイミング == 0)
        setHighlight(ctx.settings.PadTiming == 3);
    else
        setHighlight(ctx.settings.PadTiming == 3 && absent);
}

QString newText(const RecordBookContext& ctx)
{
    const QString t = ctx.settings.NewTyreText;
    return t.size() == 1 ? QStringLiteral("  ") + t : t;
}

// The text of one measured value: the start text, the value when above 0, the new-tyre text when new.
QString valueText(const RecordBookContext& ctx, const QString& start, float value, bool isNew)
{
    // A value of 0 leaves the start text, so a missing axle shows the not-applicable text and an
    // unmeasured wheel stays blank.
    QString text = start;
    if (value > 0)
        text = FormatPattern(1, value);
    // The new flag wins over both a measured value and the start text.
    if (isNew)
        text = newText(ctx);
    return text;
}

// The smallest of an axle's candidates and the side it stands on (layout 14).
struct Smallest {
    // 99.9 stands for a new tyre or lining, as candidate() delivers it, and is also the start
    // value, so it survives only if no candidate is lower.
    double value = 99.9;
    bool right = false, allEqual = true, anyLower = false;
};
// Candidates alternate left and right, so an odd index is the right side. The comparison is
// strict, so the first of equal values decides the side: 3.2, 2.8, 4.0, 2.8 gives 2.8 at index 1,
// right, with allEqual false.
Smallest smallestOf(const QVector<double>& candidates)
{
    Smallest s;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const double v = candidates.at(i);
        if (v < s.value) {
            s.value = v;
            s.right = i % 2 == 1;
            s.anyLower = true;
        }
        if (v != candidates.first())
            s.allEqual = false;
    }
    return s;
}

// The axle value of layout 14 with its ring at the heading of the smaller side.
void axleValue(const RecordBookContext& ctx, print::WheelHeading heading, int axle, const QString& item,
               const QVector<double>& candidates)
{
    const Smallest s = smallestOf(candidates);
    // A smallest value of 0 gives an empty text, and neither branch below prints a ring for that.
    QString v = s.value > 0 ? FormatPattern(1, s.value) : QString();
    if (s.value == 99.9)
        v = newText(ctx);
    const QString leftHeading = print::wheelHeadingItem(heading, axle, false);
    const QString rightHeading = print::wheelHeadingItem(heading, axle, true);
    // One ring marks the smaller side when the values differ. When they are all equal, all new
    // included, both headings get a ring if SameTreadBothCircles is 1.
    if (v != newText(ctx) && !s.allEqual) {
        if (!v.isEmpty())
            clip(s.right ? rightHeading : leftHeading, QStringLiteral("○"));
    } else if (ctx.settings.SameTreadBothCircles == 1 && !v.isEmpty()) {
        clip(leftHeading, QStringLiteral("○"));
        clip(rightHeading, QStringLiteral("○"));
    }
    right(item, v);
}

double candidate(float value, uint8_t isNew)
{
    return isNew == 1 ? 99.9 : double(value);
}

} // namespace

QString WheelPos_Text(const RecordBookContext& ctx, int wheel, QString& pos)
{
    if (wheel < 0 || wheel > 7)
        return naText(ctx.settings);
    const int axle = wheel / 2;
    // Wheel 5, for example, is axle 2 with an odd number and becomes "(後前右)".
    pos = QStringLiteral("(") + QString::fromUtf16(kTyreAxles[axle]) +
          (wheel % 2 == 0 ? QStringLiteral("左") : QStringLiteral("右")) + QStringLiteral(")");
    const CarModelRec& m = ctx.carModel;
    const qint64 weights[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    return m.軸重不明[size_t(axle)] == 1 || weights[axle] > 0 ? QString() : naText(ctx.settings);
}

QString markedField(const QString& mark, const QString& value, int width)
{
    const qsizetype n = value.size();
    if (n >= width)
        return value;
    // Width counts characters: mark 内, value 3.2 and width 5 take the first 2 characters of the
    // padded mark, giving 内, one blank and 3.2. A value that fills the width is returned without
    // its mark.
    return (mark + QString(width - 1, u' ')).left(width - n) + value;
}

void Print_TyreTread(const RecordBookContext& ctx)
{
    const KensaRec& k = ctx.kensa;
    const int layout = ctx.settings.KirokuboKind;
    const bool perAxle = layout == 14 && ctx.BodyShapeClass != 2;
    for (int w = 0; w < 8; w += perAxle ? 2 : 1) {
        QString pos;
        const QString start = WheelPos_Text(ctx, w, pos);
        treadColour(ctx, !start.isEmpty());
        const QString item = QStringLiteral("ﾀｲﾔ") + pos;
        const int axle = w / 2;
        const bool twin = k.Wタイヤ[size_t(axle)] != 0;
        if (layout == 14 && !perAxle) {
            right(item, valueText(ctx, start, k.タイヤ溝[size_t(w)], k.タイヤ新品[size_t(w)] == 1));
        } else if (perAxle) {
            // Index w + 8 holds the outer tyre of wheel w, so a double axle offers four
            // candidates, still in the left, right order smallestOf() relies on.
            QVector<double> c = {candidate(k.タイヤ溝[size_t(w)], k.タイヤ新品[size_t(w)]),
                                 candidate(k.タイヤ溝[size_t(w + 1)], k.タイヤ新品[size_t(w + 1)])};
            if (twin)
                c << candidate(k.タイヤ溝[size_t(w + 8)], k.タイヤ新品[size_t(w + 8)])
                  << candidate(k.タイヤ溝[size_t(w + 9)], k.タイヤ新品[size_t(w + 9)]);
            axleValue(ctx, print::WheelHeading::Tread, axle, item, c);
        } else {
            const QString inner = valueText(ctx, start, k.タイヤ溝[size_t(w)], k.タイヤ新品[size_t(w)] == 1);
            const QString outer =
                valueText(ctx, start, k.タイヤ溝[size_t(w + 8)], k.タイヤ新品[size_t(w + 8)] == 1);
            const bool narrow = layout == 15 || layout == 18;
            if (!twin) {
                right(item, inner);
                if (narrow)
                    clip(item + QStringLiteral("外"), naText(ctx.settings), print::AlignRight);
            } else if (narrow) {
                right(item + QStringLiteral("内"), markedField(QStringLiteral("内"), inner, 5));
                right(item + QStringLiteral("外"), markedField(QStringLiteral("外"), outer, 5));
            } else {
                // The marked fields line up only in a fixed-pitch face.
                printer::PrintDevice* t = print::printState().PrtTarget;
                const QString face = t ? t->style().fontName : QString();
                if (t)
                    t->setFontName(QStringLiteral("ＭＳ ゴシック"));
                right(item + QStringLiteral("内"), markedField(QStringLiteral("内"), inner, 6));
                right(item + QStringLiteral("外"), markedField(QStringLiteral("外"), outer, 6));
                // The earlier face is put back, or the items printed after this would come out in
                // the fixed-pitch one.
                if (t)
                    t->setFontName(face);
            }
        }
    }
}

void Print_Lining(const RecordBookContext& ctx)
{
    const KensaRec& k = ctx.kensa;
    const bool perAxle = ctx.settings.KirokuboKind == 14 && ctx.BodyShapeClass != 2;
    for (int w = 0; w < 8; w += perAxle ? 2 : 1) {
        QString pos;
        const QString start = WheelPos_Text(ctx, w, pos);
        liningColour(ctx, !start.isEmpty());
        const QString item = QStringLiteral("ﾗｲﾆﾝｸﾞ") + pos;
        if (perAxle)
            axleValue(ctx, print::WheelHeading::Lining, w / 2, item,
                      {candidate(k.パッド残り[size_t(w)], k.パッド新品[size_t(w)]),
                       candidate(k.パッド残り[size_t(w + 1)], k.パッド新品[size_t(w + 1)])});
        else
            right(item, valueText(ctx, start, k.パッド残り[size_t(w)], k.パッド新品[size_t(w)] == 1));
    }
}

} // namespace lm::recordbook
