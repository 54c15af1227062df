#pragma once
// The import of the handheld terminal's results: the two blocks of a serial or PDA upload and the INI
// text of a tablet, each written into the job's records in one transaction (marks merged into the
// maintenance results, measuring keys, values, pads and tyres, step bits). A missing vehicle discards the
// data with an explanation; any other failure lets the user keep the file for another attempt. Files
// are deleted only after the commit or when the data are discarded.

#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace lm::line
{

// The job's records as an import reads and writes them.
struct HhcJob {
    IndexRec index;
    SharyoRec sharyo;
    KensaRec kensa;
    HokenRec hoken;
    bool completion = false; // a completion upload (block 1 byte 21 "4"): the insurance record too
};
// An import failure: an accessor result (with its database and table) or a value its column cannot
// take (code 0, the description naming it).
struct HhcImportError {
    int code = 0;
    QString source, description;
};

// An upload's values into the job's records as they were read; throws HhcImportError for a value its
// column cannot take (nothing is to be written then). The blocks of a serial or PDA upload, and the
// tablet's INI text file.
void Hhc_ApplyBlocks(HhcJob& j, const QByteArray& b1, const QByteArray& b2, int hhcType);
void Hhc_ApplyTablet(HhcJob& j, const QString& path);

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
