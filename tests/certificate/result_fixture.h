#pragma once
// Result-check and e-JIBAI tests: the certificate screen's job of CarA on the board with its issue
// number in the register, the service's folders in the temporary folder, result files written as the
// service writes them (CP932, CR LF), and the job's rows read back through the accessors.

#include "screen_fixture.h"
#include "stored_records.h"

#include "certificate/result/result_check.h"
#include "platform/codepage/codepage.h"
#include "print/marks.h"
#include "settings/ehoteki_settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace lm::test
{

class ResultTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        settings::EHotekiSettings& e = settings::eHotekiIni();
        e.reset();
        const QString root = path(QStringLiteral("eHoteki/"));
        e.RequestDir = root + QStringLiteral("UpLoad/");
        e.EHotekiWaitUploadDir = e.RequestDir + QStringLiteral("WaitUpload/");
        e.EHotekiAggregatedDir = e.RequestDir + QStringLiteral("Aggregated/");
        e.ResultDir = root + QStringLiteral("DownLoad/");
        e.EHotekiAnalyzedDir = e.ResultDir + QStringLiteral("Analyzed/");
        for (const QString& d : {e.EHotekiWaitUploadDir, e.EHotekiAggregatedDir, e.EHotekiAnalyzedDir})
            QDir().mkpath(d);
        folders = certificate::ResultFolders_Current();
        addJob();
        registerNumber(kNumberA, CarA);
    }
    void TearDown() override
    {
        settings::eHotekiIni().reset();
        ScreenTest::TearDown();
    }

    static constexpr int32_t kNumberA = 24800001;
    static inline const QString kUpload = QStringLiteral("UP20240603100000.csv");

    void registerNumber(int32_t number, const QString& carIdDisp)
    {
        DaichoRec d;
        d.車両ID = carIdDisp;
        d.交付番号 = number;
        d.適合証交付日 = QDateTime(QDate(2024, 6, 3), QTime());
        write([&](int& m) { return Daicho_Access(ModeWrite, d, m); });
        AllDB_Close();
    }

    // A data row of seven fields (with the chassis number) for an issue number and a result code.
    static QString row(int32_t number, const char* code)
    {
        return QStringLiteral("D01,1,%1,ABC-1234567,%2,,20240603101500").arg(number).arg(QLatin1String(code));
    }
    // A result file in the result folder (or `folder`): header, the rows, trailer.
    QString resultFile(const QString& name, const QStringList& rows, const QString& upload = kUpload,
                       QString folder = QString())
    {
        if (folder.isEmpty())
            folder = folders.result;
        QString text = QStringLiteral("A01,S060,W123,%1,%2\r\n").arg(rows.size()).arg(upload);
        for (const QString& r : rows)
            text += r + QStringLiteral("\r\n");
        text += QStringLiteral("Z01\r\n");
        writeFile(folder + name, cp932::encode(text));
        return folder + name;
    }
    void rawFile(const QString& name, const QByteArray& bytes) { writeFile(folders.result + name, bytes); }

    int storedResult(const QString& carIdDisp = CarA)
    {
        HotekiRec h;
        h.車両ID = carIdDisp;
        int m = 0;
        Hoteki_Access(ModeRead, h, m);
        AllDB_Close();
        return h.申請結果;
    }
    IndexRec storedIndex() { return storedIndexOf(CarA); }
    uint32_t storedSteps2() { return uint32_t(storedIndex().進捗状況2); }
    HokenRec storedInsurance() { return storedInsuranceOf(CarA); }

    // Every file under the service's folders, with its bytes, to show what a run moved or left.
    QStringList tree() const
    {
        QStringList out;
        for (QDirIterator it(path(QStringLiteral("eHoteki")), QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString file = it.next();
            out << file.mid(path(QString()).size()) + u'=' + QString::fromLatin1(readFile(file).toHex());
        }
        out.sort();
        return out;
    }

    certificate::ResultFolders folders;
    certificate::ResultCheckState st;
};

} // namespace lm::test
