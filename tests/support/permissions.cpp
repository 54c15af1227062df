/*
 * Lowers what root may do in the calling thread for an object's lifetime, and switches a folder
 * between fixed read-only and writable modes. The constructor saves the effective capabilities and
 * secure bits before changing them, and the destructor puts both back, so both must run on the
 * same thread. For an account other than root neither changes anything.
 */
#include "support/permissions.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lm::test
{
namespace
{

bool capabilities(bool set, __user_cap_data_struct (&data)[2])
{
    // Version 3 splits each capability set over two 32-bit structs, hence the array of two; pid 0
    // is the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

void drop(__user_cap_data_struct (&data)[2], int cap)
{
    // CAP_LINUX_IMMUTABLE (9) is bit 9 of word 0. The permitted set keeps it, which lets the
    // destructor raise it again.
    data[cap / 32].effective &= ~(1u << (cap % 32));
}

} // namespace

PermissionsObeyed::PermissionsObeyed()
{
    if (::geteuid() != 0)
        return; // an ordinary account obeys the permissions already
    __user_cap_data_struct data[2]{};
    if (!capabilities(false, data)) {
        ok_ = false;
        why_ = QStringLiteral("capget: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    savedEffective_[0] = data[0].effective;
    savedEffective_[1] = data[1].effective;
    savedSecureBits_ = ::prctl(PR_GET_SECUREBITS);
    // Programs started from here get no capabilities although they run as root.
    if (savedSecureBits_ < 0 || ::prctl(PR_SET_SECUREBITS, savedSecureBits_ | SECBIT_NOROOT) != 0) {
        ok_ = false;
        why_ = QStringLiteral("PR_SET_SECUREBITS: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // Set before capset is tried, so the destructor restores the secure bits even if capset fails.
    changed_ = true;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_LINUX_IMMUTABLE})
        drop(data, cap);
    if (!capabilities(true, data)) {
        ok_ = false;
        why_ = QStringLiteral("capset: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
}

PermissionsObeyed::~PermissionsObeyed()
{
    if (!changed_)
        return;
    __user_cap_data_struct data[2]{};
    if (capabilities(false, data)) {
        data[0].effective = savedEffective_[0];
        data[1].effective = savedEffective_[1];
        capabilities(true, data);
    }
    ::prctl(PR_SET_SECUREBITS, savedSecureBits_);
}

// Subfolders are left alone. Modes are set outright, not remembered: files get 0444 or 0644,
// losing any execute bits, and the folder 0555 or 0755.
void setReadOnly(const QString& folder, bool readOnly)
{
    const QFileDevice::Permissions file =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions dir =
        file | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const QFileDevice::Permissions write = QFileDevice::WriteOwner;
    const QDir d(folder);
    for (const QString& name : d.entryList(QDir::Files | QDir::Hidden))
        QFile::setPermissions(d.filePath(name), readOnly ? file : file | write);
    QFile::setPermissions(folder, readOnly ? dir : dir | write);
}

} // namespace lm::test
