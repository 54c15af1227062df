// The table of save cases of the one-stop-service link file (tests/support/save_cases.h): the vehicle's file
// the application takes at any moment, an exchange file this workstation makes whole. Over the file of an
// earlier hand-over of the vehicle, a hand-over leaves its own values alone in it; one refused (a user's
// name CP932 lacks) leaves no file that stands for it, and says so.
#include "certificate/electronic/oss_link.h"
#include "certificate/request_fixture.h"
#include "support/fake_program.h"
#include "support/save_cases.h"
#include "vehicle/vehicle_id.h"

namespace lm::test::oss_save_cases_test
{
namespace
{

using namespace certificate;

// The four parts joined are the file name linkFile() spells out, 品川300あ1234.txt, so a change here
// must be made there too.
const QString kOssCar =
    CarID_Make(QStringLiteral("品川"), QStringLiteral("300"), QStringLiteral("あ"), QStringLiteral("1234"));

class OssSaveCasesTest : public RequestTest
{
protected:
    void SetUp() override
    {
        RequestTest::SetUp();
        const QString folder = path(QStringLiteral("OSS Bridge"));
        QDir().mkpath(folder);
        ASSERT_FALSE(copyFakeProgram(folder, QStringLiteral("OssBridge.exe")).isEmpty());
        settings::EHotekiSettings& e = settings::eHotekiIni();
        e.OssLinkKind = 1;
        e.OssPath = folder + u'/';
        putOnBoard(kOssCar, 1, 2);
        // The snapshot's three ids must all name the car just put on the board, since the
        // hand-overs start from copies of this snapshot.
        snap.s.HtkCarId = snap.s.EditCarId = snap.s.HtkIndex.車両ID = kOssCar;
    }
    QString linkFile() const
    {
        return settings::eHotekiIni().OssDataDir + QStringLiteral("品川300あ1234.txt");
    }
    // Makes the earlier hand-over through Oss_FileWrite itself, on a copy so that snap keeps its
    // own user. Reading the name back proves the file exists; without that, the refused case could
    // find no file and pass for nothing.
    void openLink()
    {
        HotekiSnapshot s = snap;
        s.s.HtkKokyaku.使用者 = QStringLiteral("見本　花子");
        ASSERT_TRUE(Oss_FileWrite(s));
        ASSERT_TRUE(cp932::decode(readFile(linkFile())).contains(QStringLiteral("使用者氏名=見本　花子")));
        // Drops prompts raised so far, so the refused case judges only the message of its own
        // hand-over.
        prompter.asked.clear();
    }
    // False from Oss_FileWrite becomes DbNotFound. The refused case swaps the two results, so
    // there DbOk means the hand-over was refused as expected.
    DbResult handOver(const QString& user)
    {
        HotekiSnapshot s = snap;
        s.s.HtkKokyaku.使用者 = user;
        return Oss_FileWrite(s) ? DbOk : DbNotFound;
    }

    // Both cases start from openLink(), have no second writer and ignore the bool they are given.
    QVector<SaveCase> cases()
    {
        return {
            {.save = "Oss_FileWrite",
             .screen = "certificate: 送信 again for another user",
             .open = [this] { openLink(); },
             .meanwhile = [] {},
             .run = [this](bool) { return handOver(QStringLiteral("山田　太郎")); },
             .check =
                 [this](bool) {
                     const QString text = cp932::decode(readFile(linkFile()));
                     return text.contains(QStringLiteral("使用者氏名=山田　太郎")) &&
                                    !text.contains(QStringLiteral("見本"))
                                ? QStringList()
                                : QStringList{QStringLiteral("the link file is not this hand-over's, whole")};
                 },
             .writes = "the vehicle's link file, whole"},
            {.save = "Oss_FileWrite",
             .screen = "certificate: 送信 refused (a user's name CP932 lacks)",
             .open = [this] { openLink(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) { return handOver(QStringLiteral("𠮷田　太郎")) == DbOk ? DbNotFound : DbOk; },
             .check =
                 [this](bool) {
                     QStringList out;
                     if (QFileInfo::exists(linkFile()))
                         out << QStringLiteral("the earlier hand-over's file stands for the refused one");
                     // The empty test comes first because last() needs a prompt to return. The
                     // ending is compared literally, half-width kana included, so rewording the
                     // message means changing it here.
                     if (prompter.asked.isEmpty() ||
                         !prompter.last().text.endsWith(QStringLiteral("以前の連携ﾌｧｲﾙは削除しました｡")))
                         out << QStringLiteral("the refusal does not say the earlier file went");
                     return out;
                 },
             .writes = "nothing: the earlier link file of the vehicle goes"},
        };
    }
};

TEST_F(OssSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::oss_save_cases_test
