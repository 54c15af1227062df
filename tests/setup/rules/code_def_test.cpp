// The code associations: rule values read into rows and built back, the check columns, the regulation
// entries from the code database, the dialog's texts, the 登録 of each list into SYSINIT.ini and 初期設定.
#include "setup/setup_rules_fixture.h"

#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "settings/ini_reader.h"
#include "settings/sysinit_keys.h"

#include "settings/sysinit_keys.h"
#include "setup/code_def.h"
#include "vehicle/shikibetsu_rule.h"

namespace lm::test::code_def_test
{
namespace
{

using namespace setup;

class CodeDefTest : public SetupTest
{
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        writeIni(sysinit(), QStringLiteral("[動作条件]\n検査ライン接続方式=1\n"));
        settings::SysIni_Read();
        settings::ShikibetsuIni_Read();
        settings::MesIni_Read(); // the criteria the screen shows, as the menu loads them
        prompter.asked.clear();
    }
    QString sysinit() const { return dataFile(QStringLiteral("SYSINIT.ini")); }
    QString rule(const QString& key) const { return value(sysinit(), QStringLiteral("識別設定"), key); }
    // The screen's lists as its first activation leaves them, on the shipped code tables.
    CodeDefSnapshot opened()
    {
        codeDb();
        CodeDefSnapshot s;
        EXPECT_EQ(CodeDef_ReadRegulations(s), std::nullopt);
        CodeDef_CriteriaLists(s);
        for (int list = 0; list <= 4; ++list)
            CodeDef_Select(s, list, 0);
        return s;
    }
};

TEST_F(CodeDefTest, TheBuiltInRulesComeBackByteForByte)
{
    for (int key = 0; key <= 16; ++key) {
        const int list = key <= 1 ? 0 : key <= 8 ? 1 : key <= 12 ? 2 : 3;
        const QString rule = settings::builtInShikibetsuRule(key);
        EXPECT_EQ(CodeRule_Build(list, CodeRule_Parse(list, rule)), rule) << key;
    }
}

TEST_F(CodeDefTest, RuleValuesAsRows)
{
    const QVector<QStringList> kinds = CodeRule_Parse(0, QStringLiteral("さ,普通&小型&大特:る,軽:trailing"));
    ASSERT_EQ(kinds.size(), 2); // text after the last ":" is not an item
    EXPECT_EQ(kinds[0], (QStringList{"さ", "1", "1", "0", "1", "0"}));
    EXPECT_EQ(CodeRule_Build(0, kinds), QStringLiteral("さ,普通&小型&大特:る,軽:"));
    EXPECT_TRUE(CodeRule_Parse(1, QString()).isEmpty());
    EXPECT_EQ(CodeRule_Build(1, {}), QString());
    // A record-book item without 自, 事 or * loads with an empty 自/事 cell and is left out when built.
    const QVector<QStringList> books = CodeRule_Parse(
        3, QStringLiteral("X,あ,軽,貨物,:*,*,*,*,定員>=11:事,を-ん,普通,乗用&特種,積<2000,x:"));
    ASSERT_EQ(books.size(), 3);
    EXPECT_EQ(books[0][0], QString());
    EXPECT_EQ(books[2][15], QStringLiteral("積<2000,x")); // the condition is all after the fourth comma
    EXPECT_EQ(CodeRule_Build(3, books),
              QStringLiteral("*,*,*,*,定員>=11:事,を-ん,普通,乗用&特種,積<2000,x:"));
}

struct ToggleCase {
    int list, column;
    std::vector<int> before, after;
};
class CodeToggleTest : public CodeDefTest, public ::testing::WithParamInterface<ToggleCase>
{
};

TEST_P(CodeToggleTest, StarStandsForEveryKindOfItsGroup)
{
    const ToggleCase& c = GetParam();
    CodeDefSnapshot s;
    QStringList row;
    for (int v : c.before)
        row << (v < 0 ? QStringLiteral("") : QString::number(v));
    s.tables[size_t(c.list)] = {row};
    CodeDef_Toggle(s, c.list, 0, c.column, true);
    QStringList expected;
    for (int v : c.after)
        expected << (v < 0 ? QStringLiteral("") : QString::number(v));
    EXPECT_EQ(s.tables[size_t(c.list)][0], expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CodeToggleTest,
    ::testing::Values(ToggleCase{0, 5, {-1, 1, 0, 0, 1, 0}, {-1, 0, 0, 0, 0, 1}},
                      ToggleCase{0, 2, {-1, 0, 0, 0, 0, 1}, {-1, 0, 1, 0, 0, 0}},
                      // list 3: the kinds' * leaves the uses alone, the uses' * the kinds
                      ToggleCase{3,
                                 6,
                                 {0, -1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, -1},
                                 {0, -1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, -1}},
                      ToggleCase{3,
                                 14,
                                 {0, -1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, -1},
                                 {0, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1}}));

TEST_F(CodeDefTest, TheRegulationsOfTheShippedTables)
{
    const CodeDefSnapshot s = opened();
    ASSERT_EQ(s.regulations.size(), 11);
    int opacity = 0;
    for (const RegulationEntry& r : s.regulations)
        opacity += r.opacity;
    EXPECT_EQ(opacity, 5);
    EXPECT_EQ(s.regulations[3].name, QStringLiteral("4ｻｲｸﾙ②"));
    EXPECT_EQ(s.regulations[6].name, QStringLiteral("ﾃﾞｨｰｾﾞﾙ50%"));
    ASSERT_EQ(s.tables[6].size(), 6);
    EXPECT_EQ(s.tables[6][0], (QStringList{"4ｻｲｸﾙ① ", "1200", "4.50"}));
    ASSERT_EQ(s.tables[7].size(), 5);
    EXPECT_EQ(s.tables[7][0], (QStringList{"ﾃﾞｨｰｾﾞﾙ50% ", "50", "2.760", "2.200"}));
    // More names than slots: the surplus has none.
    QVector<std::pair<int, QString>> engines;
    for (int i = 0; i < 9; ++i)
        engines.append({i, QStringLiteral("E%1").arg(i)});
    const auto many = CodeDef_Regulations(engines, QVector<QString>(8, QStringLiteral("K")));
    ASSERT_TRUE(many);
    EXPECT_EQ(many->size(), 12);
}

TEST_F(CodeDefTest, AnEngineTableTooShortIsReported)
{
    codeDb();
    auto db = dao::Database::open(path(QStringLiteral("db/各種コード.mdb")));
    db->execute(QStringLiteral("DELETE FROM %1 WHERE \"エンジン\" >= 8")
                    .arg(db->qualified(QStringLiteral("エンジン"))));
    db->close();
    CodeDefSnapshot s;
    EXPECT_EQ(CodeDef_ReadRegulations(s), ScreenOutcome<>::close());
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種ｺｰﾄﾞﾃﾞｰﾀﾍﾞｰｽ読込みｴﾗｰ"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[エンジン]が開けません｡\r\n作業を中断します｡"));
}

TEST_F(CodeDefTest, AnAddedRecordBookRowIsStoredOnceItHasItsMark)
{
    CodeDefSnapshot s = opened();
    CodeDef_Select(s, 3, 0); // 自家用乗用 (key 13)
    const QString key = QStringLiteral("(記録簿)自家用乗用");
    const QString before = rule(key);
    ShikibetsuSnapshot vehicle;
    vehicle.kana = QStringLiteral("ぬ");
    vehicle.shubetsu = QStringLiteral("大特");
    vehicle.yoto = QStringLiteral("特種");
    vehicle.jiji = QStringLiteral("自家用");
    EXPECT_FALSE(Shikibetsu_Match(13, settings::shikibetsuIni().ShikibetsuRules[13], vehicle).code);

    prompter.answer(AnsYes);
    ASSERT_TRUE(CodeDef_Add(s, 3, QStringLiteral("ぬ")));
    const int row = int(s.tables[3].size()) - 1;
    EXPECT_EQ(s.currentRow[3], row);
    EXPECT_EQ(rule(key), before); // no 自/事 yet: left out
    s.tables[3][row][0] = QStringLiteral("0");
    CodeDef_Toggle(s, 3, row, 5, true);  // 大特
    CodeDef_Toggle(s, 3, row, 10, true); // 特種
    ASSERT_TRUE(CodeDef_Register(s, 23));
    EXPECT_EQ(rule(key), before + QStringLiteral("自,ぬ,大特,特種,:"));
    // The rules in memory are read again at once: the intake's matcher classifies with the new one.
    EXPECT_TRUE(Shikibetsu_Match(13, settings::shikibetsuIni().ShikibetsuRules[13], vehicle).code);
}

// What the screen leaves unregistered: a toggle, a fuel box, an その他 text; a selection shown again or a
// registration leaves nothing. A cell typed in the grid is refused as the dialog refuses it.
TEST_F(CodeDefTest, UnsavedIsWhatATabsRegistrationWouldStillWrite)
{
    CodeDefSnapshot s = opened();
    EXPECT_FALSE(CodeDef_Unsaved(s));
    CodeDef_Toggle(s, 0, 0, 5, true);
    EXPECT_TRUE(CodeDef_Unsaved(s));
    CodeDef_Toggle(s, 0, 0, 5, false);
    CodeDef_Toggle(s, 0, 0, 1, true);
    CodeDef_Select(s, 0, 0);
    EXPECT_FALSE(CodeDef_Unsaved(s)) << "the selection shown again from memory";
    CodeDef_Toggle(s, 0, 0, 5, true);
    ASSERT_TRUE(CodeDef_Register(s, 20));
    EXPECT_FALSE(CodeDef_Unsaved(s)) << "registered";

    CodeDef_Select(s, 3, 0);
    ASSERT_FALSE(s.tables[3].isEmpty());
    prompter.asked.clear();
    EXPECT_FALSE(CodeDef_CellEdit(s, 3, 0, 1, QStringLiteral("あ:い")));
    EXPECT_EQ(prompter.last().title, QStringLiteral("関連付け設定の変更"));
    EXPECT_FALSE(CodeDef_Unsaved(s)) << "a refused text changes nothing";
    EXPECT_FALSE(CodeDef_CellEdit(s, 2, 0, 1, QStringLiteral("あ"))) << "only list 3 takes typing";
    EXPECT_TRUE(CodeDef_CellEdit(s, 3, 0, 15, QStringLiteral("ＡＢ")));
    EXPECT_EQ(s.tables[3][0][15], QStringLiteral("AB")) << "その他 in half width";
    EXPECT_TRUE(CodeDef_Unsaved(s));
}

TEST_F(CodeDefTest, DialogTextsThatWouldBreakTheValueAreRefused)
{
    CodeDefSnapshot s = opened();
    const QByteArray before = readFile(sysinit());
    for (const auto& [list, text] : {std::pair{0, "さ,軽"}, {1, "3*:4*"}, {3, "あ\r\nい"}, {4, "KR:"}}) {
        EXPECT_FALSE(CodeDef_Add(s, list, QString::fromUtf8(text))) << text;
        EXPECT_EQ(prompter.last().title, QStringLiteral("関連付け設定の追加"));
    }
    EXPECT_EQ(*CodeEntry_Refusal(0, QStringLiteral("a,b")),
              QStringLiteral("「:」「,」と改行は関連付け設定に使えません｡"));
    EXPECT_FALSE(CodeEntry_Refusal(1, QStringLiteral("3,4"))); // a list without fields
    EXPECT_FALSE(CodeDef_Add(s, 1, QStringLiteral("@")));      // cancelled: not even asked
    EXPECT_EQ(readFile(sysinit()), before);
    // A value the loader could not read back whole.
    s.tables[1] = QVector<QStringList>(900, QStringList{QStringLiteral("1234567890")});
    EXPECT_FALSE(CodeDef_Register(s, 21));
    EXPECT_EQ(prompter.last().text, QStringLiteral("関連付け設定が長すぎるため登録できません｡"));
    EXPECT_EQ(readFile(sysinit()), before);
}

// A rule typed "Ä8*" would come back "?8*" and never match again: the dialog refuses it, and so does the
// registration of a table that holds it (the file stays byte for byte).
TEST_F(CodeDefTest, ACharacterSysinitCannotHoldIsRefused)
{
    CodeDefSnapshot s = opened();
    CodeDef_Select(s, 1, 0);
    const QByteArray before = readFile(sysinit());
    EXPECT_FALSE(CodeDef_Add(s, 1, QStringLiteral("Ä8*")));
    EXPECT_EQ(prompter.last().text, QStringLiteral("「Ä」は関連付け設定に使えません｡"));
    s.tables[1].append(QStringList{QStringLiteral("Ä8*")});
    EXPECT_FALSE(CodeDef_Register(s, 21));
    EXPECT_TRUE(
        prompter.last().text.contains(QStringLiteral("の「Ä」はﾌｧｲﾙ[SYSINIT.ini]に書き込めない文字です")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(readFile(sysinit()), before);
}

// 〜 (what an input method gives) would be written as the bytes of ～ and read back as such: the tab is
// refused as for any character SYSINIT cannot hold, the file as it was. Its held form registers, and the
// tab, still open, registers again without meeting its own first write.
TEST_F(CodeDefTest, ATabRegistersAgainWithoutMeetingItsOwnWrite)
{
    CodeDefSnapshot s = opened();
    CodeDef_Select(s, 1, 0);
    const QByteArray before = readFile(sysinit());
    s.tables[1].append(QStringList{QStringLiteral("8〜9")});
    ASSERT_FALSE(CodeDef_Register(s, 21));
    EXPECT_TRUE(
        prompter.last().text.contains(QStringLiteral("の「〜」はﾌｧｲﾙ[SYSINIT.ini]に書き込めない文字です")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(readFile(sysinit()), before);
    s.tables[1].back() = QStringList{cp932::heldForm(QStringLiteral("8〜9"))};
    prompter.asked.clear();
    ASSERT_TRUE(CodeDef_Register(s, 21));
    s.tables[1].append(QStringList{QStringLiteral("6*")});
    EXPECT_TRUE(CodeDef_Register(s, 21)) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_TRUE(prompter.asked.isEmpty());
    const QString key =
        settings::splitKeys(settings::sysinit::kShikibetsuKeyList).value(CodeDef_KeyIndex(1, 0));
    EXPECT_TRUE(rule(key).contains(QStringLiteral("8～9:6*:"))) << rule(key).toStdString();
}

// Another workstation changed the rule of the same selection while this tab showed it: told with its value,
// nothing written; registering again writes this tab's rule.
TEST_F(CodeDefTest, ARuleChangedMeanwhileIsToldBeforeItIsOverwritten)
{
    CodeDefSnapshot s = opened();
    CodeDef_Select(s, 1, 0);
    const ini::ProfileKey shown = {
        QStringLiteral("識別設定"),
        settings::splitKeys(settings::sysinit::kShikibetsuKeyList).value(CodeDef_KeyIndex(1, 0)), QString()};
    ASSERT_TRUE(ini::WritePrivateProfileString(shown.section, shown.key, QStringLiteral("9*:"), sysinit()));
    s.tables[1].append(QStringList{QStringLiteral("7*")});
    EXPECT_FALSE(CodeDef_Register(s, 21));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("= 9*:")));
    EXPECT_EQ(rule(shown.key), QStringLiteral("9*:"));
    ASSERT_TRUE(CodeDef_Register(s, 21));
    EXPECT_TRUE(rule(shown.key).contains(QStringLiteral("7*:")));
}

TEST_F(CodeDefTest, ChangeAndDeleteRegisterAtOnce)
{
    CodeDefSnapshot s = opened();
    CodeDef_Select(s, 1, 0); // (用途)乗用 "3*:5*:7*:"
    s.currentRow[1] = 1;
    prompter.answer(AnsYes);
    ASSERT_TRUE(CodeDef_Change(s, 1, 0, QStringLiteral("55")));
    EXPECT_EQ(rule(QStringLiteral("(用途)乗用")), QStringLiteral("3*:55:7*:"));
    s.currentRow[1] = 2;
    prompter.answer(AnsYes);
    ASSERT_TRUE(CodeDef_Delete(s, 1));
    EXPECT_EQ(s.currentRow[1], 1); // the new last row
    EXPECT_EQ(rule(QStringLiteral("(用途)乗用")), QStringLiteral("3*:55:"));
    prompter.answer(AnsNo);
    EXPECT_FALSE(CodeDef_Delete(s, 1));
    EXPECT_EQ(rule(QStringLiteral("(用途)乗用")), QStringLiteral("3*:55:"));
    // A file that cannot be written: reported, and the table keeps its rows.
    QFile::setPermissions(sysinit(), QFileDevice::ReadOwner);
    prompter.answer(AnsYes);
    EXPECT_FALSE(CodeDef_Delete(s, 1));
    QFile::setPermissions(sysinit(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(s.tables[1].size(), 2);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[SYSINIT.ini]に書き込めません｡\r\n設定は変更されていません｡"));
}

TEST_F(CodeDefTest, ARegulationsSymbolsAndFuelsGoToItsSlot)
{
    CodeDefSnapshot s = opened();
    CodeDef_Select(s, 4, 1); // 2ｻｲｸﾙ: slot 2, no opacity symbols
    EXPECT_FALSE(s.opacityEnabled);
    s.tables[4] = {QStringList{QStringLiteral("KR")}, QStringList{QStringLiteral("GF")}};
    s.fuel = {1, 0, 0, 1, 0, 0};
    ASSERT_TRUE(CodeDef_Register(s, 24));
    const QString h = QStringLiteral("排ｶﾞｽ関連付け");
    EXPECT_EQ(value(sysinit(), h, QStringLiteral("排ｶﾞｽ規制2(識別記号)")), QStringLiteral("KR:GF:"));
    EXPECT_EQ(value(sysinit(), h, QStringLiteral("排ｶﾞｽ規制2(オパシ識別記号)")), QString());
    EXPECT_EQ(value(sysinit(), h, QStringLiteral("排ｶﾞｽ規制2(その他)")), QStringLiteral("1"));
    EXPECT_EQ(settings::shikibetsuIni().Haigas.marks[1], QStringLiteral("KR:GF:"));
    // Petrol and diesel together: refused, the box just ticked goes back.
    s.fuel[1] = 1;
    CodeDef_FuelClick(s, 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("燃料の指定が間違っています！"));
    EXPECT_EQ(s.fuel[1], 0);
}

TEST_F(CodeDefTest, DefaultsLeaveTheMotorcycleRuleAndNeedTheDefaultsFile)
{
    CodeDefSnapshot s = opened();
    const QString book = QStringLiteral("(記録簿)オートバイ");
    ini::WritePrivateProfileString(QStringLiteral("識別設定"), book, QStringLiteral("*,*,*,特種,:"),
                                   sysinit());
    ini::WritePrivateProfileString(QStringLiteral("識別設定"), QStringLiteral("(用途)乗用"),
                                   QStringLiteral("9:"), sysinit());
    const QByteArray before = readFile(sysinit());
    prompter.answer(AnsYes);
    EXPECT_FALSE(CodeDef_Defaults(s));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("デフォルト設定ファイルが存在しないため初期化できません！"));
    EXPECT_EQ(readFile(sysinit()), before);

    // The shipped defaults file: both sections, no keys, so the built-in rules apply.
    writeFile(dataFile(QStringLiteral("SysDefault.ini")),
              readFile(QStringLiteral(LM_SOURCE_DIR "/data/data/SysDefault.ini")));
    prompter.answer(AnsYes);
    ASSERT_TRUE(CodeDef_Defaults(s));
    EXPECT_EQ(rule(QStringLiteral("(用途)乗用")), QStringLiteral("3*:5*:7*:"));
    EXPECT_EQ(rule(book), QStringLiteral("*,*,*,特種,:"));
    EXPECT_EQ(value(sysinit(), QStringLiteral("排ｶﾞｽ関連付け"), QStringLiteral("排ｶﾞｽ規制7(軽油)")),
              QStringLiteral("1"));
    EXPECT_EQ(s.selection[1], 0);
    EXPECT_EQ(s.tables[1].size(), 3);
    EXPECT_EQ(settings::shikibetsuIni().ShikibetsuRules[2], QStringLiteral("3*:5*:7*:"));
}

TEST_F(CodeDefTest, EnterInTheConditionTurnsItToHalfWidth)
{
    CodeDefSnapshot s;
    s.tables[3] = {QStringList(16, QString())};
    CodeDef_OtherEnter(s, 0, QStringLiteral("重＞＝８０００"));
    EXPECT_EQ(s.tables[3][0][15], QStringLiteral("重>=8000"));
}

} // namespace
} // namespace lm::test::code_def_test
