// The table of save cases of the e-JIBAI return (tests/support/save_cases.h): the values e-JIBAI returns
// go onto the insurance record as stored when the import writes it, with the two entered bits of the
// board row. A second writer changes every column of the job's rows before the import, and every column
// of the insurance record again while the import runs (committed once the import waits for the lock): each
// column keeps the second writer's value but the returned ones and the two bits.
#include "certificate/result_fixture.h"

#include "certificate/electronic/ejibai_return.h"
#include "platform/codepage/codepage.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "support/late_commit.h"
#include "support/save_cases.h"

#include <QDir>

namespace lm::test::ejibai_save_cases_test
{
namespace
{

using namespace certificate;

// A return line: insurer 02, from 2024-04-01 for 25 months, the inspection's expiry, the holder, a new
// registration, the certificate number.
QString ejibaiReturnLine()
{
    QStringList f;
    for (int i = 0; i < 58; ++i)
        f << QString();
    f[0] = QStringLiteral("02");
    f[9] = QStringLiteral("20240401");
    f[10] = QStringLiteral("25");
    f[11] = QStringLiteral("M");
    f[13] = QStringLiteral("20260430");
    f[26] = QStringLiteral("山田");
    f[27] = QStringLiteral("太郎");
    f[39] = QStringLiteral("2");
    f[57] = QStringLiteral("CERT-1");
    return f.join(u',');
}

class EJibaiSaveCasesTest : public ResultTest
{
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        settings::paths().eJibaiReturnDir = path(QStringLiteral("eJibaiReturn/"));
        QDir().mkpath(settings::paths().eJibaiReturnDir);
        HokenRec h;
        h.証明書番号1 = QStringLiteral("NO-1");
        h.保険会社名1 = QStringLiteral("さくら共済");
        writeInsurance(h);
    }
    QString returnFile() const
    {
        return settings::paths().eJibaiReturnDir + QStringLiteral("ABC-1234567.csv");
    }
    static QStringList words()
    {
        return {QStringLiteral("Fインデックス.進捗状況1"), QStringLiteral("Fインデックス.進捗状況2")};
    }
    static QStringList returned()
    {
        return {QStringLiteral("継中構区分"), QStringLiteral("車検満了日"),  QStringLiteral("保険期間自控"),
                QStringLiteral("保険期間至"), QStringLiteral("証明書番号2"), QStringLiteral("保険会社名2"),
                QStringLiteral("保険契約者2")};
    }
    JobRows other;
    HokenRec insurance; // as the second writer commits it while the import runs

    void open() { writeFile(returnFile(), cp932::encode(ejibaiReturnLine() + QStringLiteral("\r\n"))); }
    void meanwhile()
    {
        // The chassis number names the return file: the other leaves it.
        other = JobRows_ChangeEverything(CarA, 1, words() + QStringList{QStringLiteral("F車両.車台番号")});
    }
    DbResult import()
    {
        insurance = Row_Perturb(storedInsurance(), JobRow<HokenRec>::fields());
        AllDB_Close();
        storeState().workspace.reset();
        dao::Workspace::setBusyTimeoutMs(10000);
        const QString file = storeState().UseIndexDB == -1 ? dbFile(dbname::Index) : dbFile(dbname::Kakushu);
        LateCommit late(file, Row_UpdateStatement(QStringLiteral("F保険"),
                                                  Row_ValuesOf(insurance, JobRow<HokenRec>::fields()),
                                                  {QStringLiteral("車両ID")}, QStringLiteral("1 = 1")));
        const bool imported = EJibaiReturn_Import(CarA);
        late.join();
        EXPECT_TRUE(late.committed());
        return imported ? DbOk : DbNotFound;
    }
    QStringList lost()
    {
        QStringList out;
        for (const QString& c : JobRows_Lost(other, CarA, 1, words()))
            if (!c.startsWith(QStringLiteral("F保険.")))
                out << c;
        const HokenRec now = storedInsurance();
        for (const QString& c : Row_Lost(insurance, now, JobRow<HokenRec>::fields(), returned()))
            out << QStringLiteral("F保険.") + c;
        if (now.証明書番号2 != QStringLiteral("CERT-1") ||
            now.保険期間至 != QDateTime(QDate(2026, 5, 1), QTime(0, 0)) ||
            now.車検満了日 != QDateTime(QDate(2026, 4, 30), QTime(0, 0)) ||
            now.保険契約者2 != QStringLiteral("山田太郎") || now.継中構区分 != 1)
            out << QStringLiteral("the returned values are not stored");
        const IndexRec index = storedIndex();
        if (uint32_t(index.進捗状況1) != (uint32_t(other.index.進捗状況1) | print::prog1::CertEntered) ||
            uint32_t(index.進捗状況2) != (uint32_t(other.index.進捗状況2) | print::prog2::InsuranceEntered))
            out << QStringLiteral("the board row's words are not the other's with the entered bits");
        if (QFile::exists(returnFile()))
            out << QStringLiteral("the return file stays after its import");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "store",
             .screen = "certificate: the e-JIBAI return imported at opening",
             .open = [this] { open(); },
             .meanwhile = [this] { meanwhile(); },
             .run = [this](bool) { return import(); },
             .check = [this](bool) { return lost(); },
             .received = true},
        };
    }
};

TEST_F(EJibaiSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::ejibai_save_cases_test
