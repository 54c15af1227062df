// StampTally: the weight-tax stamp tally, started by the program as it closes.
//   /LmIni=<file>;       the program's registry export, from which the database and data folders are taken
//   /resume-<program>;   starts the program again afterwards
//   /r[...] /i[...]      database and data folders (before the export)
// The rows of F重量税集計 not yet tallied are counted by registration stamp and marked tallied (識別 1,
// 集計日 today); the sheet goes to 重量税印紙集計.txt in the data folder (CP932, CR LF) and to the standard
// output. TaxInit.ini [基本設定] gains 拠点リスト名 when it has none, so the board stops asking for it.
// Exit code 0 when the rows were tallied, 1 on a database failure, 2 without a database folder (or with one
// on a mount whose locks stay on this computer, cifs nobrl or NFS nolock).

#include "stamp_tally.h"

#include "platform/codepage/codepage.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/share_mount.h"
#include "platform/ini/ini_file.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace
{

QString switchFolder(const QStringList& args, const QString& letter)
{
    const QRegularExpression re(QStringLiteral("/") + letter + QStringLiteral("\\[([^\\]]*)\\]"),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(args.join(QLatin1Char(' ')));
    return m.hasMatch() ? QDir::cleanPath(m.captured(1).trimmed()) : QString();
}

// The value of a "/name=value;" or "/name-value;" switch, without its ";".
QString switchValue(const QStringList& args, const QString& prefix)
{
    for (const QString& a : args)
        if (a.startsWith(prefix, Qt::CaseInsensitive)) {
            QString v = a.mid(prefix.size());
            if (v.endsWith(u';'))
                v.chop(1);
            return v;
        }
    return QString();
}

// A program named as on Windows lies here without ".exe".
QString localProgram(QString program)
{
    if (program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) && !QFileInfo::exists(program))
        program.chop(4);
    return program;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QString dbDir = switchFolder(args, QStringLiteral("r"));
    QString dataDir = switchFolder(args, QStringLiteral("i"));
    const QString lmIni = switchValue(args, QStringLiteral("/LmIni="));
    if (!lmIni.isEmpty()) {
        const stamptally::Folders f = stamptally::Folders_FromExport(lmIni);
        if (dbDir.isEmpty())
            dbDir = f.dbDir;
        if (dataDir.isEmpty())
            dataDir = f.dataDir;
    }
    if (dbDir.isEmpty())
        dbDir = lm::registry::GetSetting(QStringLiteral("Path"), QStringLiteral("DataBaseDir"));
    if (dataDir.isEmpty())
        dataDir = lm::registry::GetSetting(QStringLiteral("Path"), QStringLiteral("DataDir"));
    if (dbDir.isEmpty() || !QDir(dbDir).exists()) {
        QTextStream(stderr) << "StampTally: データベースフォルダーがありません｡\n";
        return 2;
    }
    // The tally marks rows and writes the data folder: not on a mount whose locks stay on this computer.
    const QString refusal = lm::dao::ShareMount_FirstRefusal({dbDir, dataDir});
    if (!refusal.isEmpty()) {
        QTextStream(stderr) << "StampTally: "
                            << QString(refusal).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << "\n";
        return 2;
    }
    int code = 0;
    const QString taxIni = QDir(dataDir).filePath(QStringLiteral("TaxInit.ini"));
    QString branch = lm::ini::GetPrivateProfileString(QStringLiteral("基本設定"),
                                                      QStringLiteral("拠点リスト名"), QString(), taxIni);
    if (branch.isEmpty() && !dataDir.isEmpty()) {
        branch = QStringLiteral("本店");
        lm::ini::WritePrivateProfileString(QStringLiteral("基本設定"), QStringLiteral("拠点リスト名"), branch,
                                           taxIni);
    }
    try {
        const QDate today = QDate::currentDate();
        const stamptally::Tally t = stamptally::Tally_Run(dbDir, today);
        const QStringList sheet = stamptally::Tally_Sheet(t, branch, today);
        for (const QString& line : sheet)
            out << line << "\n";
        if (!dataDir.isEmpty()) {
            QFile file(QDir(dataDir).filePath(QStringLiteral("重量税印紙集計.txt")));
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(lm::cp932::encode(sheet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        }
    } catch (const lm::dao::DaoError& e) {
        QTextStream(stderr) << "StampTally: " << e.number() << " " << e.description() << "\n";
        code = 1;
    }
    const QString resume = switchValue(args, QStringLiteral("/resume-"));
    if (!resume.isEmpty())
        lm::process::startDetached(localProgram(resume), {});
    return code;
}
