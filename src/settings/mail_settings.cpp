/*
 * Fills the single MailSettings object behind mailIni from MAILINIT.ini. The key names are taken
 * by their position in kKeyList, so inserting a name there shifts every index used here. The steps
 * run inside runLoad, so an error it catches leaves the fields read so far in place.
 */
#include "settings/mail_settings.h"

#include "platform/ini/ini_file.h"

#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/secrets.h"

namespace lm::settings
{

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
        IniReader ini(cfgpath::join(paths().DataDir, mailinit::kFileName), report);
        m.MailIniKey = splitKeys(mailinit::kKeyList);
        const QStringList& k = m.MailIniKey;
        m.DirectMailByMail = ini.integer(mailinit::kSection, k[0], 0);
        m.ReserveByMail = ini.integer(mailinit::kSection, k[1], 0);
        m.Pop = ini.text(mailinit::kSection, k[2], QString());
        m.Smtp = ini.text(mailinit::kSection, k[3], QString());
        m.User = ini.text(mailinit::kSection, k[4], QString());
        // Only the place of the password (file, section and key) and its labels are passed on
        // here, not its text.
        m.Password = Secret::located(ini.file(), mailinit::kSection, k[5],
                                     mailinit::kFileName + QLatin1Char('/') + k[5],
                                     QStringLiteral("メール受信のパスワード"));
        m.Address = ini.text(mailinit::kSection, k[6], QString());
        // A text line keeps its blanks and quotes as typed: the writer quotes a line that reading would
        // otherwise trim or unquote.
        const auto lines = [&](int index) {
            // Index 7 reads EM署名0 to EM署名5; a missing line still takes its place as "NotFound", so
            // the list always has six entries.
            QStringList out;
            for (int n = 0; n < mailinit::kLineCount; ++n)
                out << ini::GetPrivateProfileString(mailinit::kSection, k[index] + QString::number(n),
                                                    QStringLiteral("NotFound"), ini.file());
            return out;
        };
        m.Signature = lines(7);
        m.OkText = lines(9);
        // The four texts lie at indexes 10 to 13, the last ones of the list. Index 8, between the
        // signature and the OK text, is the check interval.
        for (int i = 0; i < 4; ++i)
            m.NgText[i] = lines(10 + i);
        m.CheckInterval = ini.integer(mailinit::kSection, k[8], 0);
    });
}

} // namespace lm::settings
