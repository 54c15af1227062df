#include "setup/prtini_common.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/printer/printer_output.h"
#include "platform/registry/registry.h"
#include "print/layout_file.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/registration.h"

#include <QFileInfo>

namespace lm::setup
{

QString PrtIni_File()
{
    return cfgpath::join(settings::paths().DataDir, settings::prtinit::kFileName);
}

QString PrtIni_LocalFile()
{
    return cfgpath::toLocal(PrtIni_File());
}

bool PrtIni_WriteAndReload(const QList<ini::ProfileKey>& keys, const QString& title, ini::Baseline* opened)
{
    const ini::WriteReport r = ini::WriteFiles({ini::FileWrite{PrtIni_LocalFile(), keys, opened}});
    if (!settings::Registration_Told(r, title, {opened}))
        return false;
    settings::PrtIni_Read(print::Layout_AddMissingItems);
    return true;
}

QString Lines_Join(QStringList lines, int count)
{
    while (lines.size() < count)
        lines << QString();
    return Text_JoinLines(lines, int16_t(count));
}

QStringList Lines_Split(const QString& text, int count)
{
    QStringList lines(count + 1);
    Text_SplitLines(lines, text);
    lines.resize(count);
    for (QString& l : lines)
        if (l.isNull())
            l = QStringLiteral("");
    return lines;
}

void EJibaiDir_Store(const QString& typed)
{
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("eJibaiReturnDir"), typed);
    QString dir =
        cfgpath::toLocal(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("eJibaiReturnDir")));
    // An empty entry means the data folder's own return folder, as at the start.
    if (dir.isEmpty())
        dir = cfgpath::join(settings::paths().DataDir, QStringLiteral("eJibaiReturn/"));
    settings::paths().eJibaiReturnDir = dir;
    if (!QFileInfo(dir).isDir() && !FolderMake(dir))
        Msg_Critical(QStringLiteral("e-JiBAi連携データ取り込み用フォルダーを作成できません！"),
                     QStringLiteral("フォルダー作成エラー！"));
}

QString PrintSettings_Printer()
{
    return printer::choosePrinter(settings::printerNameInUse());
}

QStringList PrintSettings_JapaneseFonts(const QString& printerName)
{
    QStringList fonts;
    for (const QString& font : printer::Printer_Fonts(printerName))
        if (FontName_IsJapanese(font))
            fonts << font;
    return fonts;
}

std::optional<QList<printer::PrinterPaper>> PrintSettings_Papers(const QString& printerName)
{
    if (printerName.isEmpty())
        return std::nullopt;
    return printer::Printer_Papers(printerName);
}

ini::Baseline PrtIni_Shown(const QList<ini::ProfileKey>& shown)
{
    return ini::Baseline(PrtIni_LocalFile(), shown);
}

} // namespace lm::setup
