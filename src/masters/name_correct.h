#pragma once
// 各種変換(車名・車体形状) as plain values and flows: the screen's state (the rows shown and as loaded, the
// master's names offered, the kind shown) and its commands over it: a kind's list loaded, the close
// refused while the e-JIBAI file is still to be made, and 登録 of the edited rows into the conversion
// database or the e-JIBAI file. Every message goes through the prompter; the screen shows the rows and
// applies the outcome.

#include "base/screen_outcome.h"
#include "masters/name_conversion.h"

namespace lm::masters
{

struct NameCorrectScreen {
    QVector<NcRow> ConvRows;
    QVector<NcRow> loadedRows; // the list as loaded (or last registered), what a 登録 compares with
    QStringList choices;
    int ShownKind = -1;
    bool FirstActivate = true;
    bool eJibai = false; // the e-JIBAI kind is offered
};

// What the screen does after a command: the store failed (reported) and the screen closes.

// The list of `kind` loaded and made the shown one (an empty table leaves the rows as they were).
ScreenOutcome<> NameCorrect_Load(NameCorrectScreen& s, int kind);
// 終了 while the e-JIBAI link has no file of its car names yet: said, and false (the screen stays).
bool NameCorrect_MayClose(const NameCorrectScreen& s);
// 登録 of the shown kind (`kindCaption` as the choice shows it): the rows changed since loading written,
// what the file or database holds now kept as loaded.
ScreenOutcome<> NameCorrectFlow_Register(NameCorrectScreen& s, const QString& kindCaption);

} // namespace lm::masters
