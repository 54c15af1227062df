#pragma once
// Record-book styles: which layout and picture a job's record book prints on, the fixed lengths of the
// style's mark strings, and the confirmation text shown before printing into a record book.

#include <QString>
#include <functional>

namespace lm
{
struct KensaRec;
struct SetRec;
} // namespace lm

namespace lm::print
{

// The screen's preview button, as far as the style selection uses it.
struct ButtonHandle {
    std::function<bool()> visible;
    std::function<void(bool)> setEnabled;
};

// The variant word of a record-book edition ("(中部)"), empty for the nationwide edition.
QString kirokuVariantWord(int kirokuboKind);
// Layout name of the chain's own record book of a style (0 to 4); empty for another style.
QString firmBookStyleName(int style);
// Title (the chain book's name) of the chain-book question.
QString firmBookTitle();

// Works out the layout and picture names of the job's record book, checks both files, loads the layout
// with the book's scale and brings a vehicle-inspection book's layout up to date. False after a message.
// `bookMode` is the mode the book is printed in (0 the intake's entries; the editions with a picture per
// stage take the completion picture for any other).
bool Kiroku_SelectStyle(int bookUse, int inspectKind, int& periodic, QString& layoutName,
                        QString& pictureName, const ButtonHandle* previewButton, bool interactive,
                        int bookMode);

// The mark-string lengths of a style; false when the regulation edition has no style for the use class.
// The item lists, position files and pictures of a style take their counts from here: a list holds the
// main items, then the OBD line where the style has one, then the severe-condition lines.
struct StyleLengths {
    int main = 0, severe = 0, completion = 0, special = 0, other = 0;
    bool fitted = true; // false for two-wheelers: their strings stay as they are
    bool obd = false; // the 2021 edition of 乗用, 貨物 and 事業用 has one OBD item after the main items
};
bool kirokuStyleLengths(int bookUse, int version, int edition, bool forSetPattern, StyleLengths& out);

// Fits the five mark strings of an inspection record (or three of a set pattern) to the style.
bool KirokuStyle_Check(int bookUse, KensaRec& inspectionRecord);
bool KirokuStyle_Check2(int bookUse, SetRec& setPattern);

// The text shown before printing into a record book in `bookMode` (1 and 8 print the completion results).
QString Kiroku_PrintConfirm(int bookUse, int inspectKind, bool partsOverflow, const QString& lastPartsLine,
                            bool withParts, bool withCertNo, int bookMode);

} // namespace lm::print
