/*
 * Renames, clears and reorders the ten noise-regulation years held in the criteria snapshot.
 * Opening the editor derives its starting era year and buttons from the tab shown, and a change of
 * the era year re-judges the decide button. A confirmed click changes the caption, renumbers the
 * spares, sorts captions and limits together, and then shows the year at its new tab. The sort
 * relies on the spare numbers, so renumbering has to come before it.
 */
#include "setup/noise_years.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace lm::setup
{

namespace
{

const QString kSpare = QStringLiteral("予備");

bool spare(const QString& name)
{
    return name.contains(kSpare);
}

// Every spare named 予備1, 予備2, … in tab order.
void renumberSpares(MeasCriteriaSnapshot& s)
{
    int n = 0;
    for (QString& name : s.yearCaption)
        if (spare(name))
            name = kSpare + QString::number(++n);
}

} // namespace

const QStringList& EraYear_List()
{
    // Built once and then shared. Taking 31 December puts a year in which the era changed under
    // its new era: 1989 is entry 24 as a 平成 year, and 昭和64年 is not in the list.
    static const QStringList list = [] {
        QStringList out;
        for (int k = 0; k < 100; ++k)
            out << vb::FormatDate(QDate(1965 + k, 12, 31), QStringLiteral("ggge年"));
        return out;
    }();
    return list;
}

int EraYear_IndexOf(const QString& yearName)
{
    const qsizetype end = yearName.indexOf(u'年');
    if (end < 0)
        return -1;
    const QString era = yearName.left(end + 1);
    if (const qsizetype i = EraYear_List().indexOf(era); i >= 0)
        return int(i);
    // Catches era years the list lacks because the era changed later in that year. 昭和64年 read as 1
    // January falls in 1989 and gives 1989 - 1965 = 24, the same entry as the first year of 平成.
    const QVariant date = ImDate_ParseEra(era + QStringLiteral("1月1日"));
    if (!date.isValid() || date.isNull())
        return -1;
    const int k = date.toDate().year() - 1965;
    return k >= 0 && k < 100 ? k : -1;
}

void YearEditor_Open(MeasCriteriaSnapshot& s)
{
    MeasCriteriaSnapshot::YearEditor& e = s.years;
    const int t = s.yearTab;
    if (spare(s.yearCaption[size_t(t)])) {
        e.decideEnabled = true;
        e.deleteEnabled = false;
        // One year after the last year in use.
        for (int y = 9; y >= 0; --y) {
            if (spare(s.yearCaption[size_t(y)]))
                continue;
            if (const int k = EraYear_IndexOf(s.yearCaption[size_t(y)]); k >= 0)
                e.eraIndex = std::min(k + 1, 99);
            break;
        }
    } else {
        // A used year can be deleted at once, but deciding stays off until YearEditor_EraChange
        // sees an era year other than eraTag.
        e.decideEnabled = false;
        e.deleteEnabled = true;
        if (const int k = EraYear_IndexOf(s.yearCaption[size_t(t)]); k >= 0)
            e.eraIndex = k;
    }
    e.eraTag = EraYear_List().value(e.eraIndex);
    e.label = t == 0 ? QStringLiteral("以前") : QStringLiteral("以降");
    e.suffix = t == 0 ? QStringLiteral("以前") : QStringLiteral("～");
    e.open = true;
}

void YearEditor_EraChange(MeasCriteriaSnapshot& s, int eraIndex)
{
    MeasCriteriaSnapshot::YearEditor& e = s.years;
    e.eraIndex = eraIndex;
    if (e.open && !spare(s.yearCaption[size_t(s.yearTab)]))
        e.decideEnabled = EraYear_List().value(eraIndex) != e.eraTag;
}

std::array<int, 10> NoiseYears_Sort(MeasCriteriaSnapshot& s)
{
    std::array<bool, 10> placed{};
    QVector<int> order;
    for (const QString& era : EraYear_List())
        for (int y = 0; y < 10; ++y)
            if (!placed[size_t(y)] && !spare(s.yearCaption[size_t(y)]) &&
                s.yearCaption[size_t(y)].contains(era)) {
                placed[size_t(y)] = true;
                order << y;
                // One tab per era year. A second tab naming the same year stays unplaced and
                // therefore keeps its position.
                break;
            }
    QVector<int> spares;
    for (int y = 0; y < 10; ++y)
        if (spare(s.yearCaption[size_t(y)]))
            spares << y;
    std::stable_sort(spares.begin(), spares.end(), [&](int a, int b) {
        return s.yearCaption[size_t(a)].mid(kSpare.size()).toInt() <
               s.yearCaption[size_t(b)].mid(kSpare.size()).toInt();
    });
    order << spares;
    // A name of no era year and no spare keeps its tab; the others fill the remaining tabs in order.
    std::array<int, 10> newIndex{};
    QVector<int> free;
    for (int y = 0; y < 10; ++y) {
        if (placed[size_t(y)] || spare(s.yearCaption[size_t(y)]))
            free << y;
        else
            newIndex[size_t(y)] = y;
    }
    // Both lists hold as many entries, the placed years plus the spares. With 昭和50年, 平成10年 and
    // 昭和60年 in tabs 0 to 2 and spares after them, order starts 0, 2, 1 and free 0, 1, 2, so tab 2
    // moves to 1 and tab 1 to 2.
    for (int i = 0; i < order.size(); ++i)
        newIndex[size_t(order[i])] = free[i];
    // Moving within the live arrays would overwrite entries not yet moved, so both are copied
    // first.
    const auto captions = s.yearCaption;
    const auto work = s.NoiseWork;
    for (int y = 0; y < 10; ++y) {
        s.yearCaption[size_t(newIndex[size_t(y)])] = captions[size_t(y)];
        s.NoiseWork[size_t(newIndex[size_t(y)])] = work[size_t(y)];
    }
    return newIndex;
}

void YearEditor_Click(MeasCriteriaSnapshot& s, int index)
{
    const int t = s.yearTab;
    const QString old = s.yearCaption[size_t(t)];
    const QString verb = index == 0 ? QStringLiteral("変更") : QStringLiteral("削除");
    const QString title = QStringLiteral("騒音規制年度の") + verb;
    const auto close = [&] { s.years.open = false; };
    if (index != 0 && index != 1) {
        close();
        return;
    }
    QString name = kSpare;
    QString question =
        QStringLiteral("『") + old + QStringLiteral("』を") + verb + QStringLiteral("しますか？");
    if (index == 0) {
        const QString era = EraYear_List().value(s.years.eraIndex);
        if (era.isEmpty()) { // no era year chosen
            close();
            return;
        }
        name = era + s.years.suffix;
        // The tab being edited is compared too, so choosing the era year it already has ends here
        // without a change.
        for (const QString& other : s.yearCaption) {
            if (other == name) {
                Msg_Exclamation(QStringLiteral("『") + name + QStringLiteral("』は既に登録されています！"),
                                title);
                close();
                return;
            }
            if (other.contains(era)) {
                Msg_Exclamation(QStringLiteral("『") + era + QStringLiteral("』は既に『") + other +
                                    QStringLiteral("』として登録されています！"),
                                title);
                close();
                return;
            }
        }
        question = QStringLiteral("『") + old + QStringLiteral("』を『") + name + QStringLiteral("』に") +
                   verb + QStringLiteral("しますか？");
    }
    int buttons = 4;
    if (Msg_Question(question, title, buttons) != 6) {
        close();
        return;
    }
    s.yearCaption[size_t(t)] = name;
    renumberSpares(s);
    // The limits are zeroed while the year is still at tab t; after the sort that index may belong
    // to another year.
    if (index == 1)
        for (auto& row : s.NoiseWork[size_t(t)])
            row.fill(0.0);
    const std::array<int, 10> moved = NoiseYears_Sort(s);
    // The year just named, or the new spare, is shown with its limits from the working copy.
    s.NoiseNoStore = true;
    Criteria_YearTabClick(s, t, moved[size_t(t)]);
    s.NoiseNoStore = false;
    close();
}

} // namespace lm::setup
