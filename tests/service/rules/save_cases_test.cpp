// The table of save cases of the service name masters (tests/support/save_cases.h): 登録 of a listed part
// (its name stored half-width with a blank, shown in its stored form: full width, no blanks), every column
// but the number changed by a second writer: with nothing changed nothing is written; the unit box changed
// is refused over the other's unit and written alone over every other column changed.
#include "service/masters/mst1_rules.h"
#include "service/service_fixture.h"
#include "support/save_cases.h"

namespace lm::test
{
namespace
{

using namespace service;

class SaveCasesTest : public ServiceTest
{
protected:
    RowValues other; // the row as the second writer left it
    MstRow listed;

    QString masterPath() const { return dbDir + QStringLiteral("/サクレム(M).mdb"); }
    MasterRow part() const
    {
        return {masterPath(),
                QStringLiteral("N部品名"),
                QStringLiteral("コード = ?"),
                {16},
                {QStringLiteral("名称"), QStringLiteral("単位"), QStringLiteral("部品コード")}};
    }
    void openPart()
    {
        auto db = dao::Database::open(masterPath());
        db->execute(
            QStringLiteral("UPDATE N部品名 SET 名称 = ?, 単位 = 1, 部品コード = 'A1' WHERE コード = 16"),
            {QStringLiteral("ｴｱｰｴﾚﾒﾝﾄ ")});
        db->close();
        const std::optional<QVector<MstRow>> rows = Mst1_Rows(Mst1_Kinds()[0], QStringLiteral("t"));
        ASSERT_TRUE(rows);
        for (const MstRow& r : *rows)
            if (r.code == 16)
                listed = r;
        ASSERT_EQ(listed.code, 16);
    }
    DbResult registerPart(bool touch)
    {
        // The entry as the list filled it: the name as the box shows it.
        MstEntry e{16, Mst1_NormalName(listed.name), listed.unit, listed.partCode};
        if (touch)
            e.unit = listed.unit == 2 ? 3 : 2;
        prompter.answer(6);
        const MstResult r = Mst1_Register(Mst1_Kinds()[0], e, listed);
        prompter.answers.clear();
        return r.refused ? DbChangedElsewhere : DbOk;
    }
    QStringList partLost(bool touch)
    {
        return part().lostBut(other, touch, QStringLiteral("単位"), listed.unit == 2 ? 3 : 2);
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Mst1_Register",
             .screen = "service name masters: 登録 of a listed part (the unit box)",
             .open = [this] { openPart(); },
             .meanwhile = [this] { other = part().changeEverything(); },
             .run = [this](bool touch) { return registerPart(touch); },
             .check = [this](bool touch) { return partLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { other = part().changeEverything({QStringLiteral("単位")}); }},
        };
    }
};

TEST_F(SaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

// A part of the fixed numbers 1 to 14 whose name is stored half-width (shown full width): a change of its
// unit alone is no change of its name, so it is neither refused as a rename nor asked about as one.
TEST_F(SaveCasesTest, AUnitChangeOfAFixedPartStoredHalfWidthIsNoRename)
{
    auto db = dao::Database::open(masterPath());
    db->execute(QStringLiteral("UPDATE N部品名 SET 名称 = ?, 単位 = 1 WHERE コード = 3"),
                {QStringLiteral("ﾀｲﾔ")});
    db->close();
    std::optional<MstRow> shown;
    for (const MstRow& r : Mst1_Rows(Mst1_Kinds()[0], QStringLiteral("t")).value_or(QVector<MstRow>()))
        if (r.code == 3)
            shown = r;
    ASSERT_TRUE(shown);
    prompter.answer(6);
    EXPECT_TRUE(
        Mst1_Register(Mst1_Kinds()[0], MstEntry{3, Mst1_NormalName(shown->name), 2, shown->partCode}, shown)
            .changed);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("部品単位・部品コードを変更")))
        << prompter.last().text.toStdString();
    auto check = dao::Database::open(masterPath(), true);
    {
        dao::Recordset rs =
            check->openQuery(QStringLiteral("SELECT 名称, 単位 FROM N部品名 WHERE コード = 3"));
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.value(0).toString(), QStringLiteral("ﾀｲﾔ")) << "the name as stored";
        EXPECT_EQ(rs.value(1).toInt(), 2);
    }
    check->close();
}

} // namespace
} // namespace lm::test
