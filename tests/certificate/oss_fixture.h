#pragma once
// The one-stop-service link on the request fixture: its program (the fake program under the name the link
// starts) in a folder whose name holds a blank, the link on, and the job of 品川 300 あ 1234 on the board
// as the certificate's vehicle.

#include "certificate/electronic/oss_link.h"
#include "request_fixture.h"
#include "support/fake_program.h"
#include "vehicle/vehicle_id.h"

namespace lm::test
{

inline const QString kOssLinkCar =
    CarID_Make(QStringLiteral("品川"), QStringLiteral("300"), QStringLiteral("あ"), QStringLiteral("1234"));

class OssLinkTest : public RequestTest
{
protected:
    void SetUp() override
    {
        RequestTest::SetUp();
        const QString folder = path(QStringLiteral("OSS Bridge"));
        QDir().mkpath(folder);
        program = copyFakeProgram(folder, QStringLiteral("OssBridge.exe"));
        ASSERT_FALSE(program.isEmpty());
        settings::EHotekiSettings& e = settings::eHotekiIni();
        e.OssLinkKind = 1;
        e.OssPath = folder + u'/';
        putOnBoard(kOssLinkCar, 1, 2);
        snap.s.HtkCarId = snap.s.EditCarId = snap.s.HtkIndex.車両ID = kOssLinkCar;
    }
    // The vehicle's link file.
    QString linkFile() const
    {
        return settings::eHotekiIni().OssDataDir + QStringLiteral("品川300あ1234.txt");
    }
    QString program;
};

} // namespace lm::test
