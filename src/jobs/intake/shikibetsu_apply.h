#pragma once
// The identification rules as the certificate screen applies them: a change of the class number, kana,
// 種別, 用途 or 自家用・事業用 (or leaving a weight or the capacity) applies its keys, each match writes
// a code field by code, and the write runs that field's own change rule in turn, so one entry settles
// 用途, 種別, 自家用・事業用 and the record-book kind. The chain works on a plain copy of the fields;
// the screen hands its values in and writes the changed fields back.

#include "vehicle/shikibetsu_rule.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace lm
{

// A code field: the entry's name in Text, its code text (code + three-digit number) in Tag.
struct IdentCodeField {
    QString text;
    QString tag;
    bool enabled = true;
    bool operator==(const IdentCodeField&) const = default;
};

// The fields the identification rules read and write.
struct IdentFields {
    QString office; // 支局名
    QString classNo;
    QString kana;
    bool classNoReadOnly = false, kanaReadOnly = false;
    IdentCodeField shubetsu, yoto, jiji, recordBook;
    QString capacity;
    QString maxLoad, maxLoadBracketed, gross, grossBracketed; // empty when the field holds no value
    int shapeKind = 0;
};

// The screen state the chain reads.
struct IdentContext {
    std::array<QString, ShikibetsuKeyCount> rules; // ShikibetsuRules
    QString recordBookList;                        // KirokuboKindList
    bool firstActivate = false;
    int kirokuboVersion = 0;
    bool newInput = true;
    int formMode = 0;
    // The code text and name of a code of a code-list kind; nothing when the table lacks it.
    std::function<std::optional<std::pair<QString, QString>>(const QString& kind, int code)> lookup;
};

// What a chain left for the screen beyond the fields: messages of a capacity formula the conditions
// could not evaluate, and whether the size class changed (its layout rule then runs).
struct IdentEffects {
    QStringList capacityMessages;
    std::optional<int> shubetsuCode; // code of the last 種別 change
};

// The chains started by one screen change. Each runs the keys of its trigger and follows every field
// it writes through that field's change rule.
IdentEffects Ident_ClassNoChanged(IdentFields& f, const IdentContext& ctx);
IdentEffects Ident_KanaChanged(IdentFields& f, const IdentContext& ctx); // kana already normalised
IdentEffects Ident_ShubetsuChanged(IdentFields& f, const IdentContext& ctx);
IdentEffects Ident_YotoChanged(IdentFields& f, const IdentContext& ctx);
IdentEffects Ident_JijiChanged(IdentFields& f, const IdentContext& ctx);
IdentEffects Ident_WeightLeft(IdentFields& f, const IdentContext& ctx);   // ImNumber1 2, 3, 5, 6
IdentEffects Ident_CapacityLeft(IdentFields& f, const IdentContext& ctx); // after a valid capacity

// The office field changed: the class number and kana become editable again, and for a vehicle without
// plates ("中古新規") they are emptied and made read-only.
void Ident_OfficeChanged(IdentFields& f);

// The lookup over the code tables of the database folder (CodeList entries).
std::optional<std::pair<QString, QString>> Ident_CodeListLookup(const QString& kind, int code);

} // namespace lm
