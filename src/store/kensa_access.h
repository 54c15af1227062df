#pragma once
// Kensa_Access: reads, writes, deletes and re-keys the F検査 rows of a vehicle's visits. A vehicle on the
// progress board keeps the row of its current visit in インデックス.mdb; every other row lives in
// 各種データ.mdb.

#include "store/accessor_frame.h"
#include "store/kensa_record.h"
#include "store/record_fields.h"
#include "store/schema.h"

#include <QString>

namespace lm
{

// The settings the F検査 columns depend on, taken at the moment of each call.
struct KensaSettings {
    int KirokuboKind = 0; // record-book kind; 15 keeps 特殊点検名 and アドバイス as one text
    int 音量書式 = 0;     // 0: the noise values are stored as whole numbers
    int BrakeUnit = 1;    // cleared value of ブレーキ単位
    int OpacityInUse = 0; // cleared value of オパシ計測

    // The values of the loaded print and measurement settings.
    static KensaSettings current();
};

inline const QString KensaTable = QStringLiteral("F検査");

// Number of measurement-block columns; they stand at positions 1..68 of F検査 and are addressed by
// position: stage s, row k (1..34) at 34 * s + k.
inline constexpr int KensaBlockColumns = 68;

// Every column of F検査 after 車両ID, in table order: the 68 measurement blocks first, then the named
// columns. Reading and writing follow `settings` (record-book kind, noise format).
fields::FieldList<KensaRec> Kensa_Fields(const KensaSettings& settings);

// F検査 for the schema of インデックス.mdb and 各種データ.mdb: 車両ID (stored vehicle ID and visit slot,
// 13 characters) at position 0, the 68 measurement columns at positions 1..68, then the named columns.
schema::Table Kensa_TableDecl();

// The clear step with the current settings values.
void Kensa_Clear(KensaRec& rec, const KensaSettings& settings);

// Modes: 0 read the row of rec.VisitSlot (4 and a cleared record when missing), 1 write it (update or
// add), 4 delete it, 5 delete the rows of all five slots, 6 re-key all five slots to NewId (display
// form). Modes 5 and 6 work on both databases of a vehicle on the board, in one transaction.
// Any other mode changes nothing and returns 4. Sets AccDbName and AccTblName.
DbResult Kensa_Access(int mode, KensaRec& rec, int& ShowMsg, const QString& NewId = QString(),
                      const NotFoundFlag& ShowNotFound = std::nullopt,
                      const KensaSettings& settings = KensaSettings::current());

} // namespace lm
