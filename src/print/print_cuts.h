#pragma once
// What a document's print cut to keep a value within its item: a value longer than its item holds (one
// stored before its box was limited, or from a master edited elsewhere) is set smaller down to the
// smallest size its item allows and cut there, never printed over another item or off the paper; each
// such cut is noted here, and the end of the document names them to the clerk.

#include <QString>
#include <QVector>

namespace lm::print
{

// One value cut at its item: the item (or what the document calls the value), the value as given and the
// head that was printed.
struct PrintCut {
    QString item;
    QString value;
    QString printed;
};

// Forgets the notes: a document starts.
void PrintCuts_Clear();
// Notes that `value` printed at `item` only as `printed` (nothing when nothing but blanks was left out).
void PrintCut_Note(const QString& item, const QString& value, const QString& printed);
// The notes since the document started, in the order printed, each item once.
const QVector<PrintCut>& PrintCuts_Noted();
// The clerk's message naming the cut values; empty when there is none.
QString PrintCuts_Notice(const QVector<PrintCut>& cuts);
// The title of that message.
QString PrintCuts_Title();

} // namespace lm::print
