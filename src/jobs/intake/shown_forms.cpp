/*
 * Defines the display conversions for single values and gathers them into one table per record
 * type, each entry tying a column to its conversion. The tables for customer, vehicle, insurance,
 * board and visit rows are built on first use and then returned by reference, so callers share one
 * constant copy. The car-model table is built anew at each call because its displacement entry
 * depends on the unit passed in. The conversions return a new value, except the one for the model
 * code, which edits two columns of the row it is given.
 */
#include "jobs/intake/shown_forms.h"

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "vehicle/value_formats.h"

namespace lm::intake
{

QString Shown_Text(const QString& stored)
{
    return vb::Trim(stored);
}

QString Shown_Compact(const QString& stored)
{
    return Compact(stored);
}

QString Shown_Chassis(const QString& stored)
{
    // Narrowing comes first, so a full-width blank at either end is already an ordinary one when
    // the trim runs.
    return vb::Trim(vb::StrConv(stored, vb::vbNarrow));
}

// "2 + 3" becomes "2+3"; a text with none of the three signs keeps even its blanks.
QString Shown_Capacity(const QString& stored)
{
    // A capacity formula shows without its blanks (a plain capacity shows as its number, not as text).
    return Text_HasAnyChar(stored, QStringLiteral("/+.")) ? QString(stored).remove(u' ') : stored;
}

namespace
{

// A part of the model code as its box shows it: its digits in full (blank is 0); a stored part that is no
// such number stays as stored.
std::optional<QString> codeDigits(const QString& stored, int digits)
{
    const QString text = vb::Trim(stored);
    // The upper bound matches the width, so padding never meets a longer number: with 5 digits
    // "123" gives "00123", while "123456" gives nothing.
    const std::optional<int64_t> n =
        text.isEmpty() ? std::optional<int64_t>(0) : vb::WholeIn(text, 0, digits == 5 ? 99999 : 9999);
    if (!n)
        return std::nullopt;
    return QString::number(*n).rightJustified(digits, u'0');
}

// The type designation and category as their boxes show them: each in its full digits, both empty when
// the code they make is 0.
template <class Rec> ShownForm<Rec> modelCodeShown()
{
    return [](Rec& r) {
        // Both parts are converted before either is written, so one unreadable part leaves the
        // whole pair as stored.
        const std::optional<QString> k = codeDigits(r.型式指定, 5);
        const std::optional<QString> c = codeDigits(r.類別区分, 4);
        if (!k || !c)
            return;
        // Judged on the joined digits: "00000" and "0012" make 12, so both stay visible, zeros
        // included.
        const bool zero = vb::Val(*k + *c) == 0;
        r.型式指定 = zero ? QString() : *k;
        r.類別区分 = zero ? QString() : *c;
    };
}

} // namespace

QDateTime Shown_Date(const QDateTime& stored)
{
    return stored.isValid() ? QDateTime(stored.date(), QTime(0, 0)) : stored;
}

const ShownForms<KokyakuRec>& Intake_CustomerShown()
{
    static const ShownForms<KokyakuRec> forms{
        Shown(&KokyakuRec::依頼者, Shown_Text),        Shown(&KokyakuRec::依頼者住所, Shown_Text),
        Shown(&KokyakuRec::使用者, Shown_Text),        Shown(&KokyakuRec::使用者住所, Shown_Text),
        Shown(&KokyakuRec::MailAdrs, Shown_Text),      Shown(&KokyakuRec::受付店舗, Shown_Text),
        Shown(&KokyakuRec::受付者, Shown_Text),        Shown(&KokyakuRec::依頼者郵便番号, Shown_Compact),
        Shown(&KokyakuRec::依頼者電話, Shown_Compact),
    };
    return forms;
}

const ShownForms<SharyoRec>& Intake_VehicleShown()
{
    static const ShownForms<SharyoRec> forms{
        Shown(&SharyoRec::車台番号, Shown_Chassis),     Shown(&SharyoRec::交付日, Shown_Date),
        Shown(&SharyoRec::初度登録, Shown_Date),        Shown(&SharyoRec::車検満了日, Shown_Date),
        Shown(&SharyoRec::電子保適, Shown_Check),       Shown(&SharyoRec::旧ナンバープレート, Shown_Check),
        Shown(&SharyoRec::初度登録月無効, Shown_Check), modelCodeShown<SharyoRec>(),
    };
    return forms;
}

ShownForms<ShashuRec> Intake_CarModelShown(uint8_t dispUnitKw)
{
    // The unit is captured by value because the returned table outlives this call.
    const auto displacement = [dispUnitKw](const QString& stored) {
        const QString text = vb::Trim(stored);
        return Displacement_Format(text, dispUnitKw).value_or(text);
    };
    return {
        Shown(&ShashuRec::型式, Shown_Text),         Shown(&ShashuRec::原動機型式, Shown_Text),
        Shown(&ShashuRec::排気量, displacement),     Shown(&ShashuRec::定員文字, Shown_Capacity),
        Shown(&ShashuRec::騒音規制年度, Shown_Text), modelCodeShown<ShashuRec>(),
    };
}

const ShownForms<HokenRec>& Intake_InsuranceShown()
{
    static const ShownForms<HokenRec> forms{
        Shown(&HokenRec::車名, Shown_Text),       Shown(&HokenRec::型式, Shown_Text),
        Shown(&HokenRec::使用本拠地, Shown_Text), Shown(&HokenRec::定員文字, Shown_Capacity),
        Shown(&HokenRec::初度登録, Shown_Date),   Shown(&HokenRec::車検満了日, Shown_Date),
    };
    return forms;
}

const ShownForms<IndexRec>& Intake_BoardShown()
{
    static const ShownForms<IndexRec> forms{
        Shown(&IndexRec::受注番号, Shown_Text),
        Shown(&IndexRec::受付店舗, Shown_Text),
        Shown(&IndexRec::受付日, Shown_Date),
    };
    return forms;
}

const ShownForms<KensaRec>& Intake_VisitShown()
{
    static const ShownForms<KensaRec> forms{Shown(&KensaRec::一人車検, Shown_Check)};
    return forms;
}

const QStringList& Intake_BoardBoxColumns()
{
    // 受付者 and 完成予定 have no entry in Intake_BoardShown, so that table gives them no conversion.
    static const QStringList columns{QStringLiteral("受注番号"), QStringLiteral("受付店舗"),
                                     QStringLiteral("受付者"), QStringLiteral("受付日"),
                                     QStringLiteral("完成予定")};
    return columns;
}

} // namespace lm::intake
