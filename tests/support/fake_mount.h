#pragma once
// A mount table in which a folder lies on a mount of its own (a share, say), under an ext4 root: what the
// program reads instead of /proc/self/mountinfo while the object lives.

#include "platform/dao/share_mount.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace lm::test
{

class FakeMount
{
public:
    // `folder` exists; `type`, `source` and `options` as mountinfo gives them ("cifs", "//nas/shop",
    // "rw,vers=3.1.1,nobrl").
    FakeMount(const QString& folder, const QByteArray& type, const QByteArray& source,
              const QByteArray& options)
    {
        const QByteArray native = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
        const QByteArray point = QByteArray(native).replace(' ', "\\040");
        // The mount's device is the folder's own, as the program finds a folder's mount by its device.
        struct stat st {
        };
        (void)::stat(native.constData(), &st);
        const QByteArray device =
            QByteArray::number(major(st.st_dev)) + ':' + QByteArray::number(minor(st.st_dev));
        const QByteArray lines = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                 "40 22 " +
                                 device + " / " + point + " rw,relatime shared:30 - " + type + ' ' + source +
                                 ' ' + options + '\n';
        dao::Mount_SetInfoSource([lines] { return lines; });
    }
    ~FakeMount() { dao::Mount_SetInfoSource({}); }
    FakeMount(const FakeMount&) = delete;
    FakeMount& operator=(const FakeMount&) = delete;
};

} // namespace lm::test
