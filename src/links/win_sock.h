#pragma once
// clsWinSock: the system's TCP client. Each socket call is one method that never throws: a failure
// returns false, is turned into one of fifteen error kinds with its fixed text, joins the connection's
// error list (shown when the connection ends) and, like every call, is written as one section of the
// daily log "Wsk" + date + ".log". Waits let pending events run, and every wait is bounded by TimeOut.
// Asynchronous receive hands the read (1) and close (32) notifications to the installed procedure
// through the event loop, on the thread of the window it was bound to.

#include <QByteArray>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class QTcpSocket;

namespace lm::links
{

// Error kinds.
enum WskKind : int32_t {
    WskOk = 0,
    WskInit = 800001,
    WskCleanup = 800002,
    WskSocket = 800003,
    WskConnect = 800004,
    WskDisconnect = 800005,
    WskParameter = 800006,
    WskRecv = 800007,
    WskRecvTimeout = 800008,
    WskSend = 800009,
    WskBuffer = 800010,
    WskControl = 800011,
    WskShutdown = 800012,
    WskNotConnected = 800013,
    WskEvent = 800014,
    WskSubclass = 800015,
};
// The fixed text of a kind ("" for 0).
QString Wsk_KindText(int32_t kind);
// The system text of a socket error code ("その他のエラー。" for a code it does not know, "" for 0).
QString WSK_ApiErrText(int32_t code);

// Notifications of the asynchronous receive.
inline constexpr int kFdRead = 1;
inline constexpr int kFdClose = 32;
using WskProc = std::function<void(int event)>;

struct ErrColItem {
    QString apiName;
    int32_t kind = 0;
    QString errText;
    int32_t dllCode = 0;
    QString dllText;
};

class clsWinSock
{
public:
    clsWinSock();
    ~clsWinSock();
    clsWinSock(const clsWinSock&) = delete;
    clsWinSock& operator=(const clsWinSock&) = delete;

    // Properties.
    QString HostIP() const { return hostIp_; }
    void setHostIP(const QString& v); // "localhost" (any case) stores this computer's address
    QString HostPort() const { return hostPort_; }
    void setHostPort(const QString& v) { hostPort_ = v; }
    QString LocalIP() const { return localIp_; }
    void setLocalIP(const QString& v) { localIp_ = v; }
    QString LocalPort() const { return localPort_; }
    void setLocalPort(const QString& v) { localPort_ = v; }
    void setTimeOut(int32_t ms) { timeOut_ = ms; }
    int32_t TimeOut() const { return timeOut_; }
    void setLogPath(const QString& folder) { logPath_ = folder; }
    QString LogPath() const { return logPath_; }
    bool IsStartup() const { return isStartup_; }
    bool IsSocket() const { return isSocket_; }
    bool IsConnect() const { return isConnect_; }
    bool IsEvent() const { return isEvent_; }
    bool IsSubclass() const { return isSubclass_; }
    int16_t SeqNo() const { return seqNo_; }
    void setSeqNo(int16_t v) { seqNo_ = v; }
    // The window the notifications are delivered to.
    void setHWnd(QObject* window) { hWnd_ = window; }
    // The procedure that was replaced by WSK_SubClass (empty when none).
    const WskProc& OrgProc() const { return orgProc_; }
    // yyyymmddhhnnss and milliseconds, 17 digits.
    QString LocalTime() const;

    bool WSK_Initalize();
    bool WSK_Connect();
    bool WSK_ShutDown();
    bool WSK_DisConnect();
    bool WSK_Close();
    // Sends every byte, or fails.
    bool WSK_Send(const QByteArray& bytes);
    // Fills the whole buffer within TimeOut.
    bool WSK_Recive1(QByteArray& buffer);
    // One receive of at most buffer.size() bytes: the count (the buffer then holds them from its
    // start), 0 when the peer closed, -1 on failure and when nothing was waiting.
    int32_t WSK_Recive2(QByteArray& buffer);
    bool WSK_BeginRecv();
    bool WSK_EndRecv();
    // Installs `proc` as the receiver of the notifications, or puts the replaced one back.
    bool WSK_SubClass(bool set, WskProc proc = {});
    // Records a failure the caller found itself.
    void ErrCol_Set(const QString& name, int32_t kind);
    // Shows every collected failure when `show`; true when there is none.
    bool ErrCol_Disp(bool show);
    const QVector<ErrColItem>& errors() const { return errors_; }
    // Told the number of each log entry once it is taken, before the entry is in the log (a test's; unset in
    // the program).
    void setLogProbe(std::function<void(qint64 number)> probe) { logProbe_ = std::move(probe); }

private:
    void begin(const QString& api);
    bool finish(int32_t kind);
    void errText();
    void logWrite();
    void logClean();
    void noteSocketError();
    void deliver(int event);
    // Runs pending events until done() or `ms` milliseconds have passed; false on time-out.
    bool pumpUntil(const std::function<bool()>& done, int ms);
    int waitLimit() const { return timeOut_ > 0 ? timeOut_ : 5000; }

    QString hostIp_, hostPort_, localIp_, localPort_, logPath_;
    int32_t timeOut_ = 0;
    int16_t seqNo_ = 0;
    bool isStartup_ = false, isSocket_ = false, isConnect_ = false, isEvent_ = false, isSubclass_ = false;
    QPointer<QObject> hWnd_;
    WskProc proc_, orgProc_;
    std::unique_ptr<QTcpSocket> socket_;
    QVector<ErrColItem> errors_;
    ErrColItem current_;
    bool peerClosed_ = false;
    std::function<void(qint64 number)> logProbe_;
};

// The log clean-up on its own: deletes "Wsk*.log" files of `folder` dated earlier than 14 days before
// `today` (names whose characters 4 to 11 are no date are kept).
void Wsk_LogClean(const QString& folder, const QDate& today);
// WSK_MsgWrap: a line break after every full stop "｡" (half or full width).
QString WSK_MsgWrap(const QString& text);

} // namespace lm::links
