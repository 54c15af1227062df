#pragma once
// The car diagnosis sheet screen's data as plain functions: the job's records read at the first
// activation, the header texts, the annual average distance, the six judgements and their click cycle,
// the values the sheet prints (side slip, brakes per axle, speedometer, headlamps), the replaced parts,
// the mechanics' separators, and the save of the edited values before the print with the printed mark
// after it.

#include "base/screen_outcome.h"
#include "service/engine/skr_judge.h"
#include "service/screens/vehicle_header.h"
#include "store/car_model_master.h"
#include "store/db_error.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/line_records.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm::reports
{

// The values of the sheet worked out from the measurement set shown.
struct SindanValues {
    float ssValue = 0;
    float btFrontL = 0, btFrontR = 0, btFrontDiff = 0, btFrontDiffPct = 0, btFrontAxlePct = 0;
    float btRearL = 0, btRearR = 0, btRearDiff = 0, btRearDiffPct = 0, btRearAxlePct = 0;
    float btHand = 0, btHandPct = 0;
    float smtError = 0;
    float hltRightUD = 0, hltRightLR = 0, hltLeftUD = 0, hltLeftLR = 0;
    uint32_t judgeTopBits = 0;
};

// A replaced part of the visit: its text (half-width) and its quantity text.
struct SindanPart {
    QString text, quantity;
};

// The values the save takes from the screen.
struct SindanInputs {
    std::array<double, 8> wear{}; // the eight boxes, in the order of Sindan_Wear
    QString phone, mail;
};
struct SindanJob {
    QString carId; // display form, the vehicle the screen was opened on
    IndexRec index;
    KokyakuRec customer;
    SharyoRec vehicle;
    KensaRec kensa;
    BuhinRec parts;
    ShashuRec shashu;
    CarModelRec model;
    int stage = 0;             // the measurement set shown: 0 pre-inspection, 1 completion
    uint32_t saveStepBits = 0; // the pass or fail bit of a clicked judgement (0: none clicked)
    bool judgeEdited = false;  // a judgement panel was clicked
    bool noLineLink = false;
    int bodyNo = 0;           // the body shape's kind: not 0 prints the header only
    service::SkrWorkRec work; // the six judgement texts (JudgeText)
    service::JudgeLabels labels;
    std::array<int, 8> measKeySt{};
    int brakeUnit = 0;
    QVector<SindanPart> partsList;
    SindanValues values;
    QString layout, paper;
    // The visit's inspection row as the load read it, and the boxes as they showed it at opening: the save
    // writes a box only where it differs, and merges the judgements over what is stored meanwhile.
    KensaRec kensaShown;
    SindanInputs shown;
};

// The layout and paper of the sheet by 整備POS名: the two standard stationeries print on "愛車診断" /
// "愛車診断書", any other name on the layout and paper of that name.
void Sindan_LayoutOf(const QString& seibiPosName, QString& layout, QString& paper);
// The paper's picture (<paper>.gif of the picture folder) is there, which its preview needs.
bool Sindan_PaperPictureFound(const QString& bmpDir, const QString& paper);

// The first activation's reads (steps 5 to 11) of job.carId: the screen stays, or closes after a refusal
// or a failure, which has been told the user. The job databases are closed again when it returns.
ScreenOutcome<> Sindan_Load(SindanJob& job);

// The texts of the header and the values of the boxes as the screen first shows them.
struct SindanHeader : service::VehicleHeader {
    QString reception;
};
SindanHeader Sindan_Header(const SindanJob& job, const QString& plate, bool requester,
                           const std::function<bool(const QString&)>& fits);
// The name and address of the requester (or the user) into the header's two address panels.
void Sindan_NameAddress(const SindanJob& job, bool requester, const std::function<bool(const QString&)>& fits,
                        SindanHeader& h);

// The annual average distance, or the reason it cannot be worked out.
struct SindanAverage {
    std::optional<int32_t> km;
    QString reason;
};
SindanAverage Sindan_AverageDistance(const SindanJob& job);

// The judgements shown for the stage (labels and texts), the wear values of the boxes (tyres front left,
// right, rear left, right, then the pads in the same order) and the print values.
void Sindan_Display(SindanJob& job);
std::array<double, 8> Sindan_Wear(const KensaRec& kensa);
SindanValues Sindan_Values(const KensaRec& kensa, const CarModelRec& model, int stage, int brakeDiffDisplay);
// The double-tyre notice of the visit, when any axle has double tyres (title "タイヤの残溝に関する注意事項").
void Sindan_DoubleTyreNotice(const KensaRec& kensa);

// A judgement panel clicked (only without a line link): the panel steps and the result words follow.
void Sindan_JudgeClicked(SindanJob& job, int index);

// The mechanics' boxes: the separator after each name by which names are given.
std::array<QString, 3> Sindan_MechanicTags(const std::array<QString, 3>& names);
// The mechanics' names of 各種マスター.mdb (M整備主任者 by 優先度): nothing when they were read; an error
// told and the end of the screen otherwise.
std::optional<ScreenOutcome<>> Sindan_Mechanics(QStringList& names);

// Stores the edited values: the wear values and the judgements into the visit's inspection row (only
// without a line link), the telephone and mail into the customer row, the clicked judgement's stage bits
// into the index row; each row read again inside the transaction, and only the boxes that differ from
// what they showed at opening (job.shown) and the judgements clicked written over what it holds now. 0
// when committed, else the failing write's result (reported to the user); `job` takes the stored rows only
// then, and the boxes count as shown from then on.
DbResult Sindan_Save(SindanJob& job, const SindanInputs& in);
// Sets the diagnosis-printed bit of the job's index row (read again, every other bit kept).
DbResult Sindan_MarkPrinted(const QString& carId);

} // namespace lm::reports
