// The replacement intervals: the editor's logs and commands, the apply over LM7y0データ.mdb and the board's
// copies (moves, copies, additions, a short table, a lock wait given up, the meter), and the screen's OK,
// ｷｬﾝｾﾙ and field checks.
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/refusal_note.h"
#include "masters/term_apply.h"
#include "masters/term_rules.h"
#include "masters/ui/BuhinTermForm.h"
#include "masters_fixture.h"
#include "platform/ini/ini_file.h"
#include "store/older_service.h"
#include "store/schema.h"
#include "support/gui/leave_cases.h"
#include "term_apply_fixture.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace masters;

// Fills the first n of the table's rows and leaves the rest without a name. The intervals carry
// the index, so a log shows its source: part 5 has 5, 5000, 6, 5001, 7, 5002.
QVector<TermRow> registeredParts(int n)
{
    QVector<TermRow> rows(TermCustomRows);
    for (int i = 0; i < n; ++i) {
        rows[i].部品名 = QStringLiteral("部品%1").arg(i);
        rows[i].intervals = {i, 1000 * i, i + 1, 1000 * i + 1, i + 2, 1000 * i + 2};
    }
    return rows;
}

TEST(TermEditor, NewCopyAddAndDeleteKeepTheirLogs)
{
    const QVector<TermRow> parts = registeredParts(20);
    TermSlots slots{};
    EXPECT_EQ(Term_New(slots, QStringLiteral("新しい部品の名称"), parts), TermNaming::Added);
    // A log is the command, the source row, the target slot and six intervals, each followed by a
    // colon. A new part has no source, so it carries -1 and zero intervals.
    EXPECT_EQ(slots[0].log, QStringLiteral("ADD:-1:0:0:0:0:0:0:0:"));
    EXPECT_EQ(Term_New(slots, QStringLiteral("部品3"), parts), TermNaming::Registered);
    EXPECT_TRUE(Term_Add(slots, parts, 5));
    EXPECT_EQ(slots[1].log, QStringLiteral("MOVE:5:1:5:5000:6:5001:7:5002:"));
    // A part can be moved only once, since its group cannot go to two slots; a second use has to
    // be a copy.
    EXPECT_FALSE(Term_Add(slots, parts, 5)) << "a part is taken over once";
    // Slots 2 and 3 are filled by hand, with no log, so the copy has to find slot 4 as the first
    // free one.
    slots[2] = {QStringLiteral("手入力"), QString()};
    slots[3] = {QStringLiteral("手入力2"), QString()};
    EXPECT_EQ(Term_Copy(slots, QStringLiteral("別名"), parts, 2), TermNaming::Added);
    EXPECT_TRUE(slots[4].log.startsWith(QStringLiteral("COPY:2:4:2:2000:")));
    // Fields count from one: field 1 is the command, 2 the source, 3 the slot, and 4 to 9 the
    // intervals, so field 9 is part 2's last one, 2002. A field past the end is an empty string.
    EXPECT_EQ(TermLog_Field(slots[4].log, 1), QStringLiteral("COPY"));
    EXPECT_EQ(TermLog_Number(slots[4].log, 9), 2002);
    EXPECT_EQ(TermLog_Field(slots[4].log, 10), QString());
    EXPECT_FALSE(Term_Add(slots, parts, 22)) << "a position without a part is never taken over";

    TermSlots all{};
    Term_Add(all, parts, 4);
    Term_Add(all, parts, 9);
    // Parts 4 and 9 keep their slots, and the other eighteen follow in table order without being
    // added twice, which makes 20 names with 部品0 in third place.
    Term_AddAll(all, parts);
    QStringList names;
    for (const TermSlot& s : all)
        if (!s.name.isEmpty())
            names << s.name;
    EXPECT_EQ(names.size(), 20);
    EXPECT_EQ(names.mid(0, 3),
              (QStringList{QStringLiteral("部品4"), QStringLiteral("部品9"), QStringLiteral("部品0")}));
    EXPECT_EQ(names.last(), QStringLiteral("部品19"));

    TermSlots abc{};
    for (int i = 0; i < 3; ++i)
        abc[size_t(i)] = {QString(QChar(u'A' + i)), TermLog_Make(QStringLiteral("ADD"), -1, i, {})};
    // Deleting closes the gap, and the slot number in field 3 of each later log drops by one.
    // Without that renumbering a log would still point at its former slot.
    Term_Delete(abc, 0);
    EXPECT_EQ(abc[0].name, QStringLiteral("B"));
    EXPECT_EQ(TermLog_Number(abc[0].log, 3), 0);
    EXPECT_EQ(abc[1].name, QStringLiteral("C"));
    EXPECT_EQ(TermLog_Number(abc[1].log, 3), 1);
    EXPECT_TRUE(abc[2].empty());

    TermSlots full{};
    for (int i = 0; i < TermCustomRows; ++i)
        full[size_t(i)] = {QStringLiteral("x%1").arg(i), QString()};
    // With every slot taken a valid new name is refused as Full, which is a different answer from
    // a name that is registered.
    EXPECT_EQ(Term_New(full, QStringLiteral("もう一つ"), parts), TermNaming::Full);
    // A negative interval loses its sign, and a row whose part name is blank gets 0 whatever was
    // entered.
    EXPECT_EQ(TermField_Check(-5, QStringLiteral("オイル")), 5);
    EXPECT_EQ(TermField_Check(12, QStringLiteral("  ")), 0)
        << "a position without a part keeps zero intervals";
}

TEST_F(TermApply, MoveCopyAndAddRewriteEveryRecordAndTheBoardsCopies)
{
    addRecord(dbname::OlderFamily, QStringLiteral("A1"));
    addRecord(dbname::OlderFamily, QStringLiteral("A2"));
    addRecord(dbname::Index, QStringLiteral("A3"));
    const QVariantList before = record(dbname::OlderFamily, QStringLiteral("A1"));
    QVector<int> meter;
    ASSERT_EQ(NewSetting_Apply(moveCopyAdd(), opened(), [&](int p) { meter << p; }), TermApplied::Done);
    // The meter runs over the records of both databases together: three records give 33, 67 and
    // 100, rounded to whole percents.
    EXPECT_EQ(meter, (QVector<int>{33, 67, 100}));
    for (const auto& [db, car] : {std::pair{dbname::OlderFamily, QStringLiteral("A1")},
                                  std::pair{dbname::Index, QStringLiteral("A3")}}) {
        SCOPED_TRACE(car.toStdString());
        const QVariantList after = record(db, car);
        // Slots 0 and 1 both show what group 3 held before. The source therefore has to come from
        // the old record, as group 3 itself is cleared by the same apply.
        EXPECT_EQ(group(after, 0), group(before, 3));
        EXPECT_EQ(group(after, 1), group(before, 3));
        // The added part starts with state 0, while the positions behind the list get 255; the
        // dates and numbers are cleared alike in both.
        EXPECT_EQ(group(after, 2), cleared(0));
        for (int p = 3; p < TermCustomRows; ++p)
            EXPECT_EQ(group(after, p), cleared(255)) << p;
        EXPECT_EQ(after.mid(1, 2), before.mid(1, 2));
        // 3 leading columns and 24 groups of 5 make 123, the first ordinal behind the groups.
        EXPECT_EQ(after.mid(123), before.mid(123)) << "columns from 123 on stay";
    }
    const TermRead rows = Term_ReadRows(TermCustomTable, QStringLiteral("t"));
    ASSERT_EQ(rows.rows.size(), TermCustomRows);
    EXPECT_EQ(rows.rows[0].部品名, QStringLiteral("ブレーキパッド(前)"));
    // The stored intervals come from the logs: row 1 ends with 12 from the copy's log, and the
    // added row 2 has 0 because its log was made without intervals.
    EXPECT_EQ(rows.rows[1].intervals[5], 12);
    EXPECT_EQ(rows.rows[2].intervals[0], 0);
    EXPECT_TRUE(rows.rows[3].部品名.isEmpty());
}

TEST_F(TermApply, ASwapExchangesTheGroupsAndAnEmptyTableIsDone)
{
    QVector<int> meter;
    TermSlots swap{};
    // Each slot is the other's source. Writing group 0 before reading it for slot 1 would leave
    // the same group in both places, which the two comparisons below would show.
    swap[0] = {QStringLiteral("二"), TermLog_Make(QStringLiteral("MOVE"), 1, 0, {})};
    swap[1] = {QStringLiteral("一"), TermLog_Make(QStringLiteral("MOVE"), 0, 1, {})};
    ASSERT_EQ(NewSetting_Apply(swap, opened(), [&](int p) { meter << p; }), TermApplied::Done)
        << "no records: the table is only opened";
    EXPECT_TRUE(meter.isEmpty());
    addRecord(dbname::OlderFamily, QStringLiteral("S"));
    const QVariantList before = record(dbname::OlderFamily, QStringLiteral("S"));
    // The table is read anew for this call, because the apply compares what it was given with what
    // is stored.
    ASSERT_EQ(NewSetting_Apply(swap, opened(), {}), TermApplied::Done);
    const QVariantList after = record(dbname::OlderFamily, QStringLiteral("S"));
    EXPECT_EQ(group(after, 0), group(before, 1));
    EXPECT_EQ(group(after, 1), group(before, 0));
}

TEST_F(TermApply, ATableOfTwentyThreeRowsOrAGivenUpWaitChangesNothing)
{
    addRecord(dbname::OlderFamily, QStringLiteral("A1"));
    const QByteArray before = databases();
    {
        auto d = dao::Database::open(dbFile(dbname::OlderFamily));
        // Removes the last row, leaving 23 of the 24 the apply needs. The row is found by its
        // rowid, because free positions have no name to select by.
        d->execute(
            QStringLiteral("DELETE FROM \"M交換時期（カスタム）\" WHERE rowid = (SELECT MAX(rowid) FROM "
                           "\"M交換時期（カスタム）\")"));
        d->close();
    }
    // Taken after the deletion, which changes the file itself; the failed apply must leave exactly
    // this state.
    const QByteArray shortTable = databases();
    EXPECT_EQ(NewSetting_Apply(moveCopyAdd(), opened(), {}), TermApplied::Failed);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽ反映ｴﾗｰ(LM7y0データ.mdbのM交換時期(カスタム))"));
    AllDB_Close();
    EXPECT_EQ(databases(), shortTable) << "both tables unchanged";
    (void)before;

    const qsizetype shown = prompter.asked.size();
    prompter.answer(2);
    // Puts the database under the lock of another computer, so the apply has to wait; the answer
    // prepared above gives the wait up.
    auto held = dao::LockFileEntry::acquire(dao::LockFile_PathFor(dbFile(dbname::OlderFamily)),
                                            QStringLiteral("PC02"));
    EXPECT_EQ(NewSetting_Apply(moveCopyAdd(), opened(), {}), TermApplied::Failed);
    // One more box than before means the wait was the only thing shown; giving it up is the user's
    // choice and brings no error message on top.
    EXPECT_EQ(prompter.asked.size(), shown + 1) << "only the wait box, no database message";
}

class TermScreen : public TermApply
{
protected:
    void TearDown() override
    {
        // The screen goes before the databases of the base fixture. The QPointer is null once a
        // test has deleted the screen, and deleting null does nothing.
        delete form.data();
        TermApply::TearDown();
    }
    void open(int sindanLimit)
    {
        // Has to be set before load, which chooses the table by it: 1 for TermTable, 0 for
        // TermCustomTable.
        settings::prtIni().cond4.I[settings::prtinit::c4::kDiagnosisLimit] = sindanLimit;
        // The wear thicknesses a shop's settings hold from the start.
        const double shipped[6] = {8.0, 1.6, 10.0, 3.0, 5.0, 1.0};
        for (int i = 0; i < 6; ++i)
            settings::sysIni().key.R[settings::sysinit::kTyreNew + i] = shipped[i];
        form = new BuhinTermForm;
        // Keeps the object alive after it closes, so a test can still ask whether it is visible.
        // Each test that opens a second screen deletes the first one itself.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->load();
        QApplication::processEvents();
    }
    QString sysinit(const QString& key)
    {
        return ini::GetPrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), key, QStringLiteral("<none>"),
                                            dataFile(QStringLiteral("SYSINIT.ini")));
    }
    QPointer<BuhinTermForm> form;
};

// The intervals (months, km) and the wear thicknesses hold no value below nought: a minus typed is refused
// with the box's note, not taken and turned round by the screen's rule.
TEST_F(TermScreen, AnIntervalOrAThicknessRefusesATypedMinusWithAWord)
{
    open(1);
    form->show();
    // Collects the names of the boxes that fail, so one run reports them all instead of stopping
    // at the first.
    QStringList taken;
    for (int i = 0; i < 6; ++i) {
        for (ImNumber* box : {form->ImNumber1[size_t(i)], form->imNumber2[size_t(i)]}) {
            // A disabled box takes no keys and would show no note, so it would be counted wrongly.
            if (!box->isEnabled())
                continue;
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            // With everything selected the minus would replace the whole content, which is the
            // case where a sign could most easily get in.
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("-"));
            if (box->text().contains(u'-') || !RefusalNote_Of(box))
                taken << box->objectName() + u' ' + box->text();
        }
    }
    EXPECT_EQ(taken, QStringList{});
}

TEST_F(TermScreen, OkStoresTheIntervalsAndThenTheThicknesses)
{
    open(1);
    EXPECT_EQ(form->table(), TermTable);
    EXPECT_FALSE(form->SSCommand1[3]->isVisible()) << "the editor serves the custom table only";
    ASSERT_EQ(form->rows().size(), TermRows);
    // Read before any edit and later changed in one place, so the comparison also covers the rows
    // that must stay.
    TermRead expected = Term_ReadRows(TermTable, QStringLiteral("t"));
    ASSERT_NE(expected.rows[0].intervals[2], 0) << "the first row's ノーマル months are shown at opening";
    EXPECT_EQ(form->ImNumber1[2]->Value().toInt(), expected.rows[0].intervals[2]);
    // The fields belong to the current grid row, so the row is chosen before a value is set.
    form->TDBGrid1->setCurrentCell(2, 0);
    // Set by code, a negative value does not pass the key check; the screen's own rule then turns
    // -5 into 5 and, for the thickness, -2.5 into 2.5.
    form->ImNumber1[3]->setValue(-5);
    EXPECT_EQ(form->ImNumber1[3]->Value().toDouble(), 5);
    form->imNumber2[3]->setValue(-2.5);
    EXPECT_EQ(form->imNumber2[3]->Value().toDouble(), 2.5);
    form->SSCommand1[0]->click();
    const TermRead stored = Term_ReadRows(TermTable, QStringLiteral("t"));
    expected.rows[2].intervals[3] = 5;
    ASSERT_EQ(stored.rows.size(), expected.rows.size());
    for (int r = 0; r < stored.rows.size(); ++r)
        EXPECT_EQ(stored.rows[r].intervals, expected.rows[r].intervals)
            << "only the edited interval changes, row " << r;
    EXPECT_EQ(sysinit(QStringLiteral("パッド限界")), QStringLiteral("2.5"));
    // Checks the raw bytes: the file is kept in code page 932 with CR LF line ends, which reading
    // it through the ini functions would not show.
    EXPECT_TRUE(readFile(dataFile(QStringLiteral("SYSINIT.ini")))
                    .contains(cp932::encode(QStringLiteral("パッド限界=2.5\r\n"))));
    EXPECT_FLOAT_EQ(settings::sysIni().PadLimit(), 2.5f) << "the settings are read again";
}

TEST_F(TermScreen, OkIsRefusedNamingAThicknessThatIsEmptyZeroOrNotBelowItsNewValue)
{
    struct Case {
        int field;
        QVariant value;
        const char* message;
    };
    // Each case breaks one rule: an empty limit, a new thickness of zero, a shoe limit of 7.5
    // above its 5.0, and a tyre limit of 8.0 equal to the new value.
    const Case cases[] = {
        {3, QVariant(), "ブレーキ･パッドの使用限界の厚さを入力して下さい｡"},
        {0, 0.0, "タイヤの新品の厚さは0より大きい値を入力して下さい｡"},
        {5, 7.5, "ブレーキ･シュー＆ライニングの使用限界は新品より小さい値を入力して下さい｡"},
        {1, 8.0, "タイヤの使用限界は新品より小さい値を入力して下さい｡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        open(1);
        form->TDBGrid1->setCurrentCell(2, 0);
        // A valid interval edit goes along with each bad thickness, to show that the refused OK
        // does not store it.
        form->ImNumber1[3]->setValue(77);
        form->imNumber2[4]->setValue(5.0);
        form->imNumber2[size_t(c.field)]->setValue(c.value);
        const TermRead before = Term_ReadRows(TermTable, QStringLiteral("t"));
        form->SSCommand1[0]->click();
        EXPECT_EQ(prompter.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompter.last().title, QStringLiteral("部品交換時期"));
        EXPECT_TRUE(form->isVisible()) << "the screen stays with what was typed";
        EXPECT_EQ(form->imNumber2[size_t(c.field)]->Value(), c.value);
        EXPECT_EQ(Term_ReadRows(TermTable, QStringLiteral("t")).rows[2].intervals, before.rows[2].intervals);
        // No file at all: the refusal comes before the first write of the settings.
        EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("SYSINIT.ini"))));
        delete form.data();
    }
}

// Another workstation changes the interval table while this screen is open.
TEST_F(TermScreen, OkWritesOnlyTheEditedIntervalsAndIsRefusedOverOnesChangedElsewhere)
{
    // Changes one row in the database behind the screen's back, as another workstation would. Rows
    // count from zero in rowid order, and 交換月数2 is what the screen holds as intervals[2].
    const auto setMonths = [&](const QString& table, int row, int months) {
        auto d = dao::Database::open(dbFile(dbname::OlderFamily));
        d->execute(QStringLiteral("UPDATE \"%1\" SET 交換月数2 = ? WHERE rowid = (SELECT rowid FROM \"%1\" "
                                  "ORDER BY rowid LIMIT 1 OFFSET ?)")
                       .arg(table),
                   {months, row});
        d->close();
    };
    open(1);
    // Row 5 changes after the screen has read the table. If OK wrote back whole rows as read at
    // opening, the 77 would be lost.
    setMonths(TermTable, 5, 77);
    form->TDBGrid1->setCurrentCell(2, 0);
    form->ImNumber1[3]->setValue(4321);
    form->SSCommand1[0]->click();
    TermRead stored = Term_ReadRows(TermTable, QStringLiteral("t"));
    EXPECT_EQ(stored.rows[5].intervals[2], 77) << "another part's months stay";
    EXPECT_EQ(stored.rows[2].intervals[3], 4321);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    delete form.data();

    // The same interval changed elsewhere: OK is refused, nothing written, the screen stays.
    const QByteArray sysinitBefore = readFile(dataFile(QStringLiteral("SYSINIT.ini")));
    open(1);
    setMonths(TermTable, 2, 55);
    // In row 7 the months change elsewhere but the user edits the kilometres, which is no
    // conflict. In row 2 both sides change the same months, so the message names that part.
    setMonths(TermTable, 7, 66);
    form->TDBGrid1->setCurrentCell(7, 0);
    form->ImNumber1[3]->setValue(1111);
    form->TDBGrid1->setCurrentCell(2, 0);
    form->ImNumber1[2]->setValue(9);
    form->SSCommand1[0]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("部品交換時期"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("【") + stored.rows[2].部品名.trimmed() +
                  QStringLiteral("】の交換時期は他の端末で変更されています｡\r\n"
                                 "保存されている内容を確認してから登録し直して下さい｡"));
    stored = Term_ReadRows(TermTable, QStringLiteral("t"));
    EXPECT_EQ(stored.rows[2].intervals[2], 55);
    // The edit of row 7 would be acceptable by itself, yet it is not stored: one conflict stops
    // the whole OK, so no half of it reaches the table.
    EXPECT_NE(stored.rows[7].intervals[3], 1111) << "nothing of the refused OK is written";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ImNumber1[2]->Value().toInt(), 9) << "what was typed stays";
    EXPECT_EQ(readFile(dataFile(QStringLiteral("SYSINIT.ini"))), sysinitBefore);
    delete form.data();

    // The new list of the editor carries intervals read at opening: a custom table changed since is not
    // overwritten by its apply.
    open(0);
    // The changed row has nothing to do with the part added below. The apply replaces the whole
    // table, so a change anywhere in it is enough to refuse.
    setMonths(TermCustomTable, 0, 44);
    form->SSCommand1[3]->click();
    // Stands in for the name box and accepts the suggested name, so no dialog opens.
    form->askName = [](const QString&, const QString&, const QString& start) {
        return std::optional<QString>(start);
    };
    form->SSCommand2[0]->click();
    prompter.answer(AnsYes);
    form->SSCommand2[6]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("交換時期の設定は他の端末で変更されています｡\r\n"
                                                   "保存されている内容を確認してから反映し直して下さい｡"));
    EXPECT_EQ(Term_ReadRows(TermCustomTable, QStringLiteral("t")).rows[0].intervals[2], 44);
    EXPECT_TRUE(form->isVisible()) << "the new list stays";
    EXPECT_EQ(form->imText2[0]->text(), QStringLiteral("新しい部品の名称"));
}

class TermLeaveTest : public TermScreen, public ::testing::WithParamInterface<LeaveCase>
{
};

// An interval typed as a clerk types it, and the screen left with ｷｬﾝｾﾙ or its close box.
TEST_P(TermLeaveTest, ATypedIntervalIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    open(1);
    const TermRead before = Term_ReadRows(TermTable, QStringLiteral("t"));
    form->TDBGrid1->setCurrentCell(2, 0);
    // Choosing the condition only chooses the fields shown: it is no entry.
    QTest::mouseClick(form->LvChoice1->findChildren<QAbstractButton*>().value(1), Qt::LeftButton);
    ImNumber* months = form->ImNumber1[3];
    if (c.typed) {
        months->setFocus();
        months->selectAll();
        QTest::keyClicks(months, QStringLiteral("77"));
        ASSERT_EQ(months->text().trimmed(), QStringLiteral("77"));
    }
    leaveAnswering(c, prompter, form.data(), form->SSCommand1[1], [&] { QApplication::processEvents(); });
    EXPECT_EQ(form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(months->text().trimmed(), QStringLiteral("77")) << "what was typed is kept";
    }
    // Holds for every case: leaving by ｷｬﾝｾﾙ or the close box does not store the interval,
    // whatever the answer was.
    EXPECT_EQ(Term_ReadRows(TermTable, QStringLiteral("t")).rows[2].intervals, before.rows[2].intervals);
}

INSTANTIATE_TEST_SUITE_P(Leaves, TermLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

// OK stores what was typed and closes without the question; a new list for the database counts as an entry.
TEST_F(TermScreen, OkClosesWithoutTheQuestionAndAnUnappliedListAsks)
{
    open(1);
    form->TDBGrid1->setCurrentCell(2, 0);
    form->ImNumber1[3]->setFocus();
    form->ImNumber1[3]->selectAll();
    // Typed with keys and followed directly by the click, with no other field visited, so the
    // value has to be taken over on the way to OK.
    QTest::keyClicks(form->ImNumber1[3], QStringLiteral("66"));
    // Emptied here, so that the list below shows only what OK itself asked.
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(prompter.titledTexts(), QStringList{});
    EXPECT_EQ(Term_ReadRows(TermTable, QStringLiteral("t")).rows[2].intervals[3], 66);

    delete form.data();
    open(0);
    form->SSCommand1[3]->click();
    form->askName = [](const QString&, const QString&, const QString& start) {
        return std::optional<QString>(start);
    };
    form->SSCommand2[0]->click();
    ASSERT_FALSE(TermSlots_AllEmpty(form->slots()));
    prompter.asked.clear();
    // No to the question means not leaving: the screen and its list stay.
    prompter.answer(AnsNo);
    form->close();
    EXPECT_EQ(prompter.titledTexts(), leaveQuestion());
    EXPECT_TRUE(form->isVisible()) << "the new list stays";
}

TEST_F(TermScreen, CancelAndAnApplyAnsweredNoDiscardEveryEdit)
{
    open(0);
    EXPECT_EQ(form->table(), TermCustomTable);
    const TermRead before = Term_ReadRows(TermCustomTable, QStringLiteral("t"));
    form->TDBGrid1->setCurrentCell(0, 0);
    form->ImNumber1[0]->setValue(99);
    form->SSCommand1[1]->click();
    EXPECT_EQ(Term_ReadRows(TermCustomTable, QStringLiteral("t")).rows[0].intervals,
              before.rows[0].intervals);
    // The key was not written at all, so ｷｬﾝｾﾙ skips the thicknesses as well as the intervals.
    EXPECT_EQ(sysinit(QStringLiteral("パッド限界")), QStringLiteral("<none>"));

    delete form.data();
    open(0);
    // The last row of the custom table is expected to have no part. The assertion guards this,
    // since with a part there the 300 below would be kept.
    const int freeRow = int(before.rows.size()) - 1;
    ASSERT_TRUE(before.rows[freeRow].部品名.isEmpty());
    form->TDBGrid1->setCurrentCell(freeRow, 0);
    form->ImNumber1[1]->setValue(300);
    EXPECT_EQ(form->ImNumber1[1]->Value().toDouble(), 0) << "a position without a part keeps zero";
    form->SSCommand1[3]->click();
    form->askName = [](const QString&, const QString&, const QString& start) {
        return std::optional<QString>(start);
    };
    form->SSCommand2[0]->click();
    EXPECT_EQ(form->slots()[0].log, QStringLiteral("ADD:-1:0:0:0:0:0:0:0:"));
    EXPECT_EQ(form->imText2[0]->text(), QStringLiteral("新しい部品の名称"));
    // This No answers the question before the apply, and it closes the screen; in the leave
    // question the same answer keeps it open.
    prompter.answer(AnsNo);
    form->SSCommand2[6]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽへの反映"));
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the screen closes";
    const TermRead after = Term_ReadRows(TermCustomTable, QStringLiteral("t"));
    for (int i = 0; i < TermCustomRows; ++i)
        EXPECT_EQ(after.rows[i].部品名, before.rows[i].部品名);
}

TEST_F(TermScreen, TheEditorAppliesItsListAndEmptiesItWhenLeft)
{
    addRecord(dbname::OlderFamily, QStringLiteral("A1"));
    const QVariantList before = record(dbname::OlderFamily, QStringLiteral("A1"));
    open(0);
    form->SSCommand1[3]->click();
    // While the editor is open the screen's own OK is disabled, so the interval edits and the new
    // list cannot be stored side by side.
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled());
    form->TDBGrid2->setCurrentCell(3, 0);
    form->SSCommand2[2]->click();
    form->SSCommand2[2]->click();
    EXPECT_TRUE(form->slots()[1].empty()) << "追加 of the same part twice adds it once";
    // Adds the remaining parts behind part 3, which puts part 0 into slot 1; deleting slot 0 then
    // moves it up, and field 2 of its log reads 0. The selection is dropped, as the selected slot
    // is gone.
    form->SSCommand2[3]->click();
    form->selectSlot(0);
    form->SSCommand2[4]->click();
    EXPECT_EQ(form->selectedSlot(), -1);
    EXPECT_EQ(TermLog_Field(form->slots()[0].log, 2), QStringLiteral("0")) << "the first part moved up";
    // Leaving the editor discards the list and enables OK again, so the next visit starts with
    // empty slots.
    form->SSCommand2[7]->click();
    EXPECT_TRUE(TermSlots_AllEmpty(form->slots()));
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());

    form->SSCommand1[3]->click();
    form->TDBGrid2->setCurrentCell(3, 0);
    form->SSCommand2[2]->click();
    prompter.answer(AnsYes);
    form->SSCommand2[6]->click();
    const QVariantList after = record(dbname::OlderFamily, QStringLiteral("A1"));
    // Only part 3 was taken over: its group is now first, and the position behind it is cleared
    // with state 255 and has no name in the table.
    EXPECT_EQ(group(after, 0), group(before, 3));
    EXPECT_EQ(group(after, 1), cleared(255));
    EXPECT_EQ(Term_ReadRows(TermCustomTable, QStringLiteral("t")).rows[1].部品名, QString());
}

} // namespace
} // namespace lm::test
