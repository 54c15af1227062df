// The item master's categories as it opens, without the screen: the tables of the shipped work master, and
// a master file that cannot be opened, reported under the screen's caption so that the screen closes.
#include "masters/bs_master_rules.h"
#include "masters/masters_fixture.h"

namespace lm::test
{
namespace bs_master_open_test
{

using namespace masters;

class BsMasterOpen : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        masters();
        s.set = BsSettings::current(0);
        s.mode = BsMst_Mode(s.set.formMode);
    }
    BsScreen s;
};

TEST_F(BsMasterOpen, TheCategoriesOfTheMasterOrItsFailureToOpenSaid)
{
    const QString file = dbDir + u'/' + BsMst_MasterFile(s.set);
    const std::optional<QStringList> entries = BsMstFlow_Categories(s, file);
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(*entries, BsMst_Categories(s.set, MasterTables_Read(file)));
    EXPECT_FALSE(entries->isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());

    writeFile(file, QByteArray("this is no database, it only has the name of one"));
    EXPECT_EQ(BsMstFlow_Categories(s, file), std::nullopt);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, s.mode.caption + QStringLiteral("(Form_Active)"));
    EXPECT_TRUE(prompter.last().text.contains(BsMst_MasterFile(s.set).chopped(4)))
        << prompter.last().text.toStdString();
}

} // namespace bs_master_open_test
} // namespace lm::test
