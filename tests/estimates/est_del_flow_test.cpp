// The estimate deletion's commands as flows over the screen's state, with no screen: the search of the
// conditions in the chosen order, the deletion asked with No the default after the list was shown, nothing
// listed said before any question, and what is left listed again, over the real 概算見積 master.

#include "est_fixture.h"

#include "estimates/est_del_screen.h"

namespace lm::test::est_del_flow_test
{

using estimates::EstDelConditions;
using estimates::EstDelControl;
using estimates::EstDelScreen;

// Stores three estimates whose number order (3, 5, 9) differs from their date order (3, 9, 5), so
// a list reveals which sort was used. Numbers 3 and 9 share a person and 5 has another, so a
// deletion by that person must leave 5.
class EstDelFlow : public EstimateTest
{
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        addEstimate(3, QDate(2024, 5, 1), QStringLiteral("山田 太郎"), QStringLiteral("見本 一郎"), CarA);
        addEstimate(5, QDate(2024, 5, 3), QStringLiteral("100%商事"), QStringLiteral("試験 花子"), CarA);
        addEstimate(9, QDate(2024, 5, 2), QStringLiteral("O'Hara"), QStringLiteral("見本 一郎"), CarA);
    }
    static QList<int> numbers(const EstDelScreen& s)
    {
        QList<int> out;
        for (const estimates::EstDelRow& r : s.rows)
            out << r.number;
        return out;
    }
    // The other conditions keep their defaults, so the person alone narrows the search.
    static EstDelConditions byPerson(const QString& person)
    {
        EstDelConditions c;
        c.person = person;
        return c;
    }
    // The lists the screen was given to show, in order.
    QList<QList<int>> shown;
};

TEST_F(EstDelFlow, TheListFollowsTheSortColumn)
{
    EstDelScreen s;
    ASSERT_TRUE(estimates::EstDelFlow_Search(s, EstDelConditions{}));
    EXPECT_EQ(numbers(s), (QList<int>{3, 9, 5})) << "by issue date";
    s.SortClause = 0;
    ASSERT_TRUE(estimates::EstDelFlow_Search(s, EstDelConditions{}));
    EXPECT_EQ(numbers(s), (QList<int>{3, 5, 9})) << "by number";
    QStringList persons;
    ASSERT_TRUE(estimates::EstDel_ReadPersons(persons));
    // Neither searching nor reading the persons may raise a message.
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(EstDelFlow, TheListedEstimatesAreDeletedOnlyAfterYesAndWhatIsLeftIsShown)
{
    EstDelScreen s;
    // Records the numbers as they stand at the moment the flow calls it, since s.rows changes with
    // the next search.
    const auto show = [&] { shown << numbers(s); };
    const QString title = QStringLiteral("発行済み見積書の削除");
    prompter.answer(AnsNo);
    EXPECT_EQ(estimates::EstDelFlow_Delete(s, byPerson(QStringLiteral("見本 一郎")), show),
              ScreenOutcome<EstDelControl>{});
    EXPECT_EQ(shown, (QList<QList<int>>{{3, 9}})) << "the list shows what would go before the question";
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, title);
    EXPECT_EQ(prompter.last().text, QStringLiteral("設定された条件で見積書データを削除します。\r\n"
                                                   "検索を実行すれば削除するデータが一覧に表示されます。\r\n"
                                                   "削除されたデータは復旧できません。\r\nよろしいですか。"));
    // The mask isolates the default-button bits: 4 + 0x100 is 260, and 260 & 0x300 leaves 256, the
    // second button, No.
    EXPECT_EQ(prompter.last().buttons & 0x300, 256);
    s.SortClause = 0;
    // A search without conditions proves that answering No deleted nothing.
    ASSERT_TRUE(estimates::EstDelFlow_Search(s, EstDelConditions{}));
    EXPECT_EQ(numbers(s), (QList<int>{3, 5, 9}));

    // The lists pile up across calls, so they are cleared before the next deletion is checked.
    shown.clear();
    prompter.answer(AnsYes);
    EXPECT_EQ(estimates::EstDelFlow_Delete(s, byPerson(QStringLiteral("見本 一郎")), show),
              ScreenOutcome<EstDelControl>{});
    EXPECT_EQ(shown, (QList<QList<int>>{{3, 9}, {}})) << "then the list of what the conditions still find";
    // The empty list above came from the person's condition; searching without it shows that the
    // other person's estimate survived.
    ASSERT_TRUE(estimates::EstDelFlow_Search(s, EstDelConditions{}));
    EXPECT_EQ(numbers(s), QList<int>{5});

    shown.clear();
    // Both earlier questions are still recorded here and would otherwise appear in titledTexts
    // below.
    prompter.asked.clear();
    // With nothing left to match, the flow shows one empty list, gives the notice in place of the
    // question, and returns the focus outcome instead of the default one.
    EXPECT_EQ(estimates::EstDelFlow_Delete(s, byPerson(QStringLiteral("見本 一郎")), show),
              estimates::EstDel_FocusStart());
    EXPECT_EQ(shown, (QList<QList<int>>{{}}));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{title + QStringLiteral("|設定された条件の見積書データは存在しません。\r\n"
                                                 "削除条件設定後、再度実行してください。")});
}

} // namespace lm::test::est_del_flow_test
