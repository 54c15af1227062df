#pragma once
// The line's shared folders: the reservation file and its INI file in OA2FA, the SYNC marker, the
// count check, the archive copies of received files, the completeness test of a folder, the version
// check that a request carries, the poll that hands every received file to its handler, and the
// debug-mode dummy result.

#include "lmstool/code_list.h"
#include "settings/mesinit_settings.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace lm::line
{

class LineLink;

// The OA2FA and FA2OA folders of a line (index 0 or 1; line 2 only with two lines).
QString Line_SendDir(int line);
QString Line_RecvDir(int line);
// Sets LineSendDir and LineRecvDir for the line.
void LineDirs_Set(int line);

// True when a new reservation may go into the line's OA2FA folder (sets LineSendDir). An unreachable
// folder is not counted.
bool Line_ReserveCountChk(int line);
// Ordinary files of a folder other than "0".
int LineFolder_Count(const QString& folder);

// Writes the 765 bytes of LineReserveBuf as LineSendDir & carNo (whole, through a temporary file).
bool LineReserveFile_Write(const QString& carNo);
// When a reservation of the job is refused or not written: the files of its earlier reservation that the
// line would take for this one (the reservation and diagnosis files of LineSendDir, the held reservation of
// its board row) removed under their locks. `text` is the line to add to the refusal
// (ini::ExchangeFile_DroppedText), empty when there were none; `reservationGone` says that a reservation
// file (not only a diagnosis file) went, so the line holds no reservation the board's marks stand for.
struct EarlierReservation {
    QString text;
    bool reservationGone = false;
};
EarlierReservation LineReserve_DropEarlier(const IndexRec& index);
// A frame or list stored as its file for a reader that takes it later (the poll, the other account's
// reception), whole: an earlier different one of that name the reader has not taken yet is never replaced
// (Waiting: nothing written); the same bytes again stand as stored.
enum class FrameStore { Stored, Waiting, Failed };
FrameStore LineFrame_Store(const QString& path, const QByteArray& bytes);
// The held reservation's file of a board row (a serial line's reservation kept back for the line).
QString Reserve_HeldName(int row);
// The reservation's vehicle data for the line's side-slip diagnosis ([車両情報], CP932), written whole or
// not at all: a text the file cannot hold (a character CP932 lacks) or a failed write leaves the file as it
// was and is told, naming the field and the character. Without a car model range the pass ranges are those
// of `mes`, the settings of the line served. False when not written.
bool LineReserveIni_Write(const CodeListPorts& lists, const IndexRec& index, const KokyakuRec& customer,
                          const SharyoRec& vehicle, const CarModelRec& model, const QString& extension,
                          const settings::MesIniSettings& mes);
// Creates the empty marker when it does not exist.
void Sync_FileTouch(const QString& path);

// A copy of a received file into the archive folder of its kind when MeasureLog is 1 (one stamp folder
// per second); the copy's name defaults to the file's.
void LineArchive_Copy(const QString& kind, const QString& file, const QString& name = QString());
void LineArchive_Write(const QString& kind, const QByteArray& bytes, const QString& name);

// The first file of a FA2OA folder that is ready to be handled ("REQ" whatever its size, any other file
// of 255 bytes or more); empty when none. "0" is skipped, and "WATCH" unless watchCounts.
QString LineFolder_Ready(const QString& folder, bool watchCounts = false);
// The test of the three polled folders by their setting (line 1's or line 2's share, or the forwarded
// files' folder); any other folder gives false.
bool Line_FileWaiting(const QString& folder);

// Reads the line program's version from a request file and sets the brake re-judgement switch by it.
QString Line_VersionCheck(const QString& path);

// One poll of the line folders; the number of files taken in.
int Line_FileWatch(LineLink& link);

// The debug-mode dummy result: LINEDMY.BIN of the data folder stored as the line's result for the job.
void Line_DummyResult(LineLink& link, const IndexRec& index, bool intensityOnly, bool axisOnly,
                      bool resetItems);

// Line 1's FA2OA folder as this computer reaches it: where a serial link stores the frames it receives
// and where the poll reads them. Empty when the setting names nothing that can be reached here.
QString Line_SerialRecvDir();

// Stores a frame as a received file: on a serial link under the name built from the frame (port 0 or
// 1, 255 without suffix) in line 1's FA2OA folder; on a network link under the given path. False when it
// could not be stored (the folder cannot be reached or the file not written); else the file's local path
// is at *savedAt when given. While the link's board is the active form the poll takes it in at once.
bool Line_RecvSave(LineLink& link, const QByteArray& frame, const QString& path, int port,
                   QString* savedAt = nullptr);

} // namespace lm::line

namespace lm::line
{
// A cancelled reservation on line 1 or 2 (as the menu counts them): its reservation file leaves the
// line's OA2FA folder and the SYNC marker is touched; false when the folder cannot be reached.
bool LineReserve_Remove(int line, const QString& carIdDisp);
} // namespace lm::line
