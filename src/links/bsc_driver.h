#pragma once
// The BSC line board of the old dealer host. Every driver function is a parameter block of ASCII
// characters written into one buffer that the board's single entry point takes; line functions finish
// later and are followed by status polls. The operations below build the blocks, read the results and
// statuses and leave the failure texts in the link's state. The board itself is an interface: the
// program's backend answers that no board is present; tests and the demo use the scripted board.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <memory>

namespace lm::links
{

inline constexpr int kBscBufferSize = 40961; // indices 0-40960
inline constexpr int kBscSendSize = 513;     // indices 0-512

// The board's entry point: reads the parameter block from the buffer and writes its answers into it.
class BscBoard
{
public:
    virtual ~BscBoard() = default;
    virtual int ctel(QByteArray& buffer) = 0;
};

// The board of this program: none is fitted, so every call answers that the driver cannot be reached.
class NoBscBoard : public BscBoard
{
public:
    int ctel(QByteArray&) override { return 1; }
};

// A scripted board: it answers each line function with the status the script gives and delivers the
// scripted answer frames to the receives; status polls may answer "still running" first.
class BscScriptBoard : public BscBoard
{
public:
    struct Answer {
        int status = 0;  // 0 a frame; 4 and 5 the end notices
        QByteArray text; // the frame (padded to `length` with blanks)
        int length = 255;
    };
    std::deque<Answer> answers;
    int busyPolls = 0;               // "still running" answers before each status
    bool hang = false;               // status polls answer "still running" until a cancel
    std::map<QString, int> results;  // ctel result by macro code (default 0)
    std::map<QString, int> statuses; // status by macro code (default 0; receives take the answer's)
    QStringList calls;               // macro codes in call order; a cancel poll as "02FF"
    QByteArrayList sent;             // the texts sent

    int ctel(QByteArray& buffer) override;

private:
    int pending_ = 0;
    int busyLeft_ = 0;
};

// The board the operations use (NoBscBoard unless one was installed).
BscBoard& bscBoard();
void setBscBoard(std::unique_ptr<BscBoard> board);

// The driver's buffers and the last results.
struct BscState {
    QByteArray buffer = QByteArray(kBscBufferSize, '\0');
    QByteArray sendBuffer = QByteArray(kBscSendSize, '\0');
    QString macroCode;
    int ret = 0;
    int status = 0;
    void reset() { *this = BscState{}; }
};
BscState& bscState();

// The Windows code of the board set-up ("0", "1", "2"), or "" for a system the driver does not serve.
QString Bsc_WindowsCode(int osPlatform, int osCode);

bool Bsc_StatusCheck(bool cancel);
bool Bsc_BoardSetup();
bool Bsc_LcbSet(int item, int value);
bool Bsc_LineOpen();
bool Bsc_SendText(int length);
bool Bsc_ReceiveText();
bool Bsc_ReleaseLink();
bool Bsc_LineClose();
// The frame text of the last receive (buffer bytes 11 onward) and its announced length.
QByteArray Bsc_ReceivedText();
int Bsc_ReceivedLength();

} // namespace lm::links
