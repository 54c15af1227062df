#pragma once
// An electronic certificate on real job databases: the issue fixture's 継続 certificate numbered 123 of
// 品川 500 さ 1234, ticked 電子 and approved by inspector K01 and issuer I01, with the certificate
// service's folders (wait-upload, upload, one-stop-service data) in folders of the test.

#include "certificate/electronic/request_line.h"
#include "issue_fixture.h"
#include "platform/codepage/codepage.h"
#include "settings/ehoteki_settings.h"

#include <QDir>
#include <QFileInfo>

namespace lm::test
{

class RequestTest : public IssueTest
{
protected:
    void SetUp() override
    {
        IssueTest::SetUp();
        settings::EHotekiSettings& e = settings::eHotekiIni();
        e.reset();
        e.RequestDir = path(QStringLiteral("eHoteki/UpLoad")) + u'/';
        e.EHotekiWaitUploadDir = e.RequestDir + QStringLiteral("WaitUpload/");
        e.EHotekiAggregatedDir = e.RequestDir + QStringLiteral("Aggregated/");
        e.OssDataDir = path(QStringLiteral("eHoteki/AuxHtkData")) + u'/';
        e.WorkplaceId = QStringLiteral("J123");
        e.CheckUrl = QStringLiteral("https://check.example.jp/moji/");
        QDir().mkpath(e.EHotekiWaitUploadDir);
        QDir().mkpath(e.EHotekiAggregatedDir);

        using namespace certificate;
        snap.s.EditCarId = CarA;
        snap.f.SSCheck4[0].Value = 1;
        snap.f.SSOption1 = 0; // OSS申請
        snap.f.SSPanel4[0] = {true, QStringLiteral("K01"), true, true};
        snap.f.SSPanel4[1] = {false, QString(), false, true};
        snap.f.SSPanel4[2] = {false, QString(), false, true};
        snap.f.SSPanel4[3] = {true, QStringLiteral("I01"), true, true};
    }
    void TearDown() override
    {
        settings::eHotekiIni().reset();
        IssueTest::TearDown();
    }

    // The request file of the vehicle in the wait-upload folder (empty when there is none).
    QString waiting(const QString& extension = QStringLiteral(".csv")) const
    {
        return settings::eHotekiIni().EHotekiWaitUploadDir + CarA + extension;
    }
    // The line as the request file carries it for the stored fixture certificate.
    static QString storedLine()
    {
        return QStringLiteral(
            "D00,123,J123,0,0,1,2,20240603,I01,DE1-123456,K01,20240601,,,,,,,,,品川,500,さ,1234,"
            "佐藤　花子,東京都品川区１－２－３,5,5,0,0,350,0,2,1900,0,20240615,20240603,20260703,"
            "1,A123,東西損保,,,,,,,523,0,0,");
    }
};

} // namespace lm::test
