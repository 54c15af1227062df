// The estimate item masters: the one form of a name, the columns a registration writes, and the
// registration and deletion of rows in a real 概算見積.mdb (one row per name, whatever width it was typed
// in; an apostrophe is only a character).

#include "estimates/est_fixture.h"

#include "estimates/est_item_entry.h"
#include "estimates/est_masters.h"
#include "estimates/est_set_screen.h"
#include "support/qstring_printer.h"

namespace lm::test::est_masters_test
{
namespace
{

using namespace lm::estimates;

TEST(EstNameTest, NamesTakeOneForm)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"  ABC ", "ＡＢＣ"},
        {"ＡＢＣ", "ＡＢＣ"},
        {"ｵｲﾙ交換 1", "オイル交換　１"},
        {"O'Neil", "Ｏ＇Ｎｅｉｌ"},
        {"　全角の空白　", "　全角の空白　"}, // only half-width blanks are trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(EstName_Normalize(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
}

TEST(EstNameTest, ColumnsOfARegistrationByKind)
{
    EstMasterEntry e;
    e.name = QStringLiteral("洗車");
    e.amount = 1500;
    e.quantity = 2;
    e.price = 800;
    e.nonTaxable = 1;
    const auto names = [](const EstColumnValues& v) {
        QStringList out;
        for (const auto& [c, value] : v)
            out << c + u'=' + value.toString();
        return out.join(u',');
    };
    EXPECT_EQ(names(EstMaster_PlanColumns(KindBasic, true, e)),
              QStringLiteral("項目名=洗車,金額=1500,非課税=1"));
    EXPECT_EQ(names(EstMaster_PlanColumns(KindExpense, false, e)), QStringLiteral("金額=1500,非課税=1"));
    EXPECT_EQ(names(EstMaster_PlanColumns(KindOther, false, e)),
              QStringLiteral("技術料=1500,数量=2,単価=800,非課税=1"));
    // A discount never carries the flag; a person's row keeps its name only.
    EXPECT_EQ(names(EstMaster_PlanColumns(KindDiscount, true, e)),
              QStringLiteral("項目名=洗車,金額=1500,非課税=0"));
    EXPECT_EQ(names(EstMaster_PlanColumns(KindPerson, true, e)), QStringLiteral("担当者名=洗車"));
    EXPECT_TRUE(EstMaster_PlanColumns(KindPerson, false, e).isEmpty());
}

class EstMasterStoreTest : public EstimateTest
{
protected:
    QStringList names(int kind)
    {
        QStringList out;
        for (const EstMasterRow& r : EstMaster_Rows(kind))
            out << r.cells[1].toString();
        return out;
    }
    // The settings screen listing the expense item `name` (added at 1000, at `row`), then another
    // workstation's `there` on it.
    EstSetScreen listedThenChanged(const char* name, const char* there, int& row)
    {
        const QString n = EstName_Normalize(QString::fromUtf8(name));
        EXPECT_EQ(EstMaster_Register(KindExpense, entry(name, 1000)).result, EstWrite::Added);
        EstSetScreen s;
        s.EstSetKind = KindExpense;
        row = EstSet_Requery(s, n, -1);
        exec(QStringLiteral("概算見積"), QStringLiteral("M諸費用"), QString::fromUtf8(there), {n});
        return s;
    }
    EstMasterEntry entry(const char* name, int32_t amount, int16_t flag = 0)
    {
        EstMasterEntry e;
        e.name = EstName_Normalize(QString::fromUtf8(name));
        e.amount = amount;
        e.nonTaxable = flag;
        return e;
    }
};

TEST_F(EstMasterStoreTest, RegistrationAddsOnceAndChangesAfterwards)
{
    const qsizetype before = names(KindExpense).size();
    EXPECT_EQ(EstMaster_Register(KindExpense, entry("ABC", 1000)).result, EstWrite::Added);
    EXPECT_EQ(EstMaster_Register(KindExpense, entry("ＡＢＣ", 1500, 1)).result, EstWrite::Changed);
    EXPECT_EQ(EstMaster_Register(KindExpense, entry("O'Neil", 10)).result, EstWrite::Added);
    const QVector<EstMasterRow> rows = EstMaster_Rows(KindExpense);
    ASSERT_EQ(rows.size(), before + 2);
    EXPECT_EQ(rows[before].cells[1].toString(), QStringLiteral("ＡＢＣ"));
    EXPECT_EQ(rows[before].cells[2].toInt(), 1500);
    EXPECT_EQ(rows[before].cells[0].toInt(), 1);
    EXPECT_EQ(rows[before + 1].cells[1].toString(), QStringLiteral("Ｏ＇Ｎｅｉｌ"));
    EXPECT_TRUE(EstMaster_Exists(KindExpense, QStringLiteral("Ｏ＇Ｎｅｉｌ")));
    EXPECT_TRUE(EstMaster_Exists(KindExpense, QStringLiteral("O'Neil"))) << "a name is found in either form";
    // A person is a name and nothing else; registering it again changes nothing.
    EXPECT_EQ(EstMaster_Register(KindPerson, entry("佐藤", 0)).result, EstWrite::Added);
    EXPECT_EQ(EstMaster_Register(KindPerson, entry("佐藤", 0)).result, EstWrite::Changed);
    EXPECT_EQ(names(KindPerson).count(QStringLiteral("佐藤")), 1);
}

TEST_F(EstMasterStoreTest, DeletionTakesTheRowOfTheNameOnly)
{
    QVector<EstMasterRow> rows = EstMaster_Rows(KindBasic);
    for (const EstMasterRow& r : rows)
        ASSERT_EQ(EstMaster_Delete(KindBasic, r.cells[1].toString()).result, EstWrite::Deleted);
    for (const char* n : {"一", "二", "三"})
        EstMaster_Register(KindBasic, entry(n, 100));
    EXPECT_EQ(EstMaster_Delete(KindBasic, QStringLiteral("四")).result, EstWrite::Missing);
    EXPECT_EQ(EstMaster_Delete(KindBasic, QStringLiteral("二")).result, EstWrite::Deleted);
    EXPECT_EQ(names(KindBasic), (QStringList{QStringLiteral("一"), QStringLiteral("三")}));
    EXPECT_EQ(EstMaster_Delete(KindBasic, QStringLiteral("三")).result, EstWrite::Deleted);
    EXPECT_EQ(EstMaster_Delete(KindBasic, QStringLiteral("一")).result, EstWrite::Deleted);
    EXPECT_TRUE(names(KindBasic).isEmpty());
}

// A row whose name is stored in another form than the screen's (half-width digits, as an older list or
// another program wrote it) is still the row of that name: 登録 of the listed row changes it instead of
// adding a second row, and 削除 takes it instead of saying it is not registered.
TEST_F(EstMasterStoreTest, ARowStoredInAnotherFormOfItsNameIsChangedAndDeletedAsThatRow)
{
    exec(QStringLiteral("概算見積"), QStringLiteral("M基本料金"),
         QStringLiteral("INSERT INTO %T (項目名, 金額, 非課税) VALUES ('12ヶ月点検', 9800, 0)"));
    EstSetScreen s;
    s.EstSetKind = KindBasic;
    const int row = EstSet_Requery(s, EstName_Normalize(QStringLiteral("12ヶ月点検")), -1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(s.rows[row].cells[1].toString(), QStringLiteral("12ヶ月点検")) << "the list shows the row";
    const qsizetype before = names(KindBasic).size();
    prompter.answer(AnsYes);
    EstSetFlow_Register(s, entry("12ヶ月点検", 9900));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("を変更してよろしいですか")))
        << prompter.last().text.toStdString();
    const QVector<EstMasterRow> rows = EstMaster_Rows(KindBasic);
    ASSERT_EQ(rows.size(), before) << "no second row of the name";
    const auto stored = std::find_if(rows.begin(), rows.end(), [](const EstMasterRow& r) {
        return r.cells[1].toString() == QStringLiteral("12ヶ月点検");
    });
    ASSERT_NE(stored, rows.end());
    EXPECT_EQ(stored->cells[2].toInt(), 9900);
    EXPECT_EQ(EstMaster_Delete(KindBasic, EstName_Normalize(QStringLiteral("12ヶ月点検"))).result,
              EstWrite::Deleted);
    EXPECT_EQ(names(KindBasic).size(), before - 1);
}

// The settings screen shows a listed row in its boxes; another workstation changes the row meanwhile. The
// clerk's 登録 writes only the boxes changed from what they showed; a box changed here and there refuses the
// registration with a message and writes nothing.
TEST_F(EstMasterStoreTest, TheSettingsScreenWritesOnlyTheBoxesTheClerkChangedFromTheListedRow)
{
    const struct {
        const char* name;
        const char* there; // the other workstation's change of the row, after the list was read
        int32_t amount;    // the clerk's 金額 (the flag left as shown)
        int16_t flag;      // the clerk's 非課税
        int storedAmount, storedFlag;
        bool refused;
    } cases[] = {
        {"洗車", "UPDATE %T SET 非課税 = 1 WHERE 項目名 = ?", 1500, 0, 1500, 1, false},
        {"車検代行", "UPDATE %T SET 金額 = 1200 WHERE 項目名 = ?", 1000, 1, 1200, 1, false},
        {"納車", "UPDATE %T SET 金額 = 1200 WHERE 項目名 = ?", 1500, 0, 1200, 0, true},
    };
    for (const auto& c : cases) {
        const QString name = EstName_Normalize(QString::fromUtf8(c.name));
        int row = -1;
        EstSetScreen s = listedThenChanged(c.name, c.there, row);
        ASSERT_GE(row, 0);
        prompter.answer(AnsYes);
        const qsizetype shown = prompter.asked.size();
        EstSetFlow_Register(s, entry(c.name, c.amount, c.flag));
        const QVector<EstMasterRow> rows = EstMaster_Rows(KindExpense);
        const auto stored = std::find_if(
            rows.begin(), rows.end(), [&](const EstMasterRow& r) { return r.cells[1].toString() == name; });
        ASSERT_NE(stored, rows.end()) << c.name;
        EXPECT_EQ(stored->cells[2].toInt(), c.storedAmount) << c.name;
        EXPECT_EQ(stored->cells[0].toInt(), c.storedFlag) << c.name;
        EXPECT_EQ(prompter.asked.size() - shown, c.refused ? 2 : 1) << c.name;
        if (c.refused) {
            EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("他の端末")))
                << prompter.last().text.toStdString();
        }
    }
}

// The settings screen lists a row; another workstation changes it (or deletes it) before the clerk's 削除.
// A row changed in any value is not deleted, and the refusal names the value as stored now; a row already
// gone is no error; a row left as listed goes.
TEST_F(EstMasterStoreTest, ADeleteOfARowChangedElsewhereSinceTheListShowedItIsRefusedNamingTheValue)
{
    const struct {
        const char* name;
        const char* there;   // the other workstation's change of the row, after the list was read
        const char* refusal; // "" when nothing is refused
        bool stays;
    } cases[] = {
        {"洗車", "UPDATE %T SET 金額 = 1200 WHERE 項目名 = ?", "金額【1200】", true},
        {"納車", "UPDATE %T SET 非課税 = 1 WHERE 項目名 = ?", "非課税【1】", true},
        {"車検代行", "DELETE FROM %T WHERE 項目名 = ?", "", false},
        {"陸送", "UPDATE %T SET 金額 = 1000 WHERE 項目名 = ?", "", false}, // stored as it was listed
    };
    for (const auto& c : cases) {
        const QString name = EstName_Normalize(QString::fromUtf8(c.name));
        int row = -1;
        EstSetScreen s = listedThenChanged(c.name, c.there, row);
        ASSERT_GE(row, 0);
        prompter.answer(AnsYes);
        const qsizetype before = prompter.asked.size();
        EstSetFlow_Delete(s, name, row);
        EXPECT_EQ(EstMaster_Exists(KindExpense, name), c.stays) << c.name;
        const QString refusal = QString::fromUtf8(c.refusal);
        if (refusal.isEmpty()) {
            EXPECT_EQ(prompter.asked.size() - before, 1) << c.name << ": only the question";
            continue;
        }
        ASSERT_EQ(prompter.asked.size() - before, 2) << c.name;
        EXPECT_EQ(prompter.last().text,
                  QStringLiteral("画面を開いた後に他の端末で次の値が変更されています｡\r\n") + refusal +
                      QStringLiteral("\r\n削除していません｡"));
    }
}

TEST_F(EstMasterStoreTest, ItemRegistrationWritesTheMasterAndAddsTheLine)
{
    EstModel m;
    m.taxRate = 5;
    m.taxMode = 1;
    EstReset(m);
    EstItemInput in;
    in.name = QStringLiteral("ABC");
    in.amount = 1000;
    EXPECT_EQ(EstItem_Register(m, GrpBasic, in), 0);
    in.name = QStringLiteral("ＡＢＣ");
    in.amount = 1500;
    in.nonTaxable = 1;
    EXPECT_EQ(EstItem_Register(m, GrpBasic, in), 1);
    EXPECT_EQ(names(KindBasic).count(QStringLiteral("ＡＢＣ")), 1);
    EXPECT_EQ(m.lineCount[GrpBasic], 2);
    EXPECT_EQ(m.totals.basicTotal, 2500);
    // A discount is always taxed on the estimate and never flagged in its master.
    in.name = QStringLiteral("端数");
    in.amount = -3000;
    EXPECT_EQ(EstItem_Register(m, GrpDiscount, in), 0);
    EXPECT_EQ(m.lines[GrpDiscount][0][col::Flag].toInt(), 1);
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpDiscount][0][col::Tax]), -150);
    for (const EstMasterRow& r : EstMaster_Rows(KindDiscount))
        if (r.cells[1].toString() == QStringLiteral("端数")) {
            EXPECT_EQ(r.cells[0].toInt(), 0);
        }
    // A blank name adds nothing.
    in.name = QStringLiteral("   ");
    EXPECT_EQ(EstItem_Register(m, GrpBasic, in), -1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("項目名を入力してください。"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("項目追加"));
    EXPECT_EQ(m.lineCount[GrpBasic], 2);
}

TEST_F(EstMasterStoreTest, AFailedMasterWriteAddsNoLine)
{
    // The master table is gone: the write fails, is reported, and the estimate keeps its lines.
    exec(QStringLiteral("概算見積"), QStringLiteral("M諸費用"), QStringLiteral("DROP TABLE %T"), {});
    EstModel m;
    EstReset(m);
    EstItemInput in;
    in.name = QStringLiteral("洗車");
    in.amount = 2000;
    EXPECT_EQ(EstItem_Register(m, GrpExpense, in), -1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("項目追加"));
    EXPECT_EQ(m.lineCount[GrpExpense], 0);
}

} // namespace
} // namespace lm::test::est_masters_test
