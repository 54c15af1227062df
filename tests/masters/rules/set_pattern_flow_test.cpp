// The set-pattern screen's 登録 and 削除 as flows over its snapshot, without the screen: the checks and
// questions in their order through the scripted prompter, and what reaches the set master's SQLite file.
#include "base/run_state.h"
#include "masters/masters_fixture.h"
#include "masters/set_pattern_flow.h"
#include "store/set_master.h"

namespace lm::test
{
namespace
{

using namespace masters;

// Each test fills the snapshot and the settings, queues answers in the prompter, calls one of the
// flows and then reads the result back from the database or from the snapshot. The snapshot starts
// as category 0 with letter P, so a pattern named A is stored under the key PA.
class SetPatternFlow : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        masters();
        recordSheetStyles();
        // The table is emptied so that patterns() returns just what the test itself stored.
        // Several tests compare that list whole.
        run(QStringLiteral("セットマスター.mdb"), QStringLiteral("DELETE FROM Mセット"));
        snap.category = 0;
        snap.categoryLetter = QStringLiteral("P");
        snap.categoryName = QStringLiteral("自家用乗用");
        // Four groups of marks of 82, 8, 23 and 1 characters. Group 0 is the one stored in 受入目視記号,
        // so acceptMarks() gives 82 times ﾚ until a test changes a character of snap.marks[0].
        snap.marks = {QString(82, u'ﾚ'), QString(8, u' '), QString(23, u' '), QStringLiteral("ﾚ")};
        // rows[0] holds the works and rows[1] the parts. One work and no part is the starting
        // state; the test of the regional sheet relies on the parts list being empty.
        snap.rows[0] = {{QStringLiteral("01W1"), QStringLiteral("点検")}};
    }
    // A stored pattern of the category, and the snapshot as the screen holds it once loaded.
    void storedPattern(const QString& name)
    {
        // The record is built from the snapshot as it stands at the call, so a test that wants
        // parts or other marks in the stored pattern has to set them before calling this helper.
        SetRec rec = SetPattern_Record(SetPattern_Key(QStringLiteral("P"), name), 0, snap.marks, snap.rows[0],
                                       snap.rows[1]);
        int show = 0;
        {
            // The inner block ends the transaction object's life before AllDB_Close() runs. If the
            // write fails, the ASSERT leaves the helper before the commit.
            dao::Transaction t = DaoWs().beginTrans();
            ASSERT_EQ(SetMaster_Access(1, rec, show), DbOk);
            t.commit();
        }
        AllDB_Close();
        // The loaded record is read back from the table, not copied from rec, because the register
        // flow is tested on whether the row still equals what was loaded. The row was committed
        // just above, so there is a record to dereference.
        snap.loaded = *SetMaster_Stored(SetPattern_Key(QStringLiteral("P"), name));
        snap.existing = true;
        snap.name = name;
    }
    // The keys in the table, category letter included. The query has no order, which does not
    // matter while the tests keep at most one pattern.
    QStringList patterns()
    {
        QStringList out;
        for (const QVariant& v :
             values(QStringLiteral("セットマスター.mdb"), QStringLiteral("SELECT テーブル名 FROM Mセット")))
            out << v.toString();
        return out;
    }
    // The stored accept marks of one key, such as PA. With no such row the result is an empty
    // string, since value(0) of an empty list is an invalid QVariant.
    QString acceptMarks(const QString& key)
    {
        return values(QStringLiteral("セットマスター.mdb"),
                      QStringLiteral("SELECT 受入目視記号 FROM Mセット WHERE テーブル名 = ?"), {key})
            .value(0)
            .toString();
    }
    // The flows read this snapshot and some also write to it: adding an item or choosing a mark
    // changes its rows, marks and selection. A second call within a test therefore starts from
    // what the first one left.
    SetMstSnapshot snap;
    SetFlowSettings settings;
};

// What 登録 and 削除 left the screen to do: its end, whether the pattern was stored (deleted), whether the
// parts tab is to be shown.
std::tuple<ScreenEnd, bool, bool> finished(const SetRegisterFinish& r)
{
    // Flattened into a tuple so that one EXPECT_EQ checks the three results together. The order
    // here has to match that of the constants below.
    return {r.outcome.end, r.stored, r.showParts};
}
std::pair<ScreenEnd, bool> finished(const SetDeleteFinish& d)
{
    return {d.outcome.end, d.deleted};
}
// Read these as end, stored, showParts. A refusal and a "No" to an overwrite both come out as
// kNotStored, so the tests also check the prompter's texts or the table to tell them apart.
const auto kNotStored = std::tuple(ScreenEnd::Stay, false, false);
const auto kShowParts = std::tuple(ScreenEnd::Stay, false, true);
const auto kStored = std::tuple(ScreenEnd::Stay, true, false);
const auto kStoredClose = std::tuple(ScreenEnd::Close, true, false);
// Deletion leaves the screen open in both cases, so only the second value tells whether the
// pattern went.
const auto kKept = std::pair(ScreenEnd::Stay, false);
const auto kDeleted = std::pair(ScreenEnd::Stay, true);

// The form is title, a bar, then text, as titledTexts() gives it. The category's name is put in
// front by the tests: 自家用乗用 + パターン登録 makes the title. The pattern name A is part of the text, so
// the constant fits only tests that use that name.
const QString kGoOn = QStringLiteral("パターン登録|A を登録しました。\r\nパターンの登録/修正を続けますか？");

TEST_F(SetPatternFlow, ANewPatternIsStoredAndTheClerkGoesOnOrIsDone)
{
    snap.name = QStringLiteral("A");
    for (const auto& [answer, end] : {std::pair(AnsYes, kStored), std::pair(AnsNo, kStoredClose)}) {
        // Without this the second round would find PA from the first one and meet the question
        // about overwriting a stored name, which would use up the queued answer.
        run(QStringLiteral("セットマスター.mdb"), QStringLiteral("DELETE FROM Mセット"));
        prompter.asked.clear();
        prompter.answer(answer);
        EXPECT_EQ(finished(SetFlow_Register(snap, settings)), end);
        EXPECT_EQ(prompter.titledTexts(), QStringList{QStringLiteral("自家用乗用") + kGoOn});
        EXPECT_EQ(patterns(), QStringList{QStringLiteral("PA")});
        EXPECT_EQ(acceptMarks(QStringLiteral("PA")), QString(82, u'ﾚ'));
    }
    // The conversion stores without asking.
    prompter.asked.clear();
    // PA is still stored from the last round, so this call also shows that neither the overwrite
    // question nor the one about going on is asked in this mode.
    settings.formMode = 1;
    EXPECT_EQ(finished(SetFlow_Register(snap, settings)), kStored);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(SetPatternFlow, TooFewPartsForTheRegionalSheetShowTheParts)
{
    snap.name = QStringLiteral("A");
    // The snapshot has no parts, so the count is 0 against the 8 the message names. The check
    // comes before the write: the table must still be empty afterwards.
    settings.kirokuboKind = 15;
    EXPECT_EQ(finished(SetFlow_Register(snap, settings)), kShowParts);
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("部品点数不足|記録簿に印刷されている8点の部品を登録して下さい！")});
    EXPECT_TRUE(patterns().isEmpty());
    // Handwritten parts are not counted.
    prompter.asked.clear();
    // The kind stays 15 and the parts list stays empty; only this setting changes, so it alone
    // must lift the check.
    settings.partsHandwritten = true;
    prompter.answer(AnsYes);
    EXPECT_EQ(finished(SetFlow_Register(snap, settings)), kStored);
    EXPECT_EQ(patterns(), QStringList{QStringLiteral("PA")});
}

TEST_F(SetPatternFlow, AStoredPatternAsksForTheHandheldVehiclesFirst)
{
    storedPattern(QStringLiteral("A"));
    // One character differs from the stored marks, so position 0 shows which version is in the
    // table: ﾚ for the old one, _ for the new one.
    snap.marks[0][0] = u'_';
    settings.handheldType = 3;
    prompter.answer(AnsNo);
    EXPECT_EQ(finished(SetFlow_Register(snap, settings)), kNotStored);
    const QString handheld =
        QStringLiteral("自家用乗用パターン修正|A "
                       "を登録します。\r\nこのパターンを使っていて装備送信していない\r\n全ての車両に修正内容"
                       "が反映されます。\r\nパターンを修正してよろしいですか？");
    EXPECT_EQ(prompter.titledTexts(), QStringList{handheld});
    EXPECT_EQ(acceptMarks(QStringLiteral("PA")), QString(82, u'ﾚ')) << "nothing written";
    prompter.asked.clear();
    // Two answers are queued because two questions follow in this order: the one about the
    // handheld vehicles, then, after the write, the one about going on.
    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    EXPECT_EQ(finished(SetFlow_Register(snap, settings)), kStored);
    EXPECT_EQ(prompter.titledTexts(), (QStringList{handheld, QStringLiteral("自家用乗用") + kGoOn}));
    EXPECT_EQ(acceptMarks(QStringLiteral("PA")).at(0), u'_');
}

TEST_F(SetPatternFlow, ANewPatternUnderAStoredNameAsksBeforeItReplacesIt)
{
    storedPattern(QStringLiteral("A"));
    // The row PA exists but the snapshot says the pattern is new. This is the clerk typing a name
    // that is already taken, and it leads to the overwrite question instead of the one for a
    // change.
    snap.existing = false;
    snap.marks[0][0] = u'_';
    prompter.answer(AnsNo);
    EXPECT_EQ(finished(SetFlow_Register(snap, settings)), kNotStored);
    const QString replace =
        QStringLiteral("自家用乗用パターン登録|A "
                       "は既に登録されています。\r\n登録済みのパターンを上書きしてよろしいですか？");
    EXPECT_EQ(prompter.titledTexts(), QStringList{replace});
    EXPECT_EQ(prompter.last().buttons, 4 + 256) << "Yes/No with No as the default";
    EXPECT_EQ(acceptMarks(QStringLiteral("PA")).at(0), u'ﾚ');
    prompter.asked.clear();
    // The first Yes accepts the overwrite, the second answers the question about going on after
    // the write.
    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    EXPECT_EQ(finished(SetFlow_Register(snap, settings)), kStored);
    EXPECT_EQ(prompter.titledTexts(), (QStringList{replace, QStringLiteral("自家用乗用") + kGoOn}));
    EXPECT_EQ(acceptMarks(QStringLiteral("PA")).at(0), u'_');
}

// Another workstation changed or deleted the loaded pattern, or stored a new one under the typed name
// after the names were read: refused, nothing written, and the screen keeps what was set.
TEST_F(SetPatternFlow, APatternChangedDeletedOrStoredElsewhereIsRefused)
{
    storedPattern(QStringLiteral("A"));
    // The table is changed behind the snapshot: snap.loaded still has ﾚ in the 82 places while the
    // row now has ×. That difference is what the flow must notice.
    run(QStringLiteral("セットマスター.mdb"),
        QStringLiteral("UPDATE Mセット SET 受入目視記号 = ? WHERE テーブル名 = 'PA'"), {QString(82, u'×')});
    // The clerk's own change, so that there is something to write. It must not reach the table,
    // which keeps the other station's ×.
    snap.marks[0][0] = u'_';
    EXPECT_EQ(finished(SetFlow_Register(snap, settings)), kNotStored);
    EXPECT_EQ(prompter.last().title, QStringLiteral("自家用乗用パターン登録"));
    EXPECT_EQ(prompter.last().text,
              Row_RefusalText(RowGuard{RowGuard::Changed}, QStringLiteral("自家用乗用パターン【A】")));
    EXPECT_EQ(acceptMarks(QStringLiteral("PA")), QString(82, u'×'));

    // The same snapshot is used again, now with its row gone. The refusal changes from Changed to
    // Gone, and the pattern must not be inserted anew.
    run(QStringLiteral("セットマスター.mdb"), QStringLiteral("DELETE FROM Mセット"));
    EXPECT_EQ(finished(SetFlow_Register(snap, settings)), kNotStored);
    EXPECT_EQ(prompter.last().text,
              Row_RefusalText(RowGuard{RowGuard::Gone}, QStringLiteral("自家用乗用パターン【A】")));
    EXPECT_TRUE(patterns().isEmpty());
}

TEST_F(SetPatternFlow, AChosenPatternIsDeletedAfterItsQuestion)
{
    storedPattern(QStringLiteral("A"));
    const QString plain =
        QStringLiteral("自家用乗用パターン削除|A を削除します。\r\n削除してよろしいですか？");
    const QString carried =
        QStringLiteral("自家用乗用パターン削除|A "
                       "を削除します。\r\nこのパターンを使っていて装備送信していない車両は\r\n装備送信の前に"
                       "パターンを指定し直す必要があります。\r\n削除してよろしいですか？");
    // The No comes first because it must leave the pattern in place for the second call to delete.
    prompter.answer(AnsNo);
    EXPECT_EQ(finished(SetFlow_Delete(snap, settings)), kKept);
    // Setting a handheld type switches the question from the plain text to the one that warns
    // about vehicles not yet sent. The prompter is not cleared in between, so both texts are
    // checked in order at the end.
    settings.handheldType = 1;
    prompter.answer(AnsYes);
    EXPECT_EQ(finished(SetFlow_Delete(snap, settings)), kDeleted);
    EXPECT_EQ(prompter.titledTexts(), (QStringList{plain, carried}));
    EXPECT_EQ(prompter.asked[1].buttons, 4 + 256);
    EXPECT_TRUE(patterns().isEmpty());
}

// A work or part from its master into the selected list: a full list and a name already listed refused,
// another category's linked part only after OK, a part with the quantity asked for, and the category's own
// linked part setting its accept mark.
TEST_F(SetPatternFlow, AMasterItemIsAddedAfterItsChecksAndALinkedPartSetsItsMark)
{
    // Refused and added, the master list of the kind takes the focus; added, the selected list stands on
    // the new row.
    const auto toMaster = [](int kind) {
        // The whole outcome is built and compared, so an unexpected close or other request in the
        // flow's answer fails the test too. The kind is 0 for works and 1 for parts.
        ScreenOutcome<SetMstControl> o;
        o.request.focus = Control<SetMstControl>{SetMstControl::TDBGrid2, kind};
        return o;
    };
    const auto nothing = [](const SetAdded& a) {
        return a.outcome == ScreenOutcome<SetMstControl>{} && !a.listRow;
    };
    const auto refused = [&](const SetAdded& a, int kind) {
        return a.outcome == toMaster(kind) && !a.listRow;
    };
    // The third argument of SetFlow_AddItem is a row of this list: 0 is B7, which has no link, and
    // 1 is B8, which the link below ties to accept position 5 with the mark X.
    snap.master[1] = {{QStringLiteral("B7"), QStringLiteral("ワイパー")},
                      {QStringLiteral("B8"), QStringLiteral("ブレーキ液")}};
    snap.links = {{QStringLiteral("B8"), 5, QStringLiteral("X"), QStringLiteral("ブレーキ液"), 1}};
    QStringList asked;
    // Stands in for the quantity dialog. The title is noted before the test of the size, so the
    // first call sees size 1 and gives no quantity, as a cancelled dialog would; later calls give
    // 2.5.
    const SetAskQuantity quantity = [&](const QString& title, double start) -> std::optional<double> {
        asked << title + u'/' + QString::number(start);
        return asked.size() == 1 ? std::nullopt : std::optional<double>(2.5);
    };
    const QString linked = QStringLiteral("関連付け部品(乗用)");
    const QString other = QStringLiteral("関連付け部品(貨物)");

    // Row -1 means no row is chosen: no question, no focus request and no added row.
    EXPECT_TRUE(nothing(SetFlow_AddItem(snap, 1, -1, QStringLiteral("M部品９７"), linked, quantity)));
    EXPECT_TRUE(refused(SetFlow_AddItem(snap, 1, 0, QStringLiteral("M部品９７"), linked, quantity), 1))
        << "the quantity was not given";
    EXPECT_TRUE(snap.rows[1].isEmpty());
    // The table named here goes with the other category's links, so the flow warns first. Cancel
    // ends it before the quantity is asked, which the list of asked titles below confirms.
    prompter.answer(AnsCancel);
    EXPECT_TRUE(refused(SetFlow_AddItem(snap, 1, 1, QStringLiteral("M部品９８"), other, quantity), 1));
    EXPECT_EQ(prompter.last().title, QStringLiteral("交換部品追加（関連付け部品の選択）"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral(
            "現在 [自家用乗用] のｾｯﾄﾊﾟﾀｰﾝを作成又は修正しようとしています。\r\n選択された関連付け部品は対応し"
            "ていないため部品を追加しても関連付けは行なわれません。\r\nよろしいですか?"));

    // The same part through the category's own table: no warning, the quantity 2.5 is taken, the
    // part becomes row 0 and the mark at position 5 turns from ﾚ to X.
    const SetAdded out = SetFlow_AddItem(snap, 1, 1, QStringLiteral("M部品９７"), linked, quantity);
    EXPECT_EQ(out.outcome, toMaster(1));
    EXPECT_EQ(out.listRow, std::optional<int>(0));
    EXPECT_EQ(out.markPosition, std::optional<int>(5));
    EXPECT_EQ(snap.marks[0].at(5), u'X');
    ASSERT_EQ(snap.rows[1].size(), 1);
    EXPECT_EQ(snap.rows[1][0].name, QStringLiteral("ブレーキ液"));
    EXPECT_EQ(snap.rows[1][0].qty, 2.5f);
    // Just two entries after four calls: the call without a row and the cancelled one did not get
    // as far as the quantity.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("ワイパー/1"), QStringLiteral("ブレーキ液/1")}));

    prompter.asked.clear();
    // B8 is in the list from the call above, so adding it again is refused with a message.
    EXPECT_TRUE(refused(SetFlow_AddItem(snap, 1, 1, QStringLiteral("M部品９７"), linked, quantity), 1));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("交換部品追加|指定した部品は既に追加されています！")});

    snap.master[0] = {{QStringLiteral("W9"), QStringLiteral("洗車")}};
    // The list is filled to its limit with empty entries; only the count matters for the refusal.
    // Kind 0 is used, so the message speaks of works.
    snap.rows[0].resize(kSetListMax);
    EXPECT_TRUE(refused(SetFlow_AddItem(snap, 0, 0, QStringLiteral("M作業０１"), QString(), quantity), 0));
    EXPECT_EQ(prompter.last().text, QStringLiteral("これ以上は作業を追加できません！"));
}

// A replacement mark for the selected accept hotspots: each is marked and let go, the linked part of a marked
// hotspot added and said once the screen shows it; on the regional sheet no part follows the marks.
TEST_F(SetPatternFlow, AChosenMarkMarksTheSelectedHotspotsAndAddsTheirLinkedParts)
{
    snap.links = {{QStringLiteral("B8"), 2, QStringLiteral("X"), QStringLiteral("ブレーキ液"), 1}};
    // One flag for each of the 82 accept marks. Positions 2 and 4 are selected but only 2 has a
    // link, so two marks change and one part is added.
    snap.yellow[0] = QVector<bool>(82, false);
    snap.yellow[0][2] = snap.yellow[0][4] = true;
    int shown = 0;
    SetMarked out;
    // The callback plays the screen. Its check that nothing has been asked yet fixes the order:
    // the flow must call it before it shows the message about the added part.
    const auto show = [&](const SetMarked& m) {
        ++shown;
        out = m;
        EXPECT_TRUE(prompter.asked.isEmpty()) << "said only once the screen shows the part";
    };
    SetFlow_MarkChosen(snap, u'_', false, show);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(out.marked, (QVector<int>{2, 4}));
    EXPECT_EQ(snap.yellow[0], QVector<bool>(82, false));
    // Characters 2 to 4: the two selected ones carry the new mark, and 3, which was not selected,
    // keeps its ﾚ.
    EXPECT_EQ(snap.marks[0].mid(2, 3), QStringLiteral("_ﾚ_"));
    EXPECT_EQ(out.partsRow, std::optional<int>(0)) << "the parts list stands on the part added";
    ASSERT_EQ(snap.rows[1].size(), 1);
    EXPECT_EQ(prompter.titledTexts(), QStringList{QStringLiteral("部品自動追加|") +
                                                  SetAutoAdd_Message(1, QStringLiteral("ブレーキ液"))});

    snap.rows[1].clear();
    // The first call cleared the selection, so position 2 has to be selected again. The parts list
    // was emptied as well, so a part added here would show up and could not be taken for a
    // duplicate.
    snap.yellow[0][2] = true;
    prompter.asked.clear();
    SetFlow_MarkChosen(snap, u'_', true, show);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(out.marked, QVector<int>{2});
    EXPECT_FALSE(out.partsRow);
    EXPECT_TRUE(snap.rows[1].isEmpty());
}

TEST_F(SetPatternFlow, TheCategorysLinkedPartsComeFromItsSectionOfTheLinkFile)
{
    const QString dataDir = settings::paths().DataDir;
    // Two sections with different parts. The first holds one entry with 記号 2 and one with 記号 3, so
    // reading it gives a single link although 登録数 is 2.
    writeFile(dataDir + QStringLiteral("/BUHIN.ini"),
              cp932::encode(
                  QStringLiteral("[自家用乗用]\r\n登録数=2\r\n部品コード1=P001\r\n部品名1=エンジンオイル\r\n"
                                 "目視番号1=5\r\n記号1=2\r\n部品コード2=P101\r\n部品名2=ブレーキフルード\r\n"
                                 "目視番号2=20\r\n記号2=3\r\n[事業用]\r\n登録数=1\r\n部品コード1=J001\r\n"
                                 "部品名1=ワイパー\r\n目視番号1=7\r\n記号1=2\r\n")));
    SetFlow_LoadLinks(snap, dataDir, 0);
    QStringList codes;
    for (const PartLink& l : snap.links)
        codes << l.code;
    EXPECT_EQ(codes, QStringList{QStringLiteral("P001")}) << "記号 3 is no mark a reader sets";
    EXPECT_EQ(snap.links[0].name, QStringLiteral("エンジンオイル"));

    // Category 2 takes its links from the 事業用 section. Finding only one link shows that loading
    // replaces the earlier list and does not append to it.
    SetFlow_LoadLinks(snap, dataDir, 2);
    ASSERT_EQ(snap.links.size(), 1);
    EXPECT_EQ(snap.links[0].code, QStringLiteral("J001"));
    // The links of the previous category must be gone, otherwise marks in this category would add
    // parts that belong to another one.
    SetFlow_LoadLinks(snap, dataDir, 1);
    EXPECT_TRUE(snap.links.isEmpty()) << "a category without a section links nothing";
}

// A chosen pattern loads as stored: what it was when loaded (for the refusal of a write over another
// workstation's change), its marks, works and parts.
TEST_F(SetPatternFlow, AChosenPatternLoadsIntoTheSnapshotAsStored)
{
    // Set before storedPattern(), which builds the record from the snapshot. The quantity 2.5
    // shows that a fraction survives storing and loading.
    snap.rows[1] = {{QStringLiteral("97B8"), QStringLiteral("ブレーキ液"), 2.5f}};
    storedPattern(QStringLiteral("A"));
    // A fresh snapshot with just the category and the name filled in, so the marks, works and
    // parts compared below can only come from the table.
    SetMstSnapshot loaded;
    loaded.category = 0;
    loaded.categoryLetter = QStringLiteral("P");
    loaded.existing = true;
    loaded.name = QStringLiteral("A");
    ASSERT_EQ(SetFlow_LoadPattern(loaded), std::nullopt) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_TRUE(SetRec_SameStored(loaded.loaded, snap.loaded));
    EXPECT_EQ(loaded.marks[0], snap.marks[0]);
    EXPECT_EQ(loaded.rows[0].size(), 1);
    ASSERT_EQ(loaded.rows[1].size(), 1);
    EXPECT_EQ(loaded.rows[1][0].qty, 2.5f);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(SetPatternFlow, TheHandedOverCategoryAndTheStyleAreSaidWhenTheyCannotBeShown)
{
    // The answer depends on both values: code 4 is refused with version 1 but offered with version
    // 2.
    const struct {
        int code, version;
        bool offered;
    } cases[] = {{0, 4, true}, {2, 1, true}, {3, 4, false}, {4, 1, false}, {4, 2, true}, {5, 4, false}};
    for (const auto& c : cases) {
        prompter.asked.clear();
        EXPECT_EQ(SetFlow_CategoryOffered(c.code, c.version), c.offered) << c.code << '/' << c.version;
        EXPECT_EQ(prompter.titledTexts(),
                  c.offered
                      ? QStringList{}
                      : QStringList{QStringLiteral(
                            "セットマスター保守|この車両の記録簿の種類にはセットパターンがありません｡")});
    }
    prompter.asked.clear();
    // A failed read with its message and file name. The second argument of SetFlow_StyleRead
    // decides only whether it is said: both calls return false, and just the one with 0 shows the
    // text and the file name joined.
    const SetStyleResult refused{false, QStringLiteral("位置ファイルの内容が正しくありません｡"),
                                 QStringLiteral("x.txt")};
    EXPECT_FALSE(SetFlow_StyleRead(refused, 1));
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the conversion goes on silently";
    EXPECT_FALSE(SetFlow_StyleRead(refused, 0));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral(
                  "セットマスター保守|位置ファイルの内容が正しくありません｡\r\nファイル名 = x.txt")});
    EXPECT_TRUE(SetFlow_StyleRead({true, {}, {}}, 0));
}

TEST_F(SetPatternFlow, TheMasterTablesOfACategoryLeaveOutTheOtherCategoriesRecordBookTables)
{
    // Works first, parts second; the two lists returned are in the same order.
    const std::array<QString, 2> files{master(QStringLiteral("作業マスター.mdb")),
                                       master(QStringLiteral("部品マスター.mdb"))};
    const std::optional<std::array<QStringList, 2>> tables = SetFlow_MasterTables(0, files);
    ASSERT_TRUE(tables);
    // An entry carries more after a semicolon, so only the first field is compared as the table
    // name.
    const auto names = [](const QStringList& entries) {
        QStringList out;
        for (const QString& e : entries)
            out << e.section(u';', 0, 0);
        return out;
    };
    EXPECT_TRUE(names((*tables)[1]).contains(QStringLiteral("M部品９７")))
        << (*tables)[1].join(u' ').toStdString();
    EXPECT_FALSE(names((*tables)[1]).contains(QStringLiteral("M部品９８")));
    EXPECT_TRUE(names((*tables)[0]).contains(QStringLiteral("M作業０１")));
    EXPECT_TRUE(prompter.asked.isEmpty());
    // One missing file is enough to get no tables at all, even though the parts file is the same
    // good one as before.
    EXPECT_FALSE(SetFlow_MasterTables(0, {path(QStringLiteral("ない.mdb")), files[1]}));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("セットマスター保守"));
}

TEST_F(SetPatternFlow, AMasterListLoadsIntoTheSnapshotOrIsSaidUnreadable)
{
    snap.sortColumn = {QStringLiteral("コード"), QStringLiteral("コード")};
    ASSERT_TRUE(SetFlow_LoadMaster(snap, 0, QStringLiteral("M作業０１"), QString()));
    const QVariantList codes =
        values(QStringLiteral("作業マスター.mdb"), QStringLiteral("SELECT コード FROM M作業０１"));
    // The size is checked against a direct count of the table, so the test does not depend on how
    // many works the masters hold.
    EXPECT_EQ(snap.master[0].size(), codes.size());
    EXPECT_TRUE(prompter.asked.isEmpty());

    // At the first activation an unreadable table stops the work quietly; later it is said.
    EXPECT_FALSE(SetFlow_LoadMaster(snap, 1, QStringLiteral("Mない"), QString()));
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(runState().WorkAbort);
    // Until here the snapshot has its initial value, which the quiet case above relies on. From
    // now on the same failure must bring a message.
    snap.firstActivate = false;
    EXPECT_FALSE(SetFlow_LoadMaster(snap, 1, QStringLiteral("Mない"), QString()));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("Mないﾏｽﾀｰﾃﾞｰﾀ－ﾍﾞｰｽ"));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("\r\n作業を中断します。")));
    // The flag was up after the quiet failure and the test does not lower it itself, so the second
    // call must end with it down.
    EXPECT_FALSE(runState().WorkAbort);
    EXPECT_EQ(snap.master[0].size(), codes.size()) << "the other list stays";
}

} // namespace
} // namespace lm::test
