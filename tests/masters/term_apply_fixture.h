/*
 * Supplies real databases for testing the apply: it writes records whose part groups all differ,
 * reads a record back as a plain list and cuts single groups out of that list. A test adds
 * records, keeps what `record` returns, runs the apply with a slot list and the table from
 * `opened`, and compares the groups before and after. A record is laid out by ordinal as three
 * leading columns, then five columns for each part, then the rest, so `group` depends on the
 * column order of the schema.
 */
#pragma once
// The replacement intervals' apply over real files: LM7y0データ.mdb with its interval table and records of
// F後日整備 (and the board's copies), read back by ordinal.
#include "masters/term_apply.h"
#include "masters/term_rules.h"
#include "masters_fixture.h"
#include "store/older_service.h"
#include "store/schema.h"

namespace lm::test
{

class TermApply : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateOlderFamily(dbDir);
    }
    // A record of F後日整備 whose part group p holds (p + 1, 2020-01-(p+1), 2021-01-(p+1), 1000p, p).
    void addRecord(const QString& db, const QString& carId)
    {
        auto d = dao::Database::open(dbFile(db));
        QStringList cols{QStringLiteral("車両ID"),   QStringLiteral("平均距離"),
                         QStringLiteral("使用条件"), QStringLiteral("最終実行日"),
                         QStringLiteral("担当者"),   QStringLiteral("今回タイヤ残溝F")};
        QVariantList vals{carId, 700, 2, QDateTime(QDate(2024, 5, 1), QTime()), QStringLiteral("山田"), 4.5};
        for (int p = 0; p < TermCustomRows; ++p) {
            // Column suffixes count from one with two digits: p = 0 gives "01", p = 9 gives "10".
            const QString n = QStringLiteral("%1").arg(p + 1, 2, 10, QChar(u'0'));
            cols << QStringLiteral("交換状態") + n << QStringLiteral("前回点検日") + n
                 << QStringLiteral("交換予定日") + n << QStringLiteral("前回点検距離") + n
                 << QStringLiteral("予備値") + n;
            vals << p + 1 << QDateTime(QDate(2020, 1, p + 1), QTime())
                 << QDateTime(QDate(2021, 1, p + 1), QTime()) << 1000 * p << p;
        }
        QStringList marks(cols.size(), QStringLiteral("?"));
        // Names and values are matched by position only, so `cols` and `vals` have to grow in
        // step.
        d->execute(QStringLiteral("INSERT INTO F後日整備 (") + cols.join(u',') +
                       QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                   vals);
        d->close();
    }
    // The values of a record by ordinal.
    QVariantList record(const QString& db, const QString& carId)
    {
        auto d = dao::Database::open(dbFile(db), true);
        QVariantList out;
        {
            // The block ends the recordset before its database is closed.
            dao::Recordset rs = d->openRecordset(QStringLiteral("F後日整備"), dao::dbReadOnly,
                                                 {{QStringLiteral("車両ID"), carId}});
            for (int i = 0; i < rs.fieldCount(); ++i)
                out << rs.value(i);
        }
        d->close();
        return out;
    }
    // Group 3 starts at 3 + 5 * 3 = 18 and covers ordinals 18 to 22.
    QVariantList group(const QVariantList& rec, int p) { return rec.mid(3 + 5 * p, 5); }
    // 1899-12-30 is the zero of the database's date type, so a cleared date is stored as zero and
    // not as null. The tests expect state 0 for a newly added part and 255 for a position without
    // one.
    QVariantList cleared(int state)
    {
        return {state, QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
                QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0, 0};
    }
    // The custom table as a screen opening now reads it.
    masters::TermRead opened() { return masters::Term_ReadRows(TermCustomTable, QStringLiteral("t")); }
    // Slots 0 and 1 both draw on old part 3, the one as a move and the other as a copy, and slot 2
    // has no source, hence -1. The intervals in the logs differ from the stored ones, so it can be
    // seen that they come from the log.
    masters::TermSlots moveCopyAdd()
    {
        masters::TermSlots slots{};
        slots[0] = {QStringLiteral("ブレーキパッド(前)"),
                    masters::TermLog_Make(QStringLiteral("MOVE"), 3, 0, {1, 2, 3, 4, 5, 6})};
        slots[1] = {QStringLiteral("パッド複写"),
                    masters::TermLog_Make(QStringLiteral("COPY"), 3, 1, {7, 8, 9, 10, 11, 12})};
        slots[2] = {QStringLiteral("新部品"), masters::TermLog_Make(QStringLiteral("ADD"), -1, 2, {})};
        return slots;
    }
};

} // namespace lm::test
