// The command exchanges over TCP: one 355-byte record per request and per answer block.

#include "links/ai21_exchange.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "links/ai21_link.h"
#include "platform/codepage/codepage.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"

namespace lm::links
{

namespace
{

const Ai21Transport kTcp = Ai21Transport::Tcp;

// The registry's host settings, read at each connect.
struct TcpSettings {
    QString host, port, logDir;
    // In seconds; Ai21Tcp_Connect converts it for the socket.
    int timeOutSeconds = 110;
};

TcpSettings tcpSettings()
{
    TcpSettings t;
    const QString setting = QStringLiteral("Setting");
    t.host = registry::GetSetting(setting, QStringLiteral("HostName"), QStringLiteral("000.000.000.000"));
    t.port = registry::GetSetting(setting, QStringLiteral("PortNo"), QStringLiteral("12300"));
    bool ok = false;
    // "abc" fails to parse, while "0" and "-5" parse but fail the test for more than zero; each of
    // them ends as 110.
    const int seconds =
        registry::GetSetting(setting, QStringLiteral("TimeOut"), QStringLiteral("110")).trimmed().toInt(&ok);
    // A time-out that is no number (or none) allows the usual 110 seconds per record.
    t.timeOutSeconds = ok && seconds > 0 ? seconds : 110;
    t.logDir = Ai21_LogDir();
    return t;
}

// A field of the request record: whole characters (the session refused a key CP932 lacks).
QByteArray fieldBytes(const QString& text, int length)
{
    // The blank fallback has the full length, so the fields after it keep their offsets.
    return cp932::fixedField(text, length).value_or(QByteArray(length, ' '));
}

// Checks an answer's header (block 0); false with the data error set.
bool tcpHeaderGood(const std::vector<QByteArray>& blocks, const QString& command, const QString& key,
                   const QString& step)
{
    // The block goes into a temporary store only to be read by position; the link's own store is
    // not touched. The address, the command and the result are checked in this order, and the
    // first mismatch sets the error. Only result "1" passes; "2" has its own error, whose text is
    // given the key.
    Ai21LinkState& a = ai21();
    Ai21Store header;
    header.blocks[0] = blocks[0];
    a.stepText = step;
    if (const QString address = header.text(0, 1, 8); address != kAi21AnswerAddress) {
        a.setDataError(1, Ai21_DataErrorText(kTcp, 1, address));
        return false;
    }
    const QString expected = Ai21_AnswerCommand(command);
    if (const QString answer = header.text(0, 9, 6); answer != expected) {
        a.setDataError(2, Ai21_DataErrorText(kTcp, 2, answer, expected));
        return false;
    }
    const QString result = header.text(0, 15, 1);
    if (result == QStringLiteral("2")) {
        a.setDataError(3, Ai21_DataErrorText(kTcp, 3, result, {}, key));
        return false;
    }
    if (result != QStringLiteral("1")) {
        a.setDataError(4, Ai21_DataErrorText(kTcp, 4, result));
        return false;
    }
    return true;
}

// The common steps of a command: the request, the exchange and the header check.
bool command(clsWinSock& s, const QString& cmd, const QString& key, int blockCount, const QString& step,
             std::vector<QByteArray>& blocks, int& received)
{
    // The blanks make a block that never arrives read as empty fields. The number of blocks is
    // also the limit the exchange keeps to.
    blocks.assign(size_t(blockCount), QByteArray(kAi21TextSize, ' '));
    if (!Ai21Tcp_Exchange(s, Ai21_RequestText(cmd, key), blocks, received))
        return false;
    return tcpHeaderGood(blocks, cmd, key, step);
}

// Fetches a list of instructions or parts: block 0 is the header with the item count, the blocks
// after it hold the items.
bool listCommand(clsWinSock& s, const QString& cmd, const QString& key, const QString& step,
                 bool instructions)
{
    std::vector<QByteArray> blocks;
    int received = 0;
    if (!command(s, cmd, key, 51, step, blocks, received))
        return false;
    Ai21LinkState& a = ai21();
    const std::optional<int> counted = Ai21_ItemCount(blocks[0]);
    if (!counted) {
        Ai21Store header;
        header.blocks[0] = blocks[0];
        a.setDataError(11, Ai21_DataErrorText(kTcp, 11, header.text(0, 16, 4)));
        return false;
    }
    const int count = *counted;
    // An empty list is reported as an error with a code for its kind, so a true result means that
    // the host announced at least one item.
    if (count == 0) {
        const int code = instructions ? 10 : 9;
        a.setDataError(code, Ai21_DataErrorText(kTcp, code, QString()));
        return false;
    }
    // Cleared only after the header proved good, so a refused request leaves the earlier lists
    // alone. Both go, although only one is filled again.
    a.store.instructions.clear();
    a.store.parts.clear();
    // Three items share a block, so the division rounds up: 7 items need (7 + 2) / 3 = 3 blocks.
    // No more than 15 are read.
    const int toRead = std::min((count + 2) / 3, 15);
    bool bad = false;
    for (int b = 1; b <= toRead; ++b) {
        if (instructions)
            Ai21_TakeInstructions(a.store.instructions, blocks[size_t(b)], count, 60);
        else
            Ai21_TakeParts(a.store.parts, blocks[size_t(b)], count, &bad);
    }
    // One message after the loop, however many quantities were bad. The parts are kept and the
    // request still counts as successful.
    if (bad)
        Msg_Exclamation(
            QStringLiteral(
                "トヨタ新ａｉ２１から受信した交換部品データに数値変換できない数量データが含まれていました｡") +
                QStringLiteral("\r\n") +
                QStringLiteral("一部または全ての交換部品の数量がトヨタａｉ２１側の入力結果と異なっている可能"
                               "性があります｡"),
            QStringLiteral("数量データ変換エラー"), 0);
    return true;
}

} // namespace

// The registry's folder wins over the one below the data folder; either way the result ends with a
// separator, so a file name can be appended directly.
QString Ai21_LogDir()
{
    const QString fallback =
        cfgpath::join(cfgpath::join(settings::paths().DataDir, QStringLiteral("ai21Log")), QString());
    const QString configured = registry::GetSetting(QStringLiteral("Path"), QStringLiteral("LogDir"));
    return cfgpath::withTrailingSeparator(configured.isEmpty() ? fallback : cfgpath::toLocal(configured));
}

QString Ai21TcpRecord::flag() const
{
    return QString::fromLatin1(bytes.mid(48, 1));
}

// Nothing is returned for a text that is no whole number from 0 to 999; the exchange treats that
// as a control error.
std::optional<int> Ai21TcpRecord::sequence() const
{
    if (const std::optional<int64_t> n = vb::WholeIn(QString::fromLatin1(bytes.mid(49, 3)), 0, 999))
        return int(*n);
    return std::nullopt;
}

QByteArray Ai21TcpRecord::text() const
{
    return bytes.mid(100, kAi21TextSize);
}

// Offsets from 0: "0" at 0, the time at 1, the local address at 18, the host address at 33, the
// flag at 48, the sequence at 49, blanks from 52 and the text from 100. Ai21TcpRecord reads
// answers at the same offsets, so a changed width here shifts everything behind it.
QByteArray Ai21Tcp_RequestRecord(const QString& localTime, const QString& localIp, const QString& hostIp,
                                 int sequence, const QString& sendText)
{
    const QString seq = QString::number(sequence);
    // The field holds three digits: 7 is sent as "  7", and of 1000 only the last three, "000",
    // remain.
    return QByteArray("0") + fieldBytes(localTime, 17) + fieldBytes(localIp, 15) + fieldBytes(hostIp, 15) +
           QByteArray("1") + fieldBytes(seq.size() > 3 ? seq.right(3) : seq.rightJustified(3, u' '), 3) +
           QByteArray(48, ' ') + fieldBytes(sendText, kAi21TextSize);
}

// The settings must be on the socket before it is initialized and connected. Connecting is tried
// only after a successful startup; a failure of either step is left to the closing ErrCol_Disp.
bool Ai21Tcp_Connect(clsWinSock& s)
{
    const TcpSettings t = tcpSettings();
    s.setHostIP(t.host);
    s.setHostPort(t.port);
    s.setLocalIP(QStringLiteral("---.---.---.---"));
    s.setLocalPort(QStringLiteral("0"));
    s.setTimeOut(t.timeOutSeconds * 1000);
    s.setLogPath(t.logDir);
    // Each connection starts counting at 0; the exchanges then move the number on.
    s.setSeqNo(0);
    s.WSK_Initalize();
    if (s.IsStartup())
        s.WSK_Connect();
    return s.ErrCol_Disp(false);
}

// Sends one request and reads records until the one flagged as last, an error or a full `blocks`.
// `blocks` must not be empty, as its first element is written before the size is tested.
// `received` counts the records taken, also when the exchange fails.
bool Ai21Tcp_Exchange(clsWinSock& s, const QString& sendText, std::vector<QByteArray>& blocks, int& received)
{
    received = 0;
    if (!s.IsConnect()) {
        s.ErrCol_Set(QStringLiteral("(NonAPI)"), WskNotConnected);
        return s.ErrCol_Disp(false);
    }
    s.WSK_Send(Ai21Tcp_RequestRecord(s.LocalTime(), s.LocalIP(), s.HostIP(), s.SeqNo(), sendText));
    for (size_t i = 0;;) {
        QByteArray record(kAi21TcpRecordSize, '\0');
        if (!s.WSK_Recive1(record))
            break;
        Ai21TcpRecord r{record};
        blocks[i] = r.text();
        received = int(i) + 1;
        const QString flag = r.flag();
        if (flag == QStringLiteral("1")) {
            // The last record's sequence number: one that is no number is a record the host must not send.
            if (const std::optional<int> n = r.sequence())
                s.setSeqNo(int16_t(*n + 1));
            else
                s.ErrCol_Set(QStringLiteral("(NonAPI)"), WskControl);
            break;
        }
        if (flag != QStringLiteral("0")) {
            s.ErrCol_Set(QStringLiteral("(NonAPI)"), WskControl);
            break;
        }
        // Reached only when more records are announced: with five blocks, the fifth record must
        // carry flag "1", or the answer is too long and ends in the buffer error.
        if (++i == blocks.size()) {
            s.ErrCol_Set(QStringLiteral("(NonAPI)"), WskBuffer);
            break;
        }
    }
    // Whatever is still waiting is read and dropped.
    QByteArray rest(kAi21TcpRecordSize, '\0');
    // Also done after an error, so that leftovers are not taken for the answer to the next
    // request.
    s.WSK_Recive2(rest);
    return s.ErrCol_Disp(false);
}

// The store is emptied first, so a failed request leaves no earlier vehicle behind. Only blocks
// that really arrived are copied.
bool Ai21Tcp_VehicleRequest(clsWinSock& s, const QString& key)
{
    Ai21LinkState& a = ai21();
    a.store.clear();
    std::vector<QByteArray> blocks;
    int received = 0;
    if (!command(s, kCmdVehicle, key, 5, QStringLiteral("車両ヘッダー内容チェック"), blocks, received))
        return false;
    for (int i = 0; i < received && i < 5; ++i)
        a.store.blocks[size_t(i)] = blocks[size_t(i)];
    // A found vehicle whose data block did not come, or names no vehicle, is no vehicle.
    if (!Ai21_VehicleBlockUsable(a.store)) {
        a.setDataError(3, Ai21_DataErrorText(kTcp, 3, QString(), {}, key));
        return false;
    }
    return true;
}

bool Ai21Tcp_InstructionRequest(clsWinSock& s, const QString& key)
{
    return listCommand(s, kCmdInstr, key, QStringLiteral("整備ヘッダー内容チェック"), true);
}

bool Ai21Tcp_PartsRequest(clsWinSock& s, const QString& key)
{
    return listCommand(s, kCmdParts, key, QStringLiteral("部品ヘッダー内容チェック"), false);
}

// One block is enough, since only the header's verdict matters.
bool Ai21Tcp_DeleteRequest(clsWinSock& s, const QString& key)
{
    std::vector<QByteArray> blocks;
    int received = 0;
    return command(s, kCmdDelete, key, 1, QStringLiteral("削除ヘッダー内容チェック"), blocks, received);
}

// Undoes the connection in reverse order. Each step asks for its own state, so this also works
// after a connect that got only part of the way.
bool Ai21Tcp_Close(clsWinSock& s)
{
    if (s.IsConnect())
        s.WSK_ShutDown();
    if (s.IsSocket())
        s.WSK_DisConnect();
    if (s.IsStartup())
        s.WSK_Close();
    return s.ErrCol_Disp(true);
}

} // namespace lm::links
