#include "mail/dm_output.h"

#include "base/era_dates.h"

#include <cmath>

namespace lm::mail
{

int DmMonth_Diff(const QDate& from, const QDate& to)
{
    return (to.year() - from.year()) * 12 + (to.month() - from.month());
}

QString DmList_Heading(int kind, int condition, const QDate& startMonth, const QDate& endMonth)
{
    static const char16_t* const kinds[4] = {u"後日整備で入庫予定のある", u"車検を迎える",
                                             u"点検時期を迎える", u"入庫歴のある"};
    static const char16_t* const conditions[4][4] = {
        {u"全ての車両", u"DM未発行の車両", u"DM発行済みの車両", u""},
        {u"全ての車両", u"乗用車(2年車検)", u"乗用車以外(1年車検)", u""},
        {u"全ての車両", u"乗用車(12ｹ月点検)", u"貨物車(6ｹ月点検)", u"事業車(3ｹ月点検)"},
        {u"全ての車両", u"自家用の乗用車", u"自家用の乗用車以外", u"事業用車"},
    };
    QString text = ImDate_Format(startMonth, QStringLiteral("yyyy年m月")) + QStringLiteral("１日から") +
                   ImDate_Format(endMonth, QStringLiteral("yyyy年m月")) + QStringLiteral("末日までに");
    if (kind >= 0 && kind < 4) {
        text += QString::fromUtf16(kinds[kind]);
        if (condition >= 0 && condition < 4)
            text += QString::fromUtf16(conditions[kind][condition]);
    }
    return text;
}

QString DmList_DueSuffix(int kind, int condition, int recordBook)
{
    switch (kind) {
    case 1:
        return QStringLiteral("頃に車検");
    case 2:
        if (condition != 0)
            return QStringLiteral("頃に点検");
        if (recordBook == 1)
            return QStringLiteral("頃に6ｹ月点検");
        if (recordBook == 2 || recordBook == 4)
            return QStringLiteral("頃に3ｹ月点検");
        return QStringLiteral("頃に12ｹ月点検");
    case 3:
        return QStringLiteral("に入庫");
    default:
        return QString();
    }
}

double DmMileage_Average(const DmVisits& v, const QDate& today)
{
    int i = 6;
    for (int k = 1; k <= 5; ++k)
        if (v.date[size_t(k)] == v.date[0]) {
            i = k;
            break;
        }
    for (; i > 1; --i) {
        const int d = DmMonth_Diff(v.date[size_t(i - 1)], v.date[0]);
        if (d != 0)
            return (v.km[0] - v.km[size_t(i - 1)]) / d;
    }
    // Only the first registration is left to measure from; registered this month: no average.
    const int months = DmMonth_Diff(v.firstReg, today);
    return months != 0 ? v.km[0] / months : 0.0;
}

double DmMileage_Expected(double lastKm, double average, const QDate& lastVisit, const QDate& planned)
{
    const double thousands = (lastKm + average * DmMonth_Diff(lastVisit, planned)) / 1000.0;
    return std::nearbyint(thousands) * 1000.0; // the default rounding mode: halves to even
}

bool DmList_PageEnds(int kind, double y)
{
    return kind == 0 ? 250.0 - y < 62.5 : y >= 250.0;
}

bool DmOut_Step(DmOutRun& r)
{
    bool clear = false;
    switch (r.prevBtn) {
    case -1:
        if (r.pos < r.count - 1)
            ++r.pos;
        else
            r.end = true;
        return false;
    case 0:
        if (r.pos != 0) {
            clear = true;
            const int n = r.labelMode ? 12 : r.sideMarkerEmpty ? 1 : r.paperType == 1 ? 2 : 3;
            r.pos = std::max(0, r.pos - (2 * n - 1));
            r.end = false;
        }
        r.prevBtn = -1;
        return clear;
    case 1:
        if (r.pos < r.count - 1) {
            clear = true;
            ++r.pos;
        } else {
            r.end = true;
        }
        r.prevBtn = -1;
        return clear;
    default:
        return false;
    }
}

} // namespace lm::mail
