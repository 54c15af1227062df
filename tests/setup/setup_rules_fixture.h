#pragma once
// The settings and their rules on a temporary installation: program, data and database folders, the registry
// in a file of its own, fresh settings of both lines, the scripted prompter, and the desktop's windows of the
// alignment program played by a stand-in that records what the link asks of them.

#include "settings/settings_fixture.h"

#include "base/run_state.h"
#include "lmstool/link_programs.h"
#include "platform/dao/dao.h"
#include "settings/mesinit_table.h"
#include "settings/sysinit_settings.h"
#include "setup/sysini_snapshot.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"

#include <QCoreApplication>
#include <QSet>

namespace lm::test
{

class SetupTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        runState().StartingUp = false;
        lm::linkProgState().reset();
        lm::linkProgState().AlignDriveRoot = path(QStringLiteral("drive"));
        lm::linkProgState().PollSeconds = 0.01;
        settings::sysIni().LineCpuActive = 4;
        storeState().reset();
        storeState().DataBaseDir = path(QStringLiteral("db"));
        dao::Workspace::setBusyTimeoutMs(100);
    }
    void TearDown() override
    {
        storeState().reset();
        dao::Workspace::setBusyTimeoutMs(2000);
        lm::linkProgState().reset();
        SettingsTest::TearDown();
    }

    QString line1File() const { return dataFile(QStringLiteral("MESINIT.ini")); }
    QString line2File() const { return dataFile(QStringLiteral("MESINIT1.ini")); }
    // Writes a line's file (CP932, CR LF) and loads it.
    void line(int index, const QString& text)
    {
        writeIni(index == 0 ? line1File() : line2File(), text);
        settings::MesIni_Read(index == 0 ? QString() : QStringLiteral("MESINIT1.ini"));
    }
    QString value(const QString& file, const QString& section, const QString& key) const
    {
        return readKey(file, section, key);
    }
    // A second inspection line: the screens ask which one to edit.
    void secondLine() { settings::sysIni().LineDouble = 1; }

    // The alignment program's window as the desktop shows it.
    lm::CompanionWindows windows()
    {
        lm::CompanionWindows w;
        w.exists = [this](const QString& caption) { return openWindows.contains(caption); };
        w.requestClose = [this](const QString& caption) {
            closedWindows << caption;
            openWindows.remove(caption);
        };
        w.makeTopMost = [](const QString&) {};
        w.start = [this](const QString& program, bool) {
            startedPrograms << QFileInfo(program).fileName();
            openWindows << lm::kAlignCaption;
        };
        return w;
    }
    // What the registrations and the screens are handed of the companion programs: the stand-in desktop,
    // no main window.
    lm::CompanionPorts companions() { return {windows(), {}}; }
    // The alignment program with its link folders towards this program and towards the line.
    void installAlignment()
    {
        const QString data = path(QStringLiteral("drive/SlipData"));
        QDir().mkpath(path(QStringLiteral("drive/SlipLink")));
        QDir().mkpath(data);
        QDir().mkpath(path(QStringLiteral("lmlink")));
        QDir().mkpath(path(QStringLiteral("zeda")));
        writeFile(path(QStringLiteral("drive/SlipLink/SlipDiagReport")), "");
        ini::WritePrivateProfileString(QStringLiteral("Path"), QStringLiteral("Data"), data,
                                       path(QStringLiteral("drive/SlipLink/PROGRAM.ini")));
        const QString setting = data + QStringLiteral("/Setting.ini");
        ini::WritePrivateProfileString(QStringLiteral("連携設定"), QStringLiteral("LMLinkFolder"),
                                       path(QStringLiteral("lmlink/")), setting);
        ini::WritePrivateProfileString(QStringLiteral("連携設定"), QStringLiteral("ZEDALinkFolder"),
                                       path(QStringLiteral("zeda/")), setting);
    }

    // The code database with the shipped rows (エンジン 0-12, オパシメーター 0-5 and 9), or with empty
    // tables.
    QString codeDb(bool shippedRows = true)
    {
        const QString dir = path(QStringLiteral("db"));
        schema::Schema_CreateMasters(dir);
        if (shippedRows)
            ShippedData_Fill(dir, ShippedSet::Masters);
        return dir + QStringLiteral("/各種コード.mdb");
    }
    // The 項目名 of a row of a code table, read as another program would.
    QString codeTitle(const QString& table, const QString& column, int code)
    {
        auto db = dao::Database::open(path(QStringLiteral("db/各種コード.mdb")), true);
        dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly, {{column, code}});
        const QString title =
            rs.eof() ? QStringLiteral("(none)") : rs.value(QStringLiteral("項目名")).toString();
        rs.close();
        db->close();
        return title;
    }

    // Lets deferred events run (focus moves, closings).
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QSet<QString> openWindows;
    QStringList startedPrograms, closedWindows;
};

// The operating-environment screen's tests: a database folder with the masters, and the screen's context
// on this workstation (two printers, its ports, folders and name).
class SysIniScreenTest : public SetupTest
{
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        QDir().mkpath(path(QStringLiteral("database")));
        schema::Schema_CreateMasters(path(QStringLiteral("database")));
        writeFile(path(QStringLiteral("database/インデックス.mdb")), "");
    }
    setup::SysIniContext context() const
    {
        setup::SysIniContext c;
        c.printers = {QStringLiteral("Office-Laser"), QStringLiteral("Shop-Inkjet")};
        c.currentPrinter = c.printers[0];
        c.japaneseFonts = {setup::kFontStandard, setup::kFontDisplay};
        c.LineCpuActive = settings::sysIni().LineCpuActive;
        c.ClassAlphabet = 0;
        c.ModemPc = settings::sysIni().key.I[settings::sysinit::kModem];
        c.ComPortNo = {3, 5};
        c.DataDir = path(QStringLiteral("data"));
        c.DataBaseDir = path(QStringLiteral("database"));
        c.ProgramDir = path(QStringLiteral("program/"));
        c.TerminalName = QStringLiteral("WS1");
        return c;
    }
};

} // namespace lm::test
