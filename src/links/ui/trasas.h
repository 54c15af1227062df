#pragma once
// The tread and pad gauge link: the bridge program GaugeBridge started with the program (ours only when we
// started it), the connection of the measurement-key screen to it over TCP, and the readings put into
// the number field the user stands on, with the indicators of the reading's kind and of the link. When
// the bridge closes the connection the link restarts it and connects again.

#include "links/win_sock.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QProcess;
class QWidget;

namespace lm::links
{

// The text of the gauge messages as it arrives: 16-bit units, low byte first. A byte left over at the end
// of a receive waits for its partner; text before "STX" is dropped and the text is capped.
struct GaugeText {
    QString text;
    std::optional<char> oddByte;
    void clear() { *this = GaugeText{}; }
};
inline constexpr int kGaugeTextCap = 4096;
void Gauge_Append(GaugeText& g, const QByteArray& bytes);

// One token of a complete message that names a reading or a state.
struct GaugeEvent {
    int slot = 0;      // 0 tread ("TIRE"), 1 pad or lining
    bool test = false; // "TEST" (a reading) or "STATE"
    QString value;     // the token after it
};
// The events of a complete text ("STX" ... "ETX"), which is then emptied; nothing while incomplete.
std::optional<std::vector<GaugeEvent>> Gauge_TakeMessage(GaugeText& g);

// Trasas.ini [通信] as the link reads it.
struct TrasasSettings {
    QString ip, port, logPath;
    int timeOut = 5000;
};
// The settings of the file; nothing when they are not valid (no IP, no port, TimeOut -1).
std::optional<TrasasSettings> Trasas_ReadIni(const QString& iniFile);

struct TrasasState {
    int linkMode = 0; // SYSINIT トレサス連動; 1 uses the link
    bool running = false;
    bool receiving = false;
    TrasasSettings settings;
    GaugeText recv;
    QPointer<QWidget> form;
    std::array<QPointer<QWidget>, 3> targets, indicators;
    // Pauses of the reconnect (the bridge's end, then its start), milliseconds.
    int pauseAfterDisconnect = 1000, pauseAfterStart = 2000;
    bool reconnecting = false;
};
TrasasState& trasasState();
clsWinSock& trasasSock();

// The program folder's Trasas folder: the bridge and its settings file.
QString Trasas_Folder();
bool Trasas_Start();
void Trasas_BindControls(QWidget* form);
bool Trasas_Connect(bool ask);
// Binds a slot's target field and indicator (nullptr empties it).
void Trasas_SetControl(int slot, QWidget* indicator, QWidget* target);
bool Trasas_Disconnect();
void Trasas_Receive();
void Trasas_Reconnect();
// Stops the bridge at the program's end when this program started it.
void Trasas_StopBridge();
// The process ID of the bridge this program started (0 when none runs).
qint64 Trasas_BridgePid();

} // namespace lm::links
