#pragma once
// Car names and body-shape names from a certificate reader: the name in the form the code lists hold,
// its code, and the registration of a name the code list does not know yet.

#include <QString>
#include <functional>

namespace lm
{

// The smallest code from 1 up that no entry of the kind's code table (車名: M車名, 車体形状: M車体形状)
// holds; -1 when the table cannot be read.
int CodeTable_NextFreeCode(const QString& kind);

// Adds `name` under `code` to the kind's code table, at the end of the list. Empty on success, else
// the text that tells the user why it was refused (code in use, no table).
QString CodeTable_AddName(const QString& kind, int code, const QString& name);

// Looks `name` up in the kind's code list without showing it. Sets SelKind; an entry of that name
// fills SelCode, SelNo, SelName and SelText2, no entry leaves SelCode 0 and SelName empty. False when
// the code list cannot be read.
bool CodeList_FindName(const QString& kind, const QString& name);

// The car-model database list with `name` added at its end; unchanged when it holds the name already.
QString CarDbList_Appended(const QString& list, const QString& name);

// A name offered for registration, and what the user gave for it.
struct NameRegistrationRequest {
    QString kind; // "車名" or "車体形状"
    QString name;
    QString linkSystemName; // the system the name came from
};
struct NameRegistration {
    int code = -1;  // -1: cancelled
    int dbFlag = 0; // -1: the name also names a car-model database
    QString name;   // as registered
};
// The dialog a registration opens through: the one the caller is handed (the widget side's
// NameRegistrationDialog_Opener in the program); without one a registration is cancelled.
using NameRegistrationOpener = std::function<NameRegistration(const NameRegistrationRequest&)>;

// Puts a car name (kind "車名") or body shape ("車体形状") into the form of the code lists (the conversion
// table of 各種変換.mdb first, else the cleaning rules) and finds its code. A name the code list lacks
// is offered for registration: the user gives its code (the next free one proposed) and, for a car name,
// whether it names a car-model database, through `registration`. True when a code was taken: it is in
// SelCode, the name in SelName. False when the code list cannot be read or the registration was cancelled.
bool MakerName_Normalize(const QString& kind, QString& name, const NameRegistrationOpener& registration);

} // namespace lm
