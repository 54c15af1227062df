#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/ini/write_lock.h"
#include "support/permissions.h"
#include "support/processes.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <limits>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace lm;
using lm::test::readFile;
using lm::test::writeFile;

namespace
{

class IniFileTest : public lm::test::TestEnv
{
protected:
    QString file() const { return path(QStringLiteral("SYSINIT.ini")); }
    void writeText(const QString& text) { writeFile(file(), cp932::encode(text)); }
    QString get(const QString& section, const QString& key, int buffer = 8000)
    {
        return ini::GetPrivateProfileString(section, key, QStringLiteral("<def>"), file(), buffer);
    }
};

TEST_F(IniFileTest, HalfWidthKanaKeyIsWrittenAsExactCp932Bytes)
{
    writeText(QStringLiteral("[EMAIL環境]\r\nEMPOP=pop.example\r\n"));
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("EMAIL環境"), QStringLiteral("EMﾊﾟｽﾜｰﾄﾞ"),
                                               QStringLiteral("あ"), file()));
    const QByteArray keyLine = QByteArray::fromHex("454DCADFBDDCB0C4DE3D82A00D0A");
    EXPECT_EQ(readFile(file()),
              cp932::encode(QStringLiteral("[EMAIL環境]\r\nEMPOP=pop.example\r\n")) + keyLine);
    EXPECT_EQ(get(QStringLiteral("EMAIL環境"), QStringLiteral("EMﾊﾟｽﾜｰﾄﾞ")), QStringLiteral("あ"));
}

TEST_F(IniFileTest, ReadsWithProfileSemantics)
{
    // An LF-only file, a quoted value, blanks around names and values, full- and half-width names.
    writeText(QStringLiteral("; comment=not a key\n[動作条件]\n  ﾗｲﾝCPU = 4 \nKey=\" spaced \"\n保限１=3\n"
                             "Empty=\n[Other]\nKey=other"));
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"動作条件", "ﾗｲﾝcpu", "4"},     // ASCII letters ignore case
        {"動作条件", "KEY", " spaced "}, // one pair of quotes removed, inner blanks kept
        {"動作条件", "保限１", "3"},      {"動作条件", "保限1", "<def>"}, // half-width digit is another key
        {"動作条件", "Empty", ""},        {"OTHER", "key", "other"},      // last line without a line end
        {"動作条件", "comment", "<def>"}, {"なし", "Key", "<def>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(QString::fromUtf8(c.section), QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
            << c.section << " / " << c.key;
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d"),
                                           path(QStringLiteral("missing.ini"))),
              QStringLiteral("d"));
}

// Another workstation puts a new file in place (a new file renamed over the old one).
void replaceElsewhere(const QString& file, const QString& text)
{
    const QString next = file + QStringLiteral(".next");
    writeFile(next, cp932::encode(text));
    ASSERT_TRUE(::rename(QFile::encodeName(next).constData(), QFile::encodeName(file).constData()) == 0);
}

// A loader holding a file reads one version of it, though another workstation replaces the file in the
// middle of the load; its own write, and the end of the hold, read the file as it is then.
TEST_F(IniFileTest, AHeldFileIsReadAsOneVersionUntilThisProgramWritesIt)
{
    writeText(QStringLiteral("[s]\r\na=1\r\n"));
    {
        const ini::HeldFile held(file());
        EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("1"));
        replaceElsewhere(file(), QStringLiteral("[s]\r\na=2\r\nb=5\r\n"));
        EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("1"));
        EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("b")), QStringLiteral("<def>"));
        // This program's write ends the version held.
        ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("s"), QStringLiteral("c"),
                                                   QStringLiteral("7"), file()));
        EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("2"));
        EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("c")), QStringLiteral("7"));
        replaceElsewhere(file(), QStringLiteral("[s]\r\na=3\r\n"));
        EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("2"));
    }
    EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("3"));
    // A file missing when first read stays missing for the hold, and is there once it ends.
    const QString other = path(QStringLiteral("MESINIT.ini"));
    {
        const ini::HeldFile held(other);
        EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("s"), QStringLiteral("a"), -1, other), -1);
        replaceElsewhere(other, QStringLiteral("[s]\r\na=4\r\n"));
        EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("s"), QStringLiteral("a"), -1, other), -1);
    }
    EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("s"), QStringLiteral("a"), -1, other), 4);
}

TEST_F(IniFileTest, ValueIsCutToTheBufferInWholeCharacters)
{
    writeText(QStringLiteral("[s]\r\nk=あいう\r\n"));
    EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("k"), 6), QStringLiteral("あい"));
    EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("k"), 5), QStringLiteral("あい"));
    EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("k"), 4), QStringLiteral("あ"));
}

TEST_F(IniFileTest, IntegerIsTheLeadingNumber)
{
    writeText(QStringLiteral("[s]\r\na=12abc\r\nb=abc\r\nc=-5\r\nd=\r\ne= 255 \r\n"));
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"a", 12}, {"b", 0}, {"c", -5}, {"d", 77}, {"e", 255}, {"missing", 77}};
    for (const Case& c : cases)
        EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("s"), QString::fromUtf8(c.key), 77, file()),
                  c.expected)
            << c.key;
}

// A settings file cut short (inside a two-byte character, a section's name or its last line, without the
// line end) gives every whole key before the cut as written; the character the cut parted reads as the
// replacement mark, which the readers of outside files refuse as text they cannot read and no write can
// store. A number past the routine's 32-bit word reads as 0, one past its sign bit wraps as the word does,
// and one written as an exponent is its leading digits. Nothing of it stops the read.
TEST_F(IniFileTest, AFileCutShortOrHoldingNumbersBeyondAWordReadsAsTheRoutineDid)
{
    const QByteArray whole = cp932::encode(QStringLiteral("[s]\r\na=12\r\nk=あい"));
    writeFile(file(), whole.left(whole.size() - 1)); // the last character's second byte is missing
    EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("s"), QStringLiteral("a"), 77, file()), 12);
    EXPECT_EQ(get(QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("あ\uFFFD"));
    writeFile(file(), cp932::encode(QStringLiteral("[s]\r\na=12\r\n[t")));
    EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("s"), QStringLiteral("a"), 77, file()), 12);
    EXPECT_EQ(get(QStringLiteral("t"), QStringLiteral("a")), QStringLiteral("<def>"));
    writeText(QStringLiteral("[s]\r\nwrap=4294967297\r\nhuge=99999999999999999999\r\nexp=1e999\r\n"
                             "neg=-4294967295\r\nhigh=4294967295"));
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"wrap", 0}, {"huge", 0}, {"exp", 1}, {"neg", 1}, {"high", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("s"), QString::fromUtf8(c.key), 77, file()),
                  c.expected)
            << c.key;
}

TEST_F(IniFileTest, WriteKeepsEveryOtherLineByteForByte)
{
    const QString before =
        QStringLiteral("; 設定\r\n[A]\r\nx=1\r\n\r\n; B の説明\n[B]\r\ny = \"old\"  \r\nz=2");
    writeText(before);
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("b"), QStringLiteral("Y"), QStringLiteral("新"),
                                               file()));
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("3"),
                                               file()));
    ASSERT_TRUE(
        ini::WritePrivateProfileString(QStringLiteral("C"), QStringLiteral("v"), QString(""), file()));
    const QString after =
        QStringLiteral("; 設定\r\n[A]\r\nx=1\r\nw=3\r\n\r\n; B の説明\n[B]\r\ny=新\r\nz=2\r\n"
                       "[C]\r\nv=\r\n");
    EXPECT_EQ(readFile(file()), cp932::encode(after));
}

TEST_F(IniFileTest, WriteCreatesTheFileAndDeletes)
{
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k1"), QStringLiteral("1"),
                                               file()));
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k2"), QStringLiteral("2"),
                                               file()));
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("T"), QStringLiteral("k"), QStringLiteral("3"),
                                               file()));
    EXPECT_EQ(readFile(file()), QByteArray("[S]\r\nk1=1\r\nk2=2\r\n[T]\r\nk=3\r\n"));
    EXPECT_EQ(ini::ProfileSectionNames(file()), (QStringList{"S", "T"}));
    EXPECT_EQ(ini::ProfileKeyNames(QStringLiteral("s"), file()), (QStringList{"k1", "k2"}));

    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("K1"), QString(), file()));
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("t"), QString(), QString(), file()));
    EXPECT_EQ(readFile(file()), QByteArray("[S]\r\nk2=2\r\n"));
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".lock")));
}

TEST_F(IniFileTest, LineBreaksInAValueNeverMakeLinesOfTheirOwn)
{
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("memo"),
                                               QStringLiteral("a\r\n[EMAIL環境]\r\nEMPOP=evil"), file()));
    EXPECT_EQ(readFile(file()), cp932::encode(QStringLiteral("[S]\r\nmemo=a  [EMAIL環境]  EMPOP=evil\r\n")));
    EXPECT_EQ(ini::ProfileSectionNames(file()), QStringList{QStringLiteral("S")});
}

TEST_F(IniFileTest, BatchWriteSetsDeletesAndAppendsInListOrder)
{
    writeText(QStringLiteral("; 設定\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"));
    const QList<ini::ProfileKey> keys{{QStringLiteral("A"), QStringLiteral("new1"), QStringLiteral("n")},
                                      {QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10")},
                                      {QStringLiteral("C"), QStringLiteral("c1"), QStringLiteral("値")},
                                      {QStringLiteral("A"), QStringLiteral("y"), QString()},
                                      {QStringLiteral("A"), QStringLiteral("new2"), QString("")}};
    ASSERT_TRUE(ini::WriteProfileKeys(keys, file()));
    EXPECT_EQ(readFile(file()),
              cp932::encode(QStringLiteral("; 設定\r\n[A]\r\nx=10\r\nnew1=n\r\nnew2=\r\n\r\n"
                                           "[B]\r\nz=3\r\n[C]\r\nc1=値\r\n")));
    EXPECT_EQ(get(QStringLiteral("C"), QStringLiteral("c1")), QStringLiteral("値"));
    EXPECT_FALSE(ini::WriteProfileKeys(keys, path(QStringLiteral("nofolder/x.ini"))));
}

TEST_F(IniFileTest, WriteIntoMissingFolderFails)
{
    EXPECT_FALSE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"),
                                                path(QStringLiteral("nofolder/x.ini"))));
}

TEST_F(IniFileTest, ReadOnlyFileIsNeverReplaced)
{
    writeText(QStringLiteral("[S]\r\nk=1\r\n"));
    const QByteArray before = readFile(file());
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    EXPECT_FALSE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"),
                                                file()));
    EXPECT_FALSE(
        ini::WriteProfileKeys({{QStringLiteral("S"), QStringLiteral("j"), QStringLiteral("3")}}, file()));
    EXPECT_EQ(readFile(file()), before);
    // Writing what the file already holds changes nothing and succeeds.
    EXPECT_TRUE(
        ini::WriteProfileKeys({{QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1")}}, file()));
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(IniFileTest, AReplacedFileKeepsItsPermissionsAndItsLinkAndLeavesNoOtherFile)
{
    writeText(QStringLiteral("[S]\r\nk=1\r\n"));
    const QFileDevice::Permissions shopMode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file(), shopMode));
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"),
                                               file()));
    EXPECT_EQ(QFile::permissions(file()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), shopMode);
    // A settings file kept as a link elsewhere: the file it points to is replaced, the link stays.
    const QString linked = path(QStringLiteral("LINKED.ini"));
    ASSERT_TRUE(QFile::link(file(), linked));
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("3"),
                                               linked));
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    EXPECT_EQ(get(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("3"));
    EXPECT_EQ(QDir(QFileInfo(file()).path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              (QStringList{QStringLiteral("LINKED.ini"), QStringLiteral("SYSINIT.ini")}));
}

TEST_F(IniFileTest, StaleLockOfADeadWriterIsBroken)
{
    const QString lock = file() + QStringLiteral(".lock");
    writeFile(lock, QByteArray());
    QFile f(lock);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"),
                                               file()));
    EXPECT_EQ(get(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("1"));
    EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST_F(IniFileTest, AWriterKilledHoldingTheLockStopsNoOtherWriter)
{
    writeText(QStringLiteral("[S]\r\nk=1\r\n"));
    const QByteArray before = readFile(file());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A writer that stops for good between its read under the lock and its write.
        ini::EditProfileKeys(file(), [&](const ini::ProfileView&) {
            const char c = 1;
            (void)!write(ready[1], &c, 1);
            for (;;)
                pause();
            return QList<ini::ProfileKey>{};
        });
        _exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    // Dead but not yet reaped, as a writer on another computer whose end this one cannot look up.
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT), 0);
    EXPECT_EQ(readFile(file()), before) << "the killed writer changed nothing";
    EXPECT_TRUE(
        ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), file()))
        << "the next writer got the lock within its wait";
    EXPECT_EQ(get(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("2"));
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".lock")));
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
}

TEST_F(IniFileTest, ALockFileLeftAMomentAgoByADeadWriterOfAnotherComputerIsTakenAtOnce)
{
    // What a writer of another workstation left when it lost its power mid-write: its lock file, fresh,
    // naming it. Nothing holds it any more, so the next write need not wait for it to grow old.
    const QString lock = file() + QStringLiteral(".lock");
    for (const QByteArray& left : {QByteArray(), QByteArray("4242\nLumesta\nOTHER-PC\n")}) {
        writeFile(lock, left);
        EXPECT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"),
                                                   QString::number(left.size()), file()))
            << left.constData();
        EXPECT_EQ(get(QStringLiteral("S"), QStringLiteral("k")), QString::number(left.size()));
        EXPECT_FALSE(QFileInfo::exists(lock));
    }
}

TEST_F(IniFileTest, WritingWhatTheFileHoldsNeedsNoLock)
{
    writeText(QStringLiteral("[S]\r\nk=1\r\n"));
    // Another writer holds the file's lock: what the file holds already is written at once; a change
    // waits for the lock and fails when it stays held.
    auto other = ini::WriteLock::take(file(), 0);
    ASSERT_TRUE(other);
    EXPECT_TRUE(
        ini::WriteProfileKeys({{QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1")}}, file()));
    EXPECT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"),
                                               file()));
    EXPECT_TRUE(ini::DeleteProfileKey(QStringLiteral("S"), QStringLiteral("none"), file()));
    other.reset();
    EXPECT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"),
                                               file()));
    EXPECT_EQ(get(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("2"));
}

// A folder that refuses to hold the lock file (read-only here) fails the write at once, as a missing folder
// does: no wait makes it hold one. The wait asked for outlasts any run, so a take that waited never returns.
TEST_F(IniFileTest, AFolderThatRefusesTheLockFileFailsTheWriteAtOnce)
{
    writeText(QStringLiteral("[S]\r\nk=1\r\n"));
    const QString folder = QFileInfo(file()).absolutePath();
    lm::test::PermissionsObeyed obeyed;
    ASSERT_TRUE(obeyed.ok()) << obeyed.why().toStdString();
    lm::test::setReadOnly(folder, true);
    const bool taken = ini::WriteLock::take(file(), std::numeric_limits<int>::max()) != nullptr;
    const bool written =
        ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), file());
    lm::test::setReadOnly(folder, false);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(written);
    EXPECT_EQ(get(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("1"));
    EXPECT_FALSE(QFileInfo::exists(ini::WriteLock::pathFor(file())));
    // Writable again, the same write goes through.
    EXPECT_TRUE(ini::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"),
                                               file()));
    EXPECT_EQ(get(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("2"));
}

// Raises the counter [S] n by one, n times, each raise decided on what the file holds under its lock.
void raiseCounter(const QString& file, int n)
{
    for (int i = 0; i < n; ++i)
        ini::EditProfileKeys(file, [](const ini::ProfileView& now) {
            return QList<ini::ProfileKey>{
                {QStringLiteral("S"), QStringLiteral("n"),
                 QString::number(now.number(QStringLiteral("S"), QStringLiteral("n"), 0) + 1)}};
        });
}

TEST_F(IniFileTest, AnEditDecidesOnWhatTheFileHoldsUnderItsLock)
{
    writeText(QStringLiteral("[S]\r\nk = \"quoted\" \r\nn=7abc\r\n"));
    QString seen;
    int number = 0;
    const QByteArray before = readFile(file());
    EXPECT_TRUE(ini::EditProfileKeys(file(), [&](const ini::ProfileView& now) {
        seen = now.text(QStringLiteral("s"), QStringLiteral("K"), QStringLiteral("<def>"));
        number = now.number(QStringLiteral("S"), QStringLiteral("n"), -1);
        EXPECT_FALSE(now.value(QStringLiteral("S"), QStringLiteral("none")).has_value());
        return QList<ini::ProfileKey>{};
    }));
    EXPECT_EQ(seen, QStringLiteral("quoted")) << "read as GetPrivateProfileString reads";
    EXPECT_EQ(number, 7);
    EXPECT_EQ(readFile(file()), before) << "an empty plan writes nothing";

    // Another writer holds the lock: the plan never runs and nothing is written.
    {
        const auto other = ini::WriteLock::take(file(), 0);
        ASSERT_TRUE(other);
        bool ran = false;
        EXPECT_FALSE(ini::EditProfileKeys(file(), [&](const ini::ProfileView&) {
            ran = true;
            return QList<ini::ProfileKey>{{QStringLiteral("S"), QStringLiteral("n"), QStringLiteral("0")}};
        }));
        EXPECT_FALSE(ran);
    }

    // Two writers raising one counter lose no raise.
    writeText(QStringLiteral("[S]\r\nn=0\r\n"));
    std::thread a(raiseCounter, file(), 30);
    std::thread b(raiseCounter, file(), 30);
    a.join();
    b.join();
    EXPECT_EQ(get(QStringLiteral("S"), QStringLiteral("n")), QStringLiteral("60"));
}

// Writes keys <prefix>0 .. <prefix>n-1 into one section.
void writeKeys(const QString& file, const QString& prefix, int n)
{
    for (int i = 0; i < n; ++i)
        ini::WritePrivateProfileString(QStringLiteral("共有"), prefix + QString::number(i),
                                       QString::number(i), file);
}

void expectAllKeys(const QString& file, const QStringList& prefixes, int n)
{
    for (const QString& prefix : prefixes)
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("共有"), prefix + QString::number(i),
                                                   QStringLiteral("lost"), file),
                      QString::number(i))
                << prefix.toStdString() << i;
}

TEST_F(IniFileTest, ConcurrentThreadsLoseNoKey)
{
    std::thread a(writeKeys, file(), QStringLiteral("A"), 40);
    std::thread b(writeKeys, file(), QStringLiteral("B"), 40);
    a.join();
    b.join();
    expectAllKeys(file(), {QStringLiteral("A"), QStringLiteral("B")}, 40);
}

TEST_F(IniFileTest, ConcurrentProcessesLoseNoKey)
{
    const QStringList prefixes{QStringLiteral("P"), QStringLiteral("Q")};
    std::vector<pid_t> children;
    for (const QString& prefix : prefixes) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            writeKeys(file(), prefix, 40);
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    expectAllKeys(file(), prefixes, 40);
}

TEST_F(IniFileTest, TextCp932CannotHoldRefusesTheWriteAndLeavesTheFileAsItWas)
{
    writeText(QStringLiteral("[会社休日]\r\n会社休日名1=創立記念日-1\r\n"));
    const QByteArray before = readFile(file());
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        const char* character;
    } cases[] = {
        {"会社休日", "会社休日名2", "Año新年会😀", "ñ"},
        {"会社休日", "会社休日名2", "新年会😀", "😀"},
        {"車名", "Škoda", "ｼｭｺﾀﾞ", "Š"},
        {"氏名", "漢字氏名１", "𠮷田　太郎", "𠮷"},
        {"Paths", "Backup", "/home/josé/バックアップ", "é"},
    };
    for (const Case& c : cases) {
        const QString section = QString::fromUtf8(c.section), key = QString::fromUtf8(c.key);
        const QString value = QString::fromUtf8(c.value);
        EXPECT_FALSE(ini::WritePrivateProfileString(section, key, value, file())) << c.value;
        const ini::WriteReport r = ini::WriteFiles(
            {{file(),
              {{QStringLiteral("会社休日"), QStringLiteral("会社休日数"), QStringLiteral("2")},
               {section, key, value, QStringLiteral("休日名")}}}});
        EXPECT_EQ(r.status, ini::WriteStatus::Unencodable) << c.value;
        EXPECT_EQ(r.refused.field, QStringLiteral("休日名"));
        EXPECT_EQ(r.character, QString::fromUtf8(c.character));
        EXPECT_EQ(readFile(file()), before) << c.value;
    }
}

// A settings file refused keeps what it held; a file made for a peer program refused goes in the same step
// (the peer would take the earlier job's file for this one), and so does one a refused job no longer makes.
TEST_F(IniFileTest, ARefusedExchangeFileLeavesNoEarlierFileWhereASettingsFileStaysAsItWas)
{
    const QByteArray earlier = cp932::encode(QStringLiteral("[車両情報]\r\nお客様名=見本　花子\r\n"));
    const QList<ini::ProfileKey> refused{
        {QStringLiteral("車両情報"), QStringLiteral("お客様名"), QStringLiteral("𠮷田　太郎")}};
    writeFile(file(), earlier);
    EXPECT_EQ(ini::WriteFiles({{file(), refused}}).status, ini::WriteStatus::Unencodable);
    EXPECT_EQ(readFile(file()), earlier) << "a settings file";

    const QString exchange = path(QStringLiteral("3001234007.ini"));
    writeFile(exchange, earlier);
    const ini::WriteReport r = ini::WriteExchangeFile(exchange, refused);
    EXPECT_EQ(r.status, ini::WriteStatus::Unencodable);
    EXPECT_FALSE(QFileInfo::exists(exchange));
    EXPECT_EQ(r.dropped, QStringList{exchange});
    EXPECT_EQ(ini::ExchangeFile_DroppedText(r, QStringLiteral("ﾌｧｲﾙ[x]")),
              QStringLiteral("\r\n以前のﾌｧｲﾙ[x]は削除しました｡"));
    EXPECT_TRUE(ini::WriteExchangeFile(exchange, refused).dropped.isEmpty()) << "no earlier file";

    const QString sendFile = path(QStringLiteral("send.dat"));
    writeFile(sendFile, "earlier");
    EXPECT_EQ(ini::DropExchangeFile(sendFile).status, ini::WriteStatus::Written);
    EXPECT_FALSE(QFileInfo::exists(sendFile));
    EXPECT_EQ(ini::DropExchangeFile(sendFile).status, ini::WriteStatus::Unchanged);
    EXPECT_TRUE(
        ini::ExchangeFile_DroppedText(ini::DropExchangeFile(sendFile), QStringLiteral("x")).isEmpty());
}

TEST_F(IniFileTest, ValuesReadingWouldChangeAreQuotedAndReadBackAsGiven)
{
    const char* values[] = {"  先頭の空白", "末尾の空白  ", "\"引用符\"", "\"", "a \"b\" c", "  ", "普通"};
    int n = 0;
    for (const char* v : values) {
        const QString key = QStringLiteral("署名") + QString::number(n++);
        ASSERT_TRUE(
            ini::WritePrivateProfileString(QStringLiteral("EMAIL環境"), key, QString::fromUtf8(v), file()));
        EXPECT_EQ(get(QStringLiteral("EMAIL環境"), key), QString::fromUtf8(v)) << v;
    }
    EXPECT_TRUE(readFile(file()).contains(cp932::encode(QStringLiteral("署名0=\"  先頭の空白\"\r\n"))));
    EXPECT_TRUE(readFile(file()).contains(cp932::encode(QStringLiteral("署名6=普通\r\n"))));
    // Written again as it stands: nothing changes.
    const QByteArray written = readFile(file());
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("EMAIL環境"), QStringLiteral("署名0"),
                                               QStringLiteral("  先頭の空白"), file()));
    EXPECT_EQ(readFile(file()), written);
}

// Two screens opened on one file, each registering what it shows.
class BaselineTest : public IniFileTest
{
protected:
    const QString brake = QStringLiteral("ﾌﾞﾚｰｷ"), slip = QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ");
    const QString total = QStringLiteral("主制動力総和"), limit = QStringLiteral("合格基準値");
    QList<ini::ProfileKey> shown(const QString& totalValue, const QString& limitValue) const
    {
        return {{brake, total, totalValue}, {slip, limit, limitValue}};
    }
    void SetUp() override
    {
        IniFileTest::SetUp();
        writeText(QStringLiteral("[ﾌﾞﾚｰｷ]\r\n主制動力総和=50\r\n[ｻｲﾄﾞｽﾘｯﾌﾟ]\r\n合格基準値=5\r\n"));
    }
    ini::WriteReport registerAs(const ini::Baseline& opened, const QList<ini::ProfileKey>& keys)
    {
        return ini::WriteFiles({ini::FileWrite{file(), keys, &opened}});
    }
};

TEST_F(BaselineTest, RegistrationWritesOnlyWhatItsScreenChanged)
{
    const ini::Baseline a(file(), shown("50", "5")), b(file(), shown("50", "5"));
    EXPECT_EQ(registerAs(a, shown("55", "5")).status, ini::WriteStatus::Written);
    // B, opened before A registered, changed only the side slip: A's brake total stays.
    const ini::WriteReport r = registerAs(b, shown("50", "4"));
    EXPECT_EQ(r.status, ini::WriteStatus::Written);
    EXPECT_EQ(r.written.size(), 1);
    EXPECT_EQ(get(brake, total), QStringLiteral("55"));
    EXPECT_EQ(get(slip, limit), QStringLiteral("4"));
    // Registered with nothing changed: nothing is written.
    EXPECT_EQ(registerAs(ini::Baseline(file(), shown("1", "1")), shown("1", "1")).status,
              ini::WriteStatus::Unchanged);
}

// A key the file lacks, shown with the screen's default and left alone, stays absent (it keeps meaning its
// default to every other reader); changed, it is written; a file read whole by another program gets it.
TEST_F(BaselineTest, AKeyTheFileLacksAndTheClerkLeftAloneStaysAbsent)
{
    const QString parts = QStringLiteral("部品テーブル");
    const QList<ini::ProfileKey> opened{{brake, total, QStringLiteral("50")},
                                        {brake, parts, QStringLiteral("M部品０１")}};
    const QByteArray before = readFile(file());
    EXPECT_EQ(registerAs(ini::Baseline(file(), opened), opened).status, ini::WriteStatus::Unchanged);
    EXPECT_EQ(readFile(file()), before);
    QList<ini::ProfileKey> changed = opened;
    changed[0].value = QStringLiteral("55");
    const ini::WriteReport r = registerAs(ini::Baseline(file(), opened), changed);
    EXPECT_EQ(r.written.size(), 1);
    EXPECT_EQ(get(brake, total), QStringLiteral("55"));
    EXPECT_FALSE(ini::ProfileKeyNames(brake, file()).contains(parts));
    changed[1].value = QStringLiteral("M部品９７");
    registerAs(ini::Baseline(file(), opened), changed);
    EXPECT_EQ(get(brake, parts), QStringLiteral("M部品９７")) << "a changed one is written";

    writeText(QStringLiteral("[ﾌﾞﾚｰｷ]\r\n主制動力総和=50\r\n"));
    registerAs(ini::Baseline(file(), opened, ini::Baseline::Absent::TakesShown), opened);
    EXPECT_EQ(get(brake, parts), QStringLiteral("M部品０１")) << "a file read whole gets the value shown";
}

// What a close would drop: a value other than the one shown, a key the baseline never showed; a value
// typed back to the shown one drops nothing, and a registration that settles the baseline leaves nothing.
TEST_F(BaselineTest, DiffersWhenAFieldHoldsAnotherValueThanTheOneShown)
{
    ini::Baseline opened(file(), shown("50", "5"));
    EXPECT_FALSE(opened.differs(shown("50", "5")));
    EXPECT_TRUE(opened.differs(shown("55", "5")));
    EXPECT_TRUE(opened.differs(shown("50", "")));
    EXPECT_TRUE(opened.differs({{brake, QStringLiteral("主制動力前輪和"), QStringLiteral("50")}}));
    EXPECT_FALSE(ini::Baseline().differs(shown("55", "5"))) << "no baseline taken: nothing shown yet";
    const ini::WriteReport r = registerAs(opened, shown("55", "5"));
    ASSERT_EQ(r.status, ini::WriteStatus::Written);
    opened.settle(r);
    EXPECT_FALSE(opened.differs(shown("55", "5")));
}

TEST_F(BaselineTest, KeyChangedHereAndThereIsToldWithTheNewerValueBeforeAnythingIsWritten)
{
    ini::Baseline a(file(), shown("50", "5")), b(file(), shown("50", "5"));
    ASSERT_EQ(registerAs(a, shown("55", "5")).status, ini::WriteStatus::Written);
    const QByteArray afterA = readFile(file());
    const ini::WriteReport r = registerAs(b, shown("60", "4"));
    ASSERT_EQ(r.status, ini::WriteStatus::Conflict);
    ASSERT_EQ(r.conflicts.size(), 1);
    EXPECT_EQ(r.conflicts[0].key, total);
    EXPECT_EQ(r.conflicts[0].stored, std::optional<QString>(QStringLiteral("55")));
    EXPECT_EQ(r.conflicts[0].mine, QStringLiteral("60"));
    EXPECT_EQ(readFile(file()), afterA);
    // Told and registered again: the screen's values go in.
    b.accept(r.conflicts);
    EXPECT_EQ(registerAs(b, shown("60", "4")).status, ini::WriteStatus::Written);
    EXPECT_EQ(get(brake, total), QStringLiteral("60"));
    // The same change made on both: no conflict.
    const ini::Baseline c(file(), shown("60", "4")), d(file(), shown("60", "4"));
    ASSERT_EQ(registerAs(c, shown("70", "4")).status, ini::WriteStatus::Written);
    EXPECT_EQ(registerAs(d, shown("70", "4")).status, ini::WriteStatus::Unchanged);
}

TEST_F(IniFileTest, SeveralFilesChangeTogetherOrNotAtAll)
{
    const QString other = path(QStringLiteral("PRTINIT.ini"));
    writeText(QStringLiteral("[S]\r\nk=1\r\n"));
    writeFile(other, QByteArray("[P]\r\np=1\r\n"));
    const QByteArray before = readFile(file()), otherBefore = readFile(other);
    const QList<ini::FileWrite> writes{
        {file(), {{QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2")}}},
        {other, {{QStringLiteral("P"), QStringLiteral("p"), QStringLiteral("2")}}}};
    // The second file is read-only: the first is not written either.
    QFile::setPermissions(other, QFileDevice::ReadOwner);
    ini::WriteReport r = ini::WriteFiles(writes);
    EXPECT_EQ(r.status, ini::WriteStatus::Failed);
    EXPECT_EQ(r.file, other);
    EXPECT_FALSE(r.partly);
    EXPECT_EQ(readFile(file()), before);
    QFile::setPermissions(other, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The step before the commit gives up: nothing written.
    EXPECT_EQ(ini::WriteFiles(writes, [] { return false; }).status, ini::WriteStatus::GivenUp);
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(readFile(other), otherBefore);
    // The step runs once every file is ready, before any is replaced.
    bool ran = false;
    r = ini::WriteFiles(writes, [&] {
        ran = true;
        return readFile(file()) == before && readFile(other) == otherBefore;
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(r.status, ini::WriteStatus::Written);
    EXPECT_EQ(get(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("2"));
}

// Adds one to a counter key under the file's lock from what the file holds, `n` times.
bool countUp(const QString& file, int n)
{
    for (int i = 0; i < n; ++i) {
        const ini::WriteReport r = ini::WriteFiles({ini::FileWrite{
            file, {}, nullptr, [&] {
                const int now =
                    ini::GetPrivateProfileInt(QStringLiteral("共有"), QStringLiteral("回数"), 0, file);
                return std::optional<QList<ini::ProfileKey>>(
                    {{QStringLiteral("共有"), QStringLiteral("回数"), QString::number(now + 1)}});
            }}});
        if (r.status != ini::WriteStatus::Written)
            return false;
    }
    return true;
}

TEST_F(IniFileTest, ReadModifyWriteUnderTheLockLosesNoStepAcrossProcesses)
{
    EXPECT_TRUE(test::Processes_RunAll(4, [this](int) { return countUp(file(), 150); }));
    EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("共有"), QStringLiteral("回数"), 0, file()), 600);
}

} // namespace
