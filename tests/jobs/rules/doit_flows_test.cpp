// The certificate screen's fuel choice, the look-up of a typed plate's vehicle and its command buttons,
// step by step over the screen's snapshot, without the screen.
#include "jobs/intake/doit_flows.h"

#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_write.h"
#include "vehicle/capacity.h"

#include "jobs/intake/intake_fixture.h"

#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::test::doit_flows_test
{
namespace
{

using namespace Qt::StringLiterals;
using intake::CommandStep;
using intake::DoitFields;
using intake::DoitSettings;
using intake::DoitState;
using intake::kTrue;
using intake::LookupStep;
using intake::Registered;
using intake::RegisterResult;

TEST(DoitFuelChoice, TheFuelSetsTheUnitItNeedsAndIsThenChecked)
{
    const struct {
        QString tag;
        int shownUnit;
        QString fuelCode;
        int unit;
        bool checkDue;
    } cases[] = {
        {QString(), 0, u"00009"_s, -1, false},        // no fuel: 該当なし, nothing more
        {u"   "_s, 1, u"00009"_s, -1, false},         // blanks are no fuel
        {u"00006電気"_s, 0, u"00006"_s, 1, true},     // electric: kilowatts
        {u"00006電気"_s, 1, u"00006"_s, -1, true},    // already kilowatts
        {u"00001ガソリン"_s, 1, u"00001"_s, 0, true}, // back to litres
        {u"00002"_s, 0, u"00002"_s, -1, true},
        {u"00003"_s, 1, u"00003"_s, -1, true}, // a fuel of no unit leaves it
    };
    for (const auto& c : cases) {
        DoitFields f;
        f.imText1[12].Tag = c.tag;
        DoitState s;
        const intake::FuelChoice r = intake::Fuel_Chosen(f, s, c.shownUnit);
        SCOPED_TRACE(c.tag.toStdString());
        EXPECT_EQ(s.FuelCode, c.fuelCode);
        EXPECT_EQ(r.unit, c.unit);
        EXPECT_EQ(r.checkDue, c.checkDue);
        if (c.checkDue) {
            EXPECT_EQ(r.fuelCode, c.fuelCode.toInt());
        }
    }
}

TEST(DoitFuelChoice, AFuelTheModelCodesRegulationDoesNotAllowBecomesNone)
{
    // Row 6 of the regulations holds the model prefix KDX and allows fuel column 1 only.
    ExhaustRelation relation;
    relation.marks[6] = u"KDX:"_s;
    relation.fuel[6][1] = 1;
    const struct {
        const char* what;
        QString model;
        QString engineKind;
        int kw;
        QString fuel;
        bool toNone;
    } cases[] = {
        {"allowed fuel", u"KDX-GDJ150W"_s, u"00007"_s, 0, u"00001"_s, false},
        {"refused fuel", u"KDX-GDJ150W"_s, u"00007"_s, 0, u"00002"_s, true},
        {"no model prefix", u"KDXGDJ"_s, u"00007"_s, 0, u"00002"_s, false},
        {"no engine kind", u"KDX-GDJ150W"_s, u"00009"_s, 0, u"00002"_s, false},
        {"kilowatts", u"KDX-GDJ150W"_s, u"00007"_s, 1, u"00002"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DoitFields f;
        f.imText1[4].Text = u"普通"_s;
        f.imText1[9].Text = c.model;
        DoitState s;
        s.EngineKinds[0] = c.engineKind;
        s.DispUnitKw = uint8_t(c.kw);
        s.FuelCode = c.fuel;
        const intake::FuelCheckStep step = intake::Fuel_CheckChosen(f, s, -1, c.fuel.toInt(), relation);
        EXPECT_EQ(step.toNone, c.toNone);
        EXPECT_EQ(!step.message.isEmpty(), c.toNone);
        EXPECT_EQ(s.FuelCode, c.toNone ? u"00009"_s : c.fuel);
    }
}

// As the screen runs it, a refused fuel is told under the fuel messages' title; an allowed one tells
// nothing.
TEST(DoitFuelChoice, ARefusedFuelIsToldWhenTheScreenChecksIt)
{
    ExhaustRelation relation;
    relation.marks[6] = u"KDX:"_s;
    relation.fuel[6][1] = 1;
    for (const QString& fuel : {u"00002"_s, u"00001"_s}) {
        SCOPED_TRACE(fuel.toStdString());
        test::ScriptedPrompter prompter;
        DoitFields f;
        f.imText1[4].Text = u"普通"_s;
        f.imText1[9].Text = u"KDX-GDJ150W"_s;
        DoitState s;
        s.EngineKinds[0] = u"00007"_s;
        s.FuelCode = fuel;
        const intake::FuelCheckStep step = intake::FuelFlow_CheckChosen(f, s, -1, fuel.toInt(), relation);
        if (step.toNone) {
            ASSERT_EQ(prompter.asked.size(), 1);
            EXPECT_EQ(prompter.last().title, u"燃料種類ｴﾗｰ！"_s);
            EXPECT_EQ(prompter.last().text, step.message);
            EXPECT_FALSE(step.message.isEmpty());
        } else {
            EXPECT_TRUE(prompter.asked.isEmpty());
        }
        EXPECT_EQ(step.toNone, fuel == u"00002"_s);
    }
}

// The offer of the data saved on the outside system's PC names the system full-width; only yes reads it.
// The found vehicle's notice is told under its title.
TEST(DoitVehicleLookup, TheSavedDataOfferAndTheFoundNoticeAreTold)
{
    DoitSettings set;
    set.LinkSystemName = u"ABC"_s;
    for (const int answer : {int(AnsYes), int(AnsNo)}) {
        test::ScriptedPrompter prompter;
        prompter.answer(answer);
        EXPECT_EQ(intake::SavedDataFlow_Accept(set), answer == AnsYes);
        EXPECT_EQ(prompter.titledTexts(),
                  QStringList{u"ヴァントレル側データ読み込み確認|"
                              u"前回入庫時にヴァントレル側PCへ保存したデータが存在します｡\r\n"
                              u"それを読み込めばヴァントレル側の検査業務は問題なく行えますが\r\n"
                              u"ＡＢＣ連動機能の対象になりません｡\r\n"
                              u"前回入庫時にヴァントレル側PCへ保存したデータを読み込みますか？"_s});
    }
    test::ScriptedPrompter prompter;
    intake::VehicleLookupFlow_TellFound(u"登録済みの車両です｡"_s);
    EXPECT_EQ(prompter.titledTexts(), QStringList{u"登録済み車両|登録済みの車両です｡"_s});
}

TEST(DoitVehicleLookup, AFoundVehicleIsFilledOfferedOrLeftToTheHost)
{
    const struct {
        const char* what;
        int index, kokyaku, sharyo;
        int linkKind, link;
        LookupStep step;
        int newInput;
    } cases[] = {
        {"nothing saved", 0, 0, 0, 0, 0, LookupStep::NewInput, kTrue},
        {"customer only", 0, kTrue, 0, 1, 0, LookupStep::NewInput, kTrue},
        {"nothing, host asked for every plate", 0, 0, 0, 1, 38, LookupStep::HostRequest, 0},
        {"on the board", kTrue, 0, 0, 1, 5, LookupStep::Fill, 0},
        {"saved, no outside system", 0, kTrue, kTrue, 0, 0, LookupStep::Fill, 0},
        {"saved, host asked for every plate", 0, kTrue, kTrue, 1, 38, LookupStep::Fill, 0},
        {"saved, outside system", 0, kTrue, kTrue, 1, 5, LookupStep::OfferSaved, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DoitState s;
        s.NewInput = 5; // what the step leaves alone shows
        s.IndexFound = c.index;
        s.KokyakuFound = c.kokyaku;
        s.SharyoFound = c.sharyo;
        DoitSettings set;
        set.LinkCpuKind = c.linkKind;
        set.LinkCpu = c.link;
        EXPECT_EQ(intake::VehicleLookup_Step(s, set), c.step);
        EXPECT_EQ(s.NewInput, c.newInput);
    }
    DoitState s;
    s.NewInput = kTrue;
    EXPECT_EQ(intake::VehicleLookup_Answer(s, false), LookupStep::Declined);
    EXPECT_EQ(s.NewInput, kTrue);
    EXPECT_EQ(intake::VehicleLookup_Answer(s, true), LookupStep::Fill);
    EXPECT_EQ(s.NewInput, 0);
    DoitSettings set;
    EXPECT_EQ(intake::VehicleLookup_Declined(set), intake::LookupFocus::OrderNo);
    set.LinkSearchKey = 1;
    EXPECT_EQ(intake::VehicleLookup_Declined(set), intake::LookupFocus::RequestButton);
}

TEST(DoitVehicleLookup, TheOrderNumberIsForgottenWhereItCanBeEnteredAndARefusedNewVehicleCloses)
{
    DoitFields f;
    f.imText2[0].Text = u"123456"_s;
    f.imText2[0].Enabled = false;
    intake::VehicleLookup_Begin(f);
    EXPECT_EQ(f.imText2[0].Text, u"123456"_s);
    f.imText2[0].Enabled = true;
    intake::VehicleLookup_Begin(f);
    EXPECT_TRUE(f.imText2[0].Text.isEmpty());

    const struct {
        int cancelled, index, linkKind;
        bool closes;
    } cases[] = {{kTrue, 0, 0, true}, {0, 0, 0, false}, {kTrue, kTrue, 0, false}, {kTrue, 0, 1, false}};
    for (const auto& c : cases) {
        DoitState s;
        s.IntakeCancelled = c.cancelled;
        s.IndexFound = c.index;
        DoitSettings set;
        set.LinkCpuKind = c.linkKind;
        EXPECT_EQ(intake::VehicleLookup_AfterCheck(s, set).end, c.closes ? ScreenEnd::Close : ScreenEnd::Stay)
            << c.cancelled << c.index << c.linkKind;
    }
}

TEST(DoitCommands, EachButtonAsksForItsStepAndCancelCleansUpAfterTheHost)
{
    const struct {
        const char* what;
        int index;
        bool running;
        int linkKind, hostRequested, formMode;
        QString plateText;
        CommandStep step;
        bool cancelExchange, deleteJob;
    } cases[] = {
        {"register", 0, false, 0, 0, 0, {}, CommandStep::Register, false, false},
        {"register and print", 3, false, 0, 0, 0, {}, CommandStep::Register, false, false},
        {"number change", 0, false, 0, 0, 1, {}, CommandStep::NumberChange, false, false},
        {"number change and print", 3, false, 0, 0, 1, {}, CommandStep::NumberChange, false, false},
        {"reader", 2, false, 0, 0, 0, {}, CommandStep::Reader, false, false},
        {"no such button", 4, false, 0, 0, 0, {}, CommandStep::None, false, false},
        {"cancel", 1, false, 0, 0, 0, u"品川"_s, CommandStep::Cancel, false, false},
        {"cancel a host job", 1, false, 1, kTrue, 0, u"品川"_s, CommandStep::Cancel, false, true},
        {"cancel an empty host job", 1, false, 1, kTrue, 0, {}, CommandStep::Cancel, false, false},
        {"cancel without the host", 1, false, 0, kTrue, 0, u"品川"_s, CommandStep::Cancel, false, false},
        {"cancel a running exchange", 1, true, 1, kTrue, 0, u"品川"_s, CommandStep::HostCancel, true, false},
        {"running, no host link", 1, true, 0, 0, 0, {}, CommandStep::HostCancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int field = 0; field <= 4; ++field) {
            DoitFields f;
            f.imText1[size_t(field)].Text = c.plateText;
            DoitState s;
            s.HostRequested = c.hostRequested;
            s.FormMode = c.formMode;
            DoitSettings set;
            set.LinkCpuKind = c.linkKind;
            const intake::CommandPlan p = intake::Command_Click(c.index, f, s, set, c.running);
            EXPECT_EQ(p.step, c.step) << field;
            EXPECT_EQ(p.cancelExchange, c.cancelExchange) << field;
            EXPECT_EQ(p.deleteJob, c.deleteJob) << field;
        }
    }
}

TEST(DoitCommands, TheRegisterResultDecidesWhatTheScreenDoesNext)
{
    using intake::WriteReloaded;
    const struct {
        const char* what;
        Registered registered;
        int writeResult, index, scanUsed, photo;
        bool relock, focusRegister, close, saved, markScan, photoOut, printScreen;
    } cases[] = {
        {"refused", Registered::Kept, 0, 0, 0, 0, false, false, false, false, false, false, false},
        {"reloaded", Registered::Kept, WriteReloaded, 0, 0, 0, true, false, false, false, false, false,
         false},
        {"refused for the button", Registered::Kept, 9, 0, 0, 0, false, true, false, false, false, false,
         false},
        {"failed", Registered::Failed, 0, 0, kTrue, 1, false, false, true, false, false, false, false},
        {"saved", Registered::Written, 0, 0, 0, 0, false, false, true, true, false, false, false},
        {"saved from the scanner", Registered::Written, 0, 0, kTrue, 0, false, false, true, true, true, false,
         false},
        {"saved with photos", Registered::Written, 0, 0, 0, 1, false, false, true, true, false, true, false},
        {"saved for print", Registered::Written, 0, 3, 0, 0, false, false, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DoitState s;
        s.ScanRecordUsed = c.scanUsed;
        const intake::RegisterFinish d =
            intake::Register_Finish(RegisterResult{c.registered, c.writeResult}, s, c.index, c.photo);
        EXPECT_EQ(d.relock, c.relock);
        EXPECT_EQ(d.outcome.request.focus ==
                      std::optional(intake::DoitField{intake::DoitControl::SSCommand1, 0}),
                  c.focusRegister);
        EXPECT_EQ(d.outcome.end, c.close         ? ScreenEnd::Close
                                 : c.printScreen ? ScreenEnd::Minimise
                                                 : ScreenEnd::Stay);
        EXPECT_EQ(d.outcome.open.has_value(), c.printScreen);
        if (d.outcome.open) {
            EXPECT_EQ(d.outcome.open->id(), ScreenId::KirokuboNewForm);
            EXPECT_EQ(Screen_HandOverOf<ScreenId::KirokuboNewForm>(*d.outcome.open)->mode,
                      BookMode::EntryAfterIntake)
                << "the intake's print mode";
        }
        EXPECT_EQ(d.saved, c.saved);
        EXPECT_EQ(d.markScanTaken, c.markScan);
        EXPECT_EQ(d.photo, c.photoOut);
    }
}

TEST(DoitCommands, AReloadThatFoundNothingRegistersAgainWithWhatWasTyped)
{
    using intake::WriteReloaded;
    const RegisterResult reloaded{Registered::Kept, WriteReloaded};
    DoitState s;
    EXPECT_TRUE(intake::Register_RunAgain(reloaded, s));
    EXPECT_FALSE(intake::Register_RunAgain(RegisterResult{Registered::Kept, 0}, s));
    EXPECT_FALSE(intake::Register_RunAgain(RegisterResult{Registered::Written, WriteReloaded}, s));
    for (int DoitState::*found : {&DoitState::IndexFound, &DoitState::KokyakuFound, &DoitState::SharyoFound,
                                  &DoitState::KensaFound, &DoitState::IntakeCancelled}) {
        DoitState one;
        one.*found = kTrue;
        EXPECT_FALSE(intake::Register_RunAgain(reloaded, one));
    }
}

TEST(DoitCommands, EachButtonShowsItsHelpOrTheEntryChecksVerdict)
{
    const QString cancel0 = u"表示されている自動車検査証記載事項等のデータを登録せずに処理を中断します｡"_s;
    const QString cancel1 = u"変更した項目のデータは無効となります｡"_s;
    const QString qr = u"自動車検査証に記載されているQRバーコードを読み取るツールを起動します｡"_s;
    const QString scanner = u"自動車検査証をスキャナで読み取るツールを起動します｡"_s;
    const QString print = u"表示されている自動車検査証記載事項等のデータを指定整備記録簿へ印字します｡"_s;
    const struct {
        int index, formMode, qr, webCam, scanner;
        bool entryCheck, show;
        QString line0, line1;
    } cases[] = {
        {0, 0, 0, 0, 0, true, false, {}, {}},  // register: the check's verdict
        {0, 1, 1, 0, 0, false, false, {}, {}}, // nothing in the number change
        {1, 1, 0, 0, 0, false, true, cancel0, cancel1}, {2, 0, 1, 0, 1, false, true, qr, {}},
        {2, 0, 0, 1, 0, false, true, qr, {}},           {2, 0, 0, 0, 1, false, true, scanner, {}},
        {2, 0, 0, 0, 0, false, false, {}, {}}, // no reader: the lines stay as they are
        {3, 0, 0, 0, 0, false, true, print, {}},
    };
    for (const auto& c : cases) {
        DoitState s;
        s.FormMode = c.formMode;
        DoitSettings set;
        set.QrLink = c.qr;
        set.WebCamLink = c.webCam;
        set.ScannerLink = c.scanner;
        const intake::CommandFocusHelp h = intake::Command_FocusHelp(c.index, s, set);
        SCOPED_TRACE(testing::Message() << "button " << c.index << " mode " << c.formMode << " reader "
                                        << c.qr << c.webCam << c.scanner);
        EXPECT_EQ(h.entryCheck, c.entryCheck);
        EXPECT_EQ(h.show, c.show);
        if (c.show) {
            EXPECT_EQ(h.line0, c.line0);
            EXPECT_EQ(h.line1, c.line1);
        }
    }
}

TEST(DoitHostData, TheHostsDataIsReadWhereAJobIsShownAndTheDerivingRulesFollow)
{
    const struct {
        int linkKind;
        QString carId;
        bool run, readJob;
    } cases[] = {
        {0, u"品川　　 500 さ 1234"_s, false, false}, // no outside link: nothing
        {1, QString(), true, false},
        {2, u"品川　　 500 さ 1234"_s, true, true},
    };
    for (const auto& c : cases) {
        DoitState s;
        s.JobCarId = c.carId;
        DoitSettings set;
        set.LinkCpuKind = c.linkKind;
        set.LinkCpu = 13;
        const intake::HostDataPlan p = intake::HostData_Plan(s, set);
        SCOPED_TRACE(testing::Message() << "link " << c.linkKind << " job " << c.carId.toStdString());
        EXPECT_EQ(p.run, c.run);
        EXPECT_EQ(p.readJob, c.readJob);
        std::vector<std::pair<int, bool>> rules;
        for (const intake::TextFieldRule& r : p.rules)
            rules.emplace_back(r.index, r.kind == intake::TextFieldRule::Kind::Enter);
        const std::vector<std::pair<int, bool>> expected =
            c.run ? std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {4, false}, {5, false},
                                                      {6, false}, {9, true},  {19, false}}
                  : std::vector<std::pair<int, bool>>{};
        EXPECT_EQ(rules, expected);
    }
}

// The follow-up rules after a certificate reader's record is on the screen: each stage from the state the
// stage before left, and the weight box at the end.
TEST(DoitCarDeed, FollowUpRulesByWhatTheEarlierRulesFound)
{
    using K = intake::TextFieldRule::Kind;
    using Rules = std::vector<intake::TextFieldRule>;
    DoitState s;
    s.IntakeCancelled = kTrue;
    EXPECT_FALSE(intake::CarDeed_PlateRules(s)) << "a cancelled intake runs no follow-up";
    s.IntakeCancelled = 0;
    EXPECT_EQ(intake::CarDeed_PlateRules(s), (Rules{{K::Change, 1},
                                                    {K::Change, 2},
                                                    {K::Change, 4},
                                                    {K::Change, 5},
                                                    {K::Change, 6},
                                                    {K::Change, 19}}));
    s.SharyoFound = kTrue;
    EXPECT_EQ(intake::CarDeed_PlateRules(s), Rules{}) << "a found vehicle keeps its plate's values";

    const struct {
        int modelFound;
        int requester;
        Rules expected;
    } cases[] = {
        {0, 3, {{K::Enter, 9}, {K::Leave, 15}, {K::Enter, 16}, {K::Leave, 18}, {K::Enter, 21, true}}},
        {kTrue, 0, {{K::Leave, 15}, {K::Enter, 16}, {K::Leave, 18}, {K::Enter, 21, true}}},
        {0, 2, {{K::Enter, 9}, {K::Leave, 15}, {K::Leave, 18}, {K::Enter, 21, true}}},
    };
    for (const auto& c : cases) {
        DoitState m;
        m.ShashuFound = c.modelFound;
        DoitSettings set;
        set.CertReaderRequester = c.requester;
        EXPECT_EQ(intake::CarDeed_ModelRules(m, set), c.expected)
            << "model found " << c.modelFound << " requester " << c.requester;
    }

    DoitSettings set;
    DoitState unknown;
    EXPECT_EQ(intake::CarDeed_WeightBox(unknown, set, false, u"0"_s, u"0"_s), u"1"_s)
        << "without follow-ups the box is set";
    EXPECT_FALSE(intake::CarDeed_WeightBox(unknown, set, true, u"12345"_s, u"0"_s))
        << "neither the model nor a whole type designation: the box is left";
    EXPECT_EQ(intake::CarDeed_WeightBox(unknown, set, true, u"12345"_s, u"0012"_s), u"1"_s);
    DoitState found;
    found.ShashuFound = kTrue;
    set.AutoWeightCalc = 0;
    EXPECT_EQ(intake::CarDeed_WeightBox(found, set, true, QString(), QString()), u"0"_s);
}

// The job the host filled, read back from its real vehicle record.
class DoitHostDataReadTest : public IntakeTest
{
protected:
    void vehicle(const QDate& issue, const QDate& expiry)
    {
        exec(dbname::Kakushu, u"F車両"_s,
             u"INSERT INTO %T (車両ID, 交付日, 車検満了日, 記録簿, 型式指定, 類別区分) VALUES (?, ?, ?, 0, "
             u"'90000', '1000')"_s,
             {RegNo_Convert(CarA, 1), issue.toString(Qt::ISODate),
              expiry.isValid() ? QVariant(expiry.toString(Qt::ISODate)) : QVariant()});
        addSystemModel(u"90000"_s, u"1000"_s);
    }
    intake::DoitSnapshot readBack(int host)
    {
        intake::DoitSnapshot snap;
        snap.s.JobCarId = CarA;
        snap.s.NewInput = kTrue;
        snap.s.IntakeCheckPending = 1;
        EXPECT_TRUE(intake::Doit_Read(0, snap));
        DoitSettings set;
        set.LinkCpuKind = 1;
        set.LinkCpu = host;
        intake::HostData_Read(snap, set, Today, ExhaustRelation{});
        EXPECT_EQ(snap.s.NewInput, 0);
        EXPECT_EQ(snap.s.IntakeCheckPending, 0);
        EXPECT_TRUE(prompter.asked.isEmpty());
        return snap;
    }
};

TEST_F(DoitHostDataReadTest, Host13ProposesTheExpiryTheHostLeftEmpty)
{
    vehicle(QDate(2021, 3, 15), QDate());
    EXPECT_EQ(readBack(13).f.imDate1[2].Value, QDate(2025, 3, 14));
}

TEST_F(DoitHostDataReadTest, OtherHostsAndAGivenExpiryKeepTheDate)
{
    vehicle(QDate(2021, 3, 15), QDate());
    EXPECT_FALSE(readBack(1).f.imDate1[2].Value.isValid());
    exec(dbname::Kakushu, u"F車両"_s, u"UPDATE %T SET 車検満了日 = ?"_s,
         {u"2024-07-03"_s}); // a month ahead: no intake question
    EXPECT_EQ(readBack(13).f.imDate1[2].Value, QDate(2024, 7, 3));
}

// What the screen's commands ask and refuse, each through the prompter: the reader's offer, a link this
// version lacks, the motorcycle book for another vehicle, a plate the number change refuses, a capacity
// formula refused.
TEST(DoitCommandFlows, TheReaderOfferIsAskedOnlyWhenThePlanAsks)
{
    intake::ReaderOfferPlan ask;
    ask.offer = intake::ReaderOffer::Ask;
    ask.question = u"車検証を読み取りますか？"_s;
    for (const int answer : {int(AnsYes), int(AnsNo)}) {
        test::ScriptedPrompter prompter;
        prompter.answer(answer);
        EXPECT_EQ(intake::ReaderOfferFlow_Ask(ask), answer == AnsYes);
        EXPECT_EQ(prompter.titledTexts(), QStringList{u"車両登録方法確認|車検証を読み取りますか？"_s});
    }
    for (const intake::ReaderOffer other : {intake::ReaderOffer::None, intake::ReaderOffer::ApplyScan}) {
        test::ScriptedPrompter prompter;
        prompter.defaultAnswer = AnsYes;
        intake::ReaderOfferPlan plan;
        plan.offer = other;
        EXPECT_FALSE(intake::ReaderOfferFlow_Ask(plan));
        EXPECT_TRUE(prompter.asked.isEmpty());
    }
}

TEST(DoitCommandFlows, RefusalsAreToldUnderTheirTitles)
{
    test::ScriptedPrompter prompter;
    intake::NotBuilt_Tell(u"車検証読取"_s);
    EXPECT_EQ(prompter.titledTexts().last(),
              u"自動車検査証入力|車検証読取はこのバージョンに組み込まれていません｡"_s);

    // The motorcycle book (code 3) of the record-book list for a car; a two-wheeler keeps it.
    EXPECT_TRUE(intake::RecordBookFlow_Refused(2, 3, 0, u"00003"_s, u"二輪"_s));
    EXPECT_EQ(prompter.titledTexts().last(),
              u"記録簿の種類|記録簿｢二輪｣はオートバイ専用です！\r\n変更する前の記録簿に戻します｡"_s);
    prompter.asked.clear();
    EXPECT_FALSE(intake::RecordBookFlow_Refused(2, 3, 2, u"00003"_s, u"二輪"_s));
    EXPECT_FALSE(intake::RecordBookFlow_Refused(2, 3, 0, u"00001"_s, u"乗用"_s));
    EXPECT_TRUE(prompter.asked.isEmpty());

    // A number change to a plate without its serial; a new plate is told nothing.
    DoitFields f;
    f.imText1[0].Text = u"品川"_s;
    f.imText1[1].Text = u"500"_s;
    f.imText1[2].Text = u"さ"_s;
    f.imText1[3].Text = u" "_s;
    DoitState s;
    s.CarNoBefore = u"品川500さ1234"_s;
    EXPECT_EQ(intake::NumberChangeFlow_Check(f, s), intake::NumberChangeStep::Refused);
    EXPECT_EQ(prompter.titledTexts(), QStringList{u"車両登録番号入力|車両登録番号が間違っています！"_s});
    prompter.asked.clear();
    f.imText1[3].Text = u"12"_s;
    EXPECT_EQ(intake::NumberChangeFlow_Check(f, s), intake::NumberChangeStep::Change);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST(DoitCommandFlows, ARefusedCapacityFormulaIsTold)
{
    test::ScriptedPrompter prompter;
    const CapacityLeave refused = intake::CapacityFlow_OnLeave(u"100"_s);
    EXPECT_FALSE(refused.accepted);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, capacityMessageTitle());
    EXPECT_EQ(prompter.last().text, refused.message);
    prompter.asked.clear();
    EXPECT_TRUE(intake::CapacityFlow_OnLeave(u"2+3"_s).accepted);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::test::doit_flows_test
