#pragma once
// File permissions that bind the test and the programs it starts also when the tests run as root, whose
// capabilities would otherwise let it write into any folder: while a PermissionsObeyed lives, this thread
// has given up root's override of file permissions and the programs it starts get no capabilities.

#include <QString>

namespace lm::test
{

class PermissionsObeyed
{
public:
    PermissionsObeyed();
    ~PermissionsObeyed();
    PermissionsObeyed(const PermissionsObeyed&) = delete;
    PermissionsObeyed& operator=(const PermissionsObeyed&) = delete;

    // False when this account cannot give the override up (the test then cannot make a folder read-only
    // for itself); why() says what failed.
    bool ok() const { return ok_; }
    QString why() const { return why_; }

private:
    bool ok_ = true;
    bool changed_ = false;
    QString why_;
    unsigned int savedEffective_[2] = {0, 0};
    int savedSecureBits_ = 0;
};

// Makes a folder and the files in it read-only (or writable again).
void setReadOnly(const QString& folder, bool readOnly);

} // namespace lm::test
