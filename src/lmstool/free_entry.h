#pragma once
// What the record sheet's free-entry dialog is asked and answers (a work instruction, request or part the
// master does not hold), and its two commands as flows: 追加 takes the typed entry as it stands, マスター登録
// first stores it in a table of the master.

#include "base/screen_outcome.h"
#include "lmstool/master_entry.h"
#include "print/box_limits.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lm
{

struct FreeEntry {
    struct Request {
        int kindNo = 0; // 0 work instruction, 1 replacement part, 2 request item
        QString masterFile;
        QString kindCaption;
        int codeLength = 15;
        QString nameCaption, nameColumn;
        print::Box nameBox = print::Box::WorkName; // the name takes what its printed items hold
        QString priceCaption, priceColumn;
        QStringList tables; // the master's tables a new entry may go into ("name;Description")
    };
    // ok: add the typed entry as it stands. Not ok with a name: the entry was stored in the master.
    struct Answer {
        bool ok = false;
        QString code, name;
        float qty = 0;
    };
    // The fields as typed, and the master table chosen ("name;Description").
    struct Typed {
        QString code, name;
        qint64 price = 0;
        std::optional<double> qty;
        QString table;
    };
};

// The dialog's fields a command puts the focus in: its code and name, as the master entry dialog's.
using FreeEntryControl = MasterEntryControl;

// The dialog's title: the kind and "入力".
QString FreeEntry_Title(const FreeEntry::Request& request);
// 追加: an empty name (blanks trimmed) is said and takes the focus; else the typed entry goes into `answer`
// as it stands and the dialog closes.
ScreenOutcome<FreeEntryControl> FreeEntry_Add(const FreeEntry::Request& request,
                                              const FreeEntry::Typed& typed, FreeEntry::Answer& answer);
// マスター登録: the name first as 追加 checks it, then an empty code is said and takes the focus; with no
// table chosen nothing happens. The row is added to the chosen table of the master: a code the table holds
// is said and takes the focus, another failure is said and the dialog stays; once stored the entry goes into
// `answer` (not ok: the sheet adds it from the master) and the dialog closes.
ScreenOutcome<FreeEntryControl> FreeEntry_Register(const FreeEntry::Request& request,
                                                   const FreeEntry::Typed& typed, FreeEntry::Answer& answer);

} // namespace lm
