/*
 * Computes the application's lists, dates, amounts, texts and checks from its arguments alone,
 * without database access or changing state. List entries are texts with ";" between their
 * columns, the code first where there is one. The class preselection runs in two steps:
 * Preselect_Words turns the vehicle's data into up to three words, and Preselect_Find returns the
 * first class that Preselect_Matches accepts for them. Before a save, Application_Check asks
 * Application_Missing first and looks at the amounts only when no entry is missing.
 */
#include "forms/insurance/insurance_rules.h"

#include "forms/missing_items.h"

#include "platform/vb/vb.h"
#include "vehicle/period_rules.h"

#include <QRegularExpression>
#include <cmath>

namespace lm::forms
{

namespace
{

QString narrow(const QString& text)
{
    return vb::StrConv(text, vb::vbNarrow);
}

// trimmed() alone would reach only the ends; the replacement also makes full-width blanks inside
// the text half-width.
QString halfBlanks(const QString& text)
{
    QString out = text;
    out.replace(QChar(0x3000), QLatin1Char(' '));
    return out.trimmed();
}

} // namespace

const QStringList& Period_Entries()
{
    // Each code equals the entry's position in the list; the entry without a period has length 0.
    static const QStringList entries{QStringLiteral("0;1;1ヶ月"),   QStringLiteral("1;12;12ヶ月"),
                                     QStringLiteral("2;13;13ヶ月"), QStringLiteral("3;24;24ヶ月"),
                                     QStringLiteral("4;25;25ヶ月"), QStringLiteral("5;36;36ヶ月"),
                                     QStringLiteral("6;37;37ヶ月"), QStringLiteral("7;0;該当ﾅｼ")};
    return entries;
}

QString Period_HandEntry(int length, const QString& unitText)
{
    // Both %1 take the length: 10 with 日 gives "8;10;10日". The unit is appended after arg(), so a
    // percent sign in it would not be read as a placeholder.
    return QStringLiteral("8;%1;%1").arg(length) + unitText;
}

const QStringList& RateKind_Entries()
{
    static const QStringList entries{QStringLiteral("0;本土"), QStringLiteral("1;離島"),
                                     QStringLiteral("2;沖縄本島"), QStringLiteral("3;沖縄離島")};
    return entries;
}

QDate Period_End(const QDate& start, int length, bool months)
{
    if (!start.isValid())
        return {};
    // The end falls on the matching day, not the day before: 1 April plus 10 days is 11 April.
    return months ? Months_Add(start, length) : start.addDays(length);
}

HandPeriod HandPeriod_FromDates(const QDate& start, const QDate& end)
{
    HandPeriod p;
    // 15 January to 15 February counts as months with length 1, while 15 January to 10 February
    // falls short of a month and becomes 26 days.
    p.months = Months_Add(start, 1) <= end;
    // Counts changes of the calendar month and ignores the day: 15 January to 10 March gives 2.
    if (p.months)
        p.length = (end.year() * 12 + end.month()) - (start.year() * 12 + start.month());
    else
        p.length = int(start.daysTo(end));
    return p;
}

int Fee_Yen(const QString& fee)
{
    bool ok = false;
    const double v = fee.trimmed().toDouble(&ok);
    // Text that is no plain number, such as an empty one or "1,000" with its separator, counts as
    // 0. Halves go to the even number: "2.5" gives 2 and "3.5" gives 4.
    return ok ? int(std::nearbyint(v)) : 0;
}

double NetPremium(double premium, const QString& fee)
{
    const int commission = Fee_Yen(fee);
    // A premium of 12000 with a fee of "1500.5" gives 10500, as the fee is rounded to 1500 before
    // it is subtracted.
    return premium >= commission ? premium - commission : 0;
}

QString IslandSuffix(const QString& baseText, int rateKind)
{
    const QString text = halfBlanks(baseText);
    const bool island = text.contains(QStringLiteral("離島"));
    // Removes the word wherever it stands; the trim then takes the blank that stood before a
    // suffix.
    if (island && (rateKind == 0 || rateKind == 2))
        return QString(text).remove(QStringLiteral("離島")).trimmed();
    // Added only when the word is absent, so calling this again on its own result does not double
    // the suffix.
    if (!island && (rateKind == 1 || rateKind == 3))
        return text + QStringLiteral(" 離島");
    return text;
}

ClassLines ClassText_Split(const QString& classText)
{
    // Cut before narrowing, so the limit of 18 counts the characters as stored.
    QString t = narrow(classText.left(18));
    t.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    // Text without a blank goes wholly into the head and leaves the tail empty.
    const qsizetype blank = t.indexOf(u' ');
    QString head = blank < 0 ? t : t.left(blank);
    QString tail = blank < 0 ? QString() : t.mid(blank + 1);
    for (const QString& marker :
         {QStringLiteral("(本土)"), QStringLiteral("(本島)"), QStringLiteral("(離島)")}) {
        // The marker gives way to as many blanks, so text on either side of it does not run
        // together. The split is already done, so these blanks cannot move it: "自家用乗用 (本土)" ends
        // as the head "自家用乗用" and an empty tail.
        const QString blanks(marker.size(), u' ');
        for (QString* part : {&head, &tail}) {
            const qsizetype at = part->indexOf(marker);
            if (at >= 0)
                part->replace(at, marker.size(), blanks);
        }
    }
    return {head.trimmed(), tail.trimmed()};
}

PreselectWords Preselect_Words(const PreselectVehicle& v)
{
    PreselectWords w;
    // Towed vehicles and use 6 are settled before the size class, which therefore plays no part
    // for them.
    if (v.towed) {
        w.w1 = QStringLiteral("被けん引");
        return w;
    }
    if (v.use == 6) {
        w.w1 = QStringLiteral("二");
        return w;
    }
    switch (v.sizeClass) {
    case 0:
    case 1:
        w.w1 = v.business == 0 ? QStringLiteral("自") : v.business == 1 ? QStringLiteral("営") : QString();
        switch (v.use) {
        case 0:
            w.w2 = QStringLiteral("乗用");
            break;
        case 1:
            if (v.sizeClass == 0) {
                w.w2 = QStringLiteral("普貨");
                // Either load above 2000 is enough for 超; exactly 2000 is still 以下.
                w.w3 = v.load1 > 2000 || v.load2 > 2000 ? QStringLiteral("超") : QStringLiteral("以下");
            } else {
                w.w2 = QStringLiteral("小貨");
            }
            break;
        case 2:
            w.w2 = QStringLiteral("乗合");
            break;
        case 3:
            // Replaces the 自 or 営 set from the business value above.
            w.w1 = QStringLiteral("特");
            w.w2 = QStringLiteral("四");
            break;
        default:
            break;
        }
        break;
    case 2:
        w.w2 = QStringLiteral("軽(対)");
        if (v.use == 3)
            w.w1 = QStringLiteral("特");
        break;
    case 3:
        w.w1 = QStringLiteral("特殊");
        break;
    // No word is set here. Preselect_Matches skips empty words, so Preselect_Find then returns the
    // first class of any list that is not empty.
    default:
        break;
    }
    return w;
}

bool Preselect_Matches(const QString& className, const PreselectWords& w)
{
    const QString t = narrow(className);
    const QString w1 = narrow(w.w1), w2 = narrow(w.w2), w3 = narrow(w.w3);
    if (!w1.isEmpty()) {
        if (!t.contains(w1))
            return false;
        // For this word containing it is not enough: the whole class name has to be 小二.
        if (w.w1 == QStringLiteral("二") && t != QStringLiteral("小二"))
            return false;
        if (w.w1 == QStringLiteral("被けん引") && t.contains(QStringLiteral("軽")))
            return false;
    }
    if (!w2.isEmpty()) {
        if (!t.contains(w2))
            return false;
        if (w.w2 == QStringLiteral("乗用"))
            for (QChar letter : QStringLiteral("ABCD"))
                if (t.contains(letter))
                    return false;
        // Without a first word the 特 classes are shut out; with use 3 the first word is 特 and the
        // check above demands it instead.
        if (w1.isEmpty() && w.w2 == QStringLiteral("軽(対)") && t.contains(QStringLiteral("特")))
            return false;
    }
    return w3.isEmpty() || t.contains(w3);
}

int Preselect_Find(const QStringList& classes, const PreselectWords& w)
{
    // When several classes match, the order of the list decides.
    for (int i = 0; i < classes.size(); ++i)
        if (Preselect_Matches(classes[i], w))
            return i;
    return -1;
}

bool Insurer_IsJa(const QString& name)
{
    // Narrowing and upper case make "ＪＡ", "ja" and "JA" count alike.
    return narrow(name).toUpper().contains(QStringLiteral("JA"));
}

QStringList Insurer_Entries(const QVector<InsurerRow>& rows, bool ja)
{
    QStringList out;
    for (const InsurerRow& r : rows) {
        // Splits the insurers between the two forms, so an insurer appears on exactly one of them.
        if (Insurer_IsJa(r.name) != ja)
            continue;
        if (ja)
            out << r.name;
        else
            out << r.name + u';' +
                       (r.formalName.trimmed().isEmpty() ? QStringLiteral("設定なし") : r.formalName);
    }
    return out;
}

QStringList BaseLocation_Entries(const QString& setting)
{
    QStringList out;
    // "A:B:" splits into "A", "B" and an empty last part. An empty setting still gives one part,
    // so removeLast has something to remove and only 該当なし is listed.
    QStringList parts = setting.split(u':');
    parts.removeLast(); // the text after the last ":" is not one of them
    for (const QString& p : parts)
        out << p;
    out << QStringLiteral("該当なし");
    return out;
}

bool CertSet_IsThree(const QString& holder3, const QString& certificate3, const QString& insurer3)
{
    // One filled field of the three is enough for set 3.
    return !vb::TrimAll(holder3 + certificate3 + insurer3).isEmpty();
}

QStringList Application_Missing(const ApplicationEntries& e)
{
    // Years up to 1900 count as not entered, which covers VB's zero date of 30 December 1899.
    const auto noDate = [](const QDate& d) { return !d.isValid() || d.year() <= 1900; };
    const QString term = e.ja ? QStringLiteral("共済期間") : QStringLiteral("保険期間");
    const std::pair<bool, QString> items[] = {
        {e.chassis.trimmed().isEmpty(), QStringLiteral("車台番号")},
        {noDate(e.start), term + QStringLiteral(" 自")},
        {noDate(e.end), term + QStringLiteral(" 至")},
        {e.period.isEmpty(), term},
        {e.base.isEmpty(), QStringLiteral("使用の本拠の所在地")},
        {e.cls.isEmpty(), QStringLiteral("自動車種別")},
        {e.insurer.isEmpty(), QStringLiteral("保険会社名")},
        {noDate(e.applied), QStringLiteral("申込日")},
    };
    QStringList out;
    for (const auto& [missing, name] : items)
        if (missing)
            out << name;
    return out;
}

QString Application_Check(const ApplicationEntries& e)
{
    if (const QStringList missing = Application_Missing(e); !missing.isEmpty())
        return MissingItems_Message(missing);
    QString first;
    if (e.ja) {
        if (e.premium == 0)
            first = QStringLiteral("共済掛金が正しくありません。");
    } else if (e.premium == 0 || e.fee == 0 || e.net == 0) {
        // The standard form needs all three amounts, the JA form only the premium. A net of 0, as
        // NetPremium gives when the commission reaches the premium, is refused here.
        first = QStringLiteral("保険料または手数料が正しくありません。");
    }
    if (first.isEmpty())
        return QString();
    return first + u'\n' +
           QStringLiteral("金額が設定されていないか種別や保険期間が間違っている可能性があります。");
}

uint8_t TallyMark_ForSave(bool printNow, bool printedBefore)
{
    // Once printed, an application keeps 2 even when it is later saved without printing.
    return printNow || printedBefore ? 2 : 1;
}

} // namespace lm::forms
