// The item master's categories as it opens, without the screen: the tables of the shipped work master, and
// a master file that cannot be opened, reported under the screen's caption so that the screen closes.
#include "masters/bs_master_rules.h"
#include "masters/masters_fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>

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

// Another process holding the master file for itself: nothing of it can be read meanwhile.
class ExclusiveHold
{
public:
    explicit ExclusiveHold(const QString& file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    ~ExclusiveHold()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(kName);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }

private:
    inline static const QString kName = QStringLiteral("bs-master-holder");
};

TEST_F(BsMasterOpen, ACategorySwitchWaitsReadsOrDropsATableHeldElsewhere)
{
    const QString file = dbDir + u'/' + BsMst_MasterFile(s.set);
    const std::optional<QStringList> entries = BsMstFlow_Categories(s, file);
    ASSERT_TRUE(entries && entries->size() >= 2);
    QStringList tables;
    for (const QString& e : *entries)
        tables << e.section(u';', 0, 0);
    s.SortField = BsMst_SortField(s.set);
    const auto free = [](const QString&) { return true; };
    using Out = ScreenOutcome<BsControl>;
    Out reload;
    reload.request.reload = true;
    Out toGrid = reload;
    toGrid.request.focus = Control<BsControl>{BsControl::TDBGrid1};
    s.categories = *entries;

    // The clerk gives up waiting: nothing is read.
    s.CurTable = tables[1];
    s.listIndex = 1;
    EXPECT_EQ(BsMstFlow_Switch(s, file, [](const QString&) { return false; }), Out{});
    EXPECT_TRUE(s.rows.isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());

    EXPECT_EQ(BsMstFlow_Switch(s, file, free), toGrid) << "the rows shown, the grid focused";
    const MasterRows stored = BsMst_LoadRows(file, tables[1], s.SortField, s.mode);
    EXPECT_EQ(s.rows.size(), stored.rows.size());
    EXPECT_EQ(s.count, stored.count);
    EXPECT_EQ(s.ShownListIndex, 1);
    EXPECT_TRUE(prompter.asked.isEmpty());

    const QString inUse =
        s.mode.caption + QStringLiteral("(CSComboBox1_Click)|他の処理で[") + tables[1] +
        QStringLiteral("]が使用されているためｵｰﾌﾟﾝできませんでした｡\r\n分類ﾘｽﾄから削除します｡");
    {
        ExclusiveHold hold(file);
        // At the first activation the entry stays, with no rows.
        s.FirstActivate = true;
        s.ShownListIndex = -1;
        EXPECT_EQ(BsMstFlow_Switch(s, file, free), reload);
        EXPECT_TRUE(s.rows.isEmpty());
        EXPECT_EQ(s.count, 0);
        EXPECT_EQ(s.ShownListIndex, 1);
        EXPECT_EQ(s.categories, *entries);
        EXPECT_EQ(prompter.titledTexts(), QStringList{inUse});
    }
    // Later the held entry leaves the list and the list's first table is read instead.
    prompter.asked.clear();
    s.FirstActivate = false;
    s.CurTable = tables[1];
    {
        ExclusiveHold hold(file);
        EXPECT_EQ(BsMstFlow_Switch(s, file, free), reload)
            << "read while the file is still held: the screen shows what it got, the focus stays";
    }
    EXPECT_EQ(prompter.titledTexts(), QStringList{inUse});
    QStringList left = *entries;
    left.removeAt(1);
    EXPECT_EQ(s.categories, left);
    EXPECT_EQ(s.listIndex, 0);
    EXPECT_EQ(s.CurTable, tables[0]);

    // The only entry held: nothing is left to read, and the list stands on nothing.
    prompter.asked.clear();
    s.CurTable = tables[0];
    s.categories = {entries->first()};
    s.listIndex = 0;
    ExclusiveHold hold(file);
    EXPECT_EQ(BsMstFlow_Switch(s, file, free), Out{});
    EXPECT_TRUE(s.categories.isEmpty());
    EXPECT_EQ(s.listIndex, -1);
}

} // namespace bs_master_open_test
} // namespace lm::test
