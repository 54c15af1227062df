#include "masters/term_rules.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace lm::masters
{

QString TermLog_Make(const QString& kind, int source, int position,
                     const std::array<int32_t, TermIntervals>& intervals)
{
    QString log = kind + u':' + QString::number(source) + u':' + QString::number(position) + u':';
    for (int32_t v : intervals)
        log += QString::number(v) + u':';
    return log;
}

QString TermLog_Field(const QString& log, int n)
{
    const QStringList fields = log.split(u':');
    // The text after the last ":" is no field.
    return n >= 1 && n < fields.size() ? fields[n - 1] : QString();
}

int TermLog_Number(const QString& log, int n)
{
    const QString f = TermLog_Field(log, n).trimmed();
    return f.isEmpty() ? 0 : vb::ValInt(f).value_or(0);
}

int32_t TermField_Check(double value, const QString& partName)
{
    if (partName.trimmed().isEmpty())
        return 0;
    return int32_t(std::llround(std::fabs(value)));
}

double TermThickness_Check(double value)
{
    return std::fabs(value);
}

namespace
{

int firstEmpty(const TermSlots& slots)
{
    for (int i = 0; i < TermCustomRows; ++i)
        if (slots[size_t(i)].empty())
            return i;
    return -1;
}

bool registered(const QString& name, const QVector<TermRow>& current)
{
    for (const TermRow& r : current)
        if (r.部品名 == name)
            return true;
    return false;
}

TermNaming place(TermSlots& slots, const QString& name, const QVector<TermRow>& current, const QString& kind,
                 int source, const std::array<int32_t, TermIntervals>& intervals)
{
    if (name.isEmpty())
        return TermNaming::NoName;
    if (registered(name, current))
        return TermNaming::Registered;
    const int n = firstEmpty(slots);
    if (n < 0)
        return TermNaming::Full;
    slots[size_t(n)] = {name, TermLog_Make(kind, source, n, intervals)};
    return TermNaming::Added;
}

} // namespace

TermNaming Term_New(TermSlots& slots, const QString& name, const QVector<TermRow>& current)
{
    return place(slots, name, current, QStringLiteral("ADD"), -1, {});
}

TermNaming Term_Copy(TermSlots& slots, const QString& name, const QVector<TermRow>& current, int source)
{
    if (source < 0 || source >= current.size())
        return TermNaming::NoName;
    return place(slots, name, current, QStringLiteral("COPY"), source, current[source].intervals);
}

bool Term_Add(TermSlots& slots, const QVector<TermRow>& current, int source)
{
    if (source < 0 || source >= current.size())
        return false;
    const QString name = current[source].部品名;
    for (int i = 0; i < TermCustomRows; ++i) {
        TermSlot& s = slots[size_t(i)];
        if (s.name == name)
            return false; // held already (a part without a name matches the first empty box)
        if (s.empty()) {
            s = {name, TermLog_Make(QStringLiteral("MOVE"), source, i, current[source].intervals)};
            return true;
        }
    }
    return false;
}

void Term_AddAll(TermSlots& slots, const QVector<TermRow>& current)
{
    for (int r = 0; r < current.size() && r < TermCustomRows; ++r)
        Term_Add(slots, current, r);
}

void Term_Delete(TermSlots& slots, int selected)
{
    if (selected < 0 || selected >= TermCustomRows)
        return;
    for (int i = selected; i + 1 < TermCustomRows; ++i) {
        TermSlot moved = slots[size_t(i + 1)];
        if (!moved.log.isEmpty()) {
            QStringList fields = moved.log.split(u':');
            if (fields.size() > 2)
                fields[2] = QString::number(i);
            moved.log = fields.join(u':');
        }
        slots[size_t(i)] = moved;
    }
    slots[TermCustomRows - 1] = TermSlot{};
}

void Term_DeleteAll(TermSlots& slots)
{
    slots.fill(TermSlot{});
}

bool TermSlots_AllEmpty(const TermSlots& slots)
{
    for (const TermSlot& s : slots)
        if (!s.empty())
            return false;
    return true;
}

TermPlan TermPlan_Of(const TermSlots& slots)
{
    TermPlan plan;
    for (int i = 0; i < TermCustomRows; ++i) {
        const TermSlot& s = slots[size_t(i)];
        TermRow& row = plan.rows[size_t(i)];
        row.部品名 = s.name;
        for (int k = 0; k < TermIntervals; ++k)
            row.intervals[size_t(k)] = TermLog_Number(s.log, 4 + k);
        plan.source[size_t(i)] = -1;
        if (s.name.isEmpty())
            continue;
        const QString kind = TermLog_Field(s.log, 1);
        if (kind == QStringLiteral("ADD")) {
            plan.added[size_t(i)] = true;
        } else if (kind == QStringLiteral("MOVE") || kind == QStringLiteral("COPY")) {
            const int source = TermLog_Number(s.log, 2);
            if (source >= 0 && source < TermCustomRows)
                plan.source[size_t(i)] = source;
        }
    }
    return plan;
}

QVariantList TermPlan_Rewrite(const TermPlan& plan, const QVariantList& groups)
{
    QVariantList out;
    out.reserve(TermCustomRows * 5);
    const QVariant zero = QVariant(dao::zeroDate());
    for (int p = 0; p < TermCustomRows; ++p) {
        const int s = plan.source[size_t(p)];
        if (s >= 0) {
            for (int k = 0; k < 5; ++k)
                out << groups.value(5 * s + k);
            continue;
        }
        out << (plan.added[size_t(p)] ? 0 : 255) << zero << zero << 0 << 0;
    }
    return out;
}

} // namespace lm::masters
