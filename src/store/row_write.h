#pragma once
// Writing what a guarded save (store/row_edit.h) decided: the columns of one row set from column values,
// and a failed guarded save handed on as the engine error it met.

#include "platform/dao/dao.h"
#include "store/row_edit.h"

#include <QString>
#include <QVariantList>

namespace lm
{

// "UPDATE <table> SET <column> = ?, … WHERE <where>" with the values, then `whereParams`; nothing for no
// values. The column and table names come from the program, never from input.
void Row_UpdateColumns(dao::Database& db, const QString& table, const RowValues& values, const QString& where,
                       const QVariantList& whereParams);

// A history row (各種データ.mdb) changed in a master while the vehicle's job is on the board: the board's
// copy (インデックス.mdb, open on the same workspace, `board`) takes each changed text column that it still
// holds as the history row held it at opening (`base`), so that the job, which has not changed that column,
// moves the master's change to the history with it; a column the job changed keeps the job's value. A
// vehicle not on the board has no copy: nothing changes. Inside the caller's transaction.
void Row_FollowOnBoard(dao::Database& board, const QString& table, const RowValues& base,
                       const RowValues& changed, const QString& where, const QVariantList& whereParams);

// Throws the engine error a failed guarded save made current (dao::DaoError); nothing for any other outcome.
void Row_ThrowIfFailed(const RowGuard& g);

} // namespace lm
