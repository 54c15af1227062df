/*
 * Matches rule strings against a snapshot of screen texts and reports what should be written,
 * leaving the writing to the caller. Shikibetsu_KeysFor names the keys a screen change calls for;
 * Shikibetsu_Match then takes one key, finds the field it writes, splits the rule string and hands
 * each rule to the matcher for that field's grammar. The first match ends the search, so the order
 * of rules matters. A record-book rule compares its four text fields before its condition, which
 * goes through the capacity or weight test to parseCondition. A malformed rule counts as not
 * matching and raises no error.
 */
#include "vehicle/shikibetsu_rule.h"

#include "platform/vb/vb.h"
#include "vehicle/capacity.h"

#include <array>
#include <cstdint>
#include <functional>

namespace lm
{

namespace
{

const QString Star = QStringLiteral("*");

struct Comparison {
    enum Op { Ge, Gt, Le, Lt, Eq } op = Eq;
    long value = 0;
    bool holds(long q) const
    {
        switch (op) {
        case Ge:
            return q >= value;
        case Gt:
            return q > value;
        case Le:
            return q <= value;
        case Lt:
            return q < value;
        case Eq:
            return q == value;
        }
        return false;
    }
};

// The comparison a condition states: nullopt for a condition without an operator; a comparison that
// can never hold (`valid` false) when its value is not a whole number in the 16-bit range.
struct ParsedCondition {
    bool hasOperator = false;
    bool valid = false;
    Comparison comparison;
};

ParsedCondition parseCondition(const QString& condition)
{
    ParsedCondition p;
    // "=" is looked for first so that the number starts after the whole operator: in "重>=8000" the
    // text after "=" is "8000", while starting after ">" would leave "=8000", which is no number.
    qsizetype at = condition.indexOf(u'=');
    if (at < 0)
        at = condition.indexOf(u'>');
    if (at < 0)
        at = condition.indexOf(u'<');
    if (at < 0)
        return p;
    p.hasOperator = true;
    bool ok = false;
    const int value = vb::Trim(condition.mid(at + 1)).toInt(&ok);
    // A failed conversion leaves the value at 0, so `valid` must be checked before the comparison
    // is used.
    p.valid = ok && value >= -32768 && value <= 32767;
    p.comparison.value = value;
    // The two-character operators are tested before their one-character parts; otherwise ">="
    // would be taken for ">" and a weight of exactly 8000 would fail "重>=8000".
    if (condition.contains(QStringLiteral(">=")))
        p.comparison.op = Comparison::Ge;
    else if (condition.contains(u'>'))
        p.comparison.op = Comparison::Gt;
    else if (condition.contains(QStringLiteral("<=")))
        p.comparison.op = Comparison::Le;
    else if (condition.contains(u'<'))
        p.comparison.op = Comparison::Lt;
    else
        p.comparison.op = Comparison::Eq;
    return p;
}

// Whether the condition holds for one of the quantities; a quantity that has no value holds nothing.
bool conditionHolds(const QString& condition, std::initializer_list<std::optional<long>> quantities)
{
    const ParsedCondition p = parseCondition(condition);
    // A condition without an operator sets no limit: ending in "*" or "," it holds for any
    // quantity, otherwise for none.
    if (!p.hasOperator)
        return condition.endsWith(u'*') || condition.endsWith(u',');
    if (!p.valid)
        return false;
    // One fitting quantity is enough: "積<2000" holds for a load of 3000 with a bracketed load of
    // 1500.
    for (const std::optional<long> q : quantities) {
        if (q && p.comparison.holds(*q))
            return true;
    }
    return false;
}

// A weight field's value as a whole number of the Long range; none for a text whose number lies outside
// it (or overflows as a number at all), so such a weight compares as not matching.
std::optional<long> weightValue(const QString& text)
{
    double v = 0;
    try {
        v = vb::Val(text);
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
    // Written as a negated range test so that a NaN, which fails both comparisons, is rejected
    // too. The check must precede the cast, which drops any fraction: 1999.9 becomes 1999.
    if (!(v >= double(INT32_MIN) && v <= double(INT32_MAX)))
        return std::nullopt;
    return static_cast<long>(v);
}

// The five fields of a record-book rule; nullopt when it has fewer than four commas.
std::optional<std::array<QString, 5>> recordBookFields(const QString& rule)
{
    std::array<QString, 5> fields;
    qsizetype start = 0;
    for (size_t i = 0; i < 4; ++i) {
        const qsizetype comma = rule.indexOf(u',', start);
        if (comma < 0)
            return std::nullopt;
        fields[i] = rule.mid(start, comma - start);
        start = comma + 1;
    }
    // The last field takes the whole remainder, further commas included, so "*,*,*,*,重," has the
    // condition "重,", which conditionHolds accepts by its final comma.
    fields[4] = rule.mid(start);
    return fields;
}

bool conditionMatches(const QString& condition, const ShikibetsuSnapshot& s, QString& capacityMessage)
{
    // A rule with an empty condition rests on its four text fields alone.
    if (condition.isEmpty())
        return true;
    if (condition.contains(QStringLiteral("定員")))
        return Teiin_Cond(condition, s.capacity, &capacityMessage);
    if (condition.contains(u'重'))
        return GrossWeight_Cond(condition, s.gross, s.grossBracketed);
    if (condition.contains(u'積'))
        return MaxLoad_Cond(condition, s.maxLoad, s.maxLoadBracketed);
    // A condition that names none of the three quantities never matches.
    return false;
}

bool recordBookRuleMatches(const QString& rule, const ShikibetsuSnapshot& s, QString& capacityMessage)
{
    const auto f = recordBookFields(rule);
    // The condition comes last because evaluating it can set the capacity message; a rule that
    // fails on an earlier field leaves the message alone.
    return f && Jiji_Match((*f)[0], s.jiji) && Kana_Match((*f)[1], s.kana) &&
           Shubetsu_Match((*f)[2], s.shubetsu) && Yoto_Match((*f)[3], s.yoto) &&
           conditionMatches((*f)[4], s, capacityMessage);
}

bool jijiRuleMatches(const QString& rule, const ShikibetsuSnapshot& s)
{
    const qsizetype comma = rule.indexOf(u',');
    return comma >= 0 && Kana_Match(rule.left(comma), s.kana) &&
           Shubetsu_Match(rule.mid(comma + 1), s.shubetsu);
}

// Whether a name occurs in an "&"-joined list of names.
bool listMatches(const QString& field, const QString& text)
{
    if (field == Star)
        return true;
    // A substring test: "普通" is found in "普通&小型". An empty screen text is found in any field that
    // is not empty, while an empty rule field matches nothing.
    return !field.isEmpty() && field.contains(text);
}

} // namespace

ShikibetsuField shikibetsuFieldOfKey(int key)
{
    if (key == 0 || key == 1)
        return ShikibetsuField::Jiji;
    if (key >= 2 && key <= 8)
        return ShikibetsuField::Yoto;
    if (key >= 9 && key <= 12)
        return ShikibetsuField::Shubetsu;
    if (key >= 13 && key <= 16)
        return ShikibetsuField::RecordBook;
    // Key 17 ends up here, so Shikibetsu_Match returns at once for it although Shikibetsu_KeysFor
    // lists it.
    return ShikibetsuField::None;
}

QList<int> Shikibetsu_KeysFor(ShikibetsuTrigger trigger, const QString& officeText)
{
    const QList<int> recordBook = {13, 14, 15, 16, 17};
    const bool withoutPlates = officeText == u"中古新規";
    switch (trigger) {
    case ShikibetsuTrigger::ClassNo:
        return withoutPlates ? QList<int>{} : QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    case ShikibetsuTrigger::Kana:
    case ShikibetsuTrigger::Shubetsu:
        // Keys 0 and 1 go before the record-book keys because record-book rules read the 自家用・事業用
        // value that those two derive.
        return withoutPlates ? QList<int>{} : QList<int>{0, 1} + recordBook;
    case ShikibetsuTrigger::Yoto:
    case ShikibetsuTrigger::Jiji:
    case ShikibetsuTrigger::WeightLeft:
    case ShikibetsuTrigger::CapacityLeft:
        return recordBook;
    }
    return {};
}

QStringList ShikibetsuRule_Split(const QString& ruleString)
{
    QStringList rules = ruleString.split(u':');
    // Splitting yields at least one element even for an empty string, so there is something to
    // remove.
    rules.removeLast(); // text after the last ":" (all of it when there is none) is no rule
    return rules;
}

ShikibetsuOutcome Shikibetsu_Match(int key, const QString& ruleString, const ShikibetsuSnapshot& screen)
{
    ShikibetsuOutcome out;
    out.field = shikibetsuFieldOfKey(key);
    if (out.field == ShikibetsuField::None)
        return out;
    // A key without rules (empty, or no rule ended by ":") decides nothing, not even for a trailer or
    // motorcycle: its body-shape rule runs only after real rules found no match.
    if (!ruleString.contains(u':'))
        return out;
    const QStringList rules = ShikibetsuRule_Split(ruleString);
    for (const QString& rule : rules) {
        bool matched = false;
        switch (out.field) {
        case ShikibetsuField::Jiji:
            matched = jijiRuleMatches(rule, screen);
            break;
        case ShikibetsuField::Yoto:
        case ShikibetsuField::Shubetsu:
            matched = ClassNo_Match(rule, screen.classNo);
            break;
        case ShikibetsuField::RecordBook:
            matched = recordBookRuleMatches(rule, screen, out.capacityMessage);
            break;
        case ShikibetsuField::None:
            break;
        }
        if (matched) {
            // Indexed by the ShikibetsuField value, so both must keep the same order. Key 11
            // writes Shubetsu, whose group starts at 9, and gives code 2.
            static constexpr int firstKey[] = {0, 0, 2, 9, 13};
            out.code = key - firstKey[static_cast<int>(out.field)];
            return out;
        }
    }
    // Reached only when no rule matched, so an outcome never carries both a code and this flag.
    out.applyBodyShapeRule =
        out.field == ShikibetsuField::RecordBook && (screen.shapeKind == 1 || screen.shapeKind == 2);
    return out;
}

bool Kana_Match(const QString& field, const QString& kana)
{
    if (field == Star)
        return true;
    if (field.size() == 1)
        return field == kana;
    if (field.size() != 3)
        return false;
    // Of the three-character forms, "あ&う" accepts either kana or an empty one, while "あ-う" also
    // accepts "い" but not an empty kana.
    if (field.contains(u'&'))
        return kana.isEmpty() || kana == field.left(1) || kana == field.right(1);
    if (field.contains(u'-'))
        return kana >= field.left(1) && kana <= field.right(1);
    return false;
}

bool Shubetsu_Match(const QString& field, const QString& shubetsu)
{
    return listMatches(field, shubetsu);
}

bool Yoto_Match(const QString& field, const QString& yoto)
{
    return listMatches(field, yoto);
}

bool Jiji_Match(const QString& field, const QString& jiji)
{
    if (field == Star)
        return true;
    // The containment runs the other way from listMatches: the rule field may be just a part of
    // the screen text, as "自" is of "自家用".
    return !jiji.isEmpty() && jiji.contains(field);
}

bool ClassNo_Match(const QString& pattern, const QString& classNo)
{
    if (pattern == Star)
        return true;
    // "3*" accepts "3", "33" and "300". A "*" anywhere but at the end makes the pattern match
    // nothing.
    if (pattern.contains(u'*'))
        return pattern.endsWith(u'*') && classNo.startsWith(pattern.chopped(1));
    const qsizetype dash = pattern.indexOf(u'-');
    if (dash < 0)
        return classNo == pattern;
    const QString lower = pattern.left(dash);
    const QString upper = pattern.mid(dash + 1);
    const QString number = vb::TrimAll(classNo);
    // Text order equals number order only for numbers of equal length, hence the size test:
    // "44-49" accepts "45" but not "450", which would otherwise sort between the limits.
    return lower.size() == number.size() && lower <= number && number <= upper;
}

bool Teiin_Cond(const QString& condition, const QString& capacityText, QString* capacityMessage)
{
    if (capacityText.isEmpty())
        return false;
    const CapacityResult capacity = Capacity_Evaluate(capacityText);
    // A negative value marks a formula that could not be evaluated.
    if (capacityMessage && capacity.value < 0)
        *capacityMessage = capacity.message;
    return conditionHolds(condition, {capacity.value});
}

bool GrossWeight_Cond(const QString& condition, const QString& gross, const QString& grossBracketed)
{
    // Both weights must be filled in, although either one may then satisfy the condition.
    if (gross.isEmpty() || grossBracketed.isEmpty())
        return false;
    return conditionHolds(condition, {weightValue(gross), weightValue(grossBracketed)});
}

bool MaxLoad_Cond(const QString& condition, const QString& load, const QString& loadBracketed)
{
    if (load.isEmpty() || loadBracketed.isEmpty())
        return false;
    return conditionHolds(condition, {weightValue(load), weightValue(loadBracketed)});
}

} // namespace lm
