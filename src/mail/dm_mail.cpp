/*
 * Composes the direct mails as plain text and sends them one after another through the transport
 * it is given. DmMail_SendAll reads the mail settings once, passes over items without an address,
 * refuses those unfit for a mail header and sends the rest with the body of DmMail_Body. A refusal
 * or failure is shown to the clerk and kept in the returned run, and the next item follows.
 */
#include "mail/dm_mail.h"

#include "base/messages.h"
#include "mail/mail_log.h"
#include "mail/mail_transport.h"
#include "platform/vb/vb.h"
#include "settings/mail_settings.h"
#include "settings/paths.h"

#include <QFileInfo>

namespace lm::mail
{

namespace
{

using lm::vb::kCrLf;

QString nonEmptyJoined(const QStringList& lines)
{
    QString out;
    // Joined without a separator, so a cut name or address reads as one line again; empty lines
    // add nothing.
    for (const QString& l : lines)
        out += l;
    return out;
}

} // namespace

QString DmMail_Zip(const QString& zip)
{
    // "1234567" becomes "123-4567". Text of up to four characters, or with the hyphen already in
    // fourth place, stays as it is; in the other case characters after the seventh are dropped.
    if (zip.size() > 4 && zip[3] != QLatin1Char('-'))
        return zip.left(3) + QLatin1Char('-') + zip.mid(3, 4);
    return zip;
}

QString DmMail_Body(const DmMailItem& item, const QString& kindText, const QStringList& signature)
{
    // The date pattern is Qt's, where MM is the month and mm would be minutes, unlike the patterns
    // given to ImDate_Format. An invalid date leaves the text after the label empty.
    QStringList lines{
        QStringLiteral("【お客様情報】"),
        QStringLiteral("郵便番号：") + DmMail_Zip(item.zip),
        QStringLiteral("住　　所：") + nonEmptyJoined(item.addrLines),
        QStringLiteral("お客様名：") + nonEmptyJoined(item.nameLines),
        QString(),
        QStringLiteral("【車両情報】"),
        QStringLiteral("整備種別：") + kindText,
        QStringLiteral("有効期限：") + item.dueDate.toString(QStringLiteral("yyyy年 MM月 dd日")),
        QStringLiteral("車名型式：") + item.carName.trimmed() + QLatin1Char(' ') + item.model.trimmed()};
    // A vehicle without plates gets no plate line; its chassis number below identifies it.
    if (!item.carId.startsWith(QStringLiteral("中古新規")))
        lines << QStringLiteral("登録番号：") + item.regNoText;
    lines << QStringLiteral("車台番号：") + item.chassisNo << QString() << QStringLiteral("【本文】");
    lines << item.messageLines;
    lines << QString() << QStringLiteral("担当者　/　") + item.person.trimmed() << QString();
    // Six signature lines are written whatever the settings hold: value() gives an empty string
    // past the end of the list, and the entry "NotFound" becomes a blank line too.
    for (int i = 0; i < 6; ++i) {
        const QString l = signature.value(i);
        lines << (l == QLatin1String("NotFound") ? QString() : l);
    }
    return lines.join(kCrLf) + kCrLf;
}

QString DmMail_FailureText(const DmMailItem& item, const QString& smtpServer, MailFailure failure)
{
    const QString server = QStringLiteral("ﾒｰﾙｻｰﾊﾞｰ[") + MailServer_Parse(smtpServer, 25).host + u']';
    QString why;
    switch (failure) {
    case MailFailure::Connect:
        why = server + QStringLiteral("に接続できませんでした｡");
        break;
    case MailFailure::Deliver:
        why = server + QStringLiteral("がﾒｰﾙを受け付けませんでした｡");
        break;
    default:
        why = QStringLiteral("送信するﾒｰﾙを作成できませんでした｡");
        break;
    }
    return item.carId.trimmed() + QStringLiteral(" (") + item.address.trimmed() +
           QStringLiteral(") へのﾒｰﾙを送信できませんでした｡") + kCrLf + why;
}

bool DmMail_Configured()
{
    const settings::MailSettings& m = settings::mailIni();
    return !m.Smtp.trimmed().isEmpty() && !m.Address.trimmed().isEmpty();
}

DmMailRun DmMail_SendAll(MailTransport& transport, const QList<DmMailItem>& items, const QString& kindText,
                         const std::function<void(int index)>& sentOne)
{
    DmMailRun run;
    // Without a server and a sender address the run comes back empty, with no message shown from
    // here.
    if (!DmMail_Configured())
        return run;
    const settings::MailSettings& m = settings::mailIni();
    const QString form = settings::paths().DataDir + QStringLiteral("/Form/mailform.zip");
    // Needs both the setting and the file; if either is missing the mails go out without an
    // attachment.
    const QString attachment = m.DirectMailByMail == 1 && QFileInfo::exists(form) ? form : QString();
    for (int i = 0; i < items.size(); ++i) {
        const DmMailItem& item = items[i];
        if (item.address.trimmed().isEmpty())
            continue;
        // Address and subject end up in header lines, where a line break would begin a new header.
        // The address is tested as stored, before trimming.
        if (!Mail_HeaderSafe(item.address) || !Mail_HeaderSafe(kindText)) {
            run.refused << item.carId;
            Msg_Exclamation(
                item.carId.trimmed() +
                    QStringLiteral(" のメールアドレスまたは件名に改行が含まれているため送信しません｡"),
                QStringLiteral("ﾒｰﾙ送信ｴﾗｰ"));
            continue;
        }
        QString error;
        MailFailure failure = MailFailure::None;
        if (!transport.send(m.Smtp,
                            {m.Address, item.address.trimmed(), kindText,
                             DmMail_Body(item, kindText, m.Signature), attachment},
                            &error, &failure)) {
            // The clerk reads what failed; the library's own words go to the log.
            qCWarning(lcMail).noquote() << "direct mail of" << item.carId.trimmed() << "to"
                                        << item.address.trimmed() << "not sent:" << error;
            const QString text = DmMail_FailureText(item, m.Smtp, failure);
            run.failures << text;
            Msg_Critical(text, QStringLiteral("ﾒｰﾙ送信ｴﾗｰ"));
            continue;
        }
        // Counted and reported only after the transport accepted the mail, so the caller can
        // record it then. The callback gets the position in `items`, not the number sent: if item
        // 1 of three has no address, it is called with 0 and 2.
        ++run.sent;
        if (sentOne)
            sentOne(i);
    }
    return run;
}

} // namespace lm::mail
