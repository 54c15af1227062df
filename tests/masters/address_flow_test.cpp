// The address master's buttons as flows over its state and boxes, with no screen, over the sample address
// set: the jurisdictions listed and one that cannot be opened said, each button's refusals with the box
// they send the focus to, a lookup either way showing its boxes and keeping them as stored, and a town
// found for its deletion shown before the question and the towns read again afterwards.

#include "masters_fixture.h"

#include "masters/address_flow.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"

namespace lm::test
{
namespace address_flow_test
{

using namespace masters;

// Runs the address master's button commands against one AdrState, with 東京 already open. Every test
// calls command with a button index and the seven boxes; the command may change the boxes and the
// jurisdiction in place. Boxes it wants displayed are appended to shown, while messages and
// questions go to the prompter, so a test can compare both with the returned AdrOutcome.
class AddressFlow : public MastersTest
{
protected:
    void SetUp() override
    {
        // The tables are created before the samples fill them, and the samples are there before 東京
        // is opened. If opening fails, the ASSERT keeps the test body from running.
        MastersTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        MasterSamples_FillAddresses(dbDir);
        ASSERT_TRUE(Address_OpenJurisdiction(state, QStringLiteral("東京")));
    }
    AdrOutcome command(int index, AdrBoxes& b, QString& jurisdiction)
    {
        return AddressFlow_Command(state, index, b, jurisdiction, 2,
                                   [this](const AdrBoxes& s) { shown << s; });
    }
    // Fills the boxes in order from index 0: 0 to 3 take the codes, 4 to 6 the names of
    // prefecture, city and town. The list must not hold more texts than there are boxes.
    static AdrBoxes typed(std::initializer_list<const char*> texts)
    {
        AdrBoxes b;
        size_t i = 0;
        for (const char* t : texts)
            b[i++] = QString::fromUtf8(t);
        return b;
    }
    AdrState state;
    QVector<AdrBoxes> shown;
};

TEST_F(AddressFlow, TheJurisdictionsAreListedAndOneThatCannotBeOpenedIsSaid)
{
    QStringList listed;
    ASSERT_EQ(Address_ListJurisdictions(QString(), listed), std::nullopt);
    EXPECT_TRUE(listed.contains(QStringLiteral("東京")));
    EXPECT_FALSE(Address_OpenJurisdiction(state, QStringLiteral("神戸")));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("住所マスター|") +
                          Address_JurisOpenMessage(JurisOpen::NotOffered, QStringLiteral("神戸"))});
}

TEST_F(AddressFlow, EachButtonsRefusalSendsTheFocusToItsBox)
{
    // A focus of -2 means the box is not pinned down, only that some focus is asked for. Button 3
    // stops at the first empty name: nothing typed gives box 4, 東京都 without a city gives box 5.
    const struct {
        int index;
        AdrBoxes boxes;
        QString title;
        int focus;
    } cases[] = {
        {1, typed({"", "", "", "", "", "", ""}), QStringLiteral("マスター削除"), 2},
        {3, typed({"", "", "", "", "", "", ""}), QStringLiteral("住所からコードを検索"), 4},
        {3, typed({"", "", "", "", "東京都", "", "大井"}), QStringLiteral("住所からコードを検索"), 5},
        {2, typed({"", "", "", "", "", "", ""}), QStringLiteral("コードから住所を検索"), -2},
        {0, typed({"", "", "", "", "", "", ""}), QStringLiteral("マスター登録"), -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The prompter outlives each pass, so it is emptied for the count of one to hold per case.
        prompter.asked.clear();
        AdrBoxes b = c.boxes;
        QString jurisdiction = QStringLiteral("東京");
        const AdrOutcome out = command(c.index, b, jurisdiction);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, c.title);
        if (c.focus != -2) {
            EXPECT_EQ(out, AdrOutcome{.outcome = AdrBox_Focus(c.focus)});
        } else {
            EXPECT_FALSE(out.saved);
            EXPECT_TRUE(out.outcome.request.focus.has_value());
        }
    }
    // shown is not cleared in the loop, so this covers all five refusals.
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(AddressFlow, ALookupEitherWayShowsTheBoxesAndKeepsThemAsStored)
{
    AdrBoxes b = typed({"13", "09", "0001", "001", "", "", ""});
    QString jurisdiction;
    EXPECT_EQ(command(2, b, jurisdiction), (AdrOutcome{.saved = true, .sync = true}));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][6], QStringLiteral("大井一丁目"));
    EXPECT_EQ(jurisdiction, QStringLiteral("東京"));

    b = typed({"", "", "", "", "東京都", "練馬区", "豊玉北"});
    EXPECT_EQ(command(3, b, jurisdiction), (AdrOutcome{.saved = true, .sync = true}));
    // The first lookup's boxes are still in shown, so this one's are at index 1.
    EXPECT_EQ((QStringList{shown[1][0], shown[1][1], shown[1][2]}),
              (QStringList{QStringLiteral("13"), QStringLiteral("20"), QStringLiteral("0001")}));

    // An unknown prefecture: the boxes as they are, the focus to the prefecture's name.
    b = typed({"47", "01", "", "", "", "", ""});
    EXPECT_EQ(command(2, b, jurisdiction), AdrOutcome{.outcome = AdrBox_Focus(4)});
    EXPECT_EQ(prompter.last().text, QStringLiteral("コードに該当する住所は登録されていません！"));
    state.entryMode = 2;
    EXPECT_EQ(command(2, b, jurisdiction), (AdrOutcome{.nextRow = true, .outcome = AdrBox_Focus(4)}))
        << "a row entry goes on";
}

TEST_F(AddressFlow, ATownFoundForItsDeletionIsShownBeforeTheQuestionAndTheTownsAreReadAgain)
{
    AdrBoxes b = typed({"13", "09", "0001", "001", "", "", ""});
    QString jurisdiction;
    // Checked at the moment of asking: the town must already be in shown.
    prompter.onAsk = [&](const MessageRequest&) { EXPECT_EQ(shown.size(), 1) << "shown while asked"; };
    prompter.answer(7);
    EXPECT_EQ(command(1, b, jurisdiction), (AdrOutcome{.saved = true, .towns = true}));
    // Read after the first answer, so the drop of one belongs to the second. An unreadable count
    // becomes -1, and the last check then expects -2, which no count equals.
    const int before = TownCount_Show(state, QStringLiteral("13"), QStringLiteral("09")).value_or(-1);
    prompter.answer(6);
    // The check inside onAsk runs again for the second question and would otherwise find two
    // entries.
    shown.clear();
    EXPECT_EQ(command(1, b, jurisdiction), (AdrOutcome{.saved = true, .towns = true}));
    EXPECT_EQ(TownCount_Show(state, QStringLiteral("13"), QStringLiteral("09")), before - 1);
}

} // namespace address_flow_test
} // namespace lm::test
