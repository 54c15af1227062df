// The opening of the measuring-key screen: the items start from their defaults for a job whose keys were
// never registered and from the stored word and values (brought into the fields' range) otherwise; the
// brake-lock boxes that can be ticked once the completion result is in; the smoke question, the lamp
// system, the date order, the fixed needle item, the older family's service row and the eco import.
#include "measure/sokkey_fixture.h"
#include "measure/sokkey_open.h"
#include "print/eco_import.h"
#include "store/older_service.h"

#include <QFile>

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

class SokkeyOpen : public SokkeyTest
{
};

TEST_F(SokkeyOpen, StoredKeysComeBackWithinTheFieldsRange)
{
    // The job has no measuring-key flag, so the defaults apply. Items 5 and 6 stay at 0 instead of
    // their first state because this vehicle does not have them.
    addJob(p1::Registered | p1::Equipment);
    SokkeyState fresh = opened();
    EXPECT_TRUE(Sokkey_KeysNew(fresh));
    EXPECT_EQ(fresh.screen.choice, (KeyChoices{1, 4, 16, 64, 256, 0, 0, 16384}))
        << "first states; no smoke item for a petrol engine, no speed lamp for a private car";

    KensaRec k = storedKensa();
    // The choices add up to 33423, stored as 33423 - 65536 = -32113. Item 2 is deliberately 0,
    // because the exemption checked below is derived from a missing choice.
    k.測定キー = MeasureKey_Pack({3, 12, 0, 128, 512, 0, 0, 32768});
    k.警音器 = 1200;
    k.SMT表示灯[1] = 38;
    int msg = 0;
    ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
    AllDB_Close();
    // The OR adds one bit to the progress flags and leaves the others alone. From then on the job
    // counts as registered and the stored word is used instead of the defaults.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = 進捗状況1 | 256"));
    const SokkeyState s = opened();
    EXPECT_FALSE(Sokkey_KeysNew(s));
    EXPECT_EQ(s.screen.choice[3], 128);
    EXPECT_EQ(s.screen.choice[7], 32768);
    // The stored 1200 is cut down to 999, the largest number the field can hold, when the record
    // is read into the screen.
    EXPECT_EQ(s.screen.value[3], 999) << "a horn value above the field's maximum";
    const KeysPlan plan = Sokkey_KeysPlan(s, mes());
    EXPECT_TRUE(plan.item[2].exemptIdling) << "no exhaust-noise state stored: idling-stop vehicle";
    EXPECT_EQ(s.screen.choice[2], 0);
    EXPECT_EQ(s.PrevMileage, 0) << "first visit";
    EXPECT_EQ(s.screen.mileage, 52000);
}

TEST_F(SokkeyOpen, LockBoxesFollowTheResultTheSwitchFilesAndTheAxles)
{
    SokkeyState s;
    s.model = ordinaryCar(); // axles 前々 and 後々, parking brake, no separate brake
    const std::array<bool, 4> all = {true, true, true, true};
    // All four switch files are there, yet nothing can be ticked: the completion result comes
    // first, whatever the other conditions say.
    EXPECT_EQ(Sokkey_LockPlan(s, all, 1), (std::array<bool, 10>{})) << "no completion result yet";
    s.openedFlags1 = p1::CompPassed;
    // Boxes 0 and 1 belong to the front axle, 6 and 7 to the rear one, 8 to the parking brake and
    // 9 to the separate brake. Boxes 2 to 5 stay off because the car has no axles in between, and
    // box 9 because it has no separate brake.
    EXPECT_EQ(Sokkey_LockPlan(s, all, 1),
              (std::array<bool, 10>{true, true, false, false, false, false, true, true, true, false}));
    // With just the first switch file the front pair remains, although the axles and brakes of the
    // car are unchanged. A box needs both the part on the vehicle and its file.
    EXPECT_EQ(Sokkey_LockPlan(s, {true, false, false, false}, 1),
              (std::array<bool, 10>{true, true, false, false, false, false, false, false, false, false}));
    s.BodyKind = 2;
    EXPECT_EQ(Sokkey_LockPlan(s, {true, false, false, false}, 0),
              (std::array<bool, 10>{true, false, false, false, false, false, false, false, false, false}))
        << "a two-wheeled vehicle keeps one box on its front axle";
}

TEST_F(SokkeyOpen, TheSmokeItemAsksLocksOrOnlyTipsByMeterAndLine)
{
    struct Case {
        int opacity, device, allLine;
        bool reserved, lineDone;
        bool ask, locked;
        QString tip, title, promptPart;
    };
    const QString crlf = QStringLiteral("\r\n");
    // The device number has to fit the kind of measurement: 1 serves black smoke but not opacity,
    // 2 serves opacity, and 3 serves both. Without a fitting meter the tip says so and nothing is
    // asked. A forced line measurement locks the item without a question, so no row both asks and
    // locks.
    const Case cases[] = {
        {0,
         0,
         0,
         false,
         false,
         false,
         false,
         QStringLiteral("計測結果を入力できます｡ 黒煙テスターは接続されていません｡"),
         {},
         {}},
        {1,
         1,
         0,
         false,
         false,
         false,
         false,
         QStringLiteral("計測結果を入力できます｡ オパシメーターは接続されていません｡"),
         {},
         {}},
        {1,
         2,
         1,
         false,
         false,
         false,
         true,
         QStringLiteral("必ず検査ラインで計測する設定になっているため入力できません｡"),
         {},
         {}},
        {1, 3, 0, true, false, true, false,
         QStringLiteral("検査ラインへ予約済みです｡ 受信する計測結果で上書されます｡"),
         QStringLiteral("粒子状物質計測結果の入力確認"),
         QStringLiteral("処理しようとしている車両は粒子状物質計測車両です｡") + crlf +
             QStringLiteral("検査結果(計測値)を入力できますが") + crlf +
             QStringLiteral("検査ラインから受信する計測結果で上書されます｡") + crlf +
             QStringLiteral("このまま測定キー入力処理を続行しますか？")},
        {0, 1, 0, false, true, true, false,
         QStringLiteral("検査ラインで計測済みです｡ 計測値は修正できません｡"),
         QStringLiteral("黒煙計測結果の入力確認"),
         QStringLiteral("処理しようとしている車両はディーゼル車です｡") + crlf +
             QStringLiteral("計測が済んでいるので計測値は修正できません｡") + crlf},
        {0, 3, 0, false, false, true, false,
         QStringLiteral("計測結果を入力できますが計測した場合その結果で上書きされます｡"),
         QStringLiteral("黒煙計測結果の入力確認"),
         QStringLiteral("検査結果(視認良好または計測値)を入力できますが") + crlf +
             QStringLiteral("検査ラインで計測した場合その結果で上書されます｡")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip.toStdString());
        // A fresh state and a copy of the settings are taken for each row, so that no flag or
        // device number leaks into the next one.
        SokkeyState s;
        s.model.・エンジン = 3; // diesel
        s.kensa.オパシ計測 = uint8_t(c.opacity);
        s.index.汎用フラグ1 = c.reserved ? 0x10 : 0;
        s.openedFlags1 = c.lineDone ? p1::CompPassed : 0;
        settings::MesIniSettings m = mes();
        m.SmokeTester = c.device;
        m.SmokeAllVehicles = c.allLine;
        const SmokeOpening o = Sokkey_SmokeOpening(s, m);
        EXPECT_EQ(o.tip, c.tip);
        EXPECT_EQ(o.ask, c.ask);
        EXPECT_EQ(o.locked, c.locked);
        EXPECT_EQ(o.title, c.title);
        EXPECT_TRUE(o.prompt.contains(c.promptPart)) << o.prompt.toStdString();
    }
    SokkeyState petrol;
    petrol.model.・エンジン = 1;
    EXPECT_EQ(Sokkey_SmokeOpening(petrol, mes()).tip, QString()) << "no smoke item, no tip";

    // The question, when it is asked, lets the clerk stop the opening.
    prompter.asked.clear();
    // An opening that has nothing to ask goes on without a prompt. When it does ask, No is the
    // answer that stops the opening, and Yes lets it continue.
    SmokeOpening asked;
    EXPECT_TRUE(Sokkey_SmokeGoesOn(asked));
    EXPECT_TRUE(prompter.asked.isEmpty());
    asked.ask = true;
    asked.title = QStringLiteral("黒煙測定");
    prompter.answer(AnsNo);
    EXPECT_FALSE(Sokkey_SmokeGoesOn(asked));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, asked.title);
    prompter.answer(AnsYes);
    EXPECT_TRUE(Sokkey_SmokeGoesOn(asked));
}

TEST_F(SokkeyOpen, TheLampSystemLineFollowsTheLineResult)
{
    struct Case {
        int body, lamps;
        uint32_t flags;
        uint32_t verdicts;
        QString text;
        bool enabled;
    };
    // The vehicle is looked at first: a trailer or a four-lamp car gets its fixed text even with a
    // result. Next comes the line result, without which the mode is unknown. Then the top two
    // verdict bits name the mode: 2 is the dipped lamp with cut-off, 3 the one without, and 0 or 1
    // the main beam. The choice is open for 2 and 3.
    const Case cases[] = {
        {1, 2, p1::CompPassed, 0x80000000u, QStringLiteral("この車両には前照灯がありません"), false},
        {0, 2, p1::CompPassed, 0x40000000u, QStringLiteral("走行灯モードで検査済み"), false},
        {0, 2, p1::CompFailed, 0x00000000u, QStringLiteral("走行灯モードで検査済み"), false},
        {0, 2, p1::CompPassed, 0x80000000u, QStringLiteral("すれ違い灯(カット有)モードで検査済み"), true},
        {0, 2, 0x10000000u, 0xC0000000u, QStringLiteral("すれ違い灯(カット無)モードで検査済み"), true},
        {0, 2, 0, 0x80000000u, QStringLiteral("検査結果受信後に再確認が必要！"), false},
        {0, 4, p1::CompPassed, 0x80000000u, QStringLiteral("灯数は装備入力で変更できます"), false},
    };
    for (const Case& c : cases) {
        // The verdicts are written unsigned in the table because bit 31 is in use; as the signed
        // number the function takes, 0x80000000 is negative.
        const LampSystem l = Sokkey_LampSystem(c.body, c.lamps, c.flags, int32_t(c.verdicts));
        EXPECT_EQ(l.text, c.text);
        EXPECT_EQ(l.enabled, c.enabled) << c.text.toStdString();
    }
}

TEST_F(SokkeyOpen, TheDateOrderIsAskedOnlyWhenTheMaintenanceDateIsLater)
{
    const QDate may9(2024, 5, 9), may10(2024, 5, 10);
    // The question needs all of these at once: both dates, a maintenance date strictly later than
    // the inspection date, a visible visual tab and the check switched on. Each line below takes
    // one of them away.
    EXPECT_TRUE(DateOrder_Doubtful(may10, may9, true, 1));
    EXPECT_FALSE(DateOrder_Doubtful(may9, may9, true, 1)) << "the same day is in order";
    EXPECT_FALSE(DateOrder_Doubtful(may9, may10, true, 1));
    EXPECT_FALSE(DateOrder_Doubtful(may10, may9, true, 0)) << "the check is off";
    EXPECT_FALSE(DateOrder_Doubtful(may10, may9, false, 1)) << "the visual tab is hidden";
    EXPECT_FALSE(DateOrder_Doubtful(std::nullopt, may9, true, 1));

    EXPECT_FALSE(DateOrder_Ask(may9, may10, true, 1).asked);
    EXPECT_TRUE(prompter.asked.isEmpty());
    prompter.answer(AnsYes);
    // Yes moves the maintenance date to the inspection date and No empties it. An empty date alone
    // does not tell whether anything was asked, so callers have to look at asked before they take
    // over the date.
    DateOrderAnswer a = DateOrder_Ask(may10, may9, true, 1);
    EXPECT_TRUE(a.asked);
    EXPECT_EQ(a.maintenance, std::optional<QDate>(may9)) << "the inspection date";
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("整備日と検査日の整合性確認"));
    prompter.answer(AnsNo);
    a = DateOrder_Ask(may10, may9, true, 1);
    EXPECT_TRUE(a.asked);
    EXPECT_EQ(a.maintenance, std::nullopt) << "emptied";
}

TEST_F(SokkeyOpen, TheFixedNeedleStaysAtNoSwingWhateverIsStored)
{
    // The measuring-key flag is needed here: without it the item would start at its default 4
    // anyway, and the test would prove nothing.
    addJob(p1::Registered | p1::Equipment | p1::MeasureKeys);
    KensaRec k = storedKensa();
    k.測定キー = MeasureKey_Pack({1, 12, 16, 64, 256, 0, 0, 16384});
    int msg = 0;
    ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
    AllDB_Close();
    // The opening before the switch is set shows that the stored 12 is really read. The second
    // opening then gives 4, the item's first state, so the switch wins over the record, and the
    // item is disabled as well.
    EXPECT_EQ(opened().screen.choice[1], 12) << "the stored state without the switch";
    setPrt1(QStringLiteral("指示針振れの斜線"), 1);
    const SokkeyState s = opened();
    const KeysPlan plan = Sokkey_KeysPlan(s, mes());
    EXPECT_TRUE(plan.needleFixed);
    EXPECT_FALSE(plan.item[1].enabled);
    EXPECT_EQ(s.screen.choice[1], 4);
}

TEST_F(SokkeyOpen, TheOlderFamilysServiceRowIsReadOnOpening)
{
    addJob(p1::Registered | p1::Equipment);
    // The mode has to be set before the opening, which reads the service row along with the job.
    // The row is found by the vehicle's number, so it carries the same one as the job.
    settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = 1;
    AftMenteRec row;
    row.車両ID = CarA;
    row.平均距離 = 1234;
    row.使用条件 = 2;
    int msg = 0;
    ASSERT_EQ(AftMente_ServiceRec(ModeWrite, row, msg), DbOk);
    AllDB_Close();
    const SokkeyState s = opened();
    EXPECT_EQ(s.aftMente.平均距離, 1234);
    EXPECT_EQ(s.aftMente.使用条件, 2);
}

TEST_F(SokkeyOpen, ImportedMarksDecideWhetherTheItemsStartFromTheirDefaults)
{
    SokkeyState s;
    s.set.KirokuboVersion = 2;
    s.openedFlags1 = 0;
    EXPECT_TRUE(Sokkey_KeysNew(s)) << "never registered, nothing imported";
    // The marks are a string of 23 places, one of which is filled further down. Blanks alone leave
    // the items at their defaults; a single mark anywhere is enough to make the stored values
    // count.
    s.ImportedMarks = QString(23, u' ');
    EXPECT_TRUE(Sokkey_KeysNew(s)) << "only blank marks imported";
    s.ImportedMarks[4] = u'ﾚ';
    EXPECT_FALSE(Sokkey_KeysNew(s)) << "an imported mark: the stored values count";
    // The registered flag does not help when an import brought nothing but blanks: the items still
    // start from their defaults.
    s.openedFlags1 = p1::MeasureKeys;
    s.ImportedMarks = QString(23, u' ');
    EXPECT_TRUE(Sokkey_KeysNew(s));
}

// The screen's opening leaves no job database open; a job that cannot be read is told under the
// screen's name and the screen closes.
TEST_F(SokkeyOpen, TheOpeningLeavesNoJobDatabaseOpenAndTellsAFailedRead)
{
    addJob(p1::Registered | p1::Equipment);
    SokkeyState s;
    s.set = SokkeySettings::current();
    // An empty result means that the opening went through; a failed one returns the outcome the
    // screen has to follow.
    ASSERT_EQ(Sokkey_Open(s, CarA, mes(), {QDate(2024, 6, 3), 1, {}}), std::nullopt);
    EXPECT_EQ(storeState().IndexDbOpen, 0);
    EXPECT_EQ(storeState().KakushuDbOpen, 0);
    EXPECT_EQ(s.index.車両ID, CarA);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();

    // The index file can be removed here because the first opening has let go of it. A new state
    // is used for the second attempt, so nothing read earlier can hide the failure.
    QFile::remove(JobDb_Path(dbname::Index));
    SokkeyState failed;
    failed.set = s.set;
    EXPECT_EQ(Sokkey_Open(failed, CarA, mes(), {QDate(2024, 6, 3), 1, {}}), ScreenOutcome<>::close());
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("測定キー"));
    // The failed path must release the database too; otherwise the count would stay above zero
    // after the screen has closed.
    EXPECT_EQ(storeState().IndexDbOpen, 0);
}

} // namespace
} // namespace lm::test
