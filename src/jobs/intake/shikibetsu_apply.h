#pragma once
// The identification rules as the certificate screen applies them: a change of the class number, kana,
// 種別, 用途 or 自家用・事業用 (or leaving a weight or the capacity) applies its keys, each match writes
// a code field by code, and the write runs that field's own change rule in turn, so one entry settles
// 用途, 種別, 自家用・事業用 and the record-book kind. The chain works on a plain copy of the fields;
// the screen hands its values in and writes the changed fields back.

#include "jobs/intake/doit_snapshot.h"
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

// The chain started by one screen change (the kana already normalised; a weight left is ImNumber1 2, 3,
// 5 or 6, a capacity left one that evaluated). It runs the keys of its trigger and follows every field
// it writes through that field's change rule.
IdentEffects Ident_Run(IdentFields& f, const IdentContext& ctx, ShikibetsuTrigger trigger);

// The office field changed: the class number and kana become editable again, and for a vehicle without
// plates ("中古新規") they are emptied and made read-only.
void Ident_OfficeChanged(IdentFields& f);

// ---- on the screen's snapshot -------------------------------------------------------------------------

// The fields of the snapshot the rules read and write (imText1 0, 1, 2, 4, 5, 6, imText2 3, ImText3 and
// ImNumber1 2, 3, 5, 6, ShapeKind). The snapshot keeps no read-only state of the plate fields: the
// office rule's read-only flags stay in IdentFields for the screen to apply.
IdentFields Ident_Fields(const intake::DoitSnapshot& snap);
// Writes the fields the rules change (the six text fields, Text, Tag) back into the snapshot.
void Ident_Store(const IdentFields& f, intake::DoitSnapshot& snap);
// The context of the snapshot's screen: the loaded rule strings (SYSINIT.ini [識別設定]), the record-book
// list and edition, the opening flag, the input and call modes, and the code tables of the database folder.
IdentContext Ident_Context(const intake::DoitSnapshot& snap);
// One screen change applied to the snapshot: the chain of its trigger, the fields written back.
IdentEffects Shikibetsu_Apply(intake::DoitSnapshot& snap, ShikibetsuTrigger trigger);
// Tells the chain's capacity messages in their order, once the screen shows the fields it wrote.
void IdentEffects_Tell(const IdentEffects& effects);

// The lookup over the code tables of the database folder (CodeList entries).
std::optional<std::pair<QString, QString>> Ident_CodeListLookup(const QString& kind, int code);

} // namespace lm
