// The command exchanges over the BSC line.

#include "links/ai21_exchange.h"

#include "base/config_paths.h"
#include "base/text_helpers.h"
#include "links/ai21_link.h"
#include "links/bsc_driver.h"
#include "platform/codepage/codepage.h"
#include "platform/env/env.h"
#include "settings/paths.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace lm::links
{

namespace
{

const Ai21Transport kBsc = Ai21Transport::Bsc;

// Records a fault of the answer with the line's wording. The release flag is set anew on each
// call; bscAttempt reads it afterwards and releases the link before closing the line.
void dataError(int code, const QString& value, bool release, bool instructions = false)
{
    Ai21LinkState& a = ai21();
    a.setDataError(code, Ai21_DataErrorText(kBsc, code, value, {}, {}, instructions));
    a.releaseNeeded = release;
}

bool send(const QString& request, const QString& step)
{
    BscState& b = bscState();
    // The buffer belongs to the driver's shared state, so it is zeroed first and nothing of its
    // earlier contents stays behind the new text.
    b.sendBuffer.fill('\0');
    // The request's key was checked by the session: the text has a CP932 form.
    const QByteArray bytes =
        cp932::fixedField(request, kAi21TextSize).value_or(QByteArray(kAi21TextSize, ' '));
    b.sendBuffer.replace(0, bytes.size(), bytes);
    ai21().stepText = step;
    return Bsc_SendText(kAi21TextSize);
}

// The vehicle fetch's log: a new file per fetch under the data folder's ai21Log and the day.
class ExchangeLog
{
public:
    void open()
    {
        const QDateTime now = env::now();
        const QString dir = cfgpath::join(cfgpath::join(settings::paths().DataDir, QStringLiteral("ai21Log")),
                                          now.toString(QStringLiteral("yyyy-MM-dd")));
        QDir().mkpath(dir);
        file_ = std::make_unique<QFile>(
            cfgpath::join(dir, now.toString(QStringLiteral("hh'h'mm'm'ss's'")) + QStringLiteral(".log")));
        // A log of its own moment, made new: never over another workstation's log of the same second.
        if (!file_->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file_.reset();
    }
    void line(const QString& text)
    {
        // Without an open file, because logging is off or the file could not be made, lines are
        // dropped and the fetch goes on.
        if (file_)
            file_->write(cp932::encodeEscaped(text) + "\r\n"); // a log keeps every character
    }
    ~ExchangeLog()
    {
        if (file_)
            file_->close();
    }

private:
    std::unique_ptr<QFile> file_;
};

// The header check of an ended answer; false with the data error set.
bool headerGood(const QString& command, const QString& checkStep, bool instructions, int countError)
{
    Ai21LinkState& a = ai21();
    a.stepText = checkStep;
    a.releaseNeeded = false;
    const Ai21Store& s = a.store;
    if (const QString address = s.text(0, 1, 8); address != kAi21AnswerAddress) {
        dataError(1, address, false);
        return false;
    }
    if (const QString answer = s.text(0, 9, 6); answer != Ai21_AnswerCommand(command)) {
        dataError(2, answer, false);
        return false;
    }
    const QString result = s.text(0, 15, 1);
    // Result "2" is the host's answer that it has no such vehicle; a value other than "1" and "2"
    // is a broken answer.
    if (result == QStringLiteral("2")) {
        dataError(3, result, false, instructions);
        return false;
    }
    if (result != QStringLiteral("1")) {
        dataError(4, result, false);
        return false;
    }
    if (countError != 0) {
        const std::optional<int> count = Ai21_ItemCount(s.blocks[0]);
        if (!count) {
            dataError(11, s.text(0, 16, 4), false);
            return false;
        }
        if (*count == 0) {
            dataError(countError, QString(), false);
            return false;
        }
    }
    return true;
}

// The instruction or parts exchange.
bool listRequest(const QString& command, const QString& key, const QString& what, bool instructions)
{
    Ai21LinkState& a = ai21();
    if (!send(Ai21_RequestText(command, key),
              QStringLiteral("C90/AI21へ") + what + QStringLiteral("ｺﾏﾝﾄﾞ送信")))
        return false;
    int count = 0;
    bool bad = false;
    for (int n = 0;; ++n) {
        a.stepText = n == 0 ? QStringLiteral("C90/AI21から") + what + QStringLiteral("ﾍｯﾀﾞｰ受信")
                            : QStringLiteral("C90/AI21から") + what + QStringLiteral("ﾃﾞｰﾀ受信(") +
                                  QString::number(n) + QStringLiteral("ﾌﾚｰﾑ目)");
        if (!Bsc_ReceiveText())
            return false;
        const int status = bscState().status;
        // Status 4 or 5 ends the host's sending. Before the header came it is a fault, code 6 or
        // 7; after it, the header decides the outcome.
        if (status == 4 || status == 5) {
            if (n == 0) {
                dataError(status == 4 ? 6 : 7, QString(), false);
                return false;
            }
            return headerGood(command, what + QStringLiteral("ﾍｯﾀﾞｰの内容ﾁｪｯｸ"), instructions,
                              instructions ? 10 : 9);
        }
        // The host has not ended its answer at this point, so the link is marked for a release
        // before the close.
        if (const int length = Bsc_ReceivedLength(); length != kAi21TextSize) {
            dataError(8, QString::number(length), true);
            return false;
        }
        const QByteArray frame = Bsc_ReceivedText();
        if (n == 0) {
            a.store.blocks[0] = frame;
            // A count that is no number takes no items; the header check refuses it.
            count = Ai21_ItemCount(frame).value_or(0);
            // The lists start empty with each header, while block 0 and later block 1 replace what
            // the vehicle fetch stored there.
            a.store.instructions.clear();
            a.store.parts.clear();
            continue;
        }
        a.store.blocks[1] = frame;
        // Frames after the 15th are received to reach the end of the answer but not taken, which
        // limits a list to 45 items.
        if (n > 15)
            continue;
        if (instructions)
            Ai21_TakeInstructions(a.store.instructions, frame, count, 30);
        else
            Ai21_TakeParts(a.store.parts, frame, count, &bad);
    }
}

} // namespace

// Fetches the vehicle into blocks 0 to 4: a header and four data frames, then the end status. It
// empties the whole store first, so in the list modes it has to run before the list exchange.
bool Ai21_VehicleRequest(const QString& key)
{
    Ai21LinkState& a = ai21();
    a.store.clear();
    ExchangeLog log;
    if (a.logOn)
        log.open();
    const QString request = Ai21_RequestText(kCmdVehicle, key);
    log.line(request);
    if (!send(request, QStringLiteral("C90/AI21へ車両ｺﾏﾝﾄﾞ送信")))
        return false;
    for (int n = 0;; ++n) {
        a.stepText = n == 0 ? QStringLiteral("C90/AI21から車両ﾍｯﾀﾞｰ受信")
                            : QStringLiteral("C90/AI21から車両ﾃﾞｰﾀ受信(") + QString::number(n) +
                                  QStringLiteral("ﾌﾚｰﾑ目)");
        if (!Bsc_ReceiveText())
            return false;
        const int status = bscState().status;
        if (status == 4 || status == 5) {
            // Two lengths go on to the header check: the header alone (n = 1), whose result may
            // say that there is no vehicle, and the header with four data frames (n = 5). An end
            // after 0, 2, 3 or 4 frames is an exchange broken off.
            if (n != 1 && n != 5) {
                dataError(status == 4 ? 6 : 7, QString(), false);
                return false;
            }
            if (!headerGood(kCmdVehicle, QStringLiteral("車両ﾍｯﾀﾞｰの内容ﾁｪｯｸ"), false, 0))
                return false;
            // A found vehicle whose data did not come (the header alone, or no vehicle ID in them) is
            // no vehicle: nothing of an earlier fetch may be stored under it.
            if (!Ai21_VehicleBlockUsable(a.store)) {
                dataError(3, QString(), false);
                return false;
            }
            return true;
        }
        // A sixth frame has no place in the five blocks, so this check must stay ahead of the
        // store below.
        if (n >= 5) {
            dataError(5, QString::number(n), true);
            return false;
        }
        if (const int length = Bsc_ReceivedLength(); length != kAi21TextSize) {
            dataError(8, QString::number(length), true);
            return false;
        }
        log.line(Bytes_ToText(IndexedBytes(bscState().buffer, 0), 10, 265).text);
        a.store.blocks[size_t(n)] = Bsc_ReceivedText();
    }
}

bool Ai21_InstrRequest(const QString& key)
{
    return listRequest(kCmdInstr, key, QStringLiteral("整備"), true);
}

bool Ai21_PartsRequest(const QString& key)
{
    return listRequest(kCmdParts, key, QStringLiteral("部品"), false);
}

// Sends the delete command for the key. The answer is one frame followed by the end status;
// success rests on that sequence alone, as the frame's text is not read into the store.
bool Ai21_DeleteRequest(const QString& key)
{
    Ai21LinkState& a = ai21();
    if (!send(Ai21_RequestText(kCmdDelete, key), QStringLiteral("C90/AI21へ削除ｺﾏﾝﾄﾞ送信")))
        return false;
    a.stepText = QStringLiteral("C90/AI21から削除ﾃﾞｰﾀ受信");
    for (int n = 0;; ++n) {
        if (!Bsc_ReceiveText())
            return false;
        const int status = bscState().status;
        if (status == 4 || status == 5) {
            if (n == 0) {
                dataError(status == 4 ? 6 : 7, QString(), false);
                return false;
            }
            return true;
        }
        if (n >= 1) {
            dataError(5, QStringLiteral("1"), true);
            return false;
        }
    }
}

} // namespace lm::links
