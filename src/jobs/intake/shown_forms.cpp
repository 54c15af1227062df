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
    return vb::Trim(vb::StrConv(stored, vb::vbNarrow));
}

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
        Shown(&SharyoRec::車台番号, Shown_Chassis),
        Shown(&SharyoRec::交付日, Shown_Date),
        Shown(&SharyoRec::初度登録, Shown_Date),
        Shown(&SharyoRec::車検満了日, Shown_Date),
    };
    return forms;
}

ShownForms<ShashuRec> Intake_CarModelShown(uint8_t dispUnitKw)
{
    const auto displacement = [dispUnitKw](const QString& stored) {
        const QString text = vb::Trim(stored);
        return Displacement_Format(text, dispUnitKw).value_or(text);
    };
    // A capacity formula shows without its blanks (a plain capacity shows as its number, not as text).
    const auto capacityText = [](const QString& stored) {
        return Text_HasAnyChar(stored, QStringLiteral("/+.")) ? QString(stored).remove(u' ') : stored;
    };
    return {
        Shown(&ShashuRec::型式, Shown_Text),         Shown(&ShashuRec::原動機型式, Shown_Text),
        Shown(&ShashuRec::排気量, displacement),     Shown(&ShashuRec::定員文字, capacityText),
        Shown(&ShashuRec::騒音規制年度, Shown_Text),
    };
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

const QStringList& Intake_BoardBoxColumns()
{
    static const QStringList columns{QStringLiteral("受注番号"), QStringLiteral("受付店舗"),
                                     QStringLiteral("受付者"), QStringLiteral("受付日"),
                                     QStringLiteral("完成予定")};
    return columns;
}

} // namespace lm::intake
