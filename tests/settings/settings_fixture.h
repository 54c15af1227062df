#pragma once
// A temporary installation for the settings loaders: program, data and database folders, the registry
// section in a file of its own, the scripted prompter, and fresh settings in memory.

#include "base/base_options.h"
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"
#include "settings/ehoteki_settings.h"
#include "settings/mail_settings.h"
#include "settings/mesinit_settings.h"
#include "settings/mitsumori_settings.h"
#include "settings/net_ping.h"
#include "settings/os_check.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "support/scripted_prompter.h"
#include "support/shipped_data.h"
#include "support/test_env.h"

#include <QDir>
#include <QFileInfo>

namespace lm::test
{

class SettingsTest : public RegistryEnv
{
protected:
    void SetUp() override
    {
        RegistryEnv::SetUp();
        registry::ClearAll();
        for (const char* dir : {"program", "data", "db"})
            QDir().mkpath(path(QString::fromUtf8(dir)));
        settings::Paths& p = settings::paths();
        p.reset();
        p.ProgramDir = path(QStringLiteral("program/"));
        p.DataDir = path(QStringLiteral("data"));
        p.DataBaseDir = path(QStringLiteral("db"));
        p.PosDir = p.DataDir;
        p.LineRecvDir = p.DataDir + QStringLiteral("/検査受信");
        settings::sysIni().reset();
        settings::prtIni().reset();
        settings::mesIni().reset();
        settings::mesIni(1).reset();
        settings::mailIni().reset();
        settings::mitsumoriIni().reset();
        settings::shikibetsuIni().reset();
        settings::eHotekiIni().reset();
        baseOptions().reset();
        settings::netPingOptions() = settings::NetPingOptions{};
        settings::netPingOptions().timeoutMs = 300;
        setPrompter(&prompter);
        settings::OS_Check(); // this system: the NT family, newest version
    }
    void TearDown() override
    {
        setPrompter(nullptr);
        RegistryEnv::TearDown();
    }

    QString dataFile(const QString& name) const { return path(QStringLiteral("data/") + name); }
    // Writes an INI file as the program's peers do: CP932 with CR LF.
    void writeIni(const QString& file, QString text) const
    {
        writeFile(file, cp932::encode(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
    }
    QString readKey(const QString& file, const QString& section, const QString& key) const
    {
        return ini::GetPrivateProfileString(section, key, QStringLiteral("(missing)"), file);
    }
    // Messages shown by the loaders about bad values.
    int badValueReports() const
    {
        int n = 0;
        for (const MessageRequest& r : prompter.asked)
            n += r.title == QStringLiteral("設定ファイル読込");
        return n;
    }
    ScriptedPrompter prompter;
};

} // namespace lm::test
