#pragma once
// 登録 of the measuring-key screen: the questions about doubtful entries, the fill of the job's records
// from the screen (on copies), the step bits and the completion verdicts, and the writes in one workspace
// transaction with the index row read inside it. The eco-diagnosis file is deleted and the car-model
// master written only after the commit. A failed save is reported and leaves the screen open with its
// entries; the screen takes the copies only after the commit.

#include "measure/result_view.h"
#include "measure/sokkey_state.h"
#include "settings/mesinit_settings.h"

namespace lm::measure
{

// Which question stopped the registration (the screen stays as it is; Speedo also shows tab 3).
enum class SokkeyStop { None, Mileage, Horn, Speedo };
SokkeyStop Sokkey_Ask(const SokkeyState& s, const settings::MesIniSettings& mes);

// The records as the registration writes them.
struct SokkeyRecords {
    KensaRec kensa;
    HokenRec hoken;
    SharyoRec sharyo;
    CarModelRec model;
    Service7y0Rec service7y0;
    AftMenteRec aftMente;
    int smokeVerdict = 0;
    int smokeOwnVerdict = 0;
};

// Judges the entries again and copies every value of the screen into copies of the records.
SokkeyRecords Sokkey_Fill(const SokkeyState& s, const settings::MesIniSettings& mes);

// Takes the visit row's measured values as the screen's boxes show them once it has opened (read back
// from the boxes: their rounding) into the row 登録 judges the clerk's entries against (s.shown.kensa),
// so that a value left alone keeps what the line or another workstation stored meanwhile. The marks, dates
// and verdicts stay as read there; the rows as 登録 would write them untouched (what the opening proposed
// for them) are taken into s.proposed, written where the row still stores what the screen opened on.
void Sokkey_TakeShown(SokkeyState& s, const settings::MesIniSettings& mes);

// The step bits of 登録 on the index row's words: completion marks (0x40, and 0x40 of word 2 for an
// unmarked item) once the acceptance marks exist, measuring keys (0x100), key failures (word 2 0x4000).
void Sokkey_StepBits(uint32_t& flags1, uint32_t& flags2, const QString& marks, int32_t passFail);

// The road test: the speedometer reading and text, its verdict in the completion verdict word and, once
// the completion result is in, the job's completion verdict from the safety groups: failed, not judged
// when an item has no verdict (3) or one the vehicle has was left unmeasured, passed.
void Sokkey_RoadTest(const SokkeyState& s, KensaRec& kensa, const CarModelRec& model,
                     const settings::MesIniSettings& mes, uint32_t& flags1, uint32_t& flags2);

enum class SokkeyRegistered {
    Saved,
    Stopped, // a question stopped it; nothing written
    Refused, // a write failed: reported, rolled back, the screen stays open with its entries
};
// stop, when given, tells which question stopped it (None when none did).
SokkeyRegistered Sokkey_Register(SokkeyState& s, const settings::MesIniSettings& mes,
                                 const ResultOptions& opt, SokkeyStop* stop = nullptr);

} // namespace lm::measure
