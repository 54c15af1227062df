#pragma once
// Removing a finished job from the board: the job's rows of its current visit move from
// インデックス.mdb into the history databases (or are removed for good), all in one workspace
// transaction, while a marker file in the database folder keeps two terminals from deleting at once.

#include "jobs/board/board_grid.h"
#include "jobs/board/board_settings.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace lm::jobs
{

// The marker of this terminal's deletion: DataBaseDir/<terminal>.inf, created exclusively. Another
// terminal's marker blocks, unless it is older than `staleSeconds` by the share's clock (its terminal
// stopped half-way), in which case it is cleared.
class DeleteMarker
{
public:
    // Result: empty when this terminal now holds the marker; otherwise the name of the terminal that
    // holds one ("" with `error` set when the marker could not be created).
    DeleteMarker(const QString& dbDir, const QString& terminal, int staleSeconds = 3600);
    ~DeleteMarker();
    bool held() const { return held_; }
    const QString& otherTerminal() const { return other_; }
    const QString& error() const { return error_; }

private:
    QString path_;
    bool held_ = false;
    QString other_, error_;
};

// Told the table's name after each step of the deletion's transaction; throwing from it stands for a
// failure half-way (a test's probe).
using DeleteStepProbe = std::function<void(const QString& table)>;

// The order number handed to the outside-system link by the last deletion (LinkOrderNo).
QString& boardLinkOrderNo();

// Deletes the job of the vehicle `carId` (display form). fg: hand the order number to the outside link;
// AuxFg: only remove it from the index database. True when the transaction committed.
bool Delete_Job(const QString& carId, bool fg, bool AuxFg, const BoardSettings& settings,
                const DeleteStepProbe& stepDone = {});

// What the delete command does about a job reserved on the inspection line and not yet measured (a
// line-reservation mark in 進捗状況1): nothing, a question whose Yes forces the deletion, or a refusal
// when the line kind was changed after the reservation (the result could no longer be received).
struct LineReserveWarning {
    enum class Kind { None, Ask, Refuse };
    Kind kind = Kind::None;
    QString text;                    // the question, or the refusal shown as a critical message
    bool cancelsReservation = false; // shared folders: Yes cancels the line reservation first
};

// The warning for the job whose details (the delete question's opening lines) are `details`;
// `progress1` is its 進捗状況1, 0 when its index row could not be read.
LineReserveWarning LineReserve_Warning(const QString& details, int32_t progress1, const BoardSettings& s);

// ---- the delete command's questions ------------------------------------------------------------------

inline const QString JobDelete_Title = QStringLiteral("作業進捗データ削除");
inline const QString JobDelete_HiddenTitle = QStringLiteral("隠しキー操作による削除");
// The notice of the hidden delete (Ctrl+Shift), shown until the keys are let go.
QString JobDelete_HiddenText(const QString& linkSystemName);

// The job the delete command takes: the current row's vehicle as shown and as stored (an old plate's
// fixed fields rearranged back). No current row (an empty board, or none chosen): no job, nothing done.
struct DeleteTarget {
    QString disp;
    QString id;
};
std::optional<DeleteTarget> JobDelete_Target(const BoardTable& t, int row);

// The job's opening lines of the questions: its plate, requester and maker with common name, from the
// job's tables. No value when the vehicle has no ID or a read failed: nothing is asked nor deleted.
std::optional<QString> JobDelete_Details(const QString& disp, const QString& id);

// The questions for the job: the line-reservation warning first, then the question whose Yes deletes.
// `progress1` is the job's 進捗状況1, no value when its index row could not be read. A job that passed or
// failed its completion inspection dates its car model when deleted, and the model's wheel base too where
// the brake testers are counted (`brakeTesters` 1).
struct DeleteQuestions {
    LineReserveWarning warning;
    QString confirm;
    bool modelDates = false;
    bool wheelbaseDates = false;
};
DeleteQuestions JobDelete_Questions(const QString& details, std::optional<int32_t> progress1,
                                    const BoardSettings& s, int brakeTesters);

// The answer to the warning (a refusal has none): the deletion goes on to its question, or stops and the
// board activates again (No to the question); Yes on shared line folders first cancels the reservation.
struct WarningAnswer {
    bool goOn = true;
    bool activate = false;
    bool cancelReservation = false;
};
WarningAnswer JobDelete_WarningAnswer(const LineReserveWarning& w, bool yes);

// The years a completion record book adds to 車検満了日 by record-book kind, car-model kind and the
// class number of the vehicle ID (0: no change).
int ExpiryYears(int kirokubo, int shubetsu, const QString& carIdDisp);

} // namespace lm::jobs
