/*
 * Rounds the mean of three smoke readings by cutting its text at the decimal point, and builds the
 * limit tips of the value fields. The settings overload of DS_Average hands its two rounding
 * settings to the long one, which does the work. Keys_StdText is independent of both: it fills an
 * array by field number, where an absent entry leaves a tip alone and an empty string clears it.
 */
#include "measure/smoke_average.h"

#include "measure/brake_standards.h"
#include "measure/result_sections.h"
#include "platform/vb/vb.h"

namespace lm::measure
{

namespace
{
float single(const QString& text)
{
    return vb::CSng(vb::CDbl(text));
}

// The number read from the text up to and including its n-th decimal.
float cutAfter(const QString& text, int n)
{
    // "10.67" gives 10, 10.6 and 10.67 for n = 0, 1 and 2. With n above 0 the text must hold a
    // point, which DS_Average makes sure of by returning early; a text with fewer decimals is read
    // whole.
    const int point = text.indexOf(u'.');
    return single(n == 0 ? text.left(point) : text.left(point + 1 + n));
}

QString tip(const QString& text)
{
    return text.isEmpty() ? QString() : u' ' + text + u' ';
}
} // namespace

QString DS_Average(float ds1, float ds2, float ds3, int show, int method)
{
    const float m = vb::CSng((double(ds1) + double(ds2) + double(ds3)) / 3.0);
    const float r = single(vb::Format(double(m), QStringLiteral("#0.00")));
    const QString t = BrakeValue_Text(r);
    // A whole mean is finished here. Going on, rounding up to whole numbers would turn 11 into 12.
    if (!t.contains(u'.'))
        return BrakeValue_Text(r);
    // Any other show or method keeps this two-decimal value.
    float result = r;
    if (show == 0) {
        if (method == 0) {
            const float a = cutAfter(t, 1), b = cutAfter(t, 2);
            // Equal cuts mean there is no second decimal, so 10.7 stays. 10.67 cuts to 10.6 and
            // 10.67, and becomes 10.7.
            result = a == b ? a : vb::CSng(double(a) + double(0.1f));
        } else if (method == 1) {
            result = cutAfter(t, 1);
        } else if (method == 2) {
            result = single(vb::Format(double(cutAfter(t, 2)), QStringLiteral("#0.0")));
        }
    } else if (show == 1) {
        // The text has a decimal part here, so adding one to the whole part is rounding up: 10.67
        // gives 11.
        if (method == 0)
            result = cutAfter(t, 0) + 1;
        else if (method == 1)
            result = cutAfter(t, 0);
        else if (method == 2)
            result = single(vb::Format(double(r), QStringLiteral("#0")));
    }
    return BrakeValue_Text(result);
}

QString DS_Average(float ds1, float ds2, float ds3, const settings::MesIniSettings& mes)
{
    return DS_Average(ds1, ds2, ds3, mes.SmokeAverageDisplay, mes.SmokeAverageMethod);
}

std::array<std::optional<QString>, 26> Keys_StdText(const KeysStdInput& in,
                                                    const settings::MesIniSettings& mes)
{
    std::array<std::optional<QString>, 26> tips;
    const auto& key = mes.ManualMeasStd;
    const auto& f = in.formats;
    auto F = [](double v, const QString& format) { return vb::Format(v, format); };
    tips[0] = tip(F(key[0] * 100.0, QStringLiteral("##") + f[0]) + QStringLiteral("cd以下"));
    tips[1] = tip(QStringLiteral("±") + F(key[1], f[1]) + QStringLiteral("㎞/h以下"));
    const bool relative = vb::Trim(in.model.騒音規制年度) == QStringLiteral("相対値規制");
    const bool inTable =
        in.noiseYearTab >= 0 && in.noiseYearTab <= 9 && in.noiseClassNo >= 1 && in.noiseClassNo <= 14;
    // Reads the table unchecked, so call it only when inTable holds; class 1 is row 0.
    auto noise = [&](int kind) {
        return mes.NoiseLimit[size_t(in.noiseYearTab)][size_t(in.noiseClassNo - 1)][size_t(kind)];
    };
    if (in.group2Value >= 0 && (relative || inTable)) {
        const double limit = relative ? in.model.近接排気騒音基準値 : noise(in.group2Value == 48 ? 1 : 2);
        tips[2] = tip(F(limit, f[2]) + QStringLiteral("dB以下"));
    }
    // The odd key is the lower bound and the even one before it the upper. Any other choice clears
    // the tip.
    if (in.group3Value == 128)
        tips[3] =
            tip(F(key[5], f[3]) + QStringLiteral("dB以上かつ") + F(key[4], f[3]) + QStringLiteral("dB以下"));
    else if (in.group3Value == 192)
        tips[3] =
            tip(F(key[7], f[3]) + QStringLiteral("dB以上かつ") + F(key[6], f[3]) + QStringLiteral("dB以下"));
    else
        tips[3] = QString();
    if (inTable)
        tips[4] = tip(F(noise(0), f[4]) + QStringLiteral("dB以下"));
    const QString crLf = QStringLiteral("\r\n");
    if (in.kensa.オパシ計測 == 1) {
        const int k = in.model.オパシ車種;
        // A kind above 5 has no column in the table; the tips of fields 5 and 23 to 25 then keep
        // their text.
        if (k <= 5) {
            const auto& o = mes.OpacityStd;
            tips[5] =
                tip(QStringLiteral("保安基準スクリーニング値 ： ") + F(o[0][0][size_t(k)], f[5]) +
                    QStringLiteral("m-1以下   ") + crLf + QStringLiteral("社内基準スクリーニング値 ： ") +
                    F(o[1][0][size_t(k)], f[5]) + QStringLiteral("m-1以下"));
            const QString threshold =
                tip(QStringLiteral("保安基準閾値 ： ") + F(o[0][1][size_t(k)], f[5]) +
                    QStringLiteral("m-1以下   ") + crLf + QStringLiteral("社内基準閾値 ： ") +
                    F(o[1][1][size_t(k)], f[5]) + QStringLiteral("m-1以下"));
            tips[23] = tips[24] = tips[25] = threshold;
        }
    } else {
        const int engine = in.model.・エンジン;
        const bool smoke = engine == 3 || engine == 4 || engine == 8 || (engine >= 10 && engine <= 12);
        const int row = smoke ? Exhaust_Index(engine) : -1;
        tips[5] = row < 0 ? QString()
                          : tip(QStringLiteral("保安基準 ： ") + F(mes.SmokeStd[0][size_t(row)], f[5]) +
                                QStringLiteral("％以下   ") + crLf + QStringLiteral("社内基準 ： ") +
                                F(mes.SmokeStd[1][size_t(row)], f[5]) + QStringLiteral("％以下"));
    }
    // Sections for positive, negative and zero: with "0.0" in f[6], 4.5 shows as +4.5 and -6 as
    // -6.0.
    const QString p = QStringLiteral("+") + f[6] + QStringLiteral(";-") + f[6] + QStringLiteral(";0.0");
    tips[6] =
        tip(F(-double(key[3]), p) + QStringLiteral("～") + F(double(key[2]), p) + QStringLiteral("㎞/h"));
    return tips;
}

} // namespace lm::measure
