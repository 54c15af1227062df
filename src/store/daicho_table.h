#pragma once
// F台帳: the register of issued conformity certificates, one row per issue number, in 各種データ.mdb.

#include "store/accessor_frame.h"
#include "store/job_row_access.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace lm
{

struct DaichoRec {
    QString 車両ID;       // display form into modes 1, 6, 8; stored form out of modes 0, 2, 3
    int32_t 交付番号 = 0; // key
    QDateTime 適合証交付日 = dao::zeroDate();
};

// Modes 0 read, 1 write, 4 delete one number; 2 lowest / 3 highest number of a range (FromStart: at or
// above the run's first number "<yy>800000", else below it; LastYear: last year's run; OldNumbers:
// numbers up to 999999); 5 empty the register; 6 re-key all rows of a vehicle (one transaction);
// 8 the highest number of a vehicle (-1 and 4 when it has none).
DbResult Daicho_Access(int mode, DaichoRec& rec, int& ShowMsg, const QString& NewId = QString(),
                       const NotFoundFlag& ShowNotFound = std::nullopt, bool FromStart = false,
                       bool LastYear = false, bool OldNumbers = false);

// Mode 0 for several numbers at once, by one statement on 各種データ.mdb when it is open already: each
// record as Daicho_Access(0) reads its number alone. Unread where that read was not made so (the database
// not open, a statement that failed, a row that does not read): Daicho_Access reads and reports it.
// Reports nothing; AccDbName and AccTblName stay as they were.
std::vector<EachRead> Daicho_ReadEach(const std::vector<int32_t>& numbers, std::vector<DaichoRec>& recs);

// The first number of this year's run ("yy" of today followed by 800000) and of last year's.
int32_t Daicho_RunStart(bool lastYear);

schema::Table Daicho_TableDecl();

} // namespace lm
