// Registering the sheet: the records and step bits written in one transaction, the bits of other screens
// kept, and nothing stored (the sheet unchanged and still marked changed) when a write fails, a lock
// refuses or the user goes back at the mileage question.
#include "jobs/record_sheet/mark_display.h"
#include "jobs/record_sheet/mark_entry.h"
#include "jobs/record_sheet/sheet_fixture.h"
#include "jobs/record_sheet/sheet_lists.h"
#include "jobs/record_sheet/sheet_save.h"
#include "print/marks.h"
#include "store/sagyo_buhin_table.h"
#include "support/stored_row.h"

namespace lm::test::sheet_save_test
{
namespace
{

using namespace seibi;
namespace p1 = print::prog1;
namespace p2 = print::prog2;

// Each test opens a sheet, changes it or the stored rows behind its back, runs Sheet_Register and
// compares what the database then holds. Tests of a refused save compare databases() before and
// after, and look at the sheet's own state as well.
class SheetSave : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        styleFiles(QStringLiteral("乗用"), QStringLiteral("(2007)"), 82);
    }
    // The sheet opened on the job; with parts entered, the visit's parts line P900 of kind `kind`.
    SheetSession opened(int mode, uint32_t flags1, uint32_t flags2 = 0,
                        const QString& kind = QStringLiteral("A"))
    {
        addJob(0, flags1, flags2, QString(90, u'ﾚ'));
        // The parts line is stored just when the step bit says so, which keeps the job's word and
        // its rows in agreement.
        if (flags1 & p1::Parts) {
            // Registered parts lines of the visit.
            BuhinRec b;
            b.車両ID = CarA;
            b.入庫回数 = 1;
            b.コード[0] = QStringLiteral("P900");
            b.部品名[0] = QStringLiteral("ワイパーゴム");
            b.数量[0] = 2;
            b.区分[0] = kind;
            int msg = 0;
            EXPECT_EQ(Buhin_Access(ModeWrite, b, msg), DbOk);
            AllDB_Close();
        }
        // Opening comes last, once the job and its parts line are stored. What a test stores after
        // this point is unknown to the sheet and so stands for another workstation's change.
        SheetSession x = session(mode);
        EXPECT_TRUE(Sheet_Open(x, context()));
        return x;
    }
    void replace(SheetState& s, int item)
    {
        // The same steps as the clerk's: click the item's label, choose the mark, commit it. × is
        // the form shown and _ the form stored, so tests look for _ in the record.
        Label_Click(s, LabelArray::Label2, item);
        Popup_Apply(s, QStringLiteral("×"), QStringLiteral("_"));
        Marks_Commit(s);
    }
};

TEST_F(SheetSave, AcceptanceInspectionStoresMarksAndSetsItsBits)
{
    SheetSession x = opened(ModeMokushi, p1::Registered);
    replace(x.s, 5);
    // Another workstation records measurement keys while the sheet is open.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = 進捗状況1 | 256"));
    // The update above came after the sheet was opened, so the word the sheet loaded lacks that
    // bit. Writing the loaded word back would erase it; the sheet's bits have to be applied to the
    // word as stored now.
    ASSERT_TRUE(Sheet_Register(x.s));
    const KensaRec k = storedKensa();
    // Position 5 is the replaced item and the five before it keep their ticks. In this mode the
    // same mark also reaches 整備結果.
    EXPECT_EQ(k.入検目視.at(5), u'_');
    EXPECT_EQ(k.入検目視.mid(0, 5), QStringLiteral("ﾚﾚﾚﾚﾚ"));
    EXPECT_EQ(k.整備結果.at(5), u'_');
    EXPECT_EQ(flags1(), p1::Registered | p1::AcceptVisual | p1::MeasureKeys);
    EXPECT_EQ(flags2() & p2::AcceptSheet, p2::AcceptSheet);
    EXPECT_EQ(flags2() & p2::AcceptVisualGaps, 0u) << "every item is marked";
    EXPECT_FALSE(x.s.DataChanged);
    EXPECT_EQ(uint32_t(x.s.index.進捗状況1), p1::Registered | p1::AcceptVisual | p1::MeasureKeys)
        << "the sheet takes the stored row";
}

TEST_F(SheetSave, TheRowsKeepWhatAnotherStationStoredWhileTheSheetWasOpen)
{
    // The sheet and the other station touch different columns, different marks and different parts
    // lines, so both sides' changes can be kept and the save must succeed.
    SheetSession x = opened(ModeSeibi, p1::Registered | p1::Parts);
    replace(x.s, 5);
    x.s.f.ImNumber1[2] = 45000;
    x.s.f.ImNumber1[3] = 45000;
    // Meanwhile another workstation issues the certificate, stores the inspection expiry and the
    // second item's acceptance mark, and adds a parts line at the end of the visit's lines.
    const QString key = RegNo_Convert(CarA, 1);
    exec(dbname::Index, QStringLiteral("F検査"),
         QStringLiteral("UPDATE %T SET 適合証交付番号 = 4242, 入検目視 = ? WHERE 車両ID = ?"),
         {QStringLiteral("ﾚx") + QString(88, u'ﾚ'), key + QStringLiteral("1")});
    exec(dbname::Index, QStringLiteral("F車両"),
         QStringLiteral("UPDATE %T SET 車検満了日 = ? WHERE 車両ID = ?"),
         {QDateTime(QDate(2027, 3, 31), QTime()), key});
    // The first line repeats what opened() stored, so P901 is the other station's single change.
    // The sheet never loaded it, and writing back the sheet's one-line list as it stands would
    // drop it.
    BuhinRec two;
    two.コード[0] = QStringLiteral("P900");
    two.部品名[0] = QStringLiteral("ワイパーゴム");
    two.数量[0] = 2;
    two.区分[0] = QStringLiteral("A");
    two.コード[1] = QStringLiteral("P901");
    two.部品名[1] = QStringLiteral("他端末の部品");
    two.数量[1] = 1;
    two.区分[1] = QStringLiteral("A");
    storePartsLinesElsewhere(CarA, 1, two);
    ASSERT_TRUE(Sheet_Register(x.s)) << messages().join(u'\n').toStdString();
    const KensaRec k = storedKensa();
    EXPECT_EQ(k.適合証交付番号, 4242);
    EXPECT_EQ(k.入検目視.at(1), u'x') << "another station's mark";
    EXPECT_EQ(k.整備結果.at(5), x.s.ResultMarks[0].at(5)) << "the sheet's own mark";
    // Without this check the comparison above would also pass if the item had kept its tick on
    // both sides.
    EXPECT_NE(k.整備結果.at(5), u'ﾚ');
    const auto v = test::StoredRowOf<SharyoRec>(CarA);
    const auto b = test::StoredRowOf<BuhinRec>(CarA);
    EXPECT_EQ(v.車検満了日.date(), QDate(2027, 3, 31));
    EXPECT_EQ(v.走行距離[1], 45000);
    EXPECT_EQ(b.コード[1].trimmed(), QStringLiteral("P901")) << "the line added meanwhile";
}

// The visit's lines as another workstation stores them: P900 (quantity `qty`) and, if given, a second line.
BuhinRec elsewhereLines(float qty, const QString& secondCode = QString())
{
    BuhinRec b;
    b.コード[0] = QStringLiteral("P900");
    b.部品名[0] = QStringLiteral("ワイパーゴム");
    b.数量[0] = qty;
    b.区分[0] = QStringLiteral("A");
    // Without a second code the visit has P900 alone, which lets a test change just its quantity.
    if (!secondCode.isEmpty()) {
        b.コード[1] = secondCode;
        b.部品名[1] = QStringLiteral("他端末の部品");
        b.数量[1] = 1;
        b.区分[1] = QStringLiteral("A");
    }
    return b;
}

// The parts list shows a line's 区分 trimmed ("A" when empty): a list left alone writes that form back
// nowhere, so a line another workstation changed meanwhile keeps its change (it is no change on both).
TEST_F(SheetSave, APartsListLeftAloneKeepsALineAnotherStationChangedOverTheFormItShows)
{
    SheetSession x = opened(ModeSeibi, p1::Registered | p1::Parts, 0, QString()); // shown as 今回 ("A")
    replace(x.s, 5);
    // Starting from the stored row changes the quantity from 2 to 3 and leaves 区分 empty. If the A
    // on the sheet counted as a change against that empty value, the line would be changed on both
    // sides and the save refused.
    BuhinRec there = test::StoredRowOf<BuhinRec>(CarA);
    there.数量[0] = 3;
    storePartsLinesElsewhere(CarA, 1, there);
    ASSERT_TRUE(Sheet_Register(x.s)) << messages().join(u'\n').toStdString();
    const auto stored = test::StoredRowOf<BuhinRec>(CarA);
    EXPECT_EQ(stored.数量[0], 3.0f) << "the other's change of the line";
}

TEST_F(SheetSave, PartsLinesAddedOnTwoStationsAreBothKept)
{
    SheetSession x = opened(ModeSeibi, p1::Registered | p1::Parts);
    // The sheet adds P950 as the second line while another workstation adds P901 as its second line.
    ASSERT_TRUE(BuhinRow_Append(x.s, QStringLiteral("P950"), QStringLiteral("ブレーキパッド"), 1,
                                QStringLiteral("A")));
    storePartsLinesElsewhere(CarA, 1, elsewhereLines(2, QStringLiteral("P901")));
    ASSERT_TRUE(Sheet_Register(x.s)) << messages().join(u'\n').toStdString();
    const auto b = test::StoredRowOf<BuhinRec>(CarA);
    // The codes are gathered in stored order, so the comparison proves their places as well as
    // their presence. Both stations used the second place: the other's P901 keeps it and the
    // sheet's P950 moves to the third.
    QStringList codes;
    for (const QString& c : b.コード)
        if (!c.trimmed().isEmpty())
            codes << c.trimmed();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("P900"), QStringLiteral("P901"), QStringLiteral("P950")}))
        << "the other station's line after the line it follows there";
}

TEST_F(SheetSave, APartsLineChangedOnBothStationsIsRefusedWithTheLineNamed)
{
    SheetSession x = opened(ModeSeibi, p1::Registered | p1::Parts);
    // The line was opened with quantity 2. The sheet now says 3 and the other station 5, so
    // neither value can be taken without losing the other.
    x.s.buhinRows[0].qty = 3;
    storePartsLinesElsewhere(CarA, 1, elsewhereLines(5));
    // Taken after the other station's write, so any difference found later could come from
    // Sheet_Register alone.
    const QByteArray before = databases();
    EXPECT_FALSE(Sheet_Register(x.s));
    EXPECT_EQ(databases(), before) << "nothing written";
    EXPECT_EQ(x.s.buhinRows[0].qty, 3.0f) << "the sheet keeps what was typed";
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(
        messages().last().contains(QStringLiteral("部品【P900 ワイパーゴム】は他の端末で変更されています｡")))
        << messages().last().toStdString();
}

TEST_F(SheetSave, AFailedPartsWriteStoresNothingAndKeepsTheSheetChanged)
{
    SheetSession x = opened(ModeMokushi, p1::Registered | p1::Parts);
    replace(x.s, 5);
    // The code has 17 characters and its write is refused. The mark replaced above is a good
    // change, so an unchanged database shows that it is not stored on its own when a parts line
    // fails.
    x.s.buhinRows.append({1, QStringLiteral("P1234567890123456"), QStringLiteral("長すぎるコード"), 1,
                          QStringLiteral("今回"), QStringLiteral("A")});
    const QByteArray before = databases();
    const KensaRec kensaBefore = x.s.kensa;
    EXPECT_FALSE(Sheet_Register(x.s));
    EXPECT_EQ(databases(), before);
    // Still marked changed, so that the clerk's entries are not taken for stored and can be
    // registered again.
    EXPECT_TRUE(x.s.DataChanged);
    EXPECT_EQ(x.s.kensa, kensaBefore) << "the sheet keeps its records";
    EXPECT_FALSE(messages().isEmpty()) << "the accessor reported the refusal";
}

TEST_F(SheetSave, ARefusedSaveRepeatedStoresWhatOneSaveStores)
{
    SheetSession x = opened(ModeMokushi, p1::Registered);
    replace(x.s, 5);
    x.s.f.ImNumber1[2] = 45000;
    x.s.f.ImNumber1[3] = 45000;
    {
        // The lock lives for this block alone: the first save meets it and fails, the second runs
        // after its release.
        WriteLock lock(dbFile(dbname::Index));
        EXPECT_FALSE(Sheet_Register(x.s));
    }
    EXPECT_TRUE(x.s.DataChanged);
    // The refused attempt must leave nothing half applied in the sheet. The second save then gives
    // the same bits, mark and mileages as a single save would.
    ASSERT_TRUE(Sheet_Register(x.s));
    EXPECT_EQ(flags1(), p1::Registered | p1::AcceptVisual);
    EXPECT_EQ(storedKensa().入検目視.at(5), u'_');
    SharyoRec v;
    v.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, msg), DbOk);
    EXPECT_EQ(v.走行距離[1], 45000);
    EXPECT_EQ(v.走行距離[0], 45000);
}

TEST_F(SheetSave, GoingBackAtTheMileageQuestionStoresNothing)
{
    SheetSession x = opened(ModeSeibi, p1::Registered | p1::AcceptVisual);
    x.s.PrevMileage = 50000;
    // 42000 is below the previous 50000, which is what brings up the question.
    x.s.f.ImNumber1[2] = 42000;
    const QByteArray before = databases();
    // The question asks whether to go back to the entry, so 6 (Yes) gives up the save and 7 (No)
    // goes on with it.
    prompter.answer(6);
    EXPECT_FALSE(Sheet_Register(x.s));
    EXPECT_EQ(
        messages().last(),
        QStringLiteral("前回走行距離と今回走行距離の整合性確認|今回の点検時走行距離が前回より少ないですが\r\n"
                       "登録処理を中止して入力処理へ戻りますか？"));
    EXPECT_EQ(databases(), before);
    prompter.answer(7);
    EXPECT_TRUE(Sheet_Register(x.s)) << "No registers";
}

TEST_F(SheetSave, FreeNamesKeepTheirPlacesWithACaretInside)
{
    SheetSession x = opened(ModeMokushi, p1::Registered);
    // Boxes 180 to 182 are names 0 to 2. The half-width ^ is stored as the full-width ＾, and the
    // two names after it must not shift because of it.
    x.s.box(BoxArray::imText2, 180).text = QStringLiteral("A^B");
    x.s.box(BoxArray::imText2, 181).text = QStringLiteral("ワイパー");
    x.s.box(BoxArray::imText2, 182).text = QStringLiteral("ホーン");
    ASSERT_TRUE(Sheet_Register(x.s));
    const KensaRec k = storedKensa();
    EXPECT_EQ(k.その他点検名[0], QStringLiteral("A＾B"));
    EXPECT_EQ(k.その他点検名[1], QStringLiteral("ワイパー"));
    EXPECT_EQ(k.その他点検名[2], QStringLiteral("ホーン"));
}

TEST_F(SheetSave, ReplacementPartsModeStoresNoWorkAndKeepsTheSecondWord)
{
    SheetSession x = opened(ModeBuhin, p1::Registered, p2::KindPassenger);
    // The work line is stored after the sheet was opened, so the sheet's own work list does not
    // have it. A save that wrote that list in this mode would wipe the line.
    SagyoRec w;
    w.車両ID = CarA;
    w.入庫回数 = 1;
    w.コード[0] = QStringLiteral("001");
    w.指示名[0] = QStringLiteral("別の画面の作業");
    int msg = 0;
    ASSERT_EQ(Sagyo_Access(ModeWrite, w, msg), DbOk);
    AllDB_Close();
    x.s.buhinRows.append({1, QStringLiteral("P001"), QStringLiteral("エンジンオイル"), 4,
                          QStringLiteral("今回"), QStringLiteral("A")});
    ASSERT_TRUE(Sheet_Register(x.s));
    // The first word gains the parts bit and nothing else; the second stays exactly as the job was
    // added.
    EXPECT_EQ(flags1(), p1::Registered | p1::Parts);
    EXPECT_EQ(flags2(), p2::KindPassenger);
    BuhinRec b;
    b.車両ID = CarA;
    b.入庫回数 = 1;
    ASSERT_EQ(Buhin_Access(ModeRead, b, msg), DbOk);
    EXPECT_EQ(b.部品名[0], QStringLiteral("エンジンオイル"));
    EXPECT_EQ(b.数量[0], 4.0f);
    ASSERT_EQ(Sagyo_Access(ModeRead, w, msg), DbOk);
    EXPECT_EQ(w.指示名[0], QStringLiteral("別の画面の作業")) << "the work lines were not written";
}

// f1 and f2 are the step words before, want1 and want2 the words expected after. work and parts
// are numbers of rows; accept and result are the marks the sheet holds at the moment of saving.
struct BitsCase {
    const char* name;
    int mode;
    uint32_t f1, f2;
    bool listChanged, printOpened, resultsOnOpen;
    int work, parts;
    QString accept, result;
    uint32_t want1, want2;
};

TEST(StepBits, EachModeChangesOnlyItsOwnBits)
{
    // Siji and SijiPrinted differ in two ways. A changed list whose print was not opened loses
    // 0x80000, while an opened print keeps it. The blank in "ﾚ " sets 0x20 in the second word, and
    // "ﾚﾚ" clears a 0x20 that was there. Buhin leaves the same 0x20 alone, since the marks are not
    // that mode's to judge.
    const BitsCase cases[] = {
        {"Siji", ModeSiji, 0x80000, 0, true, false, false, 1, 0, QStringLiteral("ﾚ "), QString(), 0x8, 0x20},
        {"SijiPrinted", ModeSiji, 0x80000, 0x20, true, true, false, 1, 0, QStringLiteral("ﾚﾚ"), QString(),
         0x80008, 0},
        {"SijiAfterResults", ModeSiji, 0x80, 0, false, false, false, 0, 0, QStringLiteral(":"), QString(),
         0x88, 0x80},
        {"Buhin", ModeBuhin, 0, 0x20, false, false, false, 0, 2, QString(), QString(), 0x10, 0x20},
        {"Mokushi", ModeMokushi, 0x80000, 0, true, false, true, 0, 0, QStringLiteral("ﾚﾚ"), QString(), 0x60,
         0x100},
        {"Seibi", ModeSeibi, 0x80040, 0, true, false, false, 2, 1, QString(), QStringLiteral("aq"), 0xD8,
         0x80},
        {"Irai", ModeIrai, 0, 0, false, false, false, 1, 0, QString(), QString(), 0, 0x800},
    };
    for (const BitsCase& c : cases) {
        SheetState s;
        s.inputMode = c.mode;
        s.SijiListChanged = c.listChanged;
        s.PrintOpened = c.printOpened;
        s.ResultsOnOpen = c.resultsOnOpen;
        // Empty rows are enough here, as the cases vary how many lines there are and not what they
        // say.
        s.sagyoRows.resize(c.work);
        s.buhinRows.resize(c.parts);
        s.AcceptMarks[0] = c.accept;
        s.ResultMarks[0] = c.result;
        // The words are handed in apart from the sheet's state, as Sheet_Register needs to apply
        // the bits to what is stored and not to what was loaded. No database takes part in this
        // test.
        const StepWords w = StepBits_Apply(s, {int32_t(c.f1), int32_t(c.f2)});
        EXPECT_EQ(uint32_t(w.flags1), c.want1) << c.name;
        EXPECT_EQ(uint32_t(w.flags2), c.want2) << c.name;
    }
}

} // namespace
} // namespace lm::test::sheet_save_test
