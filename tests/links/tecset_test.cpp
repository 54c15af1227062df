// The TECSET link: the vehicle key, the batch program run (a small script of the test on a "C:" volume)
// with its exit codes and bounded wait, the result file's checks and its storing with the stage rules,
// and the archive with its purge.
#include "links/tecset.h"

#include "links/ecrb.h"
#include "links_fixture.h"
#include "print/box_limits.h"
#include "settings/prtinit_keys.h"
#include "support/late_commit.h"

#include <QFile>
#include <QFileInfo>

namespace lm::test
{
namespace
{

using namespace links;

// The vehicle ID and its key tie the file together: the fixture adds the job under the ID, the
// request is made with it, and the batch's argument and the result file's name carry the key. Each
// full-width blank of the office becomes two underscores and the single blanks between the parts
// are dropped, so the two blanks after 品川 give the four underscores of the key.
const QString kTecsetCar = QStringLiteral("品川　　 500 さ 1234");
const QString kKey = QStringLiteral("品川____500さ1234");

// The key ends up in a file name and in a program argument, which is why a part with a character
// unfit for either gives an empty key instead of a cleaned-up one. The request takes an empty key
// as a reason to stop.
TEST(TecsetKey, TheKeyOfAVehicleIdAndTheKeysThatStartNothing)
{
    EXPECT_EQ(Tecset_VehicleKey(kTecsetCar), kKey);
    // Blanks that pad a part count, blanks that separate parts do not: 30 is padded by one blank
    // and 12 by two, giving 4 + 1 underscores before 30 and 2 before 12.
    EXPECT_EQ(Tecset_VehicleKey(QStringLiteral("練馬　　  30 あ   12")), QStringLiteral("練馬_____30あ__12"));
    // The kana keeps its full-width blank as it is, while the one after 袖ヶ浦 becomes two
    // underscores. The same character is therefore treated by the part it stands in.
    EXPECT_EQ(Tecset_VehicleKey(QStringLiteral("袖ヶ浦　 500 　 1234")), QStringLiteral("袖ヶ浦__500　1234"))
        << "an empty kana's full-width blank";
    // One refused character for each case: a slash in the kana, an ampersand in the class number,
    // and an office made of dots.
    EXPECT_TRUE(Tecset_VehicleKey(QStringLiteral("品川　　 500 / 1234")).isEmpty());
    EXPECT_TRUE(Tecset_VehicleKey(QStringLiteral("品川　　 5&0 さ 1234")).isEmpty());
    EXPECT_TRUE(Tecset_VehicleKey(QStringLiteral("..　　 500 さ 1234")).isEmpty());
}

// The result file of TECSET with `marks` acceptance codes (hex) and the status.
QString resultXml(const QString& status, int marks, const QString& engineer = QStringLiteral("53"),
                  const QString& extra = {}, int depths = 8)
{
    QString x =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<VehicleInfo><RegistNo>"
                       "<BranchOffice v=\"品川\"/><Classification v=\"500\"/><Classification v=\"さ\"/>"
                       "<Serial v=\"1234\"/></RegistNo></VehicleInfo>\n") +
        QStringLiteral("<InspectionStatus v=\"%1\"/>\n<InspectionList>").arg(status);
    // Only the first inspection carries the engineer's code; the others leave it empty. Each
    // inspector's code is DA, the Shift-JIS byte of ﾚ, so the expected marks are a run of ﾚ that
    // differs at most in its first place.
    for (int i = 0; i < marks; ++i)
        x += QStringLiteral("<Inspection n=\"%1\"><Inspector a=\"x\" b=\"DA\"/><Engineer a=\"y\" b=\"%2\"/>"
                            "<OutputCharCode c=\"0\"/></Inspection>")
                 .arg(i)
                 .arg(i == 0 ? engineer : QString());
    x += QStringLiteral("</InspectionList>\n<OtherInspectionList>") + extra +
         QStringLiteral("</OtherInspectionList>\n<MeasurementResultList><Depth>");
    // Tread i is i + 1, so P0 is 1 and P3 is 4. The values differ from each other, which lets a
    // test see which position each one landed in.
    for (int i = 0; i < depths; ++i)
        x += QStringLiteral("<W c=\"P%1\" v=\"%2\"/>").arg(i).arg(i + 1);
    x += QStringLiteral("</Depth><Brake>");
    // There are eight pads whatever `depths` says. The .5 is literal text behind the marker, so P0
    // is 0.5 and P1 is 1.5; no tread has such a value, and a replacement of v="0.5" hits the first
    // pad alone.
    for (int i = 0; i < 8; ++i)
        x += QStringLiteral("<W c=\"P%1\" v=\"%2.5\"/>").arg(i).arg(i);
    // The two dates differ so that a test can tell which one was stored as the inspection date.
    x += QStringLiteral("</Brake></MeasurementResultList>\n<Mileage v=\"34567\"/>\n"
                        "<AcceptanceCheckDate v=\"20240601\"/>\n<UpgradingDate v=\"20240602\"/>\n</Root>\n");
    return x;
}

// A result file the request refuses, and the message that says why.
struct RefusedResult {
    const char* name;
    QString xml;
    QString text;
};

// A test writes the batch script with the exit code and result it wants, calls request() and then
// looks at the prompter, the stored visit and the files. The volume is a folder of the test, so
// the program, its work folder and its result all stay below it.
class TecsetTest : public LinksTest
{
protected:
    void SetUp() override
    {
        LinksTest::SetUp();
        // The request gets its volumes from this list instead of the machine's own, and the paths
        // of batch() and resultFile() lie below the folder named here.
        mounts = {{QStringLiteral("/dev/test"), path(QStringLiteral("c")), QStringLiteral("ext4")}};
        QDir().mkpath(path(QStringLiteral("c/SyakenBatch/bin")));
        QDir().mkpath(path(QStringLiteral("c/SyakenBatch/work")));
        // The result needs a job of this vehicle to be stored in; kensaOf and indexOf read it back
        // later.
        addJob(kTecsetCar, 1);
        Tecset_SetWaitLimit(20000);
    }
    void TearDown() override
    {
        // The limit is not part of the fixture and outlives it, so a test that shortened it, such
        // as the one with 300, must not pass its value on to the next.
        Tecset_SetWaitLimit(180000);
        LinksTest::TearDown();
    }
    // A shell script stands under this name in spite of the .exe ending. When the file is missing,
    // the request says that there is no program.
    QString batch() const
    {
        return path(QStringLiteral("c/SyakenBatch/bin/Dealer.Paperless.SyakenBatch.exe"));
    }
    // The name holds the key, not the vehicle ID. The script copies to this path, the request
    // reads from it, and the archive check reuses its file name.
    QString resultFile() const
    {
        return path(QStringLiteral("c/SyakenBatch/work/InspectionResult_") + kKey + QStringLiteral(".xml"));
    }
    // The batch: records its arguments, leaves `xml` as the result file and ends with `exitCode`.
    void writeBatch(int exitCode, const QString& xml = {}, const QString& before = {})
    {
        // The source is written even for an empty `xml`, but the script copies it only when there
        // is content, so a batch without a result leaves no file behind.
        const QString source = path(QStringLiteral("source.xml"));
        writeFile(source, xml.toUtf8());
        // printf puts each argument on a line of its own, which shows whether one or several
        // arrived. `before` is joined after the path has been filled in, so its text is not
        // searched for markers, and it runs ahead of the copy and the exit.
        QString script = QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1\"\n")
                             .arg(path(QStringLiteral("args.txt"))) +
                         before;
        if (!xml.isEmpty())
            script += QStringLiteral("cp \"%1\" \"%2\"\n").arg(source, resultFile());
        script += QStringLiteral("exit %1\n").arg(exitCode);
        writeFile(batch(), script.toUtf8());
        // A script can be started only with execute permission. The call replaces the whole set of
        // permissions, so read and write are named again for the next rewrite of the file.
        QFile::setPermissions(batch(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void request() { Tecset_DataRequest(kTecsetCar, mounts); }
    // Each result file is refused with its message under the screen's title, and nothing is stored.
    template <size_t N> void expectStoresNothing(const RefusedResult (&cases)[N])
    {
        // The prompter is emptied for each case, so a size of 1 means exactly one message for this
        // file. The ASSERT guards last(), and when it fails it leaves this function with the
        // remaining cases unrun.
        for (const RefusedResult& c : cases) {
            prompter.asked.clear();
            writeBatch(0, c.xml);
            // The databases are captured just before the request and compared whole afterwards,
            // which also catches a partial store in a table no single check would look at.
            const QByteArray before = databases();
            request();
            ASSERT_EQ(prompter.asked.size(), 1) << c.name;
            EXPECT_EQ(prompter.last().title, QStringLiteral("注意ﾒｯｾｰｼﾞ")) << c.name;
            EXPECT_EQ(prompter.last().text, c.text) << c.name;
            EXPECT_EQ(databases(), before) << c.name;
        }
    }
    QList<cfgpath::Mount> mounts;
};

// No case writes a result file, so the exit code alone decides the message. 1, 2 and 100 have
// texts of their own; 7 stands for the codes that have none and fall to the general system error.
TEST_F(TecsetTest, TheBatchsExitCodesAreTold)
{
    const struct {
        int exitCode;
        QString text;
    } cases[] = {
        {1, QStringLiteral("要求車両 [ 品川　　 500 さ 1234 ] が見つかりませんでした")},
        {2, QStringLiteral("要求車両 [ 品川　　 500 さ 1234 ] の受入点検が実施されていません")},
        {100, QStringLiteral("要求用プログラムがありません")},
        {7, QStringLiteral("システムエラーが発生しました")},
    };
    for (const auto& c : cases) {
        prompter.asked.clear();
        writeBatch(c.exitCode);
        const QByteArray before = databases();
        request();
        ASSERT_EQ(prompter.asked.size(), 1) << c.exitCode;
        EXPECT_EQ(prompter.last().title, QStringLiteral("TECSETデータ要求"));
        EXPECT_EQ(prompter.last().icon, IconCritical);
        EXPECT_EQ(prompter.last().text, c.text);
        EXPECT_EQ(databases(), before);
    }
    // Each run overwrites args.txt, so this is what the last case received: a single line with
    // /registno: and the key.
    EXPECT_EQ(readFile(path(QStringLiteral("args.txt"))),
              (QStringLiteral("/registno:") + kKey + u'\n').toUtf8())
        << "one argument, never a command line";
    // A program that is not there gets the same text as one that ends with 100.
    QFile::remove(batch());
    prompter.asked.clear();
    request();
    EXPECT_EQ(prompter.last().text, QStringLiteral("要求用プログラムがありません"));
}

TEST_F(TecsetTest, AnUnsafeKeyAndAHangingBatchStartNothingAndStopOurChild)
{
    // A batch that would run is put in place first and the old record of arguments is removed. If
    // args.txt is there afterwards, the request started the program in spite of the slash in the
    // ID.
    writeBatch(0, {});
    QFile::remove(path(QStringLiteral("args.txt")));
    Tecset_DataRequest(QStringLiteral("品川　　 500 / 1234"), mounts);
    EXPECT_EQ(prompter.last().text, QStringLiteral("システムエラーが発生しました"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("args.txt")))) << "the batch was never started";

    // A limit of 300 is far below the 30 seconds the script sleeps, so the request has to give up
    // by itself.
    Tecset_SetWaitLimit(300);
    // $$ is the shell's process number, and exec puts sleep in the shell's place under the same
    // number. Without exec, sleep would be a separate child and the number in pid.txt would not
    // tell whether it still runs.
    writeBatch(0, {},
               QStringLiteral("echo $$ > \"%1\"\nexec sleep 30\n").arg(path(QStringLiteral("pid.txt"))));
    prompter.asked.clear();
    request();
    EXPECT_EQ(prompter.last().text, QStringLiteral("システムエラーが発生しました"));
    const QByteArray pid = readFile(path(QStringLiteral("pid.txt"))).trimmed();
    // An empty number would turn the next check into one on /proc/ itself, which exists. A Linux
    // process keeps its entry there until its parent has collected it, so the check asks for more
    // than a kill signal.
    ASSERT_FALSE(pid.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)))
        << "the batch that ran too long was ended";
}

TEST_F(TecsetTest, AnAcceptanceResultStoresItsMarksAndTheObdMark)
{
    settings::prtIni().cond1.I[settings::prtinit::c1::kPadPrintTiming] = 3;
    // Of the 83 marks the first 82 become 入検目視 and the last goes to the OBD field. The status is
    // 39, the engineer's code is empty and only four treads are given.
    writeBatch(0, resultXml(QStringLiteral("39"), 83, QString(), {}, 4));
    request();
    EXPECT_TRUE(prompter.asked.isEmpty())
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    const KensaRec k = kensaOf(kTecsetCar);
    EXPECT_EQ(k.入検目視, QString(82, u'ﾚ'));
    EXPECT_EQ(k.OBD診断入検目視, QStringLiteral("ﾚ"));
    EXPECT_TRUE(k.整備結果.isEmpty()) << "the acceptance stage leaves the results";
    // The four treads P0 to P3 hold 1 to 4 and land at indices 0, 6, 1 and 7: left and right of
    // one axle lie six places apart.
    EXPECT_FLOAT_EQ(k.タイヤ溝[0], 1);
    EXPECT_FLOAT_EQ(k.タイヤ溝[6], 2);
    EXPECT_FLOAT_EQ(k.タイヤ溝[1], 3);
    EXPECT_FLOAT_EQ(k.タイヤ溝[7], 4);
    EXPECT_FLOAT_EQ(k.タイヤ溝[2], 0) << "a four-wheel list gives 0 to the other positions";
    // The second pad, P1 with 1.5, goes to index 6 just as the second tread does.
    EXPECT_FLOAT_EQ(k.パッド残り[6], 1.5f);
    EXPECT_EQ(k.タイヤ入力タイミング, 0);
    // The date comes from AcceptanceCheckDate, 20240601, and not from UpgradingDate one day later.
    EXPECT_EQ(k.点検日, QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    EXPECT_TRUE(QFile::exists(resultFile())) << "only the completion stage is archived";
}

TEST_F(TecsetTest, AResultKeepsWhatAnotherStationIsCommittingToTheVisit)
{
    writeBatch(0, resultXml(QStringLiteral("39"), 83, QString(), {}, 4));
    // The connections are dropped before the timeout is raised to 10 seconds, so the request opens
    // the databases anew and has time to wait while the other side holds its change.
    AllDB_Close();
    storeState().workspace.reset();
    dao::Workspace::setBusyTimeoutMs(10000);
    test::LateCommit other(dbFile(dbname::Index), QStringLiteral("UPDATE F検査 SET 適合証交付番号 = 4242"));
    request();
    other.join();
    // The other change must really have been committed, otherwise the check on 4242 would say
    // nothing about the request. Had the request written back a whole visit it had read earlier,
    // the number would be lost.
    EXPECT_TRUE(other.committed());
    const KensaRec k = kensaOf(kTecsetCar);
    EXPECT_EQ(k.適合証交付番号, 4242);
    EXPECT_EQ(k.入検目視, QString(82, u'ﾚ')) << "the result's own marks";
}

TEST_F(TecsetTest, ACompletionResultIsArchivedAndOldDaysPurged)
{
    const QString stock = settings::paths().HhcTempDir + QStringLiteral("/Stock/");
    // Each day's folder has a subfolder, so the purge is tried on folders that are not empty. 31
    // and 36 days back have to go while 30 and 37 stay: the purge covers a span of days, not
    // everything older than a limit.
    for (int d : {30, 31, 36, 37})
        QDir().mkpath(stock + env::today().addDays(-d).toString(QStringLiteral("yyyyMMdd")) +
                      QStringLiteral("/x"));
    // Status 59 is the completion stage. The file has 104 marks, the first with the engineer's
    // code 53, which is S, and one additional check with its own name and mark.
    writeBatch(0, resultXml(QStringLiteral("59"), 104, QStringLiteral("53"),
                            QStringLiteral("<OtherInspection n=\"追加点検\"><Inspector a=\"x\" b=\"DA\"/>"
                                           "<OutputCharCode c=\"0\"/></OtherInspection>")));
    request();
    EXPECT_TRUE(prompter.asked.isEmpty());
    const KensaRec k = kensaOf(kTecsetCar);
    EXPECT_EQ(k.入検目視.size(), 104);
    // The first result is the engineer's S. The other 103 inspections have no engineer's code and
    // take over the inspector's ﾚ.
    EXPECT_EQ(k.整備結果, QStringLiteral("S") + QString(103, u'ﾚ'));
    EXPECT_EQ(k.その他点検名[0], QStringLiteral("追加点検"));
    EXPECT_EQ(k.その他点検記号, QStringLiteral("ﾚ"));
    EXPECT_EQ(k.その他の点検記号①入力タイミング, 0);
    // Comparing the masked value with 0xA0 asks for both bits, 0x80 and 0x20; a plain test for
    // non-zero would pass with one of them. Other bits may be set or not.
    EXPECT_EQ(uint32_t(indexOf(kTecsetCar).進捗状況1) & 0xA0u, 0xA0u);
    // The result file has left the work folder and lies under the same name in the Stock folder of
    // today.
    EXPECT_FALSE(QFile::exists(resultFile()));
    EXPECT_TRUE(
        QFile::exists(ECRB_ArchiveFolder(settings::paths().HhcTempDir, QStringLiteral("Stock"), env::now()) +
                      u'/' + QFileInfo(resultFile()).fileName()));
    for (int d : {30, 37})
        EXPECT_TRUE(QDir(stock + env::today().addDays(-d).toString(QStringLiteral("yyyyMMdd"))).exists())
            << d;
    for (int d : {31, 36})
        EXPECT_FALSE(QDir(stock + env::today().addDays(-d).toString(QStringLiteral("yyyyMMdd"))).exists())
            << d;
}

TEST_F(TecsetTest, BrokenResultFilesStoreNothing)
{
    // Each case spoils one place of a file that is otherwise complete, so the message can be
    // traced to that place. Replacing InspectionList> changes the opening and closing tags alike
    // and keeps the XML well formed: the list is missing, but the file still parses. The last case
    // does not parse and gets the same text as a file that was not found.
    const RefusedResult cases[] = {
        {"no list of inspections",
         QString(resultXml(QStringLiteral("39"), 82))
             .replace(QStringLiteral("InspectionList>"), QStringLiteral("Other>")),
         QStringLiteral("XMLファイル内の点検情報が正しく読込めませんでした")},
        {"a code that names no character",
         QString(resultXml(QStringLiteral("49"), 82))
             .replace(QStringLiteral("b=\"53\""), QStringLiteral("b=\"zz\"")),
         QStringLiteral("XMLファイル内の点検情報が正しく読込めませんでした")},
        {"no serial",
         QString(resultXml(QStringLiteral("39"), 82))
             .replace(QStringLiteral("<Serial v=\"1234\"/>"), QString()),
         QStringLiteral("XMLファイル内の車両情報が正しく読込めませんでした(03)")},
        {"an inspection without its code",
         QString(resultXml(QStringLiteral("39"), 82))
             .replace(QStringLiteral("<OutputCharCode c=\"0\"/></Inspection>"),
                      QStringLiteral("</Inspection>")),
         QStringLiteral("XMLファイル内の点検情報が正しく読込めませんでした(02)")},
        {"no mileage",
         QString(resultXml(QStringLiteral("39"), 82))
             .replace(QStringLiteral("<Mileage v=\"34567\"/>"), QStringLiteral("<Km v=\"1\"/>")),
         QStringLiteral("XMLファイル内の走行距離情報が正しく読込めませんでした")},
        {"not XML", QStringLiteral("<Root><unclosed></Root>"),
         QStringLiteral("指定された登録番号のデータファイルが見つかりませんでした")},
    };
    expectStoresNothing(cases);
}

TEST_F(TecsetTest, AValueTheJobCannotTakeStoresNothingAndTheScreenSaysWhy)
{
    const QString good = resultXml(QStringLiteral("49"), 82);
    // The mileage is put in as text, because the message has to quote what the file said, such as
    // 1e999, and not a converted number.
    const auto mileage = [&](const char* km) {
        return QString(good).replace(QStringLiteral("<Mileage v=\"34567\"/>"),
                                     QStringLiteral("<Mileage v=\"%1\"/>").arg(QString::fromLatin1(km)));
    };
    // None of the 300,000 elements is closed. A reader that called itself for each level would
    // need as many stack frames; the expected outcome is the ordinary message for an unreadable
    // file.
    QString deep = QStringLiteral("<Root>");
    for (int i = 0; i < 300000; ++i)
        deep += QStringLiteral("<a>");
    // What an other check's name prints, from the table of printed items.
    static const int kNameChars = print::Box_Limit(print::Box::OtherCheckName).chars;
    // The values are well-formed XML but do not fit the job. 1e40 fits a double and exceeds a
    // float, whose maximum is about 3.4e38. 82A0 is the Shift-JIS code of あ: unlike zz it names a
    // character, but not a mark, so the message gets a second line with the code.
    const RefusedResult cases[] = {
        {"mileage beyond 32 bits", mileage("99999999999"),
         QStringLiteral("TECSETの結果の走行距離[99999999999]は距離(0～999999km)として扱えません｡")},
        {"negative mileage", mileage("-5"),
         QStringLiteral("TECSETの結果の走行距離[-5]は距離(0～999999km)として扱えません｡")},
        {"seven digits", mileage("1234567"),
         QStringLiteral("TECSETの結果の走行距離[1234567]は距離(0～999999km)として扱えません｡")},
        {"no double holds it", mileage("1e999"),
         QStringLiteral("TECSETの結果の走行距離[1e999]は距離(0～999999km)として扱えません｡")},
        {"a pad too thick", QString(good).replace(QStringLiteral("v=\"0.5\""), QStringLiteral("v=\"99999\"")),
         QStringLiteral("TECSETの結果のパッド残厚(左)(前々軸)[99999]は残量(0～99.9mm)として扱えません｡")},
        {"a negative tread",
         QString(good).replace(QStringLiteral("<W c=\"P0\" v=\"1\"/>"),
                               QStringLiteral("<W c=\"P0\" v=\"-3\"/>")),
         QStringLiteral("TECSETの結果のタイヤ残溝(左)(前々軸)[-3]は残量(0～99.9mm)として扱えません｡")},
        {"a tread beyond a float",
         QString(good).replace(QStringLiteral("<W c=\"P0\" v=\"1\"/>"),
                               QStringLiteral("<W c=\"P0\" v=\"1e40\"/>")),
         QStringLiteral("TECSETの結果のタイヤ残溝(左)(前々軸)[1e40]は残量(0～99.9mm)として扱えません｡")},
        {"a code of a character that is no mark",
         QString(good).replace(QStringLiteral("b=\"53\""), QStringLiteral("b=\"82A0\"")),
         QStringLiteral(
             "XMLファイル内の点検情報が正しく読込めませんでした\r\n記号ｺｰﾄﾞ[82A0]は目視記号ではありません｡")},
        {"an other check's name longer than its box takes",
         resultXml(QStringLiteral("49"), 82, QStringLiteral("53"),
                   QStringLiteral("<OtherInspection n=\"%1\"><Inspector a=\"x\" b=\"DA\"/>"
                                  "<OutputCharCode c=\"0\"/></OtherInspection>")
                       .arg(QString(kNameChars + 1, u'名'))),
         QStringLiteral("TECSETの結果のその他点検の項目名[") + QString(kNameChars + 1, u'名') +
             QStringLiteral("]は%1文字までしか印字できません｡").arg(kNameChars)},
        {"elements nested without end", deep,
         QStringLiteral("指定された登録番号のデータファイルが見つかりませんでした")},
    };
    expectStoresNothing(cases);
}

TEST_F(TecsetTest, TheShippedSampleResultReadsWhole)
{
    // Tecset_ReadXml leaves what it read in tecsetResult(), which the next checks look at, so a
    // failed read ends the test here.
    ASSERT_TRUE(Tecset_ReadXml(
        QStringLiteral(LM_SOURCE_DIR "/data/samples/links/InspectionResult_品川____300さ1234.xml")));
    EXPECT_EQ(tecsetResult().status, QStringLiteral("59"));
    EXPECT_EQ(tecsetResult().acceptMarks.size(), 83);
    EXPECT_EQ(tecsetResult().maintMarks.at(5), u'S');
    EXPECT_EQ(tecsetResult().registration[3], QStringLiteral("1234"));
    // The key made from the sample's vehicle ID is the one in the sample's file name.
    EXPECT_EQ(Tecset_VehicleKey(QStringLiteral("品川　　 300 さ 1234")), QStringLiteral("品川____300さ1234"));
    // The sample of the other link is named by the vehicle ID with its blanks, not by the key.
    const auto v =
        ECRB_ReadValues(QStringLiteral(LM_SOURCE_DIR "/data/samples/links/H品川　　 300 さ 1234.bin"));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->timing, 1);
    EXPECT_EQ(v->accept.size(), 82) << "the sample's acceptance marks without their *";
    EXPECT_EQ(v->pads[0], QStringLiteral("8.5"));
}

} // namespace
} // namespace lm::test
