// The monthly issue-record file, the register reset question and the not-applicable run.
#include "platform/vb/vb.h"
#include "print/hoteki_issue.h"
#include "print_fixture.h"
#include "settings/prtinit_keys.h"
#include "store/daicho_table.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

namespace lm::test
{
namespace
{

using namespace print;

// Runs each test against its own report folder under the temp path. Tests count issues through the
// print functions, then read the monthly file back and check its raw bytes, so the stored layout
// is tested along with the numbers.
class HotekiIssueTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        settings::paths().HotekiReportDir = tmp.path();
        // Both sections are replaced before each test, so a start day or print setting made by one
        // test does not reach the next.
        settings::prtIni().cond1 = settings::SectionValues(141);
        settings::prtIni().cond2 = settings::SectionValues(69);
    }
    void setStartDay(int d) { settings::prtIni().cond2.I[settings::prtinit::c2::kMonthStartDay] = d; }
    // A register entry dated at 10:30, not midnight, so finding the period has to cope with a time
    // of day.
    static DaichoRec issued(const QDate& date)
    {
        DaichoRec rec;
        rec.車両ID = QStringLiteral("1234品川  300あ");
        rec.交付番号 = 24800001;
        rec.適合証交付日 = QDateTime(date, QTime(10, 30));
        return rec;
    }
    // Reads one little-endian 16-bit counter. There is no range check: the array must hold at
    // least offset + 2 bytes. Counters follow the 8-byte period start, so offset 12 is counter (12
    // - 8) / 2 = 2.
    static qint16 at(const QByteArray& bytes, int offset)
    {
        return qFromLittleEndian<qint16>(bytes.constData() + offset);
    }
    QString file(const QString& month) const { return path(QStringLiteral("保適実績(%1).dat").arg(month)); }
};

// The file is named after the month in which the period starts, which can be the month before the
// issue date.
struct PeriodCase {
    int startDay;
    QDate issue;
    const char16_t* file;
    QDate first, last;
};

TEST_F(HotekiIssueTest, IssueDateFindsTheFileOfItsPeriod)
{
    // With start day 21, 10 April lies before the 21st, so its period began on 21 March and ends
    // on 20 April. With start day 31, February 2024 starts on its last day, the 29th, and that
    // period runs to 30 March, the day before the next start.
    const PeriodCase cases[] = {
        {1, QDate(2024, 4, 15), u"24年04月", QDate(2024, 4, 1), QDate(2024, 4, 30)},
        {21, QDate(2024, 4, 10), u"24年03月", QDate(2024, 3, 21), QDate(2024, 4, 20)},
        {21, QDate(2024, 4, 21), u"24年04月", QDate(2024, 4, 21), QDate(2024, 5, 20)},
        {1, QDate(2024, 7, 1), u"24年07月", QDate(2024, 7, 1), QDate(2024, 7, 31)},   // a later period
        {31, QDate(2024, 3, 1), u"24年02月", QDate(2024, 2, 29), QDate(2024, 3, 30)}, // short month: no gap
        {31, QDate(2024, 3, 31), u"24年03月", QDate(2024, 3, 31), QDate(2024, 4, 29)},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.issue.toString(Qt::ISODate).toStdString());
        setStartDay(c.startDay);
        // Each start day gets its own folder because periods of different start days share file
        // names: start days 1 and 21 both give 24年04月, but with different first days.
        settings::paths().HotekiReportDir = path(QString::number(c.startDay));
        QDir().mkpath(settings::paths().HotekiReportDir);
        double date = vb::toSerial(QDateTime(c.issue, QTime(10, 30)));
        // Out values begin at -1, so a call that leaves them alone can be told from one that sets
        // them.
        double first = -1, last = -1;
        const QString p = HotekiJisseki_Path(date, first, last);
        EXPECT_EQ(QFileInfo(p).fileName(),
                  QStringLiteral("保適実績(%1).dat").arg(QString::fromUtf16(c.file)));
        // The date is passed by reference and comes back cut to midnight.
        EXPECT_DOUBLE_EQ(date, vb::toSerial(c.issue));
        EXPECT_EQ(vb::dateOf(first), c.first);
        EXPECT_EQ(vb::dateOf(last), c.last);
        const QByteArray bytes = readFile(p);
        // Looking up the path has already created the record, with the period start in its first 8
        // bytes. The size must hold before the double is read from them.
        ASSERT_EQ(bytes.size(), kJissekiRecordSize);
        EXPECT_DOUBLE_EQ(qFromLittleEndian<double>(bytes.constData()), first);
    }
    // A zero date belongs to no period: the path is empty and the out value stays untouched.
    double zero = 0, first = -1, last = -1;
    EXPECT_TRUE(HotekiJisseki_Path(zero, first, last).isEmpty());
    EXPECT_EQ(first, -1);
}

TEST_F(HotekiIssueTest, IssuesCountByRowKindAndSticker)
{
    const DaichoRec rec = issued(QDate(2024, 4, 15));
    Hoteki_RegisterIssued(2, 1, 0, rec);
    QByteArray bytes = readFile(file(QStringLiteral("24年04月")));
    ASSERT_EQ(bytes.size(), 138);
    // One issue raises two counters: counter 2 at byte 12 for the row, and counter 32 at byte 72,
    // which lies 30 counters further on, for the sticker.
    EXPECT_EQ(at(bytes, 12), 1);
    EXPECT_EQ(at(bytes, 72), 1);
    Hoteki_RegisterIssued(11, 0, 6, rec);
    Hoteki_RegisterIssued(0, 1, 9, rec); // no kind column: only the sticker
    bytes = readFile(file(QStringLiteral("24年04月")));
    EXPECT_EQ(at(bytes, 122), 1);
    EXPECT_EQ(at(bytes, 8), 0);
    EXPECT_EQ(at(bytes, 8 + 2 * 30), 1);

    // The same arguments now take the issue back, so both counters go from 1 to 0.
    Daicho_RegisterIssued(2, 1, 0, rec);
    Daicho_RegisterIssued(2, 1, 0, rec); // already 0: stays 0
    bytes = readFile(file(QStringLiteral("24年04月")));
    EXPECT_EQ(at(bytes, 12), 0);
    EXPECT_EQ(at(bytes, 72), 0);
    EXPECT_THROW(Hoteki_RegisterIssued(13, 0, 0, rec), std::out_of_range);
}

TEST_F(HotekiIssueTest, FullCountAndUndatableCertificateLeaveTheFile)
{
    const DaichoRec rec = issued(QDate(2024, 4, 15));
    // Creates the month's file, so that there is a valid record to load and alter.
    Hoteki_RegisterIssued(2, 0, 0, rec);
    const QString f = file(QStringLiteral("24年04月"));
    HotekiJissekiRecord full = HotekiJissekiRecord::fromBytes(readFile(f));
    // The largest value a signed 16-bit counter holds. One more issue must throw and leave the
    // file byte for byte as it was, not wrap to a negative count.
    full.count[2][0] = 32767;
    writeFile(f, full.toBytes());
    EXPECT_THROW(Hoteki_RegisterIssued(2, 0, 0, rec), HotekiFileError);
    EXPECT_EQ(readFile(f), full.toBytes());

    DaichoRec undated = rec;
    undated.適合証交付日 = dao::zeroDate();
    Hoteki_RegisterIssued(2, 0, 0, undated);
    // An undatable certificate is reported to the clerk and does not throw. The single question
    // also shows that the full counter above raised no prompt.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("適合証交付日ｴﾗｰ！"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("『")));
    EXPECT_TRUE(
        prompter.last().text.contains(QStringLiteral("(交付番号24800001)』を交付実績へ登録中です｡\r\n\r\n")));
    EXPECT_EQ(readFile(f), full.toBytes());
}

// A start that registered no report folder leaves the files in the database folder; with no folder known
// at all nothing is counted, and never into the process's current folder.
TEST_F(HotekiIssueTest, AnEmptyReportFolderIsTheDatabaseFolderNeverTheCurrentOne)
{
    const QString cwd = path(QStringLiteral("cwd"));
    const QString db = path(QStringLiteral("db"));
    QDir().mkpath(cwd);
    QDir().mkpath(db);
    // The current folder belongs to the whole process, so it is kept here and restored below for
    // the tests that follow.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd));
    const DaichoRec rec = issued(QDate(2024, 4, 15));
    settings::paths().HotekiReportDir.clear();
    settings::paths().DataBaseDir = db;
    Hoteki_RegisterIssued(2, 0, 0, rec);
    EXPECT_EQ(QDir(db).entryList(QDir::Files), QStringList{QStringLiteral("保適実績(24年04月).dat")});

    // With both folders empty the period lookup returns an empty name, and registering an issue
    // throws.
    settings::paths().DataBaseDir.clear();
    double date = vb::toSerial(QDateTime(QDate(2024, 4, 15), QTime(10, 30)));
    double first = -1, last = -1;
    EXPECT_TRUE(HotekiJisseki_Period(date, first, last).isEmpty());
    EXPECT_THROW(Hoteki_RegisterIssued(2, 0, 0, rec), HotekiFileError);
    const QStringList left = QDir(cwd).entryList(QDir::Files);
    QDir::setCurrent(before);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

TEST_F(HotekiIssueTest, TwoWorkstationsAddingAtOnceLoseNoIssue)
{
    const QString helper = QStringLiteral(LM_HOTEKI_ADDER);
    ASSERT_TRUE(QFileInfo(helper).isExecutable()) << helper.toStdString();
    QProcess a, b;
    // Both processes are started before either is waited for, so their updates can overlap. 100
    // issues each must give 200; an update that overwrote the other's would leave fewer.
    a.start(helper, {tmp.path(), QStringLiteral("100")});
    b.start(helper, {tmp.path(), QStringLiteral("100")});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    EXPECT_EQ(at(readFile(file(QStringLiteral("24年04月"))), 12), 200);
}

TEST_F(HotekiIssueTest, ResetAnsweredNoChangesNothing)
{
    prompter.answer(AnsNo);
    EXPECT_EQ(Hoteki_ResetNumber(-1), 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("保適交付番号リセット確認"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("最後に保安基準適合証を印字した後で年度が替わりました｡\r\n")));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("\r\n\r\n交付番号をリセットしますか？")));
    // Answering no returns 0 and must not even create the settings file.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("PRTINIT.ini"))));
}

TEST_F(HotekiIssueTest, NumberFillRunByEditionAndSetting)
{
    EXPECT_EQ(numberFillLength(false, 0, 0), 39);
    EXPECT_EQ(numberFillLength(false, 5, 3), 0);
    EXPECT_EQ(numberFillLength(false, 5, 2), 38);
    EXPECT_EQ(numberFillLength(false, 14, 0), 13);
    // The first argument outweighs the other two: the same 5 and 3 that give no fill above give 13
    // here.
    EXPECT_EQ(numberFillLength(true, 5, 3), 13);

    writeLayout(QStringLiteral("記録簿"), QStringLiteral("保安基準適合証№(限定--) ,8,10,20\r\n"));
    Layout_Load(QStringLiteral("記録簿"), false);
    openPreview();
    Hoteki_PrintNumberFill(0);
    settings::prtIni().cond1.I[settings::prtinit::c1::kNaUnified] = 1;
    // The setting holds three marks but 13 are printed, so the length of the run does not come
    // from the length of this text.
    settings::prtIni().cond1.S[settings::prtinit::c1::kNaText] = QStringLiteral("＊＊＊");
    settings::prtIni().cond2.I[settings::prtinit::c2::kIssueNoColour] = 1;
    printState().FirmBookChosen = true;
    Hoteki_PrintNumberFill(3);
    // Here rec is the fixture's recorder of printed texts, not a register entry as in the tests
    // above. It holds both prints in call order.
    const auto t = rec.texts();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].text, QString(39, u'-'));
    EXPECT_EQ(t[0].style.color, QColor(0, 0, 255));
    EXPECT_EQ(t[1].text, QString(13, u'＊'));
    EXPECT_EQ(t[1].style.color, QColor(255, 0, 255));
}

} // namespace
} // namespace lm::test
