#pragma once
// The import of the handheld terminal's results: the two blocks of a serial or PDA upload and the INI
// text of a tablet, each written into the job's records in one transaction (marks merged into the
// maintenance results, measuring keys, values, pads and tyres, step bits). A missing vehicle discards the
// data with an explanation; any other failure lets the user keep the file for another attempt. Files
// are deleted only after the commit or when the data are discarded.

#include <QString>
#include <cstdint>

namespace lm::line
{

// Merges acceptance marks into the maintenance results over the first n items: an empty results string
// is first padded with half-width blanks to n; a changed mark replaces the result except an acceptance
// "_" over a result "i".
QString Hhc_MergeMarks(const QString& accept, QString results, int n);
// The measuring-key word after the eight flag digits ('0' keeps an item's two bits).
int32_t Hhc_MeasureKeys(int32_t current, const QString& flags);
// The merge length of a vehicle: main + severe items of its record-book kind and edition (0 when none).
int Hhc_MergeLength(int kiroku, int version, int layout);
// A tablet's acceptance string cut into the marks and the OBD mark (empty when the kind has none).
void Hhc_TabletCut(const QString& s, int kiroku, int version, int layout, QString& marks, QString& obd);

// Imports one received file of the handheld folder (blocks, or a tablet text when hhcType is 4).
// True when it was committed (the file is gone); false when it failed (the file kept only when the user
// chose to save it).
bool Hhc_ImportFile(const QString& path, int hhcType);
// Imports every received file of the handheld folder, each tried once per run.
void Hhc_RecvFilesRun();

} // namespace lm::line
