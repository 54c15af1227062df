#pragma once
// Small services on 各種マスター.mdb and 各種変換.mdb: the dealer master, the conversions of codes and
// names that arrive from outside, and the order of the insurer list.

#include "store/accessor_frame.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace lm
{

struct DealerRec {
    int32_t コード = 0;
    QString 名称;
    QString 住所;
};

// Mode 0 reads the dealer of コード, mode 1 adds or updates it. Results 0, 1, 2, 4, 9.
DbResult Dealer_Lookup(int mode, DealerRec& rec, int& ShowMsg, NotFoundFlag ShowNotFound = std::nullopt);

// The system's code for an outside code through the code table `table` of 各種変換.mdb (reverse 0), or
// the other way (reverse not 0). A code that is not a number from 0 to 255 is searched as defaultCode;
// no row gives defaultCode. Failures are reported and give defaultCode.
uint8_t Conv_CodeLookup(const QString& table, const QVariant& code, uint8_t reverse, uint8_t defaultCode);

// The system's name for an outside name through the name table `table` (or the other way); "" when
// there is no row or on failure (reported).
QString Conv_NameLookup(const QString& table, const QString& name, uint8_t reverse);

// Puts the insurer `insurerName` at the head of `tableName` (ordered by 優先度), renumbering the list
// 1, 2, 3 ... first. True when the insurer was found and moved. Runs inside the caller's workspace
// transaction, which the caller rolls back on false. Reports nothing.
bool Insurer_MoveToTop(const QString& dbName, const QString& tableName, const QString& insurerName);
// The insurer chosen on a screen leads the insurer lists (M損保 of 各種マスター) next time: the move in a
// transaction of its own, committed when the insurer was found and moved, else rolled back so that the list
// keeps its numbers. A failure only loses that order: nothing is reported. True when moved.
bool Insurer_Lead(const QString& insurerName);

} // namespace lm
