// The table of save cases of the estimate settings (tests/support/save_cases.h): 登録 of an item master's
// row listed on the screen (its name stored in another form than the boxes show, a Null quantity shown as
// 0), every column but the name changed by a second writer: with nothing changed nothing is written; the
// fee box changed is refused over the other's fee and written alone over every other column changed.
#include "estimates/est_fixture.h"

#include "estimates/est_masters.h"
#include "estimates/est_settings.h"
#include "settings/mitsumori_settings.h"
#include "support/save_cases.h"

#include <QFile>

namespace lm::test
{
namespace
{

using namespace lm::estimates;

class SaveCasesTest : public EstimateTest
{
protected:
    RowValues other;                  // the row as the second writer left it
    EstMasterEntry listed, listedRow; // the boxes' entry; the list's row

    MasterRow item() const
    {
        return {estimateDb(),
                QStringLiteral("Mその他"),
                QStringLiteral("項目名 = ?"),
                {QStringLiteral("12ヶ月点検")},
                {QStringLiteral("技術料"), QStringLiteral("数量"), QStringLiteral("単価"),
                 QStringLiteral("非課税")}};
    }
    void openItem()
    {
        exec(QStringLiteral("概算見積"), QStringLiteral("Mその他"), QStringLiteral("DELETE FROM %T"));
        // Half-width digits in the name (the boxes show it full width); no quantity (shown as 0).
        exec(QStringLiteral("概算見積"), QStringLiteral("Mその他"),
             QStringLiteral(
                 "INSERT INTO %T (項目名, 技術料, 数量, 単価, 非課税) VALUES (?, 9800, NULL, 1200, 0)"),
             {QStringLiteral("12ヶ月点検")});
        const QVector<EstMasterRow> rows = EstMaster_Rows(KindOther);
        ASSERT_EQ(rows.size(), 1);
        listedRow = listed = EstMaster_EntryOf(rows[0]);
        listed.name = EstName_Normalize(listed.name);
    }
    DbResult registerItem(bool touch)
    {
        EstMasterEntry e = listed;
        if (touch)
            e.amount = 10500;
        const EstWriteOutcome out = EstMaster_Register(KindOther, e, listed);
        return out.result == EstWrite::Changed ? DbOk : DbChangedElsewhere;
    }
    QStringList itemLost(bool touch) { return item().lostBut(other, touch, QStringLiteral("技術料"), 10500); }

    // ---- 削除 of a listed item: the row changed meanwhile stays; unchanged, it goes, its neighbour kept
    // ----
    MasterRow neighbour() const
    {
        MasterRow r = item();
        r.params = {QStringLiteral("洗車")};
        return r;
    }
    RowValues otherNeighbour;
    void openItemAndNeighbour()
    {
        openItem();
        exec(QStringLiteral("概算見積"), QStringLiteral("Mその他"),
             QStringLiteral("INSERT INTO %T (項目名, 技術料, 数量, 単価, 非課税) VALUES (?, 1500, 1, 0, 0)"),
             {QStringLiteral("洗車")});
    }
    DbResult deleteItem() const
    {
        const EstWriteOutcome out = EstMaster_Delete(KindOther, listed.name, listedRow);
        return out.result == EstWrite::Deleted ? DbOk : DbChangedElsewhere;
    }
    QStringList itemDeleteLost(bool deleted) const
    {
        QStringList out = item().lostOrStays(other, deleted);
        if (deleted)
            out << neighbour().lost(otherNeighbour);
        return out;
    }

    // ---- the estimate settings page (SYSINIT.ini [概算見積]) ----
    IniRow settingsKeys() const { return {EstSettings_File(), EstSettings_Keys(EstSettingsEntry{})}; }
    RowValues otherKeys;
    EstSettingsEntry settingsShown;
    std::unique_ptr<ini::Baseline> baseline;
    void openSettings()
    {
        // The number stored with leading zeros (shown as a number), a display mode 2 (shown as tax apart),
        // the company lines absent (shown empty).
        QFile::remove(EstSettings_File());
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("概算見積"), QStringLiteral("消費税表示方式"), QStringLiteral("2")},
             {QStringLiteral("概算見積"), QStringLiteral("消費税率"), QStringLiteral("10")},
             {QStringLiteral("概算見積"), QStringLiteral("見積No."), QStringLiteral("0001234")},
             {QStringLiteral("概算見積"), QStringLiteral("見積No.最大桁数"), QStringLiteral("7")}},
            EstSettings_File()));
        settings::MitsumoriIni_Read();
        settingsShown = EstSettings_FromIni();
        baseline = std::make_unique<ini::Baseline>(EstSettings_Shown(settingsShown));
    }
    DbResult saveSettings(bool touch)
    {
        EstSettingsEntry e = settingsShown;
        if (touch)
            e.taxRate = 8;
        return EstSettings_Save(e, baseline.get()) ? DbOk : DbChangedElsewhere;
    }
    QStringList settingsLost(bool touch)
    {
        return settingsKeys().lostBut(otherKeys, touch, QStringLiteral("消費税率"), QStringLiteral("8"));
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "EstSettings_Save",
             .screen = "estimate settings: 登録 of the settings page (the tax-rate box)",
             .open = [this] { openSettings(); },
             .meanwhile = [this] { otherKeys = settingsKeys().changeEverything(); },
             .run = [this](bool touch) { return saveSettings(touch); },
             .check = [this](bool touch) { return settingsLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut =
                 [this] { otherKeys = settingsKeys().changeEverything({QStringLiteral("消費税率")}); }},
            {.save = "EstMaster_Register",
             .screen = "estimate settings: 登録 of a listed item (the fee box)",
             .open = [this] { openItem(); },
             .meanwhile = [this] { other = item().changeEverything(); },
             .run = [this](bool touch) { return registerItem(touch); },
             .check = [this](bool touch) { return itemLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { other = item().changeEverything({QStringLiteral("技術料")}); }},
            {.save = "EstMaster_Delete",
             .screen = "estimate settings: 削除 of a listed item",
             .open = [this] { openItemAndNeighbour(); },
             .meanwhile = [this] { other = item().changeEverything(); },
             .run = [this](bool) { return deleteItem(); },
             .check = [this](bool deleted) { return itemDeleteLost(deleted); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherNeighbour = neighbour().changeEverything(); },
             .untouched = DbChangedElsewhere},
        };
    }
};

TEST_F(SaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test
