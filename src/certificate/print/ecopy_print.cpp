/*
 * Draws the electronic certificate's page by looking up named layout items and printing text at
 * them. The eCopy functions only turn snapshot fields into texts, or into pairs of item name and
 * text; Hoteki_PrintECopy puts the item prefix before those names and prints them. ECopy_DrawBoth
 * runs that pass twice, with no prefix and with "控-", so one page carries two sets of items. The
 * calls go in a fixed order: load the layout, choose the target, begin, draw, end; a begin that
 * fails is followed by neither drawing nor end.
 */
#include "certificate/print/ecopy_print.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "certificate/print/paper_certificate.h"
#include "certificate/screen/hoteki_load.h"
#include "line/line_state.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/layout_items.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/prtinit_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>

namespace lm::certificate
{

namespace
{

const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kDateFormat = QStringLiteral("gggee年mm月dd日");

// "Print V at I": the whole value, not bold, at the item's size; nothing for an empty value or a missing
// item.
void ecopyAt(const QString& item, const QString& value, int align = print::AlignLeft)
{
    print::Print_ItemClip(item, value, 0, align, 0, 0, false);
}

int alignOf(print::ItemAlign a)
{
    // An alignment other than right or centre falls back to left.
    return a == print::ItemAlign::Right    ? print::AlignRight
           : a == print::ItemAlign::Centre ? print::AlignCenter
                                           : print::AlignLeft;
}

// The text a number field shows: its value in the display format, nothing while it is empty.
QString shownText(const NumberField& n, const QString& format = QStringLiteral("####0"))
{
    return n.Empty ? QString() : vb::Format(double(n.Value), format);
}

QString dateText(const DateField& d, const QString& format = kDateFormat)
{
    return d.Value.isValid() ? Wareki_Format(d.Value, format) : QString();
}

// A name or address as the page prints it: blank runs cut to one blank, then full width.
QString wideText(const QString& text)
{
    return vb::StrConv(Text_SqueezeBlanks(text), vb::vbWide);
}

// The sticker's issue date (the inspection date), its validity and its registration number.
void sticker(const HotekiSnapshot& snap, const HotekiPrintSettings& set)
{
    const DateField& inspection = snap.f.imDate1[1];
    if (inspection.Value.isValid())
        Hoteki_PrintDatedItem(QStringLiteral("標章交付"), inspection.Value, set, false, true);
    // The validity's large month and day in the gothic face; everything else in mincho.
    Hoteki_SetTargetFont(QStringLiteral("ＭＳ ゴシック"));
    // Month and day go out as plain numbers without a leading zero, so 5 May prints "5" and "5".
    const QDate expiry = snap.s.StickerExpiry;
    if (expiry.isValid()) {
        print::Print_ItemText(QStringLiteral("標章有効期限(月)"), QString::number(expiry.month()),
                              print::AlignRight, 0, 0, false);
        print::Print_ItemText(QStringLiteral("標章有効期限(日)"), QString::number(expiry.day()),
                              print::AlignRight, 0, 0, false);
    }
    // The face set on the target holds for what is printed next, so mincho comes back even when
    // there was no expiry date to print.
    Hoteki_SetTargetFont(kMincho);
    ecopyAt(QStringLiteral("標章車両登録番号"), eCopyStickerRegistrationNo(snap.f.CarIdDisp));
}

void ruleLines(const QString& p)
{
    // Rule numbers run from 00 to 50 with two digits: n = 7 draws from "適合証-線07始点" to "適合証-線07終点",
    // with the prefix in front.
    for (int n = 0; n <= 50; ++n) {
        const QString rule = p + QStringLiteral("適合証-線%1").arg(n, 2, 10, QLatin1Char('0'));
        Hoteki_LineBetween(rule + QStringLiteral("始点"), rule + QStringLiteral("終点"));
    }
}

void ecopyLabels(const QString& p)
{
    for (const print::ECertificateLabel& label : print::eCertificateLabels())
        ecopyAt(p + QStringLiteral("項目名-") + label.item, label.text, alignOf(label.align));
}

// The builders return item names without a prefix, so the same pairs serve both sets of items; it
// is added here.
void atAll(const QString& p, const ItemTexts& items)
{
    for (const auto& [item, text] : items)
        ecopyAt(p + item, text);
}

} // namespace

QString eCopyTitle()
{
    return QStringLiteral("電子保適証･標章");
}

// Must match the start of the second set's item names in the layout, since every prefixed lookup
// is built from it.
QString eCopyPrefix()
{
    return QStringLiteral("控-");
}

ItemTexts eCopyUserName(const QString& name)
{
    // Lengths are counted after blank runs are cut, so the choice of family follows the printed
    // text and not the typed one.
    const QString n = wideText(name);
    if (n.size() >= 1 && n.size() <= 30)
        return {{QStringLiteral("使用者氏名30文字以下"), n}};
    // A name of 45 characters gives 30 and 15. An empty name also ends here, with two empty texts
    // that print nothing.
    return {{QStringLiteral("使用者氏名31文字以上1行目"), n.mid(0, 30)},
            {QStringLiteral("使用者氏名31文字以上2行目"), n.mid(30, 30)}};
}

ItemTexts eCopyUserAddress(const QString& address)
{
    const QString a = wideText(address);
    const qsizetype l = a.size();
    // Cuts the address into `count` pieces of `width` characters; a piece past the end of the text
    // is empty and prints nothing.
    const auto lines = [&a](const QString& family, int count, int width) {
        ItemTexts out;
        for (int i = 0; i < count; ++i)
            out.append({QStringLiteral("使用者住所") + family + QStringLiteral("%1行目").arg(i + 1),
                        a.mid(i * width, width)});
        return out;
    };
    // Each family has its own items, so only one may be filled: 70 characters go to the 90 family
    // as 30, 30 and 10.
    if (l >= 1 && l <= 30)
        return {{QStringLiteral("使用者住所30文字以下"), a}};
    if (l >= 31 && l <= 60)
        return lines(QStringLiteral("60文字以下"), 2, 30);
    if (l >= 61 && l <= 90)
        return lines(QStringLiteral("90文字以下"), 3, 30);
    // The last family holds 34 characters a line: 95 characters become 34, 34 and 27. An empty
    // address comes here too and prints nothing.
    return lines(QStringLiteral("91文字以上"), 3, 34);
}

ItemTexts eCopyInsuranceRows(const HotekiFields& f, bool packUp)
{
    ItemTexts out;
    int m = 1;
    for (const int panel : f.InsRowPanel) {
        // Panels 6 to 8 stand for insurance rows 0 to 2; another number has no row and takes no
        // line.
        if (panel < 6 || panel > 8)
            continue;
        const InsuranceRow& row = f.Ins[size_t(panel - 6)];
        const QString c = row.CertNo.trimmed(), s = row.Insurer.trimmed();
        // The holder is not looked at: a row with only a holder counts as empty.
        const bool filled = !c.isEmpty() || !s.isEmpty();
        if (filled && m <= 3) {
            out.append({QStringLiteral("証書番号") + print::certificateRowSuffix(m), c});
            out.append({QStringLiteral("保険会社") + print::certificateRowSuffix(m), s});
        }
        if (filled || !packUp)
            ++m;
    }
    return out;
}

QString eCopyCapacity(const HotekiSnapshot& snap)
{
    const QString unit = QStringLiteral(" 人");
    if (snap.s.BodyShapeNo == 1)
        return QStringLiteral("―") + unit;
    // Text with a slash, plus or point is no single number, so it is printed as typed, before the
    // second capacity is considered.
    const QString typed = snap.f.ImText5.Text;
    if (Text_HasAnyChar(typed, QStringLiteral("/+.")))
        return typed + unit;
    // A capacity the car model does not know prints nothing; an unknown second one counts as none.
    const QString first = Hoteki_SeatsUnknown(snap) ? QString() : typed;
    const int32_t second = Hoteki_KnownValue(snap, 2);
    if (second == 0)
        return first.isEmpty() ? QString() : first + unit;
    // A first value of 5 with a second of 3 gives "5[3] 人"; when only the first is unknown, "[3]
    // 人" remains.
    return first + QLatin1Char('[') + shownText(snap.f.ImNumber1[2]) + QLatin1Char(']') + unit;
}

// Gives "1000[500] ㎏" for 1000 and 500, "1000 ㎏" when the second is zero, and "－ ㎏" when both are
// zero.
QString eCopyWeight(const HotekiSnapshot& snap, size_t first, size_t second)
{
    const NumberField& a = snap.f.ImNumber1[first];
    const NumberField& b = snap.f.ImNumber1[second];
    // A value the car model does not know prints nothing (not the dash of a value that does not apply);
    // an unknown second one counts as none.
    const bool firstUnknown = Hoteki_ValueUnknown(snap, first);
    const int32_t known = Hoteki_KnownValue(snap, second);
    if (firstUnknown && known <= 0)
        return QString();
    const QString firstText = firstUnknown ? QString() : shownText(a);
    QString value;
    // Added in 64 bits so that two large values cannot overflow.
    if (qint64(Hoteki_KnownValue(snap, first)) + known == 0)
        value = QStringLiteral("－");
    else if (known > 0)
        value = firstText + QLatin1Char('[') + shownText(b) + QLatin1Char(']');
    else
        value = firstText;
    return value + QStringLiteral(" ㎏");
}

QString eCopyOdometer(const HotekiFields& f)
{
    const NumberField& reading = f.imNumber2[1];
    // The field's own state: a locked certificate shows it inside a disabled group, and it still prints.
    const QString o = !reading.Enabled ? QStringLiteral("－")
                      : reading.Empty  ? QString()
                                       : QString::number(reading.Value);
    QString unit;
    // A dash or an empty reading is not numeric and gets no unit.
    if (vb::IsNumeric(o)) {
        if (f.LvChoice1 == QStringLiteral("1"))
            unit = QStringLiteral("km");
        else if (f.LvChoice1 == QStringLiteral("2"))
            unit = QStringLiteral("mile");
    }
    // The unit is filled up to four characters, so "km" takes as many as "mile" in the centred
    // text.
    return o + QStringLiteral("\u3000\u3000") + unit.leftJustified(4, u' ');
}

QString eCopyDesignationNo(const QString& workshopCode)
{
    // The character at index 2 is left out, as the dash is set here: "12-34567" gives "12" and
    // "34567" around it.
    return workshopCode.mid(0, 2) + QStringLiteral("\u3000\u3000－\u3000\u3000\u3000") +
           workshopCode.mid(3, 5);
}

QString eCopyRegistrationNo(const QString& carIdDisp)
{
    return wideText(carIdDisp);
}

QString eCopyStickerRegistrationNo(const QString& carIdDisp)
{
    // Widening turns blanks into full-width ones as well; on the sticker they go back to half
    // width while the other characters stay wide.
    return wideText(carIdDisp).replace(u'\u3000', u' ');
}

void Hoteki_PrintECopy(const HotekiSnapshot& snap, const QString& p, const HotekiPrintSettings& set)
{
    const HotekiFields& f = snap.f;
    // Comes first, and leaves the target in mincho for the items that follow.
    sticker(snap, set);
    ruleLines(p);
    ecopyLabels(p);
    ecopyAt(p + QStringLiteral("交付番号"),
            QStringLiteral("番号\u3000") + shownText(f.ImNumber1[0], f.IssueNoFormat.isEmpty()
                                                                         ? QStringLiteral("#######0")
                                                                         : f.IssueNoFormat));
    // The closing word is part of the date format, so an invalid date prints nothing instead of
    // the word alone.
    ecopyAt(p + QStringLiteral("交付日"), dateText(f.imDate1[0], kDateFormat + QStringLiteral("\u3000交付")),
            print::AlignRight);
    Hoteki_PrintCompanyLines(set, p, true);
    ecopyAt(p + QStringLiteral("検査日"), dateText(f.imDate1[1]));
    for (int n = 1; n <= 3; ++n)
        ecopyAt(p + QStringLiteral("検査員%1").arg(n), snap.s.InspectorTable[size_t(n - 1)][0]);
    // Any other CurChukoShinki leaves this item blank; the sticker's number does not depend on it.
    if (snap.s.CurChukoShinki == 0)
        ecopyAt(p + QStringLiteral("車両登録番号"), eCopyRegistrationNo(f.CarIdDisp));
    ecopyAt(p + QStringLiteral("車台番号"), Text_KeepAlnum(f.imText1[1].Text));
    atAll(p, eCopyUserName(f.imText1[2].Text));
    atAll(p, eCopyUserAddress(f.imText1[3].Text));
    ecopyAt(p + QStringLiteral("定員"), eCopyCapacity(snap), print::AlignRight);
    ecopyAt(p + QStringLiteral("積載量"), eCopyWeight(snap, 3, 4), print::AlignRight);
    ecopyAt(p + QStringLiteral("用途"), f.imText1[4].Text);
    ecopyAt(p + QStringLiteral("総重量"), eCopyWeight(snap, 5, 6), print::AlignRight);
    // Both dates are required, because the joining words would otherwise print around a gap.
    if (f.imDate1[2].Value.isValid() && f.imDate1[3].Value.isValid())
        ecopyAt(p + QStringLiteral("保険期間"),
                dateText(f.imDate1[2]) + QStringLiteral("\u3000から\u3000") + dateText(f.imDate1[3]) +
                    QStringLiteral("\u3000まで"),
                print::AlignCenter);
    ecopyAt(p + QStringLiteral("指定番号"), eCopyDesignationNo(set.WorkshopCode), print::AlignCenter);
    // The final-application date ends 2 mm right of its item.
    if (f.SSCheck1[1].Value == 1 && f.imDate1[7].Value.isValid())
        print::Print_ItemText(p + QStringLiteral("最終検査申請日"), dateText(f.imDate1[7]), print::AlignRight,
                              2.0f, 0, false);
    atAll(p, eCopyInsuranceRows(f, snap.s.InsPackUp != 0));
    ecopyAt(p + QStringLiteral("走行距離"), eCopyOdometer(f), print::AlignCenter);
    ecopyAt(p + QStringLiteral("自重計適合証"),
            f.SSCheck4[1].Value == 1 ? QStringLiteral("有") : QStringLiteral("無"), print::AlignCenter);
}

void ECopy_LoadLayout()
{
    // Items are found by name in the loaded layout, so this has to run before anything is drawn.
    print::Layout_Load(QStringLiteral("保適(電子)"), false);
}

// Starts the page in mincho, the face the drawing expects wherever it sets none itself.
bool ECopy_Begin(float offsetX, float offsetY)
{
    return print::Printer_Select(kECopyPaper, eCopyTitle(), offsetX, offsetY, kMincho);
}

void ECopy_DrawBoth(const HotekiSnapshot& snap, const HotekiPrintSettings& set)
{
    Hoteki_PrintECopy(snap, QString(), set);
    Hoteki_PrintECopy(snap, eCopyPrefix(), set);
}

bool ECopy_End()
{
    const bool delivered = print::Print_EndDoc();
    // The popup is hidden whether or not the page was delivered.
    line::CommPopup_Hide();
    return delivered;
}

ECopyPrinted ECopy_PrintPage(const HotekiSnapshot& snap, printer::PrintDevice* preview)
{
    ECopy_LoadLayout();
    const settings::PrtIniSettings& p = settings::prtIni();
    if (preview)
        print::usePreviewTarget(*preview);
    else
        print::usePrinterTarget();
    // The preview uses fixed offsets, the printer the user's own; in FormPos the horizontal offset
    // is entry 39 and the vertical one entry 38.
    const bool begun = preview ? ECopy_Begin(kECopyPreviewOfsX, kECopyPreviewOfsY)
                               : ECopy_Begin(p.FormPos[39], p.FormPos[38]);
    if (!begun)
        return ECopyPrinted::NoPrinter;
    ECopy_DrawBoth(snap, HotekiPrintSettings_ForScreen(snap.s));
    return ECopy_End() ? ECopyPrinted::Delivered : ECopyPrinted::NotDelivered;
}

} // namespace lm::certificate
