// The small-master window's commands as flows over its snapshot, without the window: the switch to a kind,
// the rows read for the grid, the weight-tax change in place with its check and question, and the car name
// in use refused; the messages in their order through the scripted prompter, the writes on the real
// 各種マスター.mdb of the shipped masters.
#include "base/run_state.h"
#include "masters/masters_fixture.h"
#include "masters/small_master_flow.h"
#include "store/job_db.h"
#include "store/master_paths.h"
#include "store/schema_masters.h"

#include <QFile>

namespace lm::test
{
namespace
{

using namespace masters;

// A kind taken: laid out, its rows read again, the grid focused.
SmOutcome kindTaken()
{
    SmOutcome out;
    out.request.focus = Control<OtherMstControl>{OtherMstControl::TDBGrid1};
    out.request.reload = true;
    return out;
}

class SmallMasterFlowTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        ShippedData_FillFrom(dbDir, ShippedData_Read(ShippedSet::Masters));
        masters({QStringLiteral("各種マスター.mdb"), QStringLiteral("自賠責(eJIBAI).mdb")});
        snap.list = SmallMaster_List(0, false);
    }
    // The kind shown as the window switches to it.
    void show(int kind)
    {
        snap.laidOut = true;
        ASSERT_EQ(SmallMasterFlow_Switch(snap, SmallMaster_PositionOf(snap.list, kind), free), kindTaken());
        ASSERT_EQ(snap.shown.kind, kind);
        ASSERT_FALSE(snap.laidOut) << "the kind's fields are laid out again";
    }
    // A command over the grid's current row (none: no row) and the weight-tax fields as the state holds them.
    SmOutcome command(int index, const std::optional<QVariantList>& row, const QString& key,
                      const QVariant& privateUse, const QVariant& businessUse)
    {
        snap.rows = row ? QVector<QVariantList>{*row} : QVector<QVariantList>{};
        snap.row = row ? 0 : -1;
        snap.fields[size_t(SmField::Text1_0)] = key;
        snap.fields[size_t(SmField::Number1)] = privateUse;
        snap.fields[size_t(SmField::Number2)] = businessUse;
        return SmallMasterFlow_Command(snap, index, free, [this] { ++dialogs; });
    }
    SmOutcome change(const QString& key, const QVariant& privateUse, const QVariant& businessUse)
    {
        return command(0, {}, key, privateUse, businessUse);
    }
    // The grid takes the focus again, after the rows are read again when `reload`.
    static SmOutcome gridAgain(bool reload = false)
    {
        SmOutcome out;
        out.request.focus = Control<OtherMstControl>{OtherMstControl::TDBGrid1};
        out.request.reload = reload;
        return out;
    }
    int dialogs = 0;
    QVariantList amounts(const QString& key)
    {
        QVariantList out;
        for (const char* column : {"自家用", "営業用"})
            out << values(QStringLiteral("各種マスター.mdb"),
                          QStringLiteral("SELECT %1 FROM M重量税13年未満 WHERE 車種 = ?")
                              .arg(QString::fromUtf8(column)),
                          {key})
                       .value(0);
        return out;
    }
    std::function<bool(const QString&)> free = [](const QString&) { return true; };
    OtherMstSnapshot snap;
};

TEST_F(SmallMasterFlowTest, AKindIsShownItsRowsReadAndAGivenUpWaitKeepsTheKindShown)
{
    show(9);
    EXPECT_TRUE(snap.shown.writable);
    const std::optional<SmRows> rows = SmallMasterFlow_Rows(9);
    ASSERT_TRUE(rows);
    const QVariantList stored =
        values(QStringLiteral("各種マスター.mdb"), QStringLiteral("SELECT コード FROM M受付者"));
    ASSERT_EQ(rows->cells.size(), stored.size());
    EXPECT_EQ(rows->countText, RecCount_Text(stored.size()));
    EXPECT_EQ(SmallMasterFlow_Switch(snap, snap.shown.position, free), SmOutcome{}) << "chosen again";
    EXPECT_EQ(SmallMasterFlow_Switch(snap, SmallMaster_PositionOf(snap.list, 5),
                                     [](const QString&) { return false; }),
              SmOutcome{})
        << "the wait given up";
    EXPECT_EQ(snap.shown.kind, 9);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(SmallMasterFlowTest, AnUnreadableTableStopsTheWorkAfterItsMessage)
{
    AllDB_Close();
    ASSERT_TRUE(QFile::remove(Master_FilePath(QStringLiteral("各種マスター.mdb"))));
    EXPECT_FALSE(SmallMasterFlow_Rows(9));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種ﾏｽﾀｰ(Combo1_Click)"));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("\r\n作業を中断します｡")));
    EXPECT_TRUE(runState().WorkAbort);
}

TEST_F(SmallMasterFlowTest, TheWeightTaxAmountsAreCheckedAskedForAndWritten)
{
    show(5);
    const std::optional<SmRows> rows = SmallMasterFlow_Rows(5);
    ASSERT_TRUE(rows && !rows->cells.isEmpty());
    const QString key = rows->cells[0].value(0).toString();
    const QVariantList before = amounts(key);

    // An emptied amount is refused naming its field, which keeps the focus; nothing is asked.
    SmOutcome refused;
    refused.request.focus = Control<OtherMstControl>{OtherMstControl::ImNumber1, 1};
    EXPECT_EQ(change(key, QVariant(), 1000), refused);
    ASSERT_EQ(prompter.asked.size(), 1);
    const QString title = prompter.last().title;

    prompter.answer(AnsNo);
    EXPECT_EQ(change(key, 1234, 2345), gridAgain());
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車種の重量税額を変更しますか？"));
    EXPECT_EQ(amounts(key), before) << "No writes nothing";

    prompter.answer(AnsYes);
    EXPECT_EQ(change(key, 1234, 2345), gridAgain(true));
    EXPECT_EQ(snap.standOn, key) << "the rows again, on the row written";
    EXPECT_EQ(amounts(key), (QVariantList{1234, 2345}));

    // A key no row holds is said after the question; the rows are read again all the same.
    prompter.answer(AnsYes);
    EXPECT_EQ(change(QStringLiteral("存在しない"), 1, 2), gridAgain(true));
    EXPECT_EQ(prompter.last().text, QStringLiteral("変更する車種がありません｡"));
    EXPECT_EQ(prompter.last().title, title);
    // 削除 and 追加 do nothing on a weight-tax kind.
    EXPECT_EQ(command(1, {}, key, 1, 2), gridAgain());
    EXPECT_EQ(dialogs, 0);
}

TEST_F(SmallMasterFlowTest, ACarNameAVehicleUsesIsRefusedAndAnotherOpensTheDialog)
{
    show(1);
    const std::optional<SmRows> rows = SmallMasterFlow_Rows(1);
    ASSERT_TRUE(rows && !rows->cells.isEmpty());
    const QVariantList row = rows->cells[0];
    snap.busy = true;
    EXPECT_EQ(command(0, row, {}, {}, {}), gridAgain());
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(snap.busy) << "the command is over";
    run(QStringLiteral("各種データ.mdb"), QStringLiteral("INSERT INTO F車両 (車両ID, 車種DB) VALUES (?, ?)"),
        {QStringLiteral("   1品川500あ"), rows->cells[0].value(1)});
    EXPECT_EQ(command(0, row, {}, {}, {}), gridAgain());
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車名は使用されているため変更できません！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("車名マスター登録"));
    EXPECT_EQ(command(1, row, {}, {}, {}), gridAgain());
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車名は使用されているため削除できません！"));
    EXPECT_EQ(dialogs, 1) << "a refused rename or removal opens no dialog";
    EXPECT_EQ(command(2, row, {}, {}, {}), gridAgain());
    EXPECT_EQ(dialogs, 2) << "追加 is no rename";
    // Without a kind to act on nothing happens.
    snap.shown.position = -1;
    EXPECT_EQ(command(0, row, {}, {}, {}), SmOutcome::stay());
    EXPECT_EQ(dialogs, 2);
}

TEST_F(SmallMasterFlowTest, AnEntryDialogOverADatabaseItCannotOpenIsSaidUnderItsButtonsTitle)
{
    show(1);
    const QString broken = path(QStringLiteral("broken.mdb"));
    writeFile(broken, QByteArray("this is no database, it only has the name of one"));
    const QString caption = snap.list[snap.shown.position].caption;
    const std::pair<int, const char16_t*> buttons[] = {{0, u"登録"}, {1, u"削除"}, {2, u"表示消去"}};
    for (const auto& [index, tag] : buttons) {
        SCOPED_TRACE(index);
        prompter.asked.clear();
        QString said;
        SmallMasterFlow_Dialog(snap, index, [&] {
            try {
                dao::Database::open(broken)->tableNames();
            } catch (const dao::DaoError& e) {
                said = e.description();
                throw;
            }
        });
        ASSERT_FALSE(said.isEmpty()) << "the file really refused";
        EXPECT_EQ(prompter.titledTexts(),
                  QStringList{caption + QStringLiteral("マスター") + QString::fromUtf16(tag) + u'|' + said});
    }
    // A dialog that does its work says nothing more.
    prompter.asked.clear();
    bool ran = false;
    SmallMasterFlow_Dialog(snap, 0, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST(SmallMasterRowKey, TheCodeColumnsTextOfACodeOrNothing)
{
    struct Case {
        int kind;
        QString code;
        std::optional<QString> key;
    };
    const Case cases[] = {
        {13, QStringLiteral(" A'1 "), QStringLiteral("A'1")}, // a text code, trimmed
        {9, QStringLiteral("12"), QStringLiteral("12")},
        {9, QStringLiteral(" 012 "), QStringLiteral("12")}, // a number code as the grid shows the number
        {9, QStringLiteral("x1"), std::nullopt},
        {12, QStringLiteral("  "), std::nullopt},
        {1, QString(), std::nullopt}, // an empty table: nothing to stand on
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmallMaster_RowKey(c.kind, c.code), c.key) << c.kind << " " << c.code.toStdString();
}

} // namespace
} // namespace lm::test
