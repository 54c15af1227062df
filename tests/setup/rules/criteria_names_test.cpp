// The names of the criteria screen and its picker: the noise-year editor and its sort, the regulation
// titles in the code database, and the headlight picker's values, bands and checks.
#include "setup/setup_rules_fixture.h"

#include "setup/headlight_picker.h"
#include "setup/noise_years.h"
#include "setup/regulation_titles.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace lm::test::criteria_names_test
{
namespace
{

using namespace setup;

class NamesTest : public SetupTest
{
protected:
    MeasCriteriaSnapshot snapshot(const QStringList& years)
    {
        MeasCriteriaSnapshot s = MeasCriteria_Create(0, settings::mesIni());
        s.FormLoading = false;
        for (int y = 0; y < 10; ++y) {
            s.yearCaption[size_t(y)] = years.value(y);
            // Each year's limits tell it apart: 定常 of row 0 is 60 + its tab.
            s.NoiseWork[size_t(y)][0][0] = 60 + y;
        }
        return s;
    }
    QStringList captions(const MeasCriteriaSnapshot& s) const
    {
        return QStringList(s.yearCaption.begin(), s.yearCaption.end());
    }
};

TEST_F(NamesTest, EraYearsFrom1965To2064)
{
    const QStringList& eras = EraYear_List();
    ASSERT_EQ(eras.size(), 100);
    EXPECT_EQ(eras.first(), QStringLiteral("昭和40年"));
    EXPECT_EQ(eras[1989 - 1965], QStringLiteral("平成1年"));
    EXPECT_EQ(eras[2020 - 1965], QStringLiteral("令和2年"));
    EXPECT_EQ(eras.last(), QStringLiteral("令和46年"));
    EXPECT_EQ(EraYear_IndexOf(QStringLiteral("平成22年～")), 2010 - 1965);
    EXPECT_EQ(EraYear_IndexOf(QStringLiteral("予備2")), -1);
}

TEST_F(NamesTest, ASpareRenamedStaysInItsPlaceAmongTheYears)
{
    MeasCriteriaSnapshot s = snapshot({"平成9年以前", "平成10年～", "平成11年～", "平成12年～", "平成13年～",
                                       "平成22年～", "予備1", "予備2", "予備3", "予備4"});
    s.yearTab = 6;
    YearEditor_Open(s);
    EXPECT_TRUE(s.years.decideEnabled);
    EXPECT_FALSE(s.years.deleteEnabled);
    EXPECT_EQ(EraYear_List()[s.years.eraIndex], QStringLiteral("平成23年")); // one after the last year used
    EXPECT_EQ(s.years.suffix, QStringLiteral("～"));
    YearEditor_EraChange(s, 2020 - 1965);
    prompter.answer(AnsYes);
    YearEditor_Click(s, 0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("『予備1』を『令和2年～』に変更しますか？"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("騒音規制年度の変更"));
    EXPECT_EQ(captions(s), (QStringList{"平成9年以前", "平成10年～", "平成11年～", "平成12年～", "平成13年～",
                                        "平成22年～", "令和2年～", "予備1", "予備2", "予備3"}));
    EXPECT_EQ(s.yearTab, 6);
    EXPECT_EQ(s.NoiseWork[6][0][0], 66.0);
    EXPECT_FALSE(s.years.open);
}

TEST_F(NamesTest, ARenamedYearMovesWithItsLimitsIntoEraOrder)
{
    MeasCriteriaSnapshot s = snapshot({"平成9年以前", "平成10年～", "平成11年～", "平成12年～", "平成13年～",
                                       "予備1", "予備2", "予備3", "予備4", "予備5"});
    s.yearTab = 4;
    s.n6[0] = 99; // typed on the year shown, not stored: the stored limits come back
    YearEditor_Open(s);
    EXPECT_FALSE(s.years.decideEnabled);
    YearEditor_EraChange(s, 1999 - 1965); // 平成11年, the name of tab 2
    EXPECT_TRUE(s.years.decideEnabled);
    YearEditor_Click(s, 0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("『平成11年～』は既に登録されています！"));
    EXPECT_EQ(captions(s)[4], QStringLiteral("平成13年～")); // refused: nothing changed, editor closed
    EXPECT_FALSE(s.years.open);
    // On the first tab the name ends in 以前: the era year itself is what is taken.
    s.yearTab = 0;
    YearEditor_Open(s);
    YearEditor_EraChange(s, 1999 - 1965);
    YearEditor_Click(s, 0);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("『平成11年』は既に『平成11年～』として登録されています！"));
    s.yearTab = 4;
    YearEditor_Open(s);
    YearEditor_EraChange(s, 1992 - 1965); // 平成4年, before every other year
    prompter.answer(AnsYes);
    YearEditor_Click(s, 0);
    EXPECT_EQ(captions(s).mid(0, 6),
              (QStringList{"平成4年～", "平成9年以前", "平成10年～", "平成11年～", "平成12年～", "予備1"}));
    EXPECT_EQ(s.yearTab, 0);
    EXPECT_EQ(s.NoiseWork[0][0][0], 64.0);
    EXPECT_EQ(s.n6[0], 64.0);
    EXPECT_EQ(s.NoiseWork[1][0][0], 60.0);
}

TEST_F(NamesTest, DeletingAYearMovesTheLaterOnesUpAndShowsTheNewSpare)
{
    MeasCriteriaSnapshot s = snapshot({"平成9年以前", "平成10年～", "平成11年～", "平成12年～", "平成13年～",
                                       "予備1", "予備2", "予備3", "予備4", "予備5"});
    s.yearTab = 2;
    YearEditor_Open(s);
    EXPECT_TRUE(s.years.deleteEnabled);
    prompter.answer(AnsYes);
    YearEditor_Click(s, 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("『平成11年～』を削除しますか？"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("騒音規制年度の削除"));
    EXPECT_EQ(captions(s), (QStringList{"平成9年以前", "平成10年～", "平成12年～", "平成13年～", "予備1",
                                        "予備2", "予備3", "予備4", "予備5", "予備6"}));
    EXPECT_EQ(s.NoiseWork[2][0][0], 63.0);
    EXPECT_EQ(s.NoiseWork[3][0][0], 64.0);
    EXPECT_EQ(s.NoiseWork[4][0][0], 0.0); // the deleted year's limits
    EXPECT_EQ(s.yearTab, 4);
    // A No changes nothing.
    s.yearTab = 0;
    YearEditor_Open(s);
    prompter.answer(AnsNo);
    YearEditor_Click(s, 1);
    EXPECT_EQ(captions(s)[0], QStringLiteral("平成9年以前"));
}

TEST_F(NamesTest, AYearNameTheEditorDidNotMakeKeepsItsPlaceAndLimits)
{
    MeasCriteriaSnapshot s = snapshot({"平成9年以前", "特別規制", "平成11年～", "平成11年9月～", "予備1",
                                       "予備2", "予備3", "予備4", "予備5", "予備6"});
    s.yearTab = 4;
    YearEditor_Open(s);
    YearEditor_EraChange(s, 1996 - 1965); // 平成8年
    prompter.answer(AnsYes);
    YearEditor_Click(s, 0);
    const QStringList c = captions(s);
    EXPECT_EQ(c[1], QStringLiteral("特別規制"));
    EXPECT_EQ(s.NoiseWork[1][0][0], 61.0);
    EXPECT_EQ(c[3], QStringLiteral("平成11年9月～")); // the second name of one era year stays too
    EXPECT_EQ(s.NoiseWork[3][0][0], 63.0);
    EXPECT_EQ(c[0], QStringLiteral("平成8年～"));
    EXPECT_EQ(c[2], QStringLiteral("平成9年以前"));
    EXPECT_EQ(c[4], QStringLiteral("平成11年～"));
    EXPECT_EQ(s.NoiseWork[4][0][0], 62.0);
}

// ---- the headlight picker

class PickerTest : public NamesTest
{
protected:
    void SetUp() override
    {
        NamesTest::SetUp();
        settings::MesIni_Read(); // the defaults
        s = MeasCriteria_Create(0, settings::mesIni());
        MeasCriteria_FillValues(s);
        s.FormLoading = false;
    }
    MeasCriteriaSnapshot s;
};

TEST_F(PickerTest, APickWritesTheOffsetWithItsDirection)
{
    Picker_Open(s, 6); // 左灯右向き
    EXPECT_EQ(Picker_Pictures(6, 1), (std::array<bool, 3>{true, true, false}));
    Picker_Move(s, 0, 40, 10, 1);
    EXPECT_EQ(s.pickReadout[0], -10);
    EXPECT_EQ(Picker_Down(s, 0, true, 40, 10, 1), PickResult::Written);
    EXPECT_EQ(s.n3[6], 10.0);
    EXPECT_TRUE(s.opt[12]); // 左
    EXPECT_FALSE(s.HlPickActive);
    // Not armed: the click opens the picker again and writes nothing.
    EXPECT_EQ(Picker_Down(s, 0, true, 57, 10, 1), PickResult::Reopened);
    EXPECT_EQ(s.n3[6], 10.0);
    EXPECT_EQ(Picker_Down(s, 0, true, 57, 10, 1), PickResult::Written);
    EXPECT_EQ(s.n3[6], 7.0);
    EXPECT_TRUE(s.opt[13]); // 右
    // The right-lamp picture does not serve the left lamp's right limit.
    Picker_Open(s, 6);
    EXPECT_EQ(Picker_Down(s, 1, true, 45, 10, 1), PickResult::Ignored);
    EXPECT_EQ(s.n3[6], 7.0);

    Picker_Open(s, 9); // 下向き上限
    EXPECT_EQ(Picker_Kind(9), PickerKind::Vertical);
    EXPECT_EQ(Picker_Down(s, 2, true, 30, 25, 1), PickResult::Written);
    EXPECT_EQ(s.n3[9], 5.0);
    EXPECT_TRUE(s.opt[19]); // 下
    Picker_Open(s, 9);
    EXPECT_EQ(Picker_Down(s, 2, true, 30, 20, 1), PickResult::Written);
    EXPECT_EQ(s.n3[9], 0.0);
    EXPECT_TRUE(s.opt[18]); // 上
    // Another button writes nothing and disarms.
    Picker_Open(s, 9);
    EXPECT_EQ(Picker_Down(s, 2, false, 30, 10, 1), PickResult::Ignored);
    EXPECT_FALSE(s.HlPickActive);
    EXPECT_EQ(s.n3[9], 0.0);
}

TEST_F(PickerTest, TheMainBeamsLeftLimitIsPickedOnEitherLamp)
{
    Picker_Open(s, 5);
    Picker_Move(s, 1, 38, 0, 1);
    EXPECT_EQ(s.pickReadout[0], -12);
    EXPECT_EQ(s.pickReadout[1], -12);
    EXPECT_EQ(Picker_Down(s, 1, true, 38, 0, 1), PickResult::Written);
    EXPECT_EQ(s.n3[5], 12.0);
    EXPECT_TRUE(s.opt[10]); // 左
    // The two-wheeler row uses the right lamp's picture unless the single lamp counts as the left one.
    EXPECT_EQ(Picker_Pictures(22, 1), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(Picker_Pictures(52, 0), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(Picker_Kind(23), PickerKind::None);
}

// A click on a picture as the screen takes it: the picker drawn again when it opened again or wrote, and
// the focus back in the field picked for.
TEST_F(PickerTest, AClickOnAPictureRedrawsWhatChangedAndGivesTheFieldItsFocus)
{
    Picker_Open(s, 6);
    PickerClick click = PickerFlow_Down(s, 0, true, 40, 10, 1);
    EXPECT_TRUE(click.redraw) << "written";
    EXPECT_EQ(click.outcome.request.focus,
              std::optional(Control<PickerControl>{PickerControl::ImNumber3, 6}));
    click = PickerFlow_Down(s, 0, true, 57, 10, 1);
    EXPECT_TRUE(click.redraw) << "opened again";
    Picker_Open(s, 6);
    click = PickerFlow_Down(s, 1, true, 45, 10, 1);
    EXPECT_FALSE(click.redraw) << "a picture that does not serve the field";
    EXPECT_EQ(click.outcome.request.focus,
              std::optional(Control<PickerControl>{PickerControl::ImNumber3, 6}));
}

// The picker opens beside the group of its field: below the group's last row, above the first row of the
// dipped beam's groups at the foot of their frame; the vertical picker for the downward limits.
TEST(PickerPlace, ThePickerOpensBesideItsFieldsGroup)
{
    EXPECT_EQ(Picker_Place(6), (PickerPlace{0, 210, 22, false}));
    EXPECT_EQ(Picker_Place(36), (PickerPlace{0, 210, 22, false}))
        << "the second line's field, the same group";
    EXPECT_EQ(Picker_Place(9), (PickerPlace{1, 250, 10, false}));
    EXPECT_EQ(Picker_Place(18), (PickerPlace{1, 250, 17, true}));
    EXPECT_EQ(Picker_Place(20), (PickerPlace{0, 210, 19, true}));
    EXPECT_EQ(Picker_Place(14), (PickerPlace{0, 210, 15, false}));
    EXPECT_EQ(Picker_Place(23), std::nullopt);
}

TEST_F(PickerTest, BandsAndPassLinesFollowTheSignedLimits)
{
    // Pass 左向き 27 left, 左灯右向き 27 right; in-house 20 and 25.
    s.n3[35] = 20, s.n3[36] = 25;
    Picker_Open(s, 36);
    const QVector<PickerShape> left = Picker_Shapes(s, 0);
    ASSERT_EQ(left.size(), 3);
    EXPECT_EQ(left[0].kind, PickerShape::Band);
    EXPECT_EQ(left[0].x1, 30.0);
    EXPECT_EQ(left[0].x2, 75.0);
    EXPECT_EQ(left[0].colour, QColor(0, 255, 0));
    EXPECT_EQ(left[1].x1, 23.0);
    EXPECT_EQ(left[2].x1, 77.0);
    EXPECT_EQ(left[2].colour, QColor(255, 0, 0));
    // Vertical pair 下向き上限 -2 (2 down), 下限 15: the band from y 22 to y 35.
    Picker_Open(s, 9);
    const QVector<PickerShape> v = Picker_Shapes(s, 2);
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(v[0].y1, 22.0);
    EXPECT_EQ(v[0].y2, 35.0);
}

TEST_F(PickerTest, AnInHousePickWiderThanThePassLimitIsRefused)
{
    Picker_Open(s, 35); // in-house 左向き against the pass 27 left
    EXPECT_EQ(Picker_Down(s, 0, true, 10, 10, 1), PickResult::Refused);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("社内基準値 左向きは\r\n合格基準値より小さい基準値を入力して下さい｡"));
    EXPECT_EQ(s.n3[35], 27.0);
    EXPECT_TRUE(s.opt[70]);
    EXPECT_TRUE(s.HlPickActive);
    // The rows that ask for a larger value end their message with a blank.
    Picker_Open(s, 40); // in-house 下向き下限 against the pass 15 down
    EXPECT_EQ(Picker_Down(s, 2, true, 10, 40, 1), PickResult::Refused);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("社内基準値 下向き下限は\r\n合格基準値より大きい基準値を入力して下さい｡ "));
}

// ---- regulation titles in the code database

TEST_F(NamesTest, TitlesFillEmptyTablesWithTheDesignRowsAndExistingRowsWin)
{
    codeDb(false);
    MeasCriteriaSnapshot s = MeasCriteria_Create(0, settings::mesIni());
    ASSERT_EQ(Titles_Sync(s), TitleResult::Done);
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 5), QStringLiteral("4ｻｲｸﾙ②"));
    EXPECT_EQ(codeTitle(QStringLiteral("オパシメーター"), QStringLiteral("車種"), 5), QStringLiteral("予備"));
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 3), QStringLiteral("(none)"));

    // An existing row gives its title and codes.
    auto db = dao::Database::open(path(QStringLiteral("db/各種コード.mdb")));
    db->execute(QStringLiteral("UPDATE %1 SET \"項目名\" = ?, \"識別\" = ? WHERE \"エンジン\" = 1")
                    .arg(db->qualified(QStringLiteral("エンジン"))),
                {QStringLiteral("2ｻｲｸﾙ新"), 7});
    db->close();
    MeasCriteriaSnapshot again = MeasCriteria_Create(0, settings::mesIni());
    ASSERT_EQ(Titles_Sync(again), TitleResult::Done);
    EXPECT_EQ(again.titles[1], QStringLiteral("2ｻｲｸﾙ新"));
    EXPECT_EQ(again.titleTags[1], QStringLiteral("0107"));
}

TEST_F(NamesTest, SmokeTitlesAlsoRenameTheirEngineRows)
{
    codeDb();
    MeasCriteriaSnapshot s = MeasCriteria_Create(0, settings::mesIni());
    ASSERT_EQ(Titles_Sync(s), TitleResult::Done);
    s.titles[6] = QStringLiteral("DPF50");
    s.titles[7] = QStringLiteral("DPF40");
    s.titles[10] = QStringLiteral("DPF25");
    s.titles[0] = QStringLiteral("not written");
    ASSERT_EQ(Titles_Write(s, true), TitleResult::Done);
    EXPECT_EQ(codeTitle(QStringLiteral("オパシメーター"), QStringLiteral("車種"), 0),
              QStringLiteral("DPF50"));
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 3), QStringLiteral("DPF50"));
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 4), QStringLiteral("DPF40"));
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 8), QStringLiteral("DPF25"));
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 0), QStringLiteral("4ｻｲｸﾙ①"));
    // The exhaust titles never touch the smoke table.
    s.titles[0] = QStringLiteral("4サイクル");
    s.titles[6] = QStringLiteral("unsaved");
    ASSERT_EQ(Titles_Write(s, false), TitleResult::Done);
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 0),
              QStringLiteral("4サイクル"));
    EXPECT_EQ(codeTitle(QStringLiteral("オパシメーター"), QStringLiteral("車種"), 0),
              QStringLiteral("DPF50"));
}

TEST_F(NamesTest, APressWritesOnlyTheTitlesItChangedAndIsRefusedOverOneRenamedElsewhere)
{
    codeDb();
    MeasCriteriaSnapshot s = MeasCriteria_Create(0, settings::mesIni());
    ASSERT_EQ(Titles_Sync(s), TitleResult::Done);
    // Another workstation renames two rows after this screen read the titles.
    auto db = dao::Database::open(path(QStringLiteral("db/各種コード.mdb")));
    const auto rename = [&](const QString& table, const QString& column, int code, const QString& title) {
        db->execute(
            QStringLiteral("UPDATE %1 SET \"項目名\" = ? WHERE \"%2\" = ?").arg(db->qualified(table), column),
            {title, code});
    };
    rename(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 1, QStringLiteral("よその題"));
    rename(QStringLiteral("オパシメーター"), QStringLiteral("車種"), 1, QStringLiteral("よその煙"));

    // Changing another exhaust title keeps the row renamed elsewhere.
    s.titles[0] = QStringLiteral("こちらの題");
    ASSERT_EQ(Titles_Write(s, false), TitleResult::Done);
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 0),
              QStringLiteral("こちらの題"));
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 1),
              QStringLiteral("よその題"));

    // Changing the smoke title renamed elsewhere refuses the press: told, nothing of it written, the
    // typed title kept.
    const QString smoke0 = s.titles[6];
    s.titles[6] = QStringLiteral("DPF50");
    s.titles[7] = QStringLiteral("こちらの煙");
    EXPECT_EQ(Titles_Write(s, true), TitleResult::Refused);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("基準値ﾀｲﾄﾙ【") + s.titlesStored[7] +
                  QStringLiteral("】は他の端末で変更されています｡\r\n"
                                 "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("基準値ﾀｲﾄﾙ設定"));
    EXPECT_EQ(codeTitle(QStringLiteral("オパシメーター"), QStringLiteral("車種"), 0), smoke0);
    EXPECT_EQ(codeTitle(QStringLiteral("オパシメーター"), QStringLiteral("車種"), 1),
              QStringLiteral("よその煙"));
    EXPECT_EQ(s.titles[7], QStringLiteral("こちらの煙"));
    db->close();
}

TEST_F(NamesTest, AHeldDatabaseIsReportedAndNothingOfThePressSurvives)
{
    const QString file = codeDb();
    MeasCriteriaSnapshot s = MeasCriteria_Create(0, settings::mesIni());
    ASSERT_EQ(Titles_Sync(s), TitleResult::Done);
    s.titles[6] = QStringLiteral("held");
    {
        // Another program holds the database's write lock.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(file);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_EQ(Titles_Write(s, true), TitleResult::Failed);
        q.exec(QStringLiteral("ROLLBACK"));
        q.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("他の処理で[ｴﾝｼﾞﾝ]が使用されているため開けません｡\r\n作業を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("基準値ﾀｲﾄﾙ設定"));
    EXPECT_TRUE(runState().WorkAbort);
    EXPECT_EQ(codeTitle(QStringLiteral("オパシメーター"), QStringLiteral("車種"), 0),
              QStringLiteral("ﾃﾞｨｰｾﾞﾙ50%"));

    // Without the database file at all.
    QFile::remove(file);
    EXPECT_EQ(Titles_Sync(s), TitleResult::Failed);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾌｧｲﾙ[各種ｺｰﾄﾞ.mdb]が開けません｡\r\n作業を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("排気ｶﾞｽ基準値ﾀｲﾄﾙ設定"));
}

} // namespace
} // namespace lm::test::criteria_names_test
