// The table of save cases of the service name masters (tests/support/save_cases.h): 登録 of a listed part
// (its name stored half-width with a blank, shown in its stored form: full width, no blanks), every column
// but the number changed by a second writer: with nothing changed nothing is written; the unit box changed
// is refused over the other's unit and written alone over every other column changed.
#include "service/masters/mst1_rules.h"
#include "service/masters/mst2_rules.h"
#include "service/service_fixture.h"
#include "settings/ini_reader.h"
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

    // ---- 削除 of the listed part: changed meanwhile it stays; unchanged it goes, another part kept ----
    MasterRow neighbour() const
    {
        MasterRow r = part();
        r.params = {17};
        return r;
    }
    RowValues otherNeighbour;
    DbResult deletePart()
    {
        prompter.answer(6);
        const MstResult r = Mst1_Delete(Mst1_Kinds()[0], MstEntry{16, {}, -1, {}}, 24, listed);
        prompter.answers.clear();
        return r.refused ? DbChangedElsewhere : r.changed ? DbOk : DbNotFound;
    }
    QStringList partDeleteLost(bool deleted)
    {
        QStringList out = part().lostOrStays(other, deleted);
        if (deleted)
            out << neighbour().lost(otherNeighbour);
        return out;
    }

    // ---- 登録 of the per-part information: the three tables of part 1, the thicknesses and the rate ----
    Mst2Data perPart;
    RowValues otherIni;
    QVector<RowValues> otherTables;
    MasterRow partTable(const QString& table, const QStringList& stems) const
    {
        QStringList columns;
        for (const QString& stem : stems)
            for (int k = 1; k <= 10; ++k)
                columns << stem + QString::number(k);
        return {masterPath(), table, QStringLiteral("部品コード = 1"), {}, columns};
    }
    QVector<MasterRow> partTables() const
    {
        return {
            partTable(QStringLiteral("N交換時期"), {QStringLiteral("交換期間"), QStringLiteral("交換距離")}),
            partTable(QStringLiteral("N部品代"), {QStringLiteral("部品代")}),
            partTable(QStringLiteral("N作業時間"), {QStringLiteral("作業時間")})};
    }
    IniRow perPartKeys() const
    {
        IniRow r{settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"),
                 {{settings::sysinit::kService, settings::sysinit::kLabourRate, {}}}};
        const QStringList names = settings::splitKeys(settings::sysinit::kSysIniKeyList);
        for (int k = settings::sysinit::kTyreNew; k <= settings::sysinit::kLiningLimit; ++k)
            r.keys.push_back({settings::sysinit::kMasters, names.value(k), {}});
        return r;
    }
    void openPerPart()
    {
        shippedThicknesses(); // the touch before set the tyres' limit in memory
        perPart = Mst2Data{};
        // The classes without a name (5 to 10) hold 0, as a change of the part's prices leaves them.
        auto db = dao::Database::open(masterPath());
        db->execute(QStringLiteral("UPDATE N部品代 SET 部品代5 = 0, 部品代6 = 0, 部品代7 = 0, 部品代8 = 0, "
                                   "部品代9 = 0, 部品代10 = 0 WHERE 部品コード = 1"));
        db->close();
        ASSERT_TRUE(Mst2_Load(perPart).loaded);
    }
    // The second writer: every value of part 1 in the three tables and every key but `except`.
    void perPartOther(const QStringList& exceptIni = {}, const QString& exceptColumn = {})
    {
        otherTables.clear();
        for (const MasterRow& t : partTables())
            otherTables << t.changeEverything({exceptColumn});
        otherIni = perPartKeys().changeEverything(exceptIni);
    }
    // What 登録 with one box changed writes: the rate, the tyres' limit or the first price of part 1.
    enum class PerPartBox { Rate, Thickness, Price };
    DbResult registerPerPart(bool touch, PerPartBox box)
    {
        int32_t rate = perPart.labourRate; // the box as it showed
        if (touch && box == PerPartBox::Rate)
            rate = perPart.labourRate + 500;
        if (touch && box == PerPartBox::Thickness)
            Mst2_SetThickness(Thickness::Tyre, 1, 2.0f);
        if (touch && box == PerPartBox::Price) {
            std::array<double, 20> prices = Mst2_RowInputs(perPart, 1, 0).values;
            prices[0] = 4321;
            if (!Mst2_Change(perPart, 1, 0, QStringLiteral(" エンジン"), prices))
                return DbNotFound;
        }
        prompter.answer(6);
        const ScreenOutcome<> out = Mst2_Register(perPart, rate);
        prompter.answers.clear();
        return out.end == ScreenEnd::Close ? DbOk : DbChangedElsewhere;
    }
    QStringList perPartLost(bool touch, PerPartBox box)
    {
        const QString key =
            box == PerPartBox::Rate ? settings::sysinit::kLabourRate : QStringLiteral("タイヤ限界");
        const QString typed =
            box == PerPartBox::Rate ? QString::number(perPart.labourRate + 500) : QStringLiteral("2");
        QStringList out = box == PerPartBox::Price ? perPartKeys().lost(otherIni)
                                                   : perPartKeys().lostBut(otherIni, touch, key, typed);
        const QVector<MasterRow> tables = partTables();
        for (qsizetype i = 0; i < tables.size(); ++i)
            out << (i == 1 && box == PerPartBox::Price
                        ? tables[i].lostBut(otherTables[i], touch, QStringLiteral("部品代1"), 4321)
                        : tables[i].lost(otherTables[i]));
        return out;
    }
    // The row of `c` (its save and screen named) for the box `box` of 登録.
    SaveCase perPartCase(SaveCase c, PerPartBox box)
    {
        const QString key =
            box == PerPartBox::Rate ? settings::sysinit::kLabourRate : QStringLiteral("タイヤ限界");
        c.open = [this] { openPerPart(); };
        c.meanwhile = [this] { perPartOther(); };
        c.run = [this, box](bool touch) { return registerPerPart(touch, box); };
        c.check = [this, box](bool touch) { return perPartLost(touch, box); };
        c.overBoth = DbChangedElsewhere;
        c.meanwhileBut = [this, box, key] {
            if (box == PerPartBox::Price)
                perPartOther({}, QStringLiteral("部品代1"));
            else
                perPartOther({key});
        };
        return c;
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
            {.save = "Mst1_Delete",
             .screen = "service name masters: 削除 of a listed part",
             .open = [this] { openPart(); },
             .meanwhile = [this] { other = part().changeEverything(); },
             .run = [this](bool) { return deletePart(); },
             .check = [this](bool deleted) { return partDeleteLost(deleted); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherNeighbour = neighbour().changeEverything(); },
             .untouched = DbChangedElsewhere},
            perPartCase(
                {.save = "Mst2_Register", .screen = "per-part information: 登録 (the labour-rate box)"},
                PerPartBox::Rate),
            perPartCase({.save = "writeKeys", .screen = "per-part information: 登録 (the tyres' limit)"},
                        PerPartBox::Thickness),
            perPartCase(
                {.save = "writeTable", .screen = "per-part information: 登録 (the first price of part 1)"},
                PerPartBox::Price),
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
