#pragma once
// Conformity-certificate issue counts: the monthly issue-record file 保適実績(yy年mm月).dat (one 138-byte
// record of counts per vehicle class and application kind), the reset of the issue register, and the
// not-applicable run printed in the record book's field for a limited certificate's number.

#include <QString>
#include <array>
#include <functional>
#include <stdexcept>

namespace lm
{
struct DaichoRec;
}

namespace lm::print
{

inline constexpr int kJissekiRecordSize = 138;

// The record in memory: the first day of its period and the counts by row (0-12) and column (0-4).
struct HotekiJissekiRecord {
    double PeriodStart = 0;
    std::array<std::array<qint16, 5>, 13> count{};

    QByteArray toBytes() const;
    static HotekiJissekiRecord fromBytes(const QByteArray& bytes);
};

// The monthly file could not be locked, read or written, or a count left its range.
class HotekiFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The folder of the monthly files: HotekiReportDir, else the database folder (where the start puts them
// when none is registered); empty when neither is known, and then no monthly file is read or written,
// never one in the process's current folder.
QString HotekiJisseki_Folder();
// Path of the file of the period holding issueDate (reduced to its date in place), created when missing;
// empty when the date is zero or no date. periodStart/periodEnd get the period's first and last day.
// Throws HotekiFileError when there is no folder for the file.
QString HotekiJisseki_Path(double& issueDate, double& periodStart, double& periodEnd);
// The same path and period without creating the file; empty as well when there is no folder.
QString HotekiJisseki_Period(double& issueDate, double& periodStart, double& periodEnd);
// Record 1 of the file; a missing file reads as zero counts of its period (nothing is created).
HotekiJissekiRecord HotekiJisseki_Read(const QString& path, double periodStart);
// Reads the record, lets `change` alter it and writes it back, all under the file's exclusive lock, so
// no other workstation's change in between is lost; a missing file becomes whole with its period.
void HotekiJisseki_Change(const QString& path, double periodStart,
                          const std::function<void(HotekiJissekiRecord&)>& change);
// Deletes the file under its lock when every count is 0 (a file another workstation is counting into
// stays); true when deleted.
bool HotekiJisseki_DeleteIfEmpty(const QString& path);
// Adds a stored certificate to (or takes it out of) the file of its issue date. Each change reads,
// changes and writes the record under the file's exclusive lock.
void Hoteki_RegisterIssued(int vehicleRow, int stickerIssued, int applicationKind,
                           const DaichoRec& registerRec);
void Daicho_RegisterIssued(int vehicleRow, int stickerIssued, int applicationKind,
                           const DaichoRec& registerRec);
// Empties the issue register after the user's confirmation: -1 when emptied, 0 otherwise.
int Hoteki_ResetNumber(int yearChanged);
// Prints the not-applicable run at the item "保安基準適合証№(限定--)" of the loaded layout.
void Hoteki_PrintNumberFill(int bookUse);
// Length of that run for the record-book edition and use class; 0 prints nothing.
int numberFillLength(bool firmBook, int kirokuboKind, int bookUse);

} // namespace lm::print
