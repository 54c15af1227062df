// The table of save cases of the replacement intervals' apply (tests/support/save_cases.h): the new parts
// list written over the interval table as the screen read it, and every record of F後日整備 re-laid from its
// values as stored now. A second writer changes the table's first part meanwhile: the apply is refused and
// nothing is written; one that changes only a record (its clerk and the group the list moves) keeps its
// values, moved with the group.
#include "masters/term_apply_fixture.h"
#include "support/save_cases.h"

namespace lm::test::term_apply_save_cases_test
{
namespace
{

using namespace masters;

class TermApplySaveCasesTest : public TermApply
{
protected:
    TermRead initial; // the table as set up, put back before each case
    TermRead shown;   // the table as the screen read it
    RowValues otherPart;
    QVariantList otherRecord;

    MasterRow firstPart() const
    {
        QStringList columns{QStringLiteral("部品名")};
        for (int i = 0; i < TermIntervals; ++i)
            columns << Term_ColumnName(i);
        return {dbFile(dbname::OlderFamily),
                TermCustomTable,
                QStringLiteral("rowid = ?"),
                {initial.ids.value(0)},
                columns};
    }
    void openApply()
    {
        if (!initial.ok)
            initial = opened();
        ASSERT_TRUE(initial.ok);
        auto d = dao::Database::open(dbFile(dbname::OlderFamily));
        d->execute(QStringLiteral("DELETE FROM F後日整備"));
        for (qsizetype r = 0; r < initial.rows.size(); ++r) {
            RowValues row{{QStringLiteral("部品名"), initial.rows[r].部品名}};
            for (int i = 0; i < TermIntervals; ++i)
                row.push_back({Term_ColumnName(i), initial.rows[r].intervals[size_t(i)]});
            QStringList sets;
            QVariantList values;
            for (const auto& [column, value] : row) {
                sets << u'"' + column + QStringLiteral("\" = ?");
                values << value;
            }
            d->execute(
                QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = ?").arg(TermCustomTable, sets.join(u',')),
                values << initial.ids[r]);
        }
        d->close();
        addRecord(dbname::OlderFamily, QStringLiteral("A1"));
        shown = opened();
    }
    // The second writer's change of the record: its clerk and the group the list moves to the first place.
    void recordOther()
    {
        auto d = dao::Database::open(dbFile(dbname::OlderFamily));
        d->execute(
            QStringLiteral("UPDATE F後日整備 SET 担当者 = '他端末', 交換状態04 = 44, 前回点検距離04 = 4444 "
                           "WHERE 車両ID = 'A1'"));
        d->close();
        otherRecord = record(dbname::OlderFamily, QStringLiteral("A1"));
    }
    DbResult apply()
    {
        const TermApplied r = NewSetting_Apply(moveCopyAdd(), shown, {});
        return r == TermApplied::Done ? DbOk : r == TermApplied::Refused ? DbChangedElsewhere : DbTableError;
    }
    QStringList lost(bool applied)
    {
        const QVariantList now = record(dbname::OlderFamily, QStringLiteral("A1"));
        if (!applied) {
            QStringList out = firstPart().lost(otherPart);
            if (now != otherRecord)
                out << QStringLiteral("the record written");
            return out;
        }
        QStringList out;
        if (group(now, 0) != group(otherRecord, 3) || group(now, 1) != group(otherRecord, 3))
            out << QStringLiteral("the moved group not the record's as stored now");
        if (now.mid(1, 2) != otherRecord.mid(1, 2) || now.mid(123) != otherRecord.mid(123))
            out << QStringLiteral("a column the list does not move changed");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "NewSetting_Apply",
             .screen = "replacement intervals: データベースへの反映 of a moved, a copied and an added part",
             .open = [this] { openApply(); },
             .meanwhile =
                 [this] {
                     otherPart = firstPart().changeEverything();
                     recordOther();
                 },
             .run = [this](bool) { return apply(); },
             .check = [this](bool applied) { return lost(applied); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { recordOther(); },
             .untouched = DbChangedElsewhere},
        };
    }
};

TEST_F(TermApplySaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::term_apply_save_cases_test
