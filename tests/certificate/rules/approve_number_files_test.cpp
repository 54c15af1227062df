// What the 電子 box changes outside the screen: the vehicle's request file and picture held back while
// the certificate is paper and released when it is electronic again, and the issue number taken from
// the range of the choice on a real issue register.
#include "certificate/screen_fixture.h"

#include "certificate/electronic/approvals.h"
#include "certificate/electronic/electronic_state.h"
#include "platform/env/env.h"

#include <QDir>
#include <QFile>

namespace lm::certificate
{
namespace
{

// ---- the request file and the picture ------------------------------------------------------------------

class ApproveHeldFiles : public test::TestEnv
{
protected:
    // The hold folder lies inside the waiting folder, so one mkpath on the deeper path creates
    // both. Both strings keep their trailing slash because the tests hand them to HeldFiles_Move
    // as they are.
    void SetUp() override
    {
        TestEnv::SetUp();
        wait = path(QStringLiteral("WaitUpload/"));
        held = wait + QStringLiteral("DelTmp/");
        QDir().mkpath(held);
    }
    // WriteOnly truncates, so putting the same name twice replaces the content. A failed ASSERT in
    // here ends only this helper and not the calling test.
    void put(const QString& dir, const QString& name, const QByteArray& bytes)
    {
        QFile f(QDir(dir).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Reads a file back, with "(none)" standing for one that cannot be opened. One comparison thus
    // checks both presence and content, and an empty file still differs from an absent one.
    QByteArray in(const QString& dir, const QString& name) const
    {
        QFile f(QDir(dir).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    QString wait, held;
    const QString car = QStringLiteral("品川500あ1234");
};

TEST_F(ApproveHeldFiles, UntickingHoldsBackAndTickingReleases)
{
    put(wait, car + QStringLiteral(".csv"), "D00,line");
    put(wait, car + QStringLiteral(".png"), "picture");
    // A neighbour in the same folder that must stay put: only names built from the given vehicle
    // ID may move.
    put(wait, QStringLiteral("other.csv"), "other vehicle");
    // The last argument is the new state of the certificate: false moves waiting files to the hold
    // folder, true moves them back.
    HeldFiles_Move(wait, held, car, false);
    EXPECT_EQ(in(wait, car + QStringLiteral(".csv")), "(none)");
    EXPECT_EQ(in(held, car + QStringLiteral(".csv")), "D00,line");
    EXPECT_EQ(in(held, car + QStringLiteral(".png")), "picture");
    EXPECT_EQ(in(wait, QStringLiteral("other.csv")), "other vehicle");

    // The release has to be a move and not a copy, so the hold folder is checked for leftovers as
    // well.
    HeldFiles_Move(wait, held, car, true);
    EXPECT_EQ(in(wait, car + QStringLiteral(".csv")), "D00,line");
    EXPECT_EQ(in(wait, car + QStringLiteral(".png")), "picture");
    EXPECT_EQ(in(held, car + QStringLiteral(".csv")), "(none)");
    EXPECT_EQ(in(held, car + QStringLiteral(".png")), "(none)");

    // Nothing waiting, nothing held: nothing moves, nothing fails.
    QDir(wait).remove(car + QStringLiteral(".csv"));
    // The release above left both files waiting. Both must go, or the next call would have
    // something to hold back.
    QDir(wait).remove(car + QStringLiteral(".png"));
    EXPECT_NO_THROW(HeldFiles_Move(wait, held, car, false));
    EXPECT_NO_THROW(HeldFiles_Move(wait, held, car, true));
    EXPECT_EQ(QDir(held).entryList(QDir::Files).size(), 0);
}

TEST_F(ApproveHeldFiles, TheWaitingNewerFileStays)
{
    // The same name now exists on both sides. The waiting copy wins in either direction: on
    // release the held "older" is dropped, on holding back it is overwritten by the waiting
    // "newer".
    put(wait, car + QStringLiteral(".csv"), "newer");
    put(held, car + QStringLiteral(".csv"), "older");
    HeldFiles_Move(wait, held, car, true);
    EXPECT_EQ(in(wait, car + QStringLiteral(".csv")), "newer");
    EXPECT_EQ(in(held, car + QStringLiteral(".csv")), "(none)");
    // Held back again over an older held copy: the waiting one is kept in the hold folder.
    put(held, car + QStringLiteral(".csv"), "older");
    HeldFiles_Move(wait, held, car, false);
    EXPECT_EQ(in(held, car + QStringLiteral(".csv")), "newer");
    EXPECT_EQ(in(wait, car + QStringLiteral(".csv")), "(none)");
}

// A vehicle ID that cannot be a file name moves nothing either way, and the clerk is told why the
// files are neither held back nor released.
TEST_F(ApproveHeldFiles, AVehicleIdThatIsNoFileNameMovesNothingAndSaysSo)
{
    // HeldFiles_Move takes no prompter argument, yet its message arrives here, so this object has
    // to exist before the first call.
    test::ScriptedPrompter prompter;
    // Seen from WaitUpload/, the ID "../x" would lead to exactly this file one level up. It is
    // there so that a move out of the folder would show.
    put(path(QString()), QStringLiteral("x.csv"), "outside");
    // A question mark is allowed in file names on Unix-like systems but not on Windows. The file
    // really exists here, so it stays because its name is refused and not because nothing was
    // found.
    put(wait, QStringLiteral("a?b.csv"), "waiting");
    struct Case {
        QString carId;
        bool electronic;
    };
    // "../x" with true would look for a held file that was never made. The message is expected all
    // the same, so the refusal does not depend on a file being there.
    for (const Case& c : {Case{QStringLiteral("../x"), false}, Case{QStringLiteral("../x"), true},
                          Case{QStringLiteral("a?b"), false}}) {
        SCOPED_TRACE(c.carId.toStdString());
        // Cleared on each pass, because the count below is meant per vehicle ID.
        prompter.asked.clear();
        HeldFiles_Move(wait, held, c.carId, c.electronic);
        // One message per call, although a vehicle can have both a .csv and a .png. ASSERT is used
        // because last() needs an entry to read.
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, kHotekiTitle);
        EXPECT_EQ(prompter.last().text,
                  QStringLiteral("アップロード用ファイルを移動できませんでした｡\r\n\"") + c.carId +
                      QStringLiteral(".csv\"は使えないファイル名です｡"));
    }
    EXPECT_EQ(in(path(QString()), QStringLiteral("x.csv")), "outside");
    EXPECT_EQ(in(wait, QStringLiteral("a?b.csv")), "waiting");
    EXPECT_EQ(QDir(held).entryList(QDir::Files).size(), 0);
}

// ---- the issue number ----------------------------------------------------------------------------------

TEST(ApproveIssueNumber, RenewedFromTheRangeOfTheChoice)
{
    // The date is passed in, so the table does not depend on the clock: for 2026, numbers such as
    // 26800005 count as this year's and 25800005 as last year's.
    const QDate today(2026, 5, 10);
    // shown and empty describe the number field on the screen, stored is the number in the
    // certificate's record, and highest is the last number used in the range of the new choice.
    // set is the expected return value, true when a number was assigned.
    struct Case {
        const char* what;
        bool empty;
        int32_t shown;
        int32_t stored;
        bool electronic;
        int32_t highest;
        bool set;
        int32_t expected;
    };
    // A shown number that already fits the choice and the year stays. Otherwise the stored number
    // is taken if it fits, and failing that highest + 1. Shown 123, stored 26800005, ticked:
    // 26800005 returns although 26800042 would be next. Unticked with 26800005 in both places:
    // neither is a paper number, so 122 + 1 = 123.
    const Case cases[] = {
        {"paper number ticked electronic, empty range", false, 123, 0, true, 26800000, true, 26800001},
        {"paper number ticked electronic", false, 123, 0, true, 26800041, true, 26800042},
        {"electronic number of this year stays", false, 26800005, 0, true, 26800041, false, 26800005},
        {"electronic number of last year", false, 25800005, 0, true, 26800041, true, 26800042},
        {"own stored number of this year", false, 123, 26800005, true, 26800041, true, 26800005},
        {"own stored number of last year", false, 25800005, 25800005, true, 26800041, true, 26800042},
        {"electronic number unticked", false, 26800005, 26800005, false, 122, true, 123},
        {"paper number stays paper", false, 57, 0, false, 122, false, 57},
        {"no number: the stored one", true, 0, 26800005, true, 26800041, true, 26800005},
        {"no number: the next one", true, 0, 0, false, 122, true, 123},
    };
    for (const Case& c : cases) {
        HotekiSnapshot snap;
        // Field, IssueNo and MinIssueNo start equal, and they are expected to be equal again
        // afterwards, whether or not a number was assigned.
        snap.f.ImNumber1[0] = {.Value = c.shown, .Empty = c.empty};
        snap.s.IssueNo = c.shown;
        snap.s.MinIssueNo = c.shown;
        snap.s.HtkHoteki.交付番号 = c.stored;
        EXPECT_EQ(IssueNo_Renew(snap, c.electronic, c.highest, today), c.set) << c.what;
        EXPECT_EQ(snap.s.IssueNo, c.expected) << c.what;
        EXPECT_EQ(snap.f.ImNumber1[0].Value, c.expected) << c.what;
        EXPECT_EQ(snap.s.MinIssueNo, c.expected) << c.what;
        // IssueNoNew has to agree with the return value: nonzero exactly when the number was
        // renewed.
        EXPECT_EQ(snap.s.IssueNoNew != 0, c.set) << c.what;
    }
}

// ---- the click rule on a real register ------------------------------------------------------------------

class ApproveElectronicClick : public test::ScreenTest
{
protected:
    // The settings must be complete before load(), which opens the screen. The snapshot values are
    // filled in afterwards: entries 3 and 6 are the first inspector's ID and password, giving the
    // first panel a person who can approve.
    void SetUp() override
    {
        ScreenTest::SetUp();
        addJob();
        set.WaitUploadDir = path(QStringLiteral("WaitUpload/"));
        QDir().mkpath(set.WaitUploadDir + QStringLiteral("DelTmp"));
        set.EHotekiOperation = 2;
        ASSERT_EQ(load().end, ScreenEnd::Stay);
        snap.s.DelTmpDir = set.WaitUploadDir + QStringLiteral("DelTmp/");
        snap.s.InspectorInfo[3] = QStringLiteral("I-1");
        snap.s.InspectorInfo[6] = QStringLiteral("pw-1");
    }
    bool waiting(const QString& ext) const { return QFile::exists(set.WaitUploadDir + test::CarA + ext); }
    // Looks in the usual hold folder and not in snap.s.DelTmpDir, so it does not follow a test
    // that redirects that setting.
    bool held(const QString& ext) const
    {
        return QFile::exists(set.WaitUploadDir + QStringLiteral("DelTmp/") + test::CarA + ext);
    }
};

TEST_F(ApproveElectronicClick, TickingTakesTheFirstElectronicNumberOfTheYear)
{
    // The register holds only paper number 122, which must not count for the electronic range.
    // That range is empty, so its first number is 24800001.
    addRegisterRow(122, QDate(2024, 5, 1));
    snap.f.ImNumber1[0] = {.Value = 123, .Empty = false};
    snap.s.IssueNo = 123;
    // The box is set by hand before each call, and the handler receives the same new value as its
    // last argument.
    snap.f.SSCheck4[0].Value = 1;
    ElectronicCheck_Click(snap, set, 0, 1);
    EXPECT_EQ(snap.s.IssueNo, 24800001); // the clock stands in 2024
    EXPECT_EQ(snap.f.ImNumber1[0].Value, 24800001);
    EXPECT_EQ(snap.s.MinIssueNo, 24800001);
    EXPECT_TRUE(snap.f.SSPanel4[0].Enabled);
    EXPECT_EQ(Approval_Colour(snap.f.SSPanel4[0]), ApprovalColour::Pending);

    // Back to paper: the next paper number; a register with electronic numbers continues after them.
    snap.f.SSCheck4[0].Value = 0;
    // 24800001 was only shown and never entered in the register, so the highest paper number is
    // still 122 and 123 comes next.
    ElectronicCheck_Click(snap, set, 0, 0);
    EXPECT_EQ(snap.s.IssueNo, 123);
    addRegisterRow(24800006, QDate(2024, 5, 2));
    snap.f.SSCheck4[0].Value = 1;
    ElectronicCheck_Click(snap, set, 0, 1);
    EXPECT_EQ(snap.s.IssueNo, 24800007);
}

TEST_F(ApproveElectronicClick, UntickingHoldsTheFilesBackAndTickingReleasesThem)
{
    // Empty files will do, since only their existence is checked.
    for (const char* ext : {".csv", ".png"}) {
        QFile f(set.WaitUploadDir + test::CarA + QString::fromUtf8(ext));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Nothing is held at the first tick, so the files stay waiting. The untick then moves both,
    // and the second tick brings them back.
    snap.f.SSCheck4[0].Value = 1;
    ElectronicCheck_Click(snap, set, 0, 1);
    snap.f.SSCheck4[0].Value = 0;
    ElectronicCheck_Click(snap, set, 0, 0);
    EXPECT_FALSE(waiting(QStringLiteral(".csv")));
    EXPECT_FALSE(waiting(QStringLiteral(".png")));
    EXPECT_TRUE(held(QStringLiteral(".csv")));
    EXPECT_TRUE(held(QStringLiteral(".png")));
    snap.f.SSCheck4[0].Value = 1;
    ElectronicCheck_Click(snap, set, 0, 1);
    EXPECT_TRUE(waiting(QStringLiteral(".csv")));
    EXPECT_TRUE(waiting(QStringLiteral(".png")));
    EXPECT_FALSE(held(QStringLiteral(".csv")));
    EXPECT_FALSE(held(QStringLiteral(".png")));
}

TEST_F(ApproveElectronicClick, AFileThatCannotBeHeldBackStillLeavesAPaperNumber)
{
    addRegisterRow(122, QDate(2024, 5, 1));
    snap.f.ImNumber1[0] = {.Value = 123, .Empty = false};
    snap.s.IssueNo = 123;
    snap.f.SSCheck4[0].Value = 1;
    ElectronicCheck_Click(snap, set, 0, 1);
    ASSERT_EQ(snap.s.IssueNo, 24800001);
    // The hold folder cannot take the waiting request file (a file stands in its place).
    QFile(set.WaitUploadDir + test::CarA + QStringLiteral(".csv")).open(QIODevice::WriteOnly);
    // "blocked" is a plain file, so no file can be placed under "blocked/" and the move has to
    // fail.
    test::writeFile(path(QStringLiteral("blocked")), "x");
    snap.s.DelTmpDir = path(QStringLiteral("blocked/"));
    prompter.asked.clear();
    snap.f.SSCheck4[0].Value = 0;
    // The false result reports the failed move, but the change to paper still goes through, as the
    // numbers below show.
    EXPECT_FALSE(ElectronicCheck_Run(snap, set, 0, 0));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("アップロード用ファイルを移動できませんでした｡")));
    EXPECT_TRUE(waiting(QStringLiteral(".csv")));
    // The certificate is paper: it takes the next paper number, not its electronic one.
    EXPECT_EQ(snap.s.IssueNo, 123);
    EXPECT_EQ(snap.f.ImNumber1[0].Value, 123);
    EXPECT_EQ(snap.s.MinIssueNo, 123);
}

TEST_F(ApproveElectronicClick, EditingACertificateOfLastYearRenewsItsNumber)
{
    addRegisterRow(24800003, QDate(2024, 1, 20));
    // Record, snapshot and field all carry a number of 2023 while the clock stands in 2024. The
    // stored number no longer fits, so the register's 24800003 leads to 24800004.
    snap.s.HtkHoteki.交付番号 = 23800011;
    snap.s.IssueNo = 23800011;
    snap.f.ImNumber1[0] = {.Value = 23800011, .Empty = false};
    snap.f.SSCheck4[0].Value = 1;
    // The caption tells EditMode_Click which way to switch: 編集 enters edit mode, 取消 leaves it.
    snap.f.SSCommand1[6].Caption = QStringLiteral("編集");
    EditMode_Click(snap, set);
    EXPECT_EQ(snap.s.IssueNo, 24800004);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral(
                  "編集可能モードへ切り替えます。\r\nアップロード用ファイル生成は承認操作が必要です。\r\n"
                  "年度が替わっているため交付番号も変更しました。\r\n"
                  "既にアップロード済みの場合に再アップロードすると\r\n"
                  "処理結果がエラーになる可能性があります。"));
}

} // namespace
} // namespace lm::certificate
