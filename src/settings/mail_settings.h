#pragma once
// E-mail settings (MAILINIT.ini [EMAIL環境]): direct mail and reservation mail switches, servers, login,
// the shop's address, the signature and the reply texts.

#include "settings/secrets.h"

#include <QString>
#include <QStringList>
#include <array>

namespace lm::settings
{

namespace mailinit
{
inline const QString kFileName = QStringLiteral("MAILINIT.ini");
inline const QString kSection = QStringLiteral("EMAIL環境");
inline const QString kKeyList = QStringLiteral("DMEM使用:予約EM使用:EMPOP:EMSMTP:EMﾕｰｻﾞｰ:EMﾊﾟｽﾜｰﾄﾞ:EMｱﾄﾞﾚｽ:"
                                               "EM署名:EMﾁｪｯｸ間隔:EMOK文章:EMNG1文章:EMNG2文章:"
                                               "EMNG3文章:EMNG4文章:");
inline constexpr int kKeyCount = 14;
inline constexpr int kLineCount = 6; // lines of each text, keys <name>0 to <name>5
} // namespace mailinit

struct MailSettings {
    QStringList MailIniKey;
    int DirectMailByMail = 0; // DMEM使用
    int ReserveByMail = 0;    // 予約EM使用
    QString Pop, Smtp, User;
    // EMﾊﾟｽﾜｰﾄﾞ: a secret for the POP3 login only, read when mail is fetched or the mail settings show it;
    // never logged or shown.
    Secret Password;
    QString Address;
    int CheckInterval = 0; // EMﾁｪｯｸ間隔, board timer ticks
    // Six lines each, "NotFound" for a line the file does not hold.
    QStringList Signature, OkText;
    std::array<QStringList, 4> NgText;

    void reset() { *this = MailSettings{}; }
};
MailSettings& mailIni();

void MailIni_Read();

} // namespace lm::settings
