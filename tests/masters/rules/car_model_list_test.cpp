// The list of the car-model master: ranges, the condition and number searches, the count, the add check
// with its duplicate search over every car-name database, and the guard of the system rows.
#include "masters/car_model_fixture.h"

#include "platform/dao/lock_file.h"

namespace lm::test
{
namespace
{

using namespace masters;

const QString kListCar = QStringLiteral("ルメスタ自動車");
const QString kOtherCar = QStringLiteral("サンプル工業");

class CarModelList : public CarModelTest
{
protected:
    // No model code is stored, so a search can find these rows by their texts only. The type text
    // gets the prefix ABC- before the common name, which gives a second column to search in.
    void key(const char* type, const char* category, const QString& car = kListCar,
             const QString& commonName = QString())
    {
        model(car, QStringLiteral("型式指定, 類別区分, 通称名, 型式"),
              {QString::fromUtf8(type), QString::fromUtf8(category), commonName,
               QStringLiteral("ABC-") + commonName});
    }
    // The keys come in the order of the list, so a comparison checks the sorting as well as the
    // selection.
    QStringList listed()
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i) {
            const CmGridRow r = list.gridRow(i);
            out << r.型式指定.toString() + u'-' + r.類別区分.toString();
        }
        return out;
    }
    // Runs the panel of a button (3 number search, 4 condition search, 0 add) with its inputs.
    void panel(int button, const QStringList& inputs, int join = 0)
    {
        Panel_Open(snap, env, list, hooks, button);
        // value() gives an empty text past the end of the list, so a short list of inputs also
        // clears what an earlier search left in the other fields.
        for (int i = 0; i < 5; ++i)
            snap.f.ImText3[size_t(i)] = inputs.value(i);
        SSOption3_Click(snap, join);
        // Clearing just before the run leaves in the prompter only the messages of that run, which
        // the tests compare as a whole.
        prompter.asked.clear();
        Panel_Run(snap, env, list, hooks);
    }
};

// The types sit on both sides of the borders: 04999 and 05000 for range 1, 18999 and 19000 for
// range 16. They are stored out of order, so the sorted result comes from the list and not from
// the insertion.
TEST_F(CarModelList, RangesSelectByTheTypeDesignationText)
{
    for (const char* type : {"19999", "00001", "19000", "04999", "05000", "18999"})
        key(type, "0001");
    // A second category under the same type shows that rows of equal type are ordered by category.
    key("00001", "0000");
    open(kListCar);
    EXPECT_EQ(listed(), (QStringList{"00001-0000", "00001-0001", "04999-0001", "05000-0001", "18999-0001",
                                     "19000-0001", "19999-0001"}));
    EXPECT_EQ(snap.v.ListTitle, "【 一覧 】 （全データ表示モード）");
    EXPECT_EQ(snap.v.CountText, "登録件数 = 7件");
    Range_Change(snap, env, list, hooks, 16);
    EXPECT_EQ(listed(), (QStringList{"19000-0001", "19999-0001"}));
    EXPECT_EQ(snap.v.ListTitle, "【 一覧 】 （絞り込み表示モード）");
    Range_Change(snap, env, list, hooks, 1);
    EXPECT_EQ(listed(), (QStringList{"00001-0000", "00001-0001", "04999-0001"}));
    EXPECT_EQ(CmList_CountText(1234), "登録件数 = 1,234件");
    EXPECT_EQ(CmList_CountText(0), "登録件数 = 0件");
}

// The stored names differ just where a wildcard would match too much. An unescaped % would let
// O'Bar in for the search O'B%, and the apostrophe would end the SQL text if it were not handled.
TEST_F(CarModelList, SearchTextsMatchLiterally)
{
    key("10001", "0001", kListCar, QStringLiteral("O'B%X"));
    key("10002", "0001", kListCar, QStringLiteral("O'Bar"));
    key("10003", "0001", kListCar, QStringLiteral("OXB1"));
    key("10004", "0001", kListCar, QStringLiteral("A_B*"));
    key("10005", "0001", kListCar, QStringLiteral("AXBY"));
    open(kListCar);
    panel(4, {{}, {}, {}, {}, QStringLiteral("O'B%")});
    EXPECT_EQ(listed(), QStringList{"10001-0001"});
    EXPECT_EQ(snap.v.ListTitle, "【 一覧 】 （絞り込み表示モード）");
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Input 2 searches the type text, where this row holds ABC-A_B*. The search text begins in the
    // middle, so the match is not tied to the start. Taken as wildcards, _ and * would let
    // ABC-AXBY in too.
    panel(4, {{}, {}, QStringLiteral("-A_B*"), {}, {}});
    EXPECT_EQ(listed(), QStringList{"10004-0001"});
    EXPECT_EQ(text(2).Text, "A_B*"); // the first row found is shown
}

TEST_F(CarModelList, SearchesWithoutConditionOrResultListEverything)
{
    key("10001", "0001", kListCar, QStringLiteral("ルメスタ"));
    key("10002", "0001", kListCar, QStringLiteral("ワゴン"));
    open(kListCar);
    // All five inputs are empty, which is answered with a message and the full list instead of an
    // error.
    panel(4, {});
    EXPECT_EQ(
        prompter.titledTexts(),
        QStringList{"車種マスター検索条件設定|条件が指定されていません！\r\n全てのデータを表示します｡"});
    EXPECT_EQ(list.count(), 2);

    // A search that finds nothing falls back to the full list and takes its traces along: mode,
    // join choice and input text are reset, and the panel closes.
    panel(4, {{}, {}, {}, {}, QStringLiteral("NONE")}, 1);
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{"車種マスター検索|"
                          "指定した条件を満たすデータは存在しません！\r\n全データ表示モードに切り換えます｡"});
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(snap.s.SearchMode, 0);
    EXPECT_EQ(snap.f.SSOption3, 0);
    EXPECT_EQ(snap.f.ImText3[4], "");
    EXPECT_FALSE(snap.v.PanelVisible);
    EXPECT_TRUE(snap.v.Frame1Enabled);
}

// The number typed without its leading zero is padded for the texts, 1234 and 5 giving 01234-0005,
// and is compared with the model code as well.
TEST_F(CarModelList, NumberSearchFindsByTheTextsOrTheModelCode)
{
    key("01234", "0005", kListCar, QStringLiteral("BYTEXT"));
    // The category is stored as "6", so the padded text 0006 cannot match it. The row is found
    // through its code alone: 2345 followed by 0006 is 23450006.
    model(kListCar, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名"),
          {"02345", "6", 23450006, "BYCODE"});
    key("09999", "0001", kListCar, QStringLiteral("FIRST"));
    open(kListCar);
    panel(3, {QStringLiteral("1234"), QStringLiteral("5"), {}, {}, {}});
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(text(2).Text, "BYTEXT");
    panel(3, {QStringLiteral("2345"), QStringLiteral("6"), {}, {}, {}});
    EXPECT_EQ(text(2).Text, "BYCODE");
    // Both halves occur in the table, but in different rows. The search must want them together,
    // so this key is not found.
    panel(3, {QStringLiteral("1234"), QStringLiteral("6"), {}, {}, {}});
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{"車種マスター検索|型式指定･類別区分[01234-0006] は登録されていません！"});
    EXPECT_TRUE(snap.s.PendingTypeNo.isEmpty());
    EXPECT_EQ(text(2).Text, "BYCODE"); // the row shown stays
    // An empty type number is turned down with its own message, before any key is looked for.
    panel(3, {{}, QStringLiteral("6"), {}, {}, {}});
    EXPECT_EQ(prompter.last().text, "型式指定番号を入力して下さい！\r\n頭の[0]は入力不要です｡");
}

// A type number alone is narrow enough and a common name alone is not. The type text with the
// common name is narrow only with join choice 1, so the last two cases differ in nothing but the
// join.
TEST_F(CarModelList, CommonNameUnificationIsOfferedOnlyForANarrowSearch)
{
    key("10001", "0001", kListCar, QStringLiteral("X"));
    open(kListCar);
    struct Case {
        QStringList inputs;
        int join;
        bool offered;
    };
    const Case cases[] = {
        {{QStringLiteral("10001")}, 0, true},
        {{{}, {}, {}, {}, QStringLiteral("X")}, 0, false},
        {{{}, {}, QStringLiteral("ABC"), {}, QStringLiteral("X")}, 0, false},
        {{{}, {}, QStringLiteral("ABC"), {}, QStringLiteral("X")}, 1, true},
    };
    for (const Case& c : cases) {
        panel(4, c.inputs, c.join);
        EXPECT_EQ(snap.v.SSCommand1Enabled[5], c.offered) << c.inputs.value(2).toStdString() << c.join;
    }
    // The last case left the button enabled, so this checks that choosing a range withdraws it.
    Range_Change(snap, env, list, hooks, 6);
    EXPECT_FALSE(snap.v.SSCommand1Enabled[5]);
}

TEST_F(CarModelList, AddCheckPadsTheKeyAndRefusesSystemAndDuplicateKeys)
{
    // The car names are separated by colons. 欠番 has no database in this test and the text ends in
    // a colon, so the duplicate search has to cope with both.
    settings::sysIni().CarModelDbList = kListCar + u':' + kOtherCar + QStringLiteral(":欠番:");
    key("10001", "0001");
    key("20002", "0002", kOtherCar);
    open(kListCar);
    auto add = [&](const char* type, const char* category) {
        panel(0, {QString::fromUtf8(type), QString::fromUtf8(category), {}, {}, {}});
    };
    add("", "");
    EXPECT_EQ(prompter.titledTexts(), QStringList{"車種マスター追加|型式指定番号が入力されていません！"});
    // The category 1 is padded to 0001 before the check, and the message names the padded key.
    add("90000", "1");
    EXPECT_EQ(prompter.titledTexts(), QStringList{"車種マスター追加|型式指定･類別区分番号 [90000-0001] "
                                                  "はシステム管理コードのため追加できません！"});
    EXPECT_EQ(prompter.last().icon, IconCritical);
    // The key is held by the database of the other car name and not by the one on the screen, so
    // the search must go beyond the current list.
    add("20002", "2");
    EXPECT_EQ(prompter.last().text,
              "型式指定･類別区分番号 [20002-0002] は\r\n[サンプル工業] に登録されています｡\r\n"
              "重複しない型式指定･類別区分を指定して下さい｡");
    // A refusal leaves the panel open with its inputs, so the user can correct the number.
    EXPECT_TRUE(snap.v.PanelVisible);
    EXPECT_EQ(snap.f.ImText3[0], "20002");
    add("10001", "1");
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("[ルメスタ自動車] に登録されています｡")));

    // A value left from another row is planted here; a successful add check has to empty the entry
    // fields for the new model.
    text(2).Text = QStringLiteral("前の車");
    add("123", "4");
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(snap.v.PanelVisible);
    // The new key goes to the panel fields padded, 123 and 4 becoming 00123 and 0004.
    EXPECT_EQ(snap.f.SSPanel1[0], "00123");
    EXPECT_EQ(snap.f.SSPanel1[1], "0004");
    EXPECT_TRUE(text(2).Text.isEmpty());
    EXPECT_EQ(Control_Text(snap.v.Focus), "imText1(2)");
    EXPECT_EQ(list.count(), 2 - 1); // the list is as before: one row of this car name
}

TEST_F(CarModelList, AHeldDatabaseIsNotTakenAsFreeOfTheKey)
{
    settings::sysIni().CarModelDbList = kListCar + u':' + kOtherCar + u':';
    key("10001", "0001");
    carDb(kOtherCar);
    // With both databases free to be asked, the key is free. The different answer further down
    // therefore comes from the lock alone.
    const CmDuplicate free = KeyDup_Find(QStringLiteral("30003"), QStringLiteral("0003"));
    EXPECT_EQ(free.kind, CmDuplicate::Free);
    // The answer has to be queued before the search, which asks while it runs.
    prompter.answer(2); // 中止 in the wait box
    // The entry carries the name of another computer and lives as long as this variable, so the
    // database stays held to the end of the test.
    auto held =
        dao::LockFileEntry::acquire(dao::LockFile_PathFor(carFile(kOtherCar)), QStringLiteral("PC02"));
    ASSERT_TRUE(held);
    const CmDuplicate d = KeyDup_Find(QStringLiteral("30003"), QStringLiteral("0003"));
    // Unchecked is kept apart from Free: a database that could not be asked might hold the key, so
    // its name is reported and the add is refused.
    EXPECT_EQ(d.kind, CmDuplicate::Unchecked);
    EXPECT_EQ(d.carName, kOtherCar);

    open(kListCar);
    // The first search used up its queued answer, so the one started from the panel needs another.
    prompter.answer(2);
    panel(0, {QStringLiteral("30003"), QStringLiteral("3"), {}, {}, {}});
    EXPECT_TRUE(snap.v.PanelVisible);
    EXPECT_TRUE(
        prompter.last().text.contains(QStringLiteral("[サンプル工業] で確認できないため追加できません｡")));
    // The refused key must not have reached the fields of the model.
    EXPECT_TRUE(snap.f.SSPanel1[0] != "30003");
}

// The duplicate search asks every car-name database of the list in turn (the first on a connection of its
// own, each later one attached): a key held by any of them, by its texts or by its model code, is found
// there; a listed database missing from the folder holds nothing; one that cannot be read may hold the key.
// No entry of this computer stays in a lock file after a search.
TEST_F(CarModelList, KeyDupFindNamesTheDatabaseThatHoldsTheKeyOrCannotBeAsked)
{
    // The second database gets no row, so the search has to pass an empty one before it reaches
    // the third and fourth.
    const QStringList cars{kListCar, kOtherCar, QStringLiteral("第三工業"), QStringLiteral("第四工業")};
    settings::sysIni().CarModelDbList = cars.join(u':') + QStringLiteral(":欠番:");
    for (const QString& car : cars)
        carDb(car);
    key("10001", "0001", cars[0]);
    key("20002", "0002", cars[2]);
    // The texts say 39999-0009 while the code is 300040004, so asking for 30004-0004 can succeed
    // through the code only.
    model(cars[3], QStringLiteral("型式指定, 類別区分, 車種コード"), {"39999", "0009", 300040004});
    // Every database of the list is checked, including those a search did not get to.
    const auto noEntryLeft = [&] {
        for (const QString& car : cars)
            EXPECT_TRUE(dao::LockFile_Read(dao::LockFile_PathFor(carFile(car))).isEmpty())
                << car.toStdString();
    };
    struct Case {
        const char* type;
        const char* category;
        CmDuplicate::Kind kind;
        QString car;
    };
    const Case asked[] = {
        {"10001", "0001", CmDuplicate::Found, cars[0]},
        {"20002", "0002", CmDuplicate::Found, cars[2]},
        {"30004", "0004", CmDuplicate::Found, cars[3]},
        {"40004", "0004", CmDuplicate::Free, QString()},
    };
    // The cases find the key in the first database, in two later ones and in none, so each way out
    // of the search is followed by the check of the lock files.
    for (const Case& c : asked) {
        const CmDuplicate d = KeyDup_Find(QString::fromUtf8(c.type), QString::fromUtf8(c.category));
        EXPECT_EQ(d.kind, c.kind) << c.type;
        EXPECT_EQ(d.carName, c.car) << c.type;
        noEntryLeft();
    }

    // Not a database at all, and a file of no bytes (a database without the table): either, first in the
    // list or later, stops the search before the databases after it are asked.
    const QByteArray garbage = QByteArray("not a database ").repeated(300);
    struct Unreadable {
        int at;
        QByteArray bytes;
    };
    // The key asked for is in the third database, behind both broken positions. A search that
    // skipped the unreadable file would answer Found with that name, so Unchecked proves that it
    // stopped there.
    const Unreadable unreadable[] = {{1, garbage}, {0, garbage}, {1, QByteArray()}, {0, QByteArray()}};
    for (const Unreadable& u : unreadable) {
        const QString file = carFile(cars[u.at]);
        // The real database is moved aside and put back at the end of each round, so only one file
        // is unreadable at a time.
        const QString kept = file + QStringLiteral(".kept");
        ASSERT_TRUE(QFile::rename(file, kept));
        test::writeFile(file, u.bytes);
        const CmDuplicate d = KeyDup_Find(QStringLiteral("20002"), QStringLiteral("0002"));
        EXPECT_EQ(d.kind, CmDuplicate::Unchecked) << u.at << " " << u.bytes.size();
        EXPECT_EQ(d.carName, cars[u.at]) << u.at << " " << u.bytes.size();
        noEntryLeft();
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::rename(kept, file));
    }
    // With all files back in place the key is found again, so the failed searches left nothing
    // behind that hinders a later one.
    EXPECT_EQ(KeyDup_Find(QStringLiteral("20002"), QStringLiteral("0002")).carName, cars[2]);
}

// A later database that another computer holds is waited for: once the other has gone, 再試行 lets the
// search ask it, and the key it holds is found there.
TEST_F(CarModelList, AHeldDatabaseIsAskedOnceItsHolderHasGone)
{
    settings::sysIni().CarModelDbList = kListCar + u':' + kOtherCar + u':';
    key("10001", "0001");
    key("30003", "0003", kOtherCar);
    auto held =
        dao::LockFileEntry::acquire(dao::LockFile_PathFor(carFile(kOtherCar)), QStringLiteral("PC02"));
    ASSERT_TRUE(held);
    // The other computer's entry goes away while the wait box is up. The retry that follows the
    // answer then finds the database free, and one question is enough.
    prompter.onAsk = [&](const MessageRequest&) { held.reset(); };
    prompter.answer(1); // 再試行
    const CmDuplicate d = KeyDup_Find(QStringLiteral("30003"), QStringLiteral("0003"));
    EXPECT_EQ(d.kind, CmDuplicate::Found);
    EXPECT_EQ(d.carName, kOtherCar);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "データベース書き込み待機");
    // The box names the holder, so the user knows which computer to wait for.
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("端末『PC02』")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(dao::LockFile_Read(dao::LockFile_PathFor(carFile(kOtherCar))).isEmpty());
}

TEST_F(CarModelList, TheNoDesignationDatabaseGuardsItsSystemRows)
{
    model(kCmNoDesignation, QStringLiteral("型式指定, 類別区分"), {"89999", "9999"});
    open(kCmNoDesignation, {kListCar, kCmNoDesignation});
    // In this database the add button is off, and the renumbering button is offered in its place.
    EXPECT_FALSE(snap.v.SSCommand1Enabled[0]);
    EXPECT_TRUE(snap.v.SSCommand4Visible);
    // The short category 999 is guarded like 9999, and the message repeats it as it stands,
    // without padding.
    for (const char* category : {"9999", "999"}) {
        snap.f.SSPanel1 = {QStringLiteral("89999"), QString::fromUtf8(category)};
        prompter.asked.clear();
        EXPECT_FALSE(SysCode_Guard(snap, 4));
        EXPECT_EQ(
            prompter.titledTexts(),
            QStringList{
                QStringLiteral(
                    "車種ﾏｽﾀｰ削除|型式指定･類別区分番号 [89999-%1] はシステム管理コードのため削除できません｡")
                    .arg(QString::fromUtf8(category))});
    }
    // The panel still holds 89999-999. Only the car name changes, and the guard lets the key pass,
    // so the protection belongs to the one database and not to the number.
    snap.s.CarName = kListCar;
    EXPECT_TRUE(SysCode_Guard(snap, 1));
    key("10001", "0001");
    // Changing the car name has to set both buttons back, not just load another list.
    CarName_Change(snap, env, list, hooks);
    EXPECT_TRUE(snap.v.SSCommand1Enabled[0]);
    EXPECT_FALSE(snap.v.SSCommand4Visible);
}

// The first activation reads the shape names and the car names and chooses the first; unreadable masters
// are said and close the screen.
TEST_F(CarModelList, TheOpeningReadsShapesAndCarNamesOrSaysWhyNot)
{
    key("12345", "0001");
    settings::sysIni().CarModelDbList = kListCar + u':';
    // The result is empty when a master cannot be read, so it is asserted before it is used.
    const std::optional<QHash<int, QString>> shapes = CmFlow_Open(snap);
    ASSERT_TRUE(shapes);
    EXPECT_FALSE(shapes->isEmpty());
    EXPECT_EQ(snap.s.CarNames, QStringList{kListCar});
    EXPECT_EQ(snap.s.CarName, kListCar);
    EXPECT_FALSE(snap.s.FirstActivate);
    EXPECT_TRUE(prompter.asked.isEmpty());

    // The open connections are closed first, because Windows does not normally let a file be
    // removed while it is in use.
    AllDB_Close();
    ASSERT_TRUE(QFile::remove(dbDir + QStringLiteral("/各種マスター.mdb")));
    // A new snapshot starts without the names and flags that the successful opening left in the
    // other one.
    CmSnapshot fresh;
    EXPECT_FALSE(CmFlow_Open(fresh));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種マスター(M車体形状)"));
    // The flag stays set, so a failed opening does not count as the first activation.
    EXPECT_TRUE(fresh.s.FirstActivate);
}

} // namespace
} // namespace lm::test
