// Saving, deleting and propagating car models: the columns written from the fields, the save of a new
// and of a found model, the values carried to the sister rows in one transaction, the wheelbase, delete.
#include "masters/car_model_fixture.h"

#include "masters/car_model_save.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

namespace lm::test
{
namespace
{

using namespace masters;

// Serves both as the car name on the screen and as the name of the database the fixture helpers
// write to. Use it in both places, or a test prepares one database and saves into another.
const QString kSaveCar = QStringLiteral("ルメスタ自動車");

// Gives the value of the first column with this name. A name not found gives an invalid QVariant,
// which toInt() reads as 0.
QVariant columnOf(const QVector<std::pair<QString, QVariant>>& columns, const char* name)
{
    for (const auto& [column, value] : columns)
        if (column == QString::fromUtf8(name))
            return value;
    return {};
}

// Keeps the key 12345-0001 on the panels, so a test that adds a model needs no further key, while
// open() shows the key of a stored row.
class CarModelSave : public CarModelTest
{
protected:
    void SetUp() override
    {
        CarModelTest::SetUp();
        // The name has to be in place before Input_Clear, which shows it in text field 1. The key
        // panels are filled after the clear.
        snap.s.CarName = kSaveCar;
        Input_Clear(snap, env);
        snap.f.SSPanel1 = {QStringLiteral("12345"), QStringLiteral("0001")};
    }
    // Writes the Tag directly, five digits of code and three zeros, so code(4, 3) gives
    // "00003000". No code list is opened, so the fields that depend on the code keep their state.
    void code(int field, int c) { text(field).Tag = Cm_Code5(c) + QStringLiteral("000"); }
    // Two classification numbers of one type designation and one of another.
    void sisters()
    {
        // This row becomes the saved one. Its capacity, fuel and right lamp height differ from the
        // next row's, so a value carried by mistake shows up in the comparison.
        model(kSaveCar,
              QStringLiteral(
                  "型式指定, 類別区分, 通称名, 定員1, ・燃料種類, 右灯高さ, 左灯高さ, 形状コード, ・種別"),
              {"12345", "0001", "FIRST", 5, 0, 0.0, 0.0, 1, 0});
        model(kSaveCar,
              QStringLiteral(
                  "型式指定, 類別区分, 通称名, 定員1, ・燃料種類, 右灯高さ, 左灯高さ, 形状コード, ・種別"),
              {"12345", "0002", "SISTER", 7, 2, 120.0, 0.0, 1, 0});
        // The columns left out here are NULL, which the tests compare with an empty QVariant().
        // The other designation must never receive a carried value.
        model(kSaveCar, QStringLiteral("型式指定, 類別区分, 通称名, 形状コード"),
              {"54321", "0001", "OTHER", 1});
    }
    QVariantList sisterValues(const char* column)
    {
        // The parameter hides the fixture method of the same name, hence this->. The order is
        // fixed by the key, so the results read 12345-0001, 12345-0002, 54321-0001.
        return this->column(kSaveCar, QStringLiteral("SELECT \"%1\" FROM M車種 ORDER BY 型式指定, 類別区分")
                                          .arg(QString::fromUtf8(column)));
    }
    // Forgets the earlier messages first, so asked[0] is the first message of this save. The
    // answers are queued in the order of the questions: the save, then the propagation when an
    // answer for it is given.
    void save(int answerSave, std::optional<int> answerPropagate = std::nullopt)
    {
        prompter.asked.clear();
        prompter.answer(answerSave);
        if (answerPropagate)
            prompter.answer(*answerPropagate);
        CarModel_Save(snap, env, list, hooks);
    }
};

TEST_F(CarModelSave, ExhaustCodeOfOpacityFuelsAndTheDisplacementUnit)
{
    struct Case {
        int fuel, exhaust, opacity, engine;
    };
    // With fuels 1 and 8 the exhaust code is an opacity kind: 2 is stored as kind 2 with engine
    // 10, 5 as kind 5 with engine 12. Kind 7 gives 9 in both columns. Fuel 0 stores its code 5
    // unchanged as the engine and leaves the opacity at 9.
    for (const Case c : {Case{1, 2, 2, 10}, Case{8, 5, 5, 12}, Case{1, 7, 9, 9}, Case{0, 5, 9, 5}}) {
        code(8, c.fuel);
        code(9, c.exhaust);
        const auto cols = CarModel_SaveColumns(snap);
        EXPECT_EQ(columnOf(cols, "オパシ車種").toInt(), c.opacity) << c.fuel << "/" << c.exhaust;
        EXPECT_EQ(columnOf(cols, "・エンジン").toInt(), c.engine) << c.fuel << "/" << c.exhaust;
        EXPECT_EQ(columnOf(cols, "・燃料種類").toInt(), c.fuel);
    }
    text(7).Text = QStringLiteral("47.0");
    // The unit is part of the stored text: choice 1 appends "kw" to 47.0, choice 0 stores the
    // number alone.
    snap.f.LvChoice1 = 1;
    EXPECT_EQ(columnOf(CarModel_SaveColumns(snap), "排気量"), "47.0kw");
    snap.f.LvChoice1 = 0;
    EXPECT_EQ(columnOf(CarModel_SaveColumns(snap), "排気量"), "47.0");
    // The code joins both key parts as one number: 12345 * 10000 + 1 = 123450001. Nine digits
    // still fit an int.
    EXPECT_EQ(columnOf(CarModel_SaveColumns(snap), "車種コード").toInt(), 123450001);
    EXPECT_EQ(columnOf(CarModel_SaveColumns(snap), "装備2").toInt(), 0);
}

TEST_F(CarModelSave, SideSlipCriteriaAreStoredAsSignedLimits)
{
    struct Case {
        int direction;
        double centre, half;
        int f1;
        double v1;
        int f2;
        double v2;
    };
    // Direction 1 counts the centre as positive, 2 as negative. 2 with a half width of 5 gives 7
    // and -3, stored as flag 1 with 7 and flag 2 with 3. A centre of -2 with a half width of -2
    // gives 0 and -4: the zero limit has flag 0, and the larger limit still comes first.
    for (const Case c : {Case{1, 2.0, 5.0, 1, 7.0, 2, 3.0}, Case{2, 0, 5.0, 1, 5.0, 2, 5.0},
                         Case{2, 2.0, -2.0, 0, 0, 2, 4.0}}) {
        snap.f.CSComboBox1[2].Code = c.direction;
        number(21).Value = c.centre;
        number(22).Value = c.half;
        const auto cols = CarModel_SaveColumns(snap);
        EXPECT_EQ(columnOf(cols, "SSTフラグ1_保安").toInt(), c.f1) << c.centre;
        EXPECT_FLOAT_EQ(columnOf(cols, "SST基準値1_保安").toFloat(), float(c.v1)) << c.centre;
        EXPECT_EQ(columnOf(cols, "SSTフラグ2_保安").toInt(), c.f2) << c.centre;
        EXPECT_FLOAT_EQ(columnOf(cols, "SST基準値2_保安").toFloat(), float(c.v2)) << c.centre;
    }
    // The columns were built from the same other fields just above, so the error comes from this
    // Tag. A code that cannot be read stops the save columns instead of being stored as 0.
    text(4).Tag = QStringLiteral("0000X000"); // a code field without a number
    EXPECT_THROW(CarModel_SaveColumns(snap), vb::VbError);
}

TEST_F(CarModelSave, ANewKeyIsAddedAndAFoundOneChanged)
{
    // The classification is stored as "1", not "0001", while the numeric code is the one both
    // spellings give. Only the code can match this row to the key typed below.
    model(kSaveCar, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名"),
          {"12345", "1", 123450001, "OLD"});
    open(kSaveCar);
    // The panel shows the text as stored, without padding, so the key has to be set again to
    // differ from the row.
    ASSERT_EQ(snap.f.SSPanel1[1], "1");
    // The row whose texts differ but whose code matches is edited and gets the keys as shown.
    snap.f.SSPanel1 = {QStringLiteral("12345"), QStringLiteral("0001")};
    text(2).Text = QStringLiteral("CHANGED");
    save(AnsYes, AnsNo);
    ASSERT_GE(prompter.asked.size(), 1);
    // A key that is found asks about a change (変更), a key that is not asks about an addition (追加).
    EXPECT_EQ(prompter.asked[0].text, "型式指定･類別区分番号 [12345-0001] を変更してよろしいですか？");
    // Still one row: its classification was rewritten from "1" to "0001" together with the name.
    EXPECT_EQ(column(kSaveCar, QStringLiteral("SELECT 類別区分 || 通称名 FROM M車種")),
              QVariantList{"0001CHANGED"});

    snap.f.SSPanel1 = {QStringLiteral("12345"), QStringLiteral("0002")};
    text(2).Text = QStringLiteral("NEW");
    // After No the typed name and key stay on the screen, so the next save can go on with them.
    save(AnsNo);
    EXPECT_EQ(prompter.asked[0].text, "型式指定･類別区分番号 [12345-0002] を追加してよろしいですか？");
    EXPECT_EQ(value(kSaveCar, QStringLiteral("SELECT COUNT(*) FROM M車種")), 1);
    save(AnsYes, AnsNo);
    EXPECT_EQ(column(kSaveCar, QStringLiteral("SELECT 類別区分 || 通称名 FROM M車種 ORDER BY 類別区分")),
              (QVariantList{"0001CHANGED", "0002NEW"}));
    // Counted from 0 in key order, 0002 comes after 0001. The list was read again and moved to the
    // new row.
    EXPECT_EQ(list.current, 1); // the saved model is the current row
    EXPECT_EQ(text(2).Text, "NEW");
}

TEST_F(CarModelSave, TheSharedValuesGoToTheSisterRowsOnly)
{
    sisters();
    // The first sister is shown, so the edits below and the save apply to 12345-0001.
    open(kSaveCar);
    code(4, 3);            // body shape ステーションワゴン
    code(10, 1);           // vehicle kind 小型
    number(17).Value = 95; // right headlamp height
    number(1).Value = 9;   // capacity: not carried
    text(2).Text = QStringLiteral("SAVED");
    code(8, 1);
    save(AnsYes, AnsYes);
    // The body shape reaches 12345-0002, which shares the designation, and leaves 54321-0001 at 1.
    EXPECT_EQ(sisterValues("形状コード"), (QVariantList{3, 3, 1}));
    EXPECT_EQ(sisterValues("・種別"), (QVariantList{1, 1, QVariant()}));
    // The sister keeps its own height of 120 although 95 was saved; the saved row alone takes the
    // new value.
    EXPECT_EQ(sisterValues("右灯高さ"), (QVariantList{95.0, 120.0, QVariant()}));
    EXPECT_EQ(sisterValues("定員1"), (QVariantList{9, 7, QVariant()}));
    EXPECT_EQ(sisterValues("・燃料種類"), (QVariantList{1, 2, QVariant()}));
    EXPECT_EQ(sisterValues("通称名"), (QVariantList{"SAVED", "SISTER", "OTHER"}));
    EXPECT_EQ(prompter.asked[1].text, "型式指定№で共通するデータを違う類別区分№へ反映しますか？\r\n"
                                      "但し対象となる件数によっては時間がかかるかもしれません｡");
    // The progress text is gone and the input frame is usable again once the propagation ends.
    EXPECT_TRUE(snap.v.Status.isEmpty());
    EXPECT_TRUE(snap.v.Frame1Enabled);
}

TEST_F(CarModelSave, APropagationThatFailsChangesNoSisterRow)
{
    sisters();
    model(kSaveCar, QStringLiteral("型式指定, 類別区分, 形状コード"), {"12345", "0003", 1});
    // The trigger refuses 0003 alone, so the save of 0001 succeeds and the failure comes during
    // the propagation. ABORT undoes just the failing statement; a sister row updated by an earlier
    // statement needs the rollback of the transaction.
    sql(kSaveCar, QStringLiteral(
                      "CREATE TRIGGER refuse BEFORE UPDATE OF 形状コード ON M車種 WHEN NEW.類別区分 = '0003' "
                      "BEGIN SELECT RAISE(ABORT, 'held'); END"));
    open(kSaveCar);
    code(4, 3);
    save(AnsYes, AnsYes);
    // The question of the save, the question of the propagation and the message that it was broken
    // off.
    ASSERT_EQ(prompter.asked.size(), 3);
    EXPECT_EQ(prompter.asked[2].title, "注意ﾒｯｾｰｼﾞ");
    EXPECT_TRUE(prompter.asked[2].text.endsWith(QStringLiteral("作業を中断します｡")));
    // The save itself stays; none of the sister rows changed.
    EXPECT_EQ(sisterValues("形状コード"), (QVariantList{3, 1, 1, 1}));
    // The frame has to be enabled on the failure path as well, or the screen would stay locked.
    EXPECT_TRUE(snap.v.Frame1Enabled);
}

TEST_F(CarModelSave, ANarrowedListLimitsThePropagationAndNoDesignationOffersNone)
{
    sisters();
    open(kSaveCar);
    // The search mode and its query must both be set before the list is loaded. The condition on
    // the name FIRST leaves one of the two sisters in the list.
    snap.s.SearchMode = 1;
    snap.s.ListSql = CmList_ConditionQuery({}, {}, {}, QStringLiteral("FIRST"), QStringLiteral(" OR "));
    CarList_Load(snap, env, list, hooks);
    ASSERT_EQ(list.count(), 1);
    code(4, 3);
    save(AnsYes, AnsYes);
    // 12345-0002 shares the designation but is not in the narrowed list, so it keeps shape 1.
    EXPECT_EQ(sisterValues("形状コード"), (QVariantList{3, 1, 1}));

    // Two rows of one designation, which elsewhere would bring up the propagation question. Here
    // only the save's own question comes, and the second row keeps its shape.
    model(kCmNoDesignation, QStringLiteral("型式指定, 類別区分, 形状コード"), {"90000", "0000", 1});
    model(kCmNoDesignation, QStringLiteral("型式指定, 類別区分, 形状コード"), {"90000", "0001", 1});
    open(kCmNoDesignation);
    code(4, 3);
    save(AnsYes);
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(column(kCmNoDesignation, QStringLiteral("SELECT 形状コード FROM M車種 ORDER BY 類別区分")),
              (QVariantList{3, 1}));
}

TEST_F(CarModelSave, TheWheelbaseIsStoredOnlyWithOneBrakeTester)
{
    auto wheelbases = [&] {
        auto db = dao::Database::open(dbDir + QStringLiteral("/車種/ホイールベース.mdb"), true);
        // Filled inside an inner scope, so that the recordset is gone before the database is
        // closed.
        QVariantList out;
        {
            auto rs =
                db->openQuery(QStringLiteral("SELECT 型式 || '=' || ホイールベース FROM Mホイールベース"));
            for (; !rs.eof(); rs.moveNext())
                out << rs.value(0);
        }
        db->close();
        return out;
    };
    model(kSaveCar, QStringLiteral("型式指定, 類別区分"), {"12345", "0001"});
    open(kSaveCar);
    text(3).Text = QStringLiteral("DBA-LM10");
    number(11).Value = 2550;
    save(AnsYes, AnsNo);
    // With the fixture's own brake tester count the save writes no wheelbase, although both the
    // model code and the value are entered.
    EXPECT_TRUE(wheelbases().isEmpty());
    env.BrakeUnitCount = 1;
    // The save shows the row again as stored, so both values are entered anew before the second
    // attempt.
    text(3).Text = QStringLiteral("DBA-LM10");
    number(11).Value = 2550;
    save(AnsYes, AnsNo);
    // The key is the part of the model code after the "-": DBA-LM10 is stored as LM10.
    EXPECT_EQ(wheelbases(), QVariantList{"LM10=2550"});
}

TEST_F(CarModelSave, DeleteAsksWithNoAsDefaultAndRefusesAnUnknownKey)
{
    // The database exists but holds no model. With nothing in the list the delete ends without any
    // message.
    carDb(kSaveCar);
    open(kSaveCar);
    CarModel_Delete(snap, env, list, hooks);
    EXPECT_TRUE(prompter.asked.isEmpty());
    model(kSaveCar, QStringLiteral("型式指定, 類別区分"), {"12345", "0001"});
    model(kSaveCar, QStringLiteral("型式指定, 類別区分"), {"12345", "0002"});
    open(kSaveCar);
    // The list has rows, but this key is not among them: a refusal takes the place of the
    // question.
    snap.f.SSPanel1 = {QStringLiteral("12345"), QStringLiteral("0009")};
    CarModel_Delete(snap, env, list, hooks);
    EXPECT_EQ(
        prompter.titledTexts(),
        QStringList{"車種ﾏｽﾀｰ削除|型式指定･類別区分番号 [12345-0009] は登録されていないため削除できません｡"});
    snap.f.SSPanel1 = {QStringLiteral("12345"), QStringLiteral("0002")};
    prompter.asked.clear();
    prompter.answer(AnsNo);
    CarModel_Delete(snap, env, list, hooks);
    EXPECT_EQ(prompter.last().text, "型式指定･類別区分番号 [12345-0002]  を削除してよろしいですか？");
    // The mask 0x300 picks the bits of the default button; 256 is the second one, which is No in a
    // Yes/No box.
    EXPECT_EQ(prompter.last().buttons & 0x300, 256);
    EXPECT_EQ(value(kSaveCar, QStringLiteral("SELECT COUNT(*) FROM M車種")), 2);
    prompter.answer(AnsYes);
    CarModel_Delete(snap, env, list, hooks);
    EXPECT_EQ(column(kSaveCar, QStringLiteral("SELECT 類別区分 FROM M車種")), QVariantList{"0001"});
    EXPECT_EQ(list.count(), 1);
}

// Another workstation changes the shown model after the display: the deletion is refused, naming the value
// as stored now, and the model stays; shown again, it goes.
TEST_F(CarModelSave, ADeleteOfAModelChangedElsewhereSinceTheDisplayIsRefusedNamingTheValue)
{
    // The code column is filled in here too, so the row is found by its key as a model saved by
    // the screen would be.
    model(kSaveCar, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名, 車両重量"),
          {"12345", "0001", 123450001, "LUMESTA", 1000});
    open(kSaveCar);
    ASSERT_EQ(number(5).Value, 1000);
    // Changes the database alone; the snapshot still holds the weight 1000 it was shown with.
    sql(kSaveCar, QStringLiteral("UPDATE M車種 SET 車両重量 = 1250"));
    prompter.answer(AnsYes);
    CarModel_Delete(snap, env, list, hooks);
    // The question comes first and the refusal after the Yes, so the comparison with the stored
    // row is made after the answer.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.last().text, QStringLiteral("画面を開いた後に他の端末で次の値が変更されています｡\r\n"
                                                   "車両重量【1250】\r\n削除していません｡"));
    EXPECT_EQ(value(kSaveCar, QStringLiteral("SELECT COUNT(*) FROM M車種")), 1);
    // Showing the model again takes over the weight 1250, so the next delete finds no difference.
    open(kSaveCar);
    prompter.answer(AnsYes);
    CarModel_Delete(snap, env, list, hooks);
    EXPECT_EQ(value(kSaveCar, QStringLiteral("SELECT COUNT(*) FROM M車種")), 0);
}

// Another workstation changes the shown model while this screen shows it.
TEST_F(CarModelSave, AChangeWritesOnlyWhatTheClerkChangedAndIsRefusedOverTheSameColumnsChangedElsewhere)
{
    model(kSaveCar, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名, 車両重量, 形状コード"),
          {"12345", "0001", 123450001, "LUMESTA", 1000, 1});
    open(kSaveCar);
    ASSERT_EQ(number(5).Value, 1000);
    // Stored elsewhere after the display: a weight this screen did not touch survives its save.
    sql(kSaveCar, QStringLiteral("UPDATE M車種 SET 車両重量 = 1250"));
    // The name is the one field that differs from what was shown, so the update leaves the weight
    // column out.
    text(2).Text = QStringLiteral("ルメスタ改");
    save(AnsYes, AnsNo);
    EXPECT_EQ(value(kSaveCar, QStringLiteral("SELECT 通称名 || '/' || 車両重量 FROM M車種")),
              QVariant(QStringLiteral("ルメスタ改/1250")));
    EXPECT_EQ(number(5).Value, 1250) << "the saved row is shown as stored";

    // The same column changed elsewhere: refused, nothing written, what was typed kept.
    sql(kSaveCar, QStringLiteral("UPDATE M車種 SET 通称名 = 'よそ', 定員1 = 4"));
    text(2).Text = QStringLiteral("こちら");
    // A second edit, of a column nobody else has changed since the last display. The conflict on
    // the name must hold it back too, so the stored weight stays 1250 and not 1300.
    number(5).Value = 1300;
    save(AnsYes, AnsNo);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車種ﾏｽﾀｰ更新"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("型式指定･類別区分番号 [12345-0001]は他の端末で変更されています｡\r\n"
                             "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(value(kSaveCar, QStringLiteral("SELECT 通称名 || '/' || 車両重量 || '/' || 定員1 FROM M車種")),
              QVariant(QStringLiteral("よそ/1250/4")));
    EXPECT_EQ(text(2).Text, QStringLiteral("こちら"));
    EXPECT_EQ(number(5).Value, 1300);

    // Deleted elsewhere while the question was open: refused, nothing added back.
    open(kSaveCar);
    text(2).Text = QStringLiteral("こちら");
    // Runs when the question is asked, after the save has found the row and before it writes. It
    // disarms itself first, so the later message does not run it again.
    prompter.onAsk = [&](const MessageRequest&) {
        prompter.onAsk = nullptr;
        sql(kSaveCar, QStringLiteral("DELETE FROM M車種"));
    };
    save(AnsYes, AnsNo);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("型式指定･類別区分番号 [12345-0001]は他の端末で削除されています｡"));
    // The save had started as a change. Finding the row gone must not turn it into an addition.
    EXPECT_EQ(value(kSaveCar, QStringLiteral("SELECT COUNT(*) FROM M車種")), 0);
}

TEST_F(CarModelSave, ANewKeyStoredMeanwhileInAnyCarNameDatabaseIsRefusedByTheSave)
{
    const QString other = QStringLiteral("他社自動車");
    carDb(kSaveCar);
    carDb(other);
    // The list holds the names with a ":" after each one, here two databases. The look for a
    // duplicate key depends on this list, so the other car name must be in it.
    settings::sysIni().CarModelDbList = kSaveCar + u':' + other + u':';
    open(kSaveCar, {kSaveCar, other});
    // The add's check found the key free; then other workstations store it.
    struct Case {
        QString car;
        const char* message;
    };
    // The message names the database that holds the key: first the other one, then the one being
    // saved to.
    const Case cases[] = {
        {other, "型式指定･類別区分番号 [12345-0001] は\r\n[他社自動車] に登録されています｡\r\n"
                "重複しない型式指定･類別区分を指定して下さい｡"},
        {kSaveCar, "型式指定･類別区分番号 [12345-0001] は\r\n[ルメスタ自動車] に登録されています｡\r\n"
                   "重複しない型式指定･類別区分を指定して下さい｡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.car.toStdString());
        // Starts each round from an empty model, since a refused save leaves the typed fields as
        // they were.
        Input_Clear(snap, env);
        snap.f.SSPanel1 = {QStringLiteral("12345"), QStringLiteral("0001")};
        text(2).Text = QStringLiteral("NEW");
        // Stored after the list was opened, so the list on the screen does not contain the key and
        // the save has to look in the databases.
        model(c.car, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名"),
              {"12345", "0001", 123450001, "THEIRS"});
        save(AnsYes, AnsNo);
        EXPECT_EQ(prompter.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(value(c.car, QStringLiteral("SELECT 通称名 FROM M車種")),
                  QVariant(QStringLiteral("THEIRS")));
        EXPECT_EQ(value(kSaveCar, QStringLiteral("SELECT COUNT(*) FROM M車種 WHERE 通称名 = 'NEW'")), 0);
        // Frees the key again, so that the next round is refused because of its own database.
        sql(c.car, QStringLiteral("DELETE FROM M車種"));
    }
    // Stored between the question and the write: the save's own look inside its transaction refuses it.
    Input_Clear(snap, env);
    snap.f.SSPanel1 = {QStringLiteral("12345"), QStringLiteral("0001")};
    // The key is free up to the question. The hook stores it in the other database while the
    // question is open, and once only.
    prompter.onAsk = [&](const MessageRequest&) {
        prompter.onAsk = nullptr;
        model(other, QStringLiteral("型式指定, 類別区分, 車種コード, 通称名"),
              {"12345", "0001", 123450001, "THEIRS"});
    };
    save(AnsYes, AnsNo);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("[他社自動車] に登録されています｡")));
    EXPECT_EQ(value(kSaveCar, QStringLiteral("SELECT COUNT(*) FROM M車種")), 0);
}

TEST_F(CarModelSave, ANoDesignationModelAVehicleOrBookingNamesIsNotDeleted)
{
    // 0005 is the model the rounds below put into use; 0006 stays unused and shows that the
    // refusal is not general.
    model(kCmNoDesignation, QStringLiteral("型式指定, 類別区分, 車種コード"), {"90000", "0005", 900000005});
    model(kCmNoDesignation, QStringLiteral("型式指定, 類別区分, 車種コード"), {"90000", "0006", 900000006});
    struct Case {
        QString db, table;
    };
    // Each round fills a single table, so a table left out of the check would let its round delete
    // the model.
    const Case cases[] = {{dbname::Index, QStringLiteral("F車両")},
                          {dbname::Index, QStringLiteral("F車種")},
                          {dbname::Kakushu, QStringLiteral("F車両")},
                          {dbname::Kakushu, QStringLiteral("F車種")},
                          {dbname::Kakushu, QStringLiteral("F予約")}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.db + u'/' + c.table).toStdString());
        auto d = dao::Database::open(dbFile(c.db));
        // The table name is put in as text because an identifier cannot be bound; the vehicle ID
        // is bound.
        d->execute(
            QStringLiteral("INSERT INTO \"%1\" (車両ID, 型式指定, 類別区分) VALUES (?, '90000', '0005')")
                .arg(c.table),
            {QStringLiteral("1234品川500あ")});
        d->close();
        open(kCmNoDesignation);
        snap.f.SSPanel1 = {QStringLiteral("90000"), QStringLiteral("0005")};
        // This Yes must stay without effect. It is there so that a question asked by mistake would
        // lead to a deletion the count below detects.
        prompter.answer(AnsYes);
        CarModel_Delete(snap, env, list, hooks);
        ASSERT_EQ(prompter.asked.size(), 1) << "refused before the question";
        EXPECT_EQ(prompter.last().text,
                  QStringLiteral(
                      "型式指定･類別区分番号 [90000-0005] は次の車両で使われているため削除できません｡\r\n"
                      "　") +
                      RegNo_Convert(QStringLiteral("1234品川500あ"), 0).trimmed());
        EXPECT_EQ(value(kCmNoDesignation, QStringLiteral("SELECT COUNT(*) FROM M車種")), 2);
        // Takes the vehicle out again, so the next round is refused by its own table and not by
        // this one.
        d = dao::Database::open(dbFile(c.db));
        d->execute(QStringLiteral("DELETE FROM \"%1\"").arg(c.table));
        d->close();
        // Drops a Yes that was not used, or it would answer a question of a later round.
        prompter.answers.clear();
    }
    // A model nothing names goes after the question.
    open(kCmNoDesignation);
    snap.f.SSPanel1 = {QStringLiteral("90000"), QStringLiteral("0006")};
    prompter.answer(AnsYes);
    CarModel_Delete(snap, env, list, hooks);
    EXPECT_EQ(column(kCmNoDesignation, QStringLiteral("SELECT 類別区分 FROM M車種")), QVariantList{"0005"});
}

TEST_F(CarModelSave, SystemRowsOfNoDesignationAreNeitherSavedNorDeleted)
{
    // The save is turned away because of the key 89999-9999 itself, even though the row exists and
    // is shown.
    model(kCmNoDesignation, QStringLiteral("型式指定, 類別区分, 通称名"), {"89999", "9999", "SYSTEM"});
    open(kCmNoDesignation);
    text(2).Text = QStringLiteral("CHANGED");
    save(AnsYes);
    // The refusal is the one message, so the question was not asked.
    EXPECT_EQ(
        prompter.titledTexts(),
        QStringList{
            "車種ﾏｽﾀｰ更新|型式指定･類別区分番号 [89999-9999] はシステム管理コードのため登録できません｡"});
    EXPECT_EQ(value(kCmNoDesignation, QStringLiteral("SELECT 通称名 FROM M車種")), "SYSTEM");
}

} // namespace
} // namespace lm::test
