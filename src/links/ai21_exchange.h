#pragma once
// The command exchanges with the dealer host on both transports. Each sends one request and takes the
// answer into the link's store (ai21().store), checking the header itself; a fault of the answer is a
// data error of the link's state, a fault of the line or socket its own error.

#include "links/win_sock.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace lm::links
{

// ---- BSC line (the old host) -------------------------------------------------------------------

bool Ai21_VehicleRequest(const QString& key);
bool Ai21_InstrRequest(const QString& key);
bool Ai21_PartsRequest(const QString& key);
bool Ai21_DeleteRequest(const QString& key);

// ---- TCP (the new host) --------------------------------------------------------------------------

inline constexpr int kAi21TcpRecordSize = 355;

// One 355-byte record: its fixed fields by byte position from 0.
struct Ai21TcpRecord {
    QByteArray bytes = QByteArray(kAi21TcpRecordSize, ' ');
    QString flag() const;                // byte 48
    std::optional<int> sequence() const; // bytes 49-51: a whole number of up to three digits, else nothing
    QByteArray text() const;             // bytes 100-354
};

// The request record of a send text (block flag "1", local time, addresses, sequence number).
QByteArray Ai21Tcp_RequestRecord(const QString& localTime, const QString& localIp, const QString& hostIp,
                                 int sequence, const QString& sendText);

// The folder of the socket log: the registry's Path\LogDir, else the data folder's ai21Log (ends in "/").
QString Ai21_LogDir();

// Every step takes the socket of the session that runs it: the session owns it from its connect to its
// close, so no connection outlives the exchange that opened it.
bool Ai21Tcp_Connect(clsWinSock& s);
// One request out and the answer records in, into `blocks` (sized by the caller); `received` is the
// number of records taken. True while no socket error was collected on the connection.
bool Ai21Tcp_Exchange(clsWinSock& s, const QString& sendText, std::vector<QByteArray>& blocks, int& received);
bool Ai21Tcp_VehicleRequest(clsWinSock& s, const QString& key);
bool Ai21Tcp_InstructionRequest(clsWinSock& s, const QString& key);
bool Ai21Tcp_PartsRequest(clsWinSock& s, const QString& key);
bool Ai21Tcp_DeleteRequest(clsWinSock& s, const QString& key);
bool Ai21Tcp_Close(clsWinSock& s);

} // namespace lm::links
