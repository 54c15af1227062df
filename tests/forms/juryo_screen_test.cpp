// The weight-tax slip screen's rules over its snapshot, on a job of the test databases: the opening's
// computation, the typed and the trailer's amount, the stamp choice and the stamp table's faults, and the
// print command: the slip first, then the step bit and the tally row, with the questions of a reprint.
#include "juryo_fixture.h"

#include "print/marks.h"
#include "store/db_error.h"

namespace lm::test::juryo_screen_test
{
namespace
{

using namespace lm::forms;

// A passenger car of 1,210 kg falls in three units of 500 kg, the last one begun, so 1,210 / 500 =
// 2.42 counts as 3 and the non-eco rate gives 4,100 × 2 × 3 = 24,600.
TEST_F(JuryoTest, OpensWithTheComputedTaxAndTheDesignatedOssStamp)
{
    addJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    // No answer is scripted before the opening, so this also pins what the eco question leaves
    // behind when the clerk has not answered yes: the NonEco table.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("適用税率確認|この車両はエコカーですか？")});
    EXPECT_EQ(s.table, RateTable::NonEco);
    // An index, not a count of years: 1 is the two-year box, 0 the one-year box, and a later test
    // sets -1 for no choice.
    EXPECT_EQ(s.years, 1);
    EXPECT_EQ(s.cls, ClassPassenger);
    EXPECT_EQ(s.fields[1], 1210);
    EXPECT_EQ(s.tax, 24600) << "4,100 yen × 2 years × 3 units";
    EXPECT_EQ(s.stamps,
              (QStringList{QStringLiteral("1,100円"), QStringLiteral("1,500円"), QStringLiteral("1,800円")}));
    // An index into the stamps above, so 1 is the 1,500 yen stamp.
    EXPECT_EQ(s.stamp, 1);
    EXPECT_EQ(s.name, QStringLiteral("山田太郎"));

    // The reduction applies to the eco table only.
    const JuryoSettings set = settings();
    Table_Choose(s, set, RateTable::Eco);
    // 2,500 × 2 × 3 is 15,000; a quarter off leaves 11,250, and the cut to hundreds gives 11,200.
    // Rounding to the nearest hundred would give 11,300 and fail here.
    Reduction_Choose(s, set, 5, 0);
    EXPECT_EQ(s.tax, 11200) << "2,500 × 2 × 3 less 25%, cut to hundreds";
    // Leaving the eco table must also drop the chosen reduction. 34,200 is the full 5,700 × 2 × 3,
    // so a reduction left standing would show in the amount as well as in the option.
    Table_Choose(s, set, RateTable::Over13);
    EXPECT_EQ(s.reductionOption, kReductionNone);
    EXPECT_EQ(s.tax, 34200);
}

TEST_F(JuryoTest, ATypedAmountStandsUntilAnotherBoxIsClicked)
{
    addJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    const JuryoSettings set = settings();
    s.tax = 15000;
    // The flag marks the amount as the clerk's. The test writes both fields itself, in place of
    // typing into the box.
    s.manualTax = true;
    // The opening already marked box 1, so this click changes no choice and must not recompute.
    // The next click moves to box 0, one year, and replaces the typed amount with 4,100 × 1 × 3 =
    // 12,300.
    Years_Click(s, set, 1);
    EXPECT_EQ(s.tax, 15000) << "the marked box";
    Years_Click(s, set, 0);
    EXPECT_EQ(s.tax, 12300);
    // 1,001 kg is just past two units of 500 kg and so still counts as three, which is why the tax
    // stays at 12,300 although the weight changed.
    Weight_LostFocus(s, set, 1, -1001);
    EXPECT_EQ(s.fields[1], 1001) << "a negative weight turns positive";
    EXPECT_EQ(s.tax, 12300);
    // Field 1 carried the passenger car's weight above. Field 4 belongs to a class that is not
    // chosen, so what is entered there is put back to 0 and cannot reach the tax.
    Weight_LostFocus(s, set, 4, 3000);
    EXPECT_EQ(s.fields[4], 0) << "a field of another class";
    Clear_Click(s, set);
    EXPECT_EQ(s.tax, std::nullopt);
    EXPECT_EQ(s.weight, 0);
}

TEST_F(JuryoTest, ATrailersTypedAmountIsNeverRecomputed)
{
    addJob();
    model.形状コード = 40; // セミトレーラ
    // The changed body code has to be stored before the opening, which reads the model from the
    // database; changing the member alone would leave the screen with an ordinary car.
    writeModel();
    settings::prtIni().cond4.I[settings::prtinit::c4::kTrailerTaxByHand] = 1;
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    EXPECT_EQ(s.bodyKind, 1);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "a trailer is no eco car";
    // With the by-hand setting on, the opening leaves the amount empty instead of computing one.
    EXPECT_EQ(s.tax, std::nullopt);
    s.tax = 50000;
    s.manualTax = true;
    const JuryoSettings set = settings();
    // For the ordinary car of the test before, a change of years recomputes the amount and Clear
    // empties it. Here a new class, a click on the years and Clear must all leave the typed 50,000
    // alone.
    Class_Click(s, set, ClassSmallTruck);
    Years_Click(s, set, 1);
    Clear_Click(s, set);
    EXPECT_EQ(s.tax, 50000);
}

TEST_F(JuryoTest, TheStampFollowsPlaceAndMethod)
{
    addJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    const struct {
        bool designated, counter;
        const char* digits;
    } cases[] = {{false, false, "1100"}, {false, true, "1100"}, {true, false, "1500"}, {true, true, "1800"}};
    // Away from the designated place the method makes no difference and the stamp is 1,100. At the
    // designated place the method decides: 1,500 without the counter, 1,800 with it. The amounts
    // are compared as digits, without the comma and the yen sign.
    for (const auto& c : cases) {
        Method_Choose(s, c.counter);
        Place_Choose(s, c.designated);
        EXPECT_EQ(Stamp_Digits(s.stamps.value(s.stamp)), QString::fromUtf8(c.digits));
    }
    InspectionKind_Click(s, 3);
    EXPECT_FALSE(s.designated) << "継続・持込";
    // The loop's last case left the counter method chosen. Kind 3 turned the place away from
    // designated without losing that choice, so kind 4 comes back to 1,800 and not to 1,500.
    InspectionKind_Click(s, 4);
    EXPECT_TRUE(s.designated);
    EXPECT_EQ(Stamp_Digits(s.stamps.value(s.stamp)), QStringLiteral("1800")) << "the remembered method";
}

TEST_F(JuryoTest, AStampTableOfNoneOrFourRowsClosesTheScreen)
{
    addJob();
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {{"DELETE FROM M登録印紙", "印紙代が登録されていません！"},
                 {"INSERT INTO M登録印紙 (額面) VALUES (2000), (1100), (1500), (1800)",
                  "印紙代が3種類以上登録されています！"}};
    // The cases depend on their order: the first empties the table, so the second's four rows are
    // all it holds.
    for (const auto& c : cases) {
        auto db = dao::Database::open(dbDir + QStringLiteral("/重量税集計.mdb"));
        db->execute(QString::fromUtf8(c.sql));
        // The database is closed before the screen opens, so that the opening reads the table as
        // just changed.
        db->close();
        prompter.asked.clear();
        JuryoSnap s;
        EXPECT_EQ(open(s).end, ScreenEnd::Close);
        EXPECT_EQ(messages(),
                  QStringList{QStringLiteral("登録印紙マスター読み込み|") + QString::fromUtf8(c.message)});
    }
}

// A slip whose period is not chosen is refused, and the message names the entry it lacks, as the
// insurance application's does.
TEST_F(JuryoTest, ASlipWithoutItsPeriodNamesWhatIsMissing)
{
    addJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    // No box marked. The opening had chosen a period, so the test has to take it away.
    s.years = -1;
    // Drops the eco question of the opening, so that the list compared below holds the refusal
    // alone.
    prompter.asked.clear();
    EXPECT_EQ(Juryo_Print(s, settings(), env::now()).end, ScreenEnd::Stay);
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("設定ｴﾗｰ|未入力の項目があります。\n｢有効期間｣")});
}

TEST_F(JuryoTest, TheFirstPrintPutsTheSlipOnPaperThenTheBitAndTheRow)
{
    addJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    s.submission = QDate(2024, 6, 5);
    prompter.asked.clear();
    // A first print has no earlier row to ask about, so the confirmation to load the printer is
    // the one question to answer.
    prompter.answer(AnsOk);
    EXPECT_EQ(Juryo_Print(s, settings(), env::now()).end, ScreenEnd::Close);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("重量税納付書印字確認"));
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("（検査自動車）重量税納付書を印字します。\r\n"
                                                     "ﾌﾟﾘﾝﾀに納付書をｾｯﾄし印字可状態にして下さい。"));
    EXPECT_NE(steps() & print::prog1::WeightTax, 0u);
    const std::optional<JuryoShukeiRec> row = tallyRow();
    ASSERT_TRUE(row);
    // The row takes the moment handed to the print command; comparing with a second call of the
    // clock relies on the test clock standing still.
    EXPECT_EQ(row->印字日, env::now());
    // The zero date stands for a slip not tallied yet, and goes with the mark 0 checked below.
    EXPECT_EQ(row->集計日, dao::zeroDate());
    EXPECT_EQ(row->提出日, QDateTime(QDate(2024, 6, 5), QTime()));
    EXPECT_EQ(row->識別, 0);
    // The row stores the stamp's digits, not the caption 1,500円 shown on the screen.
    EXPECT_EQ(row->登録印紙, QStringLiteral("1500"));
    EXPECT_EQ(row->重量税額.toDouble(), 24600);
    EXPECT_EQ(row->受付店舗, QStringLiteral("本社工場"));
    EXPECT_EQ(row->車両重量, 1210);
    EXPECT_EQ(row->使用者, QStringLiteral("山田太郎"));

    // The tax ends at its item's X.
    const QStringList files = pdfs();
    ASSERT_EQ(files.size(), 1);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(files[0], words));
    // The layout is loaded again to look up where the tax item stands. The lookup answers with an
    // index into the loaded layout, which gives the X to compare.
    print::Layout_Load(QStringLiteral("重量税(関東)"), false);
    int item = 0;
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("納付税額"), item));
    const double x = print::loadedLayout().LayoutX[item];
    const auto tax = std::find_if(words.cbegin(), words.cend(),
                                  [](const PdfWord& w) { return w.text == QStringLiteral("24,600"); });
    ASSERT_NE(tax, words.cend());
    // The amount is right-aligned: the right edge of the printed word, converted from points to
    // millimetres, must meet the item's X within 0.1 mm.
    EXPECT_NEAR(ptToMm(tax->xMax), x, 0.1);
    // The layout kept its submission date; nothing was added to it.
    EXPECT_TRUE(print::Layout_FindItem(QStringLiteral("提出日(日)"), item));
}

// The slip prints and tallies the chassis number and the user as the screen opened on them: another
// workstation's correction since refuses the print before anything is printed or stored, naming it; a box
// the clerk changed is the clerk's, whatever was stored meanwhile.
TEST_F(JuryoTest, AValueTheSlipPrintsChangedElsewhereRefusesThePrintNamingIt)
{
    addJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    s.submission = QDate(2024, 6, 5);
    // Plays the other workstation: it writes the value into both the index and the Kakushu
    // database under the converted registration number. QString::arg fills %1 and leaves %T for
    // exec.
    const auto store = [&](const char* table, const char* column, const QVariant& value) {
        for (const QString& db : {dbname::Index, dbname::Kakushu})
            exec(db, QString::fromUtf8(table),
                 QStringLiteral("UPDATE %T SET %1 = ? WHERE 車両ID = ?").arg(QString::fromUtf8(column)),
                 {value, RegNo_Convert(CarA, 1)});
    };
    // Kept so that the second half can put the chassis number back and leave the user's name as
    // the one difference.
    const QString chassis = s.job.vehicle.車台番号;
    store("F車両", "車台番号", QStringLiteral("NEW-0000999"));
    prompter.asked.clear();
    prompter.answer(AnsOk);
    prompter.answer(AnsNo);
    EXPECT_EQ(Juryo_Print(s, settings(), env::now()).end, ScreenEnd::Stay);
    // Two questions were asked: the loading of the printer was confirmed first, and the changed
    // value was reported after it.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("車台番号【NEW-0000999】")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(steps() & print::prog1::WeightTax, 0u);
    EXPECT_FALSE(tallyRow()) << "nothing stored";
    EXPECT_TRUE(pdfs().isEmpty()) << "nothing printed";

    store("F車両", "車台番号", chassis);
    store("F顧客", "使用者", QStringLiteral("他端末 次郎"));
    // Both the stored name and the box now differ from what the screen opened on. The box wins, so
    // the print goes through and the row gets the clerk's name.
    s.name = QStringLiteral("窓口 三郎");
    prompter.answer(AnsOk);
    EXPECT_EQ(Juryo_Print(s, settings(), env::now()).end, ScreenEnd::Close);
    const std::optional<JuryoShukeiRec> row = tallyRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->使用者, QStringLiteral("窓口 三郎"));
}

TEST_F(JuryoTest, AReprintAnsweredYesNoNoKeepsTheRowsDatesAndMark)
{
    const JuryoShukeiRec before = addPrintedAndTalliedJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    s.submission = QDate(2024, 6, 5);
    prompter.asked.clear();
    // In the order asked: yes to updating the tally, no to a new print date, no to a new tally
    // date, then OK to print.
    for (int a : {AnsYes, AnsNo, AnsNo, AnsOk})
        prompter.answer(a);
    EXPECT_EQ(Juryo_Print(s, settings(), env::now()).end, ScreenEnd::Close);
    const QStringList titles{QStringLiteral("集計更新確認"), QStringLiteral("納付書の印字日"),
                             QStringLiteral("印紙代の集計日"), QStringLiteral("重量税納付書印字確認")};
    QStringList asked;
    for (const MessageRequest& r : prompter.asked)
        asked << r.title;
    EXPECT_EQ(asked, titles);
    EXPECT_EQ(prompter.asked[1].text, QStringLiteral("令和6年05月01日に納付書を印字済みです｡\r\n"
                                                     "印字日を令和6年06月03日に書き換えますか？"));
    const std::optional<JuryoShukeiRec> row = tallyRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->印字日, before.印字日);
    EXPECT_EQ(row->集計日, before.集計日);
    // Kept as well, although the snapshot carries 5 June as its submission date.
    EXPECT_EQ(row->提出日, before.提出日);
    EXPECT_EQ(row->識別, 1);
    EXPECT_EQ(row->重量税額.toDouble(), 24600) << "the other columns are the slip's";
}

TEST_F(JuryoTest, AStampTheTallyProgramPutsOnTheRowDuringThePrintStays)
{
    addPrintedAndTalliedJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    prompter.asked.clear();
    for (int a : {AnsYes, AnsNo, AnsNo, AnsOk})
        prompter.answer(a);
    // While the clerk sets the slip in the printer, the tally program on another computer stamps the row.
    prompter.onAsk = [&](const MessageRequest& r) {
        // The hook runs while the last question is up, after the answers about the dates and
        // before the row is written. A print that wrote back the row as read earlier would wipe
        // out this stamp.
        if (r.title == QStringLiteral("重量税納付書印字確認"))
            exec(QStringLiteral("重量税集計"), QStringLiteral("F重量税集計"),
                 QStringLiteral("UPDATE %T SET 集計日 = ?, 識別 = 2"),
                 {QDateTime(QDate(2024, 6, 3), QTime())});
    };
    EXPECT_EQ(Juryo_Print(s, settings(), env::now()).end, ScreenEnd::Close);
    prompter.onAsk = {};
    const std::optional<JuryoShukeiRec> row = tallyRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->集計日, QDateTime(QDate(2024, 6, 3), QTime()));
    EXPECT_EQ(row->識別, 2);
    EXPECT_EQ(row->重量税額.toDouble(), 24600) << "the slip's own columns";
}

TEST_F(JuryoTest, AReprintNotToBeTalliedLeavesTheRow)
{
    addJob();
    // The step bit makes the job count as printed, which is what brings up the reprint questions.
    setSteps(print::prog1::Registered | print::prog1::WeightTax);
    JuryoShukeiRec before;
    before.車両ID = CarA;
    before.印字日 = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    // 1,000 yen differs from the 24,600 the screen computes, so an overwritten row would show.
    before.重量税額 = vb::Currency::fromDouble(1000);
    writeTallyRow(before);
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    // No to updating the tally skips the two questions about dates; the next answer goes to the
    // print confirmation.
    prompter.answer(AnsNo);
    prompter.answer(AnsOk);
    EXPECT_EQ(Juryo_Print(s, settings(), env::now()).end, ScreenEnd::Close);
    EXPECT_EQ(tallyRow()->重量税額.toDouble(), 1000);
    EXPECT_EQ(pdfs().size(), 1);
}

TEST_F(JuryoTest, APrinterThatCannotBeChosenLeavesNoBitAndNoRow)
{
    addJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    prompter.answer(AnsOk);
    // The printer is missing for this call alone. The bit and the row follow a successful print,
    // so a failure here leaves neither.
    const ScreenOutcome<> end = withoutPrinter([&] { return Juryo_Print(s, settings(), env::now()); });
    EXPECT_EQ(end.end, ScreenEnd::Close);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("ﾌﾟﾘﾝﾀﾄﾞﾗｲﾊﾞがありません｡")));
    EXPECT_EQ(steps() & print::prog1::WeightTax, 0u);
    EXPECT_FALSE(tallyRow());
    EXPECT_TRUE(pdfs().isEmpty());
}

TEST_F(JuryoTest, AMarkThatFailsAfterThePrintSaysPrintedButNotMarked)
{
    addJob();
    JuryoSnap s;
    ASSERT_EQ(open(s).end, ScreenEnd::Stay);
    // An optional, so that the hook can take the lock in the middle of the print and the test can
    // let it go afterwards.
    std::optional<WriteLock> lock;
    prompter.onAsk = [&](const MessageRequest& m) {
        if (m.title == QStringLiteral("重量税納付書印字確認"))
            lock.emplace(dbFile(dbname::Juryo)); // another workstation holds the tally now
    };
    prompter.answer(AnsOk);
    EXPECT_EQ(Juryo_Print(s, settings(), env::now()).end, ScreenEnd::Close);
    // Released before the steps and the row are read back, so that the lock does not stand in the
    // way of the checks.
    lock.reset();
    prompter.onAsk = nullptr;
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("重量税納付書は印字しましたが印字済みの記録ができませんでした｡\r\n"
                             "もう一度印字し直して下さい｡"));
    // Neither the step bit nor the row: the commit held both.
    EXPECT_EQ(steps() & print::prog1::WeightTax, 0u);
    EXPECT_FALSE(tallyRow());
}

TEST_F(JuryoTest, ALightVehicleIsTalliedOnlyWhenTheTallyCountsThem)
{
    // Set before addJob, which stores the model with the job.
    model.・種別 = 2;
    addJob();
    JuryoSnap s;
    ASSERT_EQ(open(s, kModeLight).end, ScreenEnd::Stay);
    EXPECT_EQ(s.tax, 6600) << "3,300 yen × 2 years, no weight";
    EXPECT_EQ(s.inspectionKind, 4);
    prompter.answer(AnsOk);
    EXPECT_EQ(Juryo_Print(s, settings(), env::now()).end, ScreenEnd::Close);
    // The first eleven characters take in the whole bracketed vehicle kind and one character after
    // it, enough to tell this text from the ordinary car's.
    EXPECT_EQ(prompter.asked.last().text.left(11), QStringLiteral("（検査対象軽自動車）重"));
    EXPECT_NE(steps() & print::prog1::WeightTax, 0u);
    // The slip is printed and its step bit set, yet no row is written: for a light vehicle the two
    // do not go together.
    EXPECT_FALSE(tallyRow());
}

TEST_F(JuryoTest, AnUnsetSlipStyleClosesTheScreen)
{
    addJob();
    settings::prtIni().cond4.I[settings::prtinit::c4::kWeightTaxStyle] = StyleNotSet;
    JuryoSnap s;
    EXPECT_EQ(open(s).end, ScreenEnd::Close);
    // One message and no eco question: the style is checked before the opening asks anything about
    // the car.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("重量税納付書様式"));
}

// A rule or command run by the screen answers its own outcome; a read that fails in it is told under the
// screen's title and ends the screen; no job database stays open after either.
TEST_F(JuryoTest, AFailedReadInARuleIsToldAndEndsTheScreen)
{
    addJob();
    int show = 0;
    // The rule opens the index database and does not close it. Its outcome passes through
    // unchanged, and closing the database is left to JuryoFlow_Run.
    EXPECT_EQ(JuryoFlow_Run([&] {
                  EXPECT_EQ(IndexDB_Open(show), 0);
                  return ScreenOutcome<>::stay();
              }),
              ScreenOutcome<>::stay());
    EXPECT_EQ(storeState().IndexDbOpen, 0);
    prompter.asked.clear();
    // The return type is spelled out because the body only throws; without it the lambda would be
    // deduced to return void.
    EXPECT_EQ(JuryoFlow_Run([&]() -> ScreenOutcome<> {
                  EXPECT_EQ(IndexDB_Open(show), 0);
                  throw DbError::fromResult(DbNotFound, QStringLiteral("M登録印紙"),
                                            QStringLiteral("a failed read"));
              }),
              ScreenOutcome<>::close());
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, kJuryoTitle);
    EXPECT_EQ(storeState().IndexDbOpen, 0);
}

} // namespace
} // namespace lm::test::juryo_screen_test
