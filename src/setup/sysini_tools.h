#pragma once
// Page 3 of 動作環境, second sub-tab (オプションツール連動): the certificate-reading tools (a QR reader
// or a web camera through the QR reader program, or a scanner through the scanner program, never two at
// once), the scanner import's options, the vehicle photo program, the Trasas gauge link and the
// eco-diagnosis CSV exchange. Only the tools installed here can be switched on; the registration writes
// the keys, the exchange folder and the settings file of the reading tool in use.

#include "platform/ini/ini_file.h"
#include "setup/sysini_snapshot.h"

#include <QList>

namespace lm::setup
{

enum ToolCheck : int {
    TcEcoExchange = 5,
    TcQrReader = 6,
    TcWebCamera = 7,
    TcScanner = 8,
    TcPhoto = 9,
    TcTrasas = 10,
};

// Whether a tool's program file is there (its text not empty and the file present).
bool Tool_Present(const QString& programFile);

void Tools_Fill(SysIniSnapshot& s);
// The change rule of a box (5 to 11): the reading tools exclude each other, the dependent controls
// follow their box.
void Tools_CheckChange(SysIniSnapshot& s, int index);
// The scanner's sub-settings on or off together.
void ReaderOptions_Enable(SysIniSnapshot& s, bool on);
// Leaving the exchange folder box: trimmed, blank is the data folder's ECO, a final separator added.
void Tools_EcoDirLeave(SysIniSnapshot& s, const QString& text);
// Leaving the intermediate-file box: trimmed.
void Tools_ReaderDirLeave(SysIniSnapshot& s, const QString& text);
// The chosen button of a scanner option group (0 requester, 1 code use, 2 past visits); 0 when none.
int ReaderOption_Get(const SysIniSnapshot& s, int group);

// Registration step 7, the option-tool keys of [動作条件]: the exchange switch, then (after the link
// keys) the reading tools, their options, the photo program and Trasas.
QList<ini::ProfileKey> Tools_ExchangeKeys(const SysIniSnapshot& s);
QList<ini::ProfileKey> Tools_ReaderKeys(const SysIniSnapshot& s);
// The settings file of the reading tool in use (none when no tool is ticked), with its keys.
QList<std::pair<QString, QList<ini::ProfileKey>>> Tools_Files(const SysIniSnapshot& s);

} // namespace lm::setup
