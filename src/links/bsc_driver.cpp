/*
 * Runs the line board through one shared state: an operation writes its block into the buffer of
 * bscState(), calls the installed board and turns a non-zero result into a text in ai21(). Line
 * functions go through lineOp, which then polls in Bsc_StatusCheck until the board reports an end,
 * and looks the status up in that function's table; set-up calls stop after the result. On failure
 * an operation returns false and leaves its operation text standing beside the error; on success
 * it clears it. A received frame stays in the shared buffer, so read it before the next operation.
 */
#include "links/bsc_driver.h"

#include "links/ai21_link.h"
#include "settings/os_check.h"
#include "settings/paths.h"

#include <QCoreApplication>
#include <optional>

namespace lm::links
{

namespace
{

// The slot is built on first use with a NoBscBoard and is never left empty, so bscBoard() can
// dereference it without a check.
std::unique_ptr<BscBoard>& boardSlot()
{
    static std::unique_ptr<BscBoard> board = std::make_unique<NoBscBoard>();
    return board;
}

const QString kUndefinedStatus = QStringLiteral("未定義のｽﾃｰﾀｽｴﾗｰが発生しました");

// What a failed step leaves: its text and the release flag (nullopt keeps the flag as it is).
struct Failure {
    QString text;
    std::optional<bool> release;
};

// Returns false so that an operation can record the failure and leave in one statement. A release
// flag of nullopt leaves releaseNeeded as an earlier step set it.
bool fail(const Failure& f)
{
    Ai21LinkState& a = ai21();
    a.errorDetail = f.text;
    a.macroError = true;
    if (f.release)
        a.releaseNeeded = *f.release;
    return false;
}

// Overwrites just the head of the buffer; its size and the bytes behind the block stay. A poll
// writes bytes 0-3, so the length at byte 4 and the frame at byte 11 of a receive survive the
// polls that follow it.
void writeBlock(const QByteArray& block)
{
    BscState& b = bscState();
    // Polls pass through here too, so after a line function that was polled this holds "02", not
    // the code of the function.
    b.macroCode = QString::fromLatin1(block.left(2));
    b.buffer.replace(0, block.size(), block);
}

int call()
{
    BscState& b = bscState();
    b.ret = bscBoard().ctel(b.buffer);
    return b.ret;
}

enum class Op { Setup, Open, Line };

// Translates a refused call, before any status exists. The same number means different things per
// kind: result 2 is a parameter error in a set-up, a double open in an open, and a line not open
// in the other line functions, where it is the one result that clears the release flag.
Failure resultFailure(Op op, int result)
{
    switch (op) {
    case Op::Setup:
        if (result == 1)
            return {QStringLiteral("設定ﾏｸﾛにｱｸｾｽ出来ませんでした"), std::nullopt};
        if (result == 2)
            return {QStringLiteral("ﾊﾟﾗﾒｰﾀｴﾗｰが発生しました"), std::nullopt};
        return {QStringLiteral("未定義のｴﾗｰが発生しました"), std::nullopt};
    case Op::Open:
        if (result == 1)
            return {QStringLiteral("通信ﾏｸﾛにｱｸｾｽ出来ませんでした"), false};
        if (result == 2)
            return {QStringLiteral("2重ｵｰﾌﾟﾝｴﾗｰが発生しました"), false};
        return {QStringLiteral("未定義の通信ﾏｸﾛｴﾗｰが発生しました"), false};
    case Op::Line:
        if (result == 1)
            return {QStringLiteral("通信ﾏｸﾛにｱｸｾｽ出来ませんでした"), true};
        if (result == 2)
            return {QStringLiteral("ﾉｯﾄｵｰﾌﾟﾝｴﾗｰが発生しました"), false};
        return {QStringLiteral("未定義の通信ﾏｸﾛｴﾗｰが発生しました"), true};
    }
    return {};
}

const QString kCancelled = QStringLiteral("実行中の通信ﾏｸﾛをｷｬﾝｾﾙしました");
const QString kNotOpen = QStringLiteral("ﾉｯﾄｵｰﾌﾟﾝｴﾗｰが発生しました");
const QString kBscCheck = QStringLiteral("BSCﾁｪｯｸが発生しました");
const QString kTimeout = QStringLiteral("ﾀｲﾑｱｳﾄｴﾗｰが発生しました");
const QString kProgram = QStringLiteral("通信関係のﾌﾟﾛｸﾞﾗﾑに問題があります");
const QString kIdExchange = QStringLiteral("ID交換ｴﾗｰが発生しました");

// The failure of a status after a line function; nothing when the status is a success.
std::optional<Failure> openStatus(int s)
{
    switch (s) {
    case 0:
        return std::nullopt;
    case 3:
        return Failure{kBscCheck, std::nullopt};
    case 15:
        return Failure{QStringLiteral("BTAMﾌｧｲﾙ読み込みｴﾗｰが発生しました"), std::nullopt};
    case 21:
        return Failure{QStringLiteral("VXDﾌｧｲﾙが組み込まれていません"), std::nullopt};
    default:
        return Failure{kUndefinedStatus, std::nullopt};
    }
}

// Status 8 counts as sent, like 0. Statuses 4 and 5 are failures here, while receiveStatus accepts
// them as the end of the answers.
std::optional<Failure> sendStatus(int s)
{
    switch (s) {
    case 0:
    case 8:
        return std::nullopt;
    case 1:
        return Failure{kCancelled, true};
    case 2:
        return Failure{kNotOpen, false};
    case 3:
        return Failure{kBscCheck, true};
    case 4:
        return Failure{QStringLiteral("C90/AI21から通信中断通知を受信しました"), false};
    case 5:
        return Failure{QStringLiteral("C90/AI21から回線切断通知を受信しました"), false};
    case 6:
        return Failure{kTimeout, true};
    case 7:
        return Failure{QStringLiteral("ﾘﾄﾗｲｵｰﾊﾞｰまたは交互性ｴﾗｰが発生しました"), true};
    case 9:
        return Failure{QStringLiteral("ｺﾝﾃﾝｼｮﾝ(ENQの衝突)が発生しました"), false};
    case 10:
        return Failure{QStringLiteral("WACK受信ｶｳﾝﾄｵｰﾊﾞｰｴﾗｰが発生しました"), true};
    case 11:
        return Failure{kProgram, true};
    case 14:
        return Failure{kIdExchange, true};
    default:
        return Failure{kUndefinedStatus, true};
    }
}

// Success does not mean that a frame arrived: 4 and 5 pass as well, so the caller has to look at
// bscState().status before it uses the buffer.
std::optional<Failure> receiveStatus(int s)
{
    switch (s) {
    case 0:
    case 4:
    case 5:
        return std::nullopt;
    case 1:
        return Failure{kCancelled, true};
    case 2:
        return Failure{kNotOpen, false};
    case 3:
        return Failure{kBscCheck, true};
    case 6:
        return Failure{kTimeout, true};
    case 7:
        return Failure{QStringLiteral("ﾘﾄﾗｲｵｰﾊﾞｰまたはBCCｴﾗｰが発生しました"), true};
    case 11:
        return Failure{kProgram, true};
    case 12:
        return Failure{QStringLiteral("受信ﾃｷｽﾄ長ｴﾗｰが発生しました"), true};
    case 14:
        return Failure{kIdExchange, true};
    default:
        return Failure{kUndefinedStatus, true};
    }
}

std::optional<Failure> releaseStatus(int s)
{
    switch (s) {
    case 0:
        return std::nullopt;
    case 1:
        return Failure{kCancelled, true};
    case 2:
        return Failure{kNotOpen, false};
    case 3:
        return Failure{kBscCheck, true};
    default:
        return Failure{kUndefinedStatus, true};
    }
}

std::optional<Failure> closeStatus(int s)
{
    if (s == 0)
        return std::nullopt;
    return Failure{kUndefinedStatus, true};
}

// One line function: the block, the call, then the status check and its table.
bool lineOp(const QString& operation, const QByteArray& block, Op op,
            std::optional<Failure> (*statusTable)(int))
{
    Ai21LinkState& a = ai21();
    a.operationText = operation;
    writeBlock(block);
    const int r = call();
    // A refused call has started nothing, so it must not be polled; its result is reported at
    // once.
    if (r != 0)
        return fail(resultFailure(op, r));
    // False means cancelled or a failed poll. Bsc_StatusCheck has by then left what there is to
    // report, so no text is added here.
    if (!Bsc_StatusCheck(false))
        return false;
    if (const std::optional<Failure> f = statusTable(bscState().status))
        return fail(*f);
    a.operationText.clear();
    return true;
}

} // namespace

// A call that is not a poll stores the status to come in pending_ and the number of busy answers
// in busyLeft_; the "02" polls use these up. With busyPolls 2 the next polls return 1, 1 and then
// 0 with the status in byte 3, where Bsc_StatusCheck reads it.
int BscScriptBoard::ctel(QByteArray& buffer)
{
    const QString code = QString::fromLatin1(buffer.left(2));
    if (code == QStringLiteral("02")) {
        if (buffer.mid(2, 2) == "FF") {
            calls << QStringLiteral("02FF");
            // A cancel ends a hang and answers status 1 at once, whatever pending_ and busyLeft_
            // hold.
            hang = false;
            buffer[3] = char(1);
            return 0;
        }
        calls << QStringLiteral("02");
        if (hang)
            return 1;
        if (busyLeft_ > 0) {
            --busyLeft_;
            return 1;
        }
        buffer[3] = char(pending_);
        return 0;
    }
    calls << code;
    // A scripted refusal returns before pending_ and busyLeft_ are touched, as no function was
    // started.
    const int result = results.count(code) ? results.at(code) : 0;
    if (result != 0)
        return result;
    busyLeft_ = busyPolls;
    pending_ = statuses.count(code) ? statuses.at(code) : 0;
    if (code == QStringLiteral("07")) {
        // Reads back the layout Bsc_SendText builds: four length digits at byte 4, the text from
        // byte 8.
        const int length = buffer.mid(4, 4).toInt();
        sent << buffer.mid(8, length);
    } else if (code == QStringLiteral("08")) {
        // A receive beyond the script answers end notice 5, so a loop that receives until an end
        // notice finishes.
        if (answers.empty()) {
            pending_ = 5;
            return 0;
        }
        const Answer a = answers.front();
        answers.pop_front();
        pending_ = a.status;
        if (a.status == 0) {
            // A length of 255 is written as "0255" into bytes 4-7. The text is padded or cut to
            // that length and starts at byte 11; bytes 8-10 are left alone.
            const QByteArray len = QByteArray::number(a.length).rightJustified(4, '0');
            buffer.replace(4, 4, len);
            const QByteArray text = a.text.leftJustified(a.length, ' ', true);
            buffer.replace(11, text.size(), text);
        }
    }
    return 0;
}

BscBoard& bscBoard()
{
    return *boardSlot();
}

// Takes ownership and destroys the board before it, so a reference from bscBoard() must not be
// kept across this call. Null puts NoBscBoard back.
void setBscBoard(std::unique_ptr<BscBoard> board)
{
    boardSlot() = board ? std::move(board) : std::make_unique<NoBscBoard>();
}

BscState& bscState()
{
    static BscState state;
    return state;
}

QString Bsc_WindowsCode(int osPlatform, int osCode)
{
    if (osPlatform == 1)
        return QStringLiteral("0");
    if (osPlatform == 2 && osCode == 4)
        return QStringLiteral("1");
    if (osPlatform == 2 && (osCode == 5 || osCode == 6))
        return QStringLiteral("2");
    return {};
}

// Blocks until the board reports an end. With cancel it marks the host as cancelled and sends
// "02FF" instead of "0200". An event handler may call it with cancel while an outer poll is still
// looping; the outer call then finds hostCancelled set and returns false as well.
bool Bsc_StatusCheck(bool cancel)
{
    Ai21LinkState& a = ai21();
    BscState& b = bscState();
    if (cancel)
        a.hostCancelled = true;
    bool failed = false;
    while (true) {
        writeBlock(cancel ? QByteArray("02FF") : QByteArray("0200"));
        const int r = call();
        if (r == 0) {
            // The cast through uint8_t keeps statuses above 127 positive where char is signed.
            b.status = uint8_t(b.buffer[3]);
            break;
        }
        if (r == 1) {
            // The macro still runs: the screens stay responsive, and their interrupt button can cancel it.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            continue;
        }
        if (r == 2) {
            failed = true;
            break;
        }
        // Result 3 ends the wait as well and counts as status 0, which the status tables take as
        // success.
        if (r == 3) {
            b.status = 0;
            break;
        }
    }
    // Tested before the poll failure, so a cancelled operation leaves no error text. The flag is
    // not cleared here.
    if (a.hostCancelled)
        return false;
    if (failed) {
        a.errorDetail = QStringLiteral("通信ﾏｸﾛのｽﾃｰﾀｽﾁｪｯｸに失敗しました");
        a.macroError = true;
        a.releaseNeeded = false;
        return false;
    }
    return true;
}

bool Bsc_BoardSetup()
{
    Ai21LinkState& a = ai21();
    a.operationText = QStringLiteral("通信ﾎﾞｰﾄﾞの設定において");
    const settings::OsInfo& os = settings::osInfo();
    const QString windows = Bsc_WindowsCode(os.OsPlatform, os.OsCode);
    if (windows.isEmpty()) {
        a.errorDetail = QStringLiteral("Vurivuは ") + os.OsName + QStringLiteral(" に対応していません！");
        a.macroError = true;
        return false;
    }
    const QString machine =
        settings::paths().PcKind == QStringLiteral("PC-98") ? QStringLiteral("1") : QStringLiteral("0");
    // PC-98 with Windows code "2" gives "19001121" and two blanks; another machine gives
    // "19000121" and the same blanks.
    writeBlock((QStringLiteral("1900") + machine + u'1' + windows + QStringLiteral("1  ")).toLatin1());
    const int r = call();
    if (r != 0)
        return fail(resultFailure(Op::Setup, r));
    a.operationText.clear();
    return true;
}

// Item 13 with value 360 gives the block "18130360". The padding does not cut, so an item above 99
// or a value above 9999 would shift or lengthen the block.
bool Bsc_LcbSet(int item, int value)
{
    Ai21LinkState& a = ai21();
    a.operationText = QStringLiteral("回線制御ﾌﾞﾛｯｸ(LCB)の設定において");
    writeBlock(QByteArray("18") + QByteArray::number(item).rightJustified(2, '0') +
               QByteArray::number(value).rightJustified(4, '0'));
    const int r = call();
    if (r != 0)
        return fail(resultFailure(Op::Setup, r));
    a.operationText.clear();
    return true;
}

bool Bsc_LineOpen()
{
    // The position in the array is the item number. The first item that fails ends the open before
    // the line is touched, with the texts of Bsc_LcbSet left in place.
    static const int lcb[19] = {2, 7, 15, 7, 7, 16, 7, 0, 0, 0, 60, 48, 40, 360, 0, 2, 6, 0, 0};
    for (int item = 0; item < 19; ++item)
        if (!Bsc_LcbSet(item, lcb[item]))
            return false;
    return lineOp(QStringLiteral("通信回線のｵｰﾌﾟﾝにおいて"), "0000", Op::Open, openStatus);
}

// The caller fills sendBuffer first. A length of 255 gives "07030255" followed by the first 255
// bytes of that buffer.
bool Bsc_SendText(int length)
{
    const BscState& b = bscState();
    const QByteArray block =
        QByteArray("0703") + QByteArray::number(length).rightJustified(4, '0') + b.sendBuffer.left(length);
    return lineOp(QStringLiteral("実行後に通信回線を切断するﾃｷｽﾄの送信において"), block, Op::Line,
                  sendStatus);
}

bool Bsc_ReceiveText()
{
    return lineOp(QStringLiteral("ﾃｷｽﾄの受信において"), "084096", Op::Line, receiveStatus);
}

bool Bsc_ReleaseLink()
{
    return lineOp(QStringLiteral("ﾃﾞｰﾀﾘﾝｸの解放において"), "09", Op::Line, releaseStatus);
}

bool Bsc_LineClose()
{
    return lineOp(QStringLiteral("通信回線のｸﾛｰｽﾞにおいて"), "01FF", Op::Line, closeStatus);
}

// Takes a fixed 255 bytes whatever length was announced. It is meaningful after a receive that
// ended with status 0, since the scripted board writes no frame for an end notice.
QByteArray Bsc_ReceivedText()
{
    return bscState().buffer.mid(11, 255);
}

int Bsc_ReceivedLength()
{
    return bscState().buffer.mid(4, 4).toInt();
}

} // namespace lm::links
