// The work-instruction sheet's data without its screen: the mark and item tables from the item list and
// the job's mark strings, the default items of an older layout, the parts list, the instruction list, the
// print at the shipped layout's items, and the save over rows another station changed.
#include "base/text_helpers.h"
#include "print/report_layouts.h"
#include "reports/instruction/siji_items.h"
#include "reports/instruction/siji_load.h"
#include "reports/instruction/siji_print.h"
#include "reports/reports_fixture.h"

namespace lm::test
{
namespace
{

using namespace reports;

// The load and print tests go through loaded(); the table and instruction-list tests fill a
// SijiJob by hand and call the builder directly, so a failure there cannot come from the load.
class SijiTest : public ReportsTest
{
protected:
    // The job of CarA loaded as the screen's first activation loads it.
    SijiJob loaded(const Job& j)
    {
        addJob(j);
        // Both layouts are put in place before the load, whatever the kind of the job, so a test
        // can pass in any passenger or goods job.
        for (const QString& name :
             {QStringLiteral("指示書(乗用)(2021)"), QStringLiteral("指示書(貨物)(2021)")})
            shippedLayout(name);
        SijiJob job;
        job.carId = CarA;
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function returning void.
        // After a failed load the caller therefore still gets a job and runs on with it.
        EXPECT_EQ(Siji_Load(job, SijiScreenSettings::current(), {}).end, ScreenEnd::Stay)
            << messages().join(u'\n').toStdString();
        // Closed here so that a test's own reads and writes of the rows do not start with
        // databases held open by the load.
        AllDB_Close();
        return job;
    }
};

TEST_F(SijiTest, MarkTableTakesTheListTheMarksAndTheOneObdMark)
{
    Job j = sampleJob(0);
    // 82 main marks, then the 8 severe-condition marks; no OBD mark stored.
    j.kensa.入検目視 = QString(82, QChar(u'ﾚ')) + QStringLiteral("_$ATCL&/");
    // One character per row: the A belongs to the first of the other inspection items and comes
    // back below in marks[93] and extras[2].
    j.kensa.その他点検記号 = QStringLiteral("A/");
    j.kensa.その他点検名[0] = QStringLiteral("ホイールナット");
    j.kensa.アドバイス[0] = QStringLiteral("タイヤ交換を推奨");
    const SijiJob job = loaded(j);
    EXPECT_EQ(job.itemList, QStringLiteral("NewITM(乗用)(2021).tbl"));
    // 91 list lines, 2 special-structure rows, 5 other rows and 5 advice rows.
    ASSERT_EQ(job.markCount, 91 + 2 + 5 + 5);
    EXPECT_EQ(job.marks[0].mark, QStringLiteral("レ"));
    // The stored string has no character for this line, so everything after it shifts by one:
    // character 82 of the string, the underscore, lands in marks[83].
    EXPECT_EQ(job.marks[82].mark, QStringLiteral("　")) << "item 83, the OBD item, without a mark";
    QString severe;
    for (int i = 83; i < 91; ++i)
        severe += job.marks[i].mark;
    // Character by character: _ becomes ×, $ becomes △, the letters A T C L become full-width, &
    // becomes Ｐ and / becomes ／.
    EXPECT_EQ(severe, QStringLiteral("×△ＡＴＣＬＰ／"));
    // The list lines fill rows 0 to 90, so the special-structure rows are 91 and 92, the other
    // rows start at 93 (91 + 2) and the advice rows at 98 (93 + 5).
    EXPECT_EQ(job.marks[91].item, QStringLiteral("特殊な構造点検(1)記号"));
    EXPECT_EQ(job.marks[93].item, QStringLiteral("その他点検(1)記号"));
    EXPECT_EQ(job.marks[93].mark, QStringLiteral("Ａ"));
    EXPECT_EQ(job.marks[93].colour, QStringLiteral("R"));
    EXPECT_EQ(job.marks[98].item, QString()) << "the advice items hold no mark row";
    // The extras run beside the rows after the list, so an index here is the mark row less 91: 93
    // gives 2 for the first other item, 98 gives 7 for the first advice.
    EXPECT_EQ(job.extras[2].item, QStringLiteral("その他点検(1)項目名"));
    EXPECT_EQ(job.extras[2].text, QStringLiteral("ホイールナット"));
    EXPECT_EQ(job.extras[2].code, QStringLiteral("A"));
    EXPECT_EQ(job.extras[7].item, QStringLiteral("アドバイス(1)項目名"));
    EXPECT_EQ(job.extras[7].text, QStringLiteral("タイヤ交換を推奨"));
    EXPECT_EQ(job.layout, QStringLiteral("指示書(乗用)(2021)"));
}

TEST_F(SijiTest, TablesFollowTheResultsTheWordsAndTheColourSwap)
{
    SijiJob job;
    job.kind = 1;
    // With this bit set the marks come from 整備結果 instead of 入検目視. The two strings differ in every
    // character, so marks[0] shows which one was read: ﾚ would never give 交.
    job.index.進捗状況1 = int32_t(0x80); // maintenance results recorded
    job.kensa.入検目視 = QString(110, QChar(u'ﾚ'));
    job.kensa.整備結果 = QStringLiteral("b") + QString(109, QChar(u'a'));
    // One code for each of the three special-structure rows: an ordinary mark, the code 255, and a
    // letter behind it that must stay unconverted.
    job.kensa.特殊点検記号 = QStringLiteral("_"
                                            "\u00FF"
                                            "A");
    SijiItemSettings s = SijiItemSettings::current(1);
    // Word mode: the underscore that gives × in the other tests gives 交 here.
    s.markMode = 1;
    s.colourSwap = 1;
    SijiItem_Set(job, s);
    EXPECT_EQ(job.marks[0].mark, QStringLiteral("交")) << "the maintenance results, as words";
    EXPECT_EQ(job.marks[0].colour, QStringLiteral("B"));
    // The goods list of 2021 has three special-structure items; a code of 255 ends the conversion.
    const int list = 104 + 1 + 6;
    // list is 111, so the three special-structure rows are 111, 112 and 113, and the whole table
    // has 111 + 3 + 5 + 5 = 124 rows.
    EXPECT_EQ(job.marks[list].mark, QStringLiteral("交"));
    EXPECT_EQ(job.marks[list + 1].mark, QString(QChar(0xFF)));
    // Still the half-width A; the first test, with no 255 in front, gets the full-width Ａ for the
    // same letter.
    EXPECT_EQ(job.marks[list + 2].mark, QStringLiteral("A")) << "kept as stored after the end mark";
    EXPECT_EQ(job.markCount, list + 3 + 5 + 5);
}

TEST_F(SijiTest, AListTooLongForTheMarkTableIsRefusedWithItsName)
{
    // With the 2 + 5 + 5 rows that follow a passenger list, 139 lines would ask for 151 rows.
    QString lines;
    for (int i = 1; i <= 139; ++i)
        lines += QStringLiteral("項目%1,99\r\n").arg(i);
    // Written under the name the builder picks for kind 0, and in code page 932, since the item
    // names are Japanese.
    writeFile(settings::paths().DataDir + QStringLiteral("/NewITM(乗用)(2021).tbl"), cp932::encode(lines));
    SijiJob job;
    // Caught by hand rather than with EXPECT_THROW because the text of the error is checked too;
    // FAIL ends the test if nothing is thrown.
    try {
        SijiItem_Set(job, SijiItemSettings::current(0));
        FAIL() << "refused";
    } catch (const SijiItemError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("NewITM(乗用)(2021).tbl"))) << e.text().toStdString();
    }
    // A kind without a list in the older editions.
    SijiItemSettings old = SijiItemSettings::current(4);
    old.kirokuboVersion = 1;
    // The kind stands in the job as well as in the settings, and the tests keep the two equal.
    job.kind = 4;
    EXPECT_THROW(SijiItem_Set(job, old), SijiItemError);
}

TEST_F(SijiTest, DefaultItemsAreAddedOnlyToALayoutThatLacksThem)
{
    const QString name = QStringLiteral("指示書(乗用)(2021)");
    shippedLayout(name);
    // Read before the call, so the comparison afterwards is byte for byte and would show even a
    // changed blank or line end.
    const QByteArray shipped = readFile(print::layoutFilePath(name));
    print::Layout_Load(name, true);
    SijiDefault_Add(name, 0, 4, 0, true, 1);
    EXPECT_EQ(readFile(print::layoutFilePath(name)), shipped)
        << "the shipped layout already holds every group";

    // An older file with the request lines' last item but not the others: group 3 is left alone.
    layout(QStringLiteral("指示書(古)"),
           {QStringLiteral("依頼欄15,10,146,399"), QStringLiteral("車台番号1,10,20,20")});
    SijiDefault_Add(QStringLiteral("指示書(古)"), 0, 4, 0, false, 0);
    const QStringList after = cp932::decode(readFile(print::layoutFilePath(QStringLiteral("指示書(古)"))))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // What the file held keeps its place and its positions; added items may only follow it.
    EXPECT_EQ(after.mid(0, 2),
              QStringList({QStringLiteral("依頼欄15,10,146,399"), QStringLiteral("車台番号1,10,20,20")}));
    // The added lines are padded into columns, so the expected text has to match blank for blank.
    EXPECT_TRUE(after.contains(QStringLiteral("乗車定員文字            ,10,    250,  313.5")));
    EXPECT_TRUE(after.contains(QStringLiteral("燃料(CNG)               ,10,    230,    331")));
    EXPECT_FALSE(after.contains(QStringLiteral("備考欄1                 ,10,   25.0,  368.0")));
    EXPECT_FALSE(QFile::exists(settings::paths().DataDir + QStringLiteral("/指示書(古).org")));
    int index = 0;
    EXPECT_TRUE(print::Layout_FindItem(QStringLiteral("アドバイス(3)項目名"), index))
        << "the layout was reloaded";
}

TEST_F(SijiTest, PartsBeyondTheSheetsCapacityAreReferredToASeparateSheet)
{
    // Both sides of the limit: 22 parts fit as they are, and the 23rd brings in the notice.
    for (const auto& [count, noted] : {std::pair{23, true}, std::pair{22, false}}) {
        BuhinRec parts;
        for (int i = 0; i < count; ++i) {
            parts.区分[size_t(i)] = QStringLiteral("A");
            parts.部品名[size_t(i)] = QStringLiteral("ｵｲﾙﾌｨﾙﾀｰ%1").arg(i + 1);
            parts.数量[size_t(i)] = 1.5f;
        }
        parts.区分[size_t(count)] = QStringLiteral("B"); // a service part, not of this visit
        parts.部品名[size_t(count)] = QStringLiteral("ﾜｲﾊﾟｰ");
        const QVector<SijiPart> list = Siji_PartsList(parts, 1);
        ASSERT_EQ(list.size(), count);
        // Index 21 is the 22nd entry. With 23 parts the notice takes its place and its quantity is
        // emptied, while the list keeps its length and the 23rd part stays behind it.
        EXPECT_EQ(list[21].text, noted ? kSijiPartsOverflow : QStringLiteral("ｵｲﾙﾌｨﾙﾀｰ22"));
        EXPECT_EQ(list[21].quantity, noted ? QString() : QStringLiteral("1.5  "));
        EXPECT_EQ(list.last().text, QStringLiteral("ｵｲﾙﾌｨﾙﾀｰ%1").arg(count));
    }
}

TEST_F(SijiTest, InstructionListTakesSixtyOfTheWorkLinesAndTheExtraItems)
{
    SijiJob job;
    // Seventy lines less the one customer request leave 69, still more than the sheet takes.
    for (int i = 0; i < 70; ++i) {
        job.work.指示名[size_t(i)] = QStringLiteral("作業%1").arg(i + 1);
        job.work.処置[size_t(i)] = QStringLiteral("_");
    }
    job.work.区分[1] = QStringLiteral("C"); // a customer request: not an instruction
    SijiPrintSettings s = SijiPrintSettings::current();
    QStringList list = Siji_Instructions(job, s);
    // Sixty, not 59: the request is dropped before the cut, so it does not use up one of the sixty
    // places.
    ASSERT_EQ(list.size(), 60);
    EXPECT_EQ(list[0], QStringLiteral("× 作業1"));
    EXPECT_EQ(list[1], QStringLiteral("× 作業3"));

    SijiJob few;
    few.extras[0] = {QStringLiteral("特殊な構造点検(1)項目名"), QStringLiteral("架装"), QStringLiteral("_")};
    few.extras[2] = {QStringLiteral("その他点検(1)項目名"), QStringLiteral("ナット"), QString()};
    // A check mark asks for no work, so this item must not be listed; the next one is left out
    // because its name is only blanks, although its mark would list it.
    few.extras[3] = {QStringLiteral("その他点検(2)項目名"), QStringLiteral("ランプ"), QStringLiteral("ﾚ")};
    few.extras[4] = {QStringLiteral("その他点検(3)項目名"), QStringLiteral("  "), QStringLiteral("_")};
    list = Siji_Instructions(few, s);
    EXPECT_EQ(list, QStringList({QStringLiteral("　 ナット"), QStringLiteral("× 架装")}))
        << "other items first; a blank mark lists with a full-width blank";
    // Switching the other items off leaves the special-structure item in the list.
    s.otherToSiji = 0;
    EXPECT_EQ(Siji_Instructions(few, s), QStringList{QStringLiteral("× 架装")});
}

TEST_F(SijiTest, SheetPrintsAtTheShippedLayoutsItems)
{
    Job j = sampleJob(0);
    j.work.コード[0] = QStringLiteral("001");
    j.work.指示名[0] = QStringLiteral("エンジンオイル交換");
    j.work.処置[0] = QStringLiteral("_");
    // The second work line has the class C, so it must print under 依頼事項 and not as an instruction.
    j.work.コード[1] = QStringLiteral("002");
    j.work.指示名[1] = QStringLiteral("異音の点検");
    j.work.区分[1] = QStringLiteral("C");
    j.parts.区分[0] = QStringLiteral("A");
    j.parts.コード[0] = QStringLiteral("P001");
    j.parts.部品名[0] = QStringLiteral("ｵｲﾙﾌｨﾙﾀｰ");
    j.parts.数量[0] = 1;
    const SijiJob job = loaded(j);
    // Checked before the print, so that a wrong load is not taken for a wrong print.
    ASSERT_EQ(job.work.指示名[0], QStringLiteral("エンジンオイル交換"));
    ASSERT_EQ(job.partsList.size(), 1);
    const SijiInputs in = Siji_InitialInputs(job, SijiScreenSettings::current());
    openRecorder();
    print::Layout_Load(job.layout, false);
    Siji_Prt(job, in, SijiPrintSettings::current(), false);
    EXPECT_EQ(textAt(QStringLiteral("指示項目1")), QStringLiteral("× エンジンオイル交換"));
    EXPECT_EQ(textAt(QStringLiteral("依頼事項1")), QStringLiteral("異音の点検"));
    // One chassis number is printed in two items, and the hyphen goes with the second part.
    EXPECT_EQ(textAt(QStringLiteral("車台番号1")), QStringLiteral("XYZ12"));
    EXPECT_EQ(textAt(QStringLiteral("車台番号2")), QStringLiteral("-3456789"));
    EXPECT_EQ(textAt(QStringLiteral("車両登録番号")), CarA);
    EXPECT_EQ(textAt(QStringLiteral("部品名(1)")), QStringLiteral("ｵｲﾙﾌｨﾙﾀｰ"));
    EXPECT_EQ(textAt(QStringLiteral("部品数量(1)")), QStringLiteral("1.0  "));
    EXPECT_EQ(textAt(QStringLiteral("受付(年)")), QStringLiteral("6"));
    EXPECT_EQ(textAt(QStringLiteral("初度登録(年)")), QStringLiteral("2"));
    EXPECT_EQ(textAt(QStringLiteral("乗車定員1")), QStringLiteral(" 5 "));
    // The sample's load prints as hyphens; a load the master marks as unknown prints empty
    // instead, as the next test shows.
    EXPECT_EQ(textAt(QStringLiteral("最大積載量1")), QStringLiteral("------"));
    // The item name in the mark table is also the name of the layout item at which the mark
    // prints.
    EXPECT_EQ(textAt(job.marks[0].item), QStringLiteral("レ"));

    // A job without plates: no registration number, or the hyphens when so set.
    for (const auto& [dash, plate] : {std::pair{0, QString()}, std::pair{1, QString(21, u'-')}}) {
        // A new document for each round, so that the texts looked up below belong to this print
        // and not to the one before.
        rec.startDoc();
        SijiPrintSettings s = SijiPrintSettings::current();
        s.book.UsedNewPlateLine = dash;
        Siji_Prt(job, in, s, true);
        EXPECT_EQ(textAt(QStringLiteral("車両登録番号")), plate);
        EXPECT_EQ(textAt(QStringLiteral("車両登録番号(備考欄)")), QString());
        // The user's name goes with the plate, while the chassis number still prints.
        EXPECT_EQ(textAt(QStringLiteral("使用者氏名")), QString());
        EXPECT_EQ(textAt(QStringLiteral("車台番号1")), QStringLiteral("XYZ12"));
    }
}

// The values the car model's master does not hold (a second capacity 99, loads 99999, a second gross
// weight 999999) print as nothing, never as their numbers, and make no second values; a load the master
// holds beside an unknown one prints in its bracket with the unknown one empty.
TEST_F(SijiTest, ValuesTheCarModelDoesNotHoldPrintAsNothing)
{
    Job j = sampleJob(0);
    j.model.定員2 = int16_t(kCapacityUnknown);
    j.model.積載量1 = j.model.積載量2 = kLoadUnknown;
    j.model.総重量2 = kGrossWeightUnknown;
    const SijiJob job = loaded(j);
    const SijiInputs in = Siji_InitialInputs(job, SijiScreenSettings::current());
    openRecorder();
    print::Layout_Load(job.layout, false);
    Siji_Prt(job, in, SijiPrintSettings::current(), false);
    EXPECT_EQ(textAt(QStringLiteral("乗車定員1")), QStringLiteral(" 5 "));
    EXPECT_EQ(textAt(QStringLiteral("最大積載量1")), QString());
    // The unknown second weight must not take the known first one with it.
    EXPECT_EQ(textAt(QStringLiteral("車両総重量1")), FormatPattern(3, 1475));
    for (const char* stem : {"乗車定員", "最大積載量", "車両総重量"})
        for (const char* member : {"2_1", "2_2"})
            EXPECT_EQ(textAt(QString::fromUtf8(stem) + QString::fromUtf8(member)), QString())
                << stem << member;
    // The whole page is searched, since a marker could appear at an item not named above. "99999"
    // is also part of 999999 and so covers the gross weight; 99 is sought only in brackets because
    // the bare digits could occur in a proper value.
    for (const printer::PrintOp& op : rec.texts())
        for (const char* marker : {"99999", "(99)", "( 99)"})
            EXPECT_FALSE(op.text.contains(QString::fromUtf8(marker))) << op.text.toStdString();

    // A second load the master holds: the pair prints it, the unknown first load stays empty.
    ShashuRec model = j.model;
    // The copy still has the unknown first load, so only one side of the pair becomes known.
    model.積載量2 = 350;
    write([&](int& m) { return Shashu_Access(ModeWrite, model, m); });
    AllDB_Close();
    // A fresh job is loaded because the first one still holds the model values read before the
    // write.
    SijiJob second;
    second.carId = CarA;
    ASSERT_EQ(Siji_Load(second, SijiScreenSettings::current(), {}).end, ScreenEnd::Stay);
    AllDB_Close();
    rec.startDoc();
    Siji_Prt(second, Siji_InitialInputs(second, SijiScreenSettings::current()), SijiPrintSettings::current(),
             false);
    // The two items are joined so that the test does not depend on which of them carries the
    // bracketed value.
    const QString pair =
        textAt(QStringLiteral("最大積載量2_1")) + u'|' + textAt(QStringLiteral("最大積載量2_2"));
    EXPECT_TRUE(pair.contains(FormatPattern(4, 350))) << pair.toStdString();
    EXPECT_FALSE(pair.contains(QStringLiteral("99999"))) << pair.toStdString();
}

TEST_F(SijiTest, SaveWritesOnlyItsValuesOverWhatOthersStoredAndLeavesTheMarkToThePrint)
{
    const SijiJob loadedJob = loaded(sampleJob(0));
    SijiJob job = loadedJob;
    SijiInputs in = Siji_InitialInputs(job, SijiScreenSettings::current());
    in.mileage = 41000;
    in.reception = QDate(2024, 6, 3);
    // Another station changes the vehicle and the customer after this screen read them.
    {
        // Each row is read, changed in one column and written back whole, so the other columns
        // keep their stored values.
        SharyoRec other = stored(keyed<SharyoRec>(), Sharyo_Access);
        other.車台番号 = QStringLiteral("NEW-1");
        write([&](int& m) { return Sharyo_Access(ModeWrite, other, m); });
        KokyakuRec customer = stored(keyed<KokyakuRec>(), Kokyaku_Access);
        customer.依頼者電話 = QStringLiteral("090-1111-2222");
        write([&](int& m) { return Kokyaku_Access(ModeWrite, customer, m); });
        IndexRec idx = stored(keyed<IndexRec>(), Index_Access);
        idx.進捗状況1 |= 0x2;
        write([&](int& m) { return Index_Access(ModeWrite, idx, m); });
        AllDB_Close();
    }
    ASSERT_EQ(Siji_Save(job, in), DbOk);
    const SharyoRec v = stored(keyed<SharyoRec>(), Sharyo_Access);
    EXPECT_EQ(v.車台番号, QStringLiteral("NEW-1")) << "the other station's change stays";
    EXPECT_EQ(v.走行距離[1], 41000);
    EXPECT_EQ(v.走行距離[0], 41000);
    EXPECT_EQ(v.検査時走行距離[1], 41000);
    EXPECT_EQ(stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者電話, QStringLiteral("090-1111-2222"));
    IndexRec idx = stored(keyed<IndexRec>(), Index_Access);
    // 0x2 is the other station's bit, kept by the save. 0x80000, the printed mark, is still
    // missing here and is added only by Siji_MarkPrinted below.
    EXPECT_EQ(uint32_t(idx.進捗状況1), 0x1u | 0x2 | 0x8) << "the save sets no printed mark";
    EXPECT_EQ(idx.受付日.date(), QDate(2024, 6, 3));
    // Siji_Save also brings the caller's job up to date, so the screen goes on with the merged
    // row.
    EXPECT_EQ(job.vehicle.車台番号, QStringLiteral("NEW-1")) << "the screen holds what was stored";
    ASSERT_EQ(Siji_MarkPrinted(CarA), DbOk);
    EXPECT_EQ(uint32_t(stored(keyed<IndexRec>(), Index_Access).進捗状況1), 0x1u | 0x2 | 0x8 | 0x80000);
}

// The boxes the clerk left as they showed at opening write nothing: another station's expiry, inspection
// date and mileage, stored after this screen opened, stay; a box the clerk changed is written.
TEST_F(SijiTest, BoxesLeftAsShownKeepWhatAnotherStationStoredMeanwhile)
{
    struct Case {
        const char* what;
        std::function<void(SijiInputs&)> typed;
        QDate expiry, inspection;
        int32_t mileage;
    };
    const QDate expiry(2027, 3, 31), inspected(2024, 5, 30);
    // In each case a typed box is expected with its typed value and the others with what the other
    // station stored.
    const QVector<Case> cases{
        {"printed without touching a box", [](SijiInputs&) {}, expiry, inspected, 77777},
        {"only the mileage typed", [](SijiInputs& in) { in.mileage = 41000; }, expiry, inspected, 41000},
        {"only the expiry typed", [](SijiInputs& in) { in.expiry = QDate(2026, 12, 1); }, QDate(2026, 12, 1),
         inspected, 77777},
    };
    // Loaded once; each round puts the rows back and works on a copy, so no case sees what the one
    // before it saved.
    const SijiJob opened = loaded(sampleJob(0));
    for (const Case& c : cases) {
        {
            // The rows as the screen read them.
            Job sample = sampleJob(0);
            write([&](int& m) { return Sharyo_Access(ModeWrite, sample.vehicle, m); });
            write([&](int& m) { return Kensa_Access(ModeWrite, sample.kensa, m); });
            AllDB_Close();
        }
        SijiJob job = opened;
        // Taken before the other station writes: shown is what the save compares the boxes with,
        // and in starts equal to it, so only the typed box counts as changed.
        job.shown = Siji_InitialInputs(job, SijiScreenSettings::current());
        SijiInputs in = job.shown;
        c.typed(in);
        {
            SharyoRec v = stored(keyed<SharyoRec>(), Sharyo_Access);
            v.車検満了日 = QDateTime(expiry, QTime(0, 0));
            // A mileage that is neither typed nor shown, so the check can tell a kept value from a
            // written one.
            v.走行距離[0] = v.走行距離[1] = 77777;
            write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
            KensaRec k = storedKensa();
            k.点検日 = QDateTime(inspected, QTime(0, 0));
            write([&](int& m) { return Kensa_Access(ModeWrite, k, m); });
            AllDB_Close();
        }
        // In the second case 41000 differs from the shown mileage and replaces 77777, while the
        // expiry equals the shown one and so 2027-03-31 stays, even though the box holds another
        // date.
        ASSERT_EQ(Siji_Save(job, in), DbOk) << c.what;
        const SharyoRec v = stored(keyed<SharyoRec>(), Sharyo_Access);
        EXPECT_EQ(v.車検満了日.date(), c.expiry) << c.what;
        EXPECT_EQ(v.走行距離[0], c.mileage) << c.what;
        EXPECT_EQ(v.走行距離[1], c.mileage) << c.what;
        // No case types the inspection date, so the other station's date must remain in all of
        // them.
        EXPECT_EQ(storedKensa().点検日.date(), c.inspection) << c.what;
    }
}

} // namespace
} // namespace lm::test
