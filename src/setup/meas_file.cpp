/*
 * Replaces one settings file with another and uses that to pass a line's written file on to the
 * places that keep a copy. Each copy goes through a temporary file beside its target, and a failed
 * one is told to the user and ends the sequence. MeasFile_Reload stands apart from the copies, so
 * a caller that wants the settings read back has to call it.
 */
#include "setup/meas_file.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "settings/mesinit_settings.h"
#include "settings/mesinit_table.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::setup
{

bool File_CopyOver(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || !QFileInfo(from).isFile())
        return false;
    const QString temp = to + QStringLiteral(".copy");
    // QFile::copy refuses an existing target, so a temporary file left behind earlier has to go
    // first or the copy would fail.
    QFile::remove(temp);
    if (!QFile::copy(from, temp))
        return false;
    // The copy takes the target's place in one rename; a target that cannot be replaced stays.
    if (QFileInfo::exists(to) && !QFile::remove(to)) {
        QFile::remove(temp);
        return false;
    }
    if (!QFile::rename(temp, to)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

void FileCopy_Failed(const QString& from, const QString& to, const QString& title)
{
    Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + QFileInfo(from).fileName() + QStringLiteral("]を[") +
                        QDir::toNativeSeparators(QFileInfo(to).path()) + QStringLiteral("]へ複写できません｡"),
                    title);
}

bool MeasFile_Copies(int line, const QString& title)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const QString name = settings::MesIni_FileName(line);
    const QString local = cfgpath::join(settings::paths().DataDir, name);
    if (sys.LineCpu() == 5 && sys.OtherPcReachable) {
        const QString remote = settings::MesIni_Path(line);
        if (!File_CopyOver(remote, local)) {
            FileCopy_Failed(remote.isEmpty() ? name : remote, local, title);
            return false;
        }
    }
    // Runs after the block above because it sends the local file, which that block may just have
    // refreshed from the other PC. An unset CSV folder gives an empty target, which File_CopyOver
    // refuses, so it is reported as a failed copy.
    if (sys.EcoCsvOut() != 0) {
        const QString csvFolder = cfgpath::toLocal(sys.CSVDataDir);
        const QString csv = csvFolder.isEmpty() ? QString() : cfgpath::join(csvFolder, name);
        if (!File_CopyOver(local, csv)) {
            FileCopy_Failed(local, csv.isEmpty() ? sys.CSVDataDir + QStringLiteral("/") + name : csv, title);
            return false;
        }
    }
    return true;
}

void MeasFile_Reload(int line)
{
    settings::MesIni_Read(line == 1 ? settings::MesIni_FileName(1) : QString());
}

} // namespace lm::setup
