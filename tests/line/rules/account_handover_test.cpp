// Frames for a vehicle of the line's other account: a result or a cancellation list of a job this account
// does not have is handed on whole to the other account's reception folder. One that cannot be handed on
// (its folder lies under a file) is never dropped: the result is kept aside and told, the list is refused
// and kept for its retry.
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
    void otherFolder(bool reachable)
    {
        if (!reachable)
            writeFile(path(QStringLiteral("blocked")), "x");
        settings::paths().OtherUserLineTempRecvDir =
            path(reachable ? QStringLiteral("other/") : QStringLiteral("blocked/other/"));
        if (reachable)
            QDir().mkpath(settings::paths().OtherUserLineTempRecvDir);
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
    const QByteArray frame = resultFrame(OtherCar, 9);
    const QString name = QStringLiteral("3009999009");
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "the other account's folder reachable" : "its folder lies under a file");
        prompter.asked.clear();
        otherFolder(reachable);
        writeFile(fa() + name, frame);
        EXPECT_EQ(Line_FileWatch(link), 1);
        EXPECT_FALSE(QFile::exists(fa() + name));
        if (reachable) {
            EXPECT_EQ(readFile(settings::paths().OtherUserLineTempRecvDir + name), frame);
            EXPECT_TRUE(prompter.asked.isEmpty());
        } else {
            EXPECT_EQ(keptAside(frame).size(), 1) << "the frame is kept, not dropped";
            EXPECT_TRUE(told(QStringLiteral("別ｱｶｳﾝﾄへ渡せません｡\r\n受信したﾃﾞｰﾀは取込失敗へ保存しました｡")));
        }
    }
}

TEST_F(AccountHandOverTest, ACancellationOfTheOtherAccountIsHandedOnOrRefusedAndKeptForTheRetry)
{
    const QByteArray list = cancelList(OtherCar);
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "the other account's folder reachable" : "its folder lies under a file");
        prompter.asked.clear();
        otherFolder(reachable);
        writeFile(fa() + QStringLiteral("CANCEL"), list);
        EXPECT_EQ(Line_FileWatch(link), 1);
        EXPECT_FALSE(QFile::exists(fa() + QStringLiteral("CANCEL")));
        if (reachable) {
            EXPECT_EQ(readFile(settings::paths().OtherUserLineTempRecvDir + QStringLiteral("CANCEL")), list);
            EXPECT_TRUE(prompter.asked.isEmpty());
        } else {
            EXPECT_TRUE(told(QStringLiteral("別ｱｶｳﾝﾄへ取消ﾃﾞｰﾀを渡せません｡"))) << "refused and told";
            // Kept in the line's reception folder for the retry the message promises.
            QStringList kept;
            for (const QString& f : QDir(fa()).entryList(QDir::Files))
                if (readFile(fa() + f).left(kFrameSize) == list.left(kFrameSize))
                    kept << f;
            EXPECT_EQ(kept.size(), 1) << "the list is kept for its retry";
        }
    }
}

} // namespace
} // namespace lm::test
