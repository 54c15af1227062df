#include "mail/dm_lines.h"

#include "base/era_dates.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace lm::mail
{

namespace
{

const QChar kWideBlank(0x3000);

bool isBlank(QChar c)
{
    return c == u' ' || c == kWideBlank;
}

QString monthOf(const QDate& d, const QString& pattern)
{
    return ImDate_Format(QVariant(d), pattern);
}

// A planned part's line: bullet and month, the name where the condition shows it, 21 characters, then
// the amount in yen right-aligned in 8 when it is not 0.
QString partLine(const DmPart& p, int condition)
{
    QString line = QStringLiteral("･") + monthOf(p.planned, QStringLiteral("yyyy年mm月"));
    const int issue = p.issue.toInt();
    const bool named =
        condition == 0 || (condition == 1 && issue == 0) || (condition == 2 && (issue & 3) != 0);
    if (named)
        line += u' ' + p.name;
    line = (line + QString(21, kWideBlank)).left(21) + u' ';
    const QString amount = vb::Format(p.count * p.cost, QStringLiteral("###,##0"));
    // Right-aligned in 8, every digit kept.
    if (vb::Val(QString(amount).remove(u',')) != 0)
        line += QChar(0x00A5) + amount.rightJustified(8, u' ');
    return line;
}

} // namespace

QString DmName_WithHonorific(const QString& name, bool honorificOn, const QString& honorific)
{
    return honorificOn ? name + kWideBlank + honorific : name;
}

QStringList DmLines_Cut(const QString& text, int count, int width, bool moveAfterBlank)
{
    // Cut as typed (a half-width letter and its voiced mark are two characters), each line then widened.
    QStringList lines;
    QString rest = text;
    for (int k = 0; k < count; ++k) {
        // The last line keeps whatever is left: nothing of a name or an address is dropped.
        qsizetype n = k == count - 1 ? rest.size() : std::min<qsizetype>(width, rest.size());
        // A line breaks after its first blank when what follows still fits the lines left.
        const qsizetype roomAfter = qsizetype(count - k - 1) * width;
        for (qsizetype at = 1; moveAfterBlank && k < count - 1 && at < n; ++at)
            if (isBlank(rest[at])) {
                if (rest.size() - (at + 1) <= roomAfter)
                    n = at + 1;
                break;
            }
        lines << vb::StrConv(rest.left(n), vb::vbWide);
        rest = rest.mid(n);
    }
    return lines;
}

bool DmLines_Fit(const QStringList& lines, int width)
{
    return std::all_of(lines.begin(), lines.end(), [width](const QString& l) { return l.size() <= width; });
}

DmCardLines DmCard_Lines(const QString& custName, const QString& custAddr, bool honorificOn,
                         const QString& honorific)
{
    DmCardLines out;
    out.name = DmLines_Cut(DmName_WithHonorific(custName, honorificOn, honorific), 3, 16, false);
    // A one-line name without the honorific stands on the middle line.
    if (!honorificOn && out.name[1].trimmed().isEmpty()) {
        out.name[1] = out.name[0];
        out.name[0].clear();
    }
    out.addr = DmLines_Cut(custAddr, 5, 16, true);
    return out;
}

bool DmCard_LinesFit(const DmCardLines& lines)
{
    return DmLines_Fit(lines.name, 16) && DmLines_Fit(lines.addr, 16);
}

QStringList DmMsg_AddVehicleLines(const DmVehicleInput& in)
{
    QStringList lines;
    const QString due = monthOf(in.dueDate, QStringLiteral("yyyy年 mm月"));
    switch (in.kind) {
    case DmLater:
        lines << in.partHead.left(24);
        for (const DmPart& p : in.parts)
            if (p.inPeriod == 1)
                lines << partLine(p, in.condition);
        break;
    case DmInspection:
    case DmPeriodic:
        lines << QStringLiteral(" ")
              << (in.kind == DmInspection ? QStringLiteral("     次回の車検時期は ")
                                          : QStringLiteral("     次回の点検時期は ")) +
                     due + QStringLiteral(" です");
        break;
    case DmOther:
        lines << QStringLiteral(" ")
              << QStringLiteral("     前回の入庫時期は ") + due + QStringLiteral(" でした")
              << QStringLiteral("     (既に他車にお乗り替えの節はご容赦下さい)") << QString();
        break;
    default:
        break;
    }
    return lines;
}

} // namespace lm::mail
