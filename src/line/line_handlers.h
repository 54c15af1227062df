#pragma once
// Handlers of what a line sends: results (function 4), cancellations (7) and requests (8); the answer
// to a request (every reservation of that line sent again), the re-send of reservations held back on a
// serial link, and the main window's request timer.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace lm::line
{

class LineLink;

struct FrameOutcome {
    bool result = false;   // a result was stored, forwarded or discarded at the user's choice
    bool consumed = false; // the caller deletes the file
};

// Handles one received frame read from filePath; reservePath is the same name in the line's OA2FA
// folder on a network link (else empty). `line` is the line whose folder the file lay in (0 or 1; 255 the
// folder of another account's frames), for a cancellation list stored there for its retry.
FrameOutcome Line_FrameHandle(LineLink& link, const QByteArray& frame, const QString& filePath,
                              const QString& reservePath, int line = 0);

// The first line of a reception error's message for an accessor result (1 file, 2 table, 3 query, 4 no
// record — of that row number when given — 9 in use); other codes give the description.
QString LineDbError_Text(int code, const QString& source, const QString& description,
                         std::optional<int> row = std::nullopt);

// One entry of a cancellation list: its board row, and on a network link the vehicle it names (display
// form) with the parts the name of its pending reservation is made of.
struct CancelEntry {
    int row = 0;
    QString carId, office, cls, serialNo;
};
// The entries of a cancellation frame before its end mark (&HFF): two bytes each on a serial link, 17 on a
// network link (class letters coded when `alphaClass`). Throws DbError (ErrBase + 99,
// "取消データの終わりがありません｡") when the mark does not come within the payload (bytes 5-251), so that
// nothing of such a list is applied.
std::vector<CancelEntry> LineCancel_Entries(const QByteArray& frame, bool serial, bool alphaClass);
// Applies a cancellation frame for line 0 or 1, or 255 for any line (the frame came from the folder of
// another account's frames). False after an error: the frame is then stored again for a later attempt, in
// the folder of the line it came from, at *keptAt when given.
bool LineCancel_Recv(LineLink& link, const QByteArray& frame, int line, QString* keptAt = nullptr);
// Sends every reservation of that line again; false when a send failed or an error occurred.
bool LineRequest_Recv(LineLink& link, int line);
// Re-sends the reservations held back on a serial link (R*.bin of line 1's OA2FA folder).
void Line_ReserveResend(LineLink& link);
// The main window's Timer2: answers the pending request of each port that delivered frames.
void LineRequest_Timer(LineLink& link, bool startingUp);

} // namespace lm::line
