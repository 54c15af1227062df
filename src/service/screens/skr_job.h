#pragma once
// What a service screen holds for one vehicle while it is open: the job's records as read when the
// vehicle was loaded, the schedule engine, the links of BUHIN.ini between service parts and visual items,
// the visit's two mark strings and the values of the screen's boxes that a save stores. The loads fill
// it, the rules change it, the save writes it back and the sheet prints from it.

#include "service/engine/skr_engine.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/line_records.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"

#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace lm::service
{

// A link of BUHIN.ini: the part code, the position of the visual item (0-based in the mark string), the
// mark code written there ("_", "i" or "L") and the part's name.
struct BuhinLink {
    QString code;
    int position = 0;
    QString mark;
    QString name;
};
// The BUHIN.ini section of a record-book kind (empty for a kind without one).
QString BuhinLink_Section(int kiroku);
// The links of a section; a link whose mark number is not 0 to 2 marks nothing and is left out.
QVector<BuhinLink> BuhinLinks_Read(const QString& iniPath, const QString& section);

enum class SkrScreen { Diagnosis, FollowUp };

struct SkrJob {
    SkrScreen screen = SkrScreen::Diagnosis;
    QString carId; // display form
    // The job's plate as the board shows it, and whether the board's job is a 中古新規 one (none and false
    // without a board).
    std::optional<QString> boardPlate;
    bool chukoShinki = false;

    IndexRec index;
    KokyakuRec customer;
    SharyoRec vehicle;
    KensaRec kensa;
    BuhinRec parts;
    ServiceRec service;
    ServiceEstRec estimate;
    CarModelRec model;
    int bodyShapeNo = 0;
    QVector<BuhinLink> links;
    std::array<QString, 2> visualMarks; // 入検目視, 整備結果 of the visit
    // 進捗状況1 and 2 of the vehicle: of the board's row for a job in progress, else of the customer.
    std::array<int32_t, 2> progress{};

    SkrEngine engine;

    // The boxes a save stores: home telephone, e-mail, inspector, and the visit's mileage (the total
    // mileage panel of the diagnosis screen, the mileage box of the follow-up screen).
    QString phoneHome, mail, inspector;
    int32_t mileage = 0;
    bool noLineLink = false;
};

// The state codes of each screen (written as 記号 of a parts line) and its marks.
void SkrJob_SetMarks(SkrJob& job);

} // namespace lm::service
