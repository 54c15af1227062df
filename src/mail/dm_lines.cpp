#include "mail/dm_lines.h"

#include "base/era_dates.h"
#include "platform/vb/vb.h"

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
    if (vb::Val(QString(amount).remove(u',')) != 0)
        line += QChar(0x00A5) + (QString(8, u' ') + amount).right(8);
    return line;
}

} // namespace

QString DmName_WithHonorific(const QString& name, bool honorificOn, const QString& honorific)
{
    return honorificOn ? name + kWideBlank + honorific : name;
}

QStringList DmLines_Cut(const QString& text, int count, int width, bool moveAfterBlank)
{
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << vb::StrConv(text.mid(qsizetype(k) * width, width), vb::vbWide);
    for (int k = 0; moveAfterBlank && k + 1 < count; ++k) {
        QString& line = lines[k];
        qsizetype at = 0;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        if (at == line.size())
            continue;
        lines[k + 1] = line.mid(at + 1) + lines[k + 1];
        line.truncate(at + 1);
    }
    return lines;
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
