/*
 * Turns the values of the application form into a flat list of print items, then draws such a
 * list. Application_Items settles what prints and in what shape without touching the document, and
 * Application_Print walks the result in its order and closes the document. The order carries
 * meaning where a name or an address is cut into lines: pieces marked as continuing are gathered
 * until the piece with a character limit closes them, so such pieces have to stay next to each
 * other.
 */
#include "forms/insurance/application_print.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"

#include <QRegularExpression>

namespace lm::forms
{

namespace
{

// Finds the typed line break of a name or an address. Built on the first call and reused
// afterwards.
const QRegularExpression& threeBlanks()
{
    // Each of the three may be a half-width or a full-width blank (U+3000), in any mixture.
    static const QRegularExpression re(QStringLiteral("[ \u3000]{3}"));
    return re;
}

// A year up to 1900 counts as no date, which covers the zero date of VB, 1899-12-30, as well as an
// invalid QDate.
bool applicationHasDate(const QDate& d)
{
    return d.isValid() && d.year() > 1900;
}

// Splits a date over the three items year, month and day of one stem, each set against its right
// edge. Without a usable date none of them is added, so the places stay blank on the paper.
void addDate(QVector<ApplicationItem>& out, const QString& stem, const QDate& d)
{
    if (!applicationHasDate(d))
        return;
    // The year goes out as the text that Wareki_Format gives for "e", not as the western year.
    const QString year = Wareki_Format(d, QStringLiteral("e"));
    const std::pair<const char16_t*, QString> parts[] = {
        {u"(年)", year}, {u"(月)", QString::number(d.month())}, {u"(日)", QString::number(d.day())}};
    // A part prints only when it reads as a number other than 0. Month and day of a valid date
    // always pass, so the test bears on the year text.
    for (const auto& [suffix, value] : parts)
        if (value.toInt() != 0)
            out.append({ApplicationItem::Right, stem + QString::fromUtf16(suffix), value});
}

// Whole amounts with thousands separators: 1234567 gives 1,234,567, and 0 still prints as 0.
QString amountText(double v)
{
    return vb::Format(v, QStringLiteral("###,##0"));
}

// A text over one to three lines, or two at three blanks.
void addLines(QVector<ApplicationItem>& out, const QString& stem, const QString& text, bool address)
{
    // Typed blanks win over the length rules below. Only the first such place splits the text, and
    // the two halves are independent items without a character limit, so they are not fitted
    // together.
    const QRegularExpressionMatch m = threeBlanks().match(text);
    if (m.hasMatch()) {
        const QString first = Text_SqueezeBlanks(text.left(m.capturedStart()));
        const QString second = Text_SqueezeBlanks(text.mid(m.capturedEnd()));
        out.append(
            {ApplicationItem::Text, stem + (address ? QStringLiteral("21") : QStringLiteral("1")), first});
        out.append(
            {ApplicationItem::Text, stem + (address ? QStringLiteral("22") : QStringLiteral("2")), second});
        return;
    }
    const QString whole = Text_SqueezeBlanks(text);
    // An address has to be one character shorter than a name to stay on a single line. An address
    // of exactly 17 characters takes the two-line items: the first gets all 17 and the second an
    // empty text, which is still needed to close the group.
    const int one = address ? 16 : 17;
    if (whole.size() <= one) {
        // A name never takes more than two lines: 40 characters give 17 and 23, the 23 to be
        // fitted within 17. An address of 40 goes to three lines of 17, 17 and 6.
        out.append({ApplicationItem::Text, stem, whole});
    } else if (!address || whole.size() <= 34) {
        out.append({ApplicationItem::Text, stem + (address ? QStringLiteral("21") : QStringLiteral("1")),
                    whole.left(17), 0, true});
        out.append({ApplicationItem::Text, stem + (address ? QStringLiteral("22") : QStringLiteral("2")),
                    whole.mid(17), 17});
    } else {
        out.append({ApplicationItem::Text, stem + QStringLiteral("31"), whole.left(17), 0, true});
        out.append({ApplicationItem::Text, stem + QStringLiteral("32"), whole.mid(17, 17), 0, true});
        out.append({ApplicationItem::Text, stem + QStringLiteral("33"), whole.mid(34), 17});
    }
}

} // namespace

QVector<ApplicationItem> Application_Items(const ApplicationValues& v)
{
    QVector<ApplicationItem> out;
    const auto text = [&out](const QString& item, const QString& value) {
        out.append({ApplicationItem::Text, item, value});
    };
    if (v.orderOutside)
        text(QStringLiteral("オーダーNO"), v.orderNo);
    addDate(out, QStringLiteral("申込日"), v.applied);
    // A vehicle without plates has no number to print, whatever the switch beside the number says.
    if (!v.regNoHidden && !v.noPlates)
        text(QStringLiteral("車両登録番号"), v.regNo);
    text(QStringLiteral("自動車種別1"), v.class1.trimmed());
    text(QStringLiteral("自動車種別2"), v.class2.trimmed());
    addDate(out, QStringLiteral("保険開始日"), v.start);
    addDate(out, QStringLiteral("保険終了日"), v.end);
    // The comparison is exact, and the period's "none" is written in half-width katakana, unlike
    // the 該当なし tested for the base and the special use.
    if (v.periodText != QStringLiteral("該当ﾅｼ"))
        out.append({ApplicationItem::Right, QStringLiteral("保険期間"), v.periodValue});
    if (!v.base.contains(QStringLiteral("該当なし"))) {
        text(QStringLiteral("使用の本拠地"), v.base);
        if (v.ja)
            text(QStringLiteral("本拠地県No."), v.jaCode);
    }
    if (!v.expiryHidden)
        addDate(out, QStringLiteral("車検満了日"), v.expiry);
    out.append({ApplicationItem::Right, QStringLiteral("保険料"), amountText(v.premium)});
    // The contractor's block is left out for a vehicle without plates unless the setting asks for
    // it.
    if (!v.noPlates || v.usedNewPrint) {
        addLines(out, QStringLiteral("保険契約者住所"), v.address, true);
        text(QStringLiteral("保険契約者フリガナ"), v.kana);
        addLines(out, QStringLiteral("保険契約者氏名"), v.name, false);
        if (v.ja)
            text(QStringLiteral("法人代表者"), v.representative);
        text(QStringLiteral("保険契約者電話番号"), v.phone);
    }
    if (v.ja) {
        text(QStringLiteral("組合支所番号"), v.jaBranch);
        text(QStringLiteral("組合名"), v.jaCoop);
        text(QStringLiteral("車台番号コード"), v.jaChassisCode);
        text(QStringLiteral("車台番号"), v.chassis);
        // The circled item is numbered from 1, so relation 0 circles 組合との関係1 and relation 1
        // circles 組合との関係2. At -1 nothing is circled.
        if (v.relation == 0 || v.relation == 1)
            out.append({ApplicationItem::Circle,
                        QStringLiteral("組合との関係") + QString::number(v.relation + 1), QString()});
        text(QStringLiteral("推進担当者コード"), v.promoter);
    } else {
        if (v.specialUse != QStringLiteral("該当なし"))
            text(QStringLiteral("特種車の用途"), v.specialUse);
        // Up to 18 characters fit the single item. A number of 20 is split into 18 and 2 over the
        // other pair of items.
        if (v.chassis.size() <= 18) {
            text(QStringLiteral("車台番号"), v.chassis);
        } else {
            text(QStringLiteral("車台番号1"), v.chassis.left(18));
            // The rest beside it, fitted to its two columns (a longer stored number is cut and named).
            text(QStringLiteral("車台番号2"), v.chassis.mid(18));
        }
        out.append({ApplicationItem::Right, QStringLiteral("代理店手数料"), amountText(v.fee)});
        out.append({ApplicationItem::Right, QStringLiteral("正味保険料"), amountText(v.net)});
        // value() yields an empty text past the end of the list, so fewer than four codes are
        // accepted.
        for (int n = 1; n <= 4; ++n)
            text(QStringLiteral("代理店コード") + QString::number(n), v.agencyCodes.value(n - 1));
    }
    return out;
}

bool Application_Print(const QVector<ApplicationItem>& items)
{
    // The lines of one name or address, gathered until the last.
    QStringList lineItems;
    QString lineText;
    for (const ApplicationItem& i : items) {
        switch (i.kind) {
        case ApplicationItem::Text:
            // Nothing is drawn yet for a continuing piece, because the size of the lines can only
            // be settled once the whole text is known.
            if (i.continues) {
                lineItems << i.item;
                lineText += i.text;
            } else if (i.withinChars > 0) {
                // Hands over all item names of the group with the joined text, then empties both
                // collectors so that the next name or address starts afresh.
                print::Print_ItemSlices(lineItems << i.item, lineText + i.text, i.withinChars);
                lineItems.clear();
                lineText.clear();
            } else
                print::Print_ItemClip(i.item, i.text, 0, print::AlignLeft, 0, 0, false, -1);
            break;
        case ApplicationItem::Right:
            print::Print_ItemText(i.item, i.text, print::AlignRight, 0, 0, false);
            break;
        case ApplicationItem::Circle: {
            int index = 0;
            // An item that the layout does not hold has no position, so its circle is skipped and
            // the printing goes on.
            if (!print::Layout_FindItem(i.item, index))
                break;
            float x = 0, y = 0, size = 0;
            print::Layout_ItemPos(i.item, x, y, size);
            print::Print_Circle(x, y, size, 1, 2, false);
            break;
        }
        }
    }
    return print::Print_EndDoc();
}

} // namespace lm::forms
