/*
 * Declares profile keys, their writing to a named file, and a Baseline that starts untaken when
 * built empty.
 */
#pragma once
namespace lm::ini
{
struct ProfileKey {
    QString section, key, value;
};
bool WriteProfileKeys(const QList<ProfileKey>& keys, const QString& file);
class Baseline
{
public:
    Baseline() = default;
    Baseline(const QString& file, const QList<ProfileKey>& shown);
    bool taken() const { return taken_; }

private:
    bool taken_ = false;
};
} // namespace lm::ini
