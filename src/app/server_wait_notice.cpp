/*
 * Waits on standard input inside a Qt event loop and turns the records that arrive into the title
 * and text of one window. Bytes collect in pending until a NUL is found, because one read may
 * bring part of a record or several. End of input quits the loop, and the loop's exit code is
 * returned.
 */
#include "app/server_wait_notice.h"

#include "lmstool/ui/program_look.h"
#include "store/db_wait.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSocketNotifier>
#include <QStyle>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace lm::app
{

int ServerWaitNotice_Run(int argc, char** argv)
{
    QApplication app(argc, argv);
    Program_InstallLook(app);
    const bool report = QApplication::arguments().contains(QLatin1String(Db_ServerWaitReport));
    QWidget box(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint);
    auto* const layout = new QHBoxLayout(&box);
    auto* const icon = new QLabel(&box);
    icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* const text = new QLabel(&box);
    text->setObjectName(QStringLiteral("text"));
    layout->addWidget(icon);
    layout->addWidget(text, 1);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &box, [&] {
        char buffer[4096];
        const ssize_t n = ::read(0, buffer, sizeof buffer);
        // An interrupted read is not the end of input; the notifier stays on and fires again.
        if (n < 0 && errno == EINTR)
            return;
        if (n <= 0) { // the program let it go, or ended
            // A descriptor at its end stays readable, so the notifier would keep firing if left
            // on.
            input.setEnabled(false);
            QApplication::quit();
            return;
        }
        pending.append(buffer, n);
        // With "A\nx", NUL, "B" pending, one record is shown and "B" stays for the next read.
        for (qsizetype end = pending.indexOf('\0'); end >= 0; end = pending.indexOf('\0')) {
            const QString record = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const qsizetype title = record.indexOf(u'\n');
            box.setWindowTitle(record.left(title));
            text->setText(record.mid(title + 1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            // The size must follow the new text before the window is centred by its own rectangle.
            box.adjustSize();
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                box.move(screen->availableGeometry().center() - box.rect().center());
            box.show();
            if (report) {
                std::printf("shown %s: %s\n", record.left(title).toUtf8().constData(),
                            text->text().replace(u'\n', QStringLiteral(" / ")).toUtf8().constData());
                // Output to a pipe is held in a buffer, so it is flushed for the reader to see it
                // now.
                std::fflush(stdout);
            }
        }
    });
    const int code = QApplication::exec();
    if (report) {
        std::printf("gone\n");
        std::fflush(stdout);
    }
    return code;
}

} // namespace lm::app
