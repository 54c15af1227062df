#pragma once
// The tread and pad gauge link: the bridge program GaugeBridge started with the program (ours only when we
// started it), the connection of the measurement-key screen to it over TCP, and the readings put into
// the number field the user stands on, with the indicators of the reading's kind and of the link. When
// the bridge closes the connection the link restarts it and connects again.

#include "links/trasas_flow.h"
#include "links/win_sock.h"

#include <QPointer>
#include <QString>
#include <array>

class QWidget;

namespace lm::links
{

// The link's state with the widgets of the screen it is bound to.
struct TrasasState : GaugeLink {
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

} // namespace lm::links
