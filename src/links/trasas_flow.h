#pragma once
// The tread and pad gauge link as flows over its ports: the bridge program GaugeBridge started with the
// program (ours only when we started it), the connection of the measurement-key screen to it after the
// question, and the readings of a receive put into the fields the screen binds, a reading its field cannot
// take told. The bridge, the socket and the screen's fields are reached through the ports, so that a test
// steers a bridge that is missing or does not start, a connection that fails, and fields of its own; the
// questions and messages go through the prompter.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace lm::links
{

class clsWinSock;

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

// What the link knows between its commands.
struct GaugeLink {
    int linkMode = 0; // SYSINIT トレサス連動; 1 uses the link
    bool running = false;
    bool receiving = false;
    TrasasSettings settings;
    GaugeText recv;
};

// Where the start reaches the bridge program. GaugeBridgePorts_Default() gives the program's: the bridge
// this program started, or one that runs already; a start as our child in its own folder.
struct GaugeBridgePorts {
    std::function<bool()> running;
    std::function<bool(const QString& program)> exists;
    std::function<bool(const QString& program, const QString& folder)> start;
};
GaugeBridgePorts GaugeBridgePorts_Default();
// The bridge's file name in its folder.
QString GaugeBridge_Name();
// Stops the bridge at the program's end when this program started it.
void Trasas_StopBridge();
// The process ID of the bridge this program started (0 when none runs).
qint64 Trasas_BridgePid();

// The start of the link with the program: the settings of `folder`'s Trasas.ini read and the bridge of the
// folder found or started. False, without a word, when the link is not used; false, told that the program
// runs without it, when the settings or the bridge fail.
bool GaugeFlow_Start(GaugeLink& t, const QString& folder, const GaugeBridgePorts& ports);

// Where the connection reaches the bridge: `open` connects with the settings and returns the text of the
// step that failed (empty when connected), `beginReceive` starts the receive on an open connection (the
// text of its failure), `receiving` says whether the receive runs.
struct GaugeSocketPorts {
    std::function<QString(const TrasasSettings&)> open;
    std::function<QString()> beginReceive;
    std::function<bool()> receiving;
};

// The connection of a screen to the bridge, after the question when `ask`. False when the user answers No
// or when a step fails (told that the screen runs without the link).
bool GaugeFlow_Connect(GaugeLink& t, bool ask, const GaugeSocketPorts& ports);
// The ports over the link's socket: `proc` takes the socket's notifications once the connection is open.
GaugeSocketPorts GaugeSocketPorts_Of(clsWinSock& s, std::function<void(int event)> proc);
// The next chunk of at most 401 bytes waiting on the socket (empty when none).
QByteArray GaugeSocket_Read(clsWinSock& s);

// The fields of a screen the readings go to, by slot (0 tread, 1 pad, 2 the link's state).
struct GaugeRange {
    double min = 0, max = 0;
};
struct GaugeTargets {
    std::function<bool(int slot)> hasIndicator;
    std::function<void(int slot, bool visible)> showIndicator;
    // The range of the slot's number field; nothing when the slot has none.
    std::function<std::optional<GaugeRange>(int slot)> fieldRange;
    std::function<void(int slot, double value)> setField;
};

// One notification of the socket: `read` gives the waiting bytes a chunk at a time (empty when none are
// left), every complete message is applied to the targets as it ends, and the last reading a field could
// not take is told once at the end.
void GaugeFlow_Receive(GaugeLink& t, const std::function<QByteArray()>& read, const GaugeTargets& targets);

} // namespace lm::links
