// The e-JIBAI return import on real job databases and files: the return line's fields and the
// date-interval codes, the insurance record and index marks written in one transaction with the file
// deleted after the commit, the refusals (a short line, a commit that fails), which keep the file and
// change nothing, a chassis number that cannot name a return file, which imports nothing quietly, and
// the certificate screen's opening with the imported values.

#include "certificate/ejibai_fixture.h"

#include "certificate/electronic/ejibai_return.h"
#include "certificate/electronic/load_hooks.h"
#include "platform/codepage/codepage.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "support/late_commit.h"

#include <QDir>
#include <QFile>

namespace lm::certificate
{
namespace
{

using test::CarA;

// A return line of `count` fields with the given fields filled.
QString returnLine(const std::map<int, QString>& fields, int count = 58)
{
    QStringList f;
    for (int i = 0; i < count; ++i)
        f << (fields.count(i) ? fields.at(i) : QString());
    return f.join(QLatin1Char(','));
}

std::map<int, QString> sampleFields()
{
    return {{0, QStringLiteral("02")},      {9, QStringLiteral("20240401")},  {10, QStringLiteral("25")},
            {11, QStringLiteral("M")},      {13, QStringLiteral("20260430")}, {26, QStringLiteral(" 山田 ")},
            {27, QStringLiteral("太郎  ")}, {39, QStringLiteral("2")},        {57, QStringLiteral("CERT-1")}};
}

QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

TEST(EJibaiReturnLine, PeriodFromTheStartAndTheIntervalCode)
{
    struct Case {
        const char* start;
        const char* length;
        const char* unit;
        QDateTime end;
    };
    const Case cases[] = {
        {"20240401", "25", "M", day(2026, 5, 1)},
        {"20240131", "1", "m", day(2024, 2, 29)},
        {"20240229", "1", "yyyy", day(2025, 2, 28)},
        {"20240401", "2", "q", day(2024, 10, 1)},
        {"20240401", "10", "d", day(2024, 4, 11)},
        {"20240401", "3", "Y", day(2024, 4, 4)},
        {"20240401", "1", "ww", day(2024, 4, 8)},
        {"20240401", "1", "w", day(2024, 4, 2)},
        {"20240401", "36", "h", QDateTime(QDate(2024, 4, 2), QTime(12, 0))},
        {"20240401", " 12 ", "m", day(2025, 4, 1)},
    };
    for (const Case& c : cases) {
        const auto r = EJibaiReturn_Parse(returnLine({{9, QString::fromUtf8(c.start)},
                                                      {10, QString::fromUtf8(c.length)},
                                                      {11, QString::fromUtf8(c.unit)}}));
        ASSERT_TRUE(r) << c.start << " " << c.length << c.unit;
        EXPECT_EQ(r->end, c.end) << c.start << " " << c.length << c.unit;
    }
    // Not a date, not a number, not an interval code: refused.
    const std::array<std::array<const char*, 3>, 7> bad{{{"20240230", "1", "m"},
                                                         {"2024041", "1", "m"},
                                                         {"", "1", "m"},
                                                         {"20240401", "", "m"},
                                                         {"20240401", "十二", "m"},
                                                         {"20240401", "1", "x"},
                                                         {"20240401", "1", ""}}};
    for (const auto& b : bad)
        EXPECT_FALSE(EJibaiReturn_Parse(returnLine(
            {{9, QString::fromUtf8(b[0])}, {10, QString::fromUtf8(b[1])}, {11, QString::fromUtf8(b[2])}})))
            << b[0] << " " << b[1] << b[2];
}

TEST(EJibaiReturnLine, AKindNoNumberHoldsAndBytesThatAreNoTextAreNeverCast)
{
    auto fields = sampleFields();
    fields[39] = QStringLiteral("9e99");
    const auto r = EJibaiReturn_Parse(returnLine(fields));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->newRegistration);
    fields = sampleFields();
    fields[26] = QStringLiteral("山") + QChar(0xFFFD);
    EXPECT_FALSE(EJibaiReturn_Parse(returnLine(fields))) << "the holder would be stored changed";
}

TEST(EJibaiReturnLine, FieldsQuotesAndLengths)
{
    auto fields = sampleFields();
    const auto r = EJibaiReturn_Parse(returnLine(fields));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->insurerCode, QStringLiteral("02"));
    EXPECT_EQ(r->start, day(2024, 4, 1));
    EXPECT_EQ(r->newExpiry, day(2026, 4, 30));
    EXPECT_TRUE(r->newRegistration);
    EXPECT_EQ(r->holder, QStringLiteral("山田太郎"));
    EXPECT_EQ(r->certificateNo, QStringLiteral("CERT-1"));

    // Quotes are removed; a quoted comma still splits.
    QStringList quoted;
    for (const QString& f : returnLine(fields).split(QLatin1Char(',')))
        quoted << u'"' + f + u'"';
    const auto q = EJibaiReturn_Parse(quoted.join(QLatin1Char(',')));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->holder, r->holder);
    EXPECT_EQ(q->certificateNo, r->certificateNo);
    fields[26] = QStringLiteral("\"山田,花子\"");
    EXPECT_EQ(EJibaiReturn_Parse(returnLine(fields))->holder, QStringLiteral("山田花子"));

    // 57 fields are too few; 50 characters of the holder at most; a zero expiry is no date; field 39
    // other than 1 or 2 is no new registration.
    EXPECT_FALSE(EJibaiReturn_Parse(returnLine(sampleFields(), 57)));
    fields = sampleFields();
    fields[26] = QString(30, u'あ');
    fields[27] = QString(30, u'い');
    fields[13] = QStringLiteral("00000000");
    fields[39] = QStringLiteral("3");
    const auto l = EJibaiReturn_Parse(returnLine(fields));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->holder, QString(30, u'あ') + QString(20, u'い'));
    EXPECT_FALSE(l->newExpiry);
    EXPECT_FALSE(l->newRegistration);
    for (const char* kind : {"1", "2abc", " 1"}) {
        fields[39] = QString::fromUtf8(kind);
        EXPECT_TRUE(EJibaiReturn_Parse(returnLine(fields))->newRegistration) << kind;
    }
    fields[39].clear();
    EXPECT_FALSE(EJibaiReturn_Parse(returnLine(fields))->newRegistration);
}

TEST(EJibaiReturnLine, OnlyChassisNumbersOfTheFileAlphabetNameAFile)
{
    EXPECT_EQ(EJibaiReturn_Path(QStringLiteral("/r/"), QStringLiteral(" ABC-123 ")),
              QStringLiteral("/r/ABC-123.csv"));
    EXPECT_EQ(EJibaiReturn_Path(QStringLiteral("/r/"), QStringLiteral("abc 12")),
              QStringLiteral("/r/abc 12.csv"));
    for (const char* bad : {"../x", "..\\x", "a/b", "A*", "A?", "C:x", "ＡＢＣ-123", "A\tB", "x.csv"})
        EXPECT_FALSE(EJibaiReturn_Path(QStringLiteral("/r/"), QString::fromUtf8(bad))) << bad;
}

class EJibaiImportTest : public test::EJibaiReturnTest
{
protected:
    void writeReturn(const QString& line)
    {
        test::writeFile(returnFile(), cp932::encode(line + QStringLiteral("\r\nsecond,line\r\n")));
    }
    // The refusal: the message, nothing stored, the file as it was.
    void expectRefused(const QString& rowsBefore, const QByteArray& fileBefore)
    {
        EXPECT_EQ(messages(), QStringList{QStringLiteral(
                                  "e-JiBAi連携エラー！|e-JiBAi戻しデータを取り込めませんでした！")});
        EXPECT_EQ(test::storedRows(dbDir), rowsBefore);
        EXPECT_EQ(test::readFile(returnFile()), fileBefore);
        EXPECT_EQ(QDir(settings::paths().eJibaiReturnDir).entryList(QDir::Files),
                  QStringList{QStringLiteral("ABC-1234567.csv")});
    }
};

TEST_F(EJibaiImportTest, TheReturnGoesIntoTheInsuranceRecordAndTheFileIsDeleted)
{
    writeReturn(returnLine(sampleFields()));
    EXPECT_TRUE(EJibaiReturn_Import(CarA));
    EXPECT_TRUE(prompter.asked.isEmpty());
    const HokenRec h = storedInsurance();
    EXPECT_EQ(h.保険期間自控, day(2024, 4, 1));
    EXPECT_EQ(h.保険期間至, day(2026, 5, 1));
    EXPECT_EQ(h.車検満了日, day(2026, 4, 30));
    EXPECT_EQ(h.保険会社名2, QStringLiteral("あおば損害保険")); // M損保 by its code
    EXPECT_EQ(h.証明書番号2, QStringLiteral("CERT-1"));
    EXPECT_EQ(h.保険契約者2, QStringLiteral("山田太郎"));
    EXPECT_EQ(h.継中構区分, 1);
    EXPECT_EQ(h.証明書番号1, QStringLiteral("NO-1")); // other columns keep their values
    EXPECT_EQ(h.保険会社名1, QStringLiteral("さくら共済"));
    const IndexRec idx = storedIndex();
    EXPECT_EQ(uint32_t(idx.進捗状況1), print::prog1::MaintResults | print::prog1::CertEntered);
    EXPECT_EQ(uint32_t(idx.進捗状況2), print::prog2::ECert | print::prog2::InsuranceEntered);
    EXPECT_TRUE(QDir(settings::paths().eJibaiReturnDir).entryList(QDir::Files).isEmpty());
    // Nothing further at the next opening.
    const QString rows = test::storedRows(dbDir);
    EXPECT_FALSE(EJibaiReturn_Import(CarA));
    EXPECT_EQ(test::storedRows(dbDir), rows);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(EJibaiImportTest, TheImportKeepsWhatAnotherStationIsCommittingToTheInsuranceRecord)
{
    writeReturn(returnLine(sampleFields()));
    // The workspace waits for the other station's lock as long as a workstation would.
    AllDB_Close();
    storeState().workspace.reset();
    dao::Workspace::setBusyTimeoutMs(10000);
    const QString file = storeState().UseIndexDB == -1 ? dbFile(dbname::Index) : dbFile(dbname::Kakushu);
    test::LateCommit other(file,
                           QStringLiteral("UPDATE F保険 SET 標章 = 1, 完成検査日 = '2024-06-10 00:00:00'"));
    EXPECT_TRUE(EJibaiReturn_Import(CarA));
    other.join();
    EXPECT_TRUE(other.committed());
    const HokenRec h = storedInsurance();
    EXPECT_EQ(h.標章, 1);
    EXPECT_EQ(h.完成検査日, day(2024, 6, 10));
    EXPECT_EQ(h.証明書番号2, QStringLiteral("CERT-1")) << "the returned set";
}

TEST_F(EJibaiImportTest, AnUnknownInsurerCodeKeepsTheInsurer)
{
    auto fields = sampleFields();
    fields[0] = QStringLiteral("9999");
    writeReturn(returnLine(fields));
    EXPECT_TRUE(EJibaiReturn_Import(CarA));
    EXPECT_EQ(storedInsurance().保険会社名2, QStringLiteral("さくら共済"));
}

TEST_F(EJibaiImportTest, AShortLineChangesNothingAndKeepsTheFile)
{
    writeReturn(returnLine(sampleFields(), 57));
    const QString rows = test::storedRows(dbDir);
    const QByteArray file = test::readFile(returnFile());
    EXPECT_FALSE(EJibaiReturn_Import(CarA));
    expectRefused(rows, file);
}

// Returned values a certificate cannot hold refuse the file with a message naming the value, and a file
// cut short refuses it too; nothing is stored and the file stays. A kind beyond the range of a number is
// no kind of a new registration, as any kind that is no 1 or 2.
TEST_F(EJibaiImportTest, ValuesACertificateCannotHoldRefuseTheFileNamingTheValue)
{
    const QString failed = QStringLiteral("e-JiBAi連携エラー！|e-JiBAi戻しデータを取り込めませんでした！");
    const struct {
        const char* name;
        std::map<int, QString> changed;
        int cutAt; // bytes of the line kept; -1 the whole line
        QString reason;
    } cases[] = {
        {"a period ending before its start",
         {{10, QStringLiteral("-25")}},
         -1,
         QStringLiteral("保険期間[-25M]は期間として扱えません｡")},
        {"a period of no length",
         {{10, QStringLiteral("0")}},
         -1,
         QStringLiteral("保険期間[0M]は期間として扱えません｡")},
        {"a start in the year 227",
         {{9, QStringLiteral("02270401")}},
         -1,
         QStringLiteral("保険期間の始期[02270401]は日付として扱えません｡")},
        {"a new expiry in the year 227",
         {{13, QStringLiteral("02270430")}},
         -1,
         QStringLiteral("車検満了日[02270430]は日付として扱えません｡")},
        {"a line cut in its fields", {}, 40, QString()},
    };
    for (const auto& c : cases) {
        prompter.asked.clear();
        auto fields = sampleFields();
        for (const auto& [i, v] : c.changed)
            fields[i] = v;
        const QString line = returnLine(fields);
        writeReturn(c.cutAt < 0 ? line : line.left(c.cutAt));
        const QString rows = test::storedRows(dbDir);
        const QByteArray file = test::readFile(returnFile());
        EXPECT_FALSE(EJibaiReturn_Import(CarA)) << c.name;
        EXPECT_EQ(messages(),
                  QStringList{failed + (c.reason.isEmpty() ? QString() : QStringLiteral("\r\n") + c.reason)})
            << c.name;
        EXPECT_EQ(test::storedRows(dbDir), rows) << c.name;
        EXPECT_EQ(test::readFile(returnFile()), file) << c.name;
    }
    prompter.asked.clear();
    auto fields = sampleFields();
    fields[39] = QStringLiteral("1e999");
    writeReturn(returnLine(fields));
    EXPECT_TRUE(EJibaiReturn_Import(CarA));
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(storedInsurance().継中構区分, 0);
    EXPECT_EQ(storedInsurance().証明書番号2, QStringLiteral("CERT-1"));
}

TEST_F(EJibaiImportTest, ACommitThatFailsKeepsTheFile)
{
    writeReturn(returnLine(sampleFields()));
    const QString rows = test::storedRows(dbDir);
    const QByteArray file = test::readFile(returnFile());
    {
        // Another workstation reads the index database: the import can write but not commit.
        ReadLock reader(dbFile(dbname::Index));
        EXPECT_FALSE(EJibaiReturn_Import(CarA));
    }
    expectRefused(rows, file);
    // The next opening imports it.
    prompter.asked.clear();
    EXPECT_TRUE(EJibaiReturn_Import(CarA));
    EXPECT_EQ(storedInsurance().保険期間至, day(2026, 5, 1));
    EXPECT_FALSE(QFile::exists(returnFile()));
}

// No return file can lie under a name the return folder refuses: such a chassis number (one that would
// leave the folder, or full-width letters and a slash) imports nothing, quietly, at every opening.
TEST_F(EJibaiImportTest, AChassisNumberThatCannotNameAReturnFileIsQuiet)
{
    // The file such a number would name lies outside the return folder and stays untouched.
    const QString outside = path(QStringLiteral("evil.csv"));
    test::writeFile(outside, cp932::encode(returnLine(sampleFields())));
    for (const QString& chassis : {QStringLiteral("../evil"), QStringLiteral("ＡＢＣ-123 4/5")}) {
        vehicle.車台番号 = chassis;
        writeVehicle();
        const QString rows = test::storedRows(dbDir);
        EXPECT_FALSE(EJibaiReturn_Import(CarA)) << chassis.toStdString();
        EXPECT_EQ(test::storedRows(dbDir), rows) << chassis.toStdString();
    }
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(EJibaiImportTest, NoReturnFileOrNoChassisNumberIsQuiet)
{
    const QString rows = test::storedRows(dbDir);
    EXPECT_FALSE(EJibaiReturn_Import(CarA));
    EXPECT_EQ(test::storedRows(dbDir), rows);
    // Without a chassis number the name would be ".csv" alone.
    test::writeFile(settings::paths().eJibaiReturnDir + QStringLiteral(".csv"),
                    cp932::encode(returnLine(sampleFields())));
    vehicle.車台番号.clear();
    writeVehicle();
    const QString withVehicle = test::storedRows(dbDir);
    EXPECT_FALSE(EJibaiReturn_Import(CarA));
    EXPECT_EQ(test::storedRows(dbDir), withVehicle);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(EJibaiImportTest, TheCertificateScreenOpensWithTheImportedValues)
{
    writeReturn(returnLine(sampleFields()));
    set.EJibaiLink = 1;
    hooks.EJibai_Import = HotekiLoadHooks_Program().EJibai_Import;
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(f().imDate1[6].Value, QDate(2024, 4, 1));
    EXPECT_EQ(f().imDate1[3].Value, QDate(2026, 5, 1));
    EXPECT_EQ(f().Ins[1].CertNo, QStringLiteral("CERT-1"));
    EXPECT_EQ(f().Ins[1].Holder, QStringLiteral("山田太郎"));
    EXPECT_EQ(f().CSComboBox1[2].Text, QStringLiteral("あおば損害保険"));
    EXPECT_EQ(s().AppKind, 1);
    EXPECT_FALSE(QFile::exists(returnFile()));
    // A return the import refuses is told and the screen is filled all the same; the file stays for the
    // next opening.
    auto refused = sampleFields();
    refused[10] = QStringLiteral("-25");
    writeReturn(returnLine(refused));
    prompter.asked.clear();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("e-JiBAi連携エラー！|e-JiBAi戻しデータを取り込めませんでした！"
                                         "\r\n保険期間[-25M]は期間として扱えません｡")});
    EXPECT_TRUE(QFile::exists(returnFile()));
    // Without the link the file is not looked at.
    writeReturn(returnLine(sampleFields()));
    set.EJibaiLink = 0;
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_TRUE(QFile::exists(returnFile()));
}

} // namespace
} // namespace lm::certificate
