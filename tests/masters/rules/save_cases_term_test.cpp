// The table of save cases of the parts' exchange intervals (tests/support/save_cases.h): OK of the interval
// screen on the standard table (every interval shown as stored) and the six wear thicknesses (shown to one
// decimal from the settings in memory), every interval of two rows and every thickness key changed by a
// second writer: with nothing changed nothing is written; an interval changed, or a thickness, is refused
// over the other's change of it and written alone over every other value changed.
#include "masters/masters_fixture.h"
#include "masters/term_apply.h"
#include "masters/term_flow.h"
#include "settings/sysinit_settings.h"
#include "store/older_service.h"
#include "store/schema.h"
#include "support/save_cases.h"

namespace lm::test::term_save_cases_test
{
namespace
{

using namespace masters;

class TermSaveCasesTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateOlderFamily(dbDir);
    }
    TermScreenState s;
    QVector<RowValues> otherRows;
    RowValues otherKeys;
    enum class Box { Interval, Thickness };

    MasterRow intervalRow(int r) const
    {
        QStringList columns{QStringLiteral("部品名")};
        for (int i = 0; i < TermIntervals; ++i)
            columns << Term_ColumnName(i);
        return {dbFile(dbname::OlderFamily),
                TermTable,
                QStringLiteral("rowid = ?"),
                {s.opened.ids.value(r)},
                columns};
    }
    IniRow thicknessKeys() const { return {Term_SysIniFile(), Term_ThicknessKeys(s.thickness)}; }
    void openTerms()
    {
        const double shipped[6] = {8.0, 1.6, 10.0, 3.0, 5.0, 1.0};
        for (int i = 0; i < 6; ++i)
            settings::sysIni().key.R[settings::sysinit::kTyreNew + i] = shipped[i];
        s = TermScreenState{};
        ASSERT_FALSE(TermFlow_Open(s, 1).outcome.end == ScreenEnd::Close);
        ASSERT_GT(s.rows.size(), 5);
    }
    // The second writer: every value of rows 2 and 5 and every thickness key, but the box's.
    void otherWrites(Box box, bool butTheBox)
    {
        otherRows.clear();
        for (const int r : {2, 5})
            otherRows << intervalRow(r).changeEverything(butTheBox && box == Box::Interval && r == 2
                                                             ? QStringList{Term_ColumnName(3)}
                                                             : QStringList());
        otherKeys = thicknessKeys().changeEverything(
            butTheBox && box == Box::Thickness ? QStringList{QStringLiteral("パッド限界")} : QStringList());
    }
    DbResult ok(bool touch, Box box)
    {
        std::array<QVariant, 6> typed;
        for (int i = 0; i < 6; ++i)
            typed[size_t(i)] = s.thickness[size_t(i)];
        if (touch && box == Box::Interval)
            s.rows[2].intervals[3] = s.opened.rows[2].intervals[3] + 7;
        if (touch && box == Box::Thickness)
            typed[3] = 2.5;
        return TermFlow_Ok(s, typed).outcome.end == ScreenEnd::Close ? DbOk : DbChangedElsewhere;
    }
    QStringList lost(bool touch, Box box)
    {
        QStringList out = touch && box == Box::Thickness
                              ? thicknessKeys().lostBut(otherKeys, true, QStringLiteral("パッド限界"),
                                                        QStringLiteral("2.5"))
                              : thicknessKeys().lost(otherKeys);
        out << (touch && box == Box::Interval ? intervalRow(2).lostBut(otherRows[0], true, Term_ColumnName(3),
                                                                       s.opened.rows[2].intervals[3] + 7)
                                              : intervalRow(2).lost(otherRows[0]));
        out << intervalRow(5).lost(otherRows[1]);
        return out;
    }
    SaveCase termCase(SaveCase c, Box box)
    {
        c.open = [this] { openTerms(); };
        c.meanwhile = [this, box] { otherWrites(box, false); };
        c.run = [this, box](bool touch) { return ok(touch, box); };
        c.check = [this, box](bool touch) { return lost(touch, box); };
        c.overBoth = DbChangedElsewhere;
        c.meanwhileBut = [this, box] { otherWrites(box, true); };
        return c;
    }

    QVector<SaveCase> cases()
    {
        return {
            termCase({.save = "Term_WriteRows", .screen = "exchange intervals: OK (a month box of row 2)"},
                     Box::Interval),
            termCase({.save = "Term_WriteThicknesses", .screen = "exchange intervals: OK (the pads' limit)"},
                     Box::Thickness),
        };
    }
};

TEST_F(TermSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::term_save_cases_test
