#pragma once
// What every settings loader shares: typed reads of INI keys with their defaults and missing markers,
// the second try under a full-width form of a few keys, and the key lists (colon-separated names split
// into a key array that loaders address by index).
//
// Errors: a value that does not convert (a non-numeric text for the Double readers, an integer outside
// 16 bits for IniInt_Get) throws lm::vb::VbError (13 type mismatch, 6 overflow) to the caller. None of
// these routines handles it: the settings loaders catch it per key and fall back to that key's default.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace lm
{

// Run-time error numbers raised here besides those of lm::vb (subscript out of range).
constexpr int ErrSubscript = 9;

// A fixed-size array of key names, filled from key lists at a first index. Indexing outside the array
// throws lm::vb::VbError(ErrSubscript), as the loaders' arrays did.
class KeyArray
{
public:
    explicit KeyArray(int size = 0) : items_(size) {}
    int size() const { return int(items_.size()); }
    QString& operator[](int index);
    const QString& operator[](int index) const;
    const QStringList& toList() const { return items_; }
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

private:
    void check(int index) const;
    QStringList items_;
};

// Missing markers: a stored 255 (IniInt_Get) or "255" (IniDblPos_Get) counts as missing.
constexpr int kIniIntMissing = 255;

// 16-bit integer of a key. A missing key (or one stored as 255) is read again under a full-width tail
// when the key's tail from the fifth character is "保限1", "保限2" or "事業者/事業場" (that read's
// result is returned as it is, 255 included); otherwise the default is returned.
int16_t IniInt_Get(const QString& section, const QString& key, int def, const QString& file);

// Print position of a key. A missing key (or "255") is read again under the full-width form of the four
// keys 継続3号上下, 継続3号左右, 継続2号上下, 継続2号左右; otherwise the default is returned.
double IniDblPos_Get(const QString& section, const QString& key, double def, const QString& file);

// Double of a key, `def` when missing.
double IniDbl_Get(const QString& section, const QString& key, double def, const QString& file);

// Text of a key (up to 7999 CP932 bytes), `def` when missing. keepLeading 0 trims blanks on both sides,
// any other value only trailing blanks.
QString IniStr_Get(const QString& section, const QString& key, const QString& def, const QString& file,
                   int16_t keepLeading = 0);

// Splits "a:b::c:" into keys[first], keys[first+1], ...; each name is followed by ":" (text after the
// last ":" is not stored). Elements outside the stored range keep their contents. A list without any
// ":" throws VbError(ErrInvalidCall); more names than the array holds throws VbError(ErrSubscript).
void ColonList_Split(const QString& list, KeyArray& keys, int16_t first);

} // namespace lm
