// The car-name correction's commands as flows over the screen's state, with no screen: a kind's list
// loaded, an edited converted name registered into 各種変換.mdb with its notice, the close refused until the
// e-JIBAI file is made, the file written and a key another workstation changed meanwhile refused, and a
// conversion table that cannot be read reported with the screen closed.

#include "name_conversion_fixture.h"

#include "masters/name_correct.h"
#include "platform/ini/ini_file.h"

namespace lm::test
{
namespace name_correct_flow_test
{

using namespace masters;

class NameCorrectFlow : public NameConversionTest
{
protected:
    NameCorrectScreen loaded(int kind, bool eJibai = false)
    {
        NameCorrectScreen s;
        s.eJibai = eJibai;
        EXPECT_EQ(NameCorrect_Load(s, kind), ScreenOutcome<>::stay());
        return s;
    }
    QString eJibaiFile() const { return settings::paths().DataDir + QStringLiteral("/車名(eJIBAI).ini"); }
    QString eJibaiName(const QString& key) const
    {
        return ini::GetPrivateProfileString(QStringLiteral("車名変換"), key, {}, eJibaiFile());
    }
};

TEST_F(NameCorrectFlow, AnEditedNameIsRegisteredWithItsNoticeAndKeptAsLoaded)
{
    NameCorrectScreen s = loaded(NcCarName);
    ASSERT_FALSE(s.ConvRows.isEmpty());
    EXPECT_EQ(s.ShownKind, NcCarName);
    EXPECT_FALSE(s.choices.isEmpty()) << "the master's names are offered";
    ASSERT_EQ(s.ConvRows[0].source, QStringLiteral("TOYOTA"));
    s.ConvRows[0].converted = QStringLiteral("トヨタ自動車");
    EXPECT_EQ(NameCorrectFlow_Register(s, QStringLiteral("車名")), ScreenOutcome<>::stay());
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("自動変換ﾃﾞｰﾀﾍﾞｰｽ更新|車名の自動変換用ﾃﾞｰﾀﾍﾞｰｽを書き換えました。\r\n"
                                         "処理を終了する場合は「終了｣ﾎﾞﾀﾝをｸﾘｯｸします。")});
    EXPECT_EQ(converted("TOYOTA"), QStringLiteral("トヨタ自動車"));
    EXPECT_EQ(s.loadedRows, s.ConvRows);

    // Refused over a row another workstation corrected meanwhile: nothing written, the rows stay edited.
    convExec("UPDATE 車名 SET 名称1 = 'よそのルメスタ' WHERE 名称2 = 'LUMESTA'");
    s.ConvRows[1].converted = QStringLiteral("こちらのルメスタ");
    prompter.asked.clear();
    EXPECT_EQ(NameCorrectFlow_Register(s, QStringLiteral("車名")), ScreenOutcome<>::stay());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("【LUMESTA】の変換後の名称は他の端末で変更されています｡\r\n"
                             "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_NE(s.loadedRows, s.ConvRows);
    EXPECT_EQ(converted("LUMESTA"), QStringLiteral("よそのルメスタ"));
}

TEST_F(NameCorrectFlow, TheEJibaiFileIsMadeBeforeTheCloseAndKeepsAKeyChangedElsewhere)
{
    NameCorrectScreen s = loaded(NcEJibai, true);
    ASSERT_EQ(s.ConvRows.size(), 3);
    EXPECT_FALSE(NameCorrect_MayClose(s));
    EXPECT_EQ(prompter.last().title, QStringLiteral("車名変換INIﾌｧｲﾙ作成"));

    prompter.asked.clear();
    EXPECT_EQ(NameCorrectFlow_Register(s, QString()), ScreenOutcome<>::stay());
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{
                  QStringLiteral("車名変換INIﾌｧｲﾙ更新|自賠責(eJIBAI)の車名変換用INIﾌｧｲﾙを書き換えました。\r\n"
                                 "処理を終了する場合は「終了｣ﾎﾞﾀﾝをｸﾘｯｸします。")});
    prompter.asked.clear();
    EXPECT_TRUE(NameCorrect_MayClose(s));
    EXPECT_TRUE(prompter.asked.isEmpty());

    ini::WritePrivateProfileString(QStringLiteral("車名変換"), s.ConvRows[0].source, QStringLiteral("ﾖｿ"),
                                   eJibaiFile());
    const QByteArray before = readFile(eJibaiFile());
    s.ConvRows[0].converted = QStringLiteral("ｺﾁﾗ");
    EXPECT_EQ(NameCorrectFlow_Register(s, QString()), ScreenOutcome<>::stay());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("次の車名は他の端末で変更されています｡\r\n") + s.ConvRows[0].source +
                  QStringLiteral("\r\n保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(readFile(eJibaiFile()), before);
    EXPECT_EQ(eJibaiName(s.ConvRows[0].source), QStringLiteral("ﾖｿ"));
}

TEST_F(NameCorrectFlow, AConversionTableThatCannotBeReadIsReportedAndCloses)
{
    convExec("DROP TABLE 車名");
    NameCorrectScreen s;
    EXPECT_EQ(NameCorrect_Load(s, NcCarName), ScreenOutcome<>::close());
    EXPECT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(s.ShownKind, -1);
}

} // namespace name_correct_flow_test
} // namespace lm::test
