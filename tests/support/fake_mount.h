#pragma once
// A mount table in which a folder lies on a mount of its own (a share, say), under an ext4 root: what the
// program reads instead of /proc/self/mountinfo while the object lives.

#include "platform/dao/share_mount.h"

#include <QFileInfo>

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
        const QByteArray point =
            QFile::encodeName(QFileInfo(folder).canonicalFilePath()).replace(' ', "\\040");
        const QByteArray lines = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                 "40 22 0:50 / " +
                                 point + " rw,relatime shared:30 - " + type + ' ' + source + ' ' + options +
                                 '\n';
        dao::Mount_SetInfoSource([lines] { return lines; });
    }
    ~FakeMount() { dao::Mount_SetInfoSource({}); }
    FakeMount(const FakeMount&) = delete;
    FakeMount& operator=(const FakeMount&) = delete;
};

} // namespace lm::test
