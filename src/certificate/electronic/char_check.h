#pragma once
// The character check of an electronic certificate's request: every character of the request line must
// lie in the Shift-JIS ranges the certificate service accepts. A refused character is shown to the user,
// who may copy the refused text and open the service's character-check page.

#include "certificate/hoteki_snapshot.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lm::certificate
{

// Whether the service accepts a character (one code point): its CP932 code lies in 0x20-0x7E,
// 0x813F-0x84FD or 0x889E-0xEAAD. A comma inside a field and a character CP932 cannot hold are refused
// too (the first would shift the fields, the second would reach the service as "?").
bool RequestChar_Accepted(char32_t c);

// The refused characters of the fields, in line order and as often as they occur.
QString RequestChars_Refused(const QStringList& fields);

// Only a web address (http or https with a host) is opened as the character-check page.
bool CheckUrl_IsWeb(const QString& url);

// What the check does outside the program: the text onto the clipboard, an address to the desktop.
struct CharCheckHooks {
    std::function<void(const QString&)> setClipboard;
    std::function<void(const QString&)> openUrl;
};
// The system clipboard and the desktop's "Open".
CharCheckHooks CharCheckHooks_Default();

// True when every character of the request line of the certificate on the screen is accepted. Otherwise
// asks whether to open the check page; on Yes tells that the refused text is on the clipboard, puts it
// there and opens 文字チェック用URL (a web address only). False after Yes as after No.
bool EHoteki_CharCheck(const HotekiSnapshot& screen, const CharCheckHooks& hooks = CharCheckHooks_Default());

} // namespace lm::certificate
