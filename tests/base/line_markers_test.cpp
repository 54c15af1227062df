#include "base/line_markers.h"
#include "platform/codepage/codepage.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/wait.h>
#include <unistd.h>

using namespace lm;
using lm::test::readFile;
using lm::test::writeFile;

namespace
{

class LineMarkerTest : public lm::test::TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        QDir().mkpath(path(QStringLiteral("line1")));
        QDir().mkpath(path(QStringLiteral("line2")));
        self = terminal(QStringLiteral("PC01"), QStringLiteral("/opt/lumesta/"));
    }
    MarkerState terminal(const QString& name, const QString& programDir) const
    {
        MarkerState s;
        s.LineCpu = 4;
        s.LineConnectMode = 1;
        s.Line1_SharedDir = path(QStringLiteral("line1")) + QLatin1Char('/');
        s.Line2_SharedDir = path(QStringLiteral("line2")); // without its trailing separator
        s.TerminalName = name;
        s.ProgramDir = programDir;
        AccessProhibit_Paths(s);
        return s;
    }
    QString marker(int line) const { return path(QStringLiteral("line%1/AccessProhibit.ini").arg(line)); }
    void writeMarker(int line, const QString& text) { writeFile(marker(line), cp932::encode(text)); }
    MarkerState self;
};

TEST_F(LineMarkerTest, PassWritesAndRemovesThisTerminalsMarkers)
{
    AccessProhibit_Check(self);
    EXPECT_EQ(self.ProhibitFileMissing, (std::array<bool, 2>{true, true}));
    AccessProhibit_Write(self);
    EXPECT_EQ(readFile(marker(1)), QByteArray("\"PC01\",\"/opt/lumesta/\"\r\n"));
    EXPECT_EQ(readFile(marker(2)), QByteArray("\"PC01\",\"/opt/lumesta/\"\r\n"));
    EXPECT_EQ(self.LineHeldByOther, (std::array<bool, 2>{false, false}));
    AccessProhibit_Remove(self);
    EXPECT_FALSE(QFileInfo::exists(marker(1)));
    EXPECT_FALSE(QFileInfo::exists(marker(2)));
}

TEST_F(LineMarkerTest, InactiveProtocolTouchesNothing)
{
    MarkerState s = terminal(QStringLiteral("PC01"), QStringLiteral("/opt/lumesta/"));
    s.LineConnectMode = 0;
    s.ProhibitPath = {};
    AccessProhibit_Paths(s);
    EXPECT_TRUE(s.ProhibitPath[0].isEmpty());
    writeMarker(1, QStringLiteral("\"PC02\",\"/opt/lumesta/\"\r\n"));
    s.LineHeldByOther = {true, true};
    AccessProhibit_Check(s);
    EXPECT_EQ(s.LineHeldByOther, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(s.ProhibitFileMissing, (std::array<bool, 2>{true, true}));
    AccessProhibit_Write(s);
    AccessProhibit_Remove(s);
    EXPECT_FALSE(QFileInfo::exists(marker(2)));
    EXPECT_TRUE(QFileInfo::exists(marker(1)));
}

TEST_F(LineMarkerTest, OtherTerminalsMarkerIsLeftAlone)
{
    const QByteArray other = cp932::encode(QStringLiteral("\"受付PC\",\"C:\\Lumesta\\\"\r\n"));
    writeFile(marker(1), other);
    AccessProhibit_Check(self);
    EXPECT_EQ(self.LineHeldByOther, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(self.ProhibitFileMissing, (std::array<bool, 2>{false, true}));
    AccessProhibit_Write(self);
    EXPECT_EQ(readFile(marker(1)), other);
    EXPECT_EQ(readFile(marker(2)), QByteArray("\"PC01\",\"/opt/lumesta/\"\r\n"));
    EXPECT_EQ(self.LineHeldByOther, (std::array<bool, 2>{true, false}));
    AccessProhibit_Remove(self);
    EXPECT_EQ(readFile(marker(1)), other);
    EXPECT_FALSE(QFileInfo::exists(marker(2)));
}

TEST_F(LineMarkerTest, MarkerReadsAsOwnOrHeld)
{
    struct Case {
        QByteArray content;
        bool heldByOther;
    } cases[] = {
        {"\"pc01\",\"/OPT/Lumesta/\"\r\n", false}, // letter case ignored
        {"\"PC01\",\"/opt/other/\"\r\n", true},    // same computer, another installation
        {"", true},                                // empty: unreadable counts as held
        {"\"PC01", true},                          // garbled
    };
    for (const Case& c : cases) {
        writeFile(marker(1), c.content);
        AccessProhibit_Check(self);
        EXPECT_EQ(self.LineHeldByOther[0], c.heldByOther) << c.content.constData();
        // An unreadable line-1 marker does not stop the check of line 2.
        EXPECT_FALSE(self.LineHeldByOther[1]);
    }
}

TEST_F(LineMarkerTest, StaleStateNeverRemovesAnotherTerminalsMarker)
{
    AccessProhibit_Check(self); // both lines free at this moment
    writeMarker(1, QStringLiteral("\"PC02\",\"/opt/lumesta/\"\r\n"));
    AccessProhibit_Remove(self); // as when a screen opens between passes
    EXPECT_TRUE(QFileInfo::exists(marker(1)));
}

TEST_F(LineMarkerTest, MarkerOfATerminalThatIsGoneIsCleared)
{
    writeMarker(1, QStringLiteral("\"PC02\",\"/opt/lumesta/\"\r\n"));
    QFile f(marker(1));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    AccessProhibit_Check(self);
    EXPECT_FALSE(self.LineHeldByOther[0]);
    EXPECT_TRUE(self.ProhibitFileMissing[0]);
    EXPECT_FALSE(QFileInfo::exists(marker(1)));
}

void setWritten(const QString& file, const QDateTime& time)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}

// A share whose clock runs 20 minutes behind this computer's: a marker another terminal has just written
// carries the share's time and is young, whatever this computer's clock says.
TEST_F(LineMarkerTest, AgeIsJudgedByTheSharesClock)
{
    const QDateTime shareTime = QDateTime::currentDateTime().addSecs(-1200);
    writeMarker(1, QStringLiteral("\"PC02\",\"/opt/lumesta/\"\r\n"));
    setWritten(marker(1), shareTime.addSecs(-5));
    const ShareClock shareNow = [&](const QString& folder) {
        EXPECT_EQ(QDir(folder), QDir(path(QStringLiteral("line1"))));
        return shareTime;
    };
    AccessProhibit_Check(self, shareNow);
    EXPECT_TRUE(self.LineHeldByOther[0]);
    EXPECT_TRUE(QFileInfo::exists(marker(1)));

    // Older than the limit by the share's clock: the terminal is gone.
    setWritten(marker(1), shareTime.addSecs(-601));
    AccessProhibit_Check(self, shareNow);
    EXPECT_FALSE(self.LineHeldByOther[0]);
    EXPECT_FALSE(QFileInfo::exists(marker(1)));
}

TEST_F(LineMarkerTest, HolderRefreshesItsMarkerDuringALongPass)
{
    AccessProhibit_Check(self);
    AccessProhibit_Write(self);
    // The pass has run for more than the limit.
    setWritten(marker(1), QDateTime::currentDateTime().addSecs(-900));
    setWritten(marker(2), QDateTime::currentDateTime().addSecs(-900));
    AccessProhibit_Refresh(self);
    EXPECT_EQ(readFile(marker(1)), QByteArray("\"PC01\",\"/opt/lumesta/\"\r\n"));

    MarkerState other = terminal(QStringLiteral("PC02"), QStringLiteral("/opt/lumesta/"));
    AccessProhibit_Check(other);
    EXPECT_EQ(other.LineHeldByOther, (std::array<bool, 2>{true, true}));
    EXPECT_TRUE(QFileInfo::exists(marker(1)));
    // Refreshing never touches another terminal's marker.
    AccessProhibit_Refresh(other);
    EXPECT_EQ(readFile(marker(2)), QByteArray("\"PC01\",\"/opt/lumesta/\"\r\n"));
}

// Runs one terminal's check and write in a child process once `gate` opens; the exit code holds the
// lines it found held by another (bit 0 line 1, bit 1 line 2).
pid_t startTerminal(MarkerState s, const int gate[2])
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    close(gate[1]);
    char c;
    (void)!read(gate[0], &c, 1); // returns when the parent closes its end of the pipe
    AccessProhibit_Check(s);
    AccessProhibit_Write(s);
    _exit((s.LineHeldByOther[0] ? 1 : 0) | (s.LineHeldByOther[1] ? 2 : 0));
}

int exitCode(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(LineMarkerTest, TwoRacingTerminalsExactlyOneWins)
{
    const MarkerState terminals[2] = {terminal(QStringLiteral("PC01"), QStringLiteral("/opt/lumesta/")),
                                      terminal(QStringLiteral("PC02"), QStringLiteral("/opt/lumesta/"))};
    for (int round = 0; round < 20; ++round) {
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        const pid_t a = startTerminal(terminals[0], gate);
        const pid_t b = startTerminal(terminals[1], gate);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        close(gate[1]);
        close(gate[0]);
        const int heldA = exitCode(a), heldB = exitCode(b);
        ASSERT_GE(heldA, 0);
        ASSERT_GE(heldB, 0);
        for (int line = 0; line < 2; ++line) {
            const bool aHeld = heldA & (1 << line), bHeld = heldB & (1 << line);
            ASSERT_NE(aHeld, bHeld) << "round " << round << " line " << line + 1;
            const QByteArray winner = aHeld ? "\"PC02\"" : "\"PC01\"";
            EXPECT_TRUE(readFile(marker(line + 1)).startsWith(winner)) << "round " << round;
        }
        // The winners end their pass.
        for (const MarkerState& t : terminals) {
            MarkerState s = t;
            AccessProhibit_Check(s);
            AccessProhibit_Remove(s);
        }
        ASSERT_FALSE(QFileInfo::exists(marker(1)));
        ASSERT_FALSE(QFileInfo::exists(marker(2)));
    }
    EXPECT_EQ(QDir(path(QStringLiteral("line1"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
