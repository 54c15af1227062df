/*
 * Binds the gauge flows to the widgets and the socket held in a TrasasState. Trasas_BindControls
 * comes first, since the socket needs its window before a receive can start; Trasas_SetControl
 * fills the slots, and Trasas_Connect installs the handler that sends read events to
 * Trasas_Receive and close events to Trasas_Reconnect. A reconnect takes the connection down,
 * starts the bridge again and connects without a question, with timers between the steps.
 */
#include "links/ui/trasas.h"

#include "base/config_paths.h"
#include "controls/ImNumber.h"
#include "measure/ui/sokkey_paint.h"
#include "settings/paths.h"

#include <QTimer>
#include <QWidget>

namespace lm::links
{

namespace
{

constexpr uint32_t kGreen = 0x00FF00, kRed = 0x0000FF; // 0x00BBGGRR

void setStatusColour(const TrasasState& t, uint32_t colour)
{
    if (QWidget* w = t.indicators[2])
        measure::Sokkey_Paint(w, colour);
}

} // namespace

QString Trasas_Folder()
{
    return cfgpath::join(settings::paths().ProgramDir, QStringLiteral("Trasas"));
}

bool Trasas_Start(TrasasState& t)
{
    return GaugeFlow_Start(t, Trasas_Folder(), GaugeBridgePorts_Default());
}

// Empties all three slots so that no widget of the former screen stays bound; calls of
// Trasas_SetControl therefore have to follow this one.
void Trasas_BindControls(TrasasState& t, QWidget* form)
{
    t.form = form;
    for (int i = 0; i < 3; ++i) {
        t.targets[size_t(i)] = nullptr;
        t.indicators[size_t(i)] = nullptr;
    }
    t.sock.setHWnd(form);
}

bool Trasas_Connect(TrasasState& t, bool ask)
{
    return GaugeFlow_Connect(t, ask, GaugeSocketPorts_Of(t.sock, [&t](int event) {
                                 if (event == kFdRead)
                                     Trasas_Receive(t);
                                 else if (event == kFdClose)
                                     Trasas_Reconnect(t);
                             }));
}

void Trasas_SetControl(TrasasState& t, int slot, QWidget* indicator, QWidget* target)
{
    if (slot < 0 || slot > 2)
        return;
    t.targets[size_t(slot)] = target;
    t.indicators[size_t(slot)] = indicator;
}

// The receive ends first, so that our own shutdown is not delivered as a close event and does not
// start a reconnect. The result is false if any error was collected since the last initialisation,
// not only here.
bool Trasas_Disconnect(TrasasState& t)
{
    clsWinSock& s = t.sock;
    if (s.IsEvent())
        s.WSK_EndRecv();
    if (s.IsSubclass())
        s.WSK_SubClass(false);
    if (s.IsConnect())
        s.WSK_ShutDown();
    if (s.IsSocket())
        s.WSK_DisConnect();
    if (s.IsStartup())
        s.WSK_Close();
    t.receiving = false;
    return s.ErrCol_Disp(true);
}

namespace
{

// The bound widgets of the screen: the indicators shown and hidden, the number field of a slot.
GaugeTargets boundTargets(const TrasasState& t)
{
    GaugeTargets g;
    g.hasIndicator = [&t](int slot) { return t.indicators[size_t(slot)] != nullptr; };
    g.showIndicator = [&t](int slot, bool visible) {
        if (QWidget* w = t.indicators[size_t(slot)])
            w->setVisible(visible);
    };
    g.fieldRange = [&t](int slot) -> std::optional<GaugeRange> {
        // Looked up at each call, as the QPointer turns null when the widget is deleted. A target
        // that is no ImNumber gives no range, and its readings are dropped without a message.
        if (auto* field = qobject_cast<ImNumber*>(t.targets[size_t(slot)].data()))
            return GaugeRange{field->MinValue(), field->MaxValue()};
        return std::nullopt;
    };
    g.setField = [&t](int slot, double value) {
        if (auto* field = qobject_cast<ImNumber*>(t.targets[size_t(slot)].data()))
            field->setValue(value);
    };
    return g;
}

} // namespace

void Trasas_Receive(TrasasState& t)
{
    GaugeFlow_Receive(
        t, [&t] { return GaugeSocket_Read(t.sock); }, boundTargets(t));
}

void Trasas_Reconnect(TrasasState& t)
{
    // A further close event during the pauses must not start a second round.
    if (t.reconnecting)
        return;
    t.reconnecting = true;
    for (int slot : {0, 1})
        if (QWidget* w = t.indicators[size_t(slot)])
            w->hide();
    setStatusColour(t, kRed);
    Trasas_Disconnect(t);
    // The timers run in the bound screen's context: they go with it, and the link outlives the screen.
    QObject* context = t.form ? static_cast<QObject*>(t.form.data()) : nullptr;
    const auto connectAgain = [&t] {
        // Cleared before connecting, so that a close of the new connection can start another
        // round.
        t.reconnecting = false;
        if (t.running && Trasas_Connect(t, false))
            setStatusColour(t, kGreen);
    };
    // The bridge is given time to end and to start before the link connects again; the screen stays
    // responsive meanwhile.
    const auto restart = [&t, context, connectAgain] {
        Trasas_Start(t);
        if (context)
            QTimer::singleShot(t.pauseAfterStart, context, connectAgain);
        else
            t.reconnecting = false;
    };
    // With the default pauses the link connects again about 3 seconds after the close: 1000 ms,
    // the bridge's start, then 2000 ms. Without a bound screen nothing is restarted.
    if (context)
        QTimer::singleShot(t.pauseAfterDisconnect, context, restart);
    else
        t.reconnecting = false;
}

} // namespace lm::links
