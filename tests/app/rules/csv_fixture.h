#pragma once
// The CSV output program's copy of the measuring settings: the data folder and the CSV folder in the
// temporary folder, the CSV output on.

#include "settings/paths.h"
#include "settings/settings_fixture.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QDir>

namespace lm::test
{

class CsvMesIniTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        settings::paths().DataDir = path(QStringLiteral("data"));
        settings::sysIni().CSVDataDir = path(QStringLiteral("csv"));
        settings::sysIni().key.I[settings::sysinit::kCsvOut] = 1;
        QDir().mkpath(settings::paths().DataDir);
        QDir().mkpath(settings::sysIni().CSVDataDir);
    }
    QString source() const { return settings::paths().DataDir + QStringLiteral("/MESINIT.ini"); }
    QString target() const { return settings::sysIni().CSVDataDir + QStringLiteral("/MESINIT.ini"); }
};

} // namespace lm::test
