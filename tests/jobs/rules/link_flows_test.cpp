// The certificate screen's link commands as flows without the screen: the reader's confirmation, the QR
// file of another vehicle, the order number's length, the QR read after the host's data, and the
// automatic-weight default written to a real SYSINIT.ini (or refused when the file cannot be written).
#include "jobs/intake/host_request.h"

#include "jobs/intake/intake_fixture.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QFile>

namespace lm::test::link_flows_test
{
namespace
{

using namespace intake;

// Runs the intake link commands with their dialogs replaced by prepared answers. A test queues an
// answer, calls one flow, then checks the flow's result and the title and text of each prompt,
// which titledTexts() joins with a bar. The flows take their settings from `set`. The
// automatic-weight flow also changes the global SYSINIT key and the file in the data folder, so
// its test compares all three.
class LinkFlowsTest : public IntakeTest
{
protected:
    QString sysinit() const { return settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"); }
    // Reads the file itself, not the settings in memory. The fallback "-" keeps a missing key
    // apart from a stored 0 or 1.
    QString storedDefault() const
    {
        return ini::GetPrivateProfileString(QStringLiteral("動作条件"), QStringLiteral("重量自動算出"),
                                            QStringLiteral("-"), sysinit());
    }
    QString qrFile(const QString& body)
    {
        // The file is written in code page 932 with CR LF line ends. Callers pass plain line feeds
        // and the replacement turns them into CR LF, so a body that already has CR LF would get a
        // doubled carriage return.
        const QString file = path(QStringLiteral("qr/QR2LM.INI"));
        writeFile(file, cp932::encode(QStringLiteral("[QR車検証情報]\r\n") +
                                      QString(body).replace(u'\n', QStringLiteral("\r\n"))));
        return file;
    }
    DoitSettings set;
};

TEST_F(LinkFlowsTest, TheReaderRunsOnlyAfterYes)
{
    set.QrLink = 1;
    // One prompt is expected per round, so the record is cleared first. Only Yes gives true, and
    // the question is the same for both answers.
    for (const int answer : {int(AnsYes), int(AnsNo)}) {
        prompter.asked.clear();
        prompter.answer(answer);
        EXPECT_EQ(ReaderFlow_Confirm(set), answer == AnsYes);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.titledTexts().first(),
                  QStringLiteral("車検証QRコード読み取り確認|車検証のQRコードを読み取りますか？\r\n"
                                 "既に入力したデータは無効になります｡"));
    }
}

TEST_F(LinkFlowsTest, AQrFileOfAnotherVehicleIsToldAndPlansNothing)
{
    // The default room for each field keeps space limits out of this case, so only the plate
    // decides the outcome.
    const auto anyRoom = [](links::QrField, int) { return links::QrRoom{}; };
    const links::QrPlate plate{QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                               QStringLiteral("1234")};
    // The file carries number 9999 while the plate on the screen is 1234. The office name is the
    // same in both, so agreement there is not enough to accept the file.
    const QString other = qrFile(QStringLiteral("支局名=品川\n車両番号=9999\n車台番号=ZZZ-1\n"));
    // The first flag marks the read as a supplement to data already entered. Then the plate must
    // match, and a mismatch gives one message and no plan.
    EXPECT_FALSE(QrFlow_Plan(other, true, true, plate, anyRoom));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両登録番号が一致しません！"));
    // The message shows the number of the vehicle on the screen, in full-width digits, not the
    // 9999 from the file.
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("１２３４’の車検証を読み取って下さい！")));

    // The same file as a first read is no supplement: it is planned, nothing told.
    prompter.asked.clear();
    const std::optional<links::QrPlan> first = QrFlow_Plan(other, false, true, plate, anyRoom);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->steps.empty());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(LinkFlowsTest, AnOrderNumberOfFewerThanFiveCharactersIsRefused)
{
    set.OrderNoTitleLong = QStringLiteral("受注番号");
    // The limit lies between four and five characters. The title and the text are both built from
    // OrderNoTitleLong, so the wording follows the setting.
    EXPECT_FALSE(OrderNoFlow_Check(set, QStringLiteral("1234")));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("受注番号入力|受注番号は 5桁以上入力して下さい｡")});
    prompter.asked.clear();
    EXPECT_TRUE(OrderNoFlow_Check(set, QStringLiteral("12345")));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(LinkFlowsTest, TheQrReadAfterTheHostIsAskedUnderTheHostsName)
{
    set.LinkSystemName = QStringLiteral("販売店システム");
    for (const int answer : {int(AnsYes), int(AnsNo)}) {
        prompter.asked.clear();
        prompter.answer(answer);
        EXPECT_EQ(QrAfterHostFlow_Ask(set), answer == AnsYes);
        EXPECT_EQ(prompter.titledTexts(),
                  QStringList{QStringLiteral("販売店システムから車両顧客情報を取り込みました！|"
                                             "車検証のQRコードを読み取って補足入力しますか？")});
    }
}

TEST_F(LinkFlowsTest, TheAutoWeightDefaultIsWrittenAfterYesAndTakenOnlyOnceTheFileHoldsIt)
{
    // File, `set` and global key all start at 1, so a later 0 in one of them shows exactly what
    // the flow has written.
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("動作条件"), QStringLiteral("重量自動算出"),
                                               QStringLiteral("1"), sysinit()));
    set.AutoWeightCalc = 1;
    settings::sysIni().key.I[settings::sysinit::kAutoWeightCalc] = 1;

    prompter.answer(AnsNo);
    EXPECT_FALSE(AutoWeightFlow_SetDefault(set, QStringLiteral("0")));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("自動算出機能設定|自動算出機能の初期値を無効にしますか？")});
    EXPECT_EQ(storedDefault(), QStringLiteral("1"));

    // The file cannot be written: told, nothing taken.
    prompter.asked.clear();
    // A read-only file makes the write fail after the user has said Yes. The permission is given
    // back straight after the call, because the last step needs to write to the same file.
    QFile::setPermissions(sysinit(), QFileDevice::ReadOwner);
    prompter.answer(AnsYes);
    const bool refused = AutoWeightFlow_SetDefault(set, QStringLiteral("0"));
    QFile::setPermissions(sysinit(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(refused);
    // Two prompts were shown, the question and then the failure, so the last one is checked.
    EXPECT_EQ(
        prompter.titledTexts().last(),
        QStringLiteral("自動算出機能設定|ﾌｧｲﾙ[SYSINIT.ini]に書き込めません｡\r\n初期値は変更されていません｡"));
    // The values in memory may change only after the write has succeeded. Otherwise the program
    // would run with a default that is lost at the next start.
    EXPECT_EQ(set.AutoWeightCalc, 1);
    EXPECT_EQ(settings::sysIni().key.I[settings::sysinit::kAutoWeightCalc], 1);
    EXPECT_EQ(storedDefault(), QStringLiteral("1"));

    prompter.answer(AnsYes);
    EXPECT_TRUE(AutoWeightFlow_SetDefault(set, QStringLiteral("0")));
    EXPECT_EQ(storedDefault(), QStringLiteral("0"));
    EXPECT_EQ(set.AutoWeightCalc, 0);
    EXPECT_EQ(settings::sysIni().key.I[settings::sysinit::kAutoWeightCalc], 0);
}

} // namespace
} // namespace lm::test::link_flows_test
