// The estimate database: its schema step, the estimate numbers, the save in its three modes (one
// transaction, a number taken inside it) and the reload, and several workstations saving at once.

#include "store/estimate_tables.h"

#include "master_test_env.h"
#include "platform/ini/ini_file.h"
#include "settings/mitsumori_settings.h"
#include "settings/paths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <set>

namespace lm::test
{
namespace
{

// The database that every test in this fixture starts with, freshly created.
const QString EstDb = QStringLiteral("概算見積.mdb");
const QString EstCarDb = QStringLiteral("1234品川　　500さ");

// Gives each test an empty estimate database and its own settings folder. The number functions
// keep the next number in SYSINIT.ini under DataDir as well as in memory, so both the paths and
// the loaded settings have to be separate for each test.
class EstimateStoreTest : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        createMaster(EstDb);
        // The paths and settings are shared by the whole process; they are cleared first so that
        // nothing from an earlier test is left beside the values set here.
        settings::paths().reset();
        settings::paths().DataDir = path(QStringLiteral("data"));
        settings::paths().DataBaseDir = dbDir;
        QDir().mkpath(settings::paths().DataDir);
        settings::mitsumoriIni().reset();
    }
    void TearDown() override
    {
        // Cleared again before the base fixture is torn down, so that the next test does not see
        // this one's folder or number.
        settings::mitsumoriIni().reset();
        settings::paths().reset();
        MasterTest::TearDown();
    }
    // One estimate with lines in each of the five line lists, eight in all (2 + 1 + 2 + 2 + 1).
    // The tests change single fields of it, and the proposed number is its only variable part.
    static StoredEstimate sample(int32_t proposal)
    {
        StoredEstimate e;
        e.header.見積No = proposal;
        e.header.車両ID = EstCarDb;
        e.header.車両No = QStringLiteral("品川　　 500 さ 1234");
        e.header.顧客名 = QStringLiteral("山田 太郎");
        e.header.担当者 = QStringLiteral("鈴木");
        e.header.整備分類 = 1;
        e.header.走行距離 = 45678;
        e.header.発行回数 = 2;
        e.header.発行年月日 = QDate(2024, 6, 3);
        e.header.発行時刻 = QStringLiteral("09:05");
        e.header.受付年月日 = QDate(2024, 6, 1);
        e.basic = {{0, QStringLiteral("点検料"), 12000}, {1, QStringLiteral("代行料"), 3000}};
        e.expenses = {{1, QStringLiteral("重量税"), 24600}};
        // Quantity times unit price gives the stored 部品代: 2 × 1500 = 3000 for オイル and 1.5 × 1000 =
        // 1500 for プラグ. The fractional quantity shows that it is not cut to a whole number.
        e.maint = {{QStringLiteral("オイル"), 1200, 2, 1500, 0, 1},
                   {QStringLiteral("プラグ"), 0, 1.5, 1000, 0, 8}};
        // One line has 区分 0 and the other none at all, because the two must stay distinct through
        // save and load.
        e.other = {{0, int16_t(0), QStringLiteral("洗車"), 2000, 0, 0, 0},
                   {0, std::nullopt, QStringLiteral("ワイパー"), 0, 2, 800, 0}};
        e.discounts = {{0, QStringLiteral("端数値引"), -500}};
        return e;
    }
    // The condition is appended as it stands, so a caller passes the word WHERE with it, or
    // nothing for the whole table.
    int count(const QString& table, const QString& where = QString(), const QVariantList& params = {})
    {
        return scalar(EstDb, QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(table, where), params).toInt();
    }
    // Ordered by rowid, so a comparison with a list also checks the sequence in which the lines
    // were stored.
    QStringList names(const QString& table, int32_t number)
    {
        QStringList out;
        for (const QVariant& v :
             column(EstDb, QStringLiteral("SELECT 項目名 FROM %1 WHERE 見積No = ? ORDER BY rowid").arg(table),
                    {number}))
            out << v.toString();
        return out;
    }
    // Adds up the lines of one number over every table in Estimate_LineTables(). All those tables
    // must exist when it is called.
    int lineCount(int32_t number)
    {
        int n = 0;
        for (const QString& t : Estimate_LineTables())
            n += count(t, QStringLiteral("WHERE 見積No = ?"), {number});
        return n;
    }
};

TEST_F(EstimateStoreTest, SchemaStepGivesColumnsIndexesAndMastersAndKeepsRepeatedNumbers)
{
    // A file of the first step: the header's three columns and the lines' number only, 見積No repeated.
    const QString old = dbPath(QStringLiteral("old/概算見積.mdb"));
    // A folder of its own, since SetUp has already created a file of the same name in dbDir.
    QDir().mkpath(QFileInfo(old).absolutePath());
    schema::Table header{QStringLiteral("D概算見積"),
                         QStringLiteral("概算見積"),
                         0,
                         {{QStringLiteral("車両ID"), dao::ColumnType::Text, 12},
                          {QStringLiteral("見積No"), dao::ColumnType::Long, 0},
                          {QStringLiteral("車両No"), dao::ColumnType::Text, 15}},
                         {},
                         {}};
    schema::Schema_CreateDatabase(old, {header}, 1);
    {
        auto db = dao::Database::open(old);
        // Two vehicles share number 7, which is what keeps a unique index on 見積No from being built
        // later.
        db->execute(QStringLiteral("INSERT INTO D概算見積 (車両ID, 見積No) VALUES ('A', 7), ('B', 7)"));
        db->close();
    }
    const QVector<schema::Table> decls = Estimate_TableDecls();
    // The same call that creates a database also raises an existing one: it gets the missing
    // tables and columns and the new version while its rows stay.
    EXPECT_GT(schema::Schema_CreateDatabase(old, decls, EstimateDbVersion), 0);
    auto db = dao::Database::open(old);
    EXPECT_EQ(db->schemaVersion(), EstimateDbVersion);
    for (const QString& t :
         {QStringLiteral("M基本料金"), QStringLiteral("M諸費用"), QStringLiteral("Mその他"),
          QStringLiteral("M値引き"), QStringLiteral("M担当者"), QStringLiteral("D整備料金")})
        EXPECT_TRUE(db->hasTable(t)) << t.toStdString();
    dao::Recordset rs = db->openRecordset(QStringLiteral("D概算見積"));
    for (const char* c : {"顧客名", "担当者", "整備分類", "走行距離", "発行回数", "発行年月日", "発行時刻",
                          "受付年月日", "消費税調整"})
        EXPECT_GE(rs.ordinalOf(QString::fromUtf8(c)), 0) << c;
    rs.close();
    // The repeated numbers stay; the unique index waits for them to go.
    EXPECT_EQ(db->openQuery(QStringLiteral("SELECT COUNT(*) FROM D概算見積")).value(0).toInt(), 2);
    // No row means that no unique index exists on the header table; had the step insisted on one,
    // the two sevens would have made it fail.
    EXPECT_TRUE(
        db->openQuery(QStringLiteral("SELECT 1 FROM pragma_index_list('D概算見積') WHERE \"unique\" = 1"))
            .eof());
    // The line table does get its index, so the repeated header numbers hold back nothing but the
    // unique one.
    EXPECT_FALSE(db->openQuery(QStringLiteral("SELECT 1 FROM pragma_index_list('D値引き')")).eof());
    db->close();

    // A new file: 見積No unique.
    exec(EstDb, QStringLiteral("INSERT INTO D概算見積 (車両ID, 見積No) VALUES ('A', 7)"));
    // In a new file the second 7 is refused by the database itself, whichever program writes it.
    EXPECT_THROW(exec(EstDb, QStringLiteral("INSERT INTO D概算見積 (車両ID, 見積No) VALUES ('B', 7)")),
                 dao::DaoError);
}

TEST_F(EstimateStoreTest, NumbersProposeWrapAndShow)
{
    struct Case {
        const char* setting;
        int32_t highest;
        int digits;
        int32_t expected;
    };
    // The proposal is the setting or the highest stored number plus one, whichever is larger: 500
    // against 121 gives 500, 3 against 121 gives 121. An unreadable setting leaves the stored
    // number to decide, so "x" with 41 gives 42. Past the limit it starts again at 1: 999 with 3
    // digits gives 1. Digits below 2 count as 2, so 98 may still go to 99, and from 10 digits on
    // the int32 maximum is the limit.
    const Case cases[] = {
        {"1", 0, 7, 1},           {"500", 120, 7, 500},       {"500", 500, 7, 501},
        {"3", 120, 7, 121},       {"x", 41, 7, 42},           {"1", 999, 3, 1},
        {"1", 99, 1, 1},          {"1", 98, 0, 99},           {"1", 2147483646, 10, 2147483647},
        {"1", 2147483647, 10, 1}, {"9999999", 5, 7, 9999999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EstimateNo_Propose(QString::fromUtf8(c.setting), c.highest, c.digits), c.expected)
            << c.setting << " " << c.highest << " " << c.digits;
    // 9999999 is the last number of seven digits; the step after it has to wrap to 1, and at the
    // int32 maximum it must do so without overflowing.
    EXPECT_EQ(EstimateNo_Next(9999998, 7), 9999999);
    EXPECT_EQ(EstimateNo_Next(9999999, 7), 1);
    EXPECT_EQ(EstimateNo_Next(99, 1), 1);
    EXPECT_EQ(EstimateNo_Next(2147483647, 10), 1);
    EXPECT_EQ(EstimateNo_Limit(12), 2147483647);
    // The last argument 0 pads with zeros to the width and 1 leaves them out. The width is at
    // least two, so 5 with one digit becomes "05".
    EXPECT_EQ(EstimateNo_Text(12, 7, 0), QStringLiteral("0000012"));
    EXPECT_EQ(EstimateNo_Text(12, 7, 1), QStringLiteral("12"));
    EXPECT_EQ(EstimateNo_Text(5, 1, 0), QStringLiteral("05"));
    EXPECT_EQ(EstimateNo_Text(5, 0, 1), QStringLiteral("5"));

    // The reservation writes its proposal back to the setting; the advance follows the stored number.
    exec(EstDb, QStringLiteral("INSERT INTO D概算見積 (車両ID, 見積No) VALUES ('A', 120)"));
    // The stored 120 would propose 121; the setting of 500 is ahead of it and wins.
    settings::mitsumoriIni().EstimateNo = QStringLiteral("500");
    EXPECT_EQ(EstimateNo_Reserve(), 500);
    const QString sysinit = settings::paths().DataDir + QStringLiteral("/SYSINIT.ini");
    EXPECT_EQ(
        ini::GetPrivateProfileString(QStringLiteral("概算見積"), QStringLiteral("見積No."), {}, sysinit),
        QStringLiteral("500"));
    // Storing under 503 makes 504 the next number, both in memory and in the file.
    EstimateNo_Advance(503);
    EXPECT_EQ(settings::mitsumoriIni().EstimateNo, QStringLiteral("504"));
    EXPECT_EQ(
        ini::GetPrivateProfileString(QStringLiteral("概算見積"), QStringLiteral("見積No."), {}, sysinit),
        QStringLiteral("504"));
}

TEST_F(EstimateStoreTest, TheAdvanceKeepsANumberAnotherWorkstationSetAheadMeanwhile)
{
    const QString sysinit = settings::paths().DataDir + QStringLiteral("/SYSINIT.ini");
    // Reads the file directly, so the checks do not depend on this process's loaded settings.
    const auto setting = [&] {
        return ini::GetPrivateProfileString(QStringLiteral("概算見積"), QStringLiteral("見積No."), {},
                                            sysinit);
    };
    // Writes the file behind the loaded settings, as another workstation would. The ASSERT leaves
    // just the lambda when it fails, not the test.
    const auto setElsewhere = [&](const char* value) {
        ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("概算見積"), QStringLiteral("見積No."),
                                                   QString::fromUtf8(value), sysinit));
    };
    settings::mitsumoriIni().EstimateNo = QStringLiteral("500");
    ASSERT_EQ(EstimateNo_Reserve(), 500);
    struct Case {
        const char* there; // what another workstation left in the file while this estimate was open
        int32_t stored;    // the number this estimate was stored under
        const char* after;
    };
    // The advance keeps the larger of the number in the file and the stored number plus one: 5000
    // against 501 stays 5000, 505 against 504 stays 505, and 501 against 504 becomes 504. Writing
    // its own successor blindly would set the others back to numbers already used.
    const Case cases[] = {
        {"5000", 500, "5000"}, // the settings screen set the numbers ahead
        {"505", 503, "505"},   // another workstation stored 504 and advanced
        {"501", 503, "504"},   // behind this estimate: the number after it
    };
    for (const Case& c : cases) {
        setElsewhere(c.there);
        EstimateNo_Advance(c.stored);
        EXPECT_EQ(setting(), QString::fromUtf8(c.after)) << c.there << " " << c.stored;
        // The loaded setting must follow the file even where the file's own value was kept.
        EXPECT_EQ(settings::mitsumoriIni().EstimateNo, QString::fromUtf8(c.after));
    }
    // The reservation proposes from the file as it stands, not from this workstation's memory.
    settings::mitsumoriIni().EstimateNo = QStringLiteral("1");
    // The memory says 1 and the table is empty, so 7000 can come from nowhere but the file.
    setElsewhere("7000");
    EXPECT_EQ(EstimateNo_Reserve(), 7000);
}

TEST_F(EstimateStoreTest, NewEstimateStoresHeaderAndLinesInOrderAndReloads)
{
    StoredEstimate e = sample(12);
    // The source number is 0 for a new estimate, and the last argument is the digit count that
    // bounds the numbers. The number really stored comes back in the header of the passed
    // estimate.
    ASSERT_TRUE(Estimate_Save(EstSaveNew, 0, e, 7));
    EXPECT_EQ(e.header.見積No, 12);
    EXPECT_EQ(names(QStringLiteral("D基本料金"), 12),
              (QStringList{QStringLiteral("点検料"), QStringLiteral("代行料")}));
    // The product of quantity and unit price is stored along with the line, so it is read by SQL
    // here rather than through the load.
    EXPECT_EQ(
        scalar(EstDb, QStringLiteral("SELECT 部品代 FROM D整備料金 WHERE 項目名 = 'オイル'")).toDouble(),
        3000.0);
    EXPECT_EQ(
        scalar(EstDb, QStringLiteral("SELECT 部品代 FROM D整備料金 WHERE 項目名 = 'プラグ'")).toDouble(),
        1500.0);
    // A missing 区分 is stored as null and not as 0, which is a value in its own right.
    EXPECT_TRUE(scalar(EstDb, QStringLiteral("SELECT 区分 FROM Dその他 WHERE 項目名 = 'ワイパー'")).isNull());
    EXPECT_EQ(
        scalar(EstDb, QStringLiteral("SELECT 部品代 FROM Dその他 WHERE 項目名 = 'ワイパー'")).toDouble(),
        1600.0);

    StoredEstimate back;
    ASSERT_EQ(Estimate_Load(12, back, EstCarDb), DbOk);
    EXPECT_EQ(back.header.顧客名, QStringLiteral("山田 太郎"));
    EXPECT_EQ(back.header.担当者, QStringLiteral("鈴木"));
    EXPECT_EQ(back.header.整備分類, 1);
    EXPECT_EQ(back.header.走行距離, 45678);
    EXPECT_EQ(back.header.発行回数, 2);
    EXPECT_EQ(back.header.発行年月日, QDate(2024, 6, 3));
    EXPECT_EQ(back.header.発行時刻, QStringLiteral("09:05"));
    EXPECT_EQ(back.header.受付年月日, QDate(2024, 6, 1));
    ASSERT_EQ(back.basic.size(), 2);
    EXPECT_EQ(back.basic[1].非課税, 1);
    // EstAmount may be empty, so this comparison also requires that an amount is present.
    EXPECT_EQ(back.basic[1].金額, EstAmount(3000));
    ASSERT_EQ(back.maint.size(), 2);
    EXPECT_EQ(back.maint[1].部品コード, 8);
    EXPECT_DOUBLE_EQ(back.maint[1].数量, 1.5);
    ASSERT_EQ(back.other.size(), 2);
    EXPECT_EQ(back.other[0].区分, std::optional<int16_t>(0));
    EXPECT_FALSE(back.other[1].区分.has_value());
    EXPECT_EQ(back.discounts[0].金額, EstAmount(-500));
    // Without a vehicle the number alone decides; with one, as in the next call, an existing
    // number of another vehicle counts as not found.
    EXPECT_EQ(Estimate_Load(13, back), DbNotFound);
    EXPECT_EQ(Estimate_Load(12, back, QStringLiteral("9999品川　　500さ")), DbNotFound);

    // Null amounts of an older row come back as none; a stored 0 as 0.
    exec(EstDb, QStringLiteral("INSERT INTO D概算見積 (車両ID, 見積No) VALUES (?, 40)"), {EstCarDb});
    // The two lines differ only in null against 0. Reading both as 0 would lose the difference
    // between an empty amount and a free item.
    exec(EstDb, QStringLiteral("INSERT INTO D基本料金 (見積No, 非課税, 項目名, 金額) VALUES (40, 0, 'a', "
                               "NULL), (40, 0, 'b', 0)"));
    ASSERT_EQ(Estimate_Load(40, back), DbOk);
    ASSERT_EQ(back.basic.size(), 2);
    EXPECT_FALSE(back.basic[0].金額.has_value());
    EXPECT_EQ(back.basic[1].金額, EstAmount(0));

    // The vehicle's list, oldest first.
    StoredEstimate later = sample(50);
    // An earlier time on a later date: the list must sort by date before time.
    later.header.発行時刻 = QStringLiteral("08:00");
    later.header.発行年月日 = QDate(2024, 7, 1);
    ASSERT_TRUE(Estimate_Save(EstSaveNew, 0, later, 7));
    QVector<int32_t> order;
    for (const EstimateHeader& h : Estimate_List(EstCarDb))
        order << h.見積No;
    // Estimate 40 has no issue date and comes first, then 12 of 3 June and 50 of 1 July. Ordering
    // by number would have put 12 in front.
    EXPECT_EQ(order, (QVector<int32_t>{40, 12, 50}));
}

TEST_F(EstimateStoreTest, ChangeReplacesLinesUnderItsNumberAndCopyLeavesTheSource)
{
    StoredEstimate e = sample(12);
    // Three basic lines replace the sample's two, so the count taken below is 9 (3 + 1 + 2 + 2 +
    // 1).
    e.basic = {{0, QStringLiteral("a"), 1}, {0, QStringLiteral("b"), 2}, {0, QStringLiteral("c"), 3}};
    ASSERT_TRUE(Estimate_Save(EstSaveNew, 0, e, 7));
    const int linesBefore = lineCount(12);

    StoredEstimate changed = sample(999); // the proposal does not matter for a change
    changed.basic = {{0, QStringLiteral("only"), 9}};
    // An emptied list has to remove the stored lines of its table, not leave them alone.
    changed.maint.clear();
    changed.header.顧客名 = QStringLiteral("  ");
    changed.header.発行時刻 = QStringLiteral("17:45");
    // A change stores under the source number 12 and overwrites the proposal of 999 in the passed
    // header.
    ASSERT_TRUE(Estimate_Save(EstSaveChange, 12, changed, 7));
    EXPECT_EQ(changed.header.見積No, 12);
    EXPECT_EQ(count(QStringLiteral("D概算見積")), 1);
    EXPECT_EQ(names(QStringLiteral("D基本料金"), 12), QStringList{QStringLiteral("only")});
    EXPECT_EQ(count(QStringLiteral("D整備料金")), 0);
    // Three basic lines gave way to one and both maintenance lines went: 9 - 3 + 1 - 2 = 5.
    EXPECT_EQ(lineCount(12), linesBefore - 3 + 1 - 2);
    // A blank requester keeps the stored name.
    EXPECT_EQ(scalar(EstDb, QStringLiteral("SELECT 顧客名 FROM D概算見積")).toString(),
              QStringLiteral("山田 太郎"));
    EXPECT_EQ(scalar(EstDb, QStringLiteral("SELECT 発行時刻 FROM D概算見積")).toString(),
              QStringLiteral("17:45"));

    StoredEstimate copy = changed;
    copy.header.見積No = 13;
    // A copy is a new row with no earlier name to keep, so the blank requester ends as null,
    // unlike in the change above.
    copy.header.顧客名.clear();
    ASSERT_TRUE(Estimate_Save(EstSaveCopy, 12, copy, 7));
    EXPECT_EQ(copy.header.見積No, 13);
    EXPECT_EQ(count(QStringLiteral("D概算見積")), 2);
    EXPECT_EQ(names(QStringLiteral("D基本料金"), 12), QStringList{QStringLiteral("only")});
    EXPECT_EQ(names(QStringLiteral("D基本料金"), 13), QStringList{QStringLiteral("only")});
    EXPECT_TRUE(scalar(EstDb, QStringLiteral("SELECT 顧客名 FROM D概算見積 WHERE 見積No = 13")).isNull());
    EXPECT_TRUE(prompter.asked.isEmpty());

    // The source gone (another workstation deleted it): the message, nothing written.
    exec(EstDb, QStringLiteral("DELETE FROM D概算見積 WHERE 見積No = 12"));
    // Both modes start from header 12 and must refuse when it is gone, with one message each. The
    // proposal 30 must not appear as a header or in any line.
    for (int mode : {int(EstSaveChange), int(EstSaveCopy)}) {
        StoredEstimate again = copy;
        again.header.見積No = 30;
        EXPECT_FALSE(Estimate_Save(mode, 12, again, 7));
    }
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("該当するﾃﾞｰﾀが存在しません。"));
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("概算見積書"));
    EXPECT_EQ(count(QStringLiteral("D概算見積")), 1);
    EXPECT_EQ(lineCount(30), 0);
    EXPECT_EQ(names(QStringLiteral("D基本料金"), 12), QStringList{QStringLiteral("only")});
}

TEST_F(EstimateStoreTest, AChangeGoesOnlyOverTheEstimateItsScreenLoaded)
{
    StoredEstimate e = sample(12);
    ASSERT_TRUE(Estimate_Save(EstSaveNew, 0, e, 7));
    // Another workstation's change of the header, of a line or of the line count, committed on its own
    // connection after this screen loaded the estimate, refuses this screen's change of the whole estimate.
    const QStringList elsewhere{
        QStringLiteral("UPDATE D概算見積 SET 担当者 = '佐藤' WHERE 見積No = 12"),
        QStringLiteral("UPDATE D基本料金 SET 金額 = 12500 WHERE 見積No = 12 AND 項目名 = '点検料'"),
        QStringLiteral("DELETE FROM D諸費用 WHERE 見積No = 12"),
    };
    for (const QString& change : elsewhere) {
        SCOPED_TRACE(change.toStdString());
        StoredEstimate opened;
        // The estimate as this screen saw it; handed to the save, it is what the stored rows are
        // compared with.
        ASSERT_EQ(Estimate_Load(12, opened, EstCarDb), DbOk);
        exec(EstDb, change);
        // Loaded after the other change, this serves twice: as proof that the refused save altered
        // nothing, and as the fresh basis for the second attempt.
        StoredEstimate stored;
        ASSERT_EQ(Estimate_Load(12, stored, EstCarDb), DbOk);
        prompter.asked.clear();

        StoredEstimate mine = opened;
        mine.basic = {{0, QStringLiteral("こちらの変更"), 1}};
        // The stored estimate no longer equals the one opened, so the whole save is refused with
        // one box, although this screen changed a different part.
        EXPECT_FALSE(Estimate_Save(EstSaveChange, 12, mine, 7, &opened));
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.asked[0].text,
                  QStringLiteral("見積No[12]は他の端末で変更されています｡\r\n"
                                 "保存されている内容を確認してから登録し直して下さい｡"));
        EXPECT_EQ(prompter.asked[0].title, QStringLiteral("概算見積書"));
        StoredEstimate after;
        ASSERT_EQ(Estimate_Load(12, after, EstCarDb), DbOk);
        EXPECT_TRUE(after == stored) << "the other workstation's estimate stays as it stored it";

        // Loaded again, the same change goes through.
        mine.basic = {{0, QStringLiteral("こちらの変更"), 1}};
        prompter.asked.clear();
        // The same content goes through now because the basis matches the rows again.
        ASSERT_TRUE(Estimate_Save(EstSaveChange, 12, mine, 7, &stored));
        EXPECT_TRUE(prompter.asked.isEmpty());
        EXPECT_EQ(names(QStringLiteral("D基本料金"), 12), QStringList{QStringLiteral("こちらの変更")});
        // Back to the sample for the next case.
        StoredEstimate reset = sample(12);
        // The save just made has changed the rows, so they are loaded once more; with the earlier
        // basis the reset itself would be refused. The reset matters because the later statements
        // need the sample's lines to exist.
        ASSERT_EQ(Estimate_Load(12, stored, EstCarDb), DbOk);
        ASSERT_TRUE(Estimate_Save(EstSaveChange, 12, reset, 7, &stored));
    }
}

TEST_F(EstimateStoreTest, FailureBetweenHeaderAndLinesLeavesNothing)
{
    StoredEstimate first = sample(12);
    ASSERT_TRUE(Estimate_Save(EstSaveNew, 0, first, 7));
    const int before = lineCount(12);
    // Dその他 is written after the header, the basic fees, the expenses and the maintenance fees.
    exec(EstDb, QStringLiteral("ALTER TABLE Dその他 RENAME TO Dその他_退避"));
    StoredEstimate e = sample(20);
    EXPECT_FALSE(Estimate_Save(EstSaveNew, 0, e, 7));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("概算見積書"));
    // The box has to name the table that failed, so that the cause can be found from the message.
    EXPECT_TRUE(prompter.asked[0].text.contains(QStringLiteral("Dその他")))
        << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(prompter.asked[0].text.endsWith(QStringLiteral("作業を中断します｡")));
    EXPECT_EQ(count(QStringLiteral("D概算見積")), 1);
    EXPECT_EQ(e.header.見積No, 20); // the caller's copy is unchanged

    // A change that fails keeps the old header values and the old lines.
    StoredEstimate change = sample(0);
    // This line differs from the stored ones in a table written before the failure, so it would be
    // visible if the change were not undone.
    change.basic = {{0, QStringLiteral("new"), 1}};
    change.header.担当者 = QStringLiteral("佐藤");
    EXPECT_FALSE(Estimate_Save(EstSaveChange, 12, change, 7));
    // The name is restored before counting, as lineCount() reads this table too.
    exec(EstDb, QStringLiteral("ALTER TABLE Dその他_退避 RENAME TO Dその他"));
    EXPECT_EQ(lineCount(20), 0);
    EXPECT_EQ(lineCount(12), before);
    EXPECT_EQ(names(QStringLiteral("D基本料金"), 12),
              (QStringList{QStringLiteral("点検料"), QStringLiteral("代行料")}));
    EXPECT_EQ(scalar(EstDb, QStringLiteral("SELECT 担当者 FROM D概算見積")).toString(),
              QStringLiteral("鈴木"));
}

TEST_F(EstimateStoreTest, TakenNumberGivesWayUpToTheLimitAndWraps)
{
    // The occupied numbers form a run at 12 and 13, a single 15, and a run that crosses the
    // three-digit limit from 998 to 1.
    for (int n : {12, 13, 15, 998, 999, 1})
        exec(EstDb, QStringLiteral("INSERT INTO D概算見積 (車両ID, 見積No) VALUES ('X', ?)"), {n});
    struct Case {
        int32_t proposal;
        int digits;
        int32_t stored;
    };
    // Each save steps on until a number is free. 12 passes 13 and takes 14; 14, taken by the save
    // before, passes 15 and takes 16. 998 passes 999, wraps to 1 and takes 2. 1000 lies beyond
    // three digits, so it wraps, passes 1 and 2 and takes 3. The cases depend on this order,
    // because each one occupies a number for the next.
    for (const Case& c : {Case{12, 7, 14}, Case{14, 7, 16}, Case{998, 3, 2}, Case{1000, 3, 3}}) {
        StoredEstimate e = sample(c.proposal);
        ASSERT_TRUE(Estimate_Save(EstSaveNew, 0, e, c.digits));
        EXPECT_EQ(e.header.見積No, c.stored) << c.proposal;
        // The lines must be stored under the number finally taken, not under the proposal.
        EXPECT_EQ(names(QStringLiteral("D値引き"), c.stored), QStringList{QStringLiteral("端数値引")});
    }
}

TEST_F(EstimateStoreTest, AbandonedWaitWritesNothingAndSaysNothing)
{
    auto other = holdByOtherComputer(EstDb);
    StoredEstimate e = sample(12);
    EXPECT_FALSE(Estimate_Save(EstSaveNew, 0, e, 7));
    // The hold is released once the save has given up, before the table is read.
    other.reset();
    // The single box is the one shown for waiting; giving up there adds no error message.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("データベース書き込み待機"));
    EXPECT_EQ(count(QStringLiteral("D概算見積")), 0);
}

// Adds the path of a helper program, so that the saves come from separate processes with their own
// connections and settings instead of from threads of this one.
class EstimateRaceTest : public EstimateStoreTest
{
protected:
    // LM_TEST_HELPER_DIR takes precedence when it is set and not empty; otherwise the helper is
    // looked for in the helpers folder beside the test program.
    static QString program()
    {
        const QByteArray dir = qgetenv("LM_TEST_HELPER_DIR");
        const QString base = dir.isEmpty()
                                 ? QCoreApplication::applicationDirPath() + QStringLiteral("/helpers")
                                 : QString::fromLocal8Bit(dir);
        return base + QStringLiteral("/lm_estimate_saver");
    }
};

TEST_F(EstimateRaceTest, ThreeWorkstationsOnOneProposalStoreDistinctNumbersWithTheirOwnLines)
{
    // This process gives up its own open databases and its store state before the helpers start on
    // the same folder.
    AllDB_Close();
    storeState().reset();
    // The starting gate: a .ready file is awaited from each helper, and the go file is created
    // after the last of them. Without it the first process could be finished before the third has
    // started, and nothing would compete.
    const QString barrier = path(QStringLiteral("barrier"));
    QDir().mkpath(barrier);
    const QStringList terminals{QStringLiteral("PC-A"), QStringLiteral("PC-B"), QStringLiteral("PC-C")};
    const int each = 4;
    std::vector<std::unique_ptr<QProcess>> procs;
    for (const QString& t : terminals) {
        auto p = std::make_unique<QProcess>();
        p->start(program(), {dbDir, t, barrier, QString::number(each)});
        ASSERT_TRUE(p->waitForStarted(30000)) << program().toStdString();
        // The vector owns the processes and keeps them in the order of the terminal names, which
        // the check of the lines relies on.
        procs.push_back(std::move(p));
    }
    // One limit of 60 seconds for all three helpers together, not for each.
    QDeadlineTimer deadline(60000);
    for (const QString& t : terminals)
        while (!QFile::exists(barrier + u'/' + t + QStringLiteral(".ready"))) {
            ASSERT_FALSE(deadline.hasExpired());
            QThread::msleep(10);
        }
    QFile go(barrier + QStringLiteral("/go"));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    std::set<int> stored;
    for (size_t i = 0; i < procs.size(); ++i) {
        // The output is read after the process has ended, so the list of its numbers is complete.
        ASSERT_TRUE(procs[i]->waitForFinished(180000));
        EXPECT_EQ(procs[i]->exitCode(), 0) << procs[i]->readAllStandardError().toStdString();
        for (const QString& line :
             QString::fromUtf8(procs[i]->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            // Each output line is a number that the helper stored. Text that is not a number
            // becomes 0, which the final comparison would reject.
            const int n = line.toInt();
            // The insertion reports false if any process has already given this number, which is
            // the failure the race is meant to reveal.
            EXPECT_TRUE(stored.insert(n).second) << "number stored twice: " << n;
            // Each header's lines are its own workstation's, two of them.
            EXPECT_EQ(names(QStringLiteral("D基本料金"), n).size(), 2);
            for (const QString& name : names(QStringLiteral("D基本料金"), n))
                EXPECT_TRUE(name.startsWith(terminals[int(i)] + u'-')) << name.toStdString();
        }
    }
    // Three workstations with four estimates each use up 1 to 12 without a gap: a save that lost a
    // number to another moved on to the next free one.
    EXPECT_EQ(stored, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Twelve headers in the table confirm that no estimate was stored beyond those the helpers
    // reported.
    EXPECT_EQ(count(QStringLiteral("D概算見積")), 12);
}

} // namespace
} // namespace lm::test
