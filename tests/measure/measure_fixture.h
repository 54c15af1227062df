#pragma once
// Evaluation tests: the job databases and the shipped masters (body shapes, code lists) of a temporary
// folder, the measurement settings loaded from a file there (defaults unless a test writes keys), the
// print and operating settings reset, and the scripted prompter answering.

#include "base/run_state.h"
#include "measure/result_view.h"
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/accessor_fixture.h"
#include "store/kensa_access.h"
#include "store/schema_masters.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/shipped_data.h"

#include <QDir>

namespace lm::test
{

class MeasureTest : public AccessorTest
{
protected:
    void SetUp() override
    {
        AccessorTest::SetUp();
        setPrompter(&prompter);
        runState().reset();
        settings::sysIni().reset();
        settings::prtIni().reset();
        settings::mesIni(0).reset();
        auto& p = settings::paths();
        p.reset();
        p.DataBaseDir = dbDir;
        p.DataDir = path(QStringLiteral("data"));
        p.ProgramDir = path(QStringLiteral("program/"));
        p.BmpDir = path(QStringLiteral("bmp"));
        p.LineRecvDir = p.DataDir + QStringLiteral("/検査受信");
        for (const QString& dir : {p.DataDir, p.ProgramDir, p.BmpDir})
            QDir().mkpath(dir);
        schema::Schema_CreateMasters(dbDir);
        ShippedData_Fill(dbDir, ShippedSet::Masters);
        writeMesIni(QString());
    }
    void TearDown() override
    {
        AllDB_Close();
        settings::sysIni().reset();
        settings::prtIni().reset();
        settings::mesIni(0).reset();
        settings::paths().reset();
        runState().reset();
        setPrompter(nullptr);
        AccessorTest::TearDown();
    }

    // Line 1's measurement settings from a file holding `extra` (CP932, CR LF); defaults elsewhere.
    void writeMesIni(const QString& extra)
    {
        QString text = QStringLiteral("; SAMPLE\n") + extra;
        writeFile(settings::paths().DataDir + QStringLiteral("/MESINIT.ini"),
                  cp932::encode(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
        settings::MesIni_Read();
    }
    const settings::MesIniSettings& mes() const { return settings::mesIni(0); }

    // Pictures of the result screen in the picture folder (their content is not looked at here).
    void pictures(const QStringList& names)
    {
        for (const QString& n : names)
            writeFile(settings::paths().BmpDir + u'/' + n, QByteArray("GIF89a"));
    }
};

// A car model: an ordinary box-shaped car (shape 1) with axles 1 and 4, unit kg.
inline CarModelRec ordinaryCar()
{
    CarModelRec m;
    m.形状コード = 1;
    m.前前軸重 = 800;
    m.後後軸重 = 600;
    m.車両重量 = 1400;
    m.定員1 = 5;
    m.総重量1 = 1675;
    m.・駐車位置 = 1;
    m.・分離 = 9;
    m.・前照灯数 = 0;
    m.右灯高さ = m.左灯高さ = 70;
    return m;
}

} // namespace lm::test
