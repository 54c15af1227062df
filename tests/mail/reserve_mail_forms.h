#pragma once
// Reservation request mails as the web form sends them, and the text of an answer as sent, for the tests
// of the mailed reservations.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lm::test
{

// The 22 values of a web-form request in their order (value 7 the wanted date and time).
inline QStringList formValues(const QString& when, const QString& serial,
                              const QString& kind = QStringLiteral("0:新規"))
{
    return {QStringLiteral("見本　花子"),
            QStringLiteral("ﾐﾎﾝ"),
            QStringLiteral("140-0001"),
            QStringLiteral("品川区見本町1"),
            QStringLiteral("03-0000-1234"),
            kind,
            when,
            QStringLiteral("1:車検"),
            QStringLiteral("0:持込"),
            QStringLiteral("1:要"),
            QStringLiteral("品川"),
            QStringLiteral("500"),
            QStringLiteral("あ"),
            serial,
            QStringLiteral("2019/04/01"),
            QStringLiteral("2024/07/31"),
            QStringLiteral("35000"),
            QStringLiteral("1234"),
            QStringLiteral("7"),
            QStringLiteral("1:ルメスタ自動車"),
            QStringLiteral("DBA-X1"),
            QStringLiteral("オイル交換も")};
}

inline QString formBody(const QStringList& values)
{
    QString body;
    for (qsizetype i = 0; i < values.size(); ++i)
        body += QStringLiteral("f%1=").arg(i + 1) + values[i] + QStringLiteral("\r\n");
    return body;
}

inline QByteArray rawMail(const QByteArray& from, const QString& subject, const QString& body)
{
    return "From: " + from + "\r\nSubject: =?UTF-8?B?" + subject.toUtf8().toBase64() +
           "?=\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" +
           body.toUtf8();
}

// The text body of a sent mail, its transfer encoding undone.
inline QString sentText(const QByteArray& data)
{
    const qsizetype split = data.indexOf("\r\n\r\n");
    QByteArray head = data.left(split), body = data.mid(split + 4);
    // A multipart mail: the first part's header and body.
    if (const qsizetype b = head.indexOf("boundary="); b >= 0) {
        QByteArray boundary = head.mid(b + 9);
        boundary = boundary.left(boundary.indexOf("\r\n")).replace('"', "");
        const qsizetype first = body.indexOf("--" + boundary);
        const qsizetype end = body.indexOf("\r\n--" + boundary, first + 1);
        const QByteArray part = body.mid(first, end - first);
        const qsizetype ps = part.indexOf("\r\n\r\n");
        head = part.left(ps);
        body = part.mid(ps + 4);
    }
    const QByteArray lower = head.toLower();
    if (lower.contains("content-transfer-encoding: base64"))
        return QString::fromUtf8(QByteArray::fromBase64(body.replace("\r\n", "")));
    if (lower.contains("content-transfer-encoding: quoted-printable")) {
        QByteArray out;
        body.replace("=\r\n", "");
        for (qsizetype i = 0; i < body.size(); ++i)
            if (body[i] == '=' && i + 2 < body.size() + 1) {
                out += char(body.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                out += body[i];
            }
        return QString::fromUtf8(out);
    }
    return QString::fromUtf8(body);
}

} // namespace lm::test
