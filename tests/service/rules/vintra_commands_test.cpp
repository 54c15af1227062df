// The older-family screens' loads and buttons as commands over their snapshot, with no screen: the
// schedule load of the board's job and what it lays out, the follow-up load with the two points where the
// screen shows the state before a message, the buttons' save, refusal and lock, and the print runs with
// the sheets gathered from the snapshot.

#include "service/older/vintra_commands.h"
#include "service/older/vintra_fixture.h"

namespace lm::test
{
namespace
{

using namespace service;

VintraVariant variantOf(VintraFamily family, bool followUp)
{
    VintraVariant s;
    s.caption = QStringLiteral("整備スケジュール");
    s.family = family;
    s.followUp = followUp;
    s.partHeader = QStringLiteral("部品名称");
    s.wearFrames = {QStringLiteral("タイヤ(前)"), QStringLiteral("タイヤ(後)"), QStringLiteral("パッド(前)"),
                    QStringLiteral("パッド(後)")};
    s.writeTitle = QStringLiteral("保存");
    return s;
}

class VintraCommandsTest : public VintraTest
{
protected:
    void SetUp() override
    {
        VintraTest::SetUp();
        copyItemTables();
    }
    // The printer of the sheets: unset, a sheet finds none; a test that prints records them.
    VintraPorts ports;
    QVector<VintraSheet> printed;
    void recordSheets()
    {
        ports.print = [this](const VintraSheet& sheet) {
            printed << sheet;
            return VintraPrinted::Printed;
        };
    }
    // A schedule screen's snapshot opened and loaded as the screen does at its first activation.
    std::unique_ptr<VintraSnapshot> scheduleOpened(VintraFamily family)
    {
        auto s = std::make_unique<VintraSnapshot>(variantOf(family, false));
        EXPECT_EQ(VintraLoad_Open(*s).end, ScreenEnd::Stay);
        EXPECT_EQ(VintraLoad_Schedule(*s, CarA).end, ScreenEnd::Stay);
        s->firstActivate = false;
        Vintra_StartStyle(*s, s->ops->index().進捗状況1);
        return s;
    }
    std::unique_ptr<VintraSnapshot> followOpened(VintraFamily family)
    {
        auto s = std::make_unique<VintraSnapshot>(variantOf(family, true));
        EXPECT_EQ(VintraLoad_Open(*s).end, ScreenEnd::Stay);
        EXPECT_EQ(VintraLoad_FollowOpen(*s).end, ScreenEnd::Stay);
        s->firstActivate = false;
        s->carId = CarA;
        return s;
    }
    int rowOf(const VintraSnapshot& s, const QString& name) const
    {
        for (int r = 0; r < s.engine.PartRowCount; ++r)
            if (s.engine.PartNames[size_t(r)] == name)
                return r;
        return -1;
    }
};

TEST_F(VintraCommandsTest, TheScheduleLoadLaysOutTheJobAndOkStoresIt)
{
    setSindanLimit(1);
    addVehicle();
    const std::unique_ptr<VintraSnapshot> s = scheduleOpened(VintraFamily::ServiceFeature);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(s->carId, CarA);
    EXPECT_EQ(s->header.requester, QStringLiteral("見本　太郎"));
    EXPECT_EQ(s->header.chassis, QStringLiteral("XYZ1-000123"));
    EXPECT_EQ(s->header.staff, QStringLiteral("受付　花子"));
    // The total of the vehicle derives the averages: 40000 km over 50 months.
    EXPECT_EQ(s->mileage.field[0], 40000);
    EXPECT_EQ(s->mileage.field[1], 9600);
    EXPECT_EQ(s->engine.MonthlyKm, 800);
    EXPECT_EQ(s->head.caption, QStringLiteral("整備ｽｹｼﾞｭｰﾙ (1年)"));
    EXPECT_TRUE(s->monthsShown);
    EXPECT_EQ(s->head.months[0], 6);
    EXPECT_EQ(s->plate.text[0], QStringLiteral("品川"));
    EXPECT_EQ(s->plate.text[3], QStringLiteral("1234"));
    EXPECT_FALSE(s->items.isEmpty()) << "the car picture's items";
    EXPECT_EQ(s->usageHint, Vintra_UsageHint());
    // Normal driving computed the drawn rows: the oil in 6 months.
    EXPECT_EQ(s->engine.DriveCond, 1);
    EXPECT_EQ(s->styleBack[1], kVintraYellow);
    EXPECT_TRUE(s->gridShown);
    const int oil = rowOf(*s, QStringLiteral("エンジンオイル"));
    ASSERT_EQ(oil, 0);
    EXPECT_EQ(s->grid.meters[oil].value, 6);
    EXPECT_EQ(s->ops->state(oil), 2);

    // The staff the screen's field holds is the one stored with the save.
    s->header.staff = QStringLiteral("整備　次郎");
    EXPECT_EQ(VintraCmd_Click(*s, 0, ports).end, ScreenEnd::Close);
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered);
    EXPECT_EQ(storedService<Service7y0Rec>().平均距離, 9600);
    EXPECT_EQ(Vintra_SaveOf(*s, false).staff, QStringLiteral("整備　次郎"));
}

TEST_F(VintraCommandsTest, AScheduleLoadThatCannotReadItsJobClosesAfterTheMessage)
{
    setSindanLimit(1);
    addVehicle(true, 0, 1);
    VintraSnapshot s(variantOf(VintraFamily::ServiceFeature, false));
    ASSERT_EQ(VintraLoad_Open(s).end, ScreenEnd::Stay);
    EXPECT_EQ(VintraLoad_Schedule(s, CarA).end, ScreenEnd::Close);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ|サクレム車検が行われていません｡")});
    // Before the screen has opened, the buttons do nothing but close.
    EXPECT_EQ(VintraCmd_Click(s, 0, ports).end, ScreenEnd::Stay);
    EXPECT_EQ(VintraCmd_Click(s, 1, ports).end, ScreenEnd::Close);
    storedService<Service7y0Rec>(DbNotFound);
}

// The follow-up load shows the emptied vehicle before its read and the laid-out one before the notice of
// the previous visit's mileage; its rows wait for the mileage to be confirmed.
TEST_F(VintraCommandsTest, TheFollowUpLoadShowsTheScreenBeforeEachMessage)
{
    setSindanLimit(0);
    addVehicle(false);
    const std::unique_ptr<VintraSnapshot> s = followOpened(VintraFamily::AllVehicles);
    s->header.requester = QStringLiteral("前の依頼者");
    s->header.staff = QStringLiteral("受付　一郎");
    s->engine.TotalKm = 1;
    struct Seen {
        qsizetype messages;
        QString requester, staff;
        bool gridShown, loaded;
    };
    QVector<Seen> seen;
    const auto shown = [&] {
        seen << Seen{prompter.asked.size(), s->header.requester, s->header.staff, s->gridShown,
                     s->vehicleLoaded};
    };
    EXPECT_EQ(VintraLoad_Follow(*s, shown).end, ScreenEnd::Stay);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].messages, 0);
    EXPECT_TRUE(seen[0].requester.isEmpty());
    EXPECT_EQ(seen[0].staff, QStringLiteral("受付　一郎")) << "the staff field is not emptied";
    EXPECT_FALSE(seen[0].gridShown);
    EXPECT_EQ(seen[1].messages, 0);
    EXPECT_EQ(seen[1].requester, QStringLiteral("見本　太郎"));
    EXPECT_TRUE(seen[1].gridShown);
    EXPECT_FALSE(seen[1].loaded);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ|表示されているのは前回入庫時の総走行距離です｡\r\n"
                                         "必要に応じて現在の総走行距離を修正して下さい！")});
    EXPECT_TRUE(s->vehicleLoaded);
    EXPECT_EQ(s->mileage.field[0], 40000);
    EXPECT_TRUE(s->grid.data[0][5].toString().isEmpty()) << "no row computed before the mileage is confirmed";

    // A plate of a vehicle nobody knows: reported, the screen stays empty with nothing loaded.
    prompter.asked.clear();
    seen.clear();
    s->carId = QStringLiteral("品川 500 ﾃ 9999");
    EXPECT_EQ(VintraLoad_Follow(*s, shown).end, ScreenEnd::Stay);
    EXPECT_EQ(seen.size(), 1);
    EXPECT_FALSE(s->vehicleLoaded);
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(s->header.requester.isEmpty());
    EXPECT_EQ(s->mileage.field[0], 0);
}

TEST_F(VintraCommandsTest, AFollowUpSavesOnlyTheVehicleItLoaded)
{
    setSindanLimit(0);
    addVehicle(false);
    const std::unique_ptr<VintraSnapshot> s = followOpened(VintraFamily::AllVehicles);
    EXPECT_EQ(VintraCmd_Click(*s, 0, ports).end, ScreenEnd::Stay) << "nothing loaded yet";
    EXPECT_EQ(prompter.last().title, QStringLiteral("注意ﾒｯｾｰｼﾞ"));
    ASSERT_EQ(VintraLoad_Follow(*s, {}).end, ScreenEnd::Stay);
    s->reloadNeeded = true;
    EXPECT_EQ(VintraCmd_Click(*s, 2, ports).end, ScreenEnd::Stay) << "the plate names another vehicle";
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("登録番号が変更されています｡\r\n総走行距離の欄で車両を読み込んでから保存して下さい｡"));
    storedService<AftMenteRec>(DbNotFound);
    s->reloadNeeded = false;
    EXPECT_EQ(VintraCmd_Click(*s, 0, ports).end, ScreenEnd::Close);
    EXPECT_EQ(storedVehicle().走行距離[0], 40000);
    storedService<AftMenteRec>();
}

TEST_F(VintraCommandsTest, ALockedSaveStaysForAnotherTry)
{
    setSindanLimit(1);
    addVehicle();
    const std::unique_ptr<VintraSnapshot> s = scheduleOpened(VintraFamily::ServiceFeature);
    {
        ReadLock other(dbFile(dbname::Index));
        EXPECT_EQ(VintraCmd_Click(*s, 0, ports).end, ScreenEnd::Stay);
    }
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection);
    EXPECT_EQ(VintraCmd_Click(*s, 0, ports).end, ScreenEnd::Close);
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered);
}

// The print button of the service-feature screen: the save as a print run, then the diagnosis and the
// schedule sheet, each asked for, gathered from what the snapshot holds.
TEST_F(VintraCommandsTest, ThePrintRunOfTheServiceFeatureScreenAsksForBothSheetsFromTheSnapshot)
{
    setSindanLimit(1);
    addVehicle();
    const std::unique_ptr<VintraSnapshot> s = scheduleOpened(VintraFamily::ServiceFeature);
    s->wearText[0] = QStringLiteral("6.0");
    s->header.staff = QStringLiteral("整備　次郎");
    recordSheets();
    prompter.answer(1);
    prompter.answer(1);
    EXPECT_EQ(VintraCmd_Click(*s, 2, ports).end, ScreenEnd::Close);
    EXPECT_EQ(
        prompter.titledTexts(),
        (QStringList{QStringLiteral("愛車診断書印字確認|愛車診断書(F-7101)を印字します。\r\n"
                                    "プリンターに用紙をセットし印字可状態にして下さい。"),
                     QStringLiteral("整備スケジュール印字確認|整備スケジュール(F-7102)を印字します。\r\n"
                                    "プリンターに用紙をセットし印字可状態にして下さい。")}));
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].body, VintraSheet::Diagnosis1);
    EXPECT_EQ(printed[0].layout, QStringLiteral("愛車診断(診断)"));
    EXPECT_EQ(printed[0].wearText[0], QStringLiteral("6.0"));
    EXPECT_EQ(printed[0].itemNames.size(), s->items.size());
    EXPECT_EQ(printed[0].inCharge, QStringLiteral("整備　次郎"));
    EXPECT_EQ(printed[0].totalKm, 40000);
    EXPECT_EQ(printed[1].body, VintraSheet::Schedule1);
    EXPECT_EQ(printed[1].parts.names.value(0), QStringLiteral("エンジンオイル"));
    EXPECT_EQ(printed[1].parts.states.value(0), 2);
    EXPECT_NE(uint32_t(progress()) & print::prog1::DiagPrinted, 0u);
}

// The print button of the all-vehicles screen computes every row first, from the rows below the first
// screenful back to the top, and lets the screen show them before it asks.
TEST_F(VintraCommandsTest, ThePrintRunOfTheAllVehiclesScreenComputesEveryRowFirst)
{
    setSindanLimit(0);
    addVehicle(true, 0, 1);
    const std::unique_ptr<VintraSnapshot> s = scheduleOpened(VintraFamily::AllVehicles);
    ASSERT_EQ(s->engine.PartRowCount, 24);
    ASSERT_TRUE(s->grid.data[14][5].toString().isEmpty());
    recordSheets();
    int shownAt = -1;
    prompter.answer(1);
    EXPECT_EQ(VintraCmd_Click(*s, 2, ports, [&] { shownAt = int(prompter.asked.size()); }).end,
              ScreenEnd::Close);
    EXPECT_EQ(shownAt, 0) << "shown before the question";
    EXPECT_EQ(s->grid.firstRow, 0);
    for (int r = 14; r <= 21; ++r)
        EXPECT_EQ(s->grid.data[r][5].metaType().id(), QMetaType::QDate) << r;
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("愛車診断書印字確認|愛車診断書を印字します。\r\n"
                                         "プリンターに用紙をセットし印字可状態にして下さい。")});
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].body, VintraSheet::Schedule2);
    EXPECT_EQ(printed[0].parts.names.size(), s->lastIndex + 1);
}

} // namespace
} // namespace lm::test
