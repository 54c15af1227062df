#pragma once
// Addresses on the OCR sheets: the 12-character address code (prefecture, city, town) looked up in the
// address master from an address typed as text, and the split of the address number into the 丁目
// number and the lot number.

#include <QString>

namespace lm
{
struct AddressRec;
}

namespace lm::print
{

// The address code of the leading words of `address` (narrowed in place); `rest` gets the address
// number after the town. A level that cannot be found is reported and the code found so far returned.
QString Ocr_AddressToCode(QString& address, const QString& fieldName, AddressRec& rec, int cityForm,
                          QString& rest);
// Splits an address number into the 丁目 number (2 characters) and the lot number (length characters).
void Ocr_SplitChome(const QString& number, int length, QString& chome, QString& rest);

} // namespace lm::print
