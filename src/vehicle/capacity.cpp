#include "vehicle/capacity.h"

#include "platform/vb/vb.h"

#include <QStringList>
#include <cmath>
#include <cstdint>
#include <optional>

namespace lm
{

namespace
{

constexpr int MaxCapacity = 99;

bool isOperator(QChar c)
{
    return c == u'/' || c == u'+';
}

QString formulaMessage()
{
    return QStringLiteral("計算式が間違っています｡演算できません｡\r\n乗車定員の計算式を入力し直して下さい｡");
}

QString rangeMessage(int result)
{
    return QStringLiteral(
               "入力した計算式の演算結果は %1 になります｡\r\n演算結果が %2 を超える値は入力できません｡\r\n"
               "乗車定員の計算式を入力し直して下さい｡")
        .arg(result)
        .arg(MaxCapacity);
}

CapacityResult refused(const QString& message)
{
    return {-1, message};
}

// Leading zeros of every number disappear and a bare "." gets a "0" in front.
QString normalizeNumbers(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const bool atNumberStart = out.isEmpty() || isOperator(out.back());
        if (c == u'0' && atNumberStart)
            continue;
        if (c == u'.' && atNumberStart)
            out += u'0';
        out += c;
    }
    return out;
}

// Operators are single tokens; the text between two operators is one operand, possibly empty.
QStringList tokenize(const QString& text)
{
    QStringList tokens;
    QString operand;
    for (const QChar c : text) {
        if (isOperator(c)) {
            tokens << operand << QString(c);
            operand.clear();
        } else {
            operand += c;
        }
    }
    tokens << operand;
    return tokens;
}

// Replaces "a op b" by its value, leftmost first, until no `op` is left. Throws vb::VbError when an
// operand is not a number or the arithmetic fails.
template <typename Combine> void reduce(QStringList& tokens, QChar op, Combine combine)
{
    for (qsizetype i = 1; i + 1 < tokens.size();) {
        if (tokens[i].size() == 1 && tokens[i][0] == op) {
            const QString value = combine(tokens[i - 1], tokens[i + 1]);
            tokens.replace(i - 1, value);
            tokens.remove(i, 2);
            i = 1;
        } else {
            i += 2;
        }
    }
}

QString divide(const QString& a, const QString& b)
{
    const double divisor = vb::CDbl(b);
    if (divisor == 0.0)
        throw vb::VbError(vb::ErrDivisionByZero);
    // Written back as text with 15 significant digits, as the next pass reads it.
    return vb::Format(vb::CDbl(a) / divisor);
}

QString add(const QString& a, const QString& b)
{
    const int sum = int{vb::CInt(vb::CDbl(a))} + int{vb::CInt(vb::CDbl(b))};
    if (sum < INT16_MIN || sum > INT16_MAX)
        throw vb::VbError(vb::ErrOverflow);
    return QString::number(sum);
}

// Whole persons of the remaining operand: a first decimal counts as one more. The count is a 16-bit
// Integer, so a value beyond it overflows (a malformed formula, not a capacity to show).
int wholePersons(const QString& operand)
{
    if (operand.isEmpty())
        return 0;
    const double v = vb::CDbl(operand);
    const double tenths = vb::Round(vb::sng(v * 10.0));
    double whole = vb::Fix(v);
    if (std::fmod(tenths, 10.0) != 0.0)
        whole += 1;
    return vb::CInt(whole);
}

bool onlyFormulaCharacters(const QString& text)
{
    for (const QChar c : text) {
        if (!(c.unicode() >= u'0' && c.unicode() <= u'9') && c != u'.' && !isOperator(c))
            return false;
    }
    return true;
}

} // namespace

QString capacityMessageTitle()
{
    return QStringLiteral("乗車定員入力");
}

CapacityResult Capacity_Evaluate(const QString& formula)
{
    QString text = formula;
    text.remove(u'(').remove(u')');
    if (text.isEmpty())
        return {};
    const auto edge = [](QChar c) { return isOperator(c) || c == u'.'; };
    if (edge(text.front()) || edge(text.back()) || !onlyFormulaCharacters(text))
        return refused(formulaMessage());
    if (text == u"0")
        return {};

    int result = 0;
    try {
        QStringList tokens = tokenize(normalizeNumbers(text));
        reduce(tokens, u'/', divide);
        reduce(tokens, u'+', add);
        result = wholePersons(tokens.front());
    } catch (const vb::VbError&) {
        return refused(formulaMessage());
    }
    if (result > MaxCapacity)
        return refused(rangeMessage(result));
    return {result, {}};
}

} // namespace lm
