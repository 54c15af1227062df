/*
 * Picks the layout for a job, turns the job's values into an ordered list of item names with their
 * texts, and sends that list to the print functions. The layout comes first, because the address
 * is split differently when the loaded layout has a first address line, and the caller passes that
 * in as a flag. The item builder calls the address splitter and adds its one or two entries to the
 * list. The drawing step relies on list order, since an entry marked as continuing is printed
 * together with the one after it.
 */
#include "forms/weight_tax/juryo_slip.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "forms/weight_tax/juryo_tax.h"
#include "platform/vb/vb.h"
#include "print/layout_items.h"
#include "print/print_text.h"

#include <QRegularExpression>

namespace lm::forms
{

SlipLayout JuryoSlip_Layout(int mode, int style, bool chubuOnePaper, bool business, bool newSlip)
{
    // Light vehicles leave before the style is looked at, so the style, paper, use and slip-kind
    // arguments have no effect on them.
    if (mode == kModeLight)
        return {QStringLiteral("重量税(軽新用紙)"), kLightSlipPaper, true};
    QString name;
    switch (style) {
    case StyleHokkaido:
        name = QStringLiteral("重量税(北海道)");
        break;
    case StyleTohoku:
        name = QStringLiteral("重量税(東北)");
        break;
    case StyleNiigata:
        name = QStringLiteral("重量税(新潟)");
        break;
    case StyleKanto:
        name = QStringLiteral("重量税(関東)");
        break;
    case StyleChubu:
        // The one-paper setting wins over the use: with it on, a business vehicle also gets the
        // shared layout.
        name = chubuOnePaper ? QStringLiteral("重量税(中部自事兼用)")
               : business    ? QStringLiteral("重量税(中部事業)")
                             : QStringLiteral("重量税(中部)");
        break;
    case StyleKinki:
        name = QStringLiteral("重量税(近畿)");
        break;
    case StyleChugoku:
        name = newSlip ? QStringLiteral("重量税(中国新規)") : QStringLiteral("重量税(中国継続)");
        break;
    case StyleShikoku:
        name = newSlip ? QStringLiteral("重量税(四国新規)") : QStringLiteral("重量税(四国継続)");
        break;
    // Besides Kyushu this takes Okinawa and a style that was never set (-1), so a layout name
    // always comes back.
    default:
        name = QStringLiteral("重量税(九州)");
        break;
    }
    return {name, kSlipPaper, false};
}

QStringList JuryoSlip_SubmissionLines(const QString& layoutName)
{
    return print::weightTaxSubmissionLines(layoutName);
}

QVector<SlipText> JuryoSlip_Address(const QString& address, bool layoutHasLine1)
{
    if (!layoutHasLine1)
        return {{QStringLiteral("使用者住所"), Text_SqueezeBlanks(address)}};
    // Three blanks of either width part the town from the block number.
    static const QRegularExpression run(QStringLiteral("[ \u3000]{3}"));
    // The search runs on the address as given and each part is squeezed only after the cut. Only
    // the first run counts; with four blanks the match takes three and the fourth goes to the
    // second part.
    const QRegularExpressionMatch m = run.match(address);
    if (m.hasMatch())
        return {{QStringLiteral("使用者住所1"), Text_SqueezeBlanks(address.left(m.capturedStart()))},
                {QStringLiteral("使用者住所2"), Text_SqueezeBlanks(address.mid(m.capturedEnd()))}};
    const QString whole = Text_SqueezeBlanks(address);
    if (whole.size() < 26)
        return {{QStringLiteral("使用者住所"), whole}};
    return {{QStringLiteral("使用者住所1"), whole.left(25), 0, true},
            {QStringLiteral("使用者住所2"), whole.mid(25)}};
}

QVector<SlipText> JuryoSlip_Items(const SlipValues& v)
{
    QVector<SlipText> out;
    const QString tick = QStringLiteral("レ");
    if (v.submission.isValid() && v.submission.year() > 1900) {
        out.append({QStringLiteral("提出日(年)"), Wareki_Format(v.submission, QStringLiteral("e")), 1});
        out.append({QStringLiteral("提出日(月)"), QString::number(v.submission.month()), 1});
        out.append({QStringLiteral("提出日(日)"), QString::number(v.submission.day()), 1});
    }
    // A vehicle without plates gets its user's name and address only when the used-new setting is
    // on.
    if (!v.noPlates || v.usedNewPrint) {
        out.append({QStringLiteral("使用者氏名"), Text_SqueezeBlanks(v.name)});
        out += JuryoSlip_Address(v.address, v.layoutHasLine1);
    }
    if (!v.noPlates)
        out.append({QStringLiteral("車両登録番号"), v.carIdDisp});
    else
        out.append({QStringLiteral("車台番号"), v.chassis});
    // The value itself is part of the item name: years 2 ticks "2有効期間". The use, class and
    // inspection ticks below work the same way, so these numbers must match the layout's item
    // names.
    out.append({QString::number(v.years) + QStringLiteral("有効期間"), tick});
    // A zero tax leaves the field out unless the setting asks for it; 24600 prints as "24,600".
    if (v.tax > 0 || v.zeroTaxPrint)
        out.append({QStringLiteral("納付税額"), vb::Format(double(v.tax), QStringLiteral("###,##0")), 1});
    out.append({QString::number(v.use) + QStringLiteral("自事"), tick});
    if (v.mode == kModeRegistered) {
        out.append({QString::number(v.cls) + QStringLiteral("自動車の区分等"), tick});
        if (v.cls != ClassTwoWheel && v.weight > 0)
            out.append({QString::number(v.cls) + QStringLiteral("車両重量"), QString::number(v.weight), 1});
        if (v.style == StyleKanto)
            out.append({QString::number(v.inspectionKind) + QStringLiteral("検査の種別"), tick});
    } else {
        out.append({QString::number(v.inspectionKind) + QStringLiteral("検査の種別"), tick});
    }
    // The fifth company line has no place on the slip.
    for (int line = 1; line <= 4; ++line)
        out.append({QString::number(line) + QStringLiteral("重量税会社名"), v.company.value(line - 1)});
    return out;
}

void JuryoSlip_Draw(const QVector<SlipText>& items)
{
    QStringList lineItems, lines;
    for (const SlipText& t : items) {
        // The first address part is collected because it continues, the second because the list is
        // no longer empty, and the second then triggers the joint print. A continuing entry
        // therefore needs a follower, as only an entry without the flag prints.
        if (t.continues || !lineItems.isEmpty()) {
            lineItems << t.item;
            lines << t.text;
        }
        if (t.continues)
            continue;
        if (!lineItems.isEmpty()) {
            print::Print_ItemsTogether(lineItems, lines.join(QString()), lines);
            lineItems.clear();
            lines.clear();
        } else {
            print::Print_ItemText(t.item, t.text, t.align, 0, 0, false);
        }
    }
}

} // namespace lm::forms
