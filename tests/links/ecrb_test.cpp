// The e-CRB link: a file's values applied to the job's records (marks, other items with their timings,
// pads and treads with their input timing, mileage, progress bits), whole imports into the job
// databases with the archive folders by outcome and the busy flag, and the vehicle file's bytes.
#include "links/ecrb.h"

#include "links_fixture.h"
#include "print/box_limits.h"
#include "settings/prtinit_keys.h"

#include <QFile>
#include <QFileInfo>
#include <functional>

namespace lm::test
{
namespace
{

using namespace links;

// The region is padded to four characters with full-width spaces and blanks separate the parts.
// File names carry this ID unchanged, while the handheld frame in the last test drops the
// separating blanks.
const QString kEcrbCar = QStringLiteral("品川　　 500 さ 1234");

// A record set as the import finds it: a job at visit 1 without marks.
struct Records {
    // Both mark strings start with two plain ﾚ rather than empty, so a test that needs a record
    // without marks has to blank them itself, as the progress test does.
    IndexRec index;
    SharyoRec car;
    KensaRec kensa;
    Records()
    {
        index.入庫回数 = 1;
        kensa.入検目視 = QStringLiteral("ﾚﾚ");
        kensa.整備結果 = QStringLiteral("ﾚﾚ");
    }
};

// Sets the stage alone. The other values stay empty, which the rules read as not given, so a test
// fills in just what it is about.
ECrbFileValues fileWith(int timing)
{
    ECrbFileValues v;
    v.timing = timing;
    return v;
}

// The wheel number carries axle and side: 0 is the left wheel of 前々軸, 3 the right one of 前後軸, 7
// the right one of 後々軸. Number 8 lies past the last wheel and gives the item name back without a
// suffix.
TEST(EcrbRules, WheelLabelsAndItemTimings)
{
    EXPECT_EQ(ECRB_WheelLabel(0, QStringLiteral("パッド残厚")), QStringLiteral("パッド残厚(左)(前々軸)"));
    EXPECT_EQ(ECRB_WheelLabel(7, QStringLiteral("タイヤ残溝")), QStringLiteral("タイヤ残溝(右)(後々軸)"));
    EXPECT_EQ(ECRB_WheelLabel(3, QStringLiteral("x")), QStringLiteral("x(右)(前後軸)"));
    EXPECT_EQ(ECRB_WheelLabel(8, QStringLiteral("x")), QStringLiteral("x"));
    KensaRec k;
    ECRB_SetItemTiming(1, k, true, false, false);
    ECRB_SetItemTiming(2, k, false, true, false);
    ECRB_SetItemTiming(8, k, false, false, false);
    ECRB_SetItemTiming(30, k, true, true, true);
    // Items count from 1 and 30 is the last. This call for item 31 must neither fail nor fall back
    // on item 30, whose mark timing is checked below and still has to be 255.
    ECRB_SetItemTiming(31, k, true, false, false);
    EXPECT_EQ(k.その他の点検項目①入力タイミング, 0);
    EXPECT_EQ(k.その他の点検記号②入力タイミング, 2);
    EXPECT_EQ(k.その他の点検項目②入力タイミング, 0);
    EXPECT_EQ(k.その他の点検記号08入力タイミング, 1);
    EXPECT_EQ(k.その他の点検記号30入力タイミング, 255);
}

// One mark string feeds two columns. For ﾚSﾚ the maintenance result takes it as it is, while the
// acceptance column gets a blank in place of S, so the third mark stays at the third item.
TEST(EcrbRules, MarksOtherItemsAndMileage)
{
    Records r;
    ECrbFileValues v = fileWith(1);
    v.accept = QStringLiteral("ﾚSﾚ");
    // Names and marks alternate between semicolons, with one at both ends: 名前A has ﾚ and 名前B has
    // S. The marks are then stored joined as ﾚS, one character per item in the order of the names.
    v.other = QStringLiteral(";名前A;ﾚ;名前B;S;");
    v.mileage = QStringLiteral("abc");
    r.car.走行距離[0] = 4321;
    ECRB_Apply(v, r.index, r.car, r.kensa, 0);
    EXPECT_EQ(r.kensa.入検目視, QStringLiteral("ﾚ ﾚ"));
    EXPECT_EQ(r.kensa.整備結果, QStringLiteral("ﾚSﾚ"));
    EXPECT_EQ(r.kensa.その他点検名[0], QStringLiteral("名前A"));
    EXPECT_EQ(r.kensa.その他点検名[1], QStringLiteral("名前B"));
    EXPECT_EQ(r.kensa.その他点検記号, QStringLiteral("ﾚS"));
    // Item 1 with ﾚ gets timing 0 for name and mark, item 2 with S gets mark timing 2, and item 3,
    // which the file does not name, has 255 as its name timing.
    EXPECT_EQ(r.kensa.その他の点検項目①入力タイミング, 0);
    EXPECT_EQ(r.kensa.その他の点検記号①入力タイミング, 0);
    EXPECT_EQ(r.kensa.その他の点検記号②入力タイミング, 2);
    EXPECT_EQ(r.kensa.その他の点検項目③入力タイミング, 255);
    EXPECT_EQ(r.car.走行距離[1], 4321) << "a mileage passed over copies the stored one";
    EXPECT_EQ(ECRB_Refusal(v), QStringLiteral("走行距離[abc]は距離(0～999999km)として扱えません｡"))
        << "the import refuses such a file before it applies it";

    // Text without any semicolon holds no pair of name and mark, so the stored name and mark must
    // survive. The timings are still worked out again, here 2 from the stored S.
    Records one;
    one.kensa.その他点検名[0] = QStringLiteral("残る");
    one.kensa.その他点検記号 = QStringLiteral("S");
    ECrbFileValues name = fileWith(1);
    name.other = QStringLiteral("名前だけ");
    ECRB_Apply(name, one.index, one.car, one.kensa, 0);
    EXPECT_EQ(one.kensa.その他点検名[0], QStringLiteral("残る"));
    EXPECT_EQ(one.kensa.その他の点検記号①入力タイミング, 2) << "timings recomputed from the stored marks";

    // The loop builds 31 pairs, N0 to N30, one more than the 30 items a record has. The apply step
    // reports this by throwing; the import test below uses the same list to show what becomes of
    // such a file.
    Records many;
    ECrbFileValues tooMany = fileWith(1);
    QString list = QStringLiteral(";");
    for (int i = 0; i < 31; ++i)
        list += QStringLiteral("N%1;ﾚ;").arg(i);
    tooMany.other = list;
    EXPECT_THROW(ECRB_Apply(tooMany, many.index, many.car, many.kensa, 0), std::out_of_range);
}

// The setting chooses where the timing comes from: 1 gives 0 and 2 gives 1 whatever the stage,
// while 3 takes the stage of the file. A timing is set just when a wheel without a value (0)
// receives one; otherwise it keeps 255.
TEST(EcrbRules, NewPadsAndTreadsSetTheirInputTiming)
{
    const struct {
        const char* name;
        int setting, timing;
        float stored;
        QString pad, tread;
        InputTiming padTiming, treadTiming;
        float treadAfter;
    } cases[] = {
        {"setting 3, maintenance stage", 3, 1, 0, QStringLiteral("2.5"), QStringLiteral("4"), 1, 1, 4},
        {"setting 3, acceptance stage", 3, 0, 0, QStringLiteral("2.5"), QStringLiteral("4"), 0, 0, 4},
        {"a value already there", 3, 1, 1.5f, QStringLiteral("2.5"), QStringLiteral("4"), 255, 255, 4},
        {"setting 1", 1, 2, 0, QStringLiteral("2.5"), QString(), 0, 255, 0},
        {"setting 2", 2, 0, 0, QStringLiteral("2.5"), QString(), 1, 255, 0},
        // A text the import refuses (a unit after the number) is passed over here.
        {"a unit after the tread", 3, 1, 0, QString(), QStringLiteral("3.5mm"), 255, 255, 0},
    };
    // Index 2 stands for any wheel here. Pads and treads start from the same stored value but are
    // given separately, so a row can fill one and leave the other's timing at 255.
    for (const auto& c : cases) {
        Records r;
        r.kensa.パッド残り[2] = c.stored;
        r.kensa.タイヤ溝[2] = c.stored;
        ECrbFileValues v = fileWith(c.timing);
        v.pads[2] = c.pad;
        v.treads[2] = c.tread;
        ECRB_Apply(v, r.index, r.car, r.kensa, c.setting);
        EXPECT_EQ(r.kensa.パッド入力タイミング, c.padTiming) << c.name;
        EXPECT_EQ(r.kensa.タイヤ入力タイミング, c.treadTiming) << c.name;
        // For the row that starts at 1.5 the timings alone are compared. In the others the tread
        // shows whether the text was taken: 4 when it was, 0 when it was empty or carried a unit.
        if (c.stored == 0) {
            EXPECT_FLOAT_EQ(r.kensa.タイヤ溝[2], c.treadAfter) << c.name;
        }
    }
}

// The refusal is worked out from the file's values alone, before any record is touched. An empty
// optional means the file may be applied; otherwise the text names the item and usually quotes the
// value, so the user can find it.
TEST(EcrbRules, AValueItsColumnCannotTakeRefusesTheFileAndIsNamed)
{
    // What an other check's name prints, from the table of printed items.
    static const int kNameChars = print::Box_Limit(print::Box::OtherCheckName).chars;
    const struct {
        const char* name;
        std::function<void(ECrbFileValues&)> set;
        // The number rows cover different ways to fail: 99999999999 exceeds a 32-bit integer,
        // 1e999 exceeds a double, and 1e40 fits a double but not a float. 2024/02/30 has the right
        // form but is no calendar day.
        std::optional<QString> refusal;
    } cases[] = {
        {"a whole file",
         [](ECrbFileValues& v) {
             v.mileage = QStringLiteral("23456");
             v.pads[0] = QStringLiteral("8.5");
             // Zero is inside the range, so a tread worn to nothing is a value like any other. The
             // marks on the next line show that /, : and q count as inspection marks beside ﾚ and
             // S.
             v.treads[7] = QStringLiteral("0");
             v.accept = QStringLiteral("ﾚS/:q");
             v.other = QStringLiteral(";A;ﾚ;B;S;");
         },
         std::nullopt},
        {"empty values are not given", [](ECrbFileValues&) {}, std::nullopt},
        {"mileage too large", [](ECrbFileValues& v) { v.mileage = QStringLiteral("99999999999"); },
         QStringLiteral("走行距離[99999999999]は距離(0～999999km)として扱えません｡")},
        {"mileage of seven digits", [](ECrbFileValues& v) { v.mileage = QStringLiteral("1234567"); },
         QStringLiteral("走行距離[1234567]は距離(0～999999km)として扱えません｡")},
        {"negative mileage", [](ECrbFileValues& v) { v.mileage = QStringLiteral("-5"); },
         QStringLiteral("走行距離[-5]は距離(0～999999km)として扱えません｡")},
        {"mileage beyond any number", [](ECrbFileValues& v) { v.mileage = QStringLiteral("1e999"); },
         QStringLiteral("走行距離[1e999]は距離(0～999999km)として扱えません｡")},
        {"a fraction of a km", [](ECrbFileValues& v) { v.mileage = QStringLiteral("12.5"); },
         QStringLiteral("走行距離[12.5]は距離(0～999999km)として扱えません｡")},
        {"pad too thick", [](ECrbFileValues& v) { v.pads[0] = QStringLiteral("99999"); },
         QStringLiteral("パッド残厚(左)(前々軸)[99999]は残量(0～99.9mm)として扱えません｡")},
        {"negative tread", [](ECrbFileValues& v) { v.treads[7] = QStringLiteral("-3"); },
         QStringLiteral("タイヤ残溝(右)(後々軸)[-3]は残量(0～99.9mm)として扱えません｡")},
        {"pad beyond a float", [](ECrbFileValues& v) { v.pads[3] = QStringLiteral("1e40"); },
         QStringLiteral("パッド残厚(右)(前後軸)[1e40]は残量(0～99.9mm)として扱えません｡")},
        {"a stray lead byte among the marks", [](ECrbFileValues& v) { v.accept = QStringLiteral("ﾚ∠"); },
         QStringLiteral("受入目視[ﾚ∠]に目視記号でない文字「∠」があります｡")},
        {"an other item's mark", [](ECrbFileValues& v) { v.other = QStringLiteral(";A;ﾚ;B;ﾌ;"); },
         QStringLiteral("その他[ﾌ]に目視記号でない文字「ﾌ」があります｡")},
        {"bytes that are no text", [](ECrbFileValues& v) { v.other = QStringLiteral(";A") + QChar(0xFFFD); },
         QStringLiteral("その他に文字として読めないﾃﾞｰﾀがあります｡")},
        // An other check's name up to what the record sheet's box takes; one more refuses the file.
        {"an other check's name its box takes",
         [](ECrbFileValues& v) {
             // The lambda captures nothing and can still use kNameChars because that constant is
             // static. The length is counted in characters, not in cp932 bytes, of which 名 takes
             // two.
             v.other = QStringLiteral(";") + QString(kNameChars, u'名') + QStringLiteral(";ﾚ;");
         },
         std::nullopt},
        {"an other check's name longer than its box takes",
         [](ECrbFileValues& v) {
             // The long name sits in the second pair behind a valid first one, so the check has to
             // go through the whole list.
             v.other = QStringLiteral(";A;ﾚ;") + QString(kNameChars + 1, u'名') + QStringLiteral(";S;");
         },
         QStringLiteral("その他の項目名[") + QString(kNameChars + 1, u'名') +
             QStringLiteral("]は%1文字までしか印字できません｡").arg(kNameChars)},
        {"no date", [](ECrbFileValues& v) { v.maintDate = QStringLiteral("2024/02/30"); },
         QStringLiteral("整備年月日[2024/02/30]は日付として扱えません｡")},
    };
    for (const auto& c : cases) {
        ECrbFileValues v = fileWith(1);
        c.set(v);
        EXPECT_EQ(ECRB_Refusal(v), c.refusal) << c.name;
    }
}

// Bits 0x20 and 0x80 are followed in both progress words. At stage 1 a mark of : still sets both
// in the first word but holds back 0x80 in the second, while o sets both in both. Stage 0 leaves
// an existing 0x80 alone.
TEST(EcrbRules, ProgressBitsFollowTheMarksAndTheStage)
{
    const struct {
        const char* name;
        int timing;
        QString accept;
        int32_t before1, before2;
        int32_t after1, after2;
    } cases[] = {
        {"open acceptance mark", 1, QStringLiteral("ﾚ:ﾚ"), 0, 0, 0x20 | 0x80, 0x20},
        {"maintenance result with o", 1, QStringLiteral("ﾚoﾚ"), 0, 0, 0x20 | 0x80, 0x20 | 0x80},
        {"stage 0 keeps the maintenance bits", 0, QStringLiteral("ﾚﾚ"), 0x80, 0x80, 0x20 | 0x80, 0x80},
        {"no marks clears both", 1, QString(), 0x20 | 0x80, 0x20 | 0x80, 0, 0},
    };
    for (const auto& c : cases) {
        Records r;
        // An empty mark string in the file means not given, so the stored ﾚﾚ would stay and count
        // as marks. They are blanked to make the record really have none, and 0xA0 in both words
        // must then become 0.
        if (c.accept.isEmpty())
            r.kensa.入検目視 = r.kensa.整備結果 = QString();
        r.index.進捗状況1 = c.before1;
        r.index.進捗状況2 = c.before2;
        ECrbFileValues v = fileWith(c.timing);
        v.accept = c.accept;
        ECRB_Apply(v, r.index, r.car, r.kensa, 0);
        EXPECT_EQ(r.index.進捗状況1, c.after1) << c.name;
        EXPECT_EQ(r.index.進捗状況2, c.after2) << c.name;
    }
}

class EcrbImportTest : public LinksTest
{
protected:
    void SetUp() override
    {
        LinksTest::SetUp();
        // A file with an empty stage is waited for before it is given up. The wait is cut down so
        // that the failure test, which has such a file, ends soon.
        ECRB_SetTimingWait(200);
    }
    void TearDown() override
    {
        // The wait is set outside the fixture object and would carry over into later tests, so the
        // longer value is put back here.
        ECRB_SetTimingWait(5000);
        LinksTest::TearDown();
    }
    QString folder() const { return settings::paths().HhcTempDir; }
    // Writes a file as the import expects to find it: named H, vehicle ID, .bin, in cp932 with
    // CRLF line ends. Test bodies are written with plain \n. The returned path is what archived()
    // needs later.
    QString put(const QString& carId, const QString& body)
    {
        const QString file = folder() + QStringLiteral("/H") + carId + QStringLiteral(".bin");
        writeFile(file, cp932::encode(QString(body).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
        return file;
    }
    // The archive path contains date and time, so it matches just as long as env::now() gives the
    // same moment here as during the import. The stock test spells the result out:
    // /Stock/20240603/100000/ and the file name.
    QString archived(const QString& kind, const QString& file) const
    {
        return ECRB_ArchiveFolder(folder(), kind, env::now()) + u'/' + QFileInfo(file).fileName();
    }
};

TEST_F(EcrbImportTest, AFileIsTakenIntoItsJobAndArchivedUnderStock)
{
    addJob(kEcrbCar, 1);
    // With setting 3 the pad timing follows the stage in the file, 1 below, which is why the
    // record is expected to end with pad timing 1.
    settings::prtIni().cond1.I[settings::prtinit::c1::kPadPrintTiming] = 3;
    const QString file =
        put(kEcrbCar, QStringLiteral("[ファイル識別情報]\n送信タイミング=1\n[点検情報(目視)]\n"
                                     "点検年月日=2024/06/01\n走行距離=23456\n受入目視=ﾚ*S*ﾚ\n"
                                     "整備年月日=2024/06/02\n[整備情報(パッド)]\nパッド残厚(左)(前々軸)=8.5\n"
                                     "[整備情報(タイヤ)]\nタイヤ残溝(右)(後々軸)=6.0\n"));
    ECRB_ReceiveAll();
    EXPECT_FALSE(ECrbBusy());
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(archived(QStringLiteral("Stock"), file)));
    EXPECT_TRUE(
        archived(QStringLiteral("Stock"), file)
            .endsWith(QStringLiteral("/Stock/20240603/100000/H") + kEcrbCar + QStringLiteral(".bin")));
    const KensaRec k = kensaOf(kEcrbCar);
    // The file sends ﾚ*S*ﾚ. The asterisks must be gone before marks are matched to items,
    // otherwise S would land on the third item instead of the second.
    EXPECT_EQ(k.入検目視, QStringLiteral("ﾚ ﾚ"));
    EXPECT_EQ(k.整備結果, QStringLiteral("ﾚSﾚ"));
    // The file gives days without a time; they are stored as midnight of that day.
    EXPECT_EQ(k.点検日, QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    EXPECT_EQ(k.整備日, QDateTime(QDate(2024, 6, 2), QTime(0, 0)));
    EXPECT_FLOAT_EQ(k.パッド残り[0], 8.5f);
    EXPECT_FLOAT_EQ(k.タイヤ溝[7], 6.0f);
    EXPECT_EQ(k.パッド入力タイミング, 1);
    const IndexRec idx = indexOf(kEcrbCar);
    // Only the two bits 0x20 and 0x80 (0xA0 together) are looked at, so other progress bits of the
    // job do not matter here.
    EXPECT_EQ(uint32_t(idx.進捗状況1) & 0xA0u, 0xA0u);
    int msg = 0;
    SharyoRec v;
    v.車両ID = kEcrbCar;
    ASSERT_EQ(Sharyo_Access(0, v, msg), DbOk);
    EXPECT_EQ(v.走行距離[0], 23456);
    // A mileage that is given goes into both slots. Compare the rules test, where an unusable one
    // copies slot 0 to slot 1.
    EXPECT_EQ(v.走行距離[1], 23456);
    AllDB_Close();
}

// Three files fail in one run for different reasons: no job for the vehicle, 31 other items, and a
// stage that stays empty. The first belongs under NotFind, the other two under Error, and one
// failure must not stop the next file.
TEST_F(EcrbImportTest, FailuresGoToNotFindOrErrorAndChangeNothing)
{
    addJob(kEcrbCar, 1);
    const QString unknown =
        put(QStringLiteral("練馬　　 300 あ   12"),
            QStringLiteral("[ファイル識別情報]\n送信タイミング=1\n[点検情報(目視)]\n受入目視=ﾚ\n"));
    QString list = QStringLiteral(";");
    for (int i = 0; i < 31; ++i)
        list += QStringLiteral("N%1;ﾚ;").arg(i);
    const QString overflow =
        put(kEcrbCar,
            QStringLiteral("[ファイル識別情報]\n送信タイミング=1\n[点検情報(目視)]\n受入目視=SS\nその他=") +
                list + u'\n');
    const QString waiting =
        put(QStringLiteral("横浜　　 500 か   77"), QStringLiteral("[ファイル識別情報]\n送信タイミング=\n"));
    bool busyWhileShown = false, guardSaid = false;
    // The busy flag can be seen only while the import runs, so it is sampled from inside its own
    // message.
    prompter.onAsk = [&](const MessageRequest& r) {
        // ECRB_BusyGuard() shows a message itself and so enters this callback again. Testing for
        // its title first ends the recursion; busyWhileShown is still false at that moment and
        // would not stop it.
        if (r.title == QStringLiteral("他処理実行ガード"))
            guardSaid = true;
        else if (!busyWhileShown)
            busyWhileShown = ECrbBusy() && ECRB_BusyGuard();
    };
    // Taken after addJob, so that the job itself is not counted as a change.
    const QByteArray before = databases();
    ECRB_ReceiveAll();
    EXPECT_EQ(databases(), before) << "a failed file's transaction is rolled back";
    EXPECT_TRUE(busyWhileShown);
    EXPECT_TRUE(guardSaid);
    EXPECT_FALSE(ECrbBusy());
    EXPECT_FALSE(ECRB_BusyGuard());
    EXPECT_TRUE(QFile::exists(archived(QStringLiteral("NotFind"), unknown)));
    EXPECT_TRUE(QFile::exists(archived(QStringLiteral("Error"), overflow)));
    EXPECT_TRUE(QFile::exists(archived(QStringLiteral("Error"), waiting)))
        << "the wait for the stage is bounded";
    QStringList texts;
    // The guard's message, raised from the callback, is also in the list, so the texts are picked
    // by title before they are counted.
    for (const MessageRequest& r : prompter.asked)
        if (r.title == QStringLiteral("トヨタe-CRBデータ受信エラー"))
            texts << r.text;
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("テーブル[Fインデックス]に該当する車両がありません｡\r\n"
                                              "トヨタe-CRBから受信したデータを破棄します｡")));
    EXPECT_TRUE(texts.filter(QStringLiteral("から再送信して下さい｡")).size() == 2);
}

TEST_F(EcrbImportTest, AFileWithAValueItsColumnCannotTakeGoesToErrorAndTheNextFileIsStillTaken)
{
    // Files are taken in name order: the refused ones come first, the good one behind them.
    const QString good = QStringLiteral("品川　　 500 さ 1234"), bad = QStringLiteral("品川　　 500 あ 1111");
    addJob(good, 1);
    addJob(bad, 2);
    const QString head = QStringLiteral("[ファイル識別情報]\n送信タイミング=1\n[点検情報(目視)]\n");
    const struct {
        QString body;
        QString named; // what the message names
    } cases[] = {
        {head + QStringLiteral("走行距離=99999999999\n"), QStringLiteral("走行距離[99999999999]")},
        {head + QStringLiteral("走行距離=1e999\n"), QStringLiteral("走行距離[1e999]")},
        {head + QStringLiteral("走行距離=-5\n"), QStringLiteral("走行距離[-5]")},
        {head + QStringLiteral("[整備情報(パッド)]\nパッド残厚(左)(前々軸)=99999\n"),
         QStringLiteral("パッド残厚(左)(前々軸)[99999]")},
        {head + QStringLiteral("[整備情報(タイヤ)]\nタイヤ残溝(右)(後々軸)=1e40\n"),
         QStringLiteral("タイヤ残溝(右)(後々軸)[1e40]")},
    };
    const QByteArray before = databases();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        // Messages pile up over the rounds; without clearing, the count of one below would hold
        // for the first round only.
        prompter.asked.clear();
        const QString file = put(bad, c.body);
        ECRB_ReceiveAll();
        EXPECT_EQ(databases(), before) << "nothing of the file is stored";
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(QFile::exists(archived(QStringLiteral("Error"), file)));
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.asked[0].title, QStringLiteral("トヨタe-CRBデータ受信エラー"));
        EXPECT_TRUE(prompter.asked[0].text.startsWith(QStringLiteral("ファイル[H") + bad +
                                                      QStringLiteral(".bin]の") + c.named))
            << prompter.asked[0].text.toStdString();
        EXPECT_TRUE(prompter.asked[0].text.endsWith(QStringLiteral("トヨタe-CRBから再送信して下さい｡")));
        // Every round uses the same file name and archive moment, hence the same path. A copy left
        // behind would let the next round's check pass on the old file.
        QFile::remove(archived(QStringLiteral("Error"), file));
    }
    // A stray lead byte (DA 81 DA reads as ﾚ∠): every later mark would land on the item before it.
    const QString marks = folder() + QStringLiteral("/H") + bad + QStringLiteral(".bin");
    // Written directly instead of through put(), because the mark bytes are given raw. The text
    // before them is still converted to CRLF and cp932.
    writeFile(marks, cp932::encode(QString(head).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) +
                                   QStringLiteral("受入目視=")) +
                         QByteArray::fromHex("da81da") + "\r\n");
    // The good vehicle's file comes after a file whose mileage no number can hold.
    put(QStringLiteral("品川　　 500 あ 0000"), head + QStringLiteral("走行距離=1e999\n"));
    // By name order the run meets あ 0000, then あ 1111, then this file, so two refusals of
    // different kinds come before it.
    const QString next = put(good, head + QStringLiteral("走行距離=23456\n受入目視=ﾚS\n"));
    prompter.asked.clear();
    ECRB_ReceiveAll();
    EXPECT_TRUE(QFile::exists(archived(QStringLiteral("Error"), marks)));
    EXPECT_TRUE(QFile::exists(archived(QStringLiteral("Stock"), next))) << "later files are still taken";
    EXPECT_EQ(kensaOf(bad).入検目視, QString());
    EXPECT_EQ(kensaOf(good).整備結果, QStringLiteral("ﾚS"));
    QStringList texts;
    for (const MessageRequest& r : prompter.asked)
        texts << r.text;
    EXPECT_EQ(texts.filter(QStringLiteral("受入目視[ﾚ∠]に目視記号でない文字「∠」があります｡")).size(), 1);
    int msg = 0;
    SharyoRec v;
    v.車両ID = good;
    ASSERT_EQ(Sharyo_Access(0, v, msg), DbOk);
    EXPECT_EQ(v.走行距離[0], 23456);
    AllDB_Close();
}

// A file cut short (e-CRB stopped writing it, the share lost its tail): cut inside the stage key, inside
// a two-byte character of an item name or of a date. Each is refused with what it lacks, goes to Error
// with nothing of it stored, and the file behind it is still taken.
TEST_F(EcrbImportTest, AFileCutShortIsRefusedAndTheNextFileIsStillTaken)
{
    const QString good = QStringLiteral("品川　　 500 さ 1234"), bad = QStringLiteral("品川　　 500 あ 1111");
    addJob(good, 1);
    addJob(bad, 2);
    const QString headText = QStringLiteral("[ファイル識別情報]\n送信タイミング=1\n[点検情報(目視)]\n");
    // Kept as bytes, not text, because the cuts below fall inside a character and could not be
    // expressed in a QString.
    const QByteArray head =
        cp932::encode(QString(headText).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    // The last character of this text and of the date below takes two bytes in cp932. Dropping one
    // byte leaves a lone lead byte at the end of the file.
    const QByteArray name = cp932::encode(QStringLiteral("その他=;ブレーキ;ﾚ;点検"));
    const QByteArray date = cp932::encode(QStringLiteral("整備年月日=２０２４"));
    const struct {
        QByteArray bytes;
        // Starts with the bracket that closes the file name, since the expected message is put
        // together as ファイル[H, vehicle ID, .bin and then this text.
        QString said;
    } cases[] = {
        {cp932::encode(QStringLiteral("[ファイル識別情報]\r\n送信タイ")),
         QStringLiteral("]の送信タイミングが読み取れません｡")},
        {head + name.left(name.size() - 1), QStringLiteral("]のその他に文字として読めないﾃﾞｰﾀがあります｡")},
        {head + date.left(date.size() - 1),
         QStringLiteral("]の整備年月日に文字として読めないﾃﾞｰﾀがあります｡")},
    };
    const KensaRec before = kensaOf(bad);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        prompter.asked.clear();
        const QString file = folder() + QStringLiteral("/H") + bad + QStringLiteral(".bin");
        writeFile(file, c.bytes);
        // The previous round moved the good file to the archive, so it is written anew each time.
        const QString next = put(good, headText + QStringLiteral("走行距離=23456\n"));
        ECRB_ReceiveAll();
        EXPECT_TRUE(QFile::exists(archived(QStringLiteral("Error"), file)));
        EXPECT_TRUE(QFile::exists(archived(QStringLiteral("Stock"), next))) << "the file behind it is taken";
        const KensaRec after = kensaOf(bad);
        EXPECT_EQ(after.整備日, before.整備日) << "nothing of the cut file is stored";
        // In the cut name case the pair ブレーキ;ﾚ was complete before the cut; it must not be stored
        // either.
        EXPECT_EQ(after.その他点検記号, before.その他点検記号);
        // Exactly one message also shows that the good file was taken without any.
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.asked[0].title, QStringLiteral("トヨタe-CRBデータ受信エラー"));
        EXPECT_TRUE(prompter.asked[0].text.startsWith(QStringLiteral("ファイル[H") + bad +
                                                      QStringLiteral(".bin") + c.said))
            << prompter.asked[0].text.toStdString();
        EXPECT_TRUE(prompter.asked[0].text.endsWith(QStringLiteral("トヨタe-CRBから再送信して下さい｡")));
        QFile::remove(archived(QStringLiteral("Error"), file));
        QFile::remove(archived(QStringLiteral("Stock"), next));
    }
}

TEST_F(EcrbImportTest, AFileThatCannotLeaveTheFolderIsMetOnce)
{
    addJob(kEcrbCar, 1);
    // A stage and no values is enough for a file to be accepted, so what goes wrong here is the
    // move and not the content.
    const QString file = put(kEcrbCar, QStringLiteral("[ファイル識別情報]\n送信タイミング=1\n"));
    // Archive folders that are files: no move can succeed.
    for (const QString& kind : {QStringLiteral("Stock"), QStringLiteral("Error")})
        writeFile(folder() + u'/' + kind, "not a folder");
    ECRB_ReceiveAll();
    EXPECT_TRUE(QFile::exists(file));
    // The file stays in the folder after its failed move. If the run picked it up again it would
    // never end, or would repeat the message.
    EXPECT_EQ(prompter.asked.size(), 1) << "once, with its message";
    EXPECT_FALSE(ECrbBusy());
}

TEST_F(EcrbImportTest, TheVehicleFileCarriesTheHandheldFrameBytes)
{
    SharyoRec car;
    car.記録簿 = 2;
    car.検査 = 1;
    car.車台番号 = QStringLiteral("ZRE142-12345");
    car.走行距離[0] = 12345;
    CarModelRec model;
    model.・エンジン = 10;
    KensaRec kensa;
    kensa.オパシ計測 = 1;
    ASSERT_TRUE(ECRB_SendVehicle(kEcrbCar, car, model, kensa));
    const QString file = folder() + QStringLiteral("/H品川　　 500 さ 1234.txt");
    const QByteArray f = readFile(file);
    ASSERT_EQ(f.size(), 255);
    // The frame has a fixed length of 255 bytes, and positions that no field writes hold 0xFF, for
    // example 34 to 41 behind the 12 characters of the chassis number.
    QByteArray golden(255, char(0xFF));
    // Positions count from 1 as in the frame, hence the minus one. As many bytes are replaced as
    // are put in, so the golden frame keeps its length.
    const auto at = [&](int position, const QByteArray& bytes) {
        golden.replace(position - 1, bytes.size(), bytes);
    };
    // The literal is split because a hex escape takes as many hex digits as follow: "\x021" would
    // be the single byte 0x21 instead of 0x02 and the character 1.
    at(1, "\x02"
          "1");
    // Two characters and two full-width spaces make 8 bytes, positions 3 to 10, so the class
    // number follows at 11 without a separator.
    at(3, cp932::encode(QStringLiteral("品川　　")));
    at(11, "500");
    at(14, cp932::encode(QStringLiteral("さ")));
    at(16, "1234");
    at(20, "21");
    at(22, "ZRE142-12345");
    // Mileage is padded with zeros to six digits, 12345 becoming 012345 in positions 42 to 47.
    // This width is why the seven digits tried below are refused.
    at(42, "012345");
    at(48, QByteArray(8, ' '));
    at(236, "01");
    at(238, QByteArray(15, ' '));
    at(254, "\x03\r");
    EXPECT_EQ(f, golden);

    // The file from the first send is still in the folder. A refused send has to delete it, or the
    // old mileage would be read as the current one.
    car.走行距離[0] = 1234567;
    QString error;
    EXPECT_FALSE(ECRB_SendVehicle(kEcrbCar, car, model, kensa, &error)) << "seven digits cannot be carried";
    EXPECT_TRUE(error.endsWith(QStringLiteral("以前のﾌｧｲﾙ[H品川　　 500 さ 1234.txt]は削除しました｡")))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(file)) << "no earlier file stands for the refused send";
}

} // namespace
} // namespace lm::test
