#include "certificate/print/paper_certificate.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "certificate/print/certificate_lines.h"
#include "certificate/screen/hoteki_load.h"
#include "line/line_state.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"

namespace lm::certificate
{

namespace
{

// The fields of the print switches (the column of HotekiPrtSet within a certificate kind).
enum Field : int {
    kHoGen1 = 0,
    kHoGen2 = 1,
    kIssueNo = 2,
    kIssueDate = 3,
    kCompany = 4,
    kInspectionDate = 5,
    kRegNo = 6,
    kChassis = 7,
    kUserName = 8,
    kUserAddress = 9,
    kCapacity = 10,
    kUse = 11,
    kLoad = 12,
    kWeight = 13,
    kInsurancePeriod = 14,
    kDesignationNo = 15,
    kLastApplication = 16,
    kInsuranceRows = 17,
    kKindLetter = 18,
    kTargetVehicle = 19,
    kMileage = 20,
};

// The width of the target-vehicle box the text is fitted into, mm.
constexpr float kTargetBoxWidth = 73.0f;
const QString kStars = QString(20, u'*');

// "Print V at I": left, whole, not bold, the item's size; nothing for an empty value or a missing item.
void at(const QString& item, const QString& value)
{
    print::Print_ItemClip(item, value, 0, print::AlignLeft, 0, 0, false);
}

// "Print V right at I": ending at the item, even an empty value.
void rightAt(const QString& item, const QString& value)
{
    print::Print_ItemText(item, value, print::AlignRight, 0, 0, false);
}

bool hasItem(const QString& item)
{
    return print::findPrintItem(item) != 0;
}

// The item's place with the document's offsets, and its size (the radius of a circle item).
bool place(const QString& item, float& x, float& y, float& size)
{
    if (!hasItem(item))
        return false;
    print::Layout_ItemPos(item, x, y, size);
    return true;
}

void circleAt(const QString& item, float aspect, float lineWidth)
{
    float x = 0, y = 0, r = 0;
    if (place(item, x, y, r))
        print::Print_Circle(x, y, r, aspect, lineWidth, false);
}

void boxBetween(const QString& topLeft, const QString& bottomRight)
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, s = 0;
    if (place(topLeft, x1, y1, s) && place(bottomRight, x2, y2, s))
        print::Print_Box(x1, y1, x2, y2, false);
}

// A dated item D from a date field: the era text beside it when asked, then the date parts.
void datedItem(const QString& item, const DateField& field, const HotekiPrintSettings& set)
{
    if (field.Value.isValid())
        Hoteki_PrintDatedItem(item, field.Value, set);
}

// 保/限 of place 1 or 2: the circle around the chosen word and the cancel run over the other one.
void hoGen(int place, int chosen, int hoCancel, int genCancel)
{
    const QString n = QString::number(place);
    const QString run(place == 1 ? 30 : 15, u'=');
    if (chosen == 0) {
        circleAt(QStringLiteral("保○") + n, 1, 3);
        if (genCancel == 1)
            at(QStringLiteral("限取消線") + n, run);
    }
    if (chosen == 1) {
        circleAt(QStringLiteral("限○") + n, 1, 3);
        if (hoCancel == 1)
            at(QStringLiteral("保取消線") + n, run);
    }
}

// The weight-meter technical-standard certificate drawn on the same sheet. Its expiry is written in by
// hand; the era printed before it is the era of the certificate's date of issue, none without one.
void weightMeterBlock(const QDate& issued)
{
    boxBetween(QStringLiteral("自重計枠1"), QStringLiteral("自重計枠2"));
    Hoteki_LineBetween(QStringLiteral("自重計枠3"), QStringLiteral("自重計枠4"));
    Hoteki_LineBetween(QStringLiteral("自重計枠5"), QStringLiteral("自重計枠6"));
    at(QStringLiteral("自重計適合証"), QStringLiteral("自 重 計 技 術 基 準 適 合 証"));
    const QString era =
        issued.isValid() ? Wareki_Format(issued, QStringLiteral("ggg")) : QString(2, u'\u3000');
    at(QStringLiteral("自重計有効期限"),
       QStringLiteral("有効期限 ") + era + QStringLiteral("    年    月    日"));
    at(QStringLiteral("検査員印1"), QStringLiteral("検査員"));
    at(QStringLiteral("検査員印2"), QStringLiteral("\u3000印\u3000"));
}

void mileage(const HotekiSnapshot& snap, const HotekiPrintSettings& set)
{
    const HotekiFields& f = snap.f;
    if (snap.s.BodyShapeNo == 1) {
        Hoteki_StrikeItem(QStringLiteral("走行距離"), set);
        return;
    }
    if (set.fieldOn(snap.s.CertKind, kMileage) && f.imNumber2[1].Enabled)
        rightAt(QStringLiteral("走行距離(新様式)"),
                certificateMileage(f.imNumber2[1].Value, set.MileageZeroUnder100 == 1));
    if (set.MileageUnitCircle == 1) {
        if (f.LvChoice1 == QStringLiteral("1"))
            at(QStringLiteral("走行距離単位(㎞)"), QStringLiteral("○"));
        else if (f.LvChoice1 == QStringLiteral("2"))
            at(QStringLiteral("走行距離単位(mile)"), QStringLiteral("○"));
    }
}

void lastApplicationDate(const HotekiSnapshot& snap, const HotekiPrintSettings& set)
{
    const DateField& date = snap.f.imDate1[7];
    if (!(set.fieldOn(snap.s.CertKind, kLastApplication) && snap.f.SSCheck1[1].Value == 1 &&
          date.Value.isValid())) {
        Hoteki_StrikeItem(QStringLiteral("最終申請日"), set);
        return;
    }
    if (set.LastApplicationMagenta == 1)
        print::Print_SetColor(print::kMagenta);
    datedItem(QStringLiteral("最終検査申請日"), date, set);
    if (set.LastApplicationMagenta == 1)
        print::Print_SetColor();
}

void registrationNumber(const HotekiSnapshot& snap, const HotekiPrintSettings& set)
{
    if (!set.fieldOn(snap.s.CertKind, kRegNo)) {
        Hoteki_StrikeItem(QStringLiteral("登録番号"), set);
    } else if (snap.s.CurChukoShinki != 0) {
        if (set.NoPlateStars == 1)
            at(QStringLiteral("車両登録番号"), kStars);
        else
            Hoteki_StrikeItem(QStringLiteral("登録番号"), set);
    } else {
        at(QStringLiteral("車両登録番号"), snap.f.CarIdDisp);
    }
}

// The user's name or address: by its rule for a vehicle with plates (or when asked), else stars.
void userField(const HotekiSnapshot& snap, const HotekiPrintSettings& set, int field, const QString& stem)
{
    if (!set.fieldOn(snap.s.CertKind, field)) {
        Hoteki_StrikeItem(stem, set);
        return;
    }
    if (snap.s.CurChukoShinki == 0 || set.NoPlatePrint == 1) {
        if (field == kUserName)
            Hoteki_PrintUserName(snap.f.imText1[2].Text);
        else
            Hoteki_PrintFittedLines(Text_SqueezeBlanks(snap.f.imText1[3].Text), stem);
    } else if (set.NoPlateStars == 1) {
        at(stem + QStringLiteral("1行"), kStars);
    }
}

// A tractor prints capacity, load and weight on three lines of their own.
bool isTractor(const HotekiSnapshot& snap)
{
    const auto& n = snap.f.ImNumber1;
    return snap.s.BodyShapeNo == 3 &&
           qint64(n[7].Value) + n[8].Value + n[9].Value + snap.s.HtkShashu.車両重量2 > 0;
}

// The second values of capacity, load and weight are all zero or not known: each prints on one line.
bool noSecondValues(const HotekiSnapshot& snap)
{
    return qint64(Hoteki_KnownValue(snap, 2)) + Hoteki_KnownValue(snap, 4) + Hoteki_KnownValue(snap, 6) == 0;
}

// The line of number field `index`: empty for a value the car model does not know (neither its "unknown"
// value nor the dash of a value that does not apply), else as weightLine.
QString valueLine(const HotekiSnapshot& snap, size_t index, bool bracketed, const QString& dash)
{
    if (Hoteki_ValueUnknown(snap, index))
        return QString();
    return weightLine(snap.f.ImNumber1[index].Value, bracketed, dash);
}

// Two lines at stem + "1" and stem + "2", the bracketed value first when the setting asks for it.
void twoLines(const QString& stem, const QString& first, const QString& bracketed, int position, bool right)
{
    const QString a = position == 0 ? first : bracketed, b = position == 0 ? bracketed : first;
    if (right) {
        rightAt(stem + QStringLiteral("1"), a);
        rightAt(stem + QStringLiteral("2"), b);
    } else {
        at(stem + QStringLiteral("1"), a);
        at(stem + QStringLiteral("2"), b);
    }
}

void tractorLines(const QString& stem, const QString& l1, const QString& l2, const QString& l3)
{
    rightAt(stem + QStringLiteral("1(トラクター)"), l1);
    rightAt(stem + QStringLiteral("2(トラクター)"), l2);
    rightAt(stem + QStringLiteral("3(トラクター)"), l3);
}

void capacity(const HotekiSnapshot& snap, const HotekiPrintSettings& set)
{
    const QString stem = QStringLiteral("乗車定員");
    if (!set.fieldOn(snap.s.CertKind, kCapacity)) {
        Hoteki_StrikeItem(stem, set);
        return;
    }
    const HotekiFields& f = snap.f;
    const QString dash = capacityDash(set);
    const int32_t seats = vb::ValInt(f.ImText5.Text).value_or(0);
    const QString l1 = Hoteki_SeatsUnknown(snap) ? QString() : seats == 0 ? dash : FormatPattern(3, seats);
    const QString l2 = valueLine(snap, 2, true, dash);
    const QString l3 = valueLine(snap, 7, true, dash);
    if (snap.s.BodyShapeNo == 1)
        rightAt(stem, weightDash(set));
    else if (isTractor(snap))
        tractorLines(stem, l1, l2, l3);
    else if (Text_HasAnyChar(f.ImText5.Text, QStringLiteral("/+.")))
        rightAt(QStringLiteral("乗車定員文字"), f.ImText5.Text);
    else if (noSecondValues(snap))
        rightAt(stem, l1);
    else
        twoLines(stem, l1, l2, set.BracketPosition, true);
}

void maxLoad(const HotekiSnapshot& snap, const HotekiPrintFlags& flags, const HotekiPrintSettings& set)
{
    const QString stem = QStringLiteral("最大積載量");
    if (!set.fieldOn(snap.s.CertKind, kLoad)) {
        Hoteki_StrikeItem(stem, set);
        return;
    }
    const QString dash = weightDash(set);
    const QString l1 = valueLine(snap, 3, false, dash), l2 = valueLine(snap, 4, true, dash),
                  l3 = valueLine(snap, 8, true, dash);
    if (isTractor(snap))
        tractorLines(stem, l1, l2, l3);
    else if ((Hoteki_KnownValue(snap, 4) == 0 && set.UserVariantA) || noSecondValues(snap))
        at(stem, l1);
    else if (flags.MaxLoadBracket)
        at(stem, dash);
    else
        twoLines(stem, l1, l2, set.BracketPosition, false);
}

void grossWeight(const HotekiSnapshot& snap, const HotekiPrintSettings& set)
{
    const QString stem = QStringLiteral("車両総重量");
    if (!set.fieldOn(snap.s.CertKind, kWeight)) {
        Hoteki_StrikeItem(stem, set);
        return;
    }
    const QString dash = weightDash(set);
    const QString l1 = valueLine(snap, 5, false, dash), l2 = valueLine(snap, 6, true, dash),
                  l3 = valueLine(snap, 9, true, dash);
    if (isTractor(snap))
        tractorLines(stem, l1, l2, l3);
    else if (noSecondValues(snap))
        at(stem, l1);
    else
        twoLines(stem, l1, l2, set.BracketPosition, false);
}

void use(const HotekiSnapshot& snap, const HotekiPrintSettings& set)
{
    if (!set.fieldOn(snap.s.CertKind, kUse)) {
        Hoteki_StrikeItem(QStringLiteral("用途"), set);
        return;
    }
    const QString& text = snap.f.imText1[4].Text;
    const bool none = text == QStringLiteral("2輪") || text == QStringLiteral("該当なし");
    at(QStringLiteral("用途"), none ? useDash(set) : text);
}

// The target-vehicle text in its 73 mm box: shrunk half a point (and lowered a tenth of a millimetre) at a
// time until it fits, but never below the smallest fit size, where it is cut to the box.
void targetVehicle(const HotekiPrintSettings& set)
{
    const QString item = QStringLiteral("対象自動車");
    const QString text = set.TargetVehicleText.trimmed();
    const int i = print::findPrintItem(item);
    if (i == 0 || text.isEmpty())
        return;
    boxBetween(QStringLiteral("対象自動車枠(左上)"), QStringLiteral("対象自動車枠(右下)"));
    float size = print::loadedLayout().LayoutSize[i], dy = 0;
    QString rest;
    QString head = print::Text_FitWidth(text, kTargetBoxWidth, rest, size);
    while (!rest.isEmpty() && size - 0.5f >= print::kSmallestFitSize) {
        size -= 0.5f;
        dy += 0.1f;
        head = print::Text_FitWidth(text, kTargetBoxWidth, rest, size);
    }
    print::Print_ItemClip(item, head, 0, print::AlignCenter, kTargetBoxWidth / 2, dy, false, size);
}

} // namespace

QString certificateIssueNo(int32_t issueNo, int jurisdictionBureau)
{
    return vb::Format(double(issueNo),
                      jurisdictionBureau == 0 ? QStringLiteral("#00000") : QStringLiteral("######"));
}

QString certificateMileage(int32_t mileage, bool zeroUnder100)
{
    if (mileage < 100)
        return zeroUnder100 ? QStringLiteral("0") : QString();
    const QString text = vb::Format(double(mileage), QStringLiteral("#,###,###"));
    return text.left(text.size() - 2);
}

QString capacityDash(const HotekiPrintSettings& set)
{
    return set.SolidDashes == 1 ? QStringLiteral("――") : QStringLiteral("---");
}

QString weightDash(const HotekiPrintSettings& set)
{
    return set.SolidDashes == 1 ? QStringLiteral("―――") : QStringLiteral("------");
}

QString useDash(const HotekiPrintSettings& set)
{
    return set.SolidDashes == 1 ? QStringLiteral("――") : QStringLiteral("－－");
}

QString weightLine(int32_t value, bool bracketed, const QString& dash)
{
    if (value == 0)
        return bracketed ? QLatin1Char('(') + dash + QLatin1Char(')') : dash;
    return FormatPattern(bracketed ? 4 : 3, value);
}

void Hoteki_StrikeItem(const QString& itemName, const HotekiPrintSettings& set)
{
    if (set.StrikeUnused == 1)
        Hoteki_LineBetween(QStringLiteral("斜線1(") + itemName + QLatin1Char(')'),
                           QStringLiteral("斜線2(") + itemName + QLatin1Char(')'));
}

void Hoteki_LineBetween(const QString& from, const QString& to)
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, s = 0;
    if (place(from, x1, y1, s) && place(to, x2, y2, s))
        print::Print_Line(x1, y1, x2, y2, false);
}

void Hoteki_SetTargetFont(const QString& name)
{
    printer::PrintDevice* t = print::printState().PrtTarget;
    if (!t)
        return;
    t->setFontName(name);
    t->setFontSize(30);
    t->setFontSize(10);
}

void Hoteki_PrintCompanyLines(const HotekiPrintSettings& set, const QString& prefix, bool firstBold)
{
    print::printState().PrtKeepBlanks = set.CompanyLeadingBlanks == 1;
    for (int n = 0; n < 5; ++n)
        print::Print_ItemClip(prefix + QStringLiteral("事業者名%1").arg(n + 1), set.Company.value(n), 0,
                              print::AlignLeft, 0, 0, firstBold && n == 0);
    print::printState().PrtKeepBlanks = false;
}

void Hoteki_PrintDatedItem(const QString& itemName, const QDate& value, const HotekiPrintSettings& set,
                           bool bold, bool twoDigits)
{
    if (set.EraPrint == 1)
        print::Print_ItemClip(itemName + (set.EraMode == 0 ? QStringLiteral("(元号)(アルファベット)")
                                                           : QStringLiteral("(元号)(漢字)")),
                              eraPrintText(value, set.EraMode), 0, print::AlignRight, 0, 0, false);
    Hoteki_PrintDateParts(itemName, value, set, bold, twoDigits);
}

void Hoteki_PrintDateParts(const QString& itemName, const QDate& value, const HotekiPrintSettings& set,
                           bool bold, bool twoDigits)
{
    const QString letter = QStringLiteral("(元号)(アルファベット)"), name = QStringLiteral("(元号)(漢字)");
    QString family;
    if (set.EraPrint == 1 && set.EraMode == 0 && hasItem(itemName + QStringLiteral("(年)") + letter))
        family = letter;
    else if (set.EraPrint == 1 && set.EraMode == 1 && hasItem(itemName + QStringLiteral("(年)") + name))
        family = name;
    const auto part = [&](const QString& pattern) {
        return Wareki_Format(value, twoDigits ? pattern + pattern : pattern);
    };
    print::Print_ItemText(itemName + QStringLiteral("(年)") + family, part(QStringLiteral("e")),
                          print::AlignRight, 0, 0, bold);
    print::Print_ItemText(itemName + QStringLiteral("(月)") + family, part(QStringLiteral("m")),
                          print::AlignRight, 0, 0, bold);
    print::Print_ItemText(itemName + QStringLiteral("(日)") + family, part(QStringLiteral("d")),
                          print::AlignRight, 0, 0, bold);
}

bool Hoteki_PrintCertificate(const HotekiSnapshot& snap, const HotekiPrintFlags& flags,
                             const HotekiPrintSettings& set)
{
    const HotekiFields& f = snap.f;
    const int kind = snap.s.CertKind;
    auto on = [&](int field) { return set.fieldOn(kind, field); };
    if (on(kHoGen1))
        hoGen(1, f.HoGenChosen[0], set.HoCancel1, set.GenCancel1);
    if (on(kIssueNo))
        at(QStringLiteral("交付番号"), certificateIssueNo(f.ImNumber1[0].Value, set.JurisdictionBureau));
    if (on(kKindLetter) && !f.KindLetter.trimmed().isEmpty()) {
        circleAt(QStringLiteral("中予構○"), 1, 2);
        at(QStringLiteral("中予構"), f.KindLetter);
    }
    if (on(kIssueDate))
        datedItem(QStringLiteral("交付日"), f.imDate1[0], set);
    if (on(kDesignationNo))
        at(QStringLiteral("指定番号"), vb::StrConv(set.CertifyNo, vb::vbNarrow));
    if (on(kCompany))
        Hoteki_PrintCompanyLines(set);
    if (f.SSCheck1[3].Value == 1)
        weightMeterBlock(f.imDate1[0].Value);
    if (on(kHoGen2))
        hoGen(2, f.HoGenChosen[1], set.HoCancel2, set.GenCancel2);
    mileage(snap, set);
    if (on(kInspectionDate))
        datedItem(QStringLiteral("検査日"), f.imDate1[1], set);
    lastApplicationDate(snap, set);
    registrationNumber(snap, set);
    if (on(kChassis))
        at(QStringLiteral("車台番号"), f.imText1[1].Text);
    userField(snap, set, kUserName, QStringLiteral("使用者氏名"));
    userField(snap, set, kUserAddress, QStringLiteral("使用者住所"));
    if (on(kInsuranceRows))
        Hoteki_PrintInsuranceRows(snap, flags, set);
    else
        for (int n = 1; n <= 3; ++n)
            Hoteki_StrikeItem(QStringLiteral("保険%1行目").arg(n), set);
    capacity(snap, set);
    maxLoad(snap, flags, set);
    use(snap, set);
    grossWeight(snap, set);
    if (on(kInsurancePeriod)) {
        datedItem(QStringLiteral("保険期間(自)"), f.imDate1[2], set);
        datedItem(QStringLiteral("保険期間(至)"), f.imDate1[3], set);
    } else {
        Hoteki_StrikeItem(QStringLiteral("保険期間"), set);
    }
    if (on(kTargetVehicle))
        targetVehicle(set);
    const bool delivered = print::Print_EndDoc();
    line::CommPopup_Hide();
    return delivered;
}

} // namespace lm::certificate
