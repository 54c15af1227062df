#include "line/hhc_link.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "line/line_files.h"
#include "line/line_frame.h"
#include "line/line_link.h"
#include "line/line_state.h"
#include "platform/codepage/codepage.h"
#include "platform/comm/serial_port.h"
#include "platform/env/env.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <algorithm>

namespace lm::line
{

namespace
{

// Writes bytes into the frame from a 1-based position, never past `last`.
void put(QByteArray& frame, int position, const QByteArray& bytes, int last = kHhcFrameSize)
{
    for (int i = 0; i < bytes.size() && position + i <= last; ++i)
        frame[position - 1 + i] = bytes[i];
}

// A text into its field from `position` to `last`: the whole characters that fit (a double-byte character
// is never parted at the field's end). False, with nothing written, for a character CP932 lacks.
bool putText(QByteArray& frame, int position, const QString& text, int last)
{
    const std::optional<QByteArray> bytes = cp932::encodeExact(text);
    if (!bytes)
        return false;
    put(frame, position, bytes->left(cp932::wholeBytes(*bytes, last - position + 1)), last);
    return true;
}

comm::SerialPort* port2(LineLink& link)
{
    return link.transport().port(1);
}

QByteArray message(uint8_t b1, uint8_t b2)
{
    QByteArray m(3, '\0');
    m[0] = char(b1);
    m[1] = char(b2);
    return m;
}

void answer(LineLink& link, uint8_t kind, uint8_t code)
{
    link.transport().send(1, message(kind, code));
}

// A display-form ID part: characters that can name a file inside its folder.
bool safeText(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u'.' || c == u':' || c == QChar(0xFFFD))
            return false;
    return true;
}

// A received block or frame that could not be kept: the terminal gets a NAK and repeats it; the clerk is
// told once, until a store succeeds again.
void storeFailed(LineLink& link, const QString& text)
{
    answer(link, NAK, 3);
    HhcUpload& s = link.upload();
    if (s.storeFailReported)
        return;
    s.storeFailReported = true;
    QTimer::singleShot(0, [text] { Msg_Exclamation(text, QStringLiteral("HHCﾃﾞｰﾀ受信ｴﾗｰ")); });
}

// Stores the accepted upload as the vehicle's file (replacing an earlier one) and signals it; false when
// the file could not be written.
bool storeUpload(LineLink& link)
{
    // A tablet hands over files only; what reaches the port is not kept.
    if (settings::sysIni().HhcType() == 4)
        return true;
    HhcUpload& s = link.upload();
    const QString dir = settings::paths().HhcTempDir;
    QDir().mkpath(dir);
    // The vehicle's received file, for the import that follows: one job's exchange file.
    if (s.block1.size() + s.block2.size() != 2 * kHhcFrameSize ||
        !File_SaveExchange(dir + u'/' + HhcRecvFile_Name(s.block1), s.block1 + s.block2))
        return false;
    // Signalled in the transport's context: a link that is gone meanwhile signals nothing.
    if (link.ports().uploadStored)
        QTimer::singleShot(0, &link.transport(), [&link] { link.ports().uploadStored(); });
    return true;
}

// A whole block (255 bytes) while an upload is expected. What is acknowledged has been kept: a block 2
// or a result frame is stored before its ACK, and one that cannot be stored is answered NAK.
void takeBlock(LineLink& link, const QByteArray& block)
{
    HhcUpload& s = link.upload();
    const auto b1 = uint8_t(block[0]), b2 = uint8_t(block[1]), end = uint8_t(block[253]);
    const bool lineFrame = b1 == STX && b2 == 0xFF;
    const bool framing =
        b1 != STX || (!lineFrame && end != ETB && s.blockIdx == 1) || (s.blockIdx == 2 && end != ETX);
    if (framing) {
        answer(link, NAK, 2);
        return;
    }
    if (!Hhc_BccGood(block)) {
        answer(link, NAK, 1);
        if (lineFrame)
            s.blockIdx = 0;
        return;
    }
    if (lineFrame) {
        // The terminal standing in for the line returns a result frame: stored as one of port 2.
        s.blockIdx = 0;
        if (!Line_RecvSave(link, block, QString(), 1)) {
            storeFailed(link, QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞｺﾝﾋﾟｭｰﾀから受信した計測結果を保存できません｡\r\n") +
                                  Line_SerialRecvDir());
            return;
        }
        s.storeFailReported = false;
        lineState().LineRecvFlags |= 2;
        answer(link, ACK, 0);
        return;
    }
    if (s.blockIdx == 1) {
        s.block1 = block;
        s.blockIdx = 2;
        answer(link, ACK, 0);
        return;
    }
    s.block2 = block;
    if (!storeUpload(link)) {
        storeFailed(link, QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞｺﾝﾋﾟｭｰﾀから受信したﾃﾞｰﾀを保存できません｡\r\n") +
                              settings::paths().HhcTempDir);
        return; // still waiting for block 2: the terminal repeats it
    }
    s.storeFailReported = false;
    s.blockIdx = 0;
    answer(link, ACK, 0);
}

bool messageStart(char c)
{
    const auto b = uint8_t(c);
    return b == ENQ || b == ACK || b == NAK;
}

} // namespace

QByteArray Hhc_FrameInit()
{
    QByteArray f(kHhcFrameSize, ' ');
    for (int p = 56; p <= 235; ++p)
        f[p - 1] = char(0xFF);
    return f;
}

QString HhcFrame_SetMarks(QByteArray& frame, const QString& marks, const QString& completion)
{
    if (frame.size() != kHhcFrameSize)
        frame = Hhc_FrameInit();
    for (const QString& m : {marks, completion})
        if (const QString c = cp932::unencodable(m); !c.isEmpty())
            return c;
    for (int p = 56; p <= 235; ++p)
        frame[p - 1] = char(0xFF);
    putText(frame, 56, marks, 235);
    putText(frame, 205, completion, 235);
    return QString();
}

uint8_t Hhc_Bcc(const QByteArray& frame)
{
    unsigned sum = 0;
    for (int i = 0; i < 252 && i < frame.size(); ++i)
        sum += uint8_t(frame[i]);
    return uint8_t((256 - (sum & 0xFF)) & 0xFF);
}

bool Hhc_BccGood(const QByteArray& frame)
{
    return frame.size() >= 253 && uint8_t(frame[252]) == Hhc_Bcc(frame);
}

std::optional<QByteArray> Hhc_FillFrame(QByteArray f, const HhcVehicle& v, QString* refusal)
{
    const auto refuse = [&](const QString& text) -> std::optional<QByteArray> {
        if (refusal)
            *refusal = text;
        return std::nullopt;
    };
    if (v.mileage < 0 || v.mileage > 999999)
        return refuse(QStringLiteral("点検時走行距離が6桁を超えているため送信できません。"));
    if (f.size() != kHhcFrameSize)
        f = Hhc_FrameInit();
    const QString id = v.carIdDisp.leftJustified(15, u' ');
    f[0] = char(STX);
    f[1] = '1';
    for (const auto& [field, text] : {std::pair{QStringLiteral("車両番号"), v.carIdDisp},
                                      std::pair{QStringLiteral("車台番号"), v.chassis}})
        if (const QString c = cp932::unencodable(text); !c.isEmpty())
            return refuse(Cp932_RefusalText(field, c, QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞへの送信ﾃﾞｰﾀ")));
    putText(f, 3, id.mid(0, 4), 10);
    putText(f, 11, id.mid(5, 3), 13);
    putText(f, 14, id.mid(9, 1), 15);
    putText(f, 16, id.mid(11, 4), 19);
    f[19] = char(48 + v.kiroku);
    f[20] = char(48 + v.kensa);
    putText(f, 22, v.chassis, 41);
    put(f, 42, QByteArray::number(v.mileage).rightJustified(6, '0'));
    put(f, 48, QByteArray(8, ' '));
    const bool dieselKind =
        v.engine == 3 || v.engine == 4 || v.engine == 8 || v.engine == 10 || v.engine == 11 || v.engine == 12;
    f[235] = dieselKind ? '0' : '1';
    f[236] = char(48 + v.opacity);
    put(f, 238, QByteArray(15, ' '));
    f[252] = ' ';
    f[253] = char(ETX);
    f[254] = '\r';
    return f;
}

QString HhcSendFile_Name(const QString& carIdDisp)
{
    return QStringLiteral("H") + carIdDisp + QStringLiteral(".TXT");
}

QString HhcRecvFile_Name(const QByteArray& block1)
{
    if (block1.size() < 19)
        return kHhcUnknownFile;
    const QString office = cp932::decode(block1.mid(2, 8));
    QByteArray cls = block1.mid(10, 3);
    if (const int ff = cls.indexOf(char(0xFF)); ff >= 0)
        cls.truncate(ff);
    const QString kana = cp932::decode(block1.mid(13, 2));
    const QString serial = cp932::decode(block1.mid(15, 4));
    const QString classText = QString::fromLatin1(cls);
    const bool form = office.size() == 4 && kana.size() == 1 && serial.size() == 4 && safeText(office) &&
                      safeText(kana) && safeText(serial) && safeText(classText) &&
                      std::all_of(cls.begin(), cls.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (!form)
        return kHhcUnknownFile;
    return QStringLiteral("H") + office + u' ' + classText + u' ' + kana + u' ' + serial +
           QStringLiteral(".bin");
}

bool Port2_SendWait(LineLink& link, const QByteArray& bytes)
{
    HhcUpload& s = link.upload();
    comm::SerialPort* p = port2(link);
    QTimer tick;
    tick.start(50);
    for (int attempt = 0; attempt < 4; ++attempt) {
        s.replyKind = 0;
        s.replyCode = 0;
        s.rx.clear();
        link.transport().send(1, bytes);
        const qint64 start = env::elapsedMs();
        while (s.replyKind == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            if (env::elapsedMs() > start + 4000) {
                s.replyKind = 1;
                s.replyCode = 4;
            }
        }
        if (s.replyKind == ACK)
            return true;
    }
    if (p)
        p->clearInput();
    static const QString kTexts[5] = {QStringLiteral("送信したﾃﾞｰﾀに対する応答でｴﾗｰが発生しました。"),
                                      QStringLiteral("BCCｴﾗｰが発生しました。"),
                                      QStringLiteral("STX/ETXｴﾗｰが発生しました。"),
                                      QStringLiteral("これ以上HHCに登録する事が出来ません。"),
                                      QStringLiteral("送信に対する応答がありませんでした。")};
    CommPopup_Hide();
    const auto hex = [](int v) { return QString::number(v, 16).toUpper(); };
    const int first = bytes.isEmpty() ? 0 : uint8_t(bytes[0]);
    Msg_Exclamation(kTexts[s.replyCode <= 4 ? s.replyCode : 0] + u'\n' + QStringLiteral("   [ Code = ") +
                        hex(first) + u'-' + hex(s.replyKind) + u'-' + hex(s.replyCode) + QStringLiteral(" ]"),
                    QStringLiteral("HHC送信"));
    return false;
}

bool Hhc_Send(LineLink& link, int hhcType, const HhcVehicle& v, QByteArray& frame)
{
    QString refusal;
    const bool sendsFile = hhcType == 3 || hhcType == 4;
    const QString sendFile = settings::paths().HhcTempDir + u'/' + HhcSendFile_Name(v.carIdDisp);
    // A send file refused or not made leaves no earlier one of the vehicle for the handheld to take.
    const auto dropped = [&] {
        // The name a send file is made under (the program's file-name rule, not the line's for received
        // names).
        if (!sendsFile || !lm::FileName_IsSafe(HhcSendFile_Name(v.carIdDisp)))
            return QString();
        return ini::ExchangeFile_DroppedText(ini::DropExchangeFile(sendFile), QStringLiteral("送信ﾌｧｲﾙ"));
    };
    const std::optional<QByteArray> filled = Hhc_FillFrame(frame, v, &refusal);
    if (!filled) {
        CommPopup_Hide();
        Msg_Exclamation(refusal + dropped(), QStringLiteral("HHC送信"));
        return false;
    }
    frame = *filled;
    if (hhcType == 1) {
        frame[252] = char(Hhc_Bcc(frame));
        link.upload().blockIdx = 0;
        if (!Port2_SendWait(link, message(ENQ, 0)))
            return false;
        link.upload().blockIdx = 0;
        return Port2_SendWait(link, frame);
    }
    if (hhcType == 3 || hhcType == 4) {
        // The file is named after the vehicle: a name that could leave the folder is refused.
        if (!FileName_Check(HhcSendFile_Name(v.carIdDisp), QStringLiteral("HHC送信"))) {
            CommPopup_Hide();
            return false;
        }
        QDir().mkpath(settings::paths().HhcTempDir);
        if (frame.size() != kHhcFrameSize || !File_SaveExchange(sendFile, frame)) {
            CommPopup_Hide();
            Msg_Exclamation(QStringLiteral("送信ﾌｧｲﾙを作成できません｡\r\n") + sendFile + dropped(),
                            QStringLiteral("HHC送信"));
            return false;
        }
    }
    return true;
}

void Hhc_PortChunk(LineLink& link, const QByteArray& chunk)
{
    HhcUpload& s = link.upload();
    if (s.blockIdx != 0) {
        // A block is expected. One that does not begin with STX (an ENQ, stray bytes) is answered once
        // with NAK code 2 for the whole arrival, the state unchanged; bytes that arrive with a block past
        // its 255 belong to it and are dropped.
        if (s.rx.isEmpty() && (chunk.isEmpty() || uint8_t(chunk[0]) != STX)) {
            if (!chunk.isEmpty())
                answer(link, NAK, 2);
            return;
        }
        s.rx.append(chunk);
        if (s.rx.size() < kHhcFrameSize)
            return;
        const QByteArray block = s.rx.left(kHhcFrameSize);
        s.rx.clear();
        takeBlock(link, block);
        return;
    }
    // Idle: a message is three bytes from ENQ, ACK or NAK. Anything else is stray and dropped byte by
    // byte, so that one stray byte never shifts the messages after it.
    s.rx.append(chunk);
    while (!s.rx.isEmpty()) {
        if (!messageStart(s.rx[0])) {
            s.rx.remove(0, 1);
            continue;
        }
        if (s.rx.size() < 3)
            return;
        const QByteArray msg = s.rx.left(3);
        s.rx.remove(0, 3);
        s.replyKind = uint8_t(msg[0]);
        s.replyCode = uint8_t(msg[1]);
        if (uint8_t(msg[0]) == ENQ) {
            answer(link, ACK, 0);
            s.blockIdx = 1;
            s.rx.clear(); // the upload's blocks follow in their own arrivals
            return;
        }
    }
}

int Hhc_BlockIndex(const LineLink& link)
{
    return link.upload().blockIdx;
}

void Hhc_Reset(LineLink& link)
{
    link.upload() = HhcUpload{};
}

} // namespace lm::line
