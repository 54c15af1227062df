/*
 * Turns a double into decimal digit strings by printing it with 15 significant digits and rounding
 * that text, so the binary remainder beyond them never reaches the rounding. toDecimal lays the
 * digits out around the decimal point, cuts them at the wanted length, and has the helpers detect
 * ties and carry a round-up. The result keeps sign, integer and fraction digits apart, ready to be
 * tested for zero or parsed back.
 */
#include "platform/vb/vb_decimal.h"

#include <cmath>

namespace lm::vb::detail
{

namespace
{

// Adds one unit at the last digit of a digit string; returns the carry-out digit string.
QString incrementDigits(QString digits)
{
    // Each trailing 9 becomes 0 and passes the carry left: "199" gives "200". All nines or an
    // empty string gain a digit: "99" gives "100", "" gives "1".
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

bool anyNonZero(const QString& digits)
{
    for (QChar c : digits)
        if (c != QLatin1Char('0'))
            return true;
    return false;
}

} // namespace

bool DecimalDigits::isZero() const
{
    return !anyNonZero(intDigits) && !anyNonZero(fracDigits);
}

double DecimalDigits::toDouble() const
{
    QString text = intDigits.isEmpty() ? QStringLiteral("0") : intDigits;
    if (!fracDigits.isEmpty())
        text += QLatin1Char('.') + fracDigits;
    const double v = text.toDouble();
    return negative ? -v : v;
}

DecimalDigits toDecimal(double value, int decimals, Rounding rounding)
{
    DecimalDigits out;
    out.negative = std::signbit(value) && value != 0.0;
    QString all; // every digit, the decimal point after `point` digits
    int point = 0;
    if (value != 0.0 && std::isfinite(value)) {
        // d.dddddddddddddde±XX: 15 significant digits
        const QString sci = QString::asprintf("%.14e", std::fabs(value));
        const int ePos = sci.indexOf(QLatin1Char('e'));
        all = sci.left(1) + sci.mid(2, ePos - 2);
        point = sci.mid(ePos + 1).toInt() + 1;
        // 0.05 prints with exponent -02, so point is -1: one zero goes in front and the fraction
        // starts "05".
        if (point <= 0) {
            all = QString(-point, QLatin1Char('0')) + all;
            point = 0;
        } else if (point > all.size()) {
            all += QString(point - all.size(), QLatin1Char('0'));
        }
    }
    QString intPart = all.left(point);
    QString frac = all.mid(point);
    if (frac.size() < decimals)
        frac += QString(decimals - frac.size(), QLatin1Char('0'));
    QString kept = frac.left(decimals);
    const QString rest = frac.mid(decimals);
    bool up = false;
    if (!rest.isEmpty()) {
        const QChar first = rest[0];
        if (rounding == Rounding::HalfAwayFromZero) {
            up = first >= QLatin1Char('5');
        } else if (first > QLatin1Char('5')) {
            up = true;
        } else if (first == QLatin1Char('5')) {
            if (anyNonZero(rest.mid(1))) {
                up = true;
            } else {
                // An exact tie goes to the even digit: without decimals 2.5 gives 2 and 3.5 gives
                // 4.
                const QString lastOf = kept.isEmpty() ? intPart : kept;
                const int last = lastOf.isEmpty() ? 0 : lastOf.back().digitValue();
                up = (last % 2) == 1;
            }
        }
    }
    if (up) {
        const QString joined = incrementDigits(intPart + kept);
        // The carry may add a digit, so the split counts from the right: 9.96 to one decimal gives
        // "100", split into "10" and "0".
        intPart = joined.left(joined.size() - kept.size());
        kept = joined.right(kept.size());
    }
    while (!intPart.isEmpty() && intPart[0] == QLatin1Char('0'))
        intPart.remove(0, 1);
    out.intDigits = intPart;
    out.fracDigits = kept;
    return out;
}

} // namespace lm::vb::detail
