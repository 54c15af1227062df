#pragma once
// A real pseudo-terminal pair whose slave device the program opens as a serial port, and a scripted
// peer on the master side: a thread that reads what the program writes (frames of 255 bytes and 3-byte
// replies) and answers each frame as the test scripts it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace lm::test
{

class PtyPeer
{
public:
    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    bool isValid() const { return master_ >= 0; }
    // The slave device the program opens.
    QString device() const { return device_; }

    // Chunks written back for each frame the program sends (in order; empty: silence).
    using Script = std::function<QList<QByteArray>(const QByteArray& frame)>;
    void setScript(Script script);
    // Writes bytes to the program.
    void write(const QByteArray& bytes);

    // Frames (255 bytes starting with STX, or an ENQ message of 3 bytes) and replies (3 bytes starting with
    // ACK or NAK) received.
    QList<QByteArray> frames() const;
    QList<QByteArray> replies() const;
    // Waits (at most ms of real time) until that many frames or replies have arrived.
    bool waitFrames(int count, int ms = 10000) const;
    bool waitReplies(int count, int ms = 10000) const;

private:
    void run();
    void take(QByteArray& buffer);

    int master_ = -1;
    int slave_ = -1;
    QString device_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    Script script_;
    QList<QByteArray> frames_, replies_;
};

} // namespace lm::test
