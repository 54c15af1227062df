// The service masters: the name tables' register and delete (the question before any write, a deleted
// part's per-part rows in the same transaction) and the per-part information's change and register (the
// three tables together, the thicknesses and the labour rate in SYSINIT.ini).
#include "platform/ini/ini_file.h"
#include "service/masters/mst1_rules.h"
#include "service/masters/mst2_rules.h"
#include "service/masters/ui/SKRMst1Form.h"
#include "service/masters/ui/SKRMst2Form.h"
#include "service/screens/ui/SKRMainForm.h"
#include "service/ui/service_screens.h"
#include "service_fixture.h"
#include "support/gui/leave_cases.h"
#include "support/gui/typing.h"

#include "controls/ImNumber.h"
#include "controls/ImText.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace service;

// Runs the master rules and forms against a master database and SYSINIT.ini, then checks the
// result by reading both back directly. The helpers open a connection of their own for each call
// and close it again, so a check sees what is stored and not what a screen or an entry still
// holds.
class MastersTest : public ServiceTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    QString masterPath() const { return dbDir + QStringLiteral("/サクレム(M).mdb"); }
    // Gives the first column of the first row. With no row the QVariant stays invalid, which
    // toInt() turns into 0 and toString() into an empty text, so a test that must tell a missing
    // row from a zero needs count().
    QVariant value(const QString& sql, const QVariantList& params = {})
    {
        auto db = dao::Database::open(masterPath(), true);
        QVariant v;
        {
            // The recordset lives in its own block so that it is gone before the database it reads
            // from is closed.
            dao::Recordset rs = db->openQuery(sql, params);
            if (!rs.eof())
                v = rs.value(0);
        }
        db->close();
        return v;
    }
    // The table name and the condition are put into the SQL as text; only the values for the ?
    // marks are bound. A condition is required, so a count of the whole table passes 1 = 1.
    int count(const QString& table, const QString& where, const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE %2").arg(table, where), params)
            .toInt();
    }
    // The index is the place in Mst1_Kinds(), not a stored code: 0 is the parts (N部品名) and 1 the
    // driving conditions (N運転条件).
    const MstKind& kind(int i) const { return Mst1_Kinds()[i]; }
    // Another workstation's statement on the master.
    void other(const QString& sql)
    {
        // The connection is opened and closed within the call, so the change is in place before
        // the rule under test goes on. That matters where a test calls this from prompter.onAsk,
        // in the middle of a register or a deletion.
        auto db = dao::Database::open(masterPath());
        db->execute(sql);
        db->close();
    }
    // Fetches a part as the list would show it, to be handed back later as the row the clerk saw.
    // A failed read and an unknown code both give nullopt.
    std::optional<MstRow> listed(int code)
    {
        for (const MstRow& r : Mst1_Rows(kind(0), QStringLiteral("t")).value_or(QVector<MstRow>()))
            if (r.code == code)
                return r;
        return std::nullopt;
    }
    // Builds what the clerk would have typed. The unit stays -1 for conditions and for deletions,
    // and partCode is left at its default, so a test about the part code sets it afterwards.
    MstEntry entry(int number, const QString& name, int unit = -1) const
    {
        MstEntry e;
        e.number = number;
        e.name = name;
        e.unit = unit;
        return e;
    }
    // The dash is the default handed back when the key is absent, so a test can tell a key that
    // was never written from one that holds a value.
    QString sysinit(const QString& section, const QString& key)
    {
        return ini::GetPrivateProfileString(section, key, QStringLiteral("-"),
                                            settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"));
    }
};

// Follows one name through a refused and an accepted question, then fills the kind to its limit.
// The half-width name with spaces round it is asked about in full width and stored as オイル without
// the spaces.
TEST_F(MastersTest, ANewNameIsAskedBeforeItIsWrittenAndStoredFullWidth)
{
    const MstKind& conditions = kind(1);
    // Starts at -1 so that a hook that never ran cannot pass for a count of 0 taken while the
    // question was open.
    int rowsWhileAsked = -1;
    prompter.onAsk = [&](const MessageRequest&) {
        rowsWhileAsked = count(QStringLiteral("N運転条件"), QStringLiteral("コード = 4"));
    };
    prompter.answer(7); // No
    EXPECT_FALSE(Mst1_Register(conditions, entry(4, QStringLiteral(" ｵｲﾙ "))).changed);
    EXPECT_EQ(prompter.last().text, QStringLiteral("[ 4 ]-[ オイル　]\r を追加してよろしいですか。"));
    EXPECT_EQ(rowsWhileAsked, 0) << "nothing is written before the answer";
    EXPECT_EQ(count(QStringLiteral("N運転条件"), QStringLiteral("コード = 4")), 0);
    // 6 is the message box's Yes, as 7 above is its No. The same entry is sent again, so the
    // answer alone decides whether the row is written.
    prompter.answer(6);
    EXPECT_TRUE(Mst1_Register(conditions, entry(4, QStringLiteral(" ｵｲﾙ "))).changed);
    EXPECT_EQ(value(QStringLiteral("SELECT 名称 FROM N運転条件 WHERE コード = 4")).toString(),
              QStringLiteral("オイル"));

    // A name another row has, and a kind at its maximum.
    prompter.onAsk = {};
    // Number 5 is still free, so it is the name alone that gets this entry refused.
    EXPECT_FALSE(Mst1_Register(conditions, entry(5, QStringLiteral("オイル"))).changed);
    EXPECT_EQ(prompter.last().text, QStringLiteral("オイルは既に登録されています。"));
    // The masters start with three conditions and 4 was added above, so the six numbers 5 to 10
    // bring the kind to exactly ten. The refusal of 11 that follows therefore comes from the count
    // and not from the number, since conditions may be numbered up to 99.
    for (int n = 5; n <= 10; ++n) {
        prompter.answer(6);
        ASSERT_TRUE(Mst1_Register(conditions, entry(n, QStringLiteral("条件%1").arg(n))).changed);
    }
    EXPECT_FALSE(Mst1_Register(conditions, entry(11, QStringLiteral("条件11"))).changed);
    EXPECT_EQ(prompter.last().text, QStringLiteral("これ以上登録できません。"));
    EXPECT_EQ(Mst1_CountText(conditions, 10), QStringLiteral("登録件数 = 10件 (最大10件)"));
}

TEST_F(MastersTest, APartNumberOutsideTheTwentyFourSlotsIsRefused)
{
    const MstKind& parts = kind(0);
    // 0 and 25 lie just outside the range 1 to 24 at either end; 30 lies further out and is
    // accepted below for a condition, which shows that the limit belongs to the parts.
    for (int number : {0, 25, 30}) {
        SCOPED_TRACE(number);
        prompter.asked.clear();
        // A yes is queued although no question is expected: if the number check let the entry
        // through, the row would be written and the count below would show it.
        prompter.answer(6);
        const MstResult r = Mst1_Register(parts, entry(number, QStringLiteral("新しい部品"), 1));
        EXPECT_FALSE(r.changed);
        EXPECT_EQ(r.focus, MstFocus::Number);
        // The refusal is recorded in asked too, so one entry means the refusal and no question
        // besides it.
        ASSERT_EQ(prompter.asked.size(), 1) << "refused before the question";
        EXPECT_EQ(prompter.last().text, QStringLiteral("部品番号は１～２４で入力してください。"));
        EXPECT_EQ(count(QStringLiteral("N部品名"), QStringLiteral("コード = ?"), {number}), 0);
        // Drops whatever is left of the queued yes, so that it cannot answer a question of the
        // next round.
        prompter.answers.clear();
    }
    // The other kinds keep their numbers 0 to 99.
    prompter.answer(6);
    EXPECT_TRUE(Mst1_Register(kind(1), entry(30, QStringLiteral("条件30"))).changed);
}

// Another workstation changes a part after this screen listed it.
TEST_F(MastersTest, ARegisterWritesOnlyWhatTheEntryChangedAndIsRefusedOverARowChangedElsewhere)
{
    const MstKind& parts = kind(0);
    // Gives part 16 a known unit and part code, so that the joined texts checked below, such as
    // 2/B, are fixed by this test and not by the masters it starts from.
    other(QStringLiteral("UPDATE N部品名 SET 単位 = 1, 部品コード = 'A' WHERE コード = 16"));
    const std::optional<MstRow> shown = listed(16);
    ASSERT_TRUE(shown);
    other(QStringLiteral("UPDATE N部品名 SET 部品コード = 'B' WHERE コード = 16"));
    // Against the shown row (unit 1, code A) the entry differs only in the unit. The stored code
    // has meanwhile become B, and the result 2/B shows that the unit was written while the
    // unchanged A was not put back over B.
    MstEntry e = entry(16, shown->name, 2);
    e.partCode = shown->partCode; // the entry as the list filled it
    prompter.answer(6);
    EXPECT_TRUE(Mst1_Register(parts, e, shown).changed);
    EXPECT_EQ(value(QStringLiteral("SELECT 単位 || '/' || 部品コード FROM N部品名 WHERE コード = 16")),
              QVariant(QStringLiteral("2/B")));

    // The unit changed elsewhere too: refused, nothing written.
    const std::optional<MstRow> again = listed(16);
    other(QStringLiteral("UPDATE N部品名 SET 単位 = 3 WHERE コード = 16"));
    // Now the list showed unit 2, the table holds 3 and the entry wants 4, so the same column
    // changed on both sides. The part code C had no such conflict, yet it is not written either:
    // the row ends as 3/B, because a refusal covers the whole entry.
    e = entry(16, again->name, 4);
    e.partCode = QStringLiteral("C");
    prompter.answer(6);
    const MstResult r = Mst1_Register(parts, e, again);
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("[ 16 ]-[ ") + again->name +
                  QStringLiteral("　]は他の端末で変更されています｡\r\n"
                                 "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(value(QStringLiteral("SELECT 単位 || '/' || 部品コード FROM N部品名 WHERE コード = 16")),
              QVariant(QStringLiteral("3/B")));

    // A number another workstation adds while the question is open.
    other(QStringLiteral("DELETE FROM N部品名 WHERE コード = 20"));
    // The insert happens while the question is open, after the register has found number 20 free
    // and before it writes. The yes that follows must therefore not overwrite the other row, and
    // the refusal is one of its own: registered elsewhere, not changed elsewhere.
    prompter.onAsk = [&](const MessageRequest&) {
        prompter.onAsk = nullptr;
        other(QStringLiteral("INSERT INTO N部品名 (コード, 名称, 単位) VALUES (20, 'よその部品', 1)"));
    };
    prompter.answer(6);
    EXPECT_TRUE(Mst1_Register(parts, entry(20, QStringLiteral("こちらの部品"), 1)).refused);
    EXPECT_EQ(prompter.last().text, QStringLiteral("[ 20 ]-[ こちらの部品　]は他の端末で登録されています｡"));
    EXPECT_EQ(value(QStringLiteral("SELECT 名称 FROM N部品名 WHERE コード = 20")),
              QVariant(QStringLiteral("よその部品")));
}

// Parts 1 to 14 can neither be deleted nor renamed, though their unit may change. For a part above
// them the deletion must also clear the three per-part tables, and only that part's rows in them.
TEST_F(MastersTest, BuiltInPartsStayAndAnotherPartGoesWithItsRows)
{
    const MstKind& parts = kind(0);
    EXPECT_FALSE(Mst1_Delete(parts, entry(3, QString()), 24).changed);
    EXPECT_EQ(prompter.last().text, QStringLiteral("部品番号１～１４の部品は削除できません。"));
    EXPECT_EQ(Mst1_Register(parts, entry(3, QStringLiteral("別の名前"), 1)).focus, MstFocus::Number);
    EXPECT_EQ(prompter.last().text, QStringLiteral("部品番号１～１４の部品名は変更できません。"));
    // Its own name with another unit asks and changes only the unit.
    prompter.answer(6);
    // The name is read from the table so that the entry carries exactly the stored one. Any other
    // text for part 3 would count as renaming and be refused, as it was just above.
    const QString name = value(QStringLiteral("SELECT 名称 FROM N部品名 WHERE コード = 3")).toString();
    EXPECT_TRUE(Mst1_Register(parts, entry(3, name, 5)).changed);
    EXPECT_TRUE(
        prompter.last().text.endsWith(QStringLiteral("の部品単位・部品コードを変更してよろしいですか。")));
    EXPECT_EQ(value(QStringLiteral("SELECT 単位 FROM N部品名 WHERE コード = 3")).toInt(), 5);

    // Part 15 must have a row in each table beforehand, or finding none after the deletion would
    // prove nothing.
    for (const QString& t :
         {QStringLiteral("N交換時期"), QStringLiteral("N作業時間"), QStringLiteral("N部品代")})
        ASSERT_EQ(count(t, QStringLiteral("部品コード = 15")), 1) << t.toStdString();
    prompter.answer(6);
    EXPECT_TRUE(Mst1_Delete(parts, entry(15, QString()), 24).changed);
    EXPECT_EQ(count(QStringLiteral("N部品名"), QStringLiteral("コード = 15")), 0);
    for (const QString& t :
         {QStringLiteral("N交換時期"), QStringLiteral("N作業時間"), QStringLiteral("N部品代")}) {
        EXPECT_EQ(count(t, QStringLiteral("部品コード = 15")), 0) << t.toStdString();
        // The neighbour's row is still there, so the rows were removed by part code and the table
        // was not simply emptied.
        EXPECT_EQ(count(t, QStringLiteral("部品コード = 16")), 1) << t.toStdString();
    }
    // The second deletion finds no row 15 and is refused with a message. The last argument goes
    // from 24 to 23 along with the number of parts left.
    EXPECT_FALSE(Mst1_Delete(parts, entry(15, QString()), 23).changed);
    EXPECT_EQ(prompter.last().text, QStringLiteral("15 は登録されていないため削除出来ません。"));
}

// The deletion asks about the row it read; another workstation renames that row while the question is open.
// The deletion is refused, naming the name as stored now, and the renamed part keeps its rows.
TEST_F(MastersTest, ADeletionIsRefusedOverARowRenamedWhileTheQuestionWasOpen)
{
    const MstKind& parts = kind(0);
    const struct {
        int code;
        const char* there;
        const char* told;
        int partRowsLeft;
    } cases[] = {
        {16, "UPDATE N部品名 SET 名称 = 'よその名前' WHERE コード = 16", "名称【よその名前】", 1},
    };
    for (const auto& c : cases) {
        // The rename falls between the reading of the row and the deletion itself. No listed row
        // is passed to Mst1_Delete here, so the refusal rests on the row that was read for the
        // question.
        prompter.onAsk = [&](const MessageRequest&) {
            prompter.onAsk = nullptr;
            other(QString::fromUtf8(c.there));
        };
        prompter.answer(6);
        const MstResult r = Mst1_Delete(parts, entry(c.code, QString()), 24);
        EXPECT_FALSE(r.changed) << c.code;
        EXPECT_TRUE(r.refused) << c.code;
        // Looks for the new name in the message, since a refusal quoting the name as first read
        // would not tell the clerk what had changed.
        EXPECT_TRUE(prompter.last().text.contains(QString::fromUtf8(c.told)))
            << prompter.last().text.toStdString();
        for (const QString& t :
             {QStringLiteral("N交換時期"), QStringLiteral("N作業時間"), QStringLiteral("N部品代")})
            EXPECT_EQ(count(t, QStringLiteral("部品コード = ?"), {c.code}), c.partRowsLeft)
                << t.toStdString();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT 名称 FROM N部品名 WHERE コード = 16")),
              QVariant(QStringLiteral("よその名前")));
}

// The list shows a part; another workstation changes its unit (or deletes it) before the clerk's 削除. A
// part changed in any column the list showed stays, with its rows, and the refusal names the value as
// stored now; a part already gone is no error.
TEST_F(MastersTest, ADeletionOfARowChangedElsewhereSinceTheListShowedItIsRefusedNamingTheValue)
{
    const MstKind& parts = kind(0);
    // Hides the fixture's function of the same name. A part that is not found comes back as a
    // default MstRow instead of nullopt, which is why each use is followed by an ASSERT on the
    // code.
    const auto listed = [&](int code) {
        const std::optional<QVector<MstRow>> rows = Mst1_Rows(parts, QString());
        for (const MstRow& r : rows.value_or(QVector<MstRow>{}))
            if (r.code == code)
                return r;
        return MstRow{};
    };
    const MstRow shown = listed(16);
    ASSERT_EQ(shown.code, 16);
    other(QStringLiteral("UPDATE N部品名 SET 単位 = 7 WHERE コード = 16"));
    prompter.answer(6);
    // Passing the shown row makes the deletion compare with what the list displayed. The unit
    // changed before the question was even asked, so a comparison with a freshly read row alone
    // would find no difference and part 16 would go.
    MstResult r = Mst1_Delete(parts, entry(16, QString()), 24, shown);
    EXPECT_TRUE(r.refused);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(prompter.last().text, QStringLiteral("画面を開いた後に他の端末で次の値が変更されています｡\r\n"
                                                   "単位【7】\r\n削除していません｡"));
    EXPECT_EQ(count(QStringLiteral("N部品名"), QStringLiteral("コード = 16")), 1);
    EXPECT_EQ(count(QStringLiteral("N部品代"), QStringLiteral("部品コード = 16")), 1);

    const MstRow gone = listed(17);
    ASSERT_EQ(gone.code, 17);
    // Here the row disappears while the question is open. What the clerk wanted has already
    // happened, so the result is not a refusal.
    prompter.onAsk = [&](const MessageRequest&) {
        prompter.onAsk = nullptr;
        other(QStringLiteral("DELETE FROM N部品名 WHERE コード = 17"));
    };
    // Clears the messages of the first deletion, so that the count of one below means the question
    // for part 17 with no message after it.
    prompter.asked.clear();
    prompter.answer(6);
    r = Mst1_Delete(parts, entry(17, QString()), 24, gone);
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(prompter.asked.size(), 1) << "only the question";
}

// Takes one edited set of data through three tries at 登録: refused for its thicknesses, stopped by
// a locked database, and stored. The same Mst2Data serves all three, so the edits must survive the
// two failures.
TEST_F(MastersTest, PerPartChangesAreStoredTogetherWithTheThicknessesAndTheRate)
{
    Mst2Data d;
    ASSERT_TRUE(Mst2_Load(d).loaded);
    ASSERT_EQ(d.partCodes.size(), 24);
    EXPECT_EQ(d.panels[0], QStringLiteral(" ソフトな運転"));
    EXPECT_TRUE(d.panels[3].isEmpty());
    // The tyres' (コード 11, tenth named part) limit as typed, a price of part 1, a value for a class
    // without a name.
    const Mst2Inputs tyres = Mst2_RowInputs(d, 0, 2 * 10);
    EXPECT_EQ(tyres.part, QStringLiteral(" タイヤの状態"));
    ASSERT_EQ(Mst2_Thickness(tyres.part), Thickness::Tyre);
    // Slot 1 is the wear limit and slot 0 the thickness when new. The value is held outside d and
    // reaches SYSINIT.ini only with 登録, as the refused pad limit further down shows.
    Mst2_SetThickness(Thickness::Tyre, 1, 1.5f);
    std::array<double, 20> prices = Mst2_RowInputs(d, 1, 0).values;
    prices[0] = 12345;
    prices[6] = 99; // vehicle class 7 has no name
    // Accepts the price of 12345 and still reports the 99 typed for the nameless class 7. The
    // array is passed by reference and that one value is put back to 0, so one bad column does not
    // cost the clerk the others. Nothing is in the table yet: it still holds 3000 until 登録.
    EXPECT_TRUE(Mst2_Change(d, 1, 0, QStringLiteral(" エンジン"), prices));
    EXPECT_EQ(prompter.last().text, QStringLiteral("No.7は車格がｾｯﾄされていないため\r\n登録できません。"));
    EXPECT_EQ(prices[6], 0);
    EXPECT_TRUE(d.changed);

    // A pair that no schedule can reckon with is refused naming its field; 登録 refuses any such pair.
    EXPECT_EQ(Mst2_ThicknessCheck(Thickness::Pad, {10.0, QVariant()})->message,
              QStringLiteral("ブレーキ･パッドの使用限界の厚さを入力して下さい｡"));
    EXPECT_EQ(Mst2_ThicknessCheck(Thickness::Lining, {5.0, 7.5})->message,
              QStringLiteral("ブレーキ･シュー＆ライニングの使用限界は新品より小さい値を入力して下さい｡"));
    // The field number says which box is at fault: 0 is the new thickness, which may not be zero.
    // The next pair, 8.0 and 1.6, has its limit below the new value and gives no complaint.
    EXPECT_EQ(Mst2_ThicknessCheck(Thickness::Tyre, {0.0, 1.6})->field, 0);
    EXPECT_FALSE(Mst2_ThicknessCheck(Thickness::Tyre, {8.0, 1.6}));
    EXPECT_FALSE(Mst2_ThicknessCheck(Thickness::None, {}));
    const QString padLimit = sysinit(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("パッド限界"));
    Mst2_SetThickness(Thickness::Pad, 1, 12.0f);
    // The pad limit of 12 is not below the new thickness, so 登録 stops with the same message as the
    // check itself. The limit in SYSINIT.ini is compared with the text read before the try.
    EXPECT_EQ(Mst2_Register(d, 9000).end, ScreenEnd::Stay);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ブレーキ･パッドの使用限界は新品より小さい値を入力して下さい｡"));
    EXPECT_EQ(sysinit(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("パッド限界")), padLimit)
        << "nothing written";
    // Puts the pad limit back to a value the check accepts; otherwise the tries below would be
    // refused for it and never reach the database.
    Mst2_SetThickness(Thickness::Pad, 1, 3.0f);

    // Another workstation holds the database: no table changes, the rate is not written.
    {
        // The lock lasts only for this block, so the try after it finds the database free. The yes
        // is queued so that the lock, and not the answer, is what stops the register.
        WriteLock lock(masterPath());
        prompter.answer(6);
        EXPECT_EQ(Mst2_Register(d, 9000).end, ScreenEnd::Stay);
    }
    EXPECT_EQ(value(QStringLiteral("SELECT 部品代1 FROM N部品代 WHERE 部品コード = 1")).toInt(), 3000);
    EXPECT_EQ(sysinit(QStringLiteral("ｻｸﾚﾑ"), QStringLiteral("工賃単価")), QStringLiteral("6000"));
    // The tyre limit is stored although the register failed, while the prices and the rate are
    // not: the thicknesses are written ahead of the tables, and the rate only once the tables have
    // been stored.
    EXPECT_EQ(sysinit(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("タイヤ限界")), QStringLiteral("1.5"));

    // A part without rows gets them; every named part is written.
    {
        auto db = dao::Database::open(masterPath());
        // Part 2 loses its labour row after the data was loaded, so the register has to add a row
        // where an update would find none to change.
        db->execute(QStringLiteral("DELETE FROM N作業時間 WHERE 部品コード = 2"));
        db->close();
    }
    prompter.answer(6);
    EXPECT_EQ(Mst2_Register(d, 9000).end, ScreenEnd::Close);
    EXPECT_EQ(value(QStringLiteral("SELECT 部品代1 FROM N部品代 WHERE 部品コード = 1")).toInt(), 12345);
    EXPECT_EQ(count(QStringLiteral("N作業時間"), QStringLiteral("部品コード = 2")), 1);
    // 24 rows, one for each part, show that writing the prices added no second row for a part that
    // already had one.
    EXPECT_EQ(count(QStringLiteral("N部品代"), QStringLiteral("1 = 1")), 24);
    EXPECT_EQ(sysinit(QStringLiteral("ｻｸﾚﾑ"), QStringLiteral("工賃単価")), QStringLiteral("9000"));
    EXPECT_EQ(sysinit(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("タイヤ限界")), QStringLiteral("1.5"));
    EXPECT_EQ(sysinit(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("タイヤ新品")), QStringLiteral("-"))
        << "left as shown: not written";
}

// Another workstation changes prices and a thickness after this screen loaded the per-part information.
TEST_F(MastersTest, PerPartRegisterWritesOnlyWhatWasChangedAndIsRefusedOverACellChangedElsewhere)
{
    Mst2Data d;
    ASSERT_TRUE(Mst2_Load(d).loaded);
    // From here on the table and the ini file are newer than d. Each value changed elsewhere is
    // one this screen leaves alone, so a register that wrote back everything it had loaded would
    // undo all three changes.
    other(QStringLiteral("UPDATE N部品代 SET 部品代3 = 777 WHERE 部品コード = 2"));
    ini::WritePrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("パッド限界"),
                                   QStringLiteral("2.5"),
                                   settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"));
    ini::WritePrivateProfileString(QStringLiteral("ｻｸﾚﾑ"), QStringLiteral("工賃単価"), QStringLiteral("7500"),
                                   settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"));
    std::array<double, 20> prices = Mst2_RowInputs(d, 1, 0).values;
    prices[0] = 4321;
    ASSERT_TRUE(Mst2_Change(d, 1, 0, QStringLiteral(" エンジン"), prices));
    prompter.answer(6);
    // The rate box left at the 6000 it showed.
    EXPECT_EQ(Mst2_Register(d, 6000).end, ScreenEnd::Close);
    EXPECT_EQ(sysinit(QStringLiteral("ｻｸﾚﾑ"), QStringLiteral("工賃単価")), QStringLiteral("7500"))
        << "the rate another workstation stored stays";
    EXPECT_EQ(value(QStringLiteral("SELECT 部品代1 FROM N部品代 WHERE 部品コード = 1")).toInt(), 4321);
    EXPECT_EQ(value(QStringLiteral("SELECT 部品代3 FROM N部品代 WHERE 部品コード = 2")).toInt(), 777)
        << "another part's price stays";
    EXPECT_EQ(sysinit(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("パッド限界")), QStringLiteral("2.5"))
        << "a thickness this screen did not change stays";

    // The same price changed elsewhere: refused, nothing written.
    Mst2Data again;
    // Loading afresh makes 4321 the value this screen saw for part 1. The other workstation then
    // stores 1111 and the entry wants 2222, so all three differ and the register cannot tell which
    // is right.
    ASSERT_TRUE(Mst2_Load(again).loaded);
    other(QStringLiteral("UPDATE N部品代 SET 部品代1 = 1111 WHERE 部品コード = 1"));
    prices = Mst2_RowInputs(again, 1, 0).values;
    prices[0] = 2222;
    prices[1] = 3333;
    ASSERT_TRUE(Mst2_Change(again, 1, 0, QStringLiteral(" エンジン"), prices));
    prompter.answer(6);
    EXPECT_EQ(Mst2_Register(again, 6000).end, ScreenEnd::Stay);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("【エンジン・オイルの汚れ、量】は他の端末で変更されています｡\r\n"
                             "保存されている内容を確認してから登録し直して下さい｡"));
    // The expected text takes 部品代2 from the table itself, so this comparison settles only that
    // 部品代1 is still 1111. That the second price was not written either is shown by the check
    // against 3333 after it.
    EXPECT_EQ(value(QStringLiteral("SELECT 部品代1 || '/' || 部品代2 FROM N部品代 WHERE 部品コード = 1"))
                  .toString(),
              QStringLiteral("1111/") +
                  value(QStringLiteral("SELECT 部品代2 FROM N部品代 WHERE 部品コード = 1")).toString());
    EXPECT_NE(value(QStringLiteral("SELECT 部品代2 FROM N部品代 WHERE 部品コード = 1")).toInt(), 3333);
}

TEST_F(MastersTest, TheScreensRefuseMastersWithoutConditionsOrParts)
{
    const auto emptied = [this](const QString& table) {
        auto db = dao::Database::open(masterPath());
        db->execute(QStringLiteral("DELETE FROM \"%1\"").arg(table));
        db->close();
    };
    SkrEngine e;
    // The first load must succeed, since the checks below rely on the engine keeping its three
    // conditions when a later load fails.
    ASSERT_TRUE(Skr_LoadMasters(e));
    EXPECT_EQ(e.partCount(), 24);
    EXPECT_EQ(e.conditions.size(), 3);
    emptied(QStringLiteral("N部品名"));
    EXPECT_FALSE(Skr_LoadMasters(e));
    EXPECT_EQ(prompter.last().title, QStringLiteral("部品名未登録"));
    EXPECT_EQ(e.conditions.size(), 3) << "the lists keep what was read";
    // Both tables are empty by now and the conditions are the ones reported, so they are checked
    // before the parts.
    emptied(QStringLiteral("N運転条件"));
    EXPECT_FALSE(Skr_LoadMasters(e));
    EXPECT_EQ(prompter.last().title, QStringLiteral("運転条件未登録"));
    QFile::remove(masterPath());
    EXPECT_FALSE(Skr_LoadMasters(e));
    EXPECT_EQ(prompter.last().title, QStringLiteral("サクレム(M).mdb DATABASE ERROR"));
}

// The 整備料金 menu rows open the per-part screen on their own tab (modes 0, 1, 2).
TEST_F(MastersTest, ThePerPartScreenOpensOnTheMenuRowsTab)
{
    service::registerScreens(screens);
    for (int mode = 0; mode < 3; ++mode) {
        QPointer<SKRMst2Form> form = qobject_cast<SKRMst2Form*>(Screen_Create<ScreenId::SKRMst2Form>(
            screens, ModeOpen<ServiceTableKind>{ServiceTableKind(mode)}));
        ASSERT_TRUE(form);
        form->load();
        // Several rounds are run because handling one event may post further ones.
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        EXPECT_EQ(form->SSTab1->currentIndex(), mode);
        // Each list has its header band over its value columns.
        const char* bands[3] = {"運 転 条 件", "車　　格", "難 易 度"};
        // All three lists are looked up by object name whichever tab is in front, so every opening
        // checks the bands of the hidden tabs as well.
        for (int tab = 0; tab < 3; ++tab) {
            const QLabel* band = form->findChild<QLabel*>(QStringLiteral("SSPanel3_%1").arg(tab));
            ASSERT_TRUE(band) << tab;
            EXPECT_EQ(band->text(), QString::fromUtf8(bands[tab]));
            const QWidget* list = form->findChild<QWidget*>(QStringLiteral("TDBGrid1_%1").arg(tab));
            ASSERT_TRUE(list);
            EXPECT_EQ(band->parentWidget(), list->parentWidget()) << "in the list's frame";
        }
        delete form.data();
    }
}

// A refused 登録 says why and puts the focus in the field it names: the number, or the name.
TEST_F(MastersTest, ARefusedRegisterPutsTheFocusInTheFieldItNames)
{
    service::registerScreens(screens);
    QPointer<SKRMst1Form> form = qobject_cast<SKRMst1Form*>(Screen_Create<ScreenId::SKRMst1Form>(screens));
    ASSERT_TRUE(form);
    form->load();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->TDBGrid1->rowCount() > 0; }, 5000));
    form->Combo1->setCurrentIndex(1); // the driving conditions: no unit to choose
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->TDBGrid1->rowCount() > 0; }, 5000));
    // The table is built only after the form exists, because it holds pointers to the form's own
    // widgets.
    const struct {
        const char* name;
        QVariant number;
        QString text;
        QString said;
        QWidget* focus;
    } cases[] = {
        {"no number", QVariant(), QStringLiteral("名前"), QStringLiteral("番号を入力してください。"),
         form->ImNumber1},
        {"no name", QVariant(7), QString(), QStringLiteral("名称が入力されていません。"), form->imText1[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->ImNumber1->setValue(c.number);
        form->imText1[0]->setText(c.text);
        // Moves the focus to the button first, so that finding it in the named field afterwards
        // can only be the work of the refusal.
        form->SSCommand1[0]->setFocus();
        prompter.asked.clear();
        QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().text, c.said);
        EXPECT_EQ(form->focusWidget(), c.focus);
    }
    delete form.data();
}

// Adds nothing to the fixture but the parameter; a type of its own is needed because TEST_P takes
// its cases from the fixture class.
class NameMasterLeaveTest : public MastersTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// A name typed over the listed row, registered or not, and the screen left with 終了 or its close box.
TEST_P(NameMasterLeaveTest, ATypedNameIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    service::registerScreens(screens);
    QPointer<SKRMst1Form> form = qobject_cast<SKRMst1Form*>(Screen_Create<ScreenId::SKRMst1Form>(screens));
    ASSERT_TRUE(form);
    form->load();
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->TDBGrid1->rowCount() > 0; }, 5000));
    form->Combo1->setCurrentIndex(1); // the driving conditions, whose names may change
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->TDBGrid1->rowCount() > 0; }, 5000));
    ImText* name = form->imText1[0];
    const QString shown = name->text();
    // Without typing this equals the name already shown, so the later comparisons hold for both
    // kinds of case.
    const QString typed = c.typed ? QStringLiteral("テスト") : shown;
    if (c.typed) {
        name->setFocus();
        QApplication::processEvents();
        // Selecting everything makes the typed text replace the shown name instead of being added
        // to it.
        name->selectAll();
        typeText(name, typed);
        ASSERT_EQ(name->text(), typed);
    }
    if (c.stored) {
        prompter.defaultAnswer = 6; // the change is confirmed
        QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
        ASSERT_EQ(form->TDBGrid1->item(form->TDBGrid1->currentRow(), 1)->text(), typed)
            << prompter.titledTexts().join(u'/').toStdString();
    }
    // Drops the question asked when the name was stored, so that only what the leaving itself asks
    // is compared.
    prompter.asked.clear();
    prompter.answer(c.answer);
    leaveScreen(c, form, form->SSCommand2);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // Processing events by hand does not carry out a deleteLater() made at this level, so those
    // deletions are delivered explicitly. The QPointer is then null if the form was deleted, and
    // the next check treats deleted and hidden alike.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(prompter.titledTexts(), c.asked ? leaveQuestion() : QStringList{});
    EXPECT_EQ(form && form->isVisible(), c.stays);
    if (c.stays) {
        // The name box is a child of the form, so it is read only in the cases where the form is
        // expected to remain.
        EXPECT_EQ(name->text(), typed) << "what was typed is kept";
        // A refused 終了 leaves 終了 working: answered yes, it closes.
        prompter.answer(AnsYes);
        QTest::mouseClick(form->SSCommand2, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form || !form->isVisible(); }, 5000)) << "終了 closes";
    }
    delete form.data();
}

INSTANTIATE_TEST_SUITE_P(Leaves, NameMasterLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()),
                         leaveCaseName);

// The per-part screen's own 中断 asks its own question about changes taken with 変更; the close box asks the
// close guard's. Either asks once, and nothing when nothing was changed.
struct PerPartLeave {
    const char* name;
    bool changed;
    bool closeBox;
    // Queued even where no question is expected. Those cases use AnsNo, so a question asked by
    // mistake would also keep the screen open and fail the check on stays.
    int answer;
    const char* question; // "" for none
    bool stays;
};

// GoogleTest finds this by argument lookup and prints the case's name in its reports in place of
// the bytes of the struct.
void PrintTo(const PerPartLeave& c, std::ostream* os)
{
    *os << c.name;
}

class PerPartLeaveTest : public MastersTest, public ::testing::WithParamInterface<PerPartLeave>
{
};

TEST_P(PerPartLeaveTest, ChangesAreDroppedOnlyWhenTheClerkSaysSo)
{
    const PerPartLeave& c = GetParam();
    service::registerScreens(screens);
    QPointer<SKRMst2Form> form = qobject_cast<SKRMst2Form*>(Screen_Create<ScreenId::SKRMst2Form>(
        screens, ModeOpen<ServiceTableKind>{ServiceTableKind::PartPrice}));
    ASSERT_TRUE(form);
    form->load();
    form->show();
    // Waits for the lists to be filled as well as for tab 1, the tab PartPrice opens on, since the
    // boxes changed below take their values from the loaded data.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->filled() && form->SSTab1->currentIndex() == 1; }, 5000));
    if (c.changed) {
        // Raises each box on the visible tab by 1, so that it differs from what was loaded. The
        // array may hold null entries and also holds the boxes of the other tabs, which are passed
        // over.
        for (ImNumber* n : form->ImNumber1)
            if (n && form->SSTab1->currentWidget()->isAncestorOf(n))
                n->setValue(n->Value().toDouble() + 1);
        QTest::mouseClick(form->SSCommand1[2], Qt::LeftButton); // 変更 on the vehicle-class tab
        ASSERT_TRUE(form->data().changed);
    }
    // Taking the change can give a message of its own, for instance about a class without a name,
    // so the record is emptied before the screen is left.
    prompter.asked.clear();
    prompter.answer(c.answer);
    if (c.closeBox)
        form->close();
    else
        QTest::mouseClick(form->SSCommand2[1], Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString question = QString::fromUtf8(c.question);
    EXPECT_EQ(prompter.titledTexts(), question.isEmpty() ? QStringList{} : QStringList{question});
    EXPECT_EQ(form && form->isVisible(), c.stays);
    delete form.data();
}

// Written as title, bar and text, the form in which titledTexts() gives a message, so the title is
// checked together with the wording.
constexpr const char* kOwnQuestion =
    "部品別情報保守|"
    "ﾃﾞｰﾀの変更及び追加された場合、書き換えられた情報は全て無効になります。\r\nよろしいですか。";
constexpr const char* kGuardQuestion = "処理中断確認|変更を保存しないで終了しますか？";

// With a change taken, each way out is tried with both answers, and only No keeps the screen.
// Without one, both ways must close it unasked. The names become part of the test names, so they
// have to be unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Leaves, PerPartLeaveTest,
    ::testing::Values(PerPartLeave{"ChangedCloseBoxNo", true, true, AnsNo, kGuardQuestion, true},
                      PerPartLeave{"ChangedCloseBoxYes", true, true, AnsYes, kGuardQuestion, false},
                      PerPartLeave{"ChangedAbandonNo", true, false, AnsNo, kOwnQuestion, true},
                      PerPartLeave{"ChangedAbandonYes", true, false, AnsYes, kOwnQuestion, false},
                      PerPartLeave{"UnchangedCloseBox", false, true, AnsNo, "", false},
                      PerPartLeave{"UnchangedAbandon", false, false, AnsNo, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lm::test
