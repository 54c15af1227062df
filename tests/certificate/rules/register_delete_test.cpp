// Deleting register data: a range with its count changes, and the reset of the whole register.
#include "certificate/register/register_fixture.h"

#include "platform/codepage/codepage.h"

namespace lm::test
{
namespace
{

using namespace certificate;

// Runs the register screen's range deletion and resets on databases filled by the fixture, then
// checks the rows, the month's counts, the messages and the outcome handed to the screen. Each
// test stores its certificates, and the month file where counts matter, before it opens the
// snapshot that the commands work on. Answers are queued in the prompter ahead of a command and in
// the order of its questions: two for a deletion, one for a reset. An answer queued out of step
// would go to the wrong question.
class RegisterDeleteTest : public RegisterTest
{
protected:
    // The delete command over a range, both questions answered Yes.
    DaichoOutcome deleteRange(DaichoSnapshot& s, int from, int to)
    {
        range(s, from, to, 1);
        prompter.answer(AnsYes);
        prompter.answer(AnsYes);
        return Daicho_Command(s, 3);
    }
};

TEST_F(RegisterDeleteTest, RangeSkipsGapsAndTakesEachVehicleOutOfTheCountsOnce)
{
    const QString x = carOf(900), y = carOf(901), z = carOf(902);
    // The range 1 to 6 holds five rows of three vehicles, and number 3 does not exist. Number 9
    // lies beyond it, so the register is not empty afterwards and the screen has a number to stay
    // with.
    addCertificate(1, 2, 1, x);
    addCertificate(2, 2, 1, x);
    addCertificate(4, 2, 1, y);
    addCertificate(5, 2, 1, z); // z keeps an older certificate outside the range
    addCertificate(6, 2, 1, z);
    addCertificate(9, 2, 1);
    writeMonth({{2, 5}, {32, 5}});
    DaichoSnapshot s = open();
    const DaichoOutcome deleted = deleteRange(s, 1, 6);
    ASSERT_GE(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("保安基準適合証交付ﾃﾞｰﾀ削除確認"));
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("削除する適合証交付番号は1から6までです。\r\n"
                             "削除に連動して交付実績台数も変更されます。\r\n"
                             "削除したデータは復旧できません。\r\n削除してよろしいですか？"));
    EXPECT_EQ(prompter.asked[1].title, QStringLiteral("データ削除確認"));
    EXPECT_EQ(prompter.asked[1].text,
              QStringLiteral("指定した範囲の適合証交付番号1から6までのデータを削除しますか？\r\n"));
    EXPECT_EQ(prompter.asked.size(), 2) << "no notice: every count was found";
    for (int n : {1, 2, 4, 5, 6})
        EXPECT_FALSE(registered(n)) << n;
    EXPECT_TRUE(registered(9));
    // x and y lost their certificates (once each); z's, deleted both, once too: 5 - 3.
    EXPECT_EQ(monthCount(2, 0), 2);
    EXPECT_EQ(monthCount(2, 3), 2);
    // The screen stays with the numbers left.
    EXPECT_EQ(deleted, stays());
    // The lowest number left, 9, becomes both the value and the lower limit of the first number
    // box.
    EXPECT_EQ(s.firstNo, 9);
    EXPECT_EQ(s.lastPanel, QStringLiteral("9"));
    EXPECT_EQ(s.number[0].value, 9);
    EXPECT_EQ(s.number[0].min, 9);
}

TEST_F(RegisterDeleteTest, AVehicleWithAnOlderRowKeepsItsCountAndAZeroCountStaysZero)
{
    const QString x = carOf(900);
    // Numbers 1 and 3 are one vehicle, counted once in class 4, so deleting 3 leaves number 1 to
    // account for that count.
    addCertificate(1, 4, 0, x);
    addCertificate(3, 4, 0, x);
    addCertificate(7, 2, 1);
    addCertificate(8, 2, 1);
    // Class 2 gets no entry here; the deletion of number 7 below relies on that.
    writeMonth({{4, 1}});
    DaichoSnapshot s = open();
    deleteRange(s, 3, 3); // one row: x still has number 1
    EXPECT_EQ(monthCount(4, 0), 1);
    deleteRange(s, 7, 7); // its class has no count left: it stays 0
    EXPECT_EQ(monthCount(2, 0), 0);
    EXPECT_EQ(monthCount(2, 3), 0);
    EXPECT_FALSE(registered(7));
}

TEST_F(RegisterDeleteTest, ARowWithoutCertificateDataIsDeletedAndNamed)
{
    addCertificate(1, 2, 1);
    // The last argument leaves out the certificate data, so number 2 is a register row with
    // nothing behind it to take out of a count.
    addCertificate(2, 2, 1, QString(), false);
    addCertificate(3, 2, 1);
    addCertificate(10, 2, 1);
    writeMonth({{2, 4}});
    DaichoSnapshot s = open();
    const DaichoOutcome deleted = deleteRange(s, 1, 3);
    for (int n : {1, 2, 3})
        EXPECT_FALSE(registered(n)) << n;
    // 4 - 2: only numbers 1 and 3 lower the count. Number 2 goes without touching it and is named
    // in the notice instead.
    EXPECT_EQ(monthCount(2, 0), 2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("台帳データ削除"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("交付番号 2 は車両の保険データがないため")));
    EXPECT_EQ(deleted, stays());
}

TEST_F(RegisterDeleteTest, AMonthFileThatCannotBeWrittenNamesTheNumberAndTheRunGoesOn)
{
    addCertificate(1, 2, 1);
    addCertificate(2, 2, 1);
    addCertificate(5, 2, 1);
    QDir().mkpath(monthPath()); // a folder where the month file should be
    DaichoSnapshot s = open();
    const DaichoOutcome deleted = deleteRange(s, 1, 2);
    // The rows go although their counts cannot be saved: a failed write neither brings a row back
    // nor stops the run at number 1.
    EXPECT_FALSE(registered(1));
    EXPECT_FALSE(registered(2));
    EXPECT_EQ(prompter.last().title, QStringLiteral("台帳データ削除"));
    // Both numbers are gathered into one message.
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("交付番号 1、2 は削除しましたが、交付実績ﾌｧｲﾙを更新できなかった")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(deleted, stays());
    EXPECT_EQ(s.firstNo, 5);
}

TEST_F(RegisterDeleteTest, DeletingEveryNumberClosesTheScreenAndNoKeepsEverything)
{
    addCertificates(1, 3);
    DaichoSnapshot s = open();
    range(s, 1, 3, 1);
    prompter.answer(AnsYes);
    prompter.answer(AnsNo); // the second question
    // No to the second question leaves the rows and the screen alone, while No to the first moves
    // the focus to SSOption1. The snapshot keeps its range in between, so the next command needs
    // no new one.
    EXPECT_EQ(Daicho_Command(s, 3), stays());
    EXPECT_TRUE(registered(1));
    prompter.answer(AnsNo); // the first question
    EXPECT_EQ(Daicho_Command(s, 3), focusOn(DaichoControl::SSOption1, 1));
    // No number is left to show, so the screen closes; the ranges in the tests above left at least
    // one row.
    EXPECT_EQ(deleteRange(s, 1, 3), closes());
    EXPECT_FALSE(registered(3));
}

TEST_F(RegisterDeleteTest, BothResetsClearTheLocalAndTheHostsPrintPosition)
{
    settings::sysIni().OtherPcDbUse = 1;
    const QString host = settings::RegisterPosition_HostPath();
    // Row 7 and last number 40 are not zero, so a file that a reset passed over would show in the
    // checks below.
    const QByteArray saved = cp932::encode(
        QStringLiteral("[印字条件2]\r\n前回印字面=1\r\n前回印字行=7\r\n前回印字終了番号=40\r\n"));
    for (const QString& f : {host, settings::RegisterPosition_LocalPath()})
        writeFile(f, saved);
    addCertificates(1, 3);
    DaichoSnapshot s = open();
    ASSERT_EQ(opened, stays());
    // The last printed row was 7, so the next one offered is 8.
    EXPECT_EQ(s.number[2].value, 8) << "the host's position";
    prompter.answer(AnsYes);
    EXPECT_EQ(Daicho_Command(s, 2), closes());
    EXPECT_EQ(prompter.last().title, QStringLiteral("保適交付番号リセット確認"));
    EXPECT_FALSE(registered(1));
    for (const QString& f : {host, settings::RegisterPosition_LocalPath()}) {
        const settings::RegisterPosition p = settings::RegisterPosition_Read(f);
        EXPECT_EQ(p.row, 0) << f.toStdString();
        EXPECT_EQ(p.lastNo, 0) << f.toStdString();
        EXPECT_EQ(p.side, 1) << "the side is not the reset's";
    }
    // The certificate screen's reset (a new fiscal year) is the same one.
    for (const QString& f : {host, settings::RegisterPosition_LocalPath()})
        writeFile(f, saved);
    // The first reset zeroed both files; without writing them again above, the last check would
    // pass even if this reset did nothing.
    prompter.answer(AnsYes);
    EXPECT_EQ(print::Hoteki_ResetNumber(-1), -1);
    for (const QString& f : {host, settings::RegisterPosition_LocalPath()})
        EXPECT_EQ(settings::RegisterPosition_Read(f).lastNo, 0) << f.toStdString();
}

TEST_F(RegisterDeleteTest, AHostWithoutItsSettingsFileStopsTheOpening)
{
    settings::sysIni().OtherPcDbUse = 1;
    // With rows present, the closing cannot be put down to an empty register.
    addCertificates(1, 2);
    open();
    EXPECT_EQ(opened, closes());
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "設定ファイル読み込みエラー！|サーバー側の設定ファイル位置が不正です｡")});
}

} // namespace
} // namespace lm::test
