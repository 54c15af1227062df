/*
 * Runs a TCP client on QTcpSocket behind calls named after the steps of Windows Sockets. A step
 * starts with begin, which empties current_, and ends in finish, which fills in the texts, writes
 * the log entry and collects a failure in errors_ until the next WSK_Initalize. Waits run a nested
 * event loop with a time limit, so other events are handled meanwhile. For notifications the order
 * is WSK_Connect, WSK_SubClass with the window set, then WSK_BeginRecv; from there deliver queues
 * read and close events for the installed procedure.
 */
#include "links/win_sock.h"
#include "base/files.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/codepage/codepage.h"
#include "platform/env/env.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>

namespace lm::links
{

namespace
{

// A port as the log shows it: its number, or the text as set when it is none.
QString portText(const QString& port)
{
    const std::optional<int64_t> n = vb::WholeIn(port, 0, 65535);
    return n ? QString::number(*n) : port.trimmed();
}

// Socket error codes of the Windows Sockets numbering, which the log and the error boxes show.
constexpr int32_t kWouldBlock = 10035;
constexpr int32_t kAddrNotAvail = 10049;
constexpr int32_t kNetUnreach = 10051;
constexpr int32_t kConnReset = 10054;
constexpr int32_t kNotConn = 10057;
constexpr int32_t kTimedOut = 10060;
constexpr int32_t kConnRefused = 10061;
constexpr int32_t kHostUnreach = 10065;

// An error without its own case becomes 10000 plus Qt's number, such as 10008 for
// AddressInUseError (8), and gets the general text in WSK_ApiErrText. UnknownSocketError is -1 and
// would come out as 9999, so it has a case of its own.
int32_t codeOf(QAbstractSocket::SocketError e)
{
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
        return kConnRefused;
    case QAbstractSocket::RemoteHostClosedError:
        return kConnReset;
    case QAbstractSocket::HostNotFoundError:
        return kHostUnreach;
    case QAbstractSocket::SocketTimeoutError:
        return kTimedOut;
    case QAbstractSocket::NetworkError:
        return kNetUnreach;
    case QAbstractSocket::UnknownSocketError:
        return 0;
    default:
        return 10000 + int32_t(e);
    }
}

} // namespace

QString Wsk_KindText(int32_t kind)
{
    switch (kind) {
    case WskInit:
        return QStringLiteral("WINSOCK初期化エラー");
    case WskCleanup:
        return QStringLiteral("WINSOCK解放エラー");
    case WskSocket:
        return QStringLiteral("Socket生成エラー");
    case WskConnect:
        return QStringLiteral("サーバー接続エラー");
    case WskDisconnect:
        return QStringLiteral("サーバー切断エラー");
    case WskParameter:
        return QStringLiteral("Socketパラメーターエラー");
    case WskRecv:
        return QStringLiteral("Socket受信エラー");
    case WskRecvTimeout:
        return QStringLiteral("Socket受信タイムアップ");
    case WskSend:
        return QStringLiteral("Socket送信エラー");
    case WskBuffer:
        return QStringLiteral("受信バッファーエラー");
    case WskControl:
        return QStringLiteral("制御コードエラー");
    case WskShutdown:
        return QStringLiteral("Socket送受信禁止エラー");
    case WskNotConnected:
        return QStringLiteral("Socket未接続エラー");
    case WskEvent:
        return QStringLiteral("イベントメッセージ登録エラー");
    case WskSubclass:
        return QStringLiteral("サブクラス化登録エラー");
    default:
        return {};
    }
}

QString WSK_ApiErrText(int32_t code)
{
    switch (code) {
    case 0:
        return QStringLiteral("この操作を正しく終了しました。");
    case kWouldBlock:
        return QStringLiteral("ブロック不可のソケットの操作をすぐに完了できませんでした。");
    case kAddrNotAvail:
        return QStringLiteral("要求されたアドレスまたはポートはこのコンテキストでは使えません。");
    case kNetUnreach:
        return QStringLiteral("到達できないネットワークに対してソケット操作を試みました。");
    case kConnReset:
        return QStringLiteral("既存の接続はリモート ホストにより切断されました。");
    case kNotConn:
        return QStringLiteral("ソケットが接続されていないため、要求を送受信できません。");
    case kTimedOut:
        return QStringLiteral("接続先が一定の時間内に応答しなかったため、接続できませんでした。");
    case kConnRefused:
        return QStringLiteral("接続先のコンピューターに拒否されたため、接続できませんでした。");
    case kHostUnreach:
        return QStringLiteral("到達できないホストに対してソケット操作を試みました。");
    default:
        return QStringLiteral("その他のエラー。");
    }
}

QString WSK_MsgWrap(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        out += c;
        if (c == u'｡' || c == u'。')
            out += QStringLiteral("\r\n");
    }
    return out;
}

void Wsk_LogClean(const QString& folder, const QDate& today)
{
    if (folder.isEmpty())
        return;
    // A log of exactly 14 days ago stays; one of 15 days ago goes.
    const QDate cutOff = today.addDays(-14);
    const QDir dir(folder);
    for (const QString& name : Folder_Files(folder, QStringLiteral("Wsk*.log"))) {
        // Characters 4 to 11 of the name are its date; a name without one is not ours to delete.
        const QDate d = QDate::fromString(name.mid(3, 8), QStringLiteral("yyyyMMdd"));
        // An invalid date compares as earlier than the cut-off, so without the first test such a
        // file would be removed.
        if (d.isValid() && d < cutOff)
            QFile::remove(dir.filePath(name));
    }
}

clsWinSock::clsWinSock() = default;
clsWinSock::~clsWinSock() = default;

// Only "localhost", in upper or lower case, is resolved. Other text is kept as it stands, and
// WSK_Connect takes it only as a numeric IPv4 address. If neither lookup below finds an IPv4
// address, the IP stays empty and the connection fails with kAddrNotAvail.
void clsWinSock::setHostIP(const QString& v)
{
    if (v.toLower() != QStringLiteral("localhost")) {
        hostIp_ = v;
        return;
    }
    // This computer's own address, as the name of the computer resolves.
    hostIp_.clear();
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            hostIp_ = a.toString();
            return;
        }
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            hostIp_ = a.toString();
            return;
        }
}

QString clsWinSock::LocalTime() const
{
    return env::now().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

// Tests the condition before the clock, so a state already reached counts even with no time left.
// Each turn of the inner loop ends at a socket signal or after about 5 ms, which also catches
// changes that no signal reports. The connections go with the local loop object. Other events run
// during the wait and can change the state of this object.
bool clsWinSock::pumpUntil(const std::function<bool()>& done, int ms)
{
    const qint64 end = env::elapsedMs() + ms;
    while (!done()) {
        if (env::elapsedMs() >= end)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        if (socket_) {
            QObject::connect(socket_.get(), &QIODevice::readyRead, &loop, &QEventLoop::quit);
            QObject::connect(socket_.get(), &QIODevice::bytesWritten, &loop, &QEventLoop::quit);
            QObject::connect(socket_.get(), &QAbstractSocket::stateChanged, &loop, &QEventLoop::quit);
        }
        loop.exec();
    }
    return true;
}

void clsWinSock::begin(const QString& api)
{
    current_ = ErrColItem{};
    current_.apiName = api;
}

void clsWinSock::noteSocketError()
{
    if (!socket_)
        return;
    current_.dllCode = codeOf(socket_->error());
}

bool clsWinSock::finish(int32_t kind)
{
    current_.kind = kind;
    // Has to come before the push, so that the collected copy carries its texts. It also writes
    // the log entry, for success as well as failure.
    errText();
    if (kind != WskOk)
        errors_.push_back(current_);
    return kind == WskOk;
}

void clsWinSock::errText()
{
    if (current_.kind != 0) {
        current_.errText = u'[' + Wsk_KindText(current_.kind) + QStringLiteral("] (APIエラーコード") +
                           QString::number(current_.kind) + u')';
        current_.dllText = QStringLiteral("(DLLエラーコード") + QString::number(current_.dllCode) +
                           QStringLiteral(") ") + WSK_ApiErrText(current_.dllCode);
    } else {
        current_.errText.clear();
        current_.dllText.clear();
    }
    logWrite();
}

void clsWinSock::logWrite()
{
    if (logPath_.isEmpty())
        return;
    // Read once, so that the file's name and the entry's date and time agree even around midnight.
    const QDateTime now = env::now();
    const QString file = cfgpath::join(
        logPath_, QStringLiteral("Wsk") + now.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
    const QString sec = QStringLiteral("WSKLOG"), key = QStringLiteral("Count");
    // A log keeps every character: one CP932 lacks is written as its code point.
    const auto kept = [](const QString& text) { return cp932::decode(cp932::encodeEscaped(text)); };
    QList<std::pair<QString, QString>> entry{
        {QStringLiteral("API"), kept(current_.apiName)},
        {QStringLiteral("Date"), now.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("Time"), now.toString(QStringLiteral("hh:mm:ss.zzz"))},
        {QStringLiteral("Server"), kept(hostIp_ + u':' + portText(hostPort_))},
        {QStringLiteral("Client"), kept(localIp_ + u':' + portText(localPort_))}};
    if (seqNo_ != -1)
        entry.append({QStringLiteral("SequenceNo"), QString::number(seqNo_)});
    entry.append(
        {QStringLiteral("Message"),
         kept(current_.kind == 0 ? QStringLiteral("正常終了") : current_.errText + u' ' + current_.dllText)});
    // The count and the entry it numbers are one write under the log's lock, on the log as it stands then:
    // two workstations never take one number, and the entries stand in the order of their numbers. The
    // log's own counter; a text no count can be starts the count again, past the numbers already there.
    ini::EditProfileKeys(file, [&](const ini::ProfileView& held) {
        // With a Count of 12 the entry takes 13 and the section LOG00013; if that section already
        // has an API key, the loop below moves on to the next free number. The lambda holds count
        // by reference, so it names the section of the current number at each call.
        qint64 count = vb::WholeIn(held.text(sec, key, QStringLiteral("0")), 0, 99999999).value_or(0) + 1;
        const auto section = [&] {
            return QStringLiteral("LOG") + QStringLiteral("%1").arg(count, 5, 10, QChar(u'0'));
        };
        while (held.value(section(), QStringLiteral("API")))
            ++count;
        if (logProbe_)
            logProbe_(count);
        QList<ini::ProfileKey> keys{{sec, key, QString::number(count)}};
        for (const auto& [name, value] : entry)
            keys.append({section(), name, value});
        return keys;
    });
}

void clsWinSock::logClean()
{
    Wsk_LogClean(logPath_, env::today());
}

// Opens nothing: it removes old logs, empties the error list and sets the startup flag. The log
// path has to be set before, or no old log is removed.
bool clsWinSock::WSK_Initalize()
{
    logClean();
    errors_.clear();
    begin(QStringLiteral("WSASTARTUP"));
    isStartup_ = true;
    return finish(WskOk);
}

bool clsWinSock::WSK_Connect()
{
    begin(QStringLiteral("SOCKET"));
    socket_ = std::make_unique<QTcpSocket>();
    peerClosed_ = false;
    // Set before there is a connection: a failed connect leaves the socket in place, and this flag
    // tells Trasas_Disconnect that WSK_DisConnect still has to free it.
    isSocket_ = true;
    finish(WskOk);

    begin(QStringLiteral("CONNECT"));
    bool portOk = false;
    const uint port = hostPort_.trimmed().toUInt(&portOk);
    const QHostAddress address(hostIp_.trimmed());
    if (!portOk || port > 65535 || address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol) {
        // The address or port cannot name a server: no connection is tried.
        current_.dllCode = kAddrNotAvail;
        isConnect_ = false;
        return finish(WskConnect);
    }
    socket_->connectToHost(address, quint16(port));
    // UnconnectedState ends the wait too, so a refused connection is seen at once and not only at
    // the limit. connectToHost has already left that state when the wait begins.
    const bool inTime = pumpUntil(
        [this] {
            const auto st = socket_->state();
            return st == QAbstractSocket::ConnectedState || st == QAbstractSocket::UnconnectedState;
        },
        waitLimit());
    if (socket_->state() != QAbstractSocket::ConnectedState) {
        // A timeout here is our own limit and not an error of the socket, so its code is set by
        // hand; the abort ends an attempt that would otherwise go on.
        if (!inTime) {
            socket_->abort();
            current_.dllCode = kTimedOut;
        } else {
            noteSocketError();
        }
        isConnect_ = false;
        return finish(WskConnect);
    }
    localIp_ = socket_->localAddress().toString();
    localPort_ = QString::number(socket_->localPort());
    finish(WskOk);

    begin(QStringLiteral("IOCTLSOCKET"));
    isConnect_ = true;
    // This connection does not have the window as its receiver, so WSK_EndRecv leaves it in place
    // and the receive calls still learn of the close.
    QObject::connect(socket_.get(), &QAbstractSocket::disconnected, [this] { peerClosed_ = true; });
    return finish(WskOk);
}

// Only begins the close and does not wait for it; the socket and connection flags stay set until
// WSK_DisConnect.
bool clsWinSock::WSK_ShutDown()
{
    begin(QStringLiteral("SHUTDOWN"));
    if (!socket_)
        return finish(WskShutdown);
    socket_->disconnectFromHost();
    return finish(WskOk);
}

// Clears the flags of the socket, the connection and the receive, but not those of the startup and
// the procedure, which WSK_Close and WSK_SubClass(false) clear.
bool clsWinSock::WSK_DisConnect()
{
    begin(QStringLiteral("CLOSESOCKET"));
    if (!socket_)
        return finish(WskDisconnect);
    socket_->abort();
    socket_.reset();
    isSocket_ = false;
    isConnect_ = false;
    isEvent_ = false;
    return finish(WskOk);
}

bool clsWinSock::WSK_Close()
{
    begin(QStringLiteral("WSACLEANUP"));
    isStartup_ = false;
    return finish(WskOk);
}

bool clsWinSock::WSK_Send(const QByteArray& bytes)
{
    begin(QStringLiteral("SEND"));
    if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) {
        current_.dllCode = kNotConn;
        return finish(WskSend);
    }
    // write only puts the bytes into Qt's buffer; they go out while the wait below runs the event
    // loop.
    if (socket_->write(bytes) != bytes.size()) {
        noteSocketError();
        return finish(WskSend);
    }
    // Every byte must leave; a host that takes nothing does not hold the caller longer than TimeOut.
    const bool out = pumpUntil(
        [this] {
            return socket_->bytesToWrite() == 0 || socket_->state() != QAbstractSocket::ConnectedState;
        },
        waitLimit());
    if (!out || socket_->bytesToWrite() != 0) {
        // A wait that ended with bytes left means that the connection broke, and the socket's
        // error tells why; a wait that ran out is a timeout.
        current_.dllCode = out ? codeOf(socket_->error()) : kTimedOut;
        return finish(WskSend);
    }
    return finish(WskOk);
}

// The buffer's size on entry is the length wanted. For a size of 10 where 6 bytes come first, the
// next read asks for 4 and puts them at offset 6. The time limit covers the whole record and does
// not start again with each part. On failure the buffer already holds the bytes that came.
bool clsWinSock::WSK_Recive1(QByteArray& buffer)
{
    begin(QStringLiteral("RECV"));
    const int n = int(buffer.size());
    int got = 0;
    // Preset for the exits that do not set it, so a closed peer is reported as this kind too and
    // differs only in its code.
    int32_t kind = WskRecvTimeout;
    const qint64 start = env::elapsedMs();
    while (true) {
        // Queued events run here and may release the socket through a reconnect, so the pointer is
        // tested after this call in each round.
        QCoreApplication::processEvents();
        if (!socket_) {
            current_.dllCode = kNotConn;
            kind = WskRecv;
            break;
        }
        // Waiting bytes come before the test for a closed peer, so data sent just before the close
        // is still read.
        if (socket_->bytesAvailable() > 0) {
            const QByteArray part = socket_->read(n - got);
            buffer.replace(got, part.size(), part);
            got += int(part.size());
            if (got == n) {
                kind = WskOk;
                break;
            }
            continue;
        }
        if (socket_->state() != QAbstractSocket::ConnectedState || peerClosed_) {
            // A closed peer sends nothing more: the record cannot be completed.
            current_.dllCode = kConnReset;
            break;
        }
        if (env::elapsedMs() - start >= timeOut_) {
            current_.dllCode = kWouldBlock;
            break;
        }
        pumpUntil([this] { return socket_->bytesAvailable() > 0 || peerClosed_; },
                  int(std::max<qint64>(1, timeOut_ - (env::elapsedMs() - start))));
    }
    return finish(kind);
}

// Takes what is there without waiting for more, at most the buffer's size. Returns the number of
// bytes, 0 when the peer has closed and nothing is left, and -1 when nothing waits yet or there is
// no socket. Only the missing socket is collected as an error.
int32_t clsWinSock::WSK_Recive2(QByteArray& buffer)
{
    begin(QStringLiteral("RECV"));
    QCoreApplication::processEvents();
    if (!socket_) {
        current_.dllCode = kNotConn;
        finish(WskRecv);
        return -1;
    }
    if (socket_->bytesAvailable() > 0) {
        const QByteArray part = socket_->read(buffer.size());
        buffer.replace(0, part.size(), part);
        finish(WskOk);
        return int32_t(part.size());
    }
    if (socket_->state() != QAbstractSocket::ConnectedState || peerClosed_) {
        finish(WskOk);
        return 0;
    }
    current_.dllCode = kWouldBlock;
    finish(WskOk);
    return -1;
}

void clsWinSock::deliver(int event)
{
    if (!isEvent_ || !proc_ || !hWnd_)
        return;
    // Like a window message: the procedure runs from the event loop, not inside the socket's signal.
    QMetaObject::invokeMethod(
        hWnd_.data(),
        [this, event] {
            // Tested again because WSK_EndRecv or WSK_SubClass(false) may have come between the
            // signal and this call.
            if (isEvent_ && proc_)
                proc_(event);
        },
        Qt::QueuedConnection);
}

bool clsWinSock::WSK_BeginRecv()
{
    begin(QStringLiteral("WSAASYNCSELECT"));
    if (!socket_ || !hWnd_) {
        current_.dllCode = kNotConn;
        return finish(WskEvent);
    }
    // The window is the receiver of both connections, so they end with it and WSK_EndRecv can
    // remove them by it.
    QObject::connect(socket_.get(), &QIODevice::readyRead, hWnd_.data(), [this] { deliver(kFdRead); });
    QObject::connect(socket_.get(), &QAbstractSocket::disconnected, hWnd_.data(),
                     [this] { deliver(kFdClose); });
    // Set before the first deliver, which does nothing without it. Bytes that came before this
    // point have already had their readyRead, so they are announced below; otherwise they would
    // lie there until more arrive.
    isEvent_ = true;
    if (socket_->bytesAvailable() > 0)
        deliver(kFdRead);
    return finish(WskOk);
}

bool clsWinSock::WSK_EndRecv()
{
    begin(QStringLiteral("WSAASYNCSELECT"));
    if (!socket_) {
        current_.dllCode = kNotConn;
        return finish(WskEvent);
    }
    if (hWnd_)
        QObject::disconnect(socket_.get(), nullptr, hWnd_.data(), nullptr);
    isEvent_ = false;
    return finish(WskOk);
}

// Installing fails without a window, and removing fails when no procedure is installed, which is
// why Trasas_Disconnect asks IsSubclass first.
bool clsWinSock::WSK_SubClass(bool set, WskProc proc)
{
    begin(QStringLiteral("WSKSUBCLASS"));
    if (set) {
        if (!hWnd_) {
            isSubclass_ = false;
            return finish(WskSubclass);
        }
        // The window's own handling stays in place behind the installed procedure.
        orgProc_ = proc_ ? proc_ : WskProc([](int) {});
        proc_ = std::move(proc);
        isSubclass_ = true;
        return finish(WskOk);
    }
    if (!proc_) {
        isSubclass_ = false;
        return finish(WskSubclass);
    }
    orgProc_ = proc_;
    proc_ = {};
    isSubclass_ = false;
    return finish(WskOk);
}

// Does not call begin, so the entry carries the DLL code of the step before it. With WskOk it only
// writes to the log.
void clsWinSock::ErrCol_Set(const QString& name, int32_t kind)
{
    current_.apiName = name;
    finish(kind);
}

// Shows the collected failures but keeps them: a second call shows them again, and the result
// stays false until WSK_Initalize empties the list.
bool clsWinSock::ErrCol_Disp(bool show)
{
    if (show) {
        QString previous;
        for (const ErrColItem& e : errors_) {
            // The split after the first ")" is made before the text is widened, as the search is
            // for the half-width character. Without one, p is 0 and the whole DLL text goes on the
            // second line.
            const int p = int(e.dllText.indexOf(u')')) + 1;
            const QString message =
                e.errText + u' ' + e.dllText.left(p) + QStringLiteral("\r\n") + e.dllText.mid(p).trimmed();
            const QString title = vb::StrConv(QStringLiteral("WinSock通信[") + e.apiName + u']', vb::vbWide);
            const QString wide = vb::StrConv(message, vb::vbWide);
            // Only neighbours are compared: a run of the same failure shows one box, but the same
            // text after a different one is shown again.
            if (wide != previous)
                Msg_Critical(WSK_MsgWrap(wide), title, 0);
            previous = wide;
        }
    }
    return errors_.isEmpty();
}

} // namespace lm::links
