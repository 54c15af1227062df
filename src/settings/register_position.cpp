#include "settings/register_position.h"

#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

#include <QRegularExpression>

namespace lm::settings
{

namespace
{

const QString kSide = QStringLiteral("前回印字面");
const QString kRow = QStringLiteral("前回印字行");
const QString kLastNo = QStringLiteral("前回印字終了番号");

} // namespace

QString RegisterPosition_LocalPath()
{
    return cfgpath::join(paths().DataDir, prtinit::kFileName);
}

QString RegisterPosition_HostPath()
{
    if (sysIni().OtherPcDbUse != 1)
        return {};
    // The host keeps its settings beside its databases: "...\DATABASE\" becomes "...\Data\". Matched in
    // any letter case, the rest of the path as it is (a case-sensitive file system keeps its names).
    QString folder = cfgpath::withTrailingSeparator(QString(paths().DataBaseDir).replace(u'\\', u'/'));
    static const QRegularExpression database(QStringLiteral("(^|/)database/"),
                                             QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch last;
    for (auto it = database.globalMatch(folder); it.hasNext();)
        last = it.next();
    if (last.hasMatch())
        folder.replace(last.capturedStart(), last.capturedLength(),
                       last.captured(1) + QStringLiteral("Data/"));
    return folder + prtinit::kFileName;
}

RegisterPosition RegisterPosition_Read(const QString& file)
{
    RegisterPosition pos;
    pos.side = ini::GetPrivateProfileInt(prtinit::kCond2, kSide, 0, file);
    pos.row = ini::GetPrivateProfileInt(prtinit::kCond2, kRow, 0, file);
    pos.lastNo = ini::GetPrivateProfileInt(prtinit::kCond2, kLastNo, 0, file);
    return pos;
}

bool RegisterPosition_Write(const RegisterPosition& pos)
{
    QList<ini::ProfileKey> keys;
    if (pos.side)
        keys.append({prtinit::kCond2, kSide, QString::number(*pos.side)});
    keys.append({prtinit::kCond2, kRow, QString::number(pos.row)});
    keys.append({prtinit::kCond2, kLastNo, QString::number(pos.lastNo)});
    bool ok = ini::WriteProfileKeys(keys, RegisterPosition_LocalPath());
    const QString host = RegisterPosition_HostPath();
    if (!host.isEmpty())
        ok = ini::WriteProfileKeys(keys, host) && ok;
    SectionValues& v = prtIni().cond2;
    if (v.I.size() > prtinit::c2::kLastNumber) {
        if (pos.side)
            v.I[prtinit::c2::kLastSide] = *pos.side;
        v.I[prtinit::c2::kLastRow] = pos.row;
        v.I[prtinit::c2::kLastNumber] = pos.lastNo;
    }
    return ok;
}

} // namespace lm::settings
