#pragma once
// Writing what a guarded save (store/row_edit.h) decided: the columns of one row set from column values,
// and a failed guarded save handed on as the engine error it met. Beside them the keyed writers of a whole
// row: the add of a row whose key the caller's transaction found free, and the removal of the row a key
// names. Neither writes a value the screen read earlier over one stored since: an add writes only a row
// that was not there, a removal writes nothing but the row's absence.

#include "platform/dao/dao.h"
#include "store/row_edit.h"

#include <QString>
#include <QVariantList>
#include <QVector>

namespace lm
{

// "UPDATE <table> SET <column> = ?, … WHERE <where>" with the values, then `whereParams`; nothing for no
// values. The column and table names come from the program, never from input.
void Row_UpdateColumns(dao::Database& db, const QString& table, const RowValues& values, const QString& where,
                       const QVariantList& whereParams);

// One column of a set-based rewrite of rows: it takes another column of the same row (`source`, as the row
// was before the statement, so swaps and copies see the old values) or `value`.
struct ColumnFrom {
    QString column;
    QString source; // empty: `value`
    QVariant value{};
};
// "UPDATE <table> SET <column> = <source or ?>, … WHERE <where>": the rows `where` names as stored now.
void Row_SetColumnsFrom(dao::Database& db, const QString& table, const QVector<ColumnFrom>& columns,
                        const QString& where, const QVariantList& whereParams);

// "INSERT INTO <table> (<column>, …) VALUES (?, …)": a row of the given columns, the rest at their defaults.
// Inside the caller's transaction, after it found the row's key free (a unique key refuses it otherwise).
void Row_InsertColumns(dao::Database& db, const QString& table, const RowValues& values);

// Removes the rows whose key columns hold the given values (`key`: the key's columns and values; "rowid"
// names a row by its place), or only the first of them in rowid order (`firstOnly`). The number removed.
int Row_DeleteKeyed(dao::Database& db, const QString& table, const RowValues& key, bool firstOnly = false);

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
