// The customer master's commands as flows over its snapshot, without the screen: the find by plate, 変更
// and 指定削除 with their questions and refusals, 一括削除 with its ports, and the search panel's outcomes;
// the messages in their order through the scripted prompter, the writes on a real 各種データ.mdb.
#include "masters/customer_fixture.h"
#include "masters/customer_flow.h"
#include "platform/env/env.h"
#include "settings/sysinit_keys.h"

namespace lm::test
{
namespace
{

using namespace masters;

// What a change or a delete left the screen to do: its end, and whether the row was written.
std::pair<ScreenEnd, bool> endAndWritten(const CustomerOutcome& out)
{
    return {out.outcome.end, out.written};
}

// The flows take the snapshot and answer with an outcome, so these tests set the snapshot by hand
// and compare the outcome, the messages and the stored rows.
class CustomerFlowTest : public CustomerMasterTest
{
protected:
    void SetUp() override
    {
        CustomerMasterTest::SetUp();
        // Fixes the clock to the day the test data is built around, so the result does not depend
        // on the day of the run.
        env::setNow(QDateTime(kCustomerToday, QTime(10, 0)));
    }
    void TearDown() override
    {
        // The fixed time is global and would otherwise reach the tests that run afterwards.
        env::setNow(std::nullopt);
        CustomerMasterTest::TearDown();
    }
    // The screen after its opening: the whole list, its first row current, the plate of `serial` typed.
    void listed(int serial)
    {
        // The order matters: the periods give the query, the query the rows, the rows the current
        // index, and the detail fields are taken last. With no rows the current index is -1.
        snap.periods = CustomerPeriod_List(kCustomerToday);
        snap.period = PeriodAll;
        CustomerFlow_Load(snap, snap.periods[PeriodAll].query);
        snap.current = snap.rows.isEmpty() ? -1 : 0;
        snap.detail = UserMst_Listed(snap);
        // Place, class number, kana and serial number. The serial may name a vehicle that is not
        // the current row, or none at all.
        snap.plate = {QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("あ"),
                      QString::number(serial)};
    }
    QVariantList users()
    {
        // Sorted by vehicle ID, so the names can be compared by position.
        return values(QStringLiteral("各種データ.mdb"),
                      QStringLiteral("SELECT 使用者 FROM F顧客 ORDER BY 車両ID"));
    }
    UserMstSnapshot snap;
    const QString title = QStringLiteral("顧客マスター変更");
};

// The first missing plate field gets the focus: 0 for the place, 3 for the serial. A complete
// plate that is not listed focuses no field and sends the list to its first row instead.
TEST_F(CustomerFlowTest, APlateNotTypedOrNotListedIsSaidAndNamesTheFieldOrTheFirstRow)
{
    customer(1, day(2024, 3, 3), QStringLiteral("山田"));
    listed(9);
    const struct {
        std::array<QString, 4> plate;
        std::optional<int> focus; // the plate field focused
        bool toFirst;
        QString text;
    } cases[] = {
        {{QString(), QStringLiteral("500"), QStringLiteral("あ"), QStringLiteral("1")},
         0,
         false,
         QStringLiteral("車両登録番号を正しく入力して下さい！")},
        {{QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("あ"), QString()},
         3,
         false,
         QStringLiteral("車両登録番号を正しく入力して下さい！")},
        {{QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("あ"), QStringLiteral("9")},
         std::nullopt,
         true,
         QStringLiteral("顧客マスターに【品川　　 500 あ    9】は登録されていません！")},
    };
    // The cases end with the plate 品川 500 あ 9. Changing just its serial to 1 afterwards makes it
    // the listed vehicle in row 0.
    for (const auto& c : cases) {
        snap.plate = c.plate;
        const CustomerFound f = CustomerFlow_Find(snap, title);
        EXPECT_EQ(f.row, -1);
        EXPECT_EQ(f.outcome.request.focus,
                  c.focus ? std::optional(Control<UserMstControl>{UserMstControl::imText1, *c.focus})
                          : std::nullopt)
            << c.text.toStdString();
        // The message does not end the screen; the clerk can correct the plate and try again.
        EXPECT_FALSE(f.outcome.closes());
        EXPECT_EQ(f.toFirstRow, c.toFirst);
        EXPECT_EQ(prompter.last().text, c.text);
        EXPECT_EQ(prompter.last().title, title);
    }
    snap.plate[3] = QStringLiteral("1");
    EXPECT_EQ(CustomerFlow_Find(snap, title).row, 0);
}

TEST_F(CustomerFlowTest, AChangeIsWrittenAfterYesAndShowsTheRowFoundBeforeItsQuestion)
{
    customer(1, day(2024, 3, 3), QStringLiteral("山田"));
    customer(2, day(2024, 3, 3), QStringLiteral("鈴木"));
    // Row 0 is current while the plate names vehicle 2 in row 1. The change has to follow the
    // plate, not the current row.
    listed(2);
    snap.detail.使用者 = QStringLiteral("鈴木 花子");
    QStringList seen;
    // Notes the found row and the number of messages so far. "1/0" means row 1 was shown before
    // any question, "1/1" that it was shown again after the first question and before the second.
    const auto show = [&](const CustomerFound& f) {
        seen << QString::number(f.row) + u'/' + QString::number(prompter.asked.size());
    };
    prompter.answer(AnsNo);
    CustomerOutcome out = CustomerFlow_Change(snap, title, show);
    EXPECT_EQ(endAndWritten(out), std::pair(ScreenEnd::Stay, false));
    EXPECT_EQ(out.found.row, 1);
    EXPECT_EQ(users(), (QVariantList{QStringLiteral("山田"), QStringLiteral("鈴木")})) << "No writes nothing";
    prompter.answer(AnsYes);
    out = CustomerFlow_Change(snap, title, show);
    EXPECT_EQ(endAndWritten(out), std::pair(ScreenEnd::Stay, true));
    EXPECT_EQ(users(), (QVariantList{QStringLiteral("山田"), QStringLiteral("鈴木 花子")}));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1/0"), QStringLiteral("1/1")}))
        << "shown before each question";
    // The questions name the vehicle with the number text of the list row, not with the plate
    // fields as typed.
    const QString carTwo = snap.rows[1].車両No;
    EXPECT_EQ(prompter.titledTexts(),
              (QStringList{title + QStringLiteral("|【") + carTwo +
                               QStringLiteral("】 の登録内容を変更して構いませんか？"),
                           title + QStringLiteral("|【") + carTwo +
                               QStringLiteral("】 の登録内容を変更して構いませんか？")}));
}

// Another workstation changed the typed column or deleted the row since the list was read: said so, nothing
// written, the typed fields kept.
TEST_F(CustomerFlowTest, AChangeOverARowChangedOrDeletedElsewhereIsRefused)
{
    const QString car = customer(1, day(2024, 3, 3), QStringLiteral("山田"));
    listed(1);
    snap.detail.使用者 = QStringLiteral("山田 花子");
    // Changes the same column the clerk typed into, after the list was read. The snapshot still
    // holds 山田 as the value it started from.
    run(QStringLiteral("各種データ.mdb"), QStringLiteral("UPDATE F顧客 SET 使用者 = '山田 一郎'"));
    prompter.answer(AnsYes);
    EXPECT_EQ(endAndWritten(CustomerFlow_Change(snap, title)), std::pair(ScreenEnd::Stay, false));
    // The expected text is built by the shared refusal function from the changed column and the
    // vehicle, so a change of its wording does not break this test.
    EXPECT_EQ(prompter.last().text, Row_RefusalText(RowGuard{RowGuard::Changed, {QStringLiteral("使用者")}},
                                                    QStringLiteral("顧客マスター【") + car + u'】'));
    EXPECT_EQ(users(), QVariantList{QStringLiteral("山田 一郎")});
    // The snapshot still lists the vehicle, so the find succeeds and the missing row is noticed at
    // the write. The message is the one for a plate that is not registered.
    run(QStringLiteral("各種データ.mdb"), QStringLiteral("DELETE FROM F顧客"));
    prompter.answer(AnsYes);
    EXPECT_EQ(endAndWritten(CustomerFlow_Change(snap, title)), std::pair(ScreenEnd::Stay, false));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("顧客マスターに【") + car + QStringLiteral("】は登録されていません！"));
    // The change must not put the deleted row back.
    EXPECT_TRUE(users().isEmpty());
}

TEST_F(CustomerFlowTest, AVehicleIsDeletedAfterItsQuestionWithNoAsTheDefault)
{
    const QString car = customer(1, day(2024, 3, 3), QStringLiteral("山田"));
    listed(1);
    const QString t = QStringLiteral("顧客マスター指定削除");
    // No leaves the row stored. The same snapshot then serves the second attempt, which shows that
    // the refusal changed nothing the delete needs.
    prompter.answer(AnsNo);
    EXPECT_EQ(endAndWritten(CustomerFlow_Delete(snap, t)), std::pair(ScreenEnd::Stay, false));
    EXPECT_EQ(users(), QVariantList{QStringLiteral("山田")});
    prompter.answer(AnsYes);
    // For a delete, written means that the row was removed.
    EXPECT_EQ(endAndWritten(CustomerFlow_Delete(snap, t)), std::pair(ScreenEnd::Stay, true));
    EXPECT_TRUE(users().isEmpty());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("削除すると次回入庫時に新規登録しなければなりませんが\r\n【") + car +
                  QStringLiteral("】を削除して構いませんか？"));
    // 4 is the Yes/No pair and 256 makes the second button the default, so a hasty Enter deletes
    // nothing.
    EXPECT_EQ(prompter.last().buttons, 4 + 256) << "Yes/No with No as the default";
}

TEST_F(CustomerFlowTest, TheBulkDeletionAsksTwiceRunsThroughItsPortsAndReports)
{
    sys(settings::sysinit::kShikibetsuYears, 1);
    // Both dates fall into the period chosen below; the assertion on two rows guards this before
    // anything is deleted.
    customer(1, day(2020, 3, 3), QStringLiteral("古い"));
    customer(2, day(2020, 4, 4), QStringLiteral("古い"));
    snap.periods = CustomerPeriod_List(kCustomerToday);
    snap.period = 6; // the oldest period with a date
    CustomerFlow_Load(snap, snap.periods[snap.period].query);
    ASSERT_EQ(snap.rows.size(), 2);
    QStringList told;
    // Both ports write to one list, so the order of their calls can be checked as well as their
    // number.
    const BulkDeletePorts ports{
        [&](bool running) { told << (running ? QStringLiteral("start") : QStringLiteral("end")); },
        [&](const QString&) { told << QStringLiteral("status"); }};
    const QString t = QStringLiteral("顧客マスター一括削除");
    // The first Yes is not enough: No to the second question ends the run before a port is called,
    // a row is deleted or a period is chosen.
    prompter.answer(AnsYes);
    prompter.answer(AnsNo);
    EXPECT_EQ(CustomerFlow_BulkDelete(snap, t, ports), ScreenOutcome<>::stay());
    EXPECT_TRUE(told.isEmpty());
    EXPECT_FALSE(snap.choosePeriod);
    EXPECT_EQ(users().size(), 2);
    // Forgets the questions of the first attempt, so the index 2 below is the report after the two
    // new questions.
    prompter.asked.clear();
    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    ScreenOutcome<> reload;
    reload.request.reload = true;
    EXPECT_EQ(CustomerFlow_BulkDelete(snap, t, ports), reload);
    EXPECT_EQ(snap.choosePeriod, PeriodAll) << "none left: the whole list";
    // The status texts lie between start and end. The end call is needed to release whatever the
    // screen held during the run.
    EXPECT_EQ(told, (QStringList{QStringLiteral("start"), QStringLiteral("status"), QStringLiteral("status"),
                                 QStringLiteral("end")}));
    EXPECT_TRUE(users().isEmpty());
    ASSERT_EQ(prompter.asked.size(), 3);
    EXPECT_EQ(prompter.asked[2].title, t + QStringLiteral("の結果報告"));
}

TEST_F(CustomerFlowTest, TheSearchPanelsOkByConditionsAndTheListShown)
{
    CustomerSearch none, some;
    some.texts[0] = QStringLiteral("山");
    const QString t = QStringLiteral("顧客マスター検索条件設定");
    ScreenOutcome<> reload;
    reload.request.reload = true;
    // Copies the results of one call, because the next call resets the same snapshot fields.
    struct Shown {
        ScreenOutcome<> outcome;
        bool searchOpen;
        std::optional<int> choosePeriod;
        bool searched;
    };
    // Resets the panel, the period and the search before each call, so a result left by an earlier
    // case cannot pass for a new one.
    const auto ok = [&](bool unfiltered, const CustomerSearch& search) {
        snap.listUnfiltered = unfiltered;
        snap.searchOpen = true;
        snap.choosePeriod.reset();
        snap.search.reset();
        const ScreenOutcome<> out = CustomerFlow_Search(snap, search);
        return Shown{out, snap.searchOpen, snap.choosePeriod, snap.search.has_value()};
    };
    const auto expect = [](const Shown& got, const ScreenOutcome<>& outcome, bool open,
                           std::optional<int> period, bool searched, const char* what) {
        EXPECT_EQ(got.outcome, outcome) << what;
        EXPECT_EQ(got.searchOpen, open) << what;
        EXPECT_EQ(got.choosePeriod, period) << what;
        EXPECT_EQ(got.searched, searched) << what;
    };
    expect(ok(true, none), ScreenOutcome<>::stay(), false, std::nullopt, false, "nothing to search: closes");
    expect(ok(true, some), reload, false, std::nullopt, true, "the search in the whole list");
    // The snapshot must hold the query built from the entered conditions, not just some search. It
    // relies on the search the line above has found to be set.
    EXPECT_EQ(snap.search->where, CustomerSearch_Query(some)->where);
    EXPECT_TRUE(prompter.asked.isEmpty());
    // No answer is queued here: this is a notice, and the filtered list is given up without a
    // question.
    expect(ok(false, none), reload, false, PeriodAll, false, "nothing to search, filtered: the whole list");
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("条件が指定されていません！\r\n全てのデータを表示します｡"));
    // No keeps both the filtered list and the open panel, so the entered conditions are not lost.
    prompter.answer(AnsNo);
    expect(ok(false, some), ScreenOutcome<>::stay(), true, std::nullopt, false,
           "kept filtered: the panel stays");
    prompter.answer(AnsYes);
    // Both requests are set together. The period has to be widened to the whole list, or the
    // search would still run within the filtered one.
    expect(ok(false, some), reload, false, PeriodAll, true, "the whole list chosen, then the search");
    EXPECT_EQ(prompter.last().title, t);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("指定した条件で絞り込み表示中です｡\r\n全データ表示に切り換えますか？"));
}

} // namespace
} // namespace lm::test
