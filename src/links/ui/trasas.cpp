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

void setStatusColour(uint32_t colour)
{
    if (QWidget* w = trasasState().indicators[2])
        measure::Sokkey_Paint(w, colour);
}

} // namespace

TrasasState& trasasState()
{
    static TrasasState s;
    return s;
}

clsWinSock& trasasSock()
{
    static clsWinSock sock;
    return sock;
}

QString Trasas_Folder()
{
    return cfgpath::join(settings::paths().ProgramDir, QStringLiteral("Trasas"));
}

bool Trasas_Start()
{
    return GaugeFlow_Start(trasasState(), Trasas_Folder(), GaugeBridgePorts_Default());
}

void Trasas_BindControls(QWidget* form)
{
    TrasasState& t = trasasState();
    t.form = form;
    for (int i = 0; i < 3; ++i) {
        t.targets[size_t(i)] = nullptr;
        t.indicators[size_t(i)] = nullptr;
    }
    trasasSock().setHWnd(form);
}

bool Trasas_Connect(bool ask)
{
    return GaugeFlow_Connect(trasasState(), ask, GaugeSocketPorts_Of(trasasSock(), [](int event) {
                                 if (event == kFdRead)
                                     Trasas_Receive();
                                 else if (event == kFdClose)
                                     Trasas_Reconnect();
                             }));
}

void Trasas_SetControl(int slot, QWidget* indicator, QWidget* target)
{
    if (slot < 0 || slot > 2)
        return;
    TrasasState& t = trasasState();
    t.targets[size_t(slot)] = target;
    t.indicators[size_t(slot)] = indicator;
}

bool Trasas_Disconnect()
{
    clsWinSock& s = trasasSock();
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
    trasasState().receiving = false;
    return s.ErrCol_Disp(true);
}

namespace
{

// The bound widgets of the screen: the indicators shown and hidden, the number field of a slot.
GaugeTargets boundTargets()
{
    GaugeTargets g;
    g.hasIndicator = [](int slot) { return trasasState().indicators[size_t(slot)] != nullptr; };
    g.showIndicator = [](int slot, bool visible) {
        if (QWidget* w = trasasState().indicators[size_t(slot)])
            w->setVisible(visible);
    };
    g.fieldRange = [](int slot) -> std::optional<GaugeRange> {
        if (auto* field = qobject_cast<ImNumber*>(trasasState().targets[size_t(slot)].data()))
            return GaugeRange{field->MinValue(), field->MaxValue()};
        return std::nullopt;
    };
    g.setField = [](int slot, double value) {
        if (auto* field = qobject_cast<ImNumber*>(trasasState().targets[size_t(slot)].data()))
            field->setValue(value);
    };
    return g;
}

} // namespace

void Trasas_Receive()
{
    GaugeFlow_Receive(
        trasasState(), [] { return GaugeSocket_Read(trasasSock()); }, boundTargets());
}

void Trasas_Reconnect()
{
    TrasasState& t = trasasState();
    if (t.reconnecting)
        return;
    t.reconnecting = true;
    for (int slot : {0, 1})
        if (QWidget* w = t.indicators[size_t(slot)])
            w->hide();
    setStatusColour(kRed);
    Trasas_Disconnect();
    QObject* context = t.form ? static_cast<QObject*>(t.form.data()) : nullptr;
    const auto connectAgain = [] {
        TrasasState& st = trasasState();
        st.reconnecting = false;
        if (st.running && Trasas_Connect(false))
            setStatusColour(kGreen);
    };
    // The bridge is given time to end and to start before the link connects again; the screen stays
    // responsive meanwhile.
    const auto restart = [context, connectAgain] {
        Trasas_Start();
        if (context)
            QTimer::singleShot(trasasState().pauseAfterStart, context, connectAgain);
        else
            trasasState().reconnecting = false;
    };
    if (context)
        QTimer::singleShot(t.pauseAfterDisconnect, context, restart);
    else
        t.reconnecting = false;
}

} // namespace lm::links
