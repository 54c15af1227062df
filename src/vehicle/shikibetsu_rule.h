#pragma once
// Identification rules: rule strings that derive 自家用/事業用, 用途, 種別 and the record-book kind from
// the plate and the weights typed on the certificate screen. The rules are parsed by their grammar and
// compared as text; nothing in them is ever executed.
//
// A rule string is a sequence of rules each ended by ":"; text after the last ":" is ignored. Rule forms:
//   keys 0-1   kana,種別
//   keys 2-12  class-number pattern ("40", "3*", "44-49")
//   keys 13-16 自事,kana,種別,用途,condition ("重>=8000", "定員>=11", "積<2000", or empty)
// Key 17 (trailer record book) is kept with the others but never applied.

#include <QString>
#include <QStringList>
#include <optional>

namespace lm
{

constexpr int ShikibetsuKeyCount = 18;

// The field a key writes.
enum class ShikibetsuField { None, Jiji, Yoto, Shubetsu, RecordBook };

ShikibetsuField shikibetsuFieldOfKey(int key);

// The screen values the rules read: the texts of the plate fields, of the three code fields (the entries'
// names, such as "普通"), of the capacity field and of the weight fields (empty when no value).
struct ShikibetsuSnapshot {
    QString classNo;                   // 分類番号
    QString kana;                      // かな
    QString shubetsu;                  // 自動車の種別
    QString yoto;                      // 用途
    QString jiji;                      // 自家用・事業用の別
    QString capacity;                  // 乗車定員 (number or formula)
    QString maxLoad, maxLoadBracketed; // 最大積載量
    QString gross, grossBracketed;     // 車両総重量
    int shapeKind = 0;                 // body-shape kind: 1 trailer, 2 two-wheeled
};

// What applying one key's rules asks of the screen.
struct ShikibetsuOutcome {
    ShikibetsuField field = ShikibetsuField::None;
    std::optional<int> code; // entry code to write into `field`; none when no rule matched
    // No record-book rule matched a trailer or motorcycle: the body-shape rule sets its record book.
    bool applyBodyShapeRule = false;
    QString capacityMessage; // a capacity formula the condition could not evaluate (shown by the caller)
};

// The screen change that applies rules, and the keys it applies in order. Changes of the class number,
// kana and 種別 apply none while the office field holds "中古新規" (a vehicle without plates).
enum class ShikibetsuTrigger { ClassNo, Kana, Shubetsu, Yoto, Jiji, WeightLeft, CapacityLeft };
QList<int> Shikibetsu_KeysFor(ShikibetsuTrigger trigger, const QString& officeText);

// The rules of a rule string, in order; an empty rule (two colons in a row) is kept.
QStringList ShikibetsuRule_Split(const QString& ruleString);

// Applies the rules of one key to the snapshot: the first matching rule gives the key's code (the key
// index counted from the first key of its group).
ShikibetsuOutcome Shikibetsu_Match(int key, const QString& ruleString, const ShikibetsuSnapshot& screen);

// Field tests: true when the rule field matches the screen value.
bool Kana_Match(const QString& field, const QString& kana);
bool Shubetsu_Match(const QString& field, const QString& shubetsu);
bool Yoto_Match(const QString& field, const QString& yoto);
bool Jiji_Match(const QString& field, const QString& jiji);
bool ClassNo_Match(const QString& pattern, const QString& classNo);

// Condition tests of record-book rules. A value outside -32768..32767 or not a whole number never holds.
bool Teiin_Cond(const QString& condition, const QString& capacityText, QString* capacityMessage = nullptr);
bool GrossWeight_Cond(const QString& condition, const QString& gross, const QString& grossBracketed);
bool MaxLoad_Cond(const QString& condition, const QString& load, const QString& loadBracketed);

} // namespace lm
