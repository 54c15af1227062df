// The follow-up screen's rules: the registration boxes, the lookup of the vehicle with its previous visit,
// the display after the mileage with the parts done at the earlier service, and the mileage's limit.
#include "service/screens/afm_logic.h"
#include "service/service_fixture.h"
#include "settings/paths.h"

#include <QDir>
#include <QFileInfo>

namespace lm::test
{
namespace
{

using namespace service;

// Leading zeros and blanks are dropped from the serial, and a serial of zero becomes empty. The
// joined id pads the parts to fixed widths, so 42 stands right-aligned in four places; records are
// looked up by this exact text, blanks included.
TEST(FollowUpBoxes, SerialAndJoinedIdAsTheRecordsHoldThem)
{
    const struct {
        const char16_t* typed;
        const char16_t* kept;
    } serials[] = {{u"0042", u"42"}, {u"0", u""}, {u" 0 ", u""}, {u"1234", u"1234"}, {u"", u""}};
    for (const auto& c : serials)
        EXPECT_EQ(Serial_Normalize(QString::fromUtf16(c.typed)), QString::fromUtf16(c.kept));
    EXPECT_EQ(RegNo_Join({QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                          QStringLiteral("42")}),
              QStringLiteral("品川　　 500 さ   42"));
    // The flag starts as true so that the false afterwards proves Plate_Boxes wrote it. Splitting
    // the id into boxes and joining them again must give back the same text.
    bool classFirst = true;
    const auto boxes = Plate_Boxes(CarA, RegNo_Convert(CarA, 1), classFirst);
    EXPECT_FALSE(classFirst);
    EXPECT_EQ(RegNo_Join(boxes), CarA);
}

class FollowUpTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        addJob();
        job.carId = CarA;
        job.screen = SkrScreen::FollowUp;
        SkrJob_SetMarks(job);
        job.engine.settings = SkrSettings::current();
        // A fatal failure here keeps the test body from running, so no test works on an engine
        // without masters.
        ASSERT_TRUE(Skr_LoadMasters(job.engine));
    }
    // What the lookup left the screen to do: its end, and whether the vehicle's records are in the job.
    std::pair<ScreenEnd, bool> lookup()
    {
        // The callback answers true to whatever the lookup asks. The databases are closed after
        // the lookup, and the pair is then read from the kept result.
        found = AfterMente_Lookup(job, view, [](const QString&) { return true; });
        AllDB_Close();
        return {found.outcome.end, found.loaded};
    }
    // Keeps the whole result of the last lookup, because lookup() returns just a pair and some
    // tests also check the focus and clear requests.
    LookupFinish found;
    SkrJob job;
    SkrView view;
};

TEST_F(FollowUpTest, TheLookupTakesTheStoredScheduleAndThePreviousVisit)
{
    ASSERT_EQ(lookup(), std::pair(ScreenEnd::Stay, true));
    EXPECT_EQ(job.engine.visitSlot, 1);
    EXPECT_EQ(job.mileage, 36000);
    // The mileage of the previous visit is also the lowest that may be entered for this one.
    EXPECT_EQ(view.mileageMinimum, 36000);
    EXPECT_EQ(job.engine.work.PartRow[0].State, StateLater);
    EXPECT_EQ(job.engine.work.PartRow[0].LastKm, 36000);
    EXPECT_EQ(view.header.previousDate, QStringLiteral("前回整備日    ： 令和 06年01月15日"));
    EXPECT_EQ(view.header.previousKm, QStringLiteral("前回走行距離 ： 36000km"));
    EXPECT_EQ(view.header.name, QStringLiteral("見本　太郎 "));

    // A number that no customer has: the message, the screen keeps what it shows.
    job.carId = CarB;
    // The end is Stay for a found and for an unknown vehicle alike, so the second value is what
    // tells them apart.
    EXPECT_EQ(lookup(), std::pair(ScreenEnd::Stay, false));
    EXPECT_EQ(found.outcome.request.focus, std::optional(Control<AfmControl>{AfmControl::imText1, 0}))
        << "the number box takes the focus";
    EXPECT_FALSE(found.outcome.request.clear) << "the screen keeps what it shows";
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("車両登録番号が間違っているか､該当する車両が登録されていません"));
}

TEST_F(FollowUpTest, AVehicleOffTheBoardTakesItsSlotFromTheReceptionDates)
{
    // CarB is in the history only: two earlier visits, no schedule stored.
    KokyakuRec k;
    k.車両ID = CarB;
    // The highest filled reception date decides the slot: dates at 1 and 2 give visit slot 2, and
    // the previous mileage is then read from index 2 of the vehicle record, 20000 km.
    k.受付日[1] = QDateTime(QDate(2022, 1, 5), QTime());
    k.受付日[2] = QDateTime(QDate(2023, 1, 5), QTime());
    write([&](int& m) { return Kokyaku_Access(ModeWrite, k, m); });
    SharyoRec v;
    v.車両ID = CarB;
    v.初度登録 = QDateTime(QDate(2020, 6, 1), QTime());
    v.走行距離[2] = 20000;
    write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
    ShashuRec model;
    model.車両ID = CarB;
    write([&](int& m) { return Shashu_Access(ModeWrite, model, m); });
    AllDB_Close();
    job.carId = CarB;
    ASSERT_EQ(lookup(), std::pair(ScreenEnd::Stay, true));
    EXPECT_EQ(job.engine.visitSlot, 2);
    EXPECT_EQ(job.engine.stage, 1);
    EXPECT_EQ(view.header.previousKm, QStringLiteral("前回走行距離 ： 20000km"))
        << "the vehicle's mileage of the slot";
    QStringList titles;
    for (const MessageRequest& r : prompter.asked)
        titles << r.title;
    // The three absent tables are reported one by one in this order, and the lookup still succeeds
    // with the vehicle loaded.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("F検査ｴﾗｰ"), QStringLiteral("F部品ｴﾗｰ"),
                                   QStringLiteral("Fｻｰﾋﾞｽｴﾗｰ")}));
    // Each notice names the missing table in the database folder as this system names the folder.
    const QString folder = settings::paths().DataBaseDir;
    ASSERT_TRUE(QFileInfo(folder).isDir());
    const QStringList tables{QStringLiteral("各種ﾃﾞｰﾀ(F検査)"), QStringLiteral("部品ﾃﾞｰﾀ(F部品)"),
                             QStringLiteral("ｻｸﾚﾑ(D)(Fｻｰﾋﾞｽ)")};
    // The loop is bounded by both lists because the title check above does not stop the test, and
    // a missing notice would otherwise lead to an index past the end.
    for (qsizetype i = 0; i < prompter.asked.size() && i < tables.size(); ++i) {
        const QString& text = prompter.asked[i].text;
        EXPECT_TRUE(text.startsWith(QDir(folder).filePath(tables[i]) + QStringLiteral("の読み込みｴﾗｰです！")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(u'\\')) << text.toStdString();
    }

    // No earlier visit at all.
    exec(dbname::Kakushu, QStringLiteral("F顧客"), QStringLiteral("DELETE FROM %T"));
    k.受付日[1] = k.受付日[2] = dao::zeroDate();
    write([&](int& m) { return Kokyaku_Access(ModeWrite, k, m); });
    AllDB_Close();
    ASSERT_EQ(lookup(), std::pair(ScreenEnd::Stay, true));
    EXPECT_EQ(job.engine.visitSlot, 0);
    EXPECT_TRUE(view.header.previousKmRed);
    EXPECT_EQ(view.header.previousKm, QStringLiteral("前回走行距離 ： 前回入庫歴なし"));
    EXPECT_FALSE(view.header.mileageTip.isEmpty());
}

TEST_F(FollowUpTest, APartDoneAtTheEarlierServiceShowsDoneAndSwitchesToNowAndBack)
{
    ASSERT_EQ(lookup(), std::pair(ScreenEnd::Stay, true));
    // A part that was due now at the earlier service counts as replaced there, so the display
    // turns StateNow into StateDone.
    job.engine.work.PartRow[0].State = StateNow; // replaced at the earlier service
    AfterMente_Averages(job, 40000);
    // From the stored 36000 to 40000 are 4000 km; 9600 a year is 800 a month, which makes 4000 in
    // five months.
    EXPECT_EQ(job.engine.annualKm, 9600);
    ASSERT_EQ(AfterMente_Display(job, view), std::nullopt);
    EXPECT_EQ(job.engine.work.PartRow[0].State, StateDone);
    EXPECT_EQ(job.engine.StateMarkText[4], QStringLiteral("済"));
    StateMark_Click(job, 4);
    EXPECT_EQ(job.engine.work.PartRow[0].State, StateDoneSwitched);
    EXPECT_EQ(job.engine.StateMarkText[4], QStringLiteral("交"));
    EXPECT_EQ(job.engine.work.PartRow[0].BarColor, kBarYellow);
    StateMark_Click(job, 4);
    EXPECT_EQ(job.engine.work.PartRow[0].State, StateDone);
    EXPECT_EQ(job.engine.StateMarkText[4], QStringLiteral("済"));
    EXPECT_EQ(job.engine.work.PartRow[0].BarColor, kBarGrey);
}

TEST(FollowUpMileage, BelowTheStoredMileageTheMessageNamesIt)
{
    ScriptedPrompter prompter;
    setPrompter(&prompter);
    AfterMente_MileageRange(36000, true, QStringLiteral("総走行距離"));
    // The prompter is a local object, so it is unregistered before the first ASSERT, which could
    // leave the function early and let the global pointer outlive it.
    setPrompter(nullptr);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("総走行距離入力"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("前回入庫時の総走行距離は36000kmです。\nこれを下回る値を入力する事は出来ません。\n"
                       "総走行距離を正しく入力して下さい。"));
}

} // namespace
} // namespace lm::test
