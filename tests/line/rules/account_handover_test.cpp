// Frames for a vehicle of the line's other account: a result or a cancellation list of a job this account
// does not have is handed on whole to the other account's reception folder. One that cannot be handed on
// (its folder lies under a file, or holds an earlier one of the name the other account has not taken yet,
// which stays) is never dropped: the result is kept aside and told, the list is refused and kept for its
// retry.
#include "line/line_files.h"
#include "line/line_fixture.h"
#include "line/line_frame.h"
#include "settings/sysinit_keys.h"

#include <QDirIterator>

namespace lm::test
{
namespace
{

using namespace line;

const QString OtherCar = QStringLiteral("品川　　 300 さ 9999");

class AccountHandOverTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        addJob(QStringLiteral("品川　　 300 さ 1234"), 7);
        settings::sysIni().key.I[settings::sysinit::kLineSharedAccounts] = 1;
    }
    enum class Folder { Reachable, UnderAFile, HoldsAnEarlierOne };
    static const char* what(Folder f)
    {
        return f == Folder::Reachable    ? "the other account's folder reachable"
               : f == Folder::UnderAFile ? "its folder lies under a file"
                                         : "it holds an earlier one of the name, not yet taken";
    }
    void otherFolder(Folder f, const QString& name, const QByteArray& earlier)
    {
        auto& p = settings::paths();
        if (f == Folder::UnderAFile) {
            writeFile(path(QStringLiteral("blocked")), "x");
            p.OtherUserLineTempRecvDir = path(QStringLiteral("blocked/other/"));
            return;
        }
        p.OtherUserLineTempRecvDir = path(QStringLiteral("other/"));
        QDir(p.OtherUserLineTempRecvDir).removeRecursively();
        QDir().mkpath(p.OtherUserLineTempRecvDir);
        if (f == Folder::HoldsAnEarlierOne)
            writeFile(p.OtherUserLineTempRecvDir + name, earlier);
    }
    static QByteArray cancelList(const QString& carId)
    {
        LineFrame plate;
        VehicleNo_Put(carId, plate, 1, false);
        LineFrame listed = Line_FrameStart(7);
        listed.set(5, 7);
        listed.set(6, 0);
        for (int i = 0; i < 15; ++i)
            listed.set(7 + i, plate.at(1 + i));
        listed.set(5 + 17, 0xFF);
        return listed.bytes();
    }
    // The files under the reception folder's 取込失敗 holding `bytes`.
    QStringList keptAside(const QByteArray& bytes) const
    {
        QStringList out;
        QDirIterator it(settings::paths().LineRecvDir + QStringLiteral("/取込失敗"), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (readFile(f) == bytes)
                out << f;
        }
        return out;
    }
    bool told(const QString& text) const
    {
        for (const MessageRequest& m : prompter.asked)
            if (m.text.contains(text))
                return true;
        return false;
    }
};

TEST_F(AccountHandOverTest, AResultOfTheOtherAccountIsHandedOnOrKeptAsideAndTold)
{
    const QByteArray frame = resultFrame(OtherCar, 9), earlier = resultFrame(OtherCar, 9, {}, false);
    const QString name = QStringLiteral("3009999009");
    for (const Folder folder : {Folder::Reachable, Folder::UnderAFile, Folder::HoldsAnEarlierOne}) {
        SCOPED_TRACE(what(folder));
        prompter.asked.clear();
        otherFolder(folder, name, earlier);
        QDir(settings::paths().LineRecvDir + QStringLiteral("/取込失敗")).removeRecursively();
        writeFile(fa() + name, frame);
        EXPECT_EQ(Line_FileWatch(link), 1);
        EXPECT_FALSE(QFile::exists(fa() + name));
        if (folder == Folder::Reachable) {
            EXPECT_EQ(readFile(settings::paths().OtherUserLineTempRecvDir + name), frame);
            EXPECT_TRUE(prompter.asked.isEmpty());
            continue;
        }
        if (folder == Folder::HoldsAnEarlierOne) {
            EXPECT_EQ(readFile(settings::paths().OtherUserLineTempRecvDir + name), earlier)
                << "the one not yet taken stays";
        }
        EXPECT_EQ(keptAside(frame).size(), 1) << "the frame is kept, not dropped";
        EXPECT_TRUE(told(QStringLiteral("別ｱｶｳﾝﾄへ渡せません｡\r\n受信したﾃﾞｰﾀは取込失敗へ保存しました｡")));
    }
}

TEST_F(AccountHandOverTest, ACancellationOfTheOtherAccountIsHandedOnOrRefusedAndKeptForTheRetry)
{
    const QByteArray list = cancelList(OtherCar),
                     earlier = cancelList(QStringLiteral("品川　　 300 さ 8888"));
    for (const Folder folder : {Folder::Reachable, Folder::UnderAFile, Folder::HoldsAnEarlierOne}) {
        SCOPED_TRACE(what(folder));
        prompter.asked.clear();
        for (const QString& f : QDir(fa()).entryList(QDir::Files))
            QFile::remove(fa() + f);
        otherFolder(folder, QStringLiteral("CANCEL"), earlier);
        writeFile(fa() + QStringLiteral("CANCEL"), list);
        EXPECT_EQ(Line_FileWatch(link), 1);
        EXPECT_FALSE(QFile::exists(fa() + QStringLiteral("CANCEL")));
        if (folder == Folder::Reachable) {
            EXPECT_EQ(readFile(settings::paths().OtherUserLineTempRecvDir + QStringLiteral("CANCEL")), list);
            EXPECT_TRUE(prompter.asked.isEmpty());
            continue;
        }
        if (folder == Folder::HoldsAnEarlierOne) {
            EXPECT_EQ(readFile(settings::paths().OtherUserLineTempRecvDir + QStringLiteral("CANCEL")),
                      earlier)
                << "the one not yet taken stays";
            EXPECT_TRUE(told(QStringLiteral("別ｱｶｳﾝﾄが前の取消ﾃﾞｰﾀをまだ取り込んでいません｡")));
        } else {
            EXPECT_TRUE(told(QStringLiteral("別ｱｶｳﾝﾄへ取消ﾃﾞｰﾀを渡せません｡"))) << "refused and told";
        }
        // Kept in the line's reception folder for the retry the message promises.
        QStringList kept;
        for (const QString& f : QDir(fa()).entryList(QDir::Files))
            if (readFile(fa() + f).left(kFrameSize) == list.left(kFrameSize))
                kept << f;
        EXPECT_EQ(kept.size(), 1) << "the list is kept for its retry";
    }
}

// A list refused whose copy for the retry cannot be stored either (a folder holds the copy's name) keeps
// its marker: the next poll takes it again, never a list lost.
TEST_F(AccountHandOverTest, ARefusedCancellationThatCannotBeKeptForTheRetryKeepsItsMarker)
{
    const QByteArray list = cancelList(OtherCar);
    otherFolder(Folder::UnderAFile, QString(), {});
    // A first refusal shows the name its copy for the retry takes.
    writeFile(fa() + QStringLiteral("CANCEL"), list);
    EXPECT_EQ(Line_FileWatch(link), 1);
    const QStringList kept = QDir(fa()).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString copy = fa() + kept[0];
    // That name held by a folder: the copy cannot be stored, and the marker stays for the next poll.
    QFile::remove(copy);
    QDir().mkpath(copy);
    writeFile(fa() + QStringLiteral("CANCEL"), list);
    Line_FileWatch(link);
    EXPECT_EQ(readFile(fa() + QStringLiteral("CANCEL")), list) << "the marker stays for the next poll";
    // The name free again: the next poll keeps the list for its retry and takes the marker.
    QDir(copy).removeRecursively();
    EXPECT_EQ(Line_FileWatch(link), 1);
    EXPECT_FALSE(QFile::exists(fa() + QStringLiteral("CANCEL")));
    EXPECT_EQ(readFile(copy).left(kFrameSize), list.left(kFrameSize));
}

} // namespace
} // namespace lm::test
