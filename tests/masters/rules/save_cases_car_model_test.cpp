// The table of save cases of the car-model master (tests/support/save_cases.h): 登録 of the shown model
// (its common name stored with a blank at its end, the second capacity 0 and shown empty), every column the
// save writes but the key changed by a second writer: with nothing changed nothing is written; the common
// name box changed is refused over the other's name and written alone over every other column changed.
#include "masters/car_model_fixture.h"

#include "masters/car_model_bulk.h"
#include "masters/car_model_display.h"
#include "masters/car_model_save.h"
#include "platform/env/prompter.h"
#include "support/save_cases.h"

namespace lm::test
{
namespace
{

using namespace masters;

const QString kCar = QStringLiteral("ルメスタ自動車");

class CarModelSaveCasesTest : public CarModelTest
{
protected:
    RowValues other; // the row as the second writer left it
    QStringList columns;

    MasterRow row() const
    {
        return {carFile(kCar),
                QStringLiteral("M車種"),
                QStringLiteral("型式指定 = ? AND 類別区分 = ?"),
                {QStringLiteral("12345"), QStringLiteral("0001")},
                columns};
    }
    void openModel()
    {
        carDb(kCar);
        sql(kCar, QStringLiteral("DELETE FROM M車種"));
        model(kCar, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名, 車両重量, 定員2, 形状コード"),
              {"12345", "0001", 123450001, "LUMESTA ", 1000, 0, 1});
        open(kCar);
        // Every column the save writes, but the key and the code made of it.
        columns.clear();
        for (const auto& [column, value] : CarModel_SaveColumns(snap))
            if (column != QStringLiteral("型式指定") && column != QStringLiteral("類別区分") &&
                column != QStringLiteral("車種コード"))
                columns << column;
    }
    DbResult saveModel(bool touch)
    {
        if (touch)
            text(2).Text = QStringLiteral("ルメスタ改");
        const qsizetype asked = prompter.asked.size();
        prompter.answer(AnsYes);
        prompter.answer(AnsNo); // not to the sister rows
        CarModel_Save(snap, env, list, hooks);
        prompter.answers.clear();
        for (qsizetype i = asked; i < prompter.asked.size(); ++i)
            if (prompter.asked[i].text.contains(QStringLiteral("他の端末")))
                return DbChangedElsewhere;
        return DbOk;
    }
    QStringList modelLost(bool touch)
    {
        return row().lostBut(other, touch, QStringLiteral("通称名"), QStringLiteral("ルメスタ改"));
    }

    // The second writer: every column but `except` changed, the codes the display keeps within their lists
    // (a fuel or exhaust code outside them is shown, and stored, as 9 未設定) to other codes of their lists.
    void otherWrites(const QStringList& except = {})
    {
        row().changeEverything(except);
        sql(kCar, QStringLiteral("UPDATE M車種 SET ・燃料種類 = 2, ・エンジン = 2, オパシ車種 = 9"));
        other = row().stored();
    }

    // ---- 削除 of the shown model: changed meanwhile it stays; unchanged it goes, another model kept ----
    MasterRow neighbour() const
    {
        MasterRow r = row();
        r.params = {QStringLiteral("12345"), QStringLiteral("0002")};
        return r;
    }
    RowValues otherNeighbour;
    void openModelAndNeighbour()
    {
        openModel();
        model(kCar, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名, 車両重量"),
              {"12345", "0002", 123450002, "LUMESTA2", 1100});
    }
    DbResult deleteModel()
    {
        const qsizetype asked = prompter.asked.size();
        prompter.answer(AnsYes);
        CarModel_Delete(snap, env, list, hooks);
        prompter.answers.clear();
        for (qsizetype i = asked; i < prompter.asked.size(); ++i)
            if (prompter.asked[i].text.contains(QStringLiteral("他の端末")))
                return DbChangedElsewhere;
        return DbOk;
    }
    QStringList modelDeleteLost(bool deleted)
    {
        QStringList out = row().lostOrStays(other, deleted);
        if (deleted)
            out << neighbour().lost(otherNeighbour);
        return out;
    }

    // ---- the display of a row makes its values normal (a size stored Null shown and stored as 0) ----
    // Written only over the values the display read: a column another workstation wrote between the read
    // and the write keeps its value.
    CmRow shownRead;
    QHash<QString, QVariant> normal;
    MasterRow displayed() const
    {
        MasterRow r = row();
        r.columns = normal.keys();
        r.columns << QStringLiteral("通称名") << QStringLiteral("車両重量");
        return r;
    }
    void openDisplayed()
    {
        openModel();
        sql(kCar, QStringLiteral("UPDATE M車種 SET 長さ = NULL, 幅 = NULL, 高さ = NULL"));
        const std::optional<CmRow> read = CmList_Row(list, list.current);
        ASSERT_TRUE(read.has_value());
        shownRead = *read;
        CmRow filled = shownRead;
        normal = Row_Fill(snap, env, filled);
        ASSERT_TRUE(normal.contains(QStringLiteral("長さ"))) << "a Null size is made normal";
    }

    // ---- 自動ナンバーリング of the no-designation models: the system codes renumbered ----
    MasterRow renumbered() const
    {
        return {carFile(kCmNoDesignation),
                QStringLiteral("M車種"),
                QStringLiteral("通称名 LIKE ?"),
                {QStringLiteral("RENUMBER%")},
                {QStringLiteral("車両重量"), QStringLiteral("型式"), QStringLiteral("原動機型式")}};
    }
    void openRenumber()
    {
        carDb(kCmNoDesignation);
        sql(kCmNoDesignation, QStringLiteral("DELETE FROM M車種"));
        model(kCmNoDesignation, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名"),
              {"89999", "9999", 899999999, "X"});
        model(kCmNoDesignation,
              QStringLiteral("型式指定, 類別区分, 車種コード, 通称名, 車両重量, 型式, 原動機型式"),
              {"90000", "0005", 900000005, "RENUMBER", 1000, "ABC-1", "E1"});
        auto d = dao::Database::open(dbFile(dbname::Kakushu));
        d->execute(QStringLiteral("DELETE FROM F車両 WHERE 車両ID = 'CAR1'"));
        d->execute(QStringLiteral("INSERT INTO F車両 (車両ID, 型式指定, 類別区分, 車種コード) VALUES "
                                  "('CAR1', '90000', '0005', 900000005)"));
        d->close();
    }
    RowValues otherRenumbered;

    QVector<SaveCase> cases()
    {
        return {
            {.save = "changeRow",
             .screen = "car-model master: 登録 of the shown model (the common name box)",
             .open = [this] { openModel(); },
             .meanwhile = [this] { otherWrites(); },
             .run = [this](bool touch) { return saveModel(touch); },
             .check = [this](bool touch) { return modelLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherWrites({QStringLiteral("通称名")}); }},
            {.save = "CarModel_Delete",
             .screen = "car-model master: 削除 of the shown model",
             .open = [this] { openModelAndNeighbour(); },
             .meanwhile = [this] { otherWrites(); },
             .run = [this](bool) { return deleteModel(); },
             .check = [this](bool deleted) { return modelDeleteLost(deleted); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut =
                 [this] {
                     // Its codes within their lists, as the display that shows it after the delete keeps
                     // them.
                     neighbour().changeEverything();
                     sql(kCar,
                         QStringLiteral("UPDATE M車種 SET ・燃料種類 = 2, ・エンジン = 2, オパシ車種 = 9 "
                                        "WHERE 類別区分 = '0002'"));
                     otherNeighbour = neighbour().stored();
                 },
             .untouched = DbChangedElsewhere},
            {.save = "CmRow_Write",
             .screen = "car-model master: a row shown, its Null sizes made 0",
             .open = [this] { openDisplayed(); },
             .meanwhile = [this] { other = displayed().changeEverything(); },
             .run =
                 [this](bool) {
                     CmRow_Write(kCar, shownRead, normal);
                     return DbOk;
                 },
             .check = [this](bool) { return displayed().lost(other); },
             .writes = "the columns the display made normal, only over the values it read"},
            {.save = "renumberAll",
             .screen = "car-model master: 自動ナンバーリング of the no-designation models",
             .open = [this] { openRenumber(); },
             .meanwhile = [this] { otherRenumbered = renumbered().changeEverything(); },
             .run = [](bool) { return CarModel_Renumber().result == CmRenumber::Done ? DbOk : DbTableError; },
             .check = [this](bool) { return renumbered().lost(otherRenumbered); },
             .writes = "the system codes of the models and of the job rows naming them"},
        };
    }
};

TEST_F(CarModelSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test
