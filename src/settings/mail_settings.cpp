#include "settings/mail_settings.h"

#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/secrets.h"

namespace lm::settings
{

using namespace mailinit;

MailSettings& mailIni()
{
    static MailSettings m;
    return m;
}

void MailIni_Read()
{
    LoadReport report;
    runLoad(report, [&] {
        MailSettings& m = mailIni();
        IniReader ini(cfgpath::join(paths().DataDir, kFileName), report);
        m.MailIniKey = splitKeys(kKeyList);
        const QStringList& k = m.MailIniKey;
        m.DirectMailByMail = ini.integer(kSection, k[0], 0);
        m.ReserveByMail = ini.integer(kSection, k[1], 0);
        m.Pop = ini.text(kSection, k[2], QString());
        m.Smtp = ini.text(kSection, k[3], QString());
        m.User = ini.text(kSection, k[4], QString());
        m.Password = loadSecret(ini.file(), kSection, k[5], kFileName + QLatin1Char('/') + k[5]);
        m.Address = ini.text(kSection, k[6], QString());
        const auto lines = [&](int index) {
            return ini.lines(kSection, k[index], kLineCount, QStringLiteral("NotFound"));
        };
        m.Signature = lines(7);
        m.OkText = lines(9);
        for (int i = 0; i < 4; ++i)
            m.NgText[i] = lines(10 + i);
        m.CheckInterval = ini.integer(kSection, k[8], 0);
    });
}

} // namespace lm::settings
