#pragma once
// The Toyota e-CRB link: the import of the files e-CRB leaves in the handheld exchange folder (one per
// vehicle: marks, other items, dates, mileage, pads and treads, taken into the job in one transaction
// and archived by outcome under Stock, NotFind or Error), the busy flag and guard of an import run, and
// the vehicle file the equipment screen writes for e-CRB. The rules that the TECSET import shares (the
// mark-code sets, the other-item timings, the input timing of pads and treads, the progress bits) are
// here too.

#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace lm::links
{

// The codes the acceptance stage may hold and the completion-stage codes.
inline const QString kAcceptanceCodes = QStringLiteral("ﾚ_$ATCL& /:hijklmn");
inline const QString kCompletionCodes = QStringLiteral("SUVWXYZ");
bool ECRB_IsAcceptanceCode(QChar c);
bool ECRB_IsCompletionCode(QChar c);

// prefix + side label + axle label for wheel positions 0 to 7, the prefix alone for other positions.
QString ECRB_WheelLabel(int position, const QString& prefix);
// The two timing bytes of other item n (1 to 30); other numbers change nothing.
void ECRB_SetItemTiming(int n, KensaRec& k, bool acceptanceCode, bool completionCode, bool clear);
// The pad or tread input timing after a new value of a stage (0 acceptance, 1 maintenance, 2 completion)
// by the print setting パッド残厚の印字タイミング; nothing for a setting that does not choose one.
std::optional<InputTiming> ECRB_ValueTiming(int printSetting, int stage);

// The values of one e-CRB file as read ("*" already removed from the marks and the other items).
struct ECrbFileValues {
    int timing = 0; // 送信タイミング 0, 1 or 2
    QString inspectDate, mileage, accept, other, maintDate;
    std::array<QString, 8> pads, treads;
};
// Reads a file; nothing while its 送信タイミング holds no stage.
std::optional<ECrbFileValues> ECRB_ReadValues(const QString& path);

// What a file's values may hold: a mileage a whole number of km up to six digits, a pad or tread a
// thickness of 0 to 99.9 mm, the marks mark codes only (MarkCodeTable and the completion codes).
inline constexpr int kMileageMax = 999999;
inline constexpr double kThicknessMax = 99.9;
bool ECRB_IsMarkCode(QChar c);
std::optional<int32_t> ECRB_Mileage(const QString& text);
std::optional<float> ECRB_Thickness(const QString& text);
// The refusal texts naming the value (also used by the TECSET import).
QString ECRB_MileageRefusal(const QString& text);
QString ECRB_ThicknessRefusal(const QString& key, const QString& text);
// The refusal of an other check's name longer than its box on the record sheet takes (what its rows on
// the record books and the instruction sheet print), naming it; empty when the name is taken whole.
QString ECRB_OtherNameRefusal(const QString& key, const QString& name);
// The refusal of a mark string holding a character that is no mark code; empty when it holds none.
QString ECRB_MarksRefusal(const QString& key, const QString& marks);
// The first value of a file that the job's records cannot take as it stands, with the value named (a
// text that was no CP932, a date that is none, a mileage or thickness out of its range, a character
// among the marks that is no mark code); nothing when the file can be taken whole. Empty values are
// taken as not given.
std::optional<QString> ECRB_Refusal(const ECrbFileValues& v);
// The parts of その他 ("*" removed): each ";;" of one pass from the left becomes ";", then split at ";".
QStringList ECRB_OtherParts(const QString& text);

// A file's changes to the job's records (its values checked by ECRB_Refusal first: a value it would
// refuse is passed over here); throws std::out_of_range for a 31st other item.
void ECRB_Apply(const ECrbFileValues& v, IndexRec& index, SharyoRec& car, KensaRec& kensa, int printSetting);
// The progress bits 0x20 and 0x80 of both words from the marks (maintenance bits only after stage 0):
// the second word's bit is set when the marks hold one of the open marks of their stage (or, with
// otherItemsCount, the other items' marks do).
void ECRB_ProgressBits(IndexRec& index, const KensaRec& kensa, int stage, const QString& acceptOpen,
                       const QString& maintOpen, bool otherItemsCount);

// The archive folder of a file's outcome ("Stock", "NotFind", "Error") for the moment given:
// HhcTempDir/kind/yyyymmdd/hhnnss.
QString ECRB_ArchiveFolder(const QString& hhcTempDir, const QString& kind, const QDateTime& at);

// Imports every e-CRB file of the exchange folder, each once per run; the busy flag is set meanwhile.
void ECRB_ReceiveAll();
// Imports one file and moves it to its archive folder, reporting its own failures.
void ECRB_ReadFile(const QString& path);
bool ECrbBusy();
// true when an import runs (after the message "トヨタe-CRB連携処理中です｡しばらくお待ち下さい｡").
bool ECRB_BusyGuard();
// How long an import waits for a file whose 送信タイミング holds no stage yet, in milliseconds.
void ECRB_SetTimingWait(int ms);

// The 255-byte vehicle frame for e-CRB; nothing, with the reason, when the mileage cannot be carried in
// six digits or a text holds a character CP932 lacks.
std::optional<QByteArray> ECRB_VehicleFrame(const QString& carIdDisp, const SharyoRec& car,
                                            const CarModelRec& model, const KensaRec& kensa,
                                            QString* refusal = nullptr);
// The file name of a vehicle's frame.
QString ECRB_OutFileName(const QString& carIdDisp);
// Writes the vehicle file of the exchange folder whole (a temporary file renamed into place). False with
// *error set when the mileage cannot be carried or the file cannot be written.
bool ECRB_SendVehicle(const QString& carIdDisp, const SharyoRec& car, const CarModelRec& model,
                      const KensaRec& kensa, QString* error = nullptr);

} // namespace lm::links
