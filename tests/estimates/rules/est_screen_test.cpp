// The estimate screen's rules over a real job: the opening (header, number, service data, persons), the
// registration under the next number, 参照 with the reload in its three modes, 新規, the print and its
// refusals, and the failures that keep the screen as it was.

#include "estimates/est_fixture.h"

#include "estimates/est_stored.h"
#include "platform/ini/ini_file.h"
#include "platform/printer/recording_device.h"
#include "support/pdf_text.h"

namespace lm::test::est_screen_test
{
namespace
{

using namespace lm::estimates;

class EstScreenTest : public EstimateTest
{
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        addJob();
    }
    // A new estimate of CarA with a basic fee of the master (24ヶ月定期点検料, 18,000), 今回整備 and a
    // discount, its person in charge chosen.
    void fillEstimate(EstScreen& s)
    {
        ASSERT_EQ(EstGroup_Click(s, 0, 0, prompter), EstGroupOpen::PickList);
        ASSERT_GE(EstPick_Choose(s, 0), 0);
        EstPick_End(s);
        EXPECT_EQ(EstGroup_Click(s, 15, 0, prompter), EstGroupOpen::Diagnosis);
        ASSERT_EQ(EstGroup_Click(s, 4, 0, prompter), EstGroupOpen::PickList);
        ASSERT_GE(EstPick_Choose(s, 1), 0); // 会員値引き -2,000
        EstPick_End(s);
        s.person = 1;
    }
    QString setting() const
    {
        return ini::GetPrivateProfileString(QStringLiteral("概算見積"), QStringLiteral("見積No."), {},
                                            settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"));
    }
    int headers() { return estCell(QStringLiteral("SELECT COUNT(*) FROM D概算見積")).toInt(); }
    void expectOpenFails(const char16_t* start)
    {
        EstScreen s;
        EXPECT_FALSE(open(s));
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_TRUE(prompter.last().text.startsWith(QString::fromUtf16(start)))
            << prompter.last().text.toStdString();
        EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("作業を中断します｡")));
        EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積書"));
    }
};

TEST_F(EstScreenTest, OpeningFillsTheHeaderProposesTheNumberAndLoadsTheServiceData)
{
    EstScreen s;
    ASSERT_TRUE(open(s)) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(prompter.asked.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_EQ(s.v.carIdDb, RegNo_Convert(CarA, 1));
    EXPECT_EQ(s.v.boxes, (std::array<QString, 4>{QStringLiteral("品川"), QStringLiteral("500"),
                                                 QStringLiteral("さ"), QStringLiteral("1234")}));
    EXPECT_EQ(s.panel[0], QStringLiteral("0000001"));
    EXPECT_EQ(s.panel[1], QStringLiteral("令和 06年06月03日"));
    EXPECT_EQ(s.panel[2], QStringLiteral("山田 太郎　　様"));
    EXPECT_EQ(s.panel[3], QStringLiteral("東京都品川区大井1 "));
    EXPECT_EQ(s.panel[4], QStringLiteral("-2-3 "));
    EXPECT_EQ(s.panel[5], QStringLiteral("令和 06年06月01日"));
    EXPECT_EQ(s.panel[10], QStringLiteral("DBA-XYZ1"));
    EXPECT_EQ(s.panel[11], QStringLiteral("ルメスタ自動車  アルファ"));
    EXPECT_EQ(s.panel[12], QStringLiteral("平成 30年04月"));
    // The papers keep the forms their sheets print.
    const EstPrintData paper = EstScreen_PrintData(s);
    EXPECT_EQ(paper.issueDate, QStringLiteral("令和06年06月03日"));
    EXPECT_EQ(paper.panel[5], QStringLiteral("令和06年06月01日"));
    EXPECT_EQ(paper.panel[12], QStringLiteral("平成30年04月"));
    EXPECT_EQ(s.panel[13], QStringLiteral("K10A"));
    EXPECT_EQ(s.panel[15], QStringLiteral("12345-0001"));
    EXPECT_EQ(s.panel[16], QStringLiteral("45678 km"));
    EXPECT_EQ(s.persons, (QStringList{QStringLiteral("見本 一郎"), QStringLiteral("試験 花子")}));
    EXPECT_EQ(s.mode, 0);
    EXPECT_TRUE(s.v.hasJob);
    EXPECT_EQ(s.issueCount, 1);
    EXPECT_EQ(setting(), QStringLiteral("1"));
    // The sample's 24 parts; part 1 planned now at the service estimate's labour, 2 x its class-2 price.
    ASSERT_EQ(s.svc.partCount, 24);
    EXPECT_EQ(cellNumber(s.svc.parts[0][0]), 1);
    EXPECT_EQ(cellNumber(s.svc.parts[0][2]), 1500);
    EXPECT_EQ(cellNumber(s.svc.parts[0][4]), 4000);
    EXPECT_EQ(s.svc.laborRate, 6000);
    EXPECT_EQ(EstService_Names(s.svc.difficulties).size(), 3);
}

TEST_F(EstScreenTest, OpeningWithoutServiceMastersEndsWithTheReport)
{
    QFile::remove(dbDir + QStringLiteral("/サクレム(M).mdb"));
    expectOpenFails(u"ﾌｧｲﾙ[サクレム(M).mdb]が開けません｡");
}

TEST_F(EstScreenTest, OpeningWithoutServiceScheduleEndsAfterItsMessage)
{
    exec(dbname::Index, QStringLiteral("Fサービス4300"), QStringLiteral("DELETE FROM %T"));
    exec(dbname::Service, QStringLiteral("Fサービス"), QStringLiteral("DELETE FROM %T"));
    expectOpenFails(u"ﾃｰﾌﾞﾙ[Fサービス");
    EXPECT_TRUE(prompter.asked[0].text.endsWith(QStringLiteral("が見つかりません｡")));
}

TEST_F(EstScreenTest, OpeningWithoutCustomerEndsWithTheReport)
{
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("DELETE FROM %T"));
    expectOpenFails(u"ﾃｰﾌﾞﾙ[F顧客]に指定ﾚｺｰﾄﾞがありません｡");
}

TEST_F(EstScreenTest, OpeningWithoutTheIssuedEstimatesTableEndsWithTheReport)
{
    // The number's proposal reads the highest stored number: a broken table ends the opening too.
    auto db = dao::Database::open(estimateDb());
    db->execute(QStringLiteral("ALTER TABLE D概算見積 RENAME TO D概算見積_退避"));
    db->close();
    EstScreen s;
    EXPECT_FALSE(open(s));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積書"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("D概算見積")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("作業を中断します｡")));
    EXPECT_EQ(setting(), QString()); // no number was reserved
}

TEST_F(EstScreenTest, RegisterStoresUnderTheNumberAndAdvancesTheSetting)
{
    settings::mitsumoriIni().TaxRate = 8;
    EstScreen s;
    ASSERT_TRUE(open(s));
    fillEstimate(s);
    EXPECT_DOUBLE_EQ(cellNumber(s.model.lines[GrpBasic][0][col::Amount]), 19440);
    prompter.answer(AnsNo);
    EXPECT_EQ(EstCmd_Register(s, estPorts()).end, ScreenEnd::Stay);
    EXPECT_EQ(headers(), 0);
    prompter.answer(AnsYes);
    EXPECT_EQ(EstCmd_Register(s, estPorts()).end, ScreenEnd::Close);
    EXPECT_EQ(prompter.last().title, QStringLiteral("見積書登録確認"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("現在の概算見積書を登録します。\nよろしいですか。"));
    EXPECT_EQ(estCell(QStringLiteral("SELECT 見積No FROM D概算見積")).toInt(), 1);
    EXPECT_EQ(estCell(QStringLiteral("SELECT 担当者 FROM D概算見積")).toString(),
              QStringLiteral("試験 花子"));
    EXPECT_EQ(estCell(QStringLiteral("SELECT 発行回数 FROM D概算見積")).toInt(), 1);
    EXPECT_EQ(estCell(QStringLiteral("SELECT 走行距離 FROM D概算見積")).toInt(), 45678);
    EXPECT_EQ(estCell(QStringLiteral("SELECT 顧客名 FROM D概算見積")).toString(),
              QStringLiteral("山田 太郎"));
    EXPECT_EQ(estCell(QStringLiteral("SELECT 発行時刻 FROM D概算見積")).toString(), QStringLiteral("10:00"));
    // Net amounts: the fee shown 19,440 at 8 % stores 18,000; the part 2 x 4,000 stores 部品代 8,000.
    EXPECT_EQ(estCell(QStringLiteral("SELECT 金額 FROM D基本料金")).toInt(), 18000);
    EXPECT_EQ(estCell(QStringLiteral("SELECT 単価 FROM D整備料金")).toInt(), 4000);
    EXPECT_EQ(estCell(QStringLiteral("SELECT 部品代 FROM D整備料金")).toDouble(), 8000.0);
    EXPECT_EQ(estCell(QStringLiteral("SELECT 部品コード FROM D整備料金")).toInt(), 1);
    EXPECT_EQ(estCell(QStringLiteral("SELECT 金額 FROM D値引き")).toInt(), -2000);
    EXPECT_EQ(setting(), QStringLiteral("2"));
    EXPECT_EQ(settings::mitsumoriIni().EstimateNo, QStringLiteral("2"));

    // The next opening proposes the next number and counts the issue.
    EstScreen next;
    ASSERT_TRUE(open(next));
    EXPECT_EQ(next.estNo, 2);
    EXPECT_EQ(next.issueCount, 2);
}

TEST_F(EstScreenTest, ReferenceChangeAndCopyOfAnIssuedEstimate)
{
    EstScreen first;
    ASSERT_TRUE(open(first));
    fillEstimate(first);
    ASSERT_TRUE(EstScreen_Save(first));

    EstScreen s;
    ASSERT_TRUE(open(s));
    EXPECT_EQ(s.estNo, 2);
    // 参照, 参照のみ: the lines come back with the header's values; the group buttons refuse.
    EstCmd_Reference(s, estPorts());
    ASSERT_TRUE(s.windows.open[WinIssued]);
    EXPECT_EQ(s.mode, 1);
    EXPECT_FALSE(s.registerShown);
    ASSERT_TRUE(EstIssued_Select(s, 0, estPorts()));
    EXPECT_EQ(s.estNo, 1);
    EXPECT_EQ(s.panel[0], QStringLiteral("0000001"));
    EXPECT_EQ(s.model.lineCount[GrpBasic], 1);
    EXPECT_EQ(s.model.lineCount[GrpMaint], 1);
    EXPECT_EQ(s.person, 1);
    EXPECT_FALSE(s.editingShown);
    EXPECT_EQ(cellNumber(s.svc.lines[0][col::SMark]), 1); // the maintenance line marks its part
    prompter.asked.clear();
    EXPECT_EQ(EstGroup_Click(s, 0, 0, prompter), EstGroupOpen::Nothing);
    EXPECT_EQ(prompter.last().text, QStringLiteral("参照モード実行時、このボタンは無効です。"));
    // Printing in reference mode stores nothing and leaves the counter.
    EXPECT_EQ(EstCmd_Print(s, nullptr, estPorts()).end, ScreenEnd::Close);
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(setting(), QStringLiteral("2"));
    EXPECT_EQ(pdfs().size(), 1);

    // 参照後、修正 with 旧見積No.: a change under its own number; the counter stays.
    EstScreen change;
    ASSERT_TRUE(open(change));
    EstCmd_Reference(change, estPorts());
    EstIssued_Option(change, 1);
    EXPECT_TRUE(change.optModify);
    EXPECT_FALSE(change.optNewNo);
    ASSERT_TRUE(EstIssued_Select(change, 0, estPorts()));
    EXPECT_EQ(change.mode, 2);
    EXPECT_TRUE(change.registerShown);
    EstLine_Delete(change.model, GrpDiscount, 0);
    ASSERT_TRUE(EstScreen_Save(change));
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(estCell(QStringLiteral("SELECT COUNT(*) FROM D値引き")).toInt(), 0);
    EXPECT_EQ(setting(), QStringLiteral("2"));
    // 新規 after the change takes the vehicle's next issue count again.
    EXPECT_EQ(change.issueCount, 1);
    EstCmd_New(change);
    EXPECT_EQ(change.issueCount, 2);
    EXPECT_EQ(change.mode, 0);
    EXPECT_EQ(change.panel[0], QStringLiteral("0000002"));
    EXPECT_EQ(change.model.lineCount[GrpBasic], 0);

    // 参照後、修正 with 新見積No.: a copy under the proposed number with the job's mileage.
    // A change loaded first (its issue count 1) does not lend its count to the copy.
    EstScreen copy;
    ASSERT_TRUE(open(copy));
    EstCmd_Reference(copy, estPorts());
    EstIssued_Option(copy, 1);
    ASSERT_TRUE(EstIssued_Select(copy, 0, estPorts()));
    EXPECT_EQ(copy.issueCount, 1);
    EstCmd_Reference(copy, estPorts());
    EstIssued_Option(copy, 1);
    EstIssued_Option(copy, 3);
    ASSERT_TRUE(EstIssued_Select(copy, 0, estPorts()));
    EXPECT_EQ(copy.mode, 3);
    EXPECT_EQ(copy.estNo, 2);
    EXPECT_EQ(copy.panel[1], QStringLiteral("令和 06年06月03日"));
    ASSERT_TRUE(EstScreen_Save(copy));
    EXPECT_EQ(headers(), 2);
    EXPECT_EQ(estCell(QStringLiteral("SELECT COUNT(*) FROM D基本料金 WHERE 見積No = 1")).toInt(), 1);
    EXPECT_EQ(estCell(QStringLiteral("SELECT COUNT(*) FROM D基本料金 WHERE 見積No = 2")).toInt(), 1);
    EXPECT_EQ(estCell(QStringLiteral("SELECT 発行回数 FROM D概算見積 WHERE 見積No = 2")).toInt(), 2);
    EXPECT_EQ(setting(), QStringLiteral("3"));
}

// Ten fees of 15 yen at 10 %: the tax of 15 corrected by hand to 16 is handed over with a total of 166.
// Stored with the estimate, the correction comes back with 参照 in either display mode and is reprinted.
TEST_F(EstScreenTest, TheTaxCorrectedByHandIsStoredWithTheEstimateAndReprinted)
{
    for (const int written : {1, 0})
        for (const int read : {1, 0}) {
            const std::string what = "written " + std::to_string(written) + ", read " + std::to_string(read);
            settings::mitsumoriIni().TaxDisplay = written;
            settings::mitsumoriIni().TaxRate = 10;
            EstScreen s;
            ASSERT_TRUE(open(s));
            for (int i = 0; i < 10; ++i)
                EstPick_Insert(s.model, GrpBasic, {qint16(0), QStringLiteral("手数料%1").arg(i), 15, {}, {}});
            const int field = written == 0 ? 10 : 4;
            TaxField_GotFocus(s.model, field);
            ASSERT_TRUE(TaxField_Enter(s.model, field, 16)) << what;
            ASSERT_EQ(s.model.totals.grandTotal, 166) << what;
            s.person = 1;
            ASSERT_EQ(EstCmd_Print(s, nullptr, estPorts()).end, ScreenEnd::Close) << what;

            settings::mitsumoriIni().TaxDisplay = read;
            EstScreen again;
            ASSERT_TRUE(open(again));
            EstCmd_Reference(again, estPorts());
            ASSERT_FALSE(again.issued.isEmpty());
            ASSERT_TRUE(EstIssued_Select(again, int(again.issued.size()) - 1, estPorts()));
            EXPECT_EQ(again.model.totals.grandTotal, 166) << what;
            EXPECT_EQ(read == 0 ? again.model.shown.includedTaxField : again.model.shown.maintTaxField, 16)
                << what;
            printer::RecordingDevice preview;
            EXPECT_EQ(EstCmd_Print(again, &preview, estPorts()).end, ScreenEnd::Stay);
            QStringList texts;
            for (const printer::PrintOp& op : preview.pages().value(0))
                if (op.kind == printer::PrintOp::Text)
                    texts << op.text;
            EXPECT_TRUE(texts.contains(QStringLiteral("166.-"))) << what;
            EXPECT_TRUE(texts.contains(read == 0 ? QStringLiteral("16.-") : QStringLiteral("16"))) << what;
        }
    // An estimate stored without a correction reads as none.
    addEstimate(90, QDate(2024, 6, 2), QStringLiteral("見本"), QStringLiteral("見本"), CarA);
    StoredEstimate stored;
    ASSERT_EQ(Estimate_Load(90, stored), DbOk);
    EXPECT_EQ(stored.header.消費税調整, 0);
}

TEST_F(EstScreenTest, FailuresKeepTheScreenAndStoreNothing)
{
    EstScreen s;
    ASSERT_TRUE(open(s));
    // 参照 without issued estimates.
    EstCmd_Reference(s, estPorts());
    EXPECT_EQ(prompter.last().text, QStringLiteral("発行済み見積書はありません。"));
    EXPECT_EQ(s.mode, 0);
    // Print without a person in charge: nothing saved or printed.
    fillEstimate(s);
    s.person = -1;
    EXPECT_EQ(EstCmd_Print(s, nullptr, estPorts()).end, ScreenEnd::Stay);
    EXPECT_EQ(prompter.last().text, QStringLiteral("担当者が設定されていません。"));
    EXPECT_EQ(headers(), 0);
    // A save that fails: 登録 and 印字 keep the screen open and print nothing.
    s.person = 0;
    auto db = dao::Database::open(estimateDb());
    db->execute(QStringLiteral("ALTER TABLE D値引き RENAME TO D値引き_退避"));
    db->close();
    prompter.answer(AnsYes);
    EXPECT_EQ(EstCmd_Register(s, estPorts()).end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("D値引き")));
    EXPECT_EQ(EstCmd_Print(s, nullptr, estPorts()).end, ScreenEnd::Stay);
    EXPECT_EQ(headers(), 0);
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(setting(), QStringLiteral("1"));
    // An open window refuses the commands, naming it.
    ASSERT_EQ(EstGroup_Click(s, 3, 0, prompter), EstGroupOpen::PickList);
    EXPECT_EQ(EstCmd_Print(s, nullptr, estPorts()).end, ScreenEnd::Stay);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("｢その他項目選択｣窓が開いているためこのボタンは無効です。"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積金額"));

    // A reload of an estimate deleted meanwhile: the message, the screen as it was.
    db = dao::Database::open(estimateDb());
    db->execute(QStringLiteral("ALTER TABLE D値引き_退避 RENAME TO D値引き"));
    db->close();
    EstPick_End(s);
    ASSERT_TRUE(EstScreen_Save(s));
    EstScreen other;
    ASSERT_TRUE(open(other));
    fillEstimate(other);
    EstCmd_Reference(other, estPorts());
    auto gone = dao::Database::open(estimateDb());
    gone->execute(QStringLiteral("DELETE FROM D概算見積"));
    gone->close();
    EXPECT_FALSE(EstIssued_Select(other, 0, estPorts()));
    EXPECT_EQ(prompter.last().text, QStringLiteral("該当するﾃﾞｰﾀが存在しません。"));
    EXPECT_EQ(other.model.lineCount[GrpBasic], 1);
    EXPECT_EQ(other.model.lineCount[GrpDiscount], 1);
}

// The print reaches the store and the print target through the ports it is handed: the save first, then
// the target (the printer, none being handed) for the run and the paper on it; a printer that cannot be
// chosen prints nothing and ends the screen, the target given back. The preview stores nothing.
TEST_F(EstScreenTest, ThePrintStoresAndTakesItsTargetThroughItsPorts)
{
    EstScreen s;
    ASSERT_TRUE(open(s));
    fillEstimate(s);
    const EstPorts program = EstPorts_Program();
    QStringList calls;
    bool paperChosen = false;
    EstPorts ports;
    ports.save = [&](EstScreen& e) {
        calls << QStringLiteral("save");
        return program.save(e);
    };
    ports.target = [&](printer::PrintDevice* preview) {
        calls << (preview ? QStringLiteral("preview") : QStringLiteral("printer"));
        const std::shared_ptr<void> held = program.target(preview);
        return std::shared_ptr<void>(static_cast<void*>(nullptr),
                                     [&calls, held](void*) { calls << QStringLiteral("given back"); });
    };
    ports.choosePaper = [&] {
        calls << QStringLiteral("paper");
        return paperChosen;
    };
    EXPECT_EQ(EstCmd_Print(s, nullptr, ports).end, ScreenEnd::Close);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("save"), QStringLiteral("printer"), QStringLiteral("paper"),
                                  QStringLiteral("given back")}));
    EXPECT_EQ(headers(), 1) << "stored before the print";

    calls.clear();
    paperChosen = true;
    printer::RecordingDevice preview;
    EXPECT_EQ(EstCmd_Print(s, &preview, ports).end, ScreenEnd::Stay);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("preview"), QStringLiteral("paper"),
                                  QStringLiteral("given back")}));
    EXPECT_EQ(s.printRun.page, 1) << "the first page drawn on the preview";
    EXPECT_EQ(headers(), 1) << "the preview stores nothing";
}

// The commands ask and tell the clerk through the prompter they are handed, never through the installed
// one: 参照 without issued estimates, 印字 refused while a window is open and without a person, 登録's
// question, the print's question and that of its second sheet, a group button in reference mode.
TEST_F(EstScreenTest, TheCommandsAskThroughThePrompterTheyAreHanded)
{
    ScriptedPrompter handed{ScriptedPrompter::NotInstalled{}};
    handed.defaultAnswer = AnsOk;
    EstPorts ports = EstPorts_Program();
    ports.prompter = &handed;
    EstScreenPorts screen;
    screen.prompter = &handed;
    screen.openWindow = [](int, int) {};
    screen.showState = [](int, int) {};

    EstScreen s;
    ASSERT_TRUE(open(s));
    prompter.asked.clear();
    EstCmd_Reference(s, ports);
    fillEstimate(s);
    ASSERT_EQ(EstGroup_Click(s, 3, 0, handed), EstGroupOpen::PickList);
    EXPECT_EQ(EstCmd_Print(s, nullptr, ports).end, ScreenEnd::Stay);
    EstPick_End(s);
    s.person = -1;
    EXPECT_EQ(EstCmd_Print(s, nullptr, ports).end, ScreenEnd::Stay);
    s.person = 0;
    handed.answer(AnsNo);
    EXPECT_EQ(EstCmd_Register(s, ports).end, ScreenEnd::Stay);
    for (int i = 0; i < 40; ++i)
        EstPick_Insert(s.model, GrpBasic, {qint16(0), QStringLiteral("追加%1").arg(i), 100, {}, {}});
    EXPECT_EQ(EstCmd_Print(s, nullptr, ports).end, ScreenEnd::Close);
    EXPECT_EQ(headers(), 1);

    EstScreen again;
    ASSERT_TRUE(open(again));
    EstCmd_Reference(again, ports);
    ASSERT_TRUE(EstIssued_Select(again, 0, ports));
    EstGroupFlow_Click(again, 0, 0, screen);

    EXPECT_EQ(
        handed.titledTexts(),
        (QStringList{QStringLiteral("概算見積書|発行済み見積書はありません。"),
                     QStringLiteral("概算見積金額|｢その他項目選択｣窓が開いているためこのボタンは無効です。"),
                     QStringLiteral("見積書印字|担当者が設定されていません。"),
                     QStringLiteral("見積書登録確認|現在の概算見積書を登録します。\nよろしいですか。"),
                     QStringLiteral("見積書印字確認|概算見積書を印字します｡\r\nﾌﾟﾘﾝﾀにA4用紙をｾｯﾄし印字可状態"
                                    "にして下さい｡"),
                     QStringLiteral("見積書印字確認|2枚目の概算見積書を印字します｡\r\nﾌﾟﾘﾝﾀにA4用紙をｾｯﾄし"
                                    "印字可状態にして下さい｡"),
                     QStringLiteral("概算見積金額|参照モード実行時、このボタンは無効です。")}));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_GT(handed.beeps, 0) << "the handed prompter beeps as the installed one would";
}

TEST_F(EstScreenTest, PaperPrintSavesThenPrintsEveryPageAndThePreviewSavesNothing)
{
    EstScreen s;
    ASSERT_TRUE(open(s));
    fillEstimate(s);
    for (int i = 0; i < 40; ++i)
        EstPick_Insert(s.model, GrpBasic, {qint16(0), QStringLiteral("追加%1").arg(i), 100, {}, {}});
    // The preview: page 1 drawn, nothing stored; its buttons page through and back.
    printer::RecordingDevice preview;
    EXPECT_EQ(EstCmd_Print(s, &preview, estPorts()).end, ScreenEnd::Stay);
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(s.printRun.pageCount, 2);
    EstPreview_Button(s, preview, 1, estPorts());
    EXPECT_EQ(s.printRun.page, 2);
    EstPreview_Button(s, preview, 1, estPorts());
    EXPECT_EQ(s.printRun.page, 2);
    EstPreview_Button(s, preview, 0, estPorts());
    EXPECT_EQ(s.printRun.page, 1);
    EstPreview_Button(s, preview, 2, estPorts());
    // Paper: the question, the save, page 1, the question of the second sheet, page 2.
    prompter.asked.clear();
    EXPECT_EQ(EstCmd_Print(s, nullptr, estPorts()).end, ScreenEnd::Close);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("見積書印字確認"));
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("概算見積書を印字します｡\r\nﾌﾟﾘﾝﾀにA4用紙をｾｯﾄし印字可状態にして下さい｡"));
    EXPECT_TRUE(prompter.asked[1].text.startsWith(QStringLiteral("2枚目の概算見積書を印字します｡")));
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(pdfs().size(), 2);
    EXPECT_EQ(setting(), QStringLiteral("2"));
    // Cancelled at the question: nothing.
    EstScreen again;
    ASSERT_TRUE(open(again));
    again.person = 0;
    prompter.answer(AnsCancel);
    EXPECT_EQ(EstCmd_Print(again, nullptr, estPorts()).end, ScreenEnd::Stay);
    EXPECT_EQ(headers(), 1);
}

TEST_F(EstScreenTest, PreprintedSheetWhenTheLayoutIsThere)
{
    QFile::copy(QStringLiteral(LM_SOURCE_DIR "/data/samples/見積書.txt"),
                settings::paths().PosDir + QStringLiteral("/見積書.txt"));
    settings::prtIni().KirokuboCompany = {QStringLiteral("ルメスタ自動車"), QString(), QString(), QString(),
                                          QString()};
    EstScreen s;
    ASSERT_TRUE(open(s));
    EXPECT_TRUE(s.hasLayout);
    EXPECT_EQ(s.paperName, QStringLiteral("見積書"));
    s.person = 0;
    EXPECT_EQ(EstCmd_Print(s, nullptr, estPorts()).end, ScreenEnd::Close);
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("概算見積書を印字します｡\r\nﾌﾟﾘﾝﾀに見積書をｾｯﾄし印字可状態にして下さい｡"));
    ASSERT_EQ(pdfs().size(), 1);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(pdfs()[0], words));
    QStringList texts;
    for (const PdfWord& w : words)
        texts << w.text;
    for (const char* t : {"山田", "品川500さ1234", "ルメスタ自動車", "見本", "○", "45,678"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << " in " << texts.join(u' ').toStdString();
}

} // namespace
} // namespace lm::test::est_screen_test
