// The table of save cases of the TCP link's daily log (tests/support/save_cases.h): a log of the data
// folder that every workstation's link writes. Another workstation logs a call after this one began its
// day's log: this call's entry takes the next number after the other's, and every entry stays.
#include "links/win_sock.h"

#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/ini/write_lock.h"
#include "store/job_db_fixture.h"
#include "support/save_cases.h"

#include <QDir>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lm::test::log_save_cases_test
{
namespace
{

using namespace links;

class LogSaveCasesTest : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        logDir = path(QStringLiteral("log/"));
        QDir().mkpath(logDir);
    }
    QString logFile() const { return logDir + QStringLiteral("Wsk20240603.log"); }
    static QByteArray entry(int n, const char* api)
    {
        return cp932::encode(
            QStringLiteral("\r\n[LOG%1]\r\nAPI=%2\r\nDate=2024-06-03\r\nTime=09:59:59.000\r\n"
                           "Server=10.0.0.1:5000\r\nClient=10.0.0.2:6000\r\nMessage=正常終了\r\n")
                .arg(n, 5, 10, QChar(u'0'))
                .arg(QString::fromLatin1(api)));
    }
    QString logDir;
    QByteArray others;
    void open() { writeFile(logFile(), "[WSKLOG]\r\nCount=7\r\n" + entry(7, "SEND")); }
    void otherLogs()
    {
        // The other workstation's call: its entry and the count, as its link writes them.
        others = readFile(logFile()).replace("Count=7", "Count=8") + entry(8, "RECV");
        writeFile(logFile(), others);
    }
    DbResult logOnce()
    {
        clsWinSock s;
        s.setLogPath(logDir);
        return s.WSK_Initalize() ? DbOk : DbNotFound;
    }
    QStringList lost()
    {
        QStringList out;
        const QByteArray now = readFile(logFile());
        for (const QByteArray& e : {entry(7, "SEND"), entry(8, "RECV")})
            if (!now.contains(e.mid(2)))
                out << QStringLiteral("an entry of the other's is gone: ") + cp932::decode(e.mid(2, 10));
        if (ini::GetPrivateProfileInt(QStringLiteral("WSKLOG"), QStringLiteral("Count"), 0, logFile()) != 9)
            out << QStringLiteral("the count is not the other's and one");
        if (!now.contains("[LOG00009]\r\nAPI=WSASTARTUP\r\n"))
            out << QStringLiteral("this call's entry is not the next number");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "logWrite",
             .screen = "dealer link: a call logged after another workstation's",
             .open = [this] { open(); },
             .meanwhile = [this] { otherLogs(); },
             .run = [this](bool) { return logOnce(); },
             .check = [this](bool) { return lost(); },
             .writes = "one entry, numbered after the count the log holds now"},
        };
    }
};

TEST_F(LogSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

// Whether `fd` has a byte to read within `ms`; the byte is taken.
bool byteWithin(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    return poll(&p, 1, ms) == 1 && read(fd, &c, 1) == 1;
}

// One workstation has taken the number of its entry and not yet written the entry when another logs a
// call: the log's lock is held from the number to its entry, so the other's call takes the next number
// and the entries stand in the order of their numbers.
TEST_F(LogSaveCasesTest, AnotherWorkstationLogsOnlyOnceTheEntryWhoseNumberWasTakenIsInTheLog)
{
    int taken[2], go[2];
    ASSERT_EQ(pipe(taken), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        clsWinSock s;
        s.setLogPath(logDir);
        s.setLogProbe([&](qint64) {
            const char c = 1;
            (void)!write(taken[1], &c, 1);
            byteWithin(go[0], 10000);
        });
        _exit(s.WSK_Initalize() ? 0 : 1);
    }
    ASSERT_TRUE(byteWithin(taken[0], 10000)) << "the first workstation took no number";
    // The second workstation now: the log is its to write only when nobody holds its lock.
    std::unique_ptr<ini::WriteLock> free = ini::WriteLock::take(logFile(), 0);
    const bool heldMeanwhile = !free;
    free.reset();
    if (!heldMeanwhile)
        logOnce();
    const char c = 1;
    ASSERT_EQ(write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (heldMeanwhile)
        logOnce();
    EXPECT_TRUE(heldMeanwhile) << "another workstation could write the log between a number and its entry";
    EXPECT_EQ(
        ini::ProfileSectionNames(logFile()),
        (QStringList{QStringLiteral("WSKLOG"), QStringLiteral("LOG00001"), QStringLiteral("LOG00002")}));
    EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("WSKLOG"), QStringLiteral("Count"), 0, logFile()), 2);
    for (int fd : {taken[0], taken[1], go[0], go[1]})
        ::close(fd);
}

} // namespace
} // namespace lm::test::log_save_cases_test
