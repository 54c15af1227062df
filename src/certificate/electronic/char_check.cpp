/*
 * Passes the request line's fields from the screen through a per-character CP932 filter. With
 * nothing refused the check ends silently; otherwise the refused characters go, after a question
 * and a notice, to the clipboard and the browser through two replaceable hooks.
 */
#include "certificate/electronic/char_check.h"

#include "certificate/electronic/request_line.h"
#include "platform/vb/vb.h"

#include "base/ext_process.h"
#include "base/messages.h"
#include "base/web_address.h"
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "settings/ehoteki_settings.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lm::certificate
{

namespace
{

using lm::vb::kCrLf;

} // namespace

bool RequestChar_Accepted(char32_t c)
{
    // Must come before the 16-bit casts below, which would cut U+20BB7 to U+0BB7 and judge a
    // different character.
    if (c == U',' || c > 0xFFFF)
        return false;
    const int code = cp932::charCode(QChar(char16_t(c)));
    if (code < 0 || QChar(char16_t(c)).isSurrogate())
        return false;
    // Half-width kana such as ｱ (0xB1) fall in the gap after 0x7E and are refused, hence the
    // message's advice to enter full-width kana.
    return (code >= 0x20 && code <= 0x7E) || (code >= 0x813F && code <= 0x84FD) ||
           (code >= 0x889E && code <= 0xEAAD);
}

QString RequestChars_Refused(const QStringList& fields)
{
    QString refused;
    // toUcs4 joins surrogate pairs, so a character beyond 16 bits is listed once and whole.
    for (const QString& field : fields)
        for (const char32_t c : field.toUcs4())
            if (!RequestChar_Accepted(c))
                refused += QString::fromUcs4(&c, 1);
    return refused;
}

bool CheckUrl_IsWeb(const QString& url)
{
    return Url_IsWeb(url);
}

CharCheckHooks CharCheckHooks_Default()
{
    CharCheckHooks h;
    // Without a GUI application there is no clipboard, and the text is dropped silently.
    h.setClipboard = [](const QString& text) {
        if (QGuiApplication::instance() != nullptr)
            QGuiApplication::clipboard()->setText(text);
    };
    h.openUrl = [](const QString& url) { Shell_Open(url, 1); };
    return h;
}

bool EHoteki_CharCheck(const HotekiSnapshot& screen, const CharCheckHooks& hooks)
{
    const QString refused = RequestChars_Refused(RequestLine_FieldsFromScreen(screen));
    if (refused.isEmpty())
        return true;
    const int answer =
        Msg_Question(QStringLiteral("保適証サービスが対応していない文字を含んでいます。") + kCrLf +
                         QStringLiteral("別の文字に置き換えるか、全角カナで入力して下さい。") + kCrLf +
                         QStringLiteral("どの文字が使えないか確認するサイトを開きますか？"),
                     QStringLiteral("文字コード範囲外エラー"));
    if (answer != AnsYes)
        return false;
    Msg_Info(QStringLiteral("文字データをクリップボードにコピーしました。") + kCrLf +
                 QStringLiteral("文字チェック用のサイトに貼り付けて下さい。"),
             QStringLiteral("文字チェック用サイト起動"), 0);
    if (hooks.setClipboard)
        hooks.setClipboard(refused);
    const QString url = settings::eHotekiIni().CheckUrl;
    // An address that is no web page is skipped without a message, after the copy step.
    if (hooks.openUrl && CheckUrl_IsWeb(url))
        hooks.openUrl(url.trimmed());
    return false;
}

} // namespace lm::certificate
