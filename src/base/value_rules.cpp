#include "base/value_rules.h"

#include "platform/vb/vb.h"

#include <QStringList>

namespace lm
{
namespace
{

bool digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<QString> postCode(const QString& t)
{
    // Typed left to right: the hyphen only after the third digit, at most seven digits.
    if (t.size() > 8)
        return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (!(digit(t[i]) || (t[i] == u'-' && i == 3)))
            return std::nullopt;
    if (!t.contains(u'-') && t.size() > 7)
        return std::nullopt;
    return t;
}

std::optional<QString> phone(const QString& t)
{
    int digits = 0;
    for (const QChar c : t) {
        if (digit(c))
            ++digits;
        else if (!(c.unicode() < 0x80 && c.isPrint() && !c.isLetterOrNumber()))
            return std::nullopt; // separators are half-width marks: 03-1234-5678, (03)1234 5678
    }
    return digits <= 11 ? std::optional(t) : std::nullopt;
}

std::optional<QString> mailAddress(const QString& t)
{
    // The characters of an address's local part and domain (RFC 5322's atoms, dots and the @ between).
    static const QString marks = QStringLiteral("!#$%&'*+-/=?^_`{|}~.@");
    if (t.count(u'@') > 1)
        return std::nullopt;
    for (const QChar c : t) {
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!letter && !digit(c) && !marks.contains(c))
            return std::nullopt;
    }
    return t;
}

} // namespace

std::optional<QString> ValueRule_Typed(ValueKind kind, const QString& text)
{
    // Full-width digits, letters and marks are what an input method gives: kept half-width.
    const QString t = vb::StrConv(text, vb::vbNarrow);
    switch (kind) {
    case ValueKind::PostCode:
        return postCode(t);
    case ValueKind::Phone:
        return phone(t);
    case ValueKind::MailAddress:
        return mailAddress(t);
    case ValueKind::Digits:
        for (const QChar c : t)
            if (!digit(c))
                return std::nullopt;
        return t;
    }
    return std::nullopt;
}

std::optional<QString> ValueRule_Code(QStringView legend, const QString& text)
{
    const QString t = vb::StrConv(text, vb::vbNarrow);
    if (t.isEmpty())
        return t;
    if (t.size() == 1 && legend.contains(t.at(0)))
        return t;
    return std::nullopt;
}

bool ValueRule_Whole(ValueKind kind, const QString& text)
{
    const std::optional<QString> typed = ValueRule_Typed(kind, text);
    if (!typed)
        return false;
    const QString& t = *typed;
    if (t.isEmpty())
        return true;
    switch (kind) {
    case ValueKind::PostCode: {
        // The typed rule puts a hyphen only after the third digit.
        const qsizetype digits = t.size() - t.count(u'-');
        return !t.endsWith(u'-') && (digits == 3 || digits == 5 || digits == 7);
    }
    case ValueKind::Phone: {
        qsizetype digits = 0;
        for (const QChar c : t)
            digits += digit(c) ? 1 : 0;
        return digits >= 5 && digit(t.back());
    }
    case ValueKind::MailAddress: {
        // name@domain: neither part empty nor starting or ending with a dot, no two dots together, and a
        // domain of at least two labels (「info@example.jp」; 「ab@.jp」 and 「ab@examplejp」 are typing
        // slips).
        const qsizetype at = t.indexOf(u'@');
        if (at <= 0 || at >= t.size() - 1 || t.contains(QStringLiteral("..")))
            return false;
        const QStringView name = QStringView(t).left(at), domain = QStringView(t).mid(at + 1);
        const auto dotted = [](QStringView part) { return part.startsWith(u'.') || part.endsWith(u'.'); };
        return !dotted(name) && !dotted(domain) && domain.contains(u'.');
    }
    case ValueKind::Digits:
        return true;
    }
    return false;
}

QString ValueRule_Refusal(ValueKind kind)
{
    switch (kind) {
    case ValueKind::PostCode:
        return QStringLiteral("郵便番号は数字7桁を「176-0012」のように入れて下さい｡");
    case ValueKind::Phone:
        return QStringLiteral("電話番号は数字11桁までを「03-1234-5678」のように入れて下さい｡");
    case ValueKind::MailAddress:
        return QStringLiteral("メールアドレスは半角の英数字と記号で「info@example.jp」のように入れて下さい｡");
    case ValueKind::Digits:
        return ValueRule_DigitsRefusal();
    }
    return {};
}

QString ValueRule_CodeRefusal(QStringView legend)
{
    QStringList codes;
    for (const QChar c : legend)
        codes << QString(c);
    if (codes.size() == 1)
        return QStringLiteral("この欄に入るのは ") + codes.first() + QStringLiteral(" だけです｡");
    return QStringLiteral("この欄に入るのは ") + codes.join(u'・') + QStringLiteral(" のどれか１字です｡");
}

QString ValueRule_DigitsRefusal()
{
    return QStringLiteral("この欄には数字だけが入ります｡");
}

QString ValueRule_DisplacementRefusal()
{
    return QStringLiteral("総排気量は数字と小数点１つか､ ロータリーエンジンの「６５３ｘ２」のように"
                          "ローター数の記号ｘ１つで入れて下さい｡");
}

QString ValueRule_CapacityRefusal()
{
    return QStringLiteral("乗車定員は数字か､ 数字と + / . ( ) の計算式で入れて下さい｡");
}

} // namespace lm
