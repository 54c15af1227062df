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

// The link for the program's run: its state, its socket to the bridge and the widgets of the screen it is
// bound to. Its owner (the main window, or a test) keeps it for as long as the link may be used and hands
// it to each step; the socket's notifications reach the link they belong to.
struct TrasasState : GaugeLink {
    QPointer<QWidget> form;
    std::array<QPointer<QWidget>, 3> targets, indicators;
    // Pauses of the reconnect (the bridge's end, then its start), milliseconds.
    int pauseAfterDisconnect = 1000, pauseAfterStart = 2000;
    bool reconnecting = false;
    clsWinSock sock;
};

// The program folder's Trasas folder: the bridge and its settings file.
QString Trasas_Folder();
bool Trasas_Start(TrasasState& t);
void Trasas_BindControls(TrasasState& t, QWidget* form);
bool Trasas_Connect(TrasasState& t, bool ask);
// Binds a slot's target field and indicator (nullptr empties it).
void Trasas_SetControl(TrasasState& t, int slot, QWidget* indicator, QWidget* target);
bool Trasas_Disconnect(TrasasState& t);
void Trasas_Receive(TrasasState& t);
void Trasas_Reconnect(TrasasState& t);

} // namespace lm::links
