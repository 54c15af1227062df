// The bulk operations of the car-model master: the renumbering of 該当なし with the job rows that use its
// models, all in one transaction over the whole table, and the unification of the common name.
#include "masters/car_model_fixture.h"

#include "masters/car_model_bulk.h"
#include "platform/env/prompter.h"

namespace lm::test
{
namespace
{

using namespace masters;

// Each test builds models with noDesignation() and jobs with job(), runs a button handler, then
// compares models() and jobKeys() with the whole expected table. A row too many or too few
// therefore fails as surely as a wrong value.
class CarModelBulk : public CarModelTest
{
protected:
    // Without a code, the number formed by both texts is stored: 90000 and 0005 give 900000005.
    // The common name takes the key as first stored, so after a renumbering it still tells which
    // row a new key came from.
    void noDesignation(const char* type, const char* category, QVariant code = {})
    {
        const QString t = QString::fromUtf8(type), c = QString::fromUtf8(category);
        // An invalid QVariant marks a code that was not given, so a test can still pass one of its
        // own.
        if (!code.isValid())
            code = (t + c).toLongLong();
        model(kCmNoDesignation, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名"),
              {t, c, code, t + u'-' + c});
    }
    // A job row naming a model (F車両 of a job database, or F予約 / F車種).
    void job(const QString& db, const QString& table, const QString& carId, const char* type,
             const char* category)
    {
        auto d = dao::Database::open(dbFile(db));
        const QString t = QString::fromUtf8(type), c = QString::fromUtf8(category);
        // A table name cannot be bound as a parameter, so it goes into the statement text; the
        // values are bound.
        d->execute(
            QStringLiteral("INSERT INTO \"%1\" (車両ID, 型式指定, 類別区分, 車種コード) VALUES (?, ?, ?, ?)")
                .arg(table),
            {carId, t, c, (t + c).toLongLong()});
        d->close();
    }
    QVariantList jobKeys(const QString& db, const QString& table)
    {
        auto d = dao::Database::open(dbFile(db), true);
        // The inner block ends the life of the recordset before its database is closed.
        QVariantList out;
        {
            // The leading zeros show up in the joined text, so 90000/0000/900000000 proves both
            // key texts and the number at once.
            auto rs = d->openQuery(
                QStringLiteral("SELECT 型式指定 || '/' || 類別区分 || '/' || 車種コード FROM \"%1\" "
                               "ORDER BY 車両ID")
                    .arg(table));
            for (; !rs.eof(); rs.moveNext())
                out << rs.value(0);
        }
        d->close();
        return out;
    }
    // A line such as "90000-0000=900000000 90000-0005" reads as new key, new code and, from the
    // common name, the former key.
    QVariantList models()
    {
        return column(
            kCmNoDesignation,
            QStringLiteral("SELECT 型式指定 || '-' || 類別区分 || '=' || 車種コード || ' ' || 通称名 "
                           "FROM M車種 ORDER BY 型式指定, 類別区分"));
    }
};

// Of the four models, 89999-9999 stays without any job naming it, 90000-0007 goes because no job
// uses it, and the two used ones close up in key order: 90000-0005 becomes 90000-0000 and
// 90001-0002 becomes 90000-0001.
TEST_F(CarModelBulk, RenumberingKeepsTheUsedModelsAndTheirJobRowsFollow)
{
    noDesignation("89999", "9999");
    noDesignation("90000", "0005");
    noDesignation("90000", "0007");
    noDesignation("90001", "0002");
    job(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("CAR1"), "90000", "0005");
    job(dbname::Index, QStringLiteral("F車種"), QStringLiteral("CAR2"), "90001", "0002");
    // The same model is named from two databases, and both rows have to follow it to 90000-0001.
    job(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("CAR3"), "90001", "0002");
    // No model has the key 90009-0009, so this row has no new number to follow and must come out
    // unchanged.
    job(dbname::Kakushu, QStringLiteral("F車種"), QStringLiteral("CAR4"), "90009", "0009");
    open(kCmNoDesignation);
    SSCommand4_Click(snap, env, list, hooks);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(models(), (QVariantList{"89999-9999=899999999 89999-9999", "90000-0000=900000000 90000-0005",
                                      "90000-0001=900000001 90001-0002"}));
    EXPECT_EQ(jobKeys(dbname::Kakushu, QStringLiteral("F車両")), QVariantList{"90000/0000/900000000"});
    EXPECT_EQ(jobKeys(dbname::Index, QStringLiteral("F車種")), QVariantList{"90000/0001/900000001"});
    EXPECT_EQ(jobKeys(dbname::Kakushu, QStringLiteral("F予約")), QVariantList{"90000/0001/900000001"});
    EXPECT_EQ(jobKeys(dbname::Kakushu, QStringLiteral("F車種")), QVariantList{"90009/0009/900090009"});
    // The list is loaded again with the rows that remain, the hold on the display is lifted and
    // the first row is shown.
    EXPECT_EQ(list.count(), 3);
    EXPECT_FALSE(snap.s.DisplayHold);
    EXPECT_EQ(text(2).Text, "89999-9999");
}

// No 89999-9999 exists here, so the numbering starts with that key: 90002-0001 takes it and
// 90003-0001 gets the next one, 90000-0000.
TEST_F(CarModelBulk, RenumberingWorksOnTheWholeTableWhateverTheListShows)
{
    noDesignation("12345", "0001");
    noDesignation("90002", "0001");
    noDesignation("90003", "0001");
    job(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("CAR1"), "12345", "0001");
    job(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("CAR2"), "90002", "0001");
    job(dbname::Index, QStringLiteral("F車両"), QStringLiteral("CAR3"), "90003", "0001");
    open(kCmNoDesignation);
    Range_Change(snap, env, list, hooks, 16); // 19000-19999: none of the rows is listed
    // The case proves its point only with an empty list, hence the assertion before the button
    // runs.
    ASSERT_EQ(list.count(), 0);
    SSCommand4_Click(snap, env, list, hooks);
    // The row below the range goes whatever job names it; the job row keeps its old values.
    EXPECT_EQ(models(), (QVariantList{"89999-9999=899999999 90002-0001", "90000-0000=900000000 90003-0001"}));
    EXPECT_EQ(jobKeys(dbname::Kakushu, QStringLiteral("F車両")),
              (QVariantList{"12345/0001/123450001", "89999/9999/899999999"}));
    EXPECT_EQ(jobKeys(dbname::Index, QStringLiteral("F車両")), QVariantList{"90000/0000/900000000"});
}

// 90000-0003 would move to 90000-0000, but CAR9 still names that key. Handing it out would make
// the old job point to a different model, so the row gets 90000-0001 instead.
TEST_F(CarModelBulk, RenumberingNeverHandsAModelTheKeyAJobStillHolds)
{
    noDesignation("89999", "9999");
    noDesignation("90000", "0003");
    job(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("CAR1"), "90000", "0003");
    // A job left naming 90000-0000 after its model went: the next number is passed over.
    job(dbname::Index, QStringLiteral("F車種"), QStringLiteral("CAR9"), "90000", "0000");
    open(kCmNoDesignation);
    SSCommand4_Click(snap, env, list, hooks);
    EXPECT_EQ(models(), (QVariantList{"89999-9999=899999999 89999-9999", "90000-0001=900000001 90000-0003"}));
    EXPECT_EQ(jobKeys(dbname::Kakushu, QStringLiteral("F車両")), QVariantList{"90000/0001/900000001"});
    EXPECT_EQ(jobKeys(dbname::Index, QStringLiteral("F車種")), QVariantList{"90000/0000/900000000"})
        << "the job keeps its key, which no model takes";
}

// Neither row counts as one to keep: 12345-0001 lies below the range, and 89999-999, with its
// three-digit category, is not the key 89999-9999. The run has to notice this before it deletes
// anything.
TEST_F(CarModelBulk, NothingIsDeletedWhenNoRowWouldRemain)
{
    noDesignation("12345", "0001");
    noDesignation("89999", "999", 89999999);
    open(kCmNoDesignation);
    SSCommand4_Click(snap, env, list, hooks);
    // The text is looked at only when exactly one message came.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              "不要データを削除すると残るデータがないため自動ナンバーリングできません｡\r\n"
              "データは変更していません｡");
    EXPECT_EQ(models().size(), 2);
}

// One refused update in a job database has to undo the work in the model database and in both job
// databases, whichever of them had been changed by then.
TEST_F(CarModelBulk, AFailedRenumberingLeavesTheThreeFilesAsTheyWere)
{
    noDesignation("89999", "9999");
    noDesignation("90000", "0005");
    noDesignation("90001", "0001");
    job(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("CAR1"), "90000", "0005");
    // The trigger below fires only for a row that is really updated. This job names 90001-0001,
    // which has to move to 90000-0001, so the update reaches it.
    job(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("CAR2"), "90001", "0001");
    {
        auto d = dao::Database::open(dbFile(dbname::Kakushu));
        // Inserting and reading F予約 still work; just an update aborts. The trigger is stored
        // before the digests are taken and so belongs to the state to be kept.
        d->execute(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON F予約 BEGIN SELECT RAISE(ABORT, 'held'); END"));
        d->close();
    }
    open(kCmNoDesignation); // (showing the first row stores its normal values)
    const QStringList files{carFile(kCmNoDesignation), dbFile(dbname::Kakushu), dbFile(dbname::Index)};
    auto digest = [](const QString& f) {
        return QCryptographicHash::hash(readFile(f), QCryptographicHash::Sha256);
    };
    // The digests are taken after the opening, whose own write would otherwise look like a change
    // made by the renumbering.
    QList<QByteArray> before;
    for (const QString& f : files)
        before << digest(f);
    SSCommand4_Click(snap, env, list, hooks);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "ｴﾗｰﾒｯｾｰｼﾞ");
    EXPECT_EQ(prompter.last().icon, IconCritical);
    // Whole files are compared, so a change in a table the test never queries would show as well.
    // The hex form keeps a failure message readable.
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(digest(files[i]).toHex(), before[i].toHex()) << files[i].toStdString();
    // The failure path must clean up like the normal one: display released, list complete, and no
    // database left attached to the workspace.
    EXPECT_FALSE(snap.s.DisplayHold);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(DaoWs().attachedCount(), 0);
}

// The first question starts the change and the second decides whether it is kept, so a No to the
// second has to bring the old names back.
TEST_F(CarModelBulk, CommonNameGoesToTheListedRowsAfterTheSecondYesOnly)
{
    const QString car = QStringLiteral("ルメスタ自動車");
    // Two rows share the type 12345 and will be listed; 54321 stays outside the list and must keep
    // OTHER in both runs.
    for (const char* category : {"0001", "0002"})
        model(car, QStringLiteral("型式指定, 類別区分, 通称名"),
              {"12345", QString::fromUtf8(category), "OLD"});
    model(car, QStringLiteral("型式指定, 類別区分, 通称名"), {"54321", "0001", "OTHER"});
    open(car);
    // The search state is set by hand, with a condition on the type number alone, so the test does
    // not depend on the search panel.
    snap.s.SearchMode = 1;
    snap.s.ListSql = CmList_ConditionQuery(QStringLiteral("12345"), {}, {}, {}, QStringLiteral(" OR "));
    CarList_Load(snap, env, list, hooks);
    const QString names = QStringLiteral("SELECT 通称名 FROM M車種 ORDER BY 型式指定, 類別区分");

    // Messages from the opening are dropped, so that entries 0 and 1 are the two questions of this
    // run.
    prompter.asked.clear();
    prompter.answer(AnsYes);
    prompter.answer(AnsNo);
    CommonName_Unify(snap, env, list, hooks, QStringLiteral("NEW"));
    EXPECT_EQ(column(car, names), (QVariantList{"OLD", "OLD", "OTHER"}));
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].text, "一覧に表示されている全データの通称名を【NEW】に統一しますか？\r\n"
                                      "但し対象となる件数によっては時間がかかるかもしれません｡");
    EXPECT_EQ(prompter.asked[0].buttons & 0x300, 256);
    EXPECT_EQ(prompter.asked[1].text, "一覧に表示されている全データの通称名を【NEW】に統一しました｡\r\n"
                                      "元に戻せなくなりますが､結果をデータベースへ反映させますか？");

    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    CommonName_Unify(snap, env, list, hooks, QStringLiteral("NEW"));
    EXPECT_EQ(column(car, names), (QVariantList{"NEW", "NEW", "OTHER"}));
    // The name is read from the list and not from the database, which shows that the rows on the
    // screen were renewed too.
    EXPECT_EQ(list.gridRow(1).通称名, "NEW");
    EXPECT_TRUE(snap.v.Frame1Enabled);
    EXPECT_TRUE(snap.v.Status.isEmpty());
}

} // namespace
} // namespace lm::test
