#pragma once
// Visual-inspection marks stored for the business-use and trailer record books are laid out by the
// regulation edition's item list. When the edition changes, the set patterns of the set master and the
// marks of the jobs in the shop are re-laid to the new positions, together in one transaction: either
// both stores are converted or neither, so the edition in force always matches every stored string.

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace lm::setup
{

// Editions that have an item layout (0 to 4).
bool MarkEdition_HasLayout(int edition);

// The item part of a business-use mark string re-laid from `oldEdition` to `newEdition`.
QString Marks_RelayCommercial(const QString& items, int oldEdition, int newEdition);
// The item part of a trailer mark string re-laid from `oldEdition` (the three large-vehicle items come
// or go with every change between 0-2 and 3-4).
QString Marks_RelayTrailer(const QString& items, int oldEdition);

enum class MarkUse { Commercial, Trailer };
// One stored value converted: Null and "" stay as they are; with `keepTail` the last characters (six for
// business use, one for trailers) are kept unchanged at the end. Nothing when the value is too short to
// hold its tail.
std::optional<QVariant> Marks_ConvertValue(const QVariant& stored, MarkUse use, int oldEdition,
                                           int newEdition, bool keepTail);

struct MarkConversion {
    int oldEdition = 2;    // the edition the stored strings are laid out for
    int newEdition = 2;    // the edition chosen on the screen
    bool trailers = false; // the large-vehicle items changed: trailer strings too
};

struct MarkConvertResult {
    bool setsOk = false, jobsOk = false;
    QString setText, jobText; // the failure of each store ("" when it converted)
    bool ok() const { return setsOk && jobsOk; }
};

// Converts the set patterns (セットマスター.mdb) and the jobs in the shop (インデックス.mdb) in one
// workspace transaction; the set master is attached for that transaction only. Commits only when both
// converted; otherwise rolls back and says why per store. An edition outside 0-4 converts nothing.
MarkConvertResult EditionMarks_Convert(const MarkConversion& c);

// The edition change as the basic print settings run it: convert; when the set patterns failed, have
// every pattern registered anew (`reRegister`) and convert once more. The result of the last run.
MarkConvertResult EditionMarks_ConvertWithRetry(const MarkConversion& c,
                                                const std::function<void()>& reRegister);

// The warning after a failed conversion ("事業用目視データ変更エラー"); `trailerTicked` is the value of the
// trailer-form box before it is put back.
QString MarkConvert_Warning(const MarkConvertResult& r, int oldEdition, bool trailerTicked);
inline const QString kMarkConvertTitle = QStringLiteral("事業用目視データ変更エラー");

} // namespace lm::setup
