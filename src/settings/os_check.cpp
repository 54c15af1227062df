#include "settings/os_check.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "platform/registry/registry.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

namespace lm::settings
{
namespace
{

struct TableRow {
    int platform, major, minor, code;
    const char* name;
};

const TableRow kVersionTable[] = {
    {1, 4, 0, 1, "Windows 95"},     {1, 4, 10, 2, "Windows 98"},   {1, 4, 90, 3, "Windows Me"},
    {2, 4, 0, 4, "Windows NT4.0"},  {2, 5, 0, 5, "Windows 2000"},  {2, 5, 1, 6, "Windows XP"},
    {2, 5, 2, 6, "Windows XP(64)"}, {2, 6, 0, 7, "Windows Vista"}, {2, 6, 1, 8, "Windows 7"},
    {2, 6, 2, 9, "Windows 8"},      {2, 6, 3, 10, "Windows 8.1"},  {2, 10, 0, 11, "Windows 10"},
};

// The newest code: the rules of the current systems apply.
constexpr uint8_t kNewestCode = 11;

QString versionPart(const QString& version, int index)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    return index < parts.size() ? parts[index].trimmed() : QString();
}

QString unknownVersionQuestion()
{
    return QStringList{
        QStringLiteral("このコンピューターのOSプラットフォーム(Windows製品名)が不明なため"),
        QStringLiteral("ルメスタシステムが正常に動作するか保証できません｡"),
        QStringLiteral("従って､ルメスタシステム運用により何らかの障害が生じる可能性があり"),
        QStringLiteral("その結果いかなる損害を被ったとしてもヴァントレルは一切責任を負えません｡"),
        QStringLiteral("このままルメスタシステムの起動処理を続行しますか？"),
    }
        .join(QStringLiteral("\r\n"));
}

void writeWindowsName(const QString& name, const QString& build)
{
    registry::SaveSetting(QStringLiteral("User"), QStringLiteral("WindowsName"),
                          name + QStringLiteral(" (Build") + build + QLatin1Char(')'));
}

// PRETTY_NAME of /etc/os-release, without its quotes.
QString linuxPrettyName()
{
    QFile f(QStringLiteral("/etc/os-release"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (!line.startsWith("PRETTY_NAME="))
                continue;
            QString value = QString::fromUtf8(line.mid(12)).trimmed();
            if (value.size() >= 2 &&
                (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))))
                value = value.mid(1, value.size() - 2);
            if (!value.isEmpty())
                return value;
        }
    }
    return QSysInfo::prettyProductName();
}

} // namespace

OsInfo& osInfo()
{
    static OsInfo info;
    return info;
}

OsVersionRow OsVersion_Lookup(int platform, const QString& version)
{
    bool okMajor = false, okMinor = false;
    const int major = versionPart(version, 0).toInt(&okMajor);
    const int minor = versionPart(version, 1).toInt(&okMinor);
    if (okMajor && okMinor)
        for (const TableRow& row : kVersionTable)
            if (row.platform == platform && row.major == major && row.minor == minor)
                return OsVersionRow{row.code, QString::fromLatin1(row.name)};
    return OsVersionRow{};
}

bool OS_Apply(const OsFacts& facts)
{
    OsInfo& os = osInfo();
    os.reset();
    os.OsName = os.OsShortName = QStringLiteral("Unknown Windows");
    os.OsPlatform = (facts.platform == 1 || facts.platform == 2) ? uint8_t(facts.platform) : 0;
    if (os.OsPlatform != 0) {
        const OsVersionRow row = OsVersion_Lookup(os.OsPlatform, facts.version);
        os.OsCode = uint8_t(row.code);
        os.OsShortName = row.name;
        if (os.OsPlatform == 2 && !facts.caption.isEmpty()) {
            QString caption = facts.caption;
            os.OsName = caption.remove(QStringLiteral("MICROSOFT"), Qt::CaseInsensitive).trimmed();
        } else if (os.OsPlatform == 1 && row.code != 0) {
            os.OsName = row.name;
            if (row.code == 2 && facts.servicePack.contains(QLatin1Char('A')))
                os.OsName += QStringLiteral(" Second Edition");
        }
    }
    if (os.OsCode == 0) {
        int buttons = 4; // Yes and No
        if (Msg_Question(unknownVersionQuestion(), QStringLiteral("OSプラットフォーム不明"), buttons) ==
            lm::AnsNo)
            return false;
    }
    writeWindowsName(os.OsName, versionPart(facts.version, 2));
    return true;
}

bool OS_Check()
{
#ifdef Q_OS_WIN
    OsFacts facts;
    facts.platform = 2;
    facts.version = QSysInfo::kernelVersion();
    facts.caption = QSysInfo::prettyProductName();
    return OS_Apply(facts);
#else
    // A Linux system is known and current: the NT family's rules with the newest code.
    OsInfo& os = osInfo();
    os.reset();
    os.OsPlatform = 2;
    os.OsCode = kNewestCode;
    os.OsName = os.OsShortName = linuxPrettyName();
    writeWindowsName(os.OsName, QSysInfo::kernelVersion());
    return true;
#endif
}

} // namespace lm::settings
