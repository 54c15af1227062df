/*
 * Plays the far end of a serial line over a pty pair. The constructor opens it in raw mode and
 * starts one thread, which gathers what it reads in a buffer and has take() cut that into frames
 * and replies. A frame is recorded, then answered through the script on that same thread; a reply
 * is only recorded. The mutex guards the script and both lists, which callers set, copy or poll
 * from other threads.
 */
#include "support/pty_peer.h"

#include <QElapsedTimer>
#include <QThread>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace lm::test
{

PtyPeer::PtyPeer()
{
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    device_ = QString::fromLocal8Bit(name);
    thread_ = std::thread([this] { run(); });
}

PtyPeer::~PtyPeer()
{
    // The thread polls and reads master_, so it must have ended before the descriptors are closed.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
}

void PtyPeer::setScript(Script script)
{
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

void PtyPeer::write(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

void PtyPeer::run()
{
    QByteArray buffer;
    while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        // The 20 ms limit lets the loop see stop_ even when nothing arrives.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        char chunk[512];
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        if (n <= 0)
            continue;
        buffer.append(chunk, n);
        take(buffer);
    }
}

// Splits what arrived into frames and replies; bytes of neither kind are dropped one by one.
void PtyPeer::take(QByteArray& buffer)
{
    while (!buffer.isEmpty()) {
        const auto first = uint8_t(buffer[0]);
        if (first == 0x02 || first == 0x05) {
            // A frame, or the handheld terminal's 3-byte ENQ before one.
            const int size = first == 0x02 ? 255 : 3;
            // An incomplete frame stays buffered for the next read: after 200 of 255 bytes nothing
            // is removed.
            if (buffer.size() < size)
                return;
            const QByteArray frame = buffer.left(size);
            buffer.remove(0, size);
            // Copied under the lock but called after its release, so a script may itself call
            // frames() or setScript() without deadlocking.
            Script script;
            {
                std::lock_guard lock(mutex_);
                frames_ << frame;
                script = script_;
            }
            if (!script)
                continue;
            const QList<QByteArray> chunks = script(frame);
            for (int i = 0; i < chunks.size(); ++i) {
                if (i > 0)
                    QThread::msleep(30);
                write(chunks[i]);
            }
        } else if (first == 0x06 || first == 0x15) {
            if (buffer.size() < 3)
                return;
            std::lock_guard lock(mutex_);
            replies_ << buffer.left(3);
            buffer.remove(0, 3);
        } else {
            buffer.remove(0, 1);
        }
    }
}

QList<QByteArray> PtyPeer::frames() const
{
    std::lock_guard lock(mutex_);
    return frames_;
}

QList<QByteArray> PtyPeer::replies() const
{
    std::lock_guard lock(mutex_);
    return replies_;
}

namespace
{
template <typename F> bool waitFor(F&& done, int ms)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so it is checked at least once even with ms 0.
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(5);
    }
    return true;
}
} // namespace

bool PtyPeer::waitFrames(int count, int ms) const
{
    return waitFor([&] { return frames().size() >= count; }, ms);
}

bool PtyPeer::waitReplies(int count, int ms) const
{
    return waitFor([&] { return replies().size() >= count; }, ms);
}

} // namespace lm::test
