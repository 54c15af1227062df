// The insurance application's rules over its snapshot, on a job of the test databases: the opening's
// lists and preselection, the premium by class, period, island kind and start date, the class moved to
// the head of its island kind on a confirmed choice only, and the save, print and send with their marks.
#include "hokprt_fixture.h"

#include "platform/dao/lock_file.h"
#include "print/marks.h"
#include "store/db_error.h"
#include "support/late_commit.h"

namespace lm::test::hokprt_screen_test
{
namespace
{

using namespace lm::forms;

const QString kPrivateCar = QStringLiteral("自家用 乗用自動車(本土)");

TEST_F(HokprtTest, OpensWithTheListsAndThePreselectedClass)
{
    addInsuredJob();
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(s.classes.size(), 12);
    EXPECT_EQ(s.className(), kPrivateCar);
    EXPECT_EQ(s.classLines.head, QStringLiteral("自家用"));
    EXPECT_EQ(s.classLines.tail, QStringLiteral("乗用自動車"));
    EXPECT_EQ(s.insurers, (QStringList{QStringLiteral("あおば損害保険;あおば損害保険株式会社"),
                                       QStringLiteral("みどり海上火災保険;みどり海上火災保険株式会社"),
                                       QStringLiteral("さくら共済;設定なし")}));
    EXPECT_EQ(s.bases,
              (QStringList{QStringLiteral("東京都"), QStringLiteral("千葉県"), QStringLiteral("該当なし")}));
    EXPECT_EQ(s.fee, 1600);
    EXPECT_EQ(s.name, QStringLiteral("株式会社依頼")) << "the requester is the policyholder";
    EXPECT_EQ(s.privateBusiness, QStringLiteral("自家用"));
    EXPECT_FALSE(s.sendMode);
    EXPECT_EQ(s.specialUses.last(), QStringLiteral("該当なし;  "));

    // Choosing a period gives the premium, the net premium and the end date.
    s.start = QDate(2023, 2, 28);
    choosePeriod(s, 1);
    EXPECT_EQ(s.premium, 11500);
    EXPECT_EQ(s.net, 9900);
    EXPECT_EQ(s.end, QDate(2024, 2, 29));
    // Another island kind: the suffix, the kind's classes, no class when the kind lacks it.
    chooseBase(s, 0);
    s.rateKind = 1;
    RateKind_Chosen(s, settings());
    EXPECT_EQ(s.baseText, QStringLiteral("東京都 離島"));
    EXPECT_EQ(s.classes.size(), 5);
    EXPECT_EQ(s.cls, -1);
    s.rateKind = 0;
    RateKind_Chosen(s, settings());
    EXPECT_EQ(s.baseText, QStringLiteral("東京都"));
}

// The screen's opening, its field rules and its code lists run as flows that leave no job database open
// behind them (nor this workstation's entry in its lock file), and a rule's database failure is reported
// under the screen's title.
TEST_F(HokprtTest, TheScreensStepsLeaveNoDatabaseOpenAndReportAFailure)
{
    addInsuredJob();
    const auto closed = [this] {
        return storeState().IndexDbOpen == 0 &&
               dao::LockFile_Read(dao::LockFile_PathFor(dbFile(dbname::Index))).isEmpty();
    };
    HokprtSnap s;
    s.carId = s.carIdDisp = CarA;
    EXPECT_EQ(HokprtFlow_Open(s, settings(), env::now().date()).end, ScreenEnd::Stay);
    EXPECT_TRUE(closed()) << "after the opening";
    int show = 0;
    EXPECT_EQ(HokprtFlow_Rule([&] { ASSERT_EQ(IndexDB_Open(show), 0); }), ScreenOutcome<>::stay());
    EXPECT_TRUE(closed()) << "after a rule";
    prompter.asked.clear();
    EXPECT_EQ(HokprtFlow_Rule([&] {
                  ASSERT_EQ(IndexDB_Open(show), 0);
                  throw DbError::fromResult(DbNotFound, QStringLiteral("F保険"),
                                            QStringLiteral("a failed read"));
              }),
              ScreenOutcome<>::close());
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, kHokprtTitle);
    EXPECT_TRUE(closed()) << "after a failed rule";

    const QString business = s.privateBusiness;
    HokCodePick none = HokprtFlow_PickCode(s, 7, [&] {
        EXPECT_EQ(IndexDB_Open(show), 0);
        return HokCodePick{};
    });
    EXPECT_FALSE(none.chosen);
    EXPECT_EQ(s.privateBusiness, business) << "nothing chosen, nothing changed";
    EXPECT_TRUE(closed()) << "after a list closed without a choice";
    const HokCodePick picked = HokprtFlow_PickCode(s, 7, [&] {
        EXPECT_EQ(IndexDB_Open(show), 0);
        return HokCodePick{
            .chosen = true, .code = 2, .text = QStringLiteral("事業用"), .tag = QStringLiteral("2")};
    });
    EXPECT_TRUE(picked.chosen);
    EXPECT_EQ(s.privateBusiness, QStringLiteral("事業用"));
    EXPECT_EQ(s.privateBusinessTag, QStringLiteral("2"));
    EXPECT_TRUE(closed()) << "after a choice";
}

TEST_F(HokprtTest, TheJaFormOffersOnlyTheJaInsurers)
{
    addInsuredJob();
    auto db = dao::Database::open(dbDir + QStringLiteral("/各種マスター.mdb"));
    db->execute(QStringLiteral("INSERT INTO M損保 (損保会社名, 優先度) VALUES ('ja共済 東京', 5)"));
    db->close();
    HokprtSnap s;
    ASSERT_EQ(open(s, true).end, ScreenEnd::Stay);
    EXPECT_EQ(s.insurers, (QStringList{QStringLiteral("ＪＡ共済連"), QStringLiteral("ja共済 東京")}));
    EXPECT_TRUE(s.specialUses.isEmpty());
}

TEST_F(HokprtTest, AMissingInsuranceRowIsNamedAndTheScreenOpens)
{
    addJob();
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("ﾃｰﾌﾞﾙ[F保険]に指定ﾚｺｰﾄﾞがありません｡"));
    EXPECT_EQ(s.className(), kPrivateCar) << "the class is still preselected";
}

TEST_F(HokprtTest, TheStartDateChoosesThePremiumTable)
{
    addInsuredJob();
    premiumRow(QStringLiteral("M保険料新"), kPrivateCar, 0, 12000, 1);
    settings::sysIni().PremiumRevisionNext = vb::toSerial(QDate(2024, 7, 1));
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    s.period = 1;
    s.start = QDate(2024, 7, 1);
    StartDate_Left(s, settings());
    EXPECT_EQ(s.premiumTable, QStringLiteral("M保険料新"));
    EXPECT_EQ(s.className(), kPrivateCar) << "the class of the same name again";
    EXPECT_EQ(s.premium, 12000);
    s.start = QDate(2024, 6, 30);
    StartDate_Left(s, settings());
    EXPECT_EQ(s.premiumTable, QStringLiteral("M保険料"));
    EXPECT_EQ(s.premium, 11500);
    settings::sysIni().PremiumRevisionNext = 0;
    s.start = QDate(2030, 1, 1);
    StartDate_Left(s, settings());
    EXPECT_EQ(s.premiumTable, QStringLiteral("M保険料"));
}

TEST_F(HokprtTest, AnEmptyPremiumCellGivesZeroAndTheSaveRefusesIt)
{
    addInsuredJob();
    auto db = dao::Database::open(dbDir + QStringLiteral("/保険料.mdb"));
    db->execute(QStringLiteral("UPDATE M保険料 SET \"13ヶ月\" = NULL WHERE 車種 = ?"), {kPrivateCar});
    db->close();
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    s.start = QDate(2024, 7, 1);
    choosePeriod(s, 2);
    EXPECT_EQ(s.premium, 0);
    EXPECT_EQ(s.net, 0);
    s.insurer = 0;
    chooseBase(s, 0);
    prompter.asked.clear();
    const std::optional<ScreenOutcome<>> stopped = Hokprt_Save(s, settings(), 2);
    ASSERT_TRUE(stopped.has_value());
    EXPECT_EQ(stopped->end, ScreenEnd::Stay);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("設定ｴﾗｰ"));
    EXPECT_TRUE(
        prompter.asked[0].text.startsWith(QStringLiteral("保険料または手数料が正しくありません。\n")));
}

TEST_F(HokprtTest, AConfirmedClassLeadsItsIslandKindOnly)
{
    addInsuredJob();
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    const QStringList before0 = priorities(0), before1 = priorities(1);
    s.cls = int(s.classes.indexOf(QStringLiteral("小二")));
    Class_Chosen(s, settings(), false);
    EXPECT_EQ(priorities(0), before0) << "browsing the list changes nothing";
    Class_Chosen(s, settings(), true);
    const QStringList after = priorities(0);
    EXPECT_EQ(after.first(), QStringLiteral("小二=1"));
    EXPECT_EQ(after[1], before0[0].section(u'=', 0, 0) + QStringLiteral("=2"));
    EXPECT_EQ(after.last(), before0.last()) << "the classes behind it keep their places";
    EXPECT_EQ(priorities(1), before1) << "the other island kinds stay";
    EXPECT_EQ(s.classes.value(s.cls), QStringLiteral("小二"))
        << "the list keeps its order until filled again";
}

// A filled application of CarA: start, period, base location, insurer.
void fill(HokprtSnap& s)
{
    s.start = QDate(2024, 7, 1);
    s.period = 3;
    s.base = 0;
    s.baseText = QStringLiteral("東京都");
    s.insurer = 0;
    s.certificate = QStringLiteral("C-100");
}

TEST_F(HokprtTest, RegisteredThenPrintedMarksOneThenTwo)
{
    addInsuredJob();
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    fill(s);
    Premium_Lookup(s, settings(), 0);
    ASSERT_EQ(s.premium, 17650);
    EXPECT_FALSE(Hokprt_Save(s, settings(), 2).has_value());
    HokenRec h = storedInsurance();
    EXPECT_EQ(h.集計識別, 1);
    EXPECT_EQ(h.保険月数, 3);
    EXPECT_EQ(h.営業保険料.toDouble(), 17650);
    EXPECT_EQ(h.保険会社名2, QStringLiteral("あおば損害保険"));
    EXPECT_EQ(h.証明書番号2, QStringLiteral("C-100"));
    EXPECT_EQ(h.保険期間至, QDateTime(QDate(2026, 7, 1), QTime()));
    EXPECT_EQ(h.使用本拠地, QStringLiteral("東京都"));
    EXPECT_EQ(steps(2) & print::prog2::InsuranceEntered, print::prog2::InsuranceEntered);
    EXPECT_EQ(steps(1) & print::prog1::InsurancePrinted, 0u);

    prompter.answer(AnsOk);
    ASSERT_FALSE(Hokprt_Save(s, settings(), 0).has_value())
        << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(storedInsurance().集計識別, 1) << "not printed yet";
    EXPECT_EQ(Hokprt_Print(s, settings()).end, ScreenEnd::Close);
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(storedInsurance().集計識別, 2);
    EXPECT_NE(steps(1) & print::prog1::InsurancePrinted, 0u);
    // A later registration keeps 2.
    EXPECT_FALSE(Hokprt_Save(s, settings(), 2).has_value());
    EXPECT_EQ(storedInsurance().集計識別, 2);
}

TEST_F(HokprtTest, TheSaveKeepsWhatAnotherStationStoredInTheInsuranceAndBoardRows)
{
    // The workspace of this test waits for the other station's lock as long as a workstation would.
    AllDB_Close();
    storeState().workspace.reset();
    dao::Workspace::setBusyTimeoutMs(10000);
    HokenRec opened;
    opened.保険会社名1 = QStringLiteral("前の保険");
    addInsuredJob(opened);
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    fill(s);
    Premium_Lookup(s, settings(), 0);
    // After the screen opened, the line import, the certificate issue and the e-JIBAI return stored theirs.
    exec(dbname::Index, QStringLiteral("F保険"),
         QStringLiteral("UPDATE %T SET 完成検査日 = ?, 証明書番号1 = ?, 標章 = 1 WHERE 車両ID = ?"),
         {QDateTime(QDate(2024, 6, 10), QTime()), QStringLiteral("J-4242"), RegNo_Convert(CarA, 1)});
    // And while the save starts, another workstation is committing a step of the job's board row.
    test::LateCommit other(dbFile(dbname::Index),
                           QStringLiteral("UPDATE Fインデックス SET 進捗状況1 = IFNULL(進捗状況1, 0) | 256"));
    const std::optional<ScreenOutcome<>> stopped = Hokprt_Save(s, settings(), 2);
    other.join();
    EXPECT_FALSE(stopped.has_value()) << prompter.titledTexts().join(u'\n').toStdString();
    const HokenRec h = storedInsurance();
    EXPECT_EQ(h.完成検査日, QDateTime(QDate(2024, 6, 10), QTime()));
    EXPECT_EQ(h.証明書番号1, QStringLiteral("J-4242"));
    EXPECT_EQ(h.保険会社名1, QStringLiteral("前の保険"));
    EXPECT_EQ(h.標章, 1);
    EXPECT_EQ(h.証明書番号2, QStringLiteral("C-100")) << "the application's own set";
    EXPECT_EQ(h.保険期間至, QDateTime(QDate(2026, 7, 1), QTime()));
    EXPECT_NE(steps(1) & 256u, 0u) << "the other station's step stands";
    EXPECT_NE(steps(2) & print::prog2::InsuranceEntered, 0u);
    EXPECT_EQ(s.hoken.証明書番号1, QStringLiteral("J-4242")) << "the screen takes the stored row";
}

// The application prints and records the inspection expiry it showed: another workstation's correction of
// it since the screen opened refuses the print before anything is stored, naming the value, and offers to
// reload; registered without a print, the clerk's boxes are written and the expiry keeps the other's value.
TEST_F(HokprtTest, AnExpiryChangedElsewhereRefusesThePrintAndARegistrationKeepsIt)
{
    HokenRec opened;
    opened.車検満了日 = QDateTime(QDate(2025, 7, 1), QTime());
    addInsuredJob(opened);
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    ASSERT_EQ(s.expiry, QDate(2025, 7, 1));
    fill(s);
    Premium_Lookup(s, settings(), 0);
    exec(dbname::Index, QStringLiteral("F保険"),
         QStringLiteral("UPDATE %T SET 車検満了日 = ? WHERE 車両ID = ?"),
         {QDateTime(QDate(2025, 8, 1), QTime()), RegNo_Convert(CarA, 1)});
    prompter.asked.clear();
    prompter.answer(AnsOk);
    prompter.answer(AnsNo);
    const std::optional<ScreenOutcome<>> refused = Hokprt_Save(s, settings(), 0);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("車検満了日【2025/08/01】")))
        << prompter.last().text.toStdString();
    EXPECT_FALSE(s.reloadAsked);
    HokenRec h = storedInsurance();
    EXPECT_EQ(h.証明書番号2, QString()) << "nothing stored";
    EXPECT_EQ(steps(2) & print::prog2::InsuranceEntered, 0u);

    EXPECT_FALSE(Hokprt_Save(s, settings(), 2).has_value()) << prompter.last().text.toStdString();
    h = storedInsurance();
    EXPECT_EQ(h.車検満了日, QDateTime(QDate(2025, 8, 1), QTime())) << "left alone: the other's value";
    EXPECT_EQ(h.証明書番号2, QStringLiteral("C-100")) << "the clerk's";
    EXPECT_EQ(h.使用本拠地, QStringLiteral("東京都"));
}

// The class and 種別 the application takes from the car model when it opens are proposals it prints: the
// clerk leaving one alone while another workstation stored the row's own value since the opening, the
// print is refused naming the value stored now, and a registration without a print keeps the other's value.
class HokprtProposalTest : public HokprtTest
{
protected:
    // `column` stored as `stored` when the screen opens (the proposal differs from it), then as `other` by
    // another workstation; `read` gives the column of a row.
    void proposalChangedElsewhere(const QString& column, const QVariant& stored, const QVariant& other,
                                  const QString& refusal,
                                  const std::function<QVariant(const HokenRec&)>& read)
    {
        addInsuredJob();
        const QString update =
            QStringLiteral("UPDATE %T SET ") + column + QStringLiteral(" = ? WHERE 車両ID = ?");
        exec(dbname::Index, QStringLiteral("F保険"), update, {stored, RegNo_Convert(CarA, 1)});
        HokprtSnap s;
        ASSERT_EQ(open(s).end, ScreenEnd::Stay);
        HokenRec proposed = s.hoken;
        Hokprt_PutApplication(proposed, s);
        ASSERT_NE(read(proposed), stored) << "the screen proposes another value";
        fill(s);
        Premium_Lookup(s, settings(), 0);
        exec(dbname::Index, QStringLiteral("F保険"), update, {other, RegNo_Convert(CarA, 1)});
        prompter.asked.clear();
        prompter.answer(AnsOk);
        prompter.answer(AnsNo);
        const std::optional<ScreenOutcome<>> refused = Hokprt_Save(s, settings(), 0);
        ASSERT_TRUE(refused.has_value()) << "printed over the other's value";
        EXPECT_TRUE(prompter.last().text.contains(refusal)) << prompter.last().text.toStdString();
        EXPECT_EQ(read(storedInsurance()), other) << "nothing stored";

        EXPECT_FALSE(Hokprt_Save(s, settings(), 2).has_value()) << prompter.last().text.toStdString();
        const HokenRec h = storedInsurance();
        EXPECT_EQ(read(h), other) << "left alone: the other's value";
        EXPECT_EQ(h.証明書番号2, QStringLiteral("C-100")) << "the clerk's";
    }
};

TEST_F(HokprtProposalTest, AClassPreselectedFromTheModelAndStoredElsewhereRefusesThePrintAndIsKept)
{
    proposalChangedElsewhere(QStringLiteral("保険料車種"), QStringLiteral(""), QStringLiteral("他端末の車種"),
                             QStringLiteral("保険料車種【他端末の車種】"),
                             [](const HokenRec& h) { return QVariant(h.保険料車種); });
}

TEST_F(HokprtProposalTest, AKindTakenFromTheModelAndStoredElsewhereRefusesThePrintAndIsKept)
{
    proposalChangedElsewhere(QStringLiteral("種別"), 9, 7, QStringLiteral("種別【7】"),
                             [](const HokenRec& h) { return QVariant(int(h.種別)); });
}

// The tally mark is the rows' as stored when the application is registered: a printed mark (2) the insurance
// row holds, stored by another workstation's print since the screen opened, is never lowered to a
// registration's 1, whatever the board row's bit says.
TEST_F(HokprtTest, ARegistrationNeverLowersThePrintedTallyMarkTheRowHolds)
{
    addInsuredJob();
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    fill(s);
    Premium_Lookup(s, settings(), 0);
    exec(dbname::Index, QStringLiteral("F保険"),
         QStringLiteral("UPDATE %T SET 集計識別 = 2 WHERE 車両ID = ?"), {RegNo_Convert(CarA, 1)});
    ASSERT_EQ(steps(1) & print::prog1::InsurancePrinted, 0u);
    EXPECT_FALSE(Hokprt_Save(s, settings(), 2).has_value()) << prompter.last().text.toStdString();
    EXPECT_EQ(storedInsurance().集計識別, 2);
    EXPECT_EQ(storedInsurance().証明書番号2, QStringLiteral("C-100")) << "the clerk's";
}

// CarA's application filled, priced and saved before its print.
class HokprtPrintTest : public HokprtTest
{
protected:
    void SetUp() override
    {
        HokprtTest::SetUp();
        addInsuredJob();
        ASSERT_EQ(open(s).end, ScreenEnd::Stay);
        fill(s);
        Premium_Lookup(s, settings(), 0);
        prompter.answer(AnsOk);
        ASSERT_FALSE(Hokprt_Save(s, settings(), 0).has_value());
    }
    HokprtSnap s;
};

TEST_F(HokprtPrintTest, WithoutAPrinterTheApplicationIsSavedButNotMarkedPrinted)
{
    const ScreenOutcome<> end = withoutPrinter([&] { return Hokprt_Print(s, settings()); });
    EXPECT_EQ(end.end, ScreenEnd::Close);
    EXPECT_EQ(steps(1) & print::prog1::InsurancePrinted, 0u);
    EXPECT_NE(steps(2) & print::prog2::InsuranceEntered, 0u);
    EXPECT_EQ(storedInsurance().集計識別, 1);
    EXPECT_TRUE(pdfs().isEmpty());
}

TEST_F(HokprtPrintTest, AMarkThatFailsAfterThePrintSaysPrintedButNotMarked)
{
    ScreenOutcome<> end;
    {
        WriteLock lock(dbFile(dbname::Index)); // another workstation holds the board now
        end = Hokprt_Print(s, settings());
    }
    EXPECT_EQ(end.end, ScreenEnd::Close);
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("自賠責保険申込書は印字しましたが印字済みの記録ができませんでした｡\r\n"
                             "もう一度印字し直して下さい｡"));
    // Neither the bit nor the tally mark: the commit held both.
    EXPECT_EQ(steps(1) & print::prog1::InsurancePrinted, 0u);
    EXPECT_EQ(storedInsurance().集計識別, 1);
    EXPECT_EQ(s.hoken.集計識別, 1);
}

TEST_F(HokprtTest, TheSendStartsTheLauncherWithOneArgumentAndMarksTheJob)
{
    const QString launcher = installLauncher();
    addInsuredJob();
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    fill(s);
    Insurer_Chosen(s, settings(), false);
    ASSERT_TRUE(s.sendMode) << "あおば has an e-JIBAI code";
    EXPECT_EQ(s.insurerTag, QStringLiteral("02"));
    EXPECT_EQ(s.agencyCodes, (QStringList{QStringLiteral("品川支社"), QStringLiteral("営業一課"),
                                          QStringLiteral("A7788120"), QStringLiteral("0100")}));
    Premium_Lookup(s, settings(), 0);
    writeFile(settings::paths().DataDir + QStringLiteral("/車名(eJIBAI).ini"), "[車名変換]\r\n");
    ASSERT_FALSE(Hokprt_Save(s, settings(), 0).has_value());
    EXPECT_EQ(Hokprt_Send(s, settings(), {}).end, ScreenEnd::Close);
    const QString data = settings::paths().DataDir;
    EXPECT_EQ(recordedArguments(launcher), QStringList{data + QStringLiteral("/e-jibaiurl.ini;") + data +
                                                       QStringLiteral("/e_jibaiprm.ini")});
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/e_jibaiprm.ini")))
        << "removed once the launcher returned";
    EXPECT_NE(steps(1) & print::prog1::InsurancePrinted, 0u);
    EXPECT_NE(steps(2) & print::prog2::InsuranceEJibai, 0u);
    EXPECT_EQ(storedInsurance().集計識別, 0) << "a send leaves the tally mark as read";
}

TEST_F(HokprtTest, AChassisNumberThatCannotNameTheReturnFileSendsNothing)
{
    const QString launcher = installLauncher();
    addInsuredJob();
    vehicle.車台番号 = QStringLiteral("AB/12");
    writeVehicle();
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    fill(s);
    Insurer_Chosen(s, settings(), false);
    Premium_Lookup(s, settings(), 0);
    writeFile(settings::paths().DataDir + QStringLiteral("/車名(eJIBAI).ini"), "[車名変換]\r\n");
    ASSERT_FALSE(Hokprt_Save(s, settings(), 0).has_value());
    prompter.asked.clear();
    EXPECT_EQ(Hokprt_Send(s, settings(), {}).end, ScreenEnd::Stay);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.asked[0].text.startsWith(QStringLiteral("車台番号に使えない文字があるため")));
    EXPECT_FALSE(recordedArguments(launcher, 500));
    EXPECT_EQ(steps(1) & print::prog1::InsurancePrinted, 0u);
    EXPECT_FALSE(QFile::exists(settings::paths().DataDir + QStringLiteral("/e_jibaiprm.ini")));
}

TEST_F(HokprtTest, AValueTheFileCannotCarrySendsNothingAndNamesTheFieldAndTheCharacter)
{
    // 𠮷 (common in family names) and letters such as é have no CP932 form: the insurer would receive "?".
    struct Case {
        QString field, character; // the character with its code point, as the message names it
        std::function<void(HokprtSnap&)> type;
        std::function<void()> stored = {}; // what the job holds before the screen opens
    };
    const Case cases[] = {
        {QStringLiteral("契約者の氏名"), QStringLiteral("𠮷」(U+20BB7"),
         [](HokprtSnap& s) { s.name = QStringLiteral("𠮷田　太郎"); }},
        {QStringLiteral("契約者の住所"), QStringLiteral("ñ」(U+00F1"),
         [](HokprtSnap& s) { s.address = QStringLiteral("東京都品川区España通り1"); }},
        {QStringLiteral("カナ氏名"), QStringLiteral("😀」(U+1F600"),
         [](HokprtSnap& s) {
             s.ja = true;
             s.kana = QStringLiteral("ﾖｼﾀﾞ😀");
         }},
        {QStringLiteral("車台番号"), QStringLiteral("é」(U+00E9"),
         [](HokprtSnap& s) { s.chassis = QStringLiteral("ABé-1"); }},
        // Last: the car name goes as the vehicle's model database names it when the conversion file has
        // no entry.
        {QStringLiteral("車名"), QStringLiteral("é」(U+00E9"), [](HokprtSnap&) {},
         [this] {
             vehicle.車種DB = QStringLiteral("Mégane");
             writeVehicle();
         }},
    };
    const QString launcher = installLauncher();
    addInsuredJob();
    writeFile(settings::paths().DataDir + QStringLiteral("/車名(eJIBAI).ini"), "[車名変換]\r\n");
    const QString paramFile = settings::paths().DataDir + QStringLiteral("/e_jibaiprm.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        if (c.stored)
            c.stored();
        HokprtSnap s;
        ASSERT_EQ(open(s).end, ScreenEnd::Stay);
        fill(s);
        Insurer_Chosen(s, settings(), false);
        Premium_Lookup(s, settings(), 0);
        ASSERT_FALSE(Hokprt_Save(s, settings(), 0).has_value());
        c.type(s);
        prompter.asked.clear();
        EXPECT_EQ(Hokprt_Send(s, settings(), {}).end, ScreenEnd::Stay)
            << "the clerk can mend it and send again";
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.asked[0].title, QStringLiteral("e_JIBAI 中間ﾌｧｲﾙ作成ｴﾗｰ"));
        EXPECT_EQ(prompter.asked[0].text,
                  QStringLiteral("『") + c.field + QStringLiteral("』の「") + c.character +
                      QStringLiteral(")はe-JIBAIの申込ﾌｧｲﾙに書き込めない文字です｡\r\n"
                                     "e-JIBAIへは送信しません｡別の文字に置き換えて下さい｡"));
        EXPECT_FALSE(recordedArguments(launcher, 200)) << "no launcher started";
        EXPECT_FALSE(QFile::exists(paramFile)) << "no file written";
        EXPECT_EQ(steps(1) & print::prog1::InsurancePrinted, 0u);
        EXPECT_EQ(steps(2) & print::prog2::InsuranceEJibai, 0u) << "the job stays unmarked";
    }
}

TEST_F(HokprtTest, ASavedHandPeriodComesBackAsTheNinthEntry)
{
    HokenRec h;
    h.保険期間自控 = QDateTime(QDate(2024, 4, 1), QTime());
    h.保険期間至 = QDateTime(QDate(2024, 4, 20), QTime());
    h.保険月数 = 8;
    h.営業保険料 = vb::Currency::fromDouble(5000);
    h.保険料車種 = kPrivateCar;
    h.保険会社名2 = QStringLiteral("みどり海上火災保険");
    addInsuredJob(h);
    setSteps(print::prog1::Registered, print::prog2::InsuranceEntered);
    HokprtSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    EXPECT_EQ(s.periods.size(), 9);
    EXPECT_EQ(s.periods.last(), QStringLiteral("8;19;19日"));
    EXPECT_EQ(s.period, 8);
    EXPECT_FALSE(s.unitMonths);
    EXPECT_EQ(s.premium, 5000);
    EXPECT_EQ(s.net, 3400);
    EXPECT_EQ(s.end, QDate(2024, 4, 20));
    EXPECT_EQ(s.insurerName(), QStringLiteral("みどり海上火災保険"));
    // 該当ﾅｼ opens the panel and drops the hand entry; OK builds it again.
    s.period = kPeriodNone;
    EXPECT_EQ(Period_Chosen(s, settings()), HokFocus::HandPanel);
    EXPECT_EQ(s.periods.size(), 8);
    EXPECT_EQ(HandPeriod_Ok(s, settings(), 0, 100).message,
              QStringLiteral("保険の長さが入力されていません。"));
    EXPECT_EQ(HandPeriod_Ok(s, settings(), 2, 0).field, 1);
    s.unitMonths = true;
    s.unitText = QStringLiteral("ヶ月");
    s.start = QDate(2023, 4, 30);
    EXPECT_TRUE(HandPeriod_Ok(s, settings(), 1, 20000).message.isEmpty());
    EXPECT_EQ(s.periods.last(), QStringLiteral("8;1;1ヶ月"));
    EXPECT_EQ(s.end, QDate(2023, 5, 31));
    EXPECT_EQ(s.net, 18400);
}

// The certificate set, the insurer, its mode and codes, and the address that follows the name come from
// the insurance row only when the job has an application (entered, printed, or a certificate made); a
// job without one opens with the customer as policyholder and nothing chosen.
TEST_F(HokprtTest, OnlyAJobWithAnApplicationOpensWithTheSavedSetAndInsurer)
{
    installLauncher();
    HokenRec h;
    h.保険期間自控 = QDateTime(QDate(2024, 7, 1), QTime());
    h.保険契約者2 = QStringLiteral("山田太郎");
    h.証明書番号2 = QStringLiteral("OLD-1");
    h.保険会社名2 = QStringLiteral("あおば損害保険");
    addInsuredJob(h);
    struct Case {
        const char* name;
        uint32_t steps2;
        bool saved;
    } cases[] = {{"no application", 0, false}, {"application entered", print::prog2::InsuranceEntered, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSteps(print::prog1::Registered, c.steps2);
        HokprtSnap s;
        ASSERT_EQ(open(s).end, ScreenEnd::Stay);
        EXPECT_EQ(s.name, c.saved ? QStringLiteral("山田太郎") : QStringLiteral("株式会社依頼"));
        EXPECT_EQ(s.address,
                  c.saved ? QStringLiteral("東京都品川区1-2-3") : QStringLiteral("東京都港区4-5-6"));
        EXPECT_EQ(s.certificate, c.saved ? QStringLiteral("OLD-1") : QString());
        EXPECT_EQ(s.insurerName(), c.saved ? QStringLiteral("あおば損害保険") : QString());
        EXPECT_EQ(s.sendMode, c.saved);
        EXPECT_EQ(s.agencyCodes.first().isEmpty(), !c.saved);
    }
}

} // namespace
} // namespace lm::test::hokprt_screen_test
