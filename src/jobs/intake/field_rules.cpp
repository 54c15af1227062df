/*
 * Decides what a typed key, a changed text or a left field leads to, and returns the decision
 * instead of applying it. A key goes through its field's filter first; a result of 0 discards it,
 * and the matching refusal function supplies the message. The change and leave rules then tidy or
 * judge the whole text. Nothing is remembered between calls, so the current text, mode and flags
 * are passed in each time, and an unset optional in a result means no new value for that control.
 */
#include "jobs/intake/field_rules.h"

#include <QDate>

#include "base/messages.h"
#include "base/text_helpers.h"
#include "base/value_rules.h"
#include "platform/vb/vb.h"
#include "vehicle/capacity.h"
#include "vehicle/plate_offices.h"

namespace lm
{

namespace
{

constexpr int KeyBack = 8, KeyTab = 9, KeyEnter = 13;

bool isControlKey(int k)
{
    // These keys reach the filters as character codes too, so a digits-only filter that dropped
    // them would stop the clerk from deleting or from leaving the field by key.
    return k == KeyBack || k == KeyTab || k == KeyEnter;
}
bool isDigitKey(int k)
{
    return k >= '0' && k <= '9';
}
bool isLetterKey(int k)
{
    return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
}

// Field 20: one rotor-count sign "x" or one decimal point, never both and never "x" right after ".".
int displacementKey(const QString& text, int k)
{
    // The other two spellings are folded to x before any test, so the checks below look for one
    // sign only: * typed after 653 is passed on as x.
    if (k == 'X' || k == '*')
        k = 'x';
    const bool hasX = text.contains(u'x');
    if (k == 'x')
        return (text.isEmpty() || hasX || text.endsWith(u'.')) ? 0 : k;
    if (k == '.')
        return (text.endsWith(u'.') || hasX || text.contains(u'.')) ? 0 : k;
    return (isDigitKey(k) || isControlKey(k)) ? k : 0;
}

bool isAllZeros(const QString& text)
{
    for (QChar c : text) {
        if (c != u'0')
            return false;
    }
    return true; // an empty text too
}

} // namespace

int imText1_KeyFilter(int index, const QString& text, int keyAscii)
{
    const int k = keyAscii;
    switch (index) {
    case 1:
        // A class number may begin only with the letters A to E.
        if (text.isEmpty() && ((k >= 'F' && k <= 'Z') || (k >= 'f' && k <= 'z')))
            return 0;
        return k;
    case 9:
    case 10:
    case 11:
        return (k >= 'a' && k <= 'z') ? k - 'a' + 'A' : k;
    case 13:
    case 15:
    case 18:
    case 21:
        return (isDigitKey(k) || isControlKey(k)) ? k : 0;
    case 20:
        if (isLetterKey(k) && k != 'x' && k != 'X')
            return 0;
        return displacementKey(text, k);
    default:
        return k;
    }
}

int imText2_KeyFilter(int index, int keyAscii)
{
    const int k = keyAscii;
    // Enter passes in every field, and fields other than 5 and 6 are not filtered at all.
    if (k == KeyEnter || (index != 5 && index != 6))
        return k;
    return (isDigitKey(k) || k == '-' || k == KeyBack || k == KeyTab) ? k : 0;
}

int ImText3_KeyFilter(int keyAscii)
{
    const int k = keyAscii;
    if (isDigitKey(k) || isControlKey(k))
        return k;
    return QStringLiteral("+/.()").contains(QChar(k)) ? k : 0;
}

QString imText1_KeyRefusal(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("分類番号の頭に入る英字は A～E です｡");
    case 20:
        return ValueRule_DisplacementRefusal();
    default:
        return ValueRule_DigitsRefusal();
    }
}

QString imText2_KeyRefusal(int index)
{
    return ValueRule_Refusal(index == 5 ? ValueKind::PostCode : ValueKind::Phone);
}

QString ImText3_KeyRefusal()
{
    return ValueRule_CapacityRefusal();
}

QString Kana_Normalize(const QString& text)
{
    return Text_StrConv(text, vb::vbWide, vb::vbUpperCase, vb::vbHiragana);
}

QString SerialNo_Normalize(const QString& text)
{
    // Val reads the number at the start of the text and gives 0 when there is none, and the #
    // pattern prints no digit for 0. That is how 0, an empty text and plain words all end up
    // empty; a 0 in the pattern would hide them from the caller.
    return vb::Format(vb::Val(text), QStringLiteral("####")).trimmed();
}

void SerialNo_ReportZero()
{
    Msg_Critical(QStringLiteral("ﾅﾝﾊﾞｰﾌﾟﾚｰﾄの4桁番号に0は指定できません｡\r\n4桁番号を正しく入力して下さい｡"),
                 QStringLiteral("車両登録番号入力"), 0);
}

QString PostalCode_OnLeave(const QString& text)
{
    // The length alone is not enough: 123-456 also has seven characters, and the loop returns it
    // unchanged at the dash. Full-width digits fail the range test and stay as typed too.
    if (text.size() != 7)
        return text;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return text;
    }
    return text.left(3) + u'-' + text.mid(3);
}

QString MailAddress_OnLeave(const QString& text)
{
    const QString ending = text.right(3).toLower();
    if (text.size() < 3 || (ending != QLatin1String(".co") && ending != QLatin1String(".ne")))
        return text;
    return text.left(text.size() - 3) + ending + QStringLiteral(".jp");
}

QString Displacement_ClearSign(const QString& text)
{
    // Asks whether the text is a piece of xX*, not the reverse, so x is emptied while 653x2 is
    // kept.
    return QStringLiteral("xX*").contains(text) ? QString() : text;
}

bool DateValue_Keeps(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return false;
    const QDate d = value.toDate();
    return d.isValid() && d != QDate(1899, 12, 30);
}

PlatePlaces Plate_Places(bool classFirst)
{
    if (classFirst)
        return {705, 90};
    return {90, 1245};
}

int Fuel_DisplacementUnit(int fuelCode)
{
    switch (fuelCode) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
        return 0;
    case 6:
        return 1;
    default:
        return -1;
    }
}

bool CodeKind_IsCleared(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("0");
}

QString Text_FromFirstDigit(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        // isDigit accepts Unicode decimal digits, so a full-width １ counts as the first digit as
        // well.
        if (text.at(i).isDigit())
            return text.mid(i);
    }
    return QString();
}

CapacityChange Capacity_OnChange(const QString& text, int formMode, bool bracketEnabled)
{
    CapacityChange out;
    out.bracketEnabled = bracketEnabled;
    if (formMode == 0) {
        if (isAllZeros(text)) {
            // The text is set only when it differs, because writing it makes the field fire its
            // change event again. For 00 the first pass returns 0; the second finds 0 and sets no
            // text, which ends the cycle.
            if (text != QLatin1String("0"))
                out.text = QStringLiteral("0");
            out.tag = QStringLiteral("0");
            out.bracketEnabled = true;
        } else if (text.contains(u'/') || text.contains(u'+') || text.contains(u'.')) {
            // Neither a formula nor a plain number gets a Tag here; Capacity_OnLeave evaluates it
            // when the field is left.
            out.bracketValue = 0;
            out.bracketEnabled = false;
        } else {
            out.bracketEnabled = true;
        }
    }
    out.width = out.bracketEnabled ? CapacityNarrowWidth : CapacityWideWidth;
    return out;
}

CapacityLeave Capacity_OnLeave(const QString& text)
{
    CapacityLeave out;
    out.text = isAllZeros(text) ? QStringLiteral("0") : text;
    const CapacityResult r = Capacity_Evaluate(out.text);
    // A negative value is treated as a refusal. The text is still returned, so the clerk can
    // correct it.
    if (r.value < 0) {
        out.accepted = false;
        out.tag = QStringLiteral("0");
        out.message = r.message;
        return out;
    }
    out.tag = QString::number(r.value);
    return out;
}

std::optional<QString> BaseLocation_Propose(const QString& address, const QString& current,
                                            const QString& office, const QStringList& companyLines)
{
    const QString a = address.trimmed();
    const QString c = current.trimmed();
    // The length test also guards a.at(2) and a.at(3) below. The empty box needs its own test
    // because every string contains the empty one, which would otherwise block the proposal.
    if ((!c.isEmpty() && a.contains(c)) || a.size() < 4)
        return std::nullopt;
    static const QString marks = QStringLiteral("都道府県");
    QString prefecture;
    // The third character is tried before the fourth: 東京都港区 gives 東京都, while 神奈川県 has 川 third and
    // 県 fourth, so four characters are taken.
    if (marks.contains(a.at(2)))
        prefecture = a.left(3);
    else if (marks.contains(a.at(3)))
        prefecture = a.left(4);
    else if (!office.isEmpty())
        prefecture = GetAdministrativeDivisions(office.trimmed(), companyLines);
    else
        prefecture = c;
    if (prefecture == c)
        return std::nullopt;
    return prefecture;
}

FirstRegLayout FirstReg_Layout(int shubetsuCode)
{
    if (shubetsuCode == 2)
        return {285, true};
    return {465, false};
}

BodyShapeOutcome BodyShape_Rule(const BodyShapeInput& in)
{
    BodyShapeOutcome out;
    const bool identity = in.formMode == 0;
    out.secondRowShown = in.shapeKind == 3 && in.kirokuboVersion >= 2;
    if (in.shapeKind == 1) {
        out.trailer = true;
        out.engineFieldsGrey = true;
        out.engineFieldsEnabled = false;
        if (in.kirokuboVersion >= 2 && in.newInput)
            out.recordBookCode = 4;
    } else if (identity) {
        out.engineFieldsEnabled = true;
    }
    // The zeroing applies in every form mode, while the fields are enabled again only in identity
    // input.
    if (in.recordBookText.contains(QStringLiteral("乗用")) || in.shapeKind == 2) {
        out.middleAxlesZeroed = true;
    } else if (identity) {
        out.middleAxlesEnabled = true;
        // Each box is offered only while its own axle weight is 0.
        out.frontRearBoxEnabled = in.frontRearAxle == 0;
        out.rearFrontBoxEnabled = in.rearFrontAxle == 0;
    }
    if (in.shapeKind == 2) {
        if (in.yotoText != QStringLiteral("2輪") && in.yotoText != QStringLiteral("乗用"))
            out.yotoCode = 0;
        out.recordBookCode = 3;
    } else if (identity) {
        out.yotoEnabled = true;
    }
    out.applyRecordBookKeys = in.shapeKind != 1 && in.shapeKind != 2;
    out.eCertUpdate = in.shapeKind == 3;
    return out;
}

} // namespace lm
